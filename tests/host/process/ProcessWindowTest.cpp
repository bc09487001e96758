// A process with views on and no view factory: its window is built from the
// plug-in's 'DLOG' and 'DITL' resources into a headless window, and the
// host's view operations reach the real tree: the port binds the control
// views, clicks and keys edit the controls, highlights show on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "host/core/ControlValueMapping.h"
#include "host/views/ItemListView.h"
#include "host/views/SliderControlEditor.h"
#include "host/views/TextControlEditor.h"
#include "tests/host/process/ProcessFixture.h"
#include "tests/host/views/PlugInBundle.h"
#include "tests/host/views/ViewFixture.h"

namespace {

using namespace processtest;
using testres::dialogItem;

constexpr uint8_t kStaticText = 8;
constexpr uint8_t kDisabled = 0x80;

class ProcessWindow : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The slider (32 high, a thumb of 12: a travel of 20) edits the gain
        // through a control view of its own; the text field edits the mode
        // and shows it in the label inside it; a plate carries the steps
        // control's ID without being a control view.
        resources.add(fourCC("DITL"), 1, testres::ditl({
            dialogItem({10, 10, 42, 26}, kStaticText, "!Slider (('sldr') ('Gain') ())"),
            dialogItem({0, 0, 0, 0}, kStaticText, "!ProcessControl (('Mode') (\"Mode\" 1 0))"),
            dialogItem({10, 40, 30, 110}, kStaticText, "!TextEditor (('fld1') ('Mode'))"),
            dialogItem({12, 42, 28, 108}, kStaticText | kDisabled, "!StaticText (('text') ())"),
            dialogItem({50, 40, 60, 60}, kStaticText, "!Background (('Step' plate))"),
        }));
        resources.add(fourCC("DLOG"), 1, testres::dlog({20, 30, 20 + kHeight, 30 + kWidth}, 1));
        bundle = std::make_unique<viewtest::TestPlugInBundle>(resources);
        previousFactory = SetDialogViewFactory(nullptr);
        gCustomViewDisabled = false;
        process = std::make_unique<TestProcess>();
        process->Initialize();
    }
    void TearDown() override {
        process->Uninitialize();
        process.reset();
        gCustomViewDisabled = false;
        SetDialogViewFactory(previousFactory);
        bundle.reset();
        ViewFixture::TearDown();
    }
    CPlugInView* find(const char (&id)[5]) const { return process->rootView()->FindSubviewByID(fourCC(id)); }
    int32_t value(int32_t index) const {
        int32_t v = 0;
        process->GetControlValue(index, &v);
        return v;
    }
    uint8_t keyDown(uint8_t key) {
        mac::EventRecord event = ViewFixture::key(key);
        uint8_t handled = 9;
        EXPECT_EQ(process->KeyDownInView(&event, &handled), 0);
        return handled;
    }

    testres::ResourceBuilder resources;
    std::unique_ptr<viewtest::TestPlugInBundle> bundle;
    DialogViewFactory previousFactory = nullptr;
    std::unique_ptr<TestProcess> process;
};

TEST_F(ProcessWindow, TheProcessBuildsItsRealTreeAndThePortBindsItsControlViews) {
    CPlugInView* root = process->rootView();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(typeid(*root), typeid(CDialogView));
    mac::Rect bounds{};
    process->GetViewRect(&bounds);
    EXPECT_TRUE(viewtest::same(bounds, {0, 0, kHeight, kWidth}));

    auto* mode = dynamic_cast<CProcessControlView*>(find("Mode"));
    auto* gain = dynamic_cast<CProcessControlView*>(find("Gain"));   // the slider's own
    ASSERT_TRUE(mode && gain);
    auto* field = dynamic_cast<CTextControlEditor*>(find("fld1"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetSuperview(), root);
    ASSERT_NE(find("text"), nullptr);
    EXPECT_EQ(find("text")->GetSuperview(), field);
    EXPECT_EQ(mode->GetProcess(), nullptr);

    process->ApplyControlValue(3, IntRangeToLong(4, 0, 20));
    process->SetViewPort(port);
    EXPECT_EQ(root->GetGrafPort(), port);
    EXPECT_EQ(mode->GetProcess(), process.get());
    EXPECT_EQ(mode->GetAttachedIndex(), 2);
    EXPECT_EQ(gain->GetAttachedIndex(), 3);
    EXPECT_EQ(gain->GetValue(), IntRangeToLong(4, 0, 20));
    // The plate with the steps control's ID is no control view: left alone.
    EXPECT_EQ(typeid(*find("Step")), typeid(CCustomView));

    int32_t index = -1;
    const mac::Point thumb = static_cast<CSliderControlEditor*>(find("sldr"))->GetCenter();
    EXPECT_EQ(process->GetControlIndexFromPoint(thumb, &index), 0);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(process->GetControlIndexFromPoint(mac::Point{55, 50}, &index), 0);
    EXPECT_EQ(index, 0);

    process->SetViewPort(nullptr);
    EXPECT_EQ(mode->GetProcess(), nullptr);
    EXPECT_EQ(gain->GetAttachedIndex(), 0);
}

TEST_F(ProcessWindow, ClicksAndKeysEditTheProcesssControls) {
    process->SetViewPort(port);
    process->ActivateView();
    process->UpdateView(nullptr);

    // The slider's thumb dragged 6 pixels up.
    const mac::Point thumb = static_cast<CSliderControlEditor*>(find("sldr"))->GetCenter();
    mouseAt(thumb.h, thumb.v, true);
    mouseAt(thumb.h, static_cast<int16_t>(thumb.v - 6), true);
    mouseAt(thumb.h, static_cast<int16_t>(thumb.v - 6), false);
    mac::EventRecord press = click(thumb.h, thumb.v);
    const int32_t before = value(3);
    EXPECT_EQ(process->ClickInView(&press), 0);
    EXPECT_NE(value(3), before);
    EXPECT_EQ(value(3), static_cast<CControlView*>(find("Gain"))->GetValue());

    // Without the focus no key is taken; a click on the field gives it.
    EXPECT_EQ(keyDown('7'), 0);
    mouseAt(50, 20, false);
    mac::EventRecord onField = click(50, 20);
    process->ClickInView(&onField);
    EXPECT_EQ(process->rootView()->GetFocusView(), find("fld1"));
    // The typed text replaces the shown one and Return commits it.
    EXPECT_EQ(keyDown('7'), 1);
    EXPECT_EQ(keyDown(13), 1);
    int32_t seven = 0;
    ASSERT_EQ(process->GetControlValueFromString(2, &seven, const_cast<char*>("7")), 0);
    EXPECT_EQ(value(2), seven);
    EXPECT_EQ(process->rootView()->GetFocusView(), nullptr);
}

TEST_F(ProcessWindow, HighlightsAndRefreshesReachOnlyControlViews) {
    process->SetViewPort(port);
    auto* mode = static_cast<CControlView*>(find("Mode"));
    EXPECT_EQ(process->SetControlHighlight(2, 1, 3), 0);
    EXPECT_TRUE(mode->IsHighlighted());
    int16_t on = 0, colour = 0;
    EXPECT_EQ(process->GetControlHighlight(2, &on, &colour), 0);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(colour, 3);
    const unsigned char text[] = "\x04" "Auto";
    EXPECT_EQ(process->ApplyControlHighlight(2, 0, 1, 7, text), 0);
    EXPECT_FALSE(mode->IsHighlighted());

    // The steps control's ID is on a plate: nothing happens to it.
    CPlugInView* plate = find("Step");
    EXPECT_EQ(process->SetControlHighlight(4, 1, 2), 0);
    EXPECT_EQ(process->ApplyControlHighlight(4, 1, 2, 0, text), 0);
    EXPECT_EQ(process->RefreshControlView(4), 0);
    EXPECT_FALSE(plate->IsHighlighted());
    on = colour = 9;
    EXPECT_EQ(process->GetControlHighlight(4, &on, &colour), 0);
    EXPECT_EQ(on, 0);
}

}  // namespace
