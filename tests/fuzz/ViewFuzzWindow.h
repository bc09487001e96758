// The plug-in bundle and the window of the view fuzzers: the fuzz bundle's
// resources become the plug-in's, and views draw into a 64 x 64 window.
#pragma once

#include <cstdlib>

#include "host/core/HostRoutines.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacToolbox.h"

// Sets the bundle and answers the window's port; aborts when either fails.
inline mac::CGrafPtr openViewFuzzWindow() {
    mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(VIEW_FUZZ_BUNDLE);
    mac::CFBundleRef bundle = mac::CFBundleCreate(nullptr, url);
    mac::CFRelease(url);
    if (!bundle) std::abort();
    SetPlugInBundleRef(bundle);
    const mac::Rect bounds{0, 0, 64, 64};
    mac::WindowRef window = nullptr;
    if (mac::CreateNewWindow(0, &bounds, &window) != 0) std::abort();
    return mac::GetWindowPort(window);
}
