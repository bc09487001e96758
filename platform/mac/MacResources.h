// The Resource Manager over the resource tables compiled into bundles
// (mac::ResourceTable, exported by a bundle under kResourceTableSymbol).
// Opening a bundle's map makes it the current one; the "1" calls look in the
// current map only. A resource's handle is made on first use and is the same
// handle on later lookups until it is released or detached; closing a map
// frees the handles still attached to it. Host main thread only.
#pragma once

#include <cstdint>
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacTypes.h"

namespace mac {

using ResFileRefNum = int16_t;

constexpr OSErr resNotFound = -192;    // no such resource in the current map
constexpr OSErr resFNotFound = -193;   // no such map, or the bundle has no resources

// Opens the bundle's resource map and makes it current: a reference number
// above 0, or -1 (ResError tells why) when the bundle has no valid table.
ResFileRefNum CFBundleOpenBundleResourceMap(CFBundleRef bundle);
// Closes a map opened for `bundle`. When it was current, the most recently
// opened map still open becomes current (0 when none is left).
void CFBundleCloseBundleResourceMap(CFBundleRef bundle, ResFileRefNum refNum);
// The current map, 0 when none is open.
ResFileRefNum CurResFile();
// Makes an open map current; an unknown number changes nothing (resFNotFound).
void UseResFile(ResFileRefNum refNum);
// Result of the last resource call: 0 or a negative error.
OSErr ResError();

// The resource of `type` whose name equals `name` (length-prefixed, exact,
// case-sensitive) in the current map, or nullptr.
Handle Get1NamedResource(ResType type, const unsigned char* name);
// The resource of `type` and `id` in the current map, or nullptr.
Handle Get1Resource(ResType type, ResID id);
// The resource of `type` and `id` in the current map or, failing that, in
// the maps opened before it (the most recent first); nullptr when none has it.
Handle GetResource(ResType type, ResID id);
// Makes sure an attached resource's bytes are in its handle (they always
// are here); ResError says resNotFound for a handle that is no resource.
void LoadResource(Handle resource);
// How many resources of `type` the current map holds.
int16_t Count1Resources(ResType type);
// The index-th resource of `type` (1-based, table order) in the current map;
// nullptr for an index outside 1..Count1Resources.
Handle Get1IndResource(ResType type, int16_t index);
// ID, type and name (a Str255) of a resource handle; each output may be
// null. A handle that is not an attached resource leaves them untouched.
void GetResInfo(Handle resource, ResID* id, ResType* type, unsigned char* name);
// Frees an attached resource's handle; other handles are left alone.
void ReleaseResource(Handle resource);
// Detaches the handle from its map: it is the caller's to dispose.
void DetachResource(Handle resource);

// The index-th string (1-based) of the 'STR#' resource `listID` in the
// current map, a Str255; empty when the list is missing, the index is out
// of range or the list ends before the string does.
void GetIndString(unsigned char* text, ResID listID, int16_t index);

}  // namespace mac
