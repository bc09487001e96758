#include "platform/mac/UrlOpener.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// A folder put in front of PATH for one test, holding a stand-in opener that
// records its arguments.
struct FakeOpener {
    FakeOpener() {
        char pattern[] = "/tmp/zarnet-url-XXXXXX";
        dir = mkdtemp(pattern);
        const char* old = std::getenv("PATH");
        savedPath = old ? old : "";
    }
    ~FakeOpener() {
        setenv("PATH", savedPath.c_str(), 1);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    void install() {
        const std::string script = dir + "/xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << dir
                              << "/args.tmp'\n/bin/mv '" << dir << "/args.tmp' '" << dir << "/args'\n";
        chmod(script.c_str(), 0755);
        usePathOfOnlyThisFolder();
    }
    void usePathOfOnlyThisFolder() { setenv("PATH", dir.c_str(), 1); }
    // What the opener recorded, waiting up to five seconds for it.
    std::string recorded() const {
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(dir + "/args");
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "(nothing recorded)";
    }
    std::string dir;
    std::string savedPath;
};

TEST(UrlOpener, TheAddressReachesTheOpenerAsItsOnlyArgument) {
    FakeOpener opener;
    opener.install();
    // Shell syntax in the address stays plain text: no shell runs.
    const std::string url = "http://example.org/a;touch${IFS}x$(id)&b=`c`|d";
    ASSERT_TRUE(mac::isOpenableUrl(url.c_str()));
    EXPECT_EQ(mac::openWebAddress(url.c_str()), 0);
    EXPECT_EQ(opener.recorded(), "1|" + url);
}

TEST(UrlOpener, RefusedAddressesAndAMissingOpener) {
    FakeOpener opener;
    opener.usePathOfOnlyThisFolder();  // no opener anywhere on the path
    EXPECT_EQ(mac::openWebAddress("http://example.org"), ENOENT);
    for (const char* bad : {static_cast<const char*>(nullptr), "", "file:///etc/passwd",
                            "http://", "https:///x", "http://a b", "-http://x"}) {
        EXPECT_EQ(mac::openWebAddress(bad), -50) << (bad ? bad : "(null)");
    }
}

TEST(UrlOpener, ALauncherStandsInForTheSystem) {
    static std::string seen;
    seen.clear();
    const mac::UrlLauncher before =
        mac::setUrlLauncher([](const char* url) -> int32_t { seen = url; return 7; });
    EXPECT_EQ(before, nullptr);
    EXPECT_EQ(mac::openWebAddress("ftp://example.org"), -50);
    EXPECT_EQ(seen, "");
    EXPECT_EQ(mac::openWebAddress("HTTPS://example.org/x"), 7);
    EXPECT_EQ(seen, "HTTPS://example.org/x");
    EXPECT_NE(mac::setUrlLauncher(before), nullptr);
}

}  // namespace
