// The plug-in bundle of view tests: the test module, its resource table
// filled from a builder, set as the plug-in's bundle while the object lives.
#pragma once

#include <gtest/gtest.h>

#include "host/core/HostRoutines.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacResources.h"
#include "tests/platform/mac/ResourceBuilder.h"
#include "tests/platform/mac/ResourceModule.h"

namespace viewtest {

class TestPlugInBundle {
public:
    // `resources` must outlive the object, and may be changed (then call
    // reload) while it lives: the map reads the table each time it opens.
    explicit TestPlugInBundle(const testres::ResourceBuilder& resources) {
        bundle = testres::openTestModule(&table);
        if (!bundle) return;
        reload(resources);
        SetPlugInBundleRef(bundle);
    }
    ~TestPlugInBundle() {
        SetPlugInBundleRef(nullptr);
        if (table) *table = {mac::kResourceTableMagic, 0, nullptr};
        if (bundle) mac::CFRelease(bundle);
    }
    TestPlugInBundle(const TestPlugInBundle&) = delete;
    TestPlugInBundle& operator=(const TestPlugInBundle&) = delete;

    void reload(const testres::ResourceBuilder& resources) {
        if (table) *table = resources.table();
    }

private:
    mac::CFBundleRef bundle = nullptr;
    mac::ResourceTable* table = nullptr;
};

}  // namespace viewtest
