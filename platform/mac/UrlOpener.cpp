#include "platform/mac/UrlOpener.h"

#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <atomic>
#include <charconv>
#include <cstring>
#include <mutex>
#include <string_view>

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

// The path a "file:" address names (its text after "file://"), decoded;
// false for a host, a bad or NUL escape, or a relative path.
bool decodeFilePath(const char* text, std::string& path) {
    if (text[0] != '/') return false;
    path.clear();
    for (const char* c = text; *c; ++c) {
        if (*c != '%') {
            path += *c;
            continue;
        }
        // Exactly two hex digits, never a NUL byte.
        unsigned byte = 0;
        if (std::from_chars(c + 1, c + 3, byte, 16).ptr != c + 3 || byte == 0) return false;
        path += static_cast<char>(byte);
        c += 2;
    }
    return true;
}

// The names of the pages an address may open: text and web pages, which
// no opener hands to a program that runs them.
bool hasPageName(const std::string& path) {
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    for (const std::string_view ending : {".md", ".txt", ".html", ".htm"}) {
        if (name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending) return true;
    }
    return false;
}

// A page the system may open: a regular file that nobody may run.
bool isLocalPage(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0111) == 0;
}

}  // namespace

UrlLauncher setUrlLauncher(UrlLauncher launcher) { return installedLauncher.exchange(launcher); }

bool isOpenableUrl(const char* text) {
    if (!text) return false;
    size_t schemeLength = 0;
    const bool local = strncasecmp(text, "file://", 7) == 0;
    if (strncasecmp(text, "http://", 7) == 0 || local) {
        schemeLength = 7;
    } else if (strncasecmp(text, "https://", 8) == 0) {
        schemeLength = 8;
    } else {
        return false;
    }
    size_t length = strnlen(text, kMaxUrlLength + 1);
    if (length > static_cast<size_t>(kMaxUrlLength) || length == schemeLength) return false;
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    if (local) {
        // An opener takes a raw '#' or '?' for the start of a fragment or a
        // query, and may take '\' for '/': it would open another file than
        // the one checked here. Such characters must come percent-encoded.
        if (std::strpbrk(text + schemeLength, "#?\\")) return false;
        std::string path;
        return decodeFilePath(text + schemeLength, path) && hasPageName(path) && isLocalPage(path);
    }
    return text[schemeLength] != '/';  // a web address names a host
}

std::string fileUrlOf(const char* path) {
    if (!path || path[0] != '/') return {};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char* c = path; *c; ++c) {
        const unsigned char b = static_cast<unsigned char>(*c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || std::strchr("-._~/", b)) {
            url += static_cast<char>(b);
        } else {
            url += '%';
            url += kHex[b >> 4];
            url += kHex[b & 15];
        }
    }
    return url;
}

int32_t openWebAddress(const char* url) {
    if (!isOpenableUrl(url)) return paramErr;
    UrlLauncher launcher = installedLauncher.load();
    return launcher ? launcher(url) : spawnOpener(url);
}

}  // namespace mac
