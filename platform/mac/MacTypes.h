// The Mac-side records that every copy of our Mac stand-ins must read alike:
// handles, ports and events, CoreFoundation-style objects and the resource
// tables compiled into a bundle. A plug-in and a host each link their own
// copy of the stand-ins, so what one copy creates the other must be able to
// read: these layouts are fixed here, pointer-sized where they hold
// addresses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/FourCC.h"

namespace mac {

using OSErr = int16_t;
using OSStatus = int32_t;
using Boolean = uint8_t;
using ResType = uint32_t;
using ResID = int16_t;
using Str255 = unsigned char[256];   // length byte, then up to 255 characters
using Str63 = unsigned char[64];
using Str31 = unsigned char[32];
using KeyMap = uint8_t[16];          // one bit per key code, byte k>>3, bit k&7

// ---- Memory Manager handles --------------------------------------------
// A handle is the address of a master pointer. The master pointer is the
// first field of a block that also holds the size, so any copy of the
// handle functions can read a handle made by another; block and data come
// from malloc, which all copies in one process share.
using Handle = char**;

struct HandleBlock {
    char* master;        // the data; a handle points at this field
    uint64_t size;       // bytes of data
    uint32_t magic;      // kHandleMagic while alive
    uint32_t lockCount;  // HLock nesting
};
constexpr uint32_t kHandleMagic = fourCC("Hndl");
static_assert(offsetof(HandleBlock, master) == 0);

// ---- QuickDraw and events ------------------------------------------------
struct Rect {
    int16_t top, left, bottom, right;
};
static_assert(sizeof(Rect) == 8);
static_assert(offsetof(Rect, top) == 0 && offsetof(Rect, left) == 2);
static_assert(offsetof(Rect, bottom) == 4 && offsetof(Rect, right) == 6);

struct Point {
    int16_t v, h;
};
static_assert(sizeof(Point) == 4 && offsetof(Point, v) == 0 && offsetof(Point, h) == 2);

// The host packs its event record on 2-byte boundaries.
#pragma pack(push, 2)
struct EventRecord {
    uint16_t what;       // event kind, nullEvent 0
    uint32_t message;
    uint32_t when;       // ticks
    Point where;
    uint16_t modifiers;
};
#pragma pack(pop)
static_assert(sizeof(EventRecord) == 16);
static_assert(offsetof(EventRecord, what) == 0 && offsetof(EventRecord, message) == 2);
static_assert(offsetof(EventRecord, when) == 6 && offsetof(EventRecord, where) == 10);
static_assert(offsetof(EventRecord, modifiers) == 14);
constexpr uint16_t nullEvent = 0;

// A window as the host knows it; on Linux its value is the native (X11)
// window id, carried in a pointer-sized word.
struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;

// The graphics port the host hands over with selector 47 (SetViewPort): it
// names the window the plug-in's view is to live in.
struct OpaqueGrafPtr {
    uint32_t magic;        // kGrafPortMagic
    uint32_t reserved;
    WindowRef window;      // the editor's parent window
};
constexpr uint32_t kGrafPortMagic = fourCC("Port");
using CGrafPtr = OpaqueGrafPtr*;

// ---- CoreFoundation-style objects ---------------------------------------
// Every object starts with this header; CFRetain/CFRelease work on it.
struct CFObjectHeader {
    uint32_t magic;        // kCFObjectMagic
    uint32_t kind;         // CFObjectKind
    int32_t retainCount;   // freed when it drops to 0
    uint32_t reserved;
};
constexpr uint32_t kCFObjectMagic = fourCC("CFob");
enum CFObjectKind : uint32_t { kCFKindURL = 1, kCFKindBundle = 2 };

constexpr size_t kCFPathCapacity = 1024;        // path texts, NUL included
constexpr size_t kCFIdentifierCapacity = 256;   // bundle identifiers, NUL included

// A file system location (always an absolute or relative POSIX path).
struct CFURLRecord {
    CFObjectHeader header;
    char path[kCFPathCapacity];
};

// A bundle: a shared library, possibly inside a "Name.framework" folder. The
// host makes one for the plug-in and hands it to NewMachOPlugIn; the plug-in
// retains it, reads its resources and releases it with its own code.
struct CFBundleRecord {
    CFObjectHeader header;
    void* library;                              // dlopen handle while loaded
    char bundlePath[kCFPathCapacity];           // the folder or file named
    char executablePath[kCFPathCapacity];       // the shared library itself
    char identifier[kCFIdentifierCapacity];     // "" when made from a path
};

using CFTypeRef = const void*;
using CFURLRef = CFURLRecord*;
using CFBundleRef = CFBundleRecord*;
using CFStringRef = const char*;   // plain UTF-8 text stands in for CFString
using CFAllocatorRef = const void*;

// ---- Resources compiled into a bundle -----------------------------------
// A bundle exports kResourceTableSymbol, a ResourceTable of its resources.
struct ResourceEntry {
    ResType type;
    ResID id;
    const unsigned char* name;   // length-prefixed Mac Roman; null: no name
    const unsigned char* data;
    uint32_t length;             // bytes of data
};
struct ResourceTable {
    uint32_t magic;              // kResourceTableMagic
    uint32_t count;              // entries (at most kMaxResourceEntries are read)
    const ResourceEntry* entries;
};
constexpr uint32_t kResourceTableMagic = fourCC("RsTb");
constexpr uint32_t kMaxResourceEntries = 65535;
constexpr const char* kResourceTableSymbol = "ZarnetResourceTable";

}  // namespace mac
