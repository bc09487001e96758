// The view popup: its description, the tree it pops at the mouse, the
// editors it lends to its control while open, clicks reaching the tree,
// placement on the device, scrolling, and popups inside popups.
#include <memory>
#include <string>
#include <vector>

#include "host/views/SliderControlEditor.h"
#include "host/views/TextControlEditor.h"
#include "host/views/ViewPopupControlEditor.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacMenus.h"
#include "platform/mac/MacToolbox.h"
#include "tests/host/views/ControlFixture.h"

namespace {

using namespace viewtest;
using testres::Bytes;

// Notes, at each idle, whether the lent editors are bound to the control.
class LendingProcess : public ProcessDouble {
public:
    using ProcessDouble::ProcessDouble;
    void DoIdle() override {
        ProcessDouble::DoIdle();
        if (!popup || !control) return;
        std::string bound;
        for (size_t i = 0; i < 2; ++i) {
            CControlEditor* lent = popup->GetLentEditor(i);
            bound += lent && lent->GetControlView() == control ? 'B' : '-';
        }
        idles.push_back(bound);
    }
    CViewPopupControlEditor* popup = nullptr;
    CControlView* control = nullptr;
    std::vector<std::string> idles;
};

class ViewPopup : public ControlFixture {
protected:
    void TearDown() override {
        mac::setDisplayDevices(nullptr, 0);
        ControlFixture::TearDown();
    }
    void addTree(int16_t id, mac::Rect bounds, const std::vector<Bytes>& items) {
        resources.add(fourCC("DITL"), id, testres::ditl(items));
        resources.add(fourCC("DLOG"), id, testres::dlog(bounds, id));
        bundle->reload(resources);
    }
    // A popup with this description group around the local point (h 0,
    // v 200), global (300, 200), bound to a control of 100 steps at 50.
    void build(const std::string& group) {
        root->SetViewRect({0, 0, 300, 300});
        auto* made = place<CProcessControlView>("!ProcessControl (('mode') (\"Mode\" 2 0))", {0, 0, 0, 0});
        ASSERT_NE(made, nullptr);
        control = made;
        made->AttachToProcess(&process, 1, false);
        popup = place<CViewPopupControlEditor>("!ViewPopup (('pop1') ('mode') (" + group + "))", {190, 0, 210, 60});
        ASSERT_NE(popup, nullptr);
        root->ResolveLinks();
        ASSERT_EQ(popup->GetControlView(), control);
        open();
        process.popup = popup;
        process.control = control;
        process.log.clear();
    }
    Log sets() const { return process.calls("set"); }

    LendingProcess process{{{100, 50, 0}}};
    CControlView* control = nullptr;
    CViewPopupControlEditor* popup = nullptr;
};

TEST_F(ViewPopup, ReadsADLOGIDAndUpToFourEditorIDs) {
    struct Case {
        const char* group;
        int32_t code;
    };
    const Case cases[] = {
        {"(500)", 0},
        {"(500 'aaaa' 'bbbb' 'cccc' 'dddd')", 0},
        {"(500 'aaaa' 'bbbb' 'cccc' 'dddd' 'eeee')", -7400},
        {"('aaaa')", -7400},
        {"(500 7)", -7400},
        {"()", -7053},
        {"", -7053},
    };
    for (const Case& c : cases) {
        CViewPopupControlEditor reader;
        EXPECT_EQ(readCode(reader, std::string("!ViewPopup (('pop1') ('mode') ") + c.group + ")"), c.code) << c.group;
    }
    CViewPopupControlEditor reader;
    ASSERT_EQ(readCode(reader, "!ViewPopup (('pop1') ('mode') (-65036 'sld1'))"), 0);
    EXPECT_EQ(reader.GetDLOGID(), 500);   // the low 16 bits
    EXPECT_EQ(reader.GetLentEditorID(0), fourCC("sld1"));
    EXPECT_EQ(reader.GetLentEditorID(1), fourCC("NONE"));
}

TEST_F(ViewPopup, WithOnlyADLOGTheTreeOpensAtTheMouseAndStillTakesTheClicks) {
    // A slider of the tree's own, bound to a control view the tree makes.
    addTree(500, {0, 0, 40, 120}, {testres::dialogItem({10, 10, 30, 110}, 8, "!Slider (('sld1') ('own1') ())")});
    build("500");
    auto* own = dynamic_cast<CSliderControlEditor*>(popup->GetPopupView()->FindSubviewByID(fourCC("sld1")));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(popup->GetLentEditor(0), nullptr);
    const int32_t before = own->GetValue();
    const mac::Point centre = own->GetCenter();   // tree coordinates: the tree is at (0, 0)

    globalSample(300, 200);
    globalSample(static_cast<int16_t>(300 + centre.v), static_cast<int16_t>(200 + centre.h));
    globalSample(static_cast<int16_t>(300 + centre.v), static_cast<int16_t>(200 + centre.h + 30));
    globalSample(static_cast<int16_t>(300 + centre.v), static_cast<int16_t>(200 + centre.h + 30), false);
    pressGlobal(300, 200);
    EXPECT_EQ(popup->GetContentRect().top, 300);
    EXPECT_EQ(popup->GetContentRect().left, 200);
    EXPECT_EQ(popup->GetArrowFlags(), 0);
    EXPECT_NE(own->GetValue(), before);
    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(popup->GetPopupView()->GetGrafPort(), nullptr);
    EXPECT_EQ(mac::GetMenuHandle(kPopupMenuID), nullptr);
    EXPECT_EQ(mac::LMGetSysFontFam(), 0);
    EXPECT_EQ(mac::LMGetSysFontSize(), 12);
}

TEST_F(ViewPopup, LentEditorsFollowTheControlOnlyWhileItIsOpen) {
    addTree(500, {0, 0, 60, 120},
            {testres::dialogItem({10, 10, 30, 110}, 8, "!Slider (('sld1') ('own1') ())"),
             testres::dialogItem({35, 10, 55, 110}, 8, "!TextEditor (('fld1') ('own1'))"),
             testres::dialogItem({36, 11, 54, 109}, 8, "!StaticText (('text') ())")});
    build("500 'sld1' 'fld1' 'fld1'");
    auto* slider = dynamic_cast<CSliderControlEditor*>(popup->GetLentEditor(0));
    auto* field = dynamic_cast<CTextControlEditor*>(popup->GetLentEditor(1));
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(popup->GetLentEditor(2), nullptr);   // named twice, lent once
    // Released from the tree's own control view.
    EXPECT_EQ(slider->GetControlView(), nullptr);
    EXPECT_EQ(field->GetControlView(), nullptr);

    // Where the slider's centre stands for the control's value as it opens.
    control->AttachEditor(slider);
    const mac::Point centre = slider->GetCenter();
    control->DetachEditor(slider);

    // Pressed and moved right along the slider: the control follows.
    globalSample(300, 200);
    globalSample(300, 200);
    globalSample(300, 230);
    globalSample(300, 230, false);
    pressGlobal(300, 200);
    ASSERT_FALSE(process.idles.empty());
    for (const std::string& idle : process.idles) EXPECT_EQ(idle, "BB");
    EXPECT_FALSE(sets().empty());
    EXPECT_NE(process.controls[0].value, 50);
    // That centre was put under the mouse; afterwards neither editor is
    // attached.
    EXPECT_EQ(popup->GetContentRect().left + centre.h, 200);
    EXPECT_EQ(popup->GetContentRect().top + centre.v, 300);
    EXPECT_EQ(slider->GetControlView(), nullptr);
    EXPECT_EQ(field->GetControlView(), nullptr);
    EXPECT_EQ(control->GetFirstEditor(), popup);
    EXPECT_EQ(popup->GetNextEditor(), nullptr);
}

TEST_F(ViewPopup, ATreeTallerThanItsDeviceScrollsFromItsBand) {
    mac::Rect device{0, 0, 400, 400};
    mac::setDisplayDevices(&device, 1);
    addTree(500, {0, 0, 400, 150}, {});
    build("500");
    globalSample(300, 200);
    for (int i = 0; i < 3; ++i) globalSample(390, 220);
    globalSample(390, 220, false);
    const uint32_t start = mac::TickCount();
    pressGlobal(300, 200);
    // The frame is the device inset by 5; the tree's lower part hides behind
    // the down band, and each sample on it scrolls 16 pixels with a pause of
    // 4 ticks.
    EXPECT_EQ(popup->GetFrameRect().top, 5);
    EXPECT_EQ(popup->GetFrameRect().bottom, 395);
    EXPECT_EQ(popup->GetArrowFlags(), 1);
    EXPECT_EQ(popup->GetItemArea().bottom, 383);
    EXPECT_EQ(popup->GetContentRect().top, 300 - 3 * 16);
    EXPECT_EQ(mac::TickCount() - start, 12u);
}

TEST_F(ViewPopup, AFrameOffTheDeviceMovesOntoItAndTheTreeStays) {
    // The mouse lies on no device: the nearest one is used.
    mac::Rect device{0, 250, 400, 600};
    mac::setDisplayDevices(&device, 1);
    addTree(500, {0, 0, 60, 40}, {});
    build("500");
    globalSample(300, 200);
    globalSample(300, 200, false);
    pressGlobal(300, 200);
    EXPECT_EQ(popup->GetContentRect().left, 200);
    EXPECT_EQ(popup->GetContentRect().right, 240);
    EXPECT_EQ(popup->GetFrameRect().left, 255);
    EXPECT_EQ(popup->GetFrameRect().right, 295);
    EXPECT_EQ(popup->GetFrameRect().top, 300);
    EXPECT_EQ(popup->GetArrowFlags(), 8);
}

// The popup item of a dialog: its editor ID names the dialog it pops.
Bytes popupItem(int16_t dlogID, mac::Rect r = {0, 0, 20, 40}) {
    return testres::dialogItem(r, 8, "!ViewPopup (('p" + std::to_string(dlogID) + "') ('mode') (" +
                                         std::to_string(dlogID) + "))");
}

// A popup whose dialog comes back, at any depth, to a dialog being built
// would build without end: the build is refused where the loop closes, and
// the dialogs popped on the way are gone again. Dialogs that pop other
// dialogs, or the same one twice side by side, build.
TEST_F(ViewPopup, PopupsBackToADialogBeingBuiltAreRefused) {
    addTree(600, {0, 0, 40, 60}, {popupItem(600)});                        // its own dialog
    addTree(601, {0, 0, 40, 60}, {popupItem(602)});                        // 601 -> 602 -> 601
    addTree(602, {0, 0, 40, 60}, {popupItem(601)});
    addTree(603, {0, 0, 40, 60}, {testres::dialogItem({0, 0, 30, 30}, 8, "!ItemList (('list') (604))")});
    addTree(604, {0, 0, 30, 30}, {popupItem(603)});                        // through a nested list
    addTree(605, {0, 0, 40, 60}, {popupItem(606), popupItem(606, {20, 0, 40, 40})});
    addTree(606, {0, 0, 30, 30}, {popupItem(607)});
    addTree(607, {0, 0, 20, 20}, {testres::dialogItem({0, 0, 10, 10}, 8, "Leaf")});
    struct Case {
        int16_t dlogID;
        int32_t code;
        uint32_t outerPopup;   // the popup the build went through first
        int16_t popped;        // the dialog it pops when built
    };
    const Case cases[] = {
        {600, -7400, fourCC("p600"), 0},   {601, -7400, fourCC("p602"), 0}, {603, -7400, fourCC("p603"), 0},
        {605, 0, fourCC("p606"), 606},     {602, -7400, fourCC("p601"), 0}, {606, 0, fourCC("p607"), 607},
    };
    for (const Case& c : cases) {
        auto dialog = std::make_unique<CDialogView>();
        dialog->SetDLOGID(c.dlogID);
        EXPECT_EQ(codeOf([&] { dialog->Initialize(); }), c.code) << c.dlogID;
        auto* outer = dynamic_cast<CViewPopupControlEditor*>(dialog->FindSubviewByID(c.outerPopup));
        ASSERT_NE(outer, nullptr) << c.dlogID;
        if (c.code != 0) {
            // Nothing of the refused popup is left: no dialog, no menu.
            EXPECT_EQ(outer->GetPopupView(), nullptr) << c.dlogID;
            EXPECT_EQ(outer->GetPopupMenu(), nullptr) << c.dlogID;
            continue;
        }
        ASSERT_NE(outer->GetPopupView(), nullptr);
        EXPECT_NE(outer->GetPopupMenu(), nullptr);
        EXPECT_EQ(outer->GetPopupView()->GetDLOGID(), c.popped);
    }
    // Each popup of 605 holds its own dialog 606, which pops 607.
    auto dialog = std::make_unique<CDialogView>();
    dialog->SetDLOGID(605);
    dialog->Initialize();
    std::vector<CDialogView*> popped;
    for (CPlugInView* view = dialog->GetFirstSubview(); view; view = view->GetNextSibling()) {
        // (The control view the popups name is made beside them.)
        auto* popupEditor = dynamic_cast<CViewPopupControlEditor*>(view);
        if (!popupEditor) continue;
        popped.push_back(popupEditor->GetPopupView());
        auto* inner = dynamic_cast<CViewPopupControlEditor*>(popped.back()->FindSubviewByID(fourCC("p607")));
        ASSERT_NE(inner, nullptr);
        ASSERT_NE(inner->GetPopupView(), nullptr);
        EXPECT_EQ(inner->GetPopupView()->GetDLOGID(), 607);
    }
    ASSERT_EQ(popped.size(), 2u);
    EXPECT_NE(popped[0], popped[1]);
}

TEST_F(ViewPopup, AClickInsideAnotherPopupsTreeOpensNothing) {
    addTree(501, {0, 0, 20, 20}, {});
    addTree(500, {0, 0, 40, 120}, {testres::dialogItem({0, 0, 40, 120}, 8, "!ViewPopup (('in11') ('own1') (501))")});
    build("500");
    auto* inner = dynamic_cast<CViewPopupControlEditor*>(popup->GetPopupView()->FindSubviewByID(fourCC("in11")));
    ASSERT_NE(inner, nullptr);
    globalSample(300, 200);
    globalSample(310, 210);
    globalSample(310, 210);
    globalSample(310, 210, false);
    pressGlobal(300, 200);
    EXPECT_EQ(popup->GetContentRect().top, 300);
    EXPECT_EQ(inner->GetFrameRect().bottom, 0);
    EXPECT_EQ(inner->GetContentRect().bottom, 0);
}

}  // namespace
