// The plug-in bundle's resource map, opened on the first of nested uses and
// closed with the last: the group, its types and the views read their
// resources through it.
#pragma once

#include <cstdint>

#include "platform/mac/MacTypes.h"

// Unfinished uses of the map, and its reference number while open.
extern int16_t gBundleResourceMapUseCount;
extern int16_t gBundleResourceMapRefNum;

// Stores the plug-in's bundle reference through `bundle`.
void FetchPlugInBundleRef(mac::CFBundleRef* bundle);

// Makes the bundle's resource map current, opening it on the first of
// nested uses; answers the file that was current before. Throws CDAEError
// -7400 without a bundle or when the map does not open (the use is then not
// counted). Each use must be paired with a RestorePlugInResourceFile.
int16_t UsePlugInResourceFile();
// Ends one use: the last one closes the map through the bundle that opened
// it, and throws -7400 when the plug-in's bundle reference is gone (the map
// is closed and `file` made current first). In every case `file` becomes
// current. A restore without a use changes no count
// and closes nothing.
void RestorePlugInResourceFile(int16_t file);

// A group deleted while the host still has processes (it unloads the
// plug-in without deleting them) takes them down with its types; the map
// they kept open closes with them, through the bundle that opened it (the
// plug-in's own reference may already be gone by then), and `fileBefore`
// becomes current.
void ClosePlugInResourceFileOfLeftovers(int16_t fileBefore);
