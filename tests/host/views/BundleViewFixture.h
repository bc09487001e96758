// The view window of ViewFixture with a plug-in bundle whose resources the
// test adds in its constructor, and views made from item texts.
#pragma once

#include <memory>
#include <string>

#include "host/views/CustomView.h"
#include "tests/host/views/PlugInBundle.h"
#include "tests/host/views/ViewFixture.h"

namespace viewtest {

class BundleViewFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        bundle = std::make_unique<TestPlugInBundle>(resources);
    }
    void TearDown() override {
        bundle.reset();
        ViewFixture::TearDown();
    }
    // The view an item of `type` with this text makes; null when the text
    // is no description that can be read. `made` (when given) gets the
    // description flag.
    static std::unique_ptr<CPlugInView> describe(const std::string& text, mac::Rect rect, uint8_t type,
                                                 bool* made = nullptr) {
        const testres::Bytes bytes = testres::dialogItem(rect, type, text);
        DialogItem item;
        EXPECT_NE(ReadDialogItem(bytes.data(), bytes.size(), &item), 0u);
        bool isDescription = true;
        std::unique_ptr<CPlugInView> view(CreateViewFromDescription(&item, &isDescription));
        EXPECT_EQ(isDescription, view != nullptr);
        if (made) *made = isDescription;
        return view;
    }

    testres::ResourceBuilder resources;
    std::unique_ptr<TestPlugInBundle> bundle;
};

}  // namespace viewtest
