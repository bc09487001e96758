// The test bundle of type resources as the plug-in's bundle, for tests
// whose views (custom views load shared patterns when they are made) or
// types read the plug-in's resources.
#pragma once

#include <gtest/gtest.h>

#include "host/core/HostRoutines.h"
#include "platform/mac/MacBundles.h"

namespace processtest {

// The bundle of type resources as the plug-in's bundle while the object
// lives: custom views load their shared patterns from the plug-in's
// resources when they are made.
class PlugInBundleScope {
public:
    PlugInBundleScope() {
        mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(TYPE_RESOURCE_BUNDLE);
        bundle = mac::CFBundleCreate(nullptr, url);
        mac::CFRelease(url);
        EXPECT_NE(bundle, nullptr);
        SetPlugInBundleRef(bundle);
    }
    ~PlugInBundleScope() {
        SetPlugInBundleRef(nullptr);
        if (bundle) mac::CFRelease(bundle);
    }
    PlugInBundleScope(const PlugInBundleScope&) = delete;
    PlugInBundleScope& operator=(const PlugInBundleScope&) = delete;

private:
    mac::CFBundleRef bundle = nullptr;
};

}  // namespace processtest
