// The test module's resource map, opened on a table made by a
// ResourceBuilder and current while the object lives.
#pragma once

#include <gtest/gtest.h>

#include "platform/mac/MacBundles.h"
#include "platform/mac/MacResources.h"
#include "tests/platform/mac/ResourceBuilder.h"

namespace testres {

// The test module as a new bundle (the caller releases it), with the
// address of its exported resource table in `table` (null when missing).
inline mac::CFBundleRef openTestModule(mac::ResourceTable** table) {
    *table = nullptr;
    mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(QUICKDRAW_MODULE);
    mac::CFBundleRef bundle = mac::CFBundleCreate(nullptr, url);
    mac::CFRelease(url);
    EXPECT_NE(bundle, nullptr);
    if (!bundle) return nullptr;
    *table = static_cast<mac::ResourceTable*>(mac::CFBundleGetDataPointerForName(bundle, mac::kResourceTableSymbol));
    EXPECT_NE(*table, nullptr);
    return bundle;
}

class ResourceModule {
public:
    // `resources` must outlive the object and stay unchanged while it lives.
    explicit ResourceModule(const ResourceBuilder& resources) {
        bundle = openTestModule(&table);
        if (!table) return;
        *table = resources.table();
        map = mac::CFBundleOpenBundleResourceMap(bundle);
        EXPECT_GT(map, 0);
    }
    ~ResourceModule() {
        if (map > 0) mac::CFBundleCloseBundleResourceMap(bundle, map);
        if (table) *table = {mac::kResourceTableMagic, 0, nullptr};
        if (bundle) mac::CFRelease(bundle);
    }
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    bool open() const { return map > 0; }

private:
    mac::CFBundleRef bundle = nullptr;
    mac::ResourceTable* table = nullptr;
    mac::ResFileRefNum map = 0;
};

}  // namespace testres
