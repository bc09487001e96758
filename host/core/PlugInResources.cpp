#include "host/core/PlugInResources.h"

#include "host/core/DAEError.h"
#include "host/core/HostRoutines.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacResources.h"

int16_t gBundleResourceMapUseCount = 0;
int16_t gBundleResourceMapRefNum = 0;

namespace {

// The bundle whose map is open while uses last.
mac::CFBundleRef mapBundle = nullptr;

}  // namespace

void FetchPlugInBundleRef(mac::CFBundleRef* bundle) {
    if (bundle) *bundle = GetPlugInBundleRef();
}

// ---- the bundle's resource map ----------------------------------------------------

int16_t UsePlugInResourceFile() {
    const int16_t previous = mac::CurResFile();
    if (gBundleResourceMapUseCount <= 0) {
        mac::CFBundleRef bundle = GetPlugInBundleRef();
        if (!bundle) throw CDAEError(kDAEConditionFalse);
        const int16_t refNum = mac::CFBundleOpenBundleResourceMap(bundle);
        if (refNum <= 0) throw CDAEError(kDAEConditionFalse);
        gBundleResourceMapRefNum = refNum;
        mapBundle = bundle;
        mac::UseResFile(refNum);
        gBundleResourceMapUseCount = 0;
    } else if (mac::CurResFile() != gBundleResourceMapRefNum) {
        mac::UseResFile(gBundleResourceMapRefNum);
    }
    ++gBundleResourceMapUseCount;
    return previous;
}

void RestorePlugInResourceFile(int16_t file) {
    // A restore without an open use has nothing to end: the count stays at
    // 0 and no map is closed that was not opened.
    bool bundleMissing = false;
    if (gBundleResourceMapUseCount > 0 && --gBundleResourceMapUseCount == 0) {
        // The map is closed through the bundle that opened it, so it does
        // not stay open when the plug-in's bundle reference has gone since;
        // that case is still reported, once the caller's file is current.
        bundleMissing = GetPlugInBundleRef() == nullptr;
        mac::CFBundleRef bundle = mapBundle ? mapBundle : GetPlugInBundleRef();
        if (bundle) mac::CFBundleCloseBundleResourceMap(bundle, gBundleResourceMapRefNum);
        gBundleResourceMapRefNum = 0;
        mapBundle = nullptr;
    }
    mac::UseResFile(file);
    if (bundleMissing) throw CDAEError(kDAEConditionFalse);
}

void ClosePlugInResourceFileOfLeftovers(int16_t fileBefore) {
    if (gBundleResourceMapUseCount <= 0 || !mapBundle) return;
    mac::CFBundleCloseBundleResourceMap(mapBundle, gBundleResourceMapRefNum);
    gBundleResourceMapUseCount = 0;
    gBundleResourceMapRefNum = 0;
    mapBundle = nullptr;
    mac::UseResFile(fileBefore);
}
