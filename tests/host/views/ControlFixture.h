// Control views and editors in a headless window: the plug-in bundle their
// plates need, views made from item texts, and a process double that
// answers for a few controls and writes the calls it gets into a log.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/views/ControlEditor.h"
#include "host/views/ControlView.h"
#include "host/views/CustomView.h"
#include "tests/host/views/PlugInBundle.h"
#include "tests/host/views/ViewFixture.h"

namespace viewtest {

// Controls 1 to n with their steps, values and defaults; any other index
// gets the neutral answers a process gives (0 steps, value 0).
class ProcessDouble : public IViewControlProcess {
public:
    struct Control {
        int32_t steps, value, defaultValue;
    };
    explicit ProcessDouble(std::vector<Control> controls) : controls(std::move(controls)) {}

    int32_t GetControlNumSteps(int32_t index, int32_t* steps) override {
        *steps = known(index) ? at(index).steps : 0;
        return 0;
    }
    int32_t GetControlDefaultValue(int32_t index, int32_t* value) override {
        *value = known(index) ? at(index).defaultValue : 0;
        return 0;
    }
    int32_t GetControlValue(int32_t index, int32_t* value) override {
        *value = known(index) ? at(index).value : 0;
        return 0;
    }
    int32_t SetControlValue(int32_t index, int32_t value) override {
        note("set " + std::to_string(index) + " " + std::to_string(value));
        if (known(index)) at(index).value = value;
        return 0;
    }
    int32_t GetControlValueString(int32_t index, int32_t value, char* text, int32_t width) override {
        const std::string shown = "#" + std::to_string(index) + ":" + std::to_string(value);
        const size_t length = std::min<size_t>(shown.size(), static_cast<size_t>(width));
        shown.copy(text + 1, length);
        text[0] = static_cast<char>(length);
        return 0;
    }
    int32_t GetControlValueFromString(int32_t index, int32_t* value, char* text) override {
        note("parse " + std::to_string(index) + " " + text);
        *value = 77;
        return -7401;
    }
    int32_t IsControlKeyAcceptable(int32_t index, int16_t character, char* answer) override {
        *answer = index == 1 && character == '5' ? 1 : 0;
        return 0;
    }
    int32_t BeginControlTouch(int32_t index) override {
        note("touch " + std::to_string(index));
        return 0;
    }
    int32_t EndControlTouch(int32_t index) override {
        note("release " + std::to_string(index));
        return 0;
    }
    void DoIdle() override { note("idle"); }

    // The log entries that start with `what`.
    std::vector<std::string> calls(const std::string& what) const {
        std::vector<std::string> kept;
        for (const std::string& line : log)
            if (line.rfind(what, 0) == 0) kept.push_back(line);
        return kept;
    }

    std::vector<Control> controls;
    std::vector<std::string> log;

private:
    bool known(int32_t index) const { return index >= 1 && index <= static_cast<int32_t>(controls.size()); }
    Control& at(int32_t index) { return controls[static_cast<size_t>(index - 1)]; }
    void note(const std::string& line) { log.push_back(line); }
};

class ControlFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        bundle = std::make_unique<TestPlugInBundle>(resources);
        // Room for the tall views of these tests.
        root->SetViewRect({0, 0, 200, 200});
    }
    void TearDown() override {
        root.reset();
        bundle.reset();
        ViewFixture::TearDown();
    }

    // The view an item text makes (null for an ordinary item).
    std::unique_ptr<CPlugInView> make(const std::string& text, mac::Rect rect = {0, 0, 20, 40}) {
        DialogItem item;
        readItem(text, rect, &item);
        bool isDescription = false;
        std::unique_ptr<CPlugInView> view(CreateViewFromDescription(&item, &isDescription));
        EXPECT_EQ(isDescription, view != nullptr);
        return view;
    }
    // Makes a view from a text and adds it to the root, its contents built.
    template <class View>
    View* place(const std::string& text, mac::Rect rect) {
        std::unique_ptr<CPlugInView> made = make(text, rect);
        auto* view = dynamic_cast<View*>(made.get());
        EXPECT_NE(view, nullptr) << text;
        if (!view) return nullptr;
        root->AddSubview(made.release(), false);
        view->Initialize();
        return view;
    }
    // The code a description fails with when `view` reads it (0: none).
    int32_t readCode(CCustomView& view, const std::string& text) {
        DialogItem item;
        readItem(text, {0, 0, 20, 40}, &item);
        auto parser = std::make_unique<SViewDescParser>();
        parser->item = &item;
        EXPECT_TRUE(ParseViewDescription(*parser)) << text;
        return codeOf([&] { view.ReadDescription(*parser); });
    }
    // A text item of that text and rectangle (laid out as a 'DITL' item:
    // 4 unused bytes, the rectangle, type, length, text, an even size).
    void readItem(const std::string& text, mac::Rect rect, DialogItem* item) {
        itemBytes.assign(14 + text.size() + (text.size() & 1), 0);
        std::memcpy(itemBytes.data() + 4, &rect, sizeof rect);
        itemBytes[12] = 8;
        itemBytes[13] = static_cast<uint8_t>(text.size());
        std::memcpy(itemBytes.data() + 14, text.data(), text.size());
        EXPECT_NE(ReadDialogItem(itemBytes.data(), itemBytes.size(), item), 0u);
    }
    // A mouse sample at a global point.
    void globalSample(int16_t v, int16_t h, bool down = true) { mouse.push({v, h}, down); }
    // A press at a global point of the view window: its first sample (the
    // one the press's own tracking takes), then the samples scripted before.
    void pressGlobal(int16_t v, int16_t h) {
        mouse.push({v, h}, true);
        root->MouseDown(click(static_cast<int16_t>(h - kGlobalLeft), static_cast<int16_t>(v - kGlobalTop)));
    }
    // Gives the tree its port: views draw from now on.
    void open() { root->SetGrafPort(port); }
    // Clicks at a local point with the mouse script given so far.
    void clickAt(int16_t h, int16_t v, uint16_t modifiers = 0) {
        mac::EventRecord event = click(h, v);
        event.modifiers = modifiers;
        root->MouseDown(event);
    }

    testres::ResourceBuilder resources;
    std::unique_ptr<TestPlugInBundle> bundle;
    testres::Bytes itemBytes;
};

}  // namespace viewtest
