#include "platform/mac/UrlOpener.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/WaitBound.h"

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
    // What the opener recorded, waiting for it up to the safety bound.
    std::string recorded() const {
        std::string text = "(nothing recorded)";
        waitUntil([&] {
            std::ifstream in(dir + "/args");
            if (!in) return false;
            std::stringstream bytes;
            bytes << in.rdbuf();
            text = bytes.str();
            return true;
        });
        return text;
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
    for (const char* bad : {static_cast<const char*>(nullptr), "", "file:///nowhere/page.md",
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

// A local page opens by its file:// address, which names an existing
// regular text or web page that nobody may run, by its absolute path with no
// host and nothing an opener could read as a fragment, a query or a folder
// separator: the file checked is the file opened.
TEST(UrlOpener, LocalPagesOpenByTheirPercentEncodedPath) {
    FakeOpener opener;
    const std::string page = opener.dir + "/Read me (100%) é.md";
    std::ofstream(page) << "# Zarnet\n";
    chmod(page.c_str(), 0644);
    const std::string program = opener.dir + "/program.html";  // named as a page
    std::ofstream(program) << "#!/bin/sh\n";
    chmod(program.c_str(), 0755);
    // Harmless pages beside a program whose name begins theirs, and files
    // that are no page, none of which may be run.
    const std::string tool = opener.dir + "/tool";
    std::ofstream(tool) << "#!/bin/sh\n";
    chmod(tool.c_str(), 0755);
    for (const char* name : {"tool#.md", "tool?.md", "tool\\.md", "launcher.desktop", "notes", "notes.md.sh"}) {
        std::ofstream(opener.dir + "/" + name) << "text\n";
        chmod((opener.dir + "/" + name).c_str(), 0644);
    }
    const std::string url = mac::fileUrlOf(page.c_str());
    EXPECT_EQ(url, "file://" + opener.dir + "/Read%20me%20%28100%25%29%20%C3%A9.md");
    EXPECT_EQ(mac::fileUrlOf("relative/page.md"), "");
    EXPECT_EQ(mac::fileUrlOf(nullptr), "");

    static std::string seen;
    const mac::UrlLauncher before =
        mac::setUrlLauncher([](const char* u) -> int32_t { seen = u; return 0; });
    const std::string lowerEscapes = "FILE://" + opener.dir + "/Read%20me%20%28100%25%29%20%c3%a9.md";
    for (const std::string& good : {url, lowerEscapes, mac::fileUrlOf((opener.dir + "/tool#.md").c_str())}) {
        seen.clear();
        EXPECT_EQ(mac::openWebAddress(good.c_str()), 0) << good;
        EXPECT_EQ(seen, good);
    }
    const std::string refused[] = {
        mac::fileUrlOf((opener.dir + "/missing.md").c_str()),  // no such file
        mac::fileUrlOf(opener.dir.c_str()),                    // a folder
        mac::fileUrlOf(program.c_str()),                       // a program
        "file://localhost" + opener.dir + "/Read%20me%20%28100%25%29%20%C3%A9.md",  // a host
        "file://" + opener.dir + "/Read me (100%) é.md",       // not encoded
        "file://" + opener.dir + "/Read%2",                    // a cut escape
        "file://" + opener.dir + "/Read%-1",                   // a sign is no digit
        "file://" + opener.dir + "/Read%g0",                   // nor is a letter past f
        "file://" + opener.dir + "/%00",                       // a NUL
        "file:" + opener.dir,                                  // no "//"
        "file://" + opener.dir + "/tool#.md",                  // a raw '#' starts a fragment
        "file://" + opener.dir + "/tool?.md",                  // a raw '?' starts a query
        "file://" + opener.dir + "/tool\\.md",                 // a raw '\' may be a separator
        mac::fileUrlOf((opener.dir + "/launcher.desktop").c_str()),  // no page, though not executable
        mac::fileUrlOf((opener.dir + "/notes").c_str()),             // no page
        mac::fileUrlOf((opener.dir + "/notes.md.sh").c_str()),       // no page
    };
    seen.clear();
    for (const std::string& bad : refused) EXPECT_EQ(mac::openWebAddress(bad.c_str()), -50) << bad;
    EXPECT_EQ(seen, "");
    mac::setUrlLauncher(before);
}

}  // namespace
