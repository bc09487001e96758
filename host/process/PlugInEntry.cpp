#include "host/process/PlugInEntry.h"

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/core/HostRoutines.h"
#include "host/process/ProcessGroup.h"
#include "platform/mac/MacBundles.h"

#define ZRN_ENTRY extern "C" __attribute__((visibility("default")))

// Load: keeps the bundle, makes and initialises the group. The answer of
// Initialize is not the host's business; an exception on the way is.
ZRN_ENTRY int32_t NewMachOPlugIn(mac::CFBundleRef bundle) {
    mac::CFRetain(bundle);
    SetPlugInBundleRef(bundle);
    gDispatchGuardFlag = 0;
    try {
        gProcessGroup = createProcessGroupInstance();
        if (!gProcessGroup) return kDAENoGroup;
        gProcessGroup->Initialize();
        return kDAENoErr;
    } catch (const CDAEError& error) {
        return static_cast<int16_t>(error.code);
    } catch (...) {
        return kDAEUnexpected;
    }
}

// Unload: lets the bundle go and deletes the group. The host hears nothing
// of a failure.
ZRN_ENTRY void CloseMachOPlugIn() {
    try {
        // The reference is forgotten with the retain it stood for, so a
        // second close cannot release the host's own reference.
        if (mac::CFBundleRef bundle = GetPlugInBundleRef()) {
            SetPlugInBundleRef(nullptr);
            mac::CFRelease(bundle);
        }
        DispatchScopeGuard guard(gDispatchGuardFlag);
        // Cleared first, so no routine reaches a group being destroyed.
        CProcessGroupInterface* group = gProcessGroup;
        gProcessGroup = nullptr;
        delete group;
    } catch (...) {
    }
    RunUnloadTeardowns();
}

// A variable, not a function: the host reads it and calls through it.
extern "C" {
__attribute__((visibility("default"))) protools::GetRoutineDescriptorProc _PI_GetRoutineDescriptor =
    &GetRoutineDescriptor;
}

ZRN_ENTRY mac::CFBundleRef CProcessGroupGetBundleRef() { return GetPlugInBundleRef(); }

// For code that cannot reach the group classes: one use of the bundle's
// resource map, answered with the file current before, and its end. Each
// use must be matched by one restore. A failure to open the map is answered
// as its (negative) error code in place of a file.
ZRN_ENTRY int32_t CProcessGroupUseResourceFile() {
    try {
        return UsePlugInResourceFile();
    } catch (const CDAEError& error) {
        return error.code;
    } catch (...) {
        return kDAEUnexpected;
    }
}

ZRN_ENTRY void CProcessGroupRestoreResourceFile(int32_t file) {
    try {
        RestorePlugInResourceFile(static_cast<int16_t>(file));
    } catch (...) {
    }
}
