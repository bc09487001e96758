// The editor open headless on an effect of its own, with a host that records
// what the effect asks of it, and helpers that press, type and key as a user
// would. Shared by the editor's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/ZrnControls.h"
#include "editor/ZrnEditor.h"
#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "platform/gui/CFrame.h"

namespace editortest {

using namespace gui;

// What the effect asked of the host.
struct HostLog {
    std::vector<std::string> calls;
};
inline HostLog hostLog;

inline VstIntPtr recordingHost(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr, void*, float) {
    if (opcode == audioMasterVersion) return 2400;
    if (opcode == audioMasterBeginEdit) hostLog.calls.push_back("begin " + std::to_string(index));
    if (opcode == audioMasterEndEdit) hostLog.calls.push_back("end " + std::to_string(index));
    if (opcode == audioMasterAutomate) hostLog.calls.push_back("automate " + std::to_string(index));
    return 0;
}

inline VstKeyCode key(unsigned char virt) { return VstKeyCode{0, virt, 0}; }

struct EditorFixture : ::testing::Test {
    void SetUp() override {
        hostLog = {};
        effect = std::make_unique<AZrn>(recordingHost);
        editor = new ZrnEditor(effect.get());  // owned by the effect
        effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    }
    void openEditor() {
        ASSERT_TRUE(editor->open(nullptr));
        frame = editor->getFrame();
        ASSERT_NE(frame, nullptr);
        idle();
    }
    void idle() { effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f); }
    // A press of `buttons` at (x, y) that is released at once.
    void press(int32_t x, int32_t y, int32_t buttons = kLButton) {
        frame->scriptedMouse().clear();
        frame->scriptedMouse().push(CPoint(x, y), buttons);
        effect->dispatcher(-2, x, y, nullptr, 0.0f);
    }
    void pressOn(CView* view, int32_t buttons = kLButton) {
        const CRect& r = view->getViewSize();
        press(r.left + r.width() / 2, r.top + r.height() / 2, buttons);
    }
    // Types `text` into a box and commits it with Return.
    void type(CView* box, const char* text) {
        pressOn(box);
        frame->onText(text);
        VstKeyCode enter = key(VKEY_RETURN);
        EXPECT_TRUE(editor->onKeyDown(enter));
    }
    bool keyDown(unsigned char virt) {
        return effect->dispatcher(effEditKeyDown, 0, virt, nullptr, 0.0f) != 0;
    }
    // A program with sliders 0..2 in use: 0..100 at 50, -200..0 at -150,
    // 0..24.69 at 12.345; the others unused.
    void knownSliders() {
        effect->clearAllLinks();
        effect->makeSlider(0, AZrn::controlNumber(0, 13), 50.0f);
        effect->makeSlider(1, AZrn::controlNumber(1, 13), -100.0f);
        effect->makeSlider(2, AZrn::controlNumber(2, 13), 12.345f);
        ASSERT_TRUE(effect->addLink(2, AZrn::controlNumber(3, 13), 1.0f));
        {
            RecordLock hold(*effect);
            ZrnPresetPanel& panel = effect->getCurrentPreset()->panel;
            panel.sliderCurrent[1] = -150.0f;
            std::strcpy(panel.kDescS[0], "Delay Time ms");
        }
        editor->refreshAll();
        idle();
    }
    int32_t categoryWithCount(int32_t count) const {
        for (int32_t c = 0; c < kNumCategories; ++c)
            if (effect->getCategories()[c].count == count) return c;
        return -1;
    }
    void showCategory(int32_t c) {
        editor->getCategoryList()->selectRow(c);
        editor->fillPresetList();
    }

    std::unique_ptr<AZrn> effect;
    ZrnEditor* editor = nullptr;
    CFrame* frame = nullptr;
};

}  // namespace editortest
