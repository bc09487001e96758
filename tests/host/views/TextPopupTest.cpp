// The text popup: where its list opens, which item the mouse finds, the
// step a release sets, the long list's frame, bands and scrolling, the
// lower-quarter rule, texts fitted to a narrow box, and synthetic clicks.
#include <memory>
#include <string>
#include <vector>

#include "host/views/PopupMenuSupport.h"
#include "host/views/TextPopupControlEditor.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacMenus.h"
#include "platform/mac/MacToolbox.h"
#include "tests/host/views/ControlFixture.h"

namespace {

using namespace viewtest;

// Notes every maximum length the popup asks texts for.
class LengthsProcess : public ProcessDouble {
public:
    using ProcessDouble::ProcessDouble;
    int32_t GetControlValueString(int32_t index, int32_t value, char* text, int32_t width) override {
        lengths.push_back(width);
        return ProcessDouble::GetControlValueString(index, value, text, width);
    }
    std::vector<int32_t> lengths;
};

// Notes every item drawn, with its rectangle and form.
class DrawnItems : public CTextPopupControlEditor {
public:
    struct Drawn {
        int32_t item;
        mac::Rect rect;
        bool boxForm;
    };
    void DrawItem(int32_t item, const mac::Rect& rect, bool boxForm) override {
        drawn.push_back({item, rect, boxForm});
        CTextPopupControlEditor::DrawItem(item, rect, boxForm);
    }
    // The item first drawn in the menu over the global row v; 0 when none.
    int32_t firstDrawnAt(int16_t v) const {
        for (const Drawn& d : drawn)
            if (!d.boxForm && d.rect.top <= v && v < d.rect.bottom) return d.item;
        return 0;
    }
    // The item last drawn in the closed box; 0 when none.
    int32_t lastInBox() const {
        for (auto d = drawn.rbegin(); d != drawn.rend(); ++d)
            if (d->boxForm) return d->item;
        return 0;
    }
    std::vector<Drawn> drawn;
};

// A control view that gives its whole text whatever length is asked for.
class WordyControlView : public CControlView {
public:
    void GetValueString(int32_t, unsigned char* text, int32_t) override {
        const std::string shown(40, 'W');
        text[0] = static_cast<unsigned char>(shown.size());
        shown.copy(reinterpret_cast<char*>(text + 1), shown.size());
    }
};

class TextPopup : public ControlFixture {
protected:
    void TearDown() override {
        mac::setDisplayDevices(nullptr, 0);
        ControlFixture::TearDown();
    }
    // A popup (`made`, or one from the factory) bound to a control of
    // `steps` steps standing at `step`; the box lies around the local point
    // (h 0, v 200), global (v 300, h 200).
    void build(int32_t steps, int32_t step, mac::Rect box = {190, 0, 210, 60},
               std::unique_ptr<CTextPopupControlEditor> made = nullptr) {
        root->SetViewRect({0, 0, 300, 300});
        auto* view = place<CProcessControlView>("!ProcessControl (('mode') (\"Mode\" 2 0))", {0, 0, 0, 0});
        ASSERT_NE(view, nullptr);
        control = view;
        process.controls = {{steps, 0, 0}};
        view->AttachToProcess(&process, 1, false);
        process.controls[0].value = control->StepIndexToValue(step);
        const std::string text = "!TextPopup (('pop1') ('mode'))";
        if (made) {
            ASSERT_EQ(readCode(*made, text), 0);
            made->SetViewRect(box);
            made->SetClickable(true);
            popup = made.get();
            root->AddSubview(made.release(), false);
            popup->Initialize();
        } else {
            popup = place<CTextPopupControlEditor>(text, box);
        }
        ASSERT_NE(popup, nullptr);
        root->ResolveLinks();
        ASSERT_EQ(popup->GetControlView(), control);
        open();
        control->UpdateEditors();
        ASSERT_EQ(popup->GetLastShownIndex(), step);
        process.log.clear();
    }
    Log sets() const { return process.calls("set"); }
    std::string setTo(int32_t step) const { return "set 1 " + std::to_string(control->StepIndexToValue(step)); }
    int16_t itemAt(int16_t v, int16_t h) {
        mac::MenuTrackingData data{-1, -1};
        popup->FindPopupItem(mac::Point{v, h}, &data);
        EXPECT_EQ(data.itemSelected, data.itemUnderMouse);
        return data.itemSelected;
    }
    void useScreen(mac::Rect screen) { mac::setDisplayDevices(&screen, 1); }

    LengthsProcess process{{{5, 0, 0}}};
    CControlView* control = nullptr;
    CTextPopupControlEditor* popup = nullptr;
};

TEST_F(TextPopup, OpensRightOfTheMouseWithTheCurrentRowUnderItAndSetsTheStepReleasedOn) {
    build(5, 2);
    // The first sample is the press itself; the list opens, the mouse moves
    // to item 5 and is released there.
    globalSample(300, 200);
    globalSample(300, 220);
    globalSample(325, 220);
    globalSample(325, 220, false);
    pressGlobal(300, 200);
    EXPECT_EQ(sets(), Log{setTo(4)});
    EXPECT_EQ(popup->GetItemHeight(), 15);   // 9 + 2 + 4
    EXPECT_TRUE(same(popup->GetContentRect(), {260, 210, popup->GetContentRect().bottom, popup->GetContentRect().right}));
    EXPECT_EQ(popup->GetContentRect().bottom, 335);
    EXPECT_TRUE(same(popup->GetFrameRect(), popup->GetContentRect()));
    EXPECT_EQ(popup->GetArrowFlags(), 0);
    EXPECT_EQ(itemAt(300, 220), 3);
    EXPECT_EQ(itemAt(259, 220), 0);
    EXPECT_FALSE(popup->GetHilite());
    EXPECT_EQ(mac::GetMenuHandle(kPopupMenuID), nullptr);
    EXPECT_EQ(mac::GetPopUpMenuWindow(), nullptr);
    // The touch frames the whole popup.
    EXPECT_EQ(process.calls("touch").size(), 1u);
    EXPECT_EQ(process.calls("release").size(), 1u);

    // Released on the current item, or outside the list: nothing is set.
    process.controls[0].value = control->StepIndexToValue(2);
    process.log.clear();
    globalSample(300, 200);
    globalSample(300, 220);
    globalSample(300, 220, false);
    pressGlobal(300, 200);
    globalSample(300, 200);
    globalSample(300, 220);
    globalSample(300, 100);
    globalSample(300, 100, false);
    pressGlobal(300, 200);
    EXPECT_TRUE(sets().empty());
    // Already released: nothing opens.
    mouse.push({300, 200}, false);
    root->MouseDown(click(0, 200));
    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(mouse.pending(), 0u);
}

TEST_F(TextPopup, TheShownValueIsOverstruckAndOnlyWhollyVisibleItemsAreHilited) {
    build(40, 20, {0, 0, 20, 60});
    // A window whose port coordinates are global, like the menu's.
    const mac::Rect screen{0, 0, 200, 400};
    useScreen(screen);
    mac::WindowRef window = nullptr;
    ASSERT_EQ(mac::CreateNewWindow(0, &screen, &window), 0);
    mac::SetPort(mac::GetWindowPort(window));
    const auto inkIn = [&](mac::Rect r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += mac::GetWindowPixel(window, x, y) != 0xFFFFFFFFu ? 1 : 0;
        return n;
    };
    const mac::Rect first{0, 0, 15, 100}, second{20, 0, 35, 100};
    popup->DrawItem(21, first, false);           // the value shown in the box
    popup->DrawItem(21, second, true);           // the same text drawn once
    EXPECT_GT(inkIn(first), inkIn(second));

    // A long list placed on this screen with the mouse high: rows hide
    // behind both bands; a row cut by the up band is found but not hilited.
    globalSample(100, 200);
    globalSample(100, 200, false);
    mac::SetPort(hostPort);
    pressGlobal(100, 200);
    mac::SetPort(mac::GetWindowPort(window));
    ASSERT_EQ(popup->GetArrowFlags(), 3);
    const mac::Rect area = popup->GetItemArea();
    const int16_t v = static_cast<int16_t>(area.top + 2);
    const int16_t cut = itemAt(v, 220);
    ASSERT_GT(cut, 0);
    const int32_t cutTop = popup->GetContentRect().top + (cut - 1) * popup->GetItemHeight();
    ASSERT_LT(cutTop, area.top);
    mac::Rect whole{0, 0, 200, 400};
    mac::EraseRect(&whole);
    popup->HilitePopupItem(mac::Point{v, 220}, 0, cut);
    EXPECT_EQ(inkIn(whole), 0);
    popup->HilitePopupItem(mac::Point{v, 220}, 0, static_cast<int16_t>(cut + 1));
    EXPECT_GT(inkIn(whole), 0);
    mac::SetPort(hostPort);
    mac::DisposeWindow(window);
}

TEST_F(TextPopup, ALongListFillsTheScreenAreaAndScrollsFromItsBands) {
    useScreen({0, 0, 200, 400});
    build(40, 20, {0, 0, 20, 60});
    // 40 rows of 15: the list runs from -210 to 390, the frame is the
    // screen inset by 5, with both bands.
    globalSample(100, 200);
    globalSample(100, 200, false);
    pressGlobal(100, 200);
    EXPECT_EQ(popup->GetContentRect().top, -210);
    EXPECT_EQ(popup->GetContentRect().bottom, 390);
    EXPECT_EQ(popup->GetFrameRect().top, 5);
    EXPECT_EQ(popup->GetFrameRect().bottom, 195);
    EXPECT_EQ(popup->GetArrowFlags(), 3);
    EXPECT_EQ(popup->GetItemArea().top, 17);
    EXPECT_EQ(popup->GetItemArea().bottom, 183);

    // Held on the down band: 16 pixels every 10 ticks.
    uint32_t start = mac::TickCount();
    globalSample(100, 200);
    for (int i = 0; i < 5; ++i) globalSample(190, 220);
    globalSample(190, 220, false);
    pressGlobal(100, 200);
    EXPECT_EQ(popup->GetContentRect().bottom, 390 - 5 * 16);
    EXPECT_EQ(mac::TickCount() - start, 50u);
    EXPECT_TRUE(sets().empty());

    // Below the frame: the same steps without the pause; at the end the
    // band goes (the last step is shorter).
    start = mac::TickCount();
    globalSample(100, 200);
    for (int i = 0; i < 13; ++i) globalSample(198, 220);
    globalSample(198, 220, false);
    pressGlobal(100, 200);
    EXPECT_EQ(popup->GetContentRect().bottom, 195);
    EXPECT_EQ(popup->GetArrowFlags(), 2);
    EXPECT_EQ(popup->GetItemArea().bottom, 195);
    EXPECT_EQ(mac::TickCount() - start, 0u);
}

TEST_F(TextPopup, ALongListLowOnTheScreenRisesByAQuarterOfTheArea) {
    useScreen({0, 0, 400, 400});
    build(40, 0, {240, 0, 260, 60});
    globalSample(350, 200);
    globalSample(350, 200, false);
    pressGlobal(350, 200);
    // Opened at 340 it would show 55 of 600 pixels: list and frame top rise
    // by 390 / 4, the frame's bottom staying at the area's.
    EXPECT_EQ(popup->GetContentRect().top, 340 - 97);
    EXPECT_EQ(popup->GetFrameRect().top, 340 - 97);
    EXPECT_EQ(popup->GetFrameRect().bottom, 395);
    EXPECT_EQ(popup->GetArrowFlags(), 1);
}

TEST_F(TextPopup, ANarrowBoxAsksForTextsOneCharacterShorterDownToOne) {
    build(5, 1, {190, 0, 210, 8});
    process.lengths.clear();
    popup->Update(nullptr);
    ASSERT_GE(process.lengths.size(), 3u);
    EXPECT_EQ(process.lengths.front(), 255);
    EXPECT_EQ(process.lengths.back(), 1);
    for (size_t i = 2; i < process.lengths.size(); ++i)
        EXPECT_EQ(process.lengths[i], process.lengths[i - 1] - 1);

    // A control view that ignores the length asked for: the text is cut
    // here, and the fitting ends.
    popup->ReleaseLinks();
    WordyControlView wordy;
    popup->SetControlView(&wordy);
    popup->Update(nullptr);
    popup->SetControlView(nullptr);
}

// 3000 rows of 15 pixels are more than 16-bit rectangles hold: the list
// still opens on the current step and every step can be chosen. The menu's
// items are the steps' own, whichever rows the open list holds.
TEST_F(TextPopup, EveryStepOfAListTallerThan16BitCoordinatesCanBeChosen) {
    useScreen({0, 0, 400, 400});
    auto spy = std::make_unique<DrawnItems>();
    DrawnItems* drawn = spy.get();
    build(3000, 2500, {190, 0, 210, 60}, std::move(spy));

    // The row under the mouse is step 2500's, item 2501, drawn overstruck as
    // the value shown; a release on the row above sets step 2499.
    globalSample(300, 200);
    globalSample(285, 220);
    globalSample(285, 220, false);
    pressGlobal(300, 200);
    EXPECT_EQ(drawn->firstDrawnAt(300), 2501);
    EXPECT_EQ(popup->GetLastShownIndex(), 2500);
    EXPECT_EQ(drawn->firstDrawnAt(285), 2500);
    EXPECT_EQ(popup->GetArrowFlags(), kPopupBandUp | kPopupBandDown);
    EXPECT_EQ(sets(), Log{setTo(2499)});
    EXPECT_EQ(itemAt(300, 220), 2501);
    EXPECT_EQ(itemAt(285, 220), 2500);
    // Hilited by the menu's item, the row drawn is that step's.
    drawn->drawn.clear();
    popup->HilitePopupItem(mac::Point{300, 220}, 2500, 2501);
    EXPECT_EQ(drawn->firstDrawnAt(285), 2500);
    EXPECT_EQ(drawn->firstDrawnAt(300), 2501);
    // Back at step 2500, the menu answers the item released on.
    process.controls[0].value = control->StepIndexToValue(2500);
    globalSample(300, 220);
    globalSample(300, 220, false);
    int32_t result = 0;
    {
        popup::MenuSession session(popup->GetPopupMenu(), 3, 9);
        result = mac::PopUpMenuSelect(popup->GetPopupMenu(), 300, 200, 2501);
    }
    EXPECT_EQ(result, (int32_t{kPopupMenuID} << 16) | 2501);

    // Scrolled to the end from below the frame, the last row is step 2999.
    process.controls[0].value = control->StepIndexToValue(2500);
    process.log.clear();
    globalSample(300, 200);
    for (int i = 0; i < 600; ++i) globalSample(398, 220);
    globalSample(390, 220);
    globalSample(390, 220, false);
    pressGlobal(300, 200);
    EXPECT_EQ(popup->GetArrowFlags(), kPopupBandUp);
    EXPECT_EQ(popup->GetContentRect().bottom, popup->GetFrameRect().bottom);
    EXPECT_EQ(sets(), Log{setTo(2999)});
    EXPECT_EQ(itemAt(static_cast<int16_t>(popup->GetFrameRect().bottom - 1), 220), 3000);
}

// Scrolling up from step 2500 to the top passes well beyond the rows the
// list opened with; the first row is step 0. A low screen keeps the
// redraws few.
TEST_F(TextPopup, ScrollingALongListToItsTopReachesTheFirstStep) {
    useScreen({200, 0, 400, 400});
    auto spy = std::make_unique<DrawnItems>();
    DrawnItems* drawn = spy.get();
    build(3000, 2500, {190, 0, 210, 60}, std::move(spy));
    globalSample(300, 200);
    for (int i = 0; i < 2400; ++i) globalSample(201, 220);
    globalSample(210, 220);
    globalSample(210, 220, false);
    pressGlobal(300, 200);
    EXPECT_EQ(popup->GetArrowFlags(), kPopupBandDown);
    EXPECT_EQ(popup->GetContentRect().top, popup->GetFrameRect().top);
    EXPECT_EQ(sets(), Log{setTo(0)});

    // Every row was drawn where the list's moves of 16 pixels put it, until
    // its top met the frame's: nothing shown jumped on the way.
    const int32_t openedTop = 300 - 10 - 2500 * 15;
    int misplaced = 0;
    for (const DrawnItems::Drawn& d : drawn->drawn) {
        if (d.boxForm) continue;
        const int32_t listTop = d.rect.top - (d.item - 1) * 15;
        if ((listTop - openedTop) % 16 != 0 && listTop != 205) ++misplaced;
    }
    EXPECT_EQ(misplaced, 0);
    EXPECT_GT(drawn->drawn.size(), 2400u);
}

// More steps than the menu's 16-bit items can number: the menu's items
// count the rows the open list holds, and any step can still be chosen.
TEST_F(TextPopup, AListOfVeryManyStepsOpensOnTheCurrentStepWithin16BitCoordinates) {
    auto spy = std::make_unique<DrawnItems>();
    DrawnItems* drawn = spy.get();
    build(100000, 50000, {190, 0, 210, 60}, std::move(spy));
    // The box shows the current step, not one cut to 16 bits.
    popup->Update(nullptr);
    EXPECT_EQ(drawn->lastInBox(), 50001);
    EXPECT_EQ(popup->GetLastShownIndex(), 50000);

    globalSample(300, 200);
    globalSample(315, 220);
    globalSample(315, 220, false);
    pressGlobal(300, 200);
    EXPECT_EQ(drawn->firstDrawnAt(300), 50001);
    // The rows the open menu holds stay within bounds; the frame is on the
    // screen with rows beyond both of its ends.
    const mac::Rect content = popup->GetContentRect();
    EXPECT_EQ(int32_t{content.bottom} - content.top, (kPopupMaxListHeight / 15) * 15);
    EXPECT_GE(popup->GetFrameRect().top, 5);
    EXPECT_LE(popup->GetFrameRect().bottom, 763);
    EXPECT_EQ(popup->GetArrowFlags(), kPopupBandUp | kPopupBandDown);
    EXPECT_EQ(sets(), Log{setTo(50001)});
}

TEST_F(TextPopup, TheMenuDefinitionAnswersTheThemeQueryAndIgnoresMenusWithoutAnEditor) {
    build(5, 2);
    int16_t answer = 0;
    mac::Rect r{};
    TextPopupMenuDefProc(mac::kMenuThemeSavvyMsg, popup->GetPopupMenu(), &r, mac::Point{0, 0}, &answer);
    EXPECT_EQ(answer, 0x7473);
    mac::MenuRef bare = nullptr;
    const mac::MenuDefSpec spec{mac::kMenuDefProcPtr, TextPopupMenuDefProc};
    ASSERT_EQ(mac::CreateCustomMenu(&spec, kPopupMenuID, 0, &bare), 0);
    answer = 0;
    TextPopupMenuDefProc(mac::kMenuThemeSavvyMsg, bare, &r, mac::Point{0, 0}, &answer);
    TextPopupMenuDefProc(mac::kMenuSizeMsg, bare, &r, mac::Point{0, 0}, nullptr);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(mac::GetMenuWidth(bare), 0);
    mac::DisposeMenu(bare);
}

TEST_F(TextPopup, ASyntheticClickOpensNothing) {
    build(5, 2);
    globalSample(300, 200);
    globalSample(325, 220);
    globalSample(325, 220, false);
    root->MouseDown(click(0, 200, kSyntheticClickMessage));
    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(popup->GetFrameRect().bottom, 0);
}

}  // namespace
