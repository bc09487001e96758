// Drawing inside port brackets: the port's state before and after, the
// stack's limits and its unwinding on errors, the overlay and its pending
// updates, back patterns, invalidating, moving, hiding and showing.
#include <string>

#include "host/core/HostRoutines.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacResources.h"
#include "tests/host/views/ViewFixture.h"
#include "tests/platform/mac/ResourceBuilder.h"

namespace {

using namespace viewtest;
using Drawing = ViewFixture;

constexpr mac::Pixel kWhite = 0xFFFFFFFFu;
// Colours are written as the pixel values the window reports.
constexpr mac::Pixel kGrey = 0x888888FFu;   // the default back colour
constexpr mac::Pixel kBlue = 0x0000FFFFu;
constexpr mac::Pixel kRed = 0xFF0000FFu, kGreen = 0x00FF00FFu;

// The port's origin and clip, to compare before and after a call.
struct PortState {
    // The origin is the top-left of the port's bounds, and the clip is its list of rectangles.
    // Both are compared before and after a call.
    explicit PortState(mac::CGrafPtr port) {
        origin = mac::Point{port->portBounds.top, port->portBounds.left};
        clip = mac::regionRects(port->clipRgn);
    }
    bool operator==(const PortState& other) const {
        if (origin.v != other.origin.v || origin.h != other.origin.h || clip.size() != other.clip.size()) return false;
        for (size_t i = 0; i < clip.size(); ++i)
            if (!same(clip[i], other.clip[i])) return false;
        return true;
    }
    mac::Point origin;
    std::vector<mac::Rect> clip;
};

// The host's window port state: an origin and a clip of its own.
void disturb(mac::CGrafPtr port) {
    mac::GrafPtr saved = nullptr;
    mac::GetPort(&saved);
    mac::SetPort(port);
    mac::SetOrigin(-3, 2);
    const mac::Rect odd{1, 1, 4, 6};
    mac::ClipRect(&odd);
    mac::SetPort(saved);
}

TEST_F(Drawing, MoveAndRedrawDrawsTheViewThenTheUncoveredPartOfTheOldPlace) {
    Probe* v = add(root.get(), "V", {10, 10, 20, 30});
    root->SetGrafPort(port);
    // A move of 5 across and 3 down takes V from (10,10,20,30) to (13,15,23,35). The root then
    // redraws what V left uncovered: the strip above, (10,10,13,30), and the strip to the left,
    // (13,10,20,15).
    v->MoveAndRedraw(5, 3);
    EXPECT_EQ(entries("Update"), (Log{"V.Update(13,15,23,35)", "R.Update(10,10,13,30)", "R.Update(13,10,20,15)"}));
    EXPECT_EQ(currentPort(), hostPort);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
}

TEST_F(Drawing, MoveAndRedrawSplitsTheUncoveredAreaForEveryDirection) {
    struct Case {
        int16_t dh, dv;
        // In the last case the old and new places do not overlap, so the root redraws the whole
        // old place and the second update is empty.
        const char* updates;   // of V, then of the root twice
    } cases[] = {
        {-5, -3, "V.Update(7,5,17,25) R.Update(17,10,20,30) R.Update(10,25,17,30)"},
        {4, 0, "V.Update(10,14,20,34) R.Update(10,10,10,30) R.Update(10,10,20,14)"},
        {0, -2, "V.Update(8,10,18,30) R.Update(18,10,20,30) R.Update(10,10,20,10)"},
        {30, 0, "V.Update(10,40,20,60) R.Update(10,10,20,30) R.Update(0,0,0,0)"},   // no overlap
    };
    for (const Case& c : cases) {
        log.clear();
        Probe* v = add(root.get(), "V", {10, 10, 20, 30});
        root->SetGrafPort(port);
        v->MoveAndRedraw(c.dh, c.dv);
        std::string got;
        for (const std::string& line : entries("Update")) got += (got.empty() ? "" : " ") + line;
        EXPECT_EQ(got, c.updates) << c.dh << "," << c.dv;
        // Hiding each V moves it out of the way, so it does not affect the next case.
        v->Hide();
    }
    log.clear();
    Probe* still = add(root.get(), "S", {1, 1, 2, 2});
    // A move of zero logs nothing at all.
    still->MoveAndRedraw(0, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(Drawing, UpdateDrawsAtTheRecordedOriginAndPutsThePortBack) {
    Probe* a = add(root.get(), "A", {20, 20, 30, 40});
    a->paint = true;
    a->paintColor = mac::RGBColor{0, 0, 0xFFFF};
    mac::SetPort(port);
    // SetOrigin takes h then v. Window pixel (h, v) therefore shows local (h + 7, v + 5), so
    // pixel(3, 5) is local (10, 10).
    mac::SetOrigin(7, 5);   // the views' coordinates: window pixel (0, 0) is local (7, 5)
    mac::SetPort(hostPort);
    root->SetGrafPort(port);
    // The port is disturbed after SetGrafPort. Drawing still happens at the origin recorded
    // earlier, and the disturbed state is put back afterwards.
    disturb(port);
    const PortState before(port);

    const mac::Rect area{10, 10, 25, 25};
    root->Update(&area);
    EXPECT_EQ(currentPort(), hostPort);
    EXPECT_TRUE(PortState(port) == before);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    // A draws only where its rectangle (20,20,30,40) meets the area (10,10,25,25), which is
    // (20,20,25,25).
    EXPECT_EQ(log, (Log{"R.Update(10,10,25,25)", "R.DrawSelf(10,10,25,25)", "A.DrawSelf(20,20,25,25)"}));
    EXPECT_EQ(pixel(3, 5), kGrey);   // local (10, 10)
    // pixel(2, 5) is local (9, 10), just outside the area, so it stays white.
    EXPECT_EQ(pixel(2, 5), kWhite);
    EXPECT_EQ(pixel(12, 14), kGrey);   // local (19, 19), outside A
    EXPECT_EQ(pixel(13, 15), kBlue);   // local (20, 20)
    EXPECT_EQ(pixel(18, 20), kWhite);  // local (25, 25)
    // The port's colours are left as they were.
    mac::RGBColor back{};
    mac::SetPort(port);
    mac::GetBackColor(&back);
    // The port keeps its white back colour, even though the root erased in grey.
    EXPECT_EQ(back.red, 0xFFFF);
    // An area that misses the view draws nothing.
    log.clear();
    const mac::Rect outside{90, 0, 95, 10};
    root->Update(&outside);
    EXPECT_EQ(log, (Log{"R.Update(90,0,95,10)"}));
}

TEST_F(Drawing, WithoutAPortNothingIsDrawnAndClicksAndKeysAreRefused) {
    Probe* a = add(root.get(), "A", {10, 10, 20, 20});
    root->Update(nullptr);
    a->Invalidate();
    a->Hide();   // moves, but invalidates nothing
    EXPECT_TRUE(a->IsHidden());
    a->Show();
    // With no port, the view only moves: 2 across and 3 down gives (13,12,23,22).
    a->MoveAndRedraw(2, 3);   // only moves
    EXPECT_TRUE(same(a->GetRect(), {13, 12, 23, 22}));
    EXPECT_EQ(entries("DrawSelf"), Log{});
    // Clicks, keys and a drawing bracket all throw kDAENilValue when there is no port.
    EXPECT_EQ(codeOf([&] { root->MouseDown(click(15, 15)); }), kDAENilValue);
    uint8_t handled = 9;
    EXPECT_EQ(codeOf([&] { root->KeyDown(key('a'), &handled); }), kDAENilValue);
    EXPECT_EQ(codeOf([&] { root->BeginDrawing(nullptr); }), kDAENilValue);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    EXPECT_EQ(currentPort(), hostPort);
    EXPECT_TRUE(takeInvalid().empty());
}

TEST_F(Drawing, BracketsNestFourDeepAndAFifthOrAnUnpairedEndIsRefused) {
    root->SetGrafPort(port);
    disturb(port);
    const PortState before(port);
    for (int i = 0; i < 4; ++i) root->BeginDrawing(nullptr);
    // A fifth nested BeginDrawing is refused with kDAEConditionFalse, and it changes neither the
    // depth nor the current port.
    EXPECT_EQ(codeOf([&] { root->BeginDrawing(nullptr); }), kDAEConditionFalse);
    EXPECT_EQ(root->GetPortStateDepth(), 4);
    EXPECT_EQ(currentPort(), port);
    for (int i = 0; i < 4; ++i) root->EndDrawing();
    // An EndDrawing with no open bracket is refused with the same code.
    EXPECT_EQ(codeOf([&] { root->EndDrawing(); }), kDAEConditionFalse);
    EXPECT_EQ(currentPort(), hostPort);
    EXPECT_TRUE(PortState(port) == before);
}

TEST_F(Drawing, AnErrorWhileDrawingLeavesNoBracketOpen) {
    Probe* a = add(root.get(), "A", {10, 10, 20, 20});
    a->drawError = -1234;
    root->SetGrafPort(port);
    disturb(port);
    const PortState before(port);
    // The error thrown by A's drawing passes through Update, SetHilite and MoveAndRedraw alike.
    // Each of them still closes its brackets and puts back both the current port and the port's
    // state.
    EXPECT_EQ(codeOf([&] { root->Update(nullptr); }), -1234);
    EXPECT_EQ(codeOf([&] { a->SetHilite(true); }), -1234);
    EXPECT_EQ(codeOf([&] { a->MoveAndRedraw(1, 1); }), -1234);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    EXPECT_EQ(a->GetPortStateDepth(), 0);
    EXPECT_EQ(currentPort(), hostPort);
    EXPECT_TRUE(PortState(port) == before);
}

TEST_F(Drawing, APortLeftCurrentByAViewDoesNotTakeTheOriginAndClipMeantForTheViewsPort) {
    Probe* a = add(root.get(), "A", {10, 10, 20, 20});
    // A leaves the host's port current while it draws. The origin and clip meant for the views'
    // port must not be applied to that port.
    a->strayPort = hostPort;
    root->SetGrafPort(port);
    disturb(port);
    const PortState before(port);
    const PortState hostBefore(hostPort);
    root->Update(nullptr);
    EXPECT_TRUE(PortState(port) == before);
    EXPECT_TRUE(PortState(hostPort) == hostBefore);
    EXPECT_EQ(currentPort(), hostPort);
}

TEST_F(Drawing, AFullPendingTableRefusesTheDrawingAndPutsThePortBack) {
    mac::WindowRef popup = nullptr;
    const mac::Rect popupBounds{0, 0, 10, 10};
    ASSERT_EQ(mac::CreateNewWindow(0, &popupBounds, &popup), 0);
    // One view per table slot is added, and each records one pending update because the overlay
    // covers the whole window.
    for (int i = 0; i < kMaxPendingUpdates; ++i) add(root.get(), "V" + std::to_string(i), {0, 0, 1, 1});
    root->SetGrafPort(port);
    // The overlay rectangle is given in the coordinates of the port that is current, so the views'
    // port is made current first.
    mac::SetPort(port);
    const mac::Rect everything{0, 0, kHeight, kWidth};
    CPlugInView::SetOverlay(mac::GetWindowPort(popup), &everything);
    mac::SetPort(hostPort);
    for (CPlugInView* v = root->GetFirstSubview(); v; v = v->GetNextSibling()) v->Update(nullptr);
    EXPECT_EQ(gPendingUpdateCount, kMaxPendingUpdates);
    disturb(port);
    const PortState before(port);
    // With the table full, a view that has no entry cannot record one. Its drawing is refused and
    // the port is put back.
    EXPECT_EQ(codeOf([&] { root->Update(nullptr); }), kDAEConditionFalse);
    EXPECT_EQ(codeOf([&] { root->BeginDrawing(nullptr); }), kDAEConditionFalse);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    EXPECT_EQ(currentPort(), hostPort);
    EXPECT_TRUE(PortState(port) == before);
    EXPECT_EQ(entries("R.DrawSelf"), Log{});
    // A view already recorded still draws: its entry grows.
    const mac::Rect more{0, 0, 1, 1};
    // The first subview already has an entry, so its update is added into that entry and no new
    // slot is needed.
    root->GetFirstSubview()->Update(&more);
    log.clear();
    CPlugInView::SetOverlay(nullptr, nullptr);
    EXPECT_EQ(entries("Update").size(), static_cast<size_t>(kMaxPendingUpdates));
    // Entries are replayed in reverse order, so the last one recorded comes first.
    EXPECT_EQ(entries("Update").front(), "V127.Update(0,0,1,1)");   // last recorded, first replayed
    EXPECT_EQ(gPendingUpdateCount, 0);
    mac::DisposeWindow(popup);
}

class Overlay : public viewtest::ViewFixture {
protected:
    // Each test gets a popup window to act as the overlay, and one painted view, A, inside the
    // root, which has the views' port.
    void SetUp() override {
        ViewFixture::SetUp();
        const mac::Rect bounds{300, 300, 340, 340};
        ASSERT_EQ(mac::CreateNewWindow(0, &bounds, &popup), 0);
        a = add(root.get(), "A", {10, 10, 30, 50});
        a->paint = true;
        a->paintColor = mac::RGBColor{0, 0, 0xFFFF};
        root->SetGrafPort(port);
    }
    void TearDown() override {
        mac::DisposeWindow(popup);
        ViewFixture::TearDown();
    }
    // Opens the overlay over `local`, a rectangle of the view window.
    void open(const mac::Rect& local) {
        mac::SetPort(port);
        CPlugInView::SetOverlay(mac::GetWindowPort(popup), &local);
        mac::SetPort(hostPort);
    }

    mac::WindowRef popup = nullptr;
    Probe* a = nullptr;
};

TEST_F(Overlay, DrawingLeavesTheOverlayAloneAndIsReplayedOncePerViewWhenItCloses) {
    open({20, 30, 40, 60});
    EXPECT_EQ(gOverlayRect.top, kGlobalTop + 20);
    EXPECT_EQ(gOverlayRect.left, kGlobalLeft + 30);
    root->Update(nullptr);
    EXPECT_EQ(pixel(15, 15), kBlue);
    EXPECT_EQ(pixel(70, 70), kGrey);
    // Pixels under the overlay are left unpainted, whether they belong to A or only to the root.
    EXPECT_EQ(pixel(35, 25), kWhite);   // under the overlay, inside A
    EXPECT_EQ(pixel(55, 35), kWhite);   // under the overlay, root only
    const mac::Rect away{10, 10, 15, 20}, under1{25, 40, 30, 45}, under2{12, 35, 28, 48};
    // An update recorded while the overlay is open is merged into its view's entry. under1 and
    // under2 together give the union (12,35,30,48). The root's own update was recorded first, in
    // entry 0.
    a->Update(&away);   // does not meet the overlay: not recorded
    a->Update(&under1);
    a->Update(&under2);
    ASSERT_EQ(gPendingUpdateCount, 2);
    EXPECT_EQ(gPendingUpdates[0].view, root.get());
    EXPECT_TRUE(same(gPendingUpdates[1].area, {12, 35, 30, 48})) << text(gPendingUpdates[1].area);

    log.clear();
    CPlugInView::SetOverlay(nullptr, nullptr);
    // Closing the overlay replays each pending entry once, the later entry first, and then paints
    // what was left under the overlay.
    EXPECT_EQ(entries("Update"), (Log{"A.Update(12,35,30,48)", "R.Update(0,0,80,120)"}));
    EXPECT_EQ(gPendingUpdateCount, 0);
    EXPECT_EQ(pixel(35, 25), kBlue);
    EXPECT_EQ(pixel(55, 35), kGrey);
    EXPECT_EQ(currentPort(), hostPort);
}

TEST_F(Overlay, DrawingInTheOverlaysOwnPortIsNeitherCutNorRecorded) {
    open({20, 30, 40, 60});
    auto other = std::make_unique<Probe>("O", &log, mac::Rect{0, 0, 40, 40});
    other->SetGrafPort(mac::GetWindowPort(popup));
    // O draws into the popup's own port, so its drawing reaches the popup and no pending entry is
    // recorded.
    other->Update(nullptr);
    EXPECT_EQ(gPendingUpdateCount, 0);
    EXPECT_EQ(mac::GetWindowPixel(popup, 5, 5), kGrey);
}

TEST_F(Overlay, DeletedViewsAreNeverReplayed) {
    open({0, 0, 80, 120});
    a->Update(nullptr);
    auto second = std::make_unique<Probe>("S", &log, mac::Rect{0, 0, 80, 120});
    Probe* child = add(second.get(), "C", {5, 5, 10, 10});
    second->SetGrafPort(port);
    second->Update(nullptr);
    child->Update(nullptr);
    ASSERT_EQ(gPendingUpdateCount, 3);
    // Deleting S removes both its entry and its child C's, which leaves only A's.
    second.reset();
    EXPECT_EQ(gPendingUpdateCount, 1);
    log.clear();
    CPlugInView::SetOverlay(nullptr, nullptr);
    EXPECT_EQ(entries("Update"), (Log{"A.Update(10,10,30,50)"}));
}

TEST_F(Drawing, TheRootErasesWithItsBackPatternAndThePortKeepsItsOwn) {
    testres::ResourceBuilder resources;
    // 1000 is a 2-by-1 pattern of red and green, and 1001 is a 1-by-1 blue pattern.
    resources.add(fourCC("ppat"), 1000, testres::ppat(2, 1, {kRed, kGreen}))
        .add(fourCC("ppat"), 1001, testres::ppat(1, 1, {kBlue}));
    mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(QUICKDRAW_MODULE);
    mac::CFBundleRef bundle = mac::CFBundleCreate(nullptr, url);
    mac::CFRelease(url);
    ASSERT_NE(bundle, nullptr);
    // The test's resources are put into the resource table that the QuickDraw module exports. That
    // bundle then becomes the plug-in bundle, and the patterns are loaded through it.
    auto* table = static_cast<mac::ResourceTable*>(mac::CFBundleGetDataPointerForName(bundle, mac::kResourceTableSymbol));
    ASSERT_NE(table, nullptr);
    *table = resources.table();
    SetPlugInBundleRef(bundle);

    // Patterns are loaded between UseResourceFile and RestoreResourceFile. A missing ID answers
    // null.
    const int16_t file = root->UseResourceFile();
    mac::PixPatHandle pattern = root->LoadPixPat(1000);
    mac::PixPatHandle own = root->LoadPixPat(1001);
    EXPECT_EQ(root->LoadPixPat(999), nullptr);
    root->RestoreResourceFile(file);
    EXPECT_EQ(mac::CurResFile(), file);
    ASSERT_NE(pattern, nullptr);
    ASSERT_NE(own, nullptr);

    mac::SetPortBackPixPat(port, own);
    root->pattern = pattern;
    root->SetGrafPort(port);
    root->Update(nullptr);
    // The 2-by-1 pattern tiles across the window, so even columns are red and odd columns are
    // green.
    EXPECT_EQ(pixel(0, 0), kRed);
    EXPECT_EQ(pixel(1, 0), kGreen);
    EXPECT_EQ(pixel(2, 5), kRed);
    // After erasing, the port gets its own blue pattern back, and nothing remains saved.
    EXPECT_EQ(gSavedBackPixPat, nullptr);
    mac::PixPatHandle kept = mac::NewPixPat();
    mac::GetPortBackPixPat(port, kept);
    ASSERT_EQ((*kept)->width, 1);
    // Checks the first pixel of the pattern copied back from the port.
    EXPECT_EQ(*reinterpret_cast<mac::Pixel*>(*kept + 1), kBlue);

    // Below the root a view has no background of its own to erase.
    Probe* a = add(root.get(), "A", {10, 10, 20, 20});
    a->Update(nullptr);
    // A has no background to erase, so the root's red is left where A lies.
    EXPECT_EQ(pixel(10, 10), kRed);
    // Without a pattern the root erases in its back colour.
    root->pattern = nullptr;
    root->Update(nullptr);
    EXPECT_EQ(pixel(10, 10), kGrey);
    EXPECT_EQ(pixel(0, 0), kGrey);

    for (mac::PixPatHandle p : {pattern, own, kept}) mac::DisposePixPat(p);
    SetPlugInBundleRef(nullptr);
    mac::CFRelease(bundle);
}

TEST_F(Drawing, InvalidatingHidingAndShowingMarkTheOldAndNewPlaces) {
    Probe* a = add(root.get(), "A", {10, 10, 30, 50});
    // B starts at left 8192, so it already counts as hidden.
    Probe* b = add(root.get(), "B", {10, 8192, 20, 8300});
    root->SetGrafPort(port);
    takeInvalid();
    a->Invalidate();
    std::vector<mac::Rect> invalid = takeInvalid();
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_TRUE(same(invalid[0], {10, 10, 30, 50}));

    // Both places are marked, the new one beyond the window's right edge.
    const auto bothPlaces = [](const std::vector<mac::Rect>& rects) {
        // Hiding moves a view 16384 to the right, so (10,10,30,50) becomes (10,16394,30,16434).
        return rects.size() == 2 && same(rects[0], {10, 10, 30, 50}) && same(rects[1], {10, 16394, 30, 16434});
    };
    a->Hide();
    EXPECT_TRUE(same(a->GetRect(), {10, 16394, 30, 16434}));
    EXPECT_TRUE(bothPlaces(takeInvalid()));
    // A second Hide, like a second Show below, neither moves the view nor invalidates anything.
    a->Hide();
    EXPECT_TRUE(same(a->GetRect(), {10, 16394, 30, 16434}));
    EXPECT_TRUE(takeInvalid().empty());
    a->Show();
    EXPECT_TRUE(same(a->GetRect(), {10, 10, 30, 50}));
    EXPECT_TRUE(bothPlaces(takeInvalid()));
    a->Show();
    EXPECT_TRUE(same(a->GetRect(), {10, 10, 30, 50}));
    EXPECT_TRUE(takeInvalid().empty());

    EXPECT_TRUE(b->IsHidden());   // hidden from the start
    b->Hide();
    EXPECT_EQ(b->GetRect().left, 8192);
    b->Show();
    // Show moves B 16384 back to the left, from 8192 to -8192.
    EXPECT_EQ(b->GetRect().left, 8192 - 16384);

    takeInvalid();
    // MoveTo takes h then v, so the view moves to (40,60,60,100). The invalidated rectangles
    // together span the old place and the new one: (10,10,60,100).
    a->MoveTo(60, 40);
    EXPECT_TRUE(same(a->GetRect(), {40, 60, 60, 100}));
    invalid = takeInvalid();
    ASSERT_FALSE(invalid.empty());
    mac::Rect around = invalid[0];
    for (const mac::Rect& r : invalid) mac::UnionRect(&around, &r, &around);
    EXPECT_TRUE(same(around, {10, 10, 60, 100})) << text(around);
    a->MoveTo(60, 40);
    EXPECT_TRUE(takeInvalid().empty());
    EXPECT_EQ(currentPort(), hostPort);
    // None of these calls draws anything.
    EXPECT_EQ(entries("DrawSelf"), Log{});
}

TEST_F(Drawing, AHiliteChangeRedrawsTheView) {
    Probe* a = add(root.get(), "A", {10, 10, 30, 50});
    root->SetGrafPort(port);
    a->SetHilite(true);
    // Setting the same hilite a second time changes nothing, so only one update is logged.
    a->SetHilite(true);
    EXPECT_EQ(entries("Update"), (Log{"A.Update(null)"}));
    mac::RGBColor fore{};
    a->GetForeColor(&fore);
    // When highlighted, A reports a light blue fore colour.
    EXPECT_EQ(fore.green, 0x6666);
    EXPECT_EQ(fore.blue, 0xFFFF);
}

}  // namespace
