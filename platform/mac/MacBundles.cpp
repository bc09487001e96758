/*
 * Stands in for CoreFoundation URLs and bundles using malloc'd records. Each record starts with a
 * header (magic, kind, reference count), which headerOf checks before any function touches it.
 * Bundles map to shared libraries through dlopen/dlsym. Per-copy state (identifier cache, main
 * bundle, retired records) lives in a function-local Settings, which releases its references when
 * this copy of the code is torn down. The identifier-to-library table is held in environment
 * variables so that every copy in the process shares it.
 */
#include "platform/mac/MacBundles.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mac {

namespace {

constexpr const char* kDefaultFrameworksFolder = "/Library/Frameworks/";
constexpr const char* kFrameworkSuffix = ".framework";

CFObjectHeader* headerOf(CFTypeRef object) {
    auto* header = static_cast<CFObjectHeader*>(const_cast<void*>(object));
    // Both the magic and the kind must match, so a pointer of another type, or a record whose
    // magic was zeroed on its last release, is refused rather than used.
    if (!header || header->magic != kCFObjectMagic) return nullptr;
    if (header->kind != kCFKindURL && header->kind != kCFKindBundle) return nullptr;
    return header;
}

CFBundleRef asBundle(CFTypeRef object) {
    CFObjectHeader* header = headerOf(object);
    return header && header->kind == kCFKindBundle ? reinterpret_cast<CFBundleRef>(header) : nullptr;
}

CFURLRef asUrl(CFTypeRef object) {
    CFObjectHeader* header = headerOf(object);
    return header && header->kind == kCFKindURL ? reinterpret_cast<CFURLRef>(header) : nullptr;
}

// Copies `text` into a field of `capacity` bytes; false (field emptied) when
// it does not fit.
bool copyText(char* field, size_t capacity, const char* text) {
    // The field is emptied before any check, so a failed copy never leaves stale or partial text
    // behind.
    field[0] = '\0';
    if (!text) return false;
    const size_t length = std::strlen(text);
    // The terminator needs room too: with capacity 4, "abc" (length 3) fits, but "abcd" is
    // refused.
    if (length >= capacity) return false;
    std::memcpy(field, text, length + 1);
    return true;
}

template <typename Record>
Record* newRecord(uint32_t kind) {
    // calloc zeroes every field, so the paths, the identifier and the library handle start out
    // empty. The retain count of 1 is the caller's reference.
    auto* record = static_cast<Record*>(std::calloc(1, sizeof(Record)));
    if (!record) return nullptr;
    record->header.magic = kCFObjectMagic;
    record->header.kind = kind;
    record->header.retainCount = 1;
    return record;
}

CFURLRef newUrl(const std::string& path) {
    // An empty path or one that would not fit with its terminator is refused up front, so copyText
    // cannot fail here.
    if (path.empty() || path.size() >= kCFPathCapacity) return nullptr;
    CFURLRef url = newRecord<CFURLRecord>(kCFKindURL);
    if (url) copyText(url->path, kCFPathCapacity, path.c_str());
    return url;
}

// The library inside a bundle location: the file itself, or "Name" inside
// a "Name.framework" folder (any other folder: a file of the folder's name).
bool executableOf(const char* location, char* out, size_t capacity) {
    struct stat info {};
    if (stat(location, &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) return copyText(out, capacity, location);
    std::string folder = location;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string name = folder.substr(folder.find_last_of('/') + 1);
    const size_t suffix = std::strlen(kFrameworkSuffix);
    if (name.size() > suffix && name.compare(name.size() - suffix, suffix, kFrameworkSuffix) == 0) {
        name.resize(name.size() - suffix);
    }
    // Example: "/x/Foo.framework/" becomes "/x/Foo.framework/Foo", and a plain folder "/x/Lib"
    // becomes "/x/Lib/Lib".
    return copyText(out, capacity, (folder + "/" + name).c_str());
}

CFBundleRef newBundle(const char* location, const char* identifier) {
    CFBundleRef bundle = newRecord<CFBundleRecord>(kCFKindBundle);
    if (!bundle) return nullptr;
    // A bundle is made only when its location exists (executableOf calls stat) and all three texts
    // fit; otherwise the half-built record is freed.
    if (!copyText(bundle->bundlePath, kCFPathCapacity, location) ||
        !executableOf(location, bundle->executablePath, kCFPathCapacity) ||
        !copyText(bundle->identifier, kCFIdentifierCapacity, identifier ? identifier : "")) {
        std::free(bundle);
        return nullptr;
    }
    return bundle;
}

struct Settings {
    std::map<std::string, CFBundleRef> identifierBundles;   // one reference each, kept
    std::string frameworksFolder = kDefaultFrameworksFolder;
    std::string mainExecutable;                              // "" = the running program
    CFBundleRef mainBundle = nullptr;
    // Records replaced in the cache are kept here, still holding their reference, so pointers
    // handed out earlier stay valid until teardown.
    std::vector<CFBundleRef> retired;   // replaced records callers may still hold

    // Each copy of this code (the host's, each plug-in's) lets its records go
    // when it goes: at exit, or when a plug-in is unloaded, since nothing of
    // that copy can use them afterwards.
    ~Settings() {
        for (auto& entry : identifierBundles) CFRelease(entry.second);
        for (CFBundleRef bundle : retired) CFRelease(bundle);
        // mainBundle may be null; CFRelease ignores null.
        CFRelease(mainBundle);
    }
};

// The identifier table lives in the process's environment, one variable per
// identifier (its name spells the identifier in hex), so every copy of this
// code in the process (a host and each plug-in link their own) sees the
// same table, as every bundle sees the one system.
std::string identifierKey(const char* identifier) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string key = "ZARNET_BUNDLE_ID_";
    // Each byte becomes two uppercase hex digits after the fixed prefix (for example, "a" adds
    // "61"), so any identifier yields a valid variable name.
    for (const char* c = identifier; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        key += kHex[byte >> 4];
        key += kHex[byte & 15];
    }
    return key;
}

const char* identifierLibrary(const char* identifier) { return std::getenv(identifierKey(identifier).c_str()); }

Settings& settings() {
    static Settings instance;
    return instance;
}

std::string runningProgram() {
    const std::string& chosen = settings().mainExecutable;
    if (!chosen.empty()) return chosen;
    char path[kCFPathCapacity];
    // readlink does not add a terminator, so one byte is kept free for the '\0' written below. A
    // failure yields "", which makes the main bundle's record fail to build.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    path[length] = '\0';
    return path;
}

}  // namespace

CFTypeRef CFRetain(CFTypeRef object) {
    if (CFObjectHeader* header = headerOf(object)) ++header->retainCount;
    return object;
}

void CFRelease(CFTypeRef object) {
    CFObjectHeader* header = headerOf(object);
    // Only the release that brings the count to zero frees the record. A bundle's library is
    // closed first so its dlopen handle is not lost.
    if (!header || --header->retainCount > 0) return;
    if (CFBundleRef bundle = asBundle(object)) CFBundleUnloadExecutable(bundle);
    // The magic is cleared before freeing, so headerOf refuses the record from then on.
    header->magic = 0;
    std::free(header);
}

int32_t CFGetRetainCount(CFTypeRef object) {
    CFObjectHeader* header = headerOf(object);
    return header ? header->retainCount : 0;
}

CFURLRef CFURLCreateWithFileSystemPath(CFStringRef path) {
    return path ? newUrl(path) : nullptr;
}

CFURLRef CFURLCreateCopyAppendingPathComponent(CFURLRef url, CFStringRef component) {
    url = asUrl(url);
    if (!url || !component) return nullptr;
    std::string path = url->path;
    // Exactly one '/' goes between the parts: "/a" plus "b" gives "/a/b", and "/" plus "b" gives
    // "/b".
    if (path.empty() || path.back() != '/') path += '/';
    return newUrl(path + component);
}

CFURLRef CFURLCreateCopyDeletingLastPathComponent(CFURLRef url) {
    url = asUrl(url);
    if (!url) return nullptr;
    std::string path = url->path;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return newUrl(".");
    return newUrl(slash == 0 ? "/" : path.substr(0, slash));
}

Boolean CFURLGetFSRef(CFURLRef url, FSRef* ref) {
    url = asUrl(url);
    struct stat info {};
    if (!url || stat(url->path, &info) != 0) return false;
    // The device and inode identify the file itself, so two paths to the same file give equal
    // refs.
    if (ref) *ref = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
    return true;
}

Boolean CFURLGetFileSystemRepresentation(CFURLRef url, char* buffer, size_t capacity) {
    url = asUrl(url);
    if (!url || !buffer || capacity == 0) return false;
    return copyText(buffer, capacity, url->path);
}

CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef url) {
    url = asUrl(url);
    return url ? newBundle(url->path, nullptr) : nullptr;
}

Boolean CFBundleLoadExecutable(CFBundleRef bundle) {
    bundle = asBundle(bundle);
    if (!bundle) return false;
    // Loading happens at most once per record; a later call returns the cached handle. RTLD_LOCAL
    // keeps the library's symbols out of the global namespace.
    if (!bundle->library) bundle->library = dlopen(bundle->executablePath, RTLD_NOW | RTLD_LOCAL);
    return bundle->library != nullptr;
}

void CFBundleUnloadExecutable(CFBundleRef bundle) {
    bundle = asBundle(bundle);
    if (!bundle || !bundle->library) return;
    dlclose(bundle->library);
    bundle->library = nullptr;
}

Boolean CFBundleIsExecutableLoaded(CFBundleRef bundle) {
    bundle = asBundle(bundle);
    return bundle && bundle->library;
}

void* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef name) {
    // A bundle is loaded on first lookup. The name goes straight to dlsym, so functions and data
    // are found the same way.
    if (!name || !CFBundleLoadExecutable(bundle)) return nullptr;
    return dlsym(bundle->library, name);
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef name) {
    return CFBundleGetDataPointerForName(bundle, name);
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle) {
    bundle = asBundle(bundle);
    return bundle ? newUrl(bundle->bundlePath) : nullptr;
}

CFStringRef CFBundleGetIdentifier(CFBundleRef bundle) {
    bundle = asBundle(bundle);
    return bundle ? bundle->identifier : nullptr;
}

CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef identifier) {
    if (!identifier) return nullptr;
    Settings& s = settings();
    const char* library = identifierLibrary(identifier);
    if (!library) return nullptr;
    // Only a library the process already holds counts; nothing is loaded here.
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return nullptr;
    // operator[] inserts a null entry for a new identifier; the allocation-failure path below
    // erases it again.
    CFBundleRef& bundle = s.identifierBundles[identifier];
    if (bundle && std::strcmp(bundle->executablePath, library) != 0) {
        // Another copy of this code gave the identifier a new library; a
        // caller may still use the old record, so it is kept, not freed.
        s.retired.push_back(bundle);
        bundle = nullptr;
    }
    if (!bundle) {
        bundle = newRecord<CFBundleRecord>(kCFKindBundle);
        if (!bundle) {
            dlclose(handle);
            s.identifierBundles.erase(identifier);
            return nullptr;
        }
        // A record found by identifier uses the library path as both its bundle and executable
        // path, since no folder is known.
        copyText(bundle->bundlePath, kCFPathCapacity, library);
        copyText(bundle->executablePath, kCFPathCapacity, library);
        copyText(bundle->identifier, kCFIdentifierCapacity, identifier);
    }
    if (bundle->library) {
        // The record already holds a handle from an earlier call, so the extra reference from this
        // dlopen is dropped to keep the loader's count balanced.
        dlclose(handle);   // it already holds one
    } else {
        bundle->library = handle;
    }
    return bundle;
}

CFBundleRef CFBundleGetMainBundle() {
    Settings& s = settings();
    // The first successful build is cached for the life of this copy. A failed build leaves it
    // null, so the next call tries again.
    if (s.mainBundle) return s.mainBundle;
    // The running program exists by definition: no look at the disk.
    const std::string program = runningProgram();
    CFBundleRef bundle = newRecord<CFBundleRecord>(kCFKindBundle);
    if (bundle && copyText(bundle->bundlePath, kCFPathCapacity, program.c_str()) &&
        copyText(bundle->executablePath, kCFPathCapacity, program.c_str())) {
        s.mainBundle = bundle;
    } else {
        std::free(bundle);
    }
    return s.mainBundle;
}

bool setBundleIdentifierLibrary(const char* identifier, const char* library) {
    if (!identifier || !*identifier || std::strlen(identifier) >= kCFIdentifierCapacity) return false;
    Settings& s = settings();
    if (library && (!*library || std::strlen(library) >= kCFPathCapacity)) return false;
    const char* previous = identifierLibrary(identifier);
    const auto cached = s.identifierBundles.find(identifier);
    // The cached record is retired when the identifier is removed, has no earlier library, or gets
    // a different one. Setting the same library again keeps it.
    if (cached != s.identifierBundles.end() && (!library || !previous || std::strcmp(previous, library) != 0)) {
        // A caller may still use the old record: it is kept, not freed.
        s.retired.push_back(cached->second);
        s.identifierBundles.erase(cached);
    }
    const std::string key = identifierKey(identifier);
    if (library) {
        // The third argument to setenv overwrites any earlier value, so the latest call wins for
        // every copy of this code.
        setenv(key.c_str(), library, 1);
    } else {
        unsetenv(key.c_str());
    }
    return true;
}

void setSystemFrameworksFolder(const char* path) {
    settings().frameworksFolder = path && *path ? path : kDefaultFrameworksFolder;
}

CFURLRef copySystemFrameworksFolderURL() { return newUrl(settings().frameworksFolder); }

CFURLRef copyHostApplicationFolderURL() {
    // With no main bundle, each step passes null along: the result is nullptr and the CFRelease of
    // null does nothing. Example: "/opt/app/bin/prog" gives "/opt/app/bin".
    CFURLRef program = CFBundleCopyBundleURL(CFBundleGetMainBundle());
    CFURLRef folder = CFURLCreateCopyDeletingLastPathComponent(program);
    CFRelease(program);
    return folder;
}

void setMainExecutablePath(const char* path) {
    Settings& s = settings();
    s.mainExecutable = path ? path : "";
    // The old main bundle is retired rather than released, because callers of
    // CFBundleGetMainBundle hold no reference but may still use it.
    if (s.mainBundle) s.retired.push_back(s.mainBundle);
    s.mainBundle = nullptr;
}

}  // namespace mac
