// CoreFoundation-style bundles and file locations, enough for finding and
// loading shared libraries at run time: a bundle is a shared library, either
// named directly or inside a "Name.framework" folder (then the library is the
// file "Name" in it). Objects are the records of
// platform/mac/MacTypes.h, reference counted with CFRetain and
// CFRelease, so a bundle made by a host can be used and released by a
// plug-in that links its own copy of this code.
//
// Create and Copy functions hand the caller one reference; Get functions do
// not. Called from the host's main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include "platform/mac/MacTypes.h"

namespace mac {

// What CFURLGetFSRef fills in: the file's identity.
struct FSRef {
    uint64_t device;
    uint64_t inode;
};

// Adds one reference to a URL or bundle; answers the object. Null and
// foreign pointers are passed back untouched.
CFTypeRef CFRetain(CFTypeRef object);
// Drops one reference; the last one frees the object (a bundle's library is
// unloaded first). Null and foreign pointers are ignored.
void CFRelease(CFTypeRef object);
// The current reference count, 0 for null or foreign pointers.
int32_t CFGetRetainCount(CFTypeRef object);

// A location from a path; nullptr when the path is null, empty or longer
// than kCFPathCapacity - 1 characters.
CFURLRef CFURLCreateWithFileSystemPath(CFStringRef path);
// `url` with one component appended (one '/' between); nullptr when too long.
CFURLRef CFURLCreateCopyAppendingPathComponent(CFURLRef url, CFStringRef component);
// `url` without its last component ("/a/b/c" -> "/a/b", "/a" -> "/").
CFURLRef CFURLCreateCopyDeletingLastPathComponent(CFURLRef url);
// True when something exists at the location; fills `ref` (may be null).
Boolean CFURLGetFSRef(CFURLRef url, FSRef* ref);
// Copies the path, NUL-terminated, into `buffer`; false when it does not fit.
Boolean CFURLGetFileSystemRepresentation(CFURLRef url, char* buffer, size_t capacity);

// A bundle for the library or framework folder at `url`; nullptr when
// nothing exists there. The library is not loaded yet.
CFBundleRef CFBundleCreate(CFAllocatorRef allocator, CFURLRef url);
// Loads the library (a second call does nothing); false when it cannot be loaded.
Boolean CFBundleLoadExecutable(CFBundleRef bundle);
void CFBundleUnloadExecutable(CFBundleRef bundle);
Boolean CFBundleIsExecutableLoaded(CFBundleRef bundle);
// The address of an exported symbol, loading the library first if needed;
// nullptr when the library cannot be loaded or lacks the name.
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef name);
void* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef name);
CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
// The identifier the bundle was found by, "" when made from a location.
CFStringRef CFBundleGetIdentifier(CFBundleRef bundle);

// A bundle the process has already loaded, found by identifier through the
// identifier table (below); nullptr when the identifier is unknown or its
// library is not loaded. The bundle comes back loaded; the caller gets no
// reference.
CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef identifier);
// The host application: the running program (/proc/self/exe).
CFBundleRef CFBundleGetMainBundle();

// The identifier table: which library (a path, or a file name the dynamic
// loader knows) a bundle identifier stands for. A null library removes the
// identifier. Identifiers and libraries longer than their capacities are refused.
// The table is process-wide: a plug-in's copy of this code sees what the
// host's copy set (as bundles share the system's view of loaded frameworks).
bool setBundleIdentifierLibrary(const char* identifier, const char* library);

// The folder of the system's frameworks, "/Library/Frameworks/" unless set;
// setting null restores it.
void setSystemFrameworksFolder(const char* path);
CFURLRef copySystemFrameworksFolderURL();
// The folder holding the host application.
CFURLRef copyHostApplicationFolderURL();

// Test double: the path taken as the running program (null: /proc/self/exe).
void setMainExecutablePath(const char* path);

}  // namespace mac
