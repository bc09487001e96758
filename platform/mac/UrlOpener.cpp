#include "platform/mac/UrlOpener.h"

#include <spawn.h>
#include <strings.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <atomic>
#include <cstring>
#include <mutex>

extern char** environ;

namespace mac {

namespace {

constexpr int32_t paramErr = -50;

// Openers still running, reaped without waiting on later calls so that none
// is left as a zombie for long. The mutex keeps two callers apart.
std::mutex launchMutex;
constexpr int kMaxLaunched = 16;
pid_t launched[kMaxLaunched];
int launchedCount = 0;

void reapLaunched() {
    int kept = 0;
    for (int i = 0; i < launchedCount; ++i) {
        int status = 0;
        pid_t done = waitpid(launched[i], &status, WNOHANG);
        if (done == 0) launched[kept++] = launched[i];  // still running
    }
    launchedCount = kept;
}

int32_t spawnOpener(const char* url) {
    std::lock_guard<std::mutex> guard(launchMutex);
    reapLaunched();
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(url), nullptr};
    pid_t pid = 0;
    int result = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (result != 0) return result;
    if (launchedCount == kMaxLaunched) {
        // Table full of running openers: wait for the oldest one.
        int status = 0;
        waitpid(launched[0], &status, 0);
        std::memmove(launched, launched + 1, sizeof(pid_t) * (kMaxLaunched - 1));
        --launchedCount;
    }
    launched[launchedCount++] = pid;
    return 0;
}

std::atomic<UrlLauncher> installedLauncher{nullptr};

}  // namespace

UrlLauncher setUrlLauncher(UrlLauncher launcher) { return installedLauncher.exchange(launcher); }

bool isOpenableUrl(const char* text) {
    if (!text) return false;
    size_t schemeLength = 0;
    if (strncasecmp(text, "http://", 7) == 0) {
        schemeLength = 7;
    } else if (strncasecmp(text, "https://", 8) == 0) {
        schemeLength = 8;
    } else {
        return false;
    }
    size_t length = strnlen(text, kMaxUrlLength + 1);
    if (length > static_cast<size_t>(kMaxUrlLength) || length == schemeLength) return false;
    if (text[schemeLength] == '/') return false;  // no host
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}

int32_t openWebAddress(const char* url) {
    if (!isOpenableUrl(url)) return paramErr;
    UrlLauncher launcher = installedLauncher.load();
    return launcher ? launcher(url) : spawnOpener(url);
}

}  // namespace mac
