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

// ---- QuickDraw records -----------------------------------------------------
// A colour component of 0xDDDD is drawn as the byte 0xDD (its high byte).
struct RGBColor {
    uint16_t red, green, blue;
};
static_assert(sizeof(RGBColor) == 6);

// An 8x8 one-bit pattern, row by row, the high bit leftmost; a set bit is
// drawn in the foreground colour, a clear one in the background colour.
struct Pattern {
    uint8_t pat[8];
};

// A pixel of a window, a pixel pattern or a picture: 0xRRGGBBAA in a 32-bit
// word of host byte order.
using Pixel = uint32_t;

// A region is a handle whose data is this header followed by `rectCount`
// rectangles: disjoint, in horizontal bands from the top, each band's
// rectangles from the left, and bands with the same rectangles one above
// the other merged. So one set of pixels has one layout, and two regions
// are equal exactly when their bytes are.
struct MacRegion {
    uint32_t magic;       // kRegionMagic
    uint32_t rectCount;   // rectangles after the header
    Rect bounds;          // smallest rectangle around them; (0, 0, 0, 0) when empty
};
static_assert(sizeof(MacRegion) == 16);
static_assert(offsetof(MacRegion, rectCount) == 4 && offsetof(MacRegion, bounds) == 8);
constexpr uint32_t kRegionMagic = fourCC("Rgn ");
using RgnHandle = MacRegion**;

// A pixel pattern: a handle whose data is this header followed by
// width x height pixels, row by row. Width or height 0: no pattern.
struct PixPat {
    uint32_t magic;       // kPixPatMagic
    uint16_t width, height;
};
static_assert(sizeof(PixPat) == 8 && offsetof(PixPat, width) == 4 && offsetof(PixPat, height) == 6);
constexpr uint32_t kPixPatMagic = fourCC("PxPt");
using PixPatHandle = PixPat**;

// A polygon: a handle whose data is this header followed by its points;
// polySize counts the bytes of header and points.
struct MacPolygon {
    int16_t polySize;
    Rect polyBBox;
};
static_assert(sizeof(MacPolygon) == 10 && offsetof(MacPolygon, polyBBox) == 2);
using PolyHandle = MacPolygon**;

// Our picture and icon resources, in host byte order:
// 'PICT': the frame (a Rect), then (bottom - top) x (right - left) pixels;
// 'ppat': width and height (16 bits each, unsigned), then width x height pixels;
// 'ICON': 32 rows of 4 bytes, one bit a pixel, the high bit leftmost.
// 'STR#': a 16-bit count, then that many length-prefixed strings.
struct Picture {
    Rect picFrame;
};
using PicHandle = Picture**;
constexpr int32_t kIconBytes = 128;

// ---- Windows and their ports ----------------------------------------------
struct OpaqueGrafPtr;
struct OpaqueControlRef;   // platform/mac/MacControls.h

// A window as both sides of the host interface know it: the native (X11)
// window first (0 when there is none, as in tests), then the pixels the
// window's port draws into. Made and disposed together with its port by
// CreateNewWindow and DisposeWindow (platform/mac/MacQuickDraw.h).
struct OpaqueWindowPtr {
    uint64_t nativeWindow;   // X11 window id; 0: headless
    uint32_t magic;          // kWindowMagic
    int16_t width, height;   // of the pixel buffer
    Pixel* pixels;           // width x height, row by row; white at first
    int16_t globalLeft, globalTop;   // the window's top-left corner on the screen
    uint32_t reserved;
    RgnHandle invalid;       // area waiting to be redrawn, in window pixels
    OpaqueControlRef* controlList;   // the window's first control; null: none
    OpaqueGrafPtr* port;     // the window's port
    OpaqueWindowPtr* overlay;  // a popup window open over this one, shown on
                               // top of it in renders; null: none
};
static_assert(offsetof(OpaqueWindowPtr, nativeWindow) == 0 && offsetof(OpaqueWindowPtr, magic) == 8);
static_assert(offsetof(OpaqueWindowPtr, width) == 12 && offsetof(OpaqueWindowPtr, pixels) == 16);
static_assert(offsetof(OpaqueWindowPtr, globalLeft) == 24 && offsetof(OpaqueWindowPtr, invalid) == 32);
static_assert(offsetof(OpaqueWindowPtr, controlList) == 40 && offsetof(OpaqueWindowPtr, port) == 48);
static_assert(offsetof(OpaqueWindowPtr, overlay) == 56 && sizeof(OpaqueWindowPtr) == 64);
constexpr uint32_t kWindowMagic = fourCC("Wind");
using WindowRef = OpaqueWindowPtr*;

// A graphics port: the drawing state for one window. The host hands one
// over with selector 47 (SetViewPort), naming the window the plug-in's view
// is to live in. Coordinates are local: portBounds is the window's buffer,
// its top-left corner being the origin SetOrigin sets. The clip region is
// in local coordinates; the port owns it, its background pixel pattern and
// a polygon being recorded.
struct OpaqueGrafPtr {
    uint32_t magic;          // kGrafPortMagic
    uint32_t reserved;
    WindowRef window;        // the window drawn into; null: none
    Rect portBounds;
    Point pnLoc;             // the pen
    Point pnSize;            // v: height, h: width
    int16_t pnMode;          // transfer mode of lines and shapes
    int16_t txFont;
    int16_t txFace;          // style bits; bold = 1
    int16_t txSize;
    int16_t txMode;          // transfer mode of text
    RGBColor rgbFgColor;
    RGBColor rgbBkColor;
    Pattern bkPat;           // used while there is no background pixel pattern
    uint16_t reserved2;
    RgnHandle clipRgn;
    PixPatHandle bkPixPat;   // null: none
    PolyHandle polySave;     // the polygon OpenPoly records into; null: none
};
static_assert(offsetof(OpaqueGrafPtr, window) == 8 && offsetof(OpaqueGrafPtr, portBounds) == 16);
static_assert(offsetof(OpaqueGrafPtr, pnLoc) == 24 && offsetof(OpaqueGrafPtr, pnSize) == 28);
static_assert(offsetof(OpaqueGrafPtr, pnMode) == 32 && offsetof(OpaqueGrafPtr, txMode) == 40);
static_assert(offsetof(OpaqueGrafPtr, rgbFgColor) == 42 && offsetof(OpaqueGrafPtr, rgbBkColor) == 48);
static_assert(offsetof(OpaqueGrafPtr, bkPat) == 54 && offsetof(OpaqueGrafPtr, clipRgn) == 64);
static_assert(offsetof(OpaqueGrafPtr, bkPixPat) == 72 && offsetof(OpaqueGrafPtr, polySave) == 80);
static_assert(sizeof(OpaqueGrafPtr) == 88);
constexpr uint32_t kGrafPortMagic = fourCC("Port");
using CGrafPtr = OpaqueGrafPtr*;
using GrafPtr = OpaqueGrafPtr*;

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
