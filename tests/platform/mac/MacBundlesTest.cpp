/*
 * Checks a bundle and URL layer modeled on CoreFoundation. Identifiers registered for library
 * paths resolve to bundles only once the process has loaded that library. Framework folders built
 * in a temporary directory load their executable by path. File-system URLs are composed and split,
 * and the system frameworks folder and host folder can be overridden. The registration table,
 * frameworks folder and executable path are process-wide, so each test puts them back with a null
 * argument before it ends. TEST_BUNDLE_A and TEST_BUNDLE_B name libraries whose
 * zarnetTestBundleFunction returns 1 and 2.
 */
#include "platform/mac/MacBundles.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace mac;

// Releases a URL or bundle at the end of a scope.
template <typename T>
struct Owned {
    explicit Owned(T o) : object(o) {}
    // CFRelease of null is accepted by this layer, as ForeignPointersAreLeftAlone checks, so a
    // failed create wrapped here does not crash at scope exit.
    ~Owned() { CFRelease(object); }
    T object;
};

// Returns "(none)" when the conversion fails, so a failed expectation prints a readable value
// rather than an unset buffer.
std::string pathOf(CFURLRef url) {
    char path[kCFPathCapacity];
    return CFURLGetFileSystemRepresentation(url, path, sizeof path) ? path : "(none)";
}

TEST(MacBundles, ALibraryTheProcessLoadedIsFoundByIdentifierOthersAreNot) {
    // Loading A first is the precondition: identifier lookup finds only libraries already in the
    // process.
    void* loaded = dlopen(TEST_BUNDLE_A, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(setBundleIdentifierLibrary("org.zarnet.test.a", TEST_BUNDLE_A));
    // The unloaded library is registered but never opened, so lookup must not find it or load it.
    ASSERT_TRUE(setBundleIdentifierLibrary("org.zarnet.test.unloaded", TEST_BUNDLE_UNLOADED));

    CFBundleRef found = CFBundleGetBundleWithIdentifier("org.zarnet.test.a");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(CFBundleGetIdentifier(found), "org.zarnet.test.a");
    // Repeated lookups hand back the same pointer, not a new bundle each time.
    EXPECT_EQ(CFBundleGetBundleWithIdentifier("org.zarnet.test.a"), found);  // same record
    auto function = reinterpret_cast<int (*)()>(CFBundleGetFunctionPointerForName(found, "zarnetTestBundleFunction"));
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function(), 1);
    EXPECT_EQ(CFBundleGetFunctionPointerForName(found, "noSuchFunction"), nullptr);

    // Known but not loaded by anyone, unknown, or null: nothing, and the
    // lookup itself loads nothing.
    EXPECT_EQ(CFBundleGetBundleWithIdentifier("org.zarnet.test.unloaded"), nullptr);
    // RTLD_NOLOAD returns null for a library that is not already loaded, which shows the failed
    // lookup did not load it.
    EXPECT_EQ(dlopen(TEST_BUNDLE_UNLOADED, RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(CFBundleGetBundleWithIdentifier("org.zarnet.test.unknown"), nullptr);
    EXPECT_EQ(CFBundleGetBundleWithIdentifier(nullptr), nullptr);

    // Removed from the table: no longer found.
    setBundleIdentifierLibrary("org.zarnet.test.a", nullptr);
    EXPECT_EQ(CFBundleGetBundleWithIdentifier("org.zarnet.test.a"), nullptr);
    // A 300-character identifier is refused, so registration enforces a length limit.
    EXPECT_FALSE(setBundleIdentifierLibrary(std::string(300, 'x').c_str(), TEST_BUNDLE_A));
    dlclose(loaded);
}

TEST(MacBundles, AFrameworkFolderIsCreatedLoadedAndReleased) {
    char pattern[] = "/tmp/zarnet-bundle-XXXXXX";
    // mkdtemp replaces the XXXXXX in pattern in place and returns it.
    const std::string dir = mkdtemp(pattern);
    const std::string framework = dir + "/Sample.framework";
    ASSERT_EQ(mkdir(framework.c_str(), 0755), 0);
    // The framework's executable is named after the folder without its extension and links to
    // TEST_BUNDLE_B, whose function returns 2.
    ASSERT_EQ(symlink(TEST_BUNDLE_B, (framework + "/Sample").c_str()), 0);

    {
        Owned folder(CFURLCreateWithFileSystemPath(dir.c_str()));
        Owned url(CFURLCreateCopyAppendingPathComponent(folder.object, "Sample.framework"));
        CFURLRef frameworkUrl = url.object;
        FSRef ref{};
        ASSERT_TRUE(CFURLGetFSRef(frameworkUrl, &ref));
        CFBundleRef bundle = CFBundleCreate(nullptr, frameworkUrl);
        ASSERT_NE(bundle, nullptr);
        // Creating a bundle does not load its executable; only CFBundleLoadExecutable does.
        EXPECT_FALSE(CFBundleIsExecutableLoaded(bundle));
        ASSERT_TRUE(CFBundleLoadExecutable(bundle));
        auto function = reinterpret_cast<int (*)()>(CFBundleGetFunctionPointerForName(bundle, "zarnetTestBundleFunction"));
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(function(), 2);

        // Retaining returns the same pointer and raises the count from 1 to 2; the release below
        // brings it back to 1.
        EXPECT_EQ(CFRetain(bundle), bundle);
        EXPECT_EQ(CFGetRetainCount(bundle), 2);
        CFRelease(bundle);
        EXPECT_TRUE(CFBundleIsExecutableLoaded(bundle));
        CFBundleUnloadExecutable(bundle);
        EXPECT_FALSE(CFBundleIsExecutableLoaded(bundle));
        // Drops the last reference taken by CFBundleCreate.
        CFRelease(bundle);

        // Nothing there: no location, no bundle; a folder without its library
        // makes a bundle that cannot load.
        Owned missing(CFURLCreateCopyAppendingPathComponent(frameworkUrl, "Nothing.framework"));
        EXPECT_FALSE(CFURLGetFSRef(missing.object, &ref));
        EXPECT_EQ(CFBundleCreate(nullptr, missing.object), nullptr);
        // The temporary folder exists but holds no executable of its own, so a bundle is made yet
        // cannot load.
        Owned empty(CFBundleCreate(nullptr, folder.object));
        ASSERT_NE(empty.object, nullptr);
        EXPECT_FALSE(CFBundleLoadExecutable(empty.object));
    }
    // Runs after the inner scope so every Owned URL and bundle is released before the files go.
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(MacBundles, PathsAndFoldersOfTheHostAndTheSystem) {
    CFURLRef url = CFURLCreateWithFileSystemPath("/a/b/c/");
    CFURLRef parent = CFURLCreateCopyDeletingLastPathComponent(url);
    Owned a(CFURLCreateWithFileSystemPath("/a"));
    // The parent of "/a" is the root "/", not an empty path.
    CFURLRef root = CFURLCreateCopyDeletingLastPathComponent(a.object);
    EXPECT_EQ(pathOf(parent), "/a/b");
    EXPECT_EQ(pathOf(root), "/");
    CFURLRef appended = CFURLCreateCopyAppendingPathComponent(url, "d");
    EXPECT_EQ(pathOf(appended), "/a/b/c/d");
    // A component of kCFPathCapacity characters cannot fit in a path, so no URL is made.
    EXPECT_EQ(CFURLCreateCopyAppendingPathComponent(url, std::string(kCFPathCapacity, 'x').c_str()), nullptr);
    EXPECT_EQ(CFURLCreateWithFileSystemPath(""), nullptr);
    char small[4];
    // "/a/b/c" plus its terminator needs more than 4 bytes, so the conversion reports failure.
    EXPECT_FALSE(CFURLGetFileSystemRepresentation(url, small, sizeof small));
    for (CFURLRef u : {url, parent, root, appended}) CFRelease(u);

    CFURLRef frameworks = copySystemFrameworksFolderURL();
    EXPECT_EQ(pathOf(frameworks), "/Library/Frameworks/");
    CFRelease(frameworks);
    setSystemFrameworksFolder("/tmp/frameworks");
    frameworks = copySystemFrameworksFolderURL();
    EXPECT_EQ(pathOf(frameworks), "/tmp/frameworks");
    CFRelease(frameworks);
    setSystemFrameworksFolder(nullptr);

    char self[kCFPathCapacity] = {};
    // readlink writes no terminator, hence the zeroed buffer and the size minus one; the host
    // folder defaults to the running executable's directory.
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    std::string folder = self;
    folder.resize(folder.find_last_of('/'));
    CFURLRef host = copyHostApplicationFolderURL();
    EXPECT_EQ(pathOf(host), folder);
    CFRelease(host);
    setMainExecutablePath("/opt/host/bin/HostApp");
    host = copyHostApplicationFolderURL();
    EXPECT_EQ(pathOf(host), "/opt/host/bin");
    CFRelease(host);
    setMainExecutablePath(nullptr);
}

TEST(MacBundles, ForeignPointersAreLeftAlone) {
    int notAnObject[8] = {};
    // A pointer this layer did not create is returned by CFRetain as is, ignored by CFRelease and
    // counted as 0.
    EXPECT_EQ(CFRetain(notAnObject), notAnObject);
    CFRelease(notAnObject);
    CFRelease(nullptr);
    EXPECT_EQ(CFGetRetainCount(notAnObject), 0);
    EXPECT_EQ(CFBundleGetFunctionPointerForName(reinterpret_cast<CFBundleRef>(notAnObject), "x"), nullptr);
}

}  // namespace
