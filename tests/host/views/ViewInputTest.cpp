// Clicks, tracking and dragging with a scripted mouse; keys and the
// keyboard focus; the port given and taken; activation and idle.
#include <string>

#include "tests/host/views/ViewFixture.h"

namespace {

using namespace viewtest;
using Input = ViewFixture;

// Every view's rect here is in the window's local coordinates, and click(h, v) builds its Point as
// (v, h), so the horizontal comes first.
TEST_F(Input, AClickReachesTheNearestClickableViewAndMovesTheFocus) {
    Probe* panel = add(root.get(), "P", {10, 10, 60, 100});
    Probe* label = add(panel, "L", {20, 20, 30, 60});   // not clickable
    Probe* field = add(root.get(), "F", {65, 10, 75, 100});
    panel->SetClickable(true);
    panel->focusable = true;
    field->SetClickable(true);
    field->focusable = true;
    root->SetGrafPort(port);
    root->Activate();

    // (25,25) lies in L {20,20,30,60} and in P. L is not clickable, so the click goes up to P,
    // which is clickable and focusable and so takes the focus.
    root->MouseDown(click(25, 25));   // on the label
    EXPECT_EQ(log, (Log{"P.Click"}));
    EXPECT_EQ(root->GetFocusView(), panel);   // no BeginFocus: the view starts its own editing
    log.clear();
    root->MouseDown(click(15, 12));   // the panel again: its focus stays
    EXPECT_EQ(log, (Log{"P.Click"}));
    log.clear();
    // (h 50, v 70) lies in F {top 65, left 10, bottom 75, right 100}, so P's focus ends with
    // cancel before F is clicked.
    root->MouseDown(click(50, 70));   // elsewhere: the focus is cancelled
    EXPECT_EQ(log, (Log{"P.EndFocus(cancel)", "F.Click"}));
    EXPECT_EQ(root->GetFocusView(), field);
    log.clear();
    // A click that hits no clickable view still cancels the current focus.
    root->MouseDown(click(5, 5));   // the root is not clickable: nothing is hit
    EXPECT_EQ(log, (Log{"F.EndFocus(cancel)"}));
    EXPECT_EQ(root->GetFocusView(), nullptr);
    (void)label;

    // While the root is inactive a click never gives the focus.
    root->Deactivate();
    // Deactivate on the root also reaches its subviews.
    EXPECT_FALSE(field->IsActive());
    log.clear();
    root->MouseDown(click(50, 70));
    EXPECT_EQ(log, (Log{"F.Click"}));
    EXPECT_EQ(root->GetFocusView(), nullptr);
    // The click's port bracket is closed again and the host's port is current.
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    EXPECT_EQ(currentPort(), hostPort);
}

TEST_F(Input, TrackingShowsThePressedLookWhileTheMouseIsInside) {
    Probe* button = add(root.get(), "B", {20, 20, 40, 60});
    button->SetClickable(true);
    // The views' origin is (10, 5): local points are shifted from window pixels.
    mac::SetPort(port);
    // SetOrigin acts on the current port, so the view port is made current for it and the host
    // port is put back afterwards.
    mac::SetOrigin(10, 5);
    mac::SetPort(hostPort);
    root->SetGrafPort(port);
    mouseAt(30, 30, true, 10, 5);   // the press, read by the check that the button is down
    mouseAt(30, 30, true, 10, 5);   // inside
    mouseAt(70, 30, true, 10, 5);   // outside
    mouseAt(59, 39, true, 10, 5);   // inside, at the corner
    // With origin (10,5), local (59,39) becomes global (v 39-5+100=134, h 59-10+200=249). The
    // button's bottom 40 and right 60 are exclusive, so (59,39) is inside and (59,40) is not.
    mouseAt(59, 40, true, 10, 5);   // the bottom edge is outside
    mouseAt(59, 40, false, 10, 5);  // released
    mouseAt(30, 30, true, 10, 5);   // never read
    root->MouseDown(click(30, 30));
    // SetHilite logs only real changes, so the release after the outside sample adds no further
    // Hilite(off).
    EXPECT_EQ(entries("Hilite"), (Log{"B.Hilite(on)", "B.Hilite(off)", "B.Hilite(on)", "B.Hilite(off)"}));
    // Six samples are read and four yields made. The seventh sample stays pending, so nothing is
    // read after the release.
    EXPECT_EQ(group.yields, 4);
    EXPECT_EQ(mouse.pending(), 1u);
    EXPECT_FALSE(button->GetHilite());
    // Each hilite change drew inside the click's bracket.
    EXPECT_EQ(entries("B.Update").size(), 4u);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    EXPECT_EQ(currentPort(), hostPort);
}

// With only two held samples, tracking stops once the script is used up, and the button is
// unhilited as it would be on a release.
TEST_F(Input, TrackingEndsWhenTheScriptEndsWithTheButtonHeld) {
    Probe* button = add(root.get(), "B", {20, 20, 40, 60});
    button->SetClickable(true);
    root->SetGrafPort(port);
    mouseAt(30, 30, true);
    mouseAt(30, 30, true);
    root->MouseDown(click(30, 30));
    EXPECT_EQ(entries("Hilite"), (Log{"B.Hilite(on)", "B.Hilite(off)"}));
    EXPECT_EQ(group.yields, 1);
}

TEST_F(Input, ASyntheticClickOrAReleasedButtonIsNotTracked) {
    Probe* button = add(root.get(), "B", {20, 20, 40, 60});
    button->SetClickable(true);
    root->SetGrafPort(port);
    mouseAt(30, 30, true);
    mouseAt(30, 30, true);
    // kSyntheticClickMessage in the event's message makes MouseDown call Click without reading the
    // mouse at all.
    root->MouseDown(click(30, 30, kSyntheticClickMessage));
    EXPECT_EQ(log, (Log{"B.Click"}));
    EXPECT_EQ(mouse.taken(), 0);   // it did not wait for the button
    EXPECT_EQ(group.yields, 0);

    mac::ScriptedMouse released;
    // Global (130,230) is local (30,30) with the origin at zero. Its button is up, so the click is
    // delivered with no tracking loop.
    released.push(mac::Point{130, 230}, false);
    mac::setMouseSource(&released);
    log.clear();
    root->MouseDown(click(30, 30));
    EXPECT_EQ(log, (Log{"B.Click"}));
    EXPECT_EQ(group.yields, 0);
    mac::setMouseSource(&mouse);
}

TEST_F(Input, ADragKeepsTheViewOnePixelInsideItsSuperview) {
    Probe* frame = add(root.get(), "S", {10, 10, 50, 90});
    Probe* knob = add(frame, "K", {20, 20, 30, 40});
    knob->SetClickable(true);
    knob->SetDraggable(true);
    root->SetGrafPort(port);
    mouseAt(25, 25, true);     // where the press began: no move
    mouseAt(30, 28, true);     // moved by (+5, +3)
    // Going from (30,28) to (119,79) would move K by (+89,+51) to bottom 81 and right 129. The
    // drag clamps it so that bottom and right stop at S's 50 and 90 minus one.
    mouseAt(119, 79, true);    // far beyond the bottom-right
    mouseAt(119, 79, true);    // no change: no move
    mouseAt(0, 0, true);       // far beyond the top-left
    mouseAt(0, 0, false);
    root->MouseDown(click(25, 25));
    EXPECT_TRUE(same(knob->GetRect(), {11, 11, 21, 31})) << text(knob->GetRect());
    Log moves = entries("K.Update(");
    ASSERT_EQ(moves.size(), 5u);   // hilite on, three moves, hilite off
    EXPECT_EQ(moves[1], "K.Update(23,25,33,45)");
    EXPECT_EQ(moves[2], "K.Update(39,69,49,89)");   // bottom and right one pixel inside S
    // Moving back toward (0,0) clamps top and left to S's 10 plus one, which gives (11,11,21,31).
    EXPECT_EQ(moves[3], "K.Update(11,11,21,31)");
    // Each actual move notifies SubviewMoved once. The repeated (119,79) sample makes no move.
    EXPECT_EQ(entries("SubviewMoved").size(), 3u);
    EXPECT_EQ(entries("Hilite"), (Log{"K.Hilite(on)", "K.Hilite(off)"}));
    EXPECT_EQ(group.yields, 5);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
}

TEST_F(Input, AnErrorInAClickOrAKeyLeavesNoBracketOpen) {
    Probe* field = add(root.get(), "F", {10, 10, 20, 20});
    field->SetClickable(true);
    field->focusable = true;
    field->clickError = -5555;
    root->SetGrafPort(port);
    root->Activate();
    EXPECT_EQ(codeOf([&] { root->MouseDown(click(15, 15)); }), -5555);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    // The focus is given before Click runs, so it stays on F even though Click threw.
    ASSERT_EQ(root->GetFocusView(), field);
    field->keyError = -6666;
    uint8_t handled = 0;
    EXPECT_EQ(codeOf([&] { root->KeyDown(key('x'), &handled); }), -6666);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    EXPECT_EQ(currentPort(), hostPort);
}

// Five stacked rows, each 10 high: F1 at 0, N at 10, F2 at 20, P at 30 and F3 at 40. N is not
// clickable and P is not focusable, so tabbing skips both.
class Keys : public viewtest::ViewFixture {
public:
    void SetUp() override {
        ViewFixture::SetUp();
        f1 = field("F1", 0);
        notClickable = field("N", 10);
        notClickable->SetClickable(false);
        f2 = field("F2", 20);
        notFocusable = field("P", 30);
        notFocusable->focusable = false;
        f3 = field("F3", 40);
        root->SetGrafPort(port);
        root->Activate();
    }
    Probe* field(const std::string& name, int16_t top) {
        Probe* v = add(root.get(), name, {top, 0, static_cast<int16_t>(top + 10), 50});
        v->SetClickable(true);
        v->focusable = true;
        return v;
    }
    // Gives `view` the focus with a click, then clears the log.
    void focusOn(Probe* view) {
        // Clicks at h 5, v top+5, inside the view's row. Any earlier focus is cancelled by this
        // click, and the log clear hides that.
        root->MouseDown(click(5, static_cast<int16_t>(view->GetRect().top + 5)));
        ASSERT_EQ(root->GetFocusView(), view);
        log.clear();
    }

    Probe *f1, *f2, *f3, *notClickable, *notFocusable;
};

// The key codes are 9 for tab, 3 for enter, 13 for return and 27 for escape. Shift reverses tab,
// and the tab order wraps at both ends.
TEST_F(Keys, TabEnterReturnAndEscapeMoveCommitOrCancelTheFocus) {
    struct Case {
        const char* name;
        Probe* Keys::*from;
        uint8_t code;
        uint16_t modifiers;
        Probe* Keys::*to;   // null: no focus afterwards
        Log calls;
    } cases[] = {
        {"tab", &Keys::f1, 9, 0, &Keys::f2, {"F1.EndFocus(commit)", "F2.BeginFocus"}},
        {"tab wraps", &Keys::f3, 9, 0, &Keys::f1, {"F3.EndFocus(commit)", "F1.BeginFocus"}},
        {"shift-tab", &Keys::f2, 9, mac::shiftKey, &Keys::f1, {"F2.EndFocus(commit)", "F1.BeginFocus"}},
        {"shift-tab from the first", &Keys::f1, 9, mac::shiftKey, &Keys::f3, {"F1.EndFocus(commit)", "F3.BeginFocus"}},
        {"enter keeps it", &Keys::f2, 3, 0, &Keys::f2, {"F2.EndFocus(commit)", "F2.BeginFocus"}},
        {"return", &Keys::f2, 13, 0, nullptr, {"F2.EndFocus(commit)"}},
        {"escape", &Keys::f2, 27, 0, nullptr, {"F2.EndFocus(cancel)"}},
        {"a key", &Keys::f2, 'a', 0, &Keys::f2, {"F2.HandleKey(97)"}},
    };
    // Each case starts from a click that puts the focus on `from`. If `from` already holds the
    // focus, the click keeps it without a new BeginFocus.
    for (const Case& c : cases) {
        focusOn(this->*c.from);
        uint8_t handled = 0;
        EXPECT_EQ(root->KeyDown(key(c.code, c.modifiers), &handled), 0);
        EXPECT_EQ(log, c.calls) << c.name;
        EXPECT_EQ(root->GetFocusView(), c.to ? this->*c.to : nullptr) << c.name;
        // The navigation keys count as handled. 'a' goes to HandleKey, which reports 0 because
        // takesKeys is false.
        EXPECT_EQ(handled, c.code == 'a' ? 0 : 1) << c.name;
        EXPECT_EQ(root->GetPortStateDepth(), 0);
    }
    f2->takesKeys = true;
    focusOn(f2);
    uint8_t handled = 0;
    mac::EventRecord withKeyCode = key('b');
    withKeyCode.message |= 0x1200u;   // only the low byte is the character
    // HandleKey gets 98 ('b') from the low byte and reports the key handled, since takesKeys is
    // now set.
    root->KeyDown(withKeyCode, &handled);
    EXPECT_EQ(log, (Log{"F2.HandleKey(98)"}));
    EXPECT_EQ(handled, 1);
}

TEST_F(Keys, WithoutAFocusNoKeyIsHandled) {
    // Handled starts at 7 to show that KeyDown itself writes 0 when no view has the focus.
    uint8_t handled = 7;
    EXPECT_EQ(root->KeyDown(key(9), &handled), 0);
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(currentPort(), hostPort);
}

TEST_F(Keys, TabWithNoOtherEligibleSiblingCommitsAndLeavesNoFocus) {
    // With F1 unfocusable, F3 unclickable, and N and P as before, F2 has no eligible target. Tab
    // commits F2, drops the focus and still reports the key handled.
    f1->focusable = false;
    f3->SetClickable(false);
    focusOn(f2);
    uint8_t handled = 0;
    root->KeyDown(key(9), &handled);
    EXPECT_EQ(log, (Log{"F2.EndFocus(commit)"}));
    EXPECT_EQ(root->GetFocusView(), nullptr);
    EXPECT_EQ(handled, 1);
}

TEST_F(Keys, TakingThePortAwayCancelsTheFocus) {
    Probe* inner = add(f2, "I", {20, 0, 30, 10});
    focusOn(f2);
    // Clearing the port reaches nested views too, and it ends the focus with cancel.
    root->SetGrafPort(nullptr);
    EXPECT_EQ(log, (Log{"F2.EndFocus(cancel)"}));
    EXPECT_EQ(root->GetFocusView(), nullptr);
    EXPECT_EQ(inner->GetGrafPort(), nullptr);
    EXPECT_EQ(f1->GetGrafPort(), nullptr);
    // Without a port, Update draws nothing.
    root->Update(nullptr);
    EXPECT_EQ(entries("DrawSelf"), Log{});
    root->SetGrafPort(port);
    EXPECT_EQ(inner->GetGrafPort(), port);
}

// Idle yields once and polls events once for each view in the tree, so R, A and B make three of
// each.
TEST_F(Input, IdleYieldsOncePerViewAndActivationReachesTheWholeTree) {
    Probe* a = add(root.get(), "A", {0, 0, 10, 10});
    Probe* b = add(a, "B", {0, 0, 5, 5});
    root->Idle(0);
    EXPECT_EQ(group.yields, 3);
    const uint64_t polls = mac::eventAvailPolls();
    root->Idle(0);
    EXPECT_EQ(mac::eventAvailPolls(), polls + 3);
    gProcessGroup = nullptr;
    root->Idle(0);
    // With no process group, Idle yields nothing: the count stays at the six made by the first two
    // calls.
    EXPECT_EQ(group.yields, 6);
    root->Activate();
    EXPECT_TRUE(b->IsActive());
    // Deactivate reaches only A's subtree, and the root keeps its active state.
    a->Deactivate();
    EXPECT_TRUE(root->IsActive());
    EXPECT_FALSE(b->IsActive());
}

TEST_F(Input, TheHostCanCallInWhileTheMouseIsTracked) {
    Probe* button = add(root.get(), "B", {20, 20, 40, 60});
    button->SetClickable(true);
    root->SetGrafPort(port);
    int depthSeen = -1;
    // Runs inside the tracking loop's yield, while the click's bracket is still open.
    group.onYield = [&] {
        depthSeen = root->GetPortStateDepth();
        const mac::Rect area{0, 0, 5, 5};
        root->Update(&area);   // an update selector served during the yield
    };
    mouseAt(30, 30, true);
    mouseAt(30, 30, true);
    mouseAt(30, 30, false);
    root->MouseDown(click(30, 30));
    // One bracket is open during the yield. The nested Update neither closes it nor leaves another
    // one open.
    EXPECT_EQ(depthSeen, 1);
    EXPECT_EQ(entries("R.Update(0,0,5,5)").size(), 1u);
    EXPECT_EQ(root->GetPortStateDepth(), 0);
    EXPECT_EQ(currentPort(), hostPort);
}

}  // namespace
