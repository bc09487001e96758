// The frame headless: what it paints (as PNG and as a draw log), which views
// it deletes, where presses and keys go, and a press tracked from a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Resources.h"
#include "platform/vst/audioeffectx.h"

using namespace gui;
using guitest::BitmapRef;

namespace {

// The editor window, 732 by 462: the size of both background pictures.
constexpr CRect kWindow(0, 0, 732, 462);

// An embedded resource's bytes. A failed load is reported through EXPECT, and the empty vector
// then fails any comparison.
std::vector<unsigned char> resourceBytes(const char* file) {
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(loadResource(file, bytes)) << file;
    return bytes;
}

// A view that counts its deletions, draws and presses.
struct ProbeView : CControl {
    // The deletion counter is optional and is shared, so several views can add to one count.
    // handlesKeys decides whether onKeyDown returns 1 (taken) or -1 (passed on).
    ProbeView(const CRect& r, int* deletions = nullptr, CBitmap* bitmap = nullptr)
        : CControl(r, nullptr, 0, bitmap), deleted(deletions) {}
    ~ProbeView() override {
        if (deleted) ++*deleted;
    }
    void draw(CDrawContext* context) override {
        ++draws;
        // The base draw runs too, so the view's picture appears in the draw log.
        CControl::draw(context);
    }
    void mouse(CDrawContext*, CPoint& where, int32_t buttons) override {
        ++presses;
        lastPress = where;
        lastButtons = buttons;
    }
    int32_t onKeyDown(VstKeyCode& key) override {
        keys.push_back(key.character);
        return handlesKeys ? 1 : -1;
    }
    int32_t onText(const char* utf8) override {
        text += utf8;
        return 1;
    }
    void looseFocus(CDrawContext*) override { ++focusLost; }

    int* deleted;
    int draws = 0, presses = 0, focusLost = 0;
    CPoint lastPress;
    int32_t lastButtons = 0;
    bool handlesKeys = true;
    std::vector<int32_t> keys;
    std::string text;
};

// A container that adds to a counter when deleted; the counter must not be null.
struct CountingContainer : CViewContainer {
    CountingContainer(const CRect& r, CFrame* f, int* deletions, CBitmap* bitmap = nullptr)
        : CViewContainer(r, f, bitmap), deleted(deletions) {}
    ~CountingContainer() override { ++*deleted; }
    int* deleted;
};

std::vector<DrawRecord> bitmapsNamed(const DrawLog& log, const std::string& name) {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::Bitmap && r.name == name) out.push_back(r);
    return out;
}

}  // namespace

// After idle, the headless PNG equals the embedded background file byte for byte. The picture
// fills the whole window and no view is drawn over it.
TEST(Frame, HeadlessPngIsTheBackgroundPictureByteForByte) {
    BitmapRef main(128), machine(149);
    CFrame frame(kWindow, nullptr, nullptr);
    frame.setBackground(main.get());
    frame.idle();
    const std::vector<unsigned char> first = frame.pngBytes();
    EXPECT_EQ(first, resourceBytes("main_background.png"));
    frame.draw();
    EXPECT_EQ(frame.pngBytes(), first);  // drawing again changes no byte

    frame.setBackground(machine.get());
    frame.idle();
    EXPECT_EQ(frame.pngBytes(), resourceBytes("edit_screen_background.png"));
}

// Checks which views the frame deletes when it is destroyed and which it leaves alone.
TEST(Frame, RemovingNeverDeletesAndDestructionDeletesExactlyWhatItHolds) {
    int deleted = 0;
    auto* frame = new CFrame(kWindow, nullptr, nullptr);
    auto* loose = new ProbeView(CRect(0, 0, 10, 10), &deleted);
    auto* inContainer = new ProbeView(CRect(20, 20, 30, 30), &deleted);
    auto* container = new CountingContainer(kWindow, frame, &deleted);
    auto* givenUp = new ProbeView(CRect(40, 40, 50, 50), &deleted);
    container->addView(inContainer);
    ASSERT_TRUE(frame->addView(loose));
    ASSERT_TRUE(frame->addView(givenUp));
    ASSERT_TRUE(frame->addView(container));
    // A view held by a container cannot be added to the frame as well.
    EXPECT_FALSE(frame->addView(inContainer));  // held by the container already

    // Removing returns true once and false when the view is already out, deletes nothing, and lets
    // the view be added again.
    for (CView* view : {static_cast<CView*>(loose), static_cast<CView*>(container)}) {
        EXPECT_TRUE(frame->removeView(view));
        EXPECT_FALSE(frame->removeView(view));
        EXPECT_EQ(deleted, 0);
        EXPECT_TRUE(frame->addView(view));
        EXPECT_TRUE(view->isDirty());  // re-added views are painted again
    }
    // givenUp stays out, leaving loose and the container: two views.
    ASSERT_TRUE(frame->removeView(givenUp));
    EXPECT_EQ(frame->getNbViews(), 2);

    delete frame;
    // The frame deletes what it holds at the end: loose, the container, and the view inside the
    // container. givenUp is left detached for the test to delete.
    EXPECT_EQ(deleted, 3);  // loose, the container and the view inside it
    EXPECT_FALSE(givenUp->isAttached());
    delete givenUp;
    EXPECT_EQ(deleted, 4);
}

// The container covers the whole window and was added after below, so it lies on top.
TEST(Frame, APressInsideACoveringContainerNeverReachesTheControlBelow) {
    // The machine page's way back sits on the frame under the main page's
    // container, which covers the whole window.
    CFrame frame(kWindow, nullptr, nullptr);
    auto* below = new ProbeView(CRect(368, 25, 408, 45));
    auto* container = new CViewContainer(kWindow, &frame);
    auto* inside = new ProbeView(CRect(415, 23, 455, 43));
    container->addView(inside);
    frame.addView(below);
    frame.addView(container);

    // Without the second argument, the top-level view under the point is returned. With true, the
    // search goes into containers, but at (370, 30) the container has no child, so the container
    // itself comes back.
    EXPECT_EQ(frame.getViewAt(CPoint(370, 30)), container);
    EXPECT_EQ(frame.getViewAt(CPoint(370, 30), true), container);
    EXPECT_EQ(frame.getViewAt(CPoint(420, 30), true), inside);
    // The press lands in the container on no child and is still taken (true), so it never falls
    // through to below.
    EXPECT_TRUE(frame.mouse(CPoint(370, 30), kLButton));
    EXPECT_TRUE(frame.mouse(CPoint(420, 30), kLButton));
    EXPECT_EQ(below->presses, 0);
    EXPECT_EQ(inside->presses, 1);
    EXPECT_EQ(inside->lastPress, CPoint(420, 30));

    // A view that takes no mouse lets presses through to what lies below.
    container->setMouseEnabled(false);
    frame.mouse(CPoint(370, 30), kLButton);
    EXPECT_EQ(below->presses, 1);
    container->setMouseEnabled(true);
    // After removal the frame no longer owns the container, so the test deletes it at the end.
    frame.removeView(container);
    // The buttons given with the press, Shift included, reach the view unchanged.
    frame.mouse(CPoint(370, 30), kLButton | kShift);
    EXPECT_EQ(below->presses, 2);
    EXPECT_EQ(below->lastButtons, kLButton | kShift);
    // Edges: right and bottom lie outside.
    EXPECT_FALSE(frame.mouse(CPoint(408, 30), kLButton));
    EXPECT_FALSE(frame.mouse(CPoint(370, 45), kLButton));
    delete container;
}

TEST(Frame, IdleRepaintsOnlyTheDirtyViews) {
    // 128 is main_background, 131 current-value-back and 189 midi-learn-led; the names are checked
    // in the log below.
    BitmapRef back(128), box(131), led(189);
    CFrame frame(kWindow, nullptr, nullptr);
    DrawLog log;
    frame.setDrawLog(&log);
    frame.setBackground(back.get());
    auto* a = new ProbeView(CRect(372, 115, 418, 135), nullptr, box.get());
    auto* b = new ProbeView(CRect(383, 146, 391, 154), nullptr, led.get());
    frame.addView(a);
    frame.addView(b);
    frame.idle();
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 1);

    log.clear();
    frame.idle();  // nothing changed
    EXPECT_TRUE(log.empty());

    // A new value marks only a dirty and redraws only it. The background is repainted clipped to
    // a's rectangle, offset by a's top-left corner (372, 115), so the matching part of the picture
    // lands under it.
    a->setValue(0.25f);
    frame.idle();
    EXPECT_EQ(a->draws, 2);
    EXPECT_EQ(b->draws, 1);
    ASSERT_EQ(bitmapsNamed(log, "main_background").size(), 1u);
    EXPECT_EQ(bitmapsNamed(log, "main_background")[0].rect, a->getViewSize());
    EXPECT_EQ(bitmapsNamed(log, "main_background")[0].offset, CPoint(372, 115));
    EXPECT_EQ(bitmapsNamed(log, "current-value-back").size(), 1u);
    EXPECT_TRUE(bitmapsNamed(log, "midi-learn-led").empty());
    EXPECT_FALSE(a->isDirty());

    // Setting the value a view already has does not mark it dirty.
    a->setValue(0.25f);  // the same value: not dirty
    EXPECT_FALSE(a->isDirty());
}

TEST(Frame, APendingRectangleIsRepaintedOnceAndADroppedOneNever) {
    BitmapRef back(149);
    CFrame frame(kWindow, nullptr, nullptr);
    DrawLog log;
    frame.setDrawLog(&log);
    frame.setBackground(back.get());
    frame.idle();

    const CRect strip(0, 400, 732, 462);
    // A pending rectangle is repainted at the next idle with the matching part of the background,
    // then forgotten.
    frame.setRedrawRect(strip);
    log.clear();
    frame.idle();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].name, "edit_screen_background");
    EXPECT_EQ(log[0].rect, strip);
    EXPECT_EQ(log[0].offset, CPoint(0, 400));
    log.clear();
    frame.idle();
    EXPECT_TRUE(log.empty());

    // A second rectangle replaces the first; the two are not merged.
    frame.setRedrawRect(CRect(0, 0, 10, 10));
    frame.setRedrawRect(strip);  // one is kept: the newer
    frame.idle();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rect, strip);

    log.clear();
    frame.setRedrawRect(strip);
    frame.dropRedrawRect();
    frame.idle();
    EXPECT_TRUE(log.empty());
}

TEST(Frame, ThePendingRectangleAddsToTheDirtyViewsOnTheWayBackToTheMainPage) {
    // The main page's container has the window's size, so the strip below it
    // that is asked for on the way back is empty; the container, added
    // again, is painted all the same.
    BitmapRef main(128), machine(149), containerBack(146);
    CFrame frame(kWindow, nullptr, nullptr);
    frame.setBackground(main.get());
    auto* container = new CViewContainer(
        CRect(0, 0, containerBack->getWidth(), containerBack->getHeight()), &frame, containerBack.get());
    frame.addView(container);
    frame.idle();

    frame.removeView(container);
    frame.setBackground(machine.get());
    frame.idle();
    ASSERT_EQ(frame.pngBytes(), resourceBytes("edit_screen_background.png"));

    DrawLog log;
    frame.setDrawLog(&log);
    frame.addView(container);
    // The strip starts at the container's height, 462, so it is empty. The re-added container is
    // dirty, so the whole window is still repainted.
    frame.setRedrawRect(CRect(0, container->getViewSize().height(), 732, 462));
    frame.idle();
    ASSERT_EQ(bitmapsNamed(log, "main_background").size(), 1u);
    EXPECT_EQ(bitmapsNamed(log, "main_background")[0].rect, kWindow);
    EXPECT_EQ(frame.pngBytes(), resourceBytes("main_background.png"));
}

TEST(Frame, ViewsInsideAContainerArePaintedOverItsBackgroundInAddOrder) {
    BitmapRef back(128), led(189), box(131);
    CFrame frame(kWindow, nullptr, nullptr);
    DrawLog log;
    frame.setDrawLog(&log);
    auto* container = new CViewContainer(kWindow, &frame, back.get());
    auto* first = new ProbeView(CRect(100, 100, 146, 120), nullptr, box.get());
    auto* second = new ProbeView(CRect(104, 104, 112, 112), nullptr, led.get());
    container->addView(first);
    container->addView(second);
    frame.addView(container);
    frame.idle();
    log.clear();

    // The first view wholly covers the second (104 to 112 lies inside 100 to 146 across and 100 to
    // 120 down). Redrawing the second therefore paints the container's background, then the first
    // view, then the second.
    second->setDirty();  // the view it overlaps is painted again below it
    frame.idle();
    std::vector<std::string> names;
    for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::Bitmap) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"main_background", "current-value-back", "midi-learn-led"}));
    EXPECT_EQ(bitmapsNamed(log, "main_background")[0].rect, second->getViewSize());  // clipped to it
}

TEST(Frame, ModalViewTakesEveryPressAndFocusViewHearsKeysFirst) {
    CFrame frame(kWindow, nullptr, nullptr);
    auto* modal = new ProbeView(CRect(100, 100, 200, 200));
    auto* other = new ProbeView(CRect(300, 300, 320, 320));
    frame.addView(modal);
    frame.addView(other);
    ASSERT_TRUE(frame.setModalView(modal));
    // Only one modal view at a time: setting another fails while one is set.
    EXPECT_FALSE(frame.setModalView(other));
    // While a view is modal, a press outside it is refused and reaches no other view.
    EXPECT_FALSE(frame.mouse(CPoint(310, 310), kLButton));
    EXPECT_EQ(other->presses, 0);
    EXPECT_TRUE(frame.mouse(CPoint(150, 150), kLButton));
    EXPECT_EQ(modal->presses, 1);
    frame.setModalView(nullptr);
    frame.mouse(CPoint(310, 310), kLButton);
    EXPECT_EQ(other->presses, 1);

    VstKeyCode key{'a', 0, 0};
    // -1 when neither a focus view nor a modal view takes the key.
    EXPECT_EQ(frame.onKeyDown(key), -1);  // no focus view
    frame.setFocusView(other);
    EXPECT_EQ(frame.onKeyDown(key), 1);
    EXPECT_EQ(frame.onText("\xC2\xB0"), 1);
    EXPECT_EQ(other->text, "\xC2\xB0");
    // The focus view now passes keys on, so the modal view gets the key next and takes it. By then
    // the focus view has heard two keys and the modal view one.
    other->handlesKeys = false;
    frame.setModalView(modal);
    EXPECT_EQ(frame.onKeyDown(key), 1);  // the modal view after the focus view
    EXPECT_EQ(other->keys.size(), 2u);
    EXPECT_EQ(modal->keys.size(), 1u);
    // Moving the focus tells the old focus view it lost the focus.
    frame.setFocusView(modal);
    EXPECT_EQ(other->focusLost, 1);

    // A view taken out stops being modal or focused.
    frame.removeView(modal);
    EXPECT_EQ(frame.getModalView(), nullptr);
    EXPECT_EQ(frame.getFocusView(), nullptr);
    delete modal;
}

// A control that tracks a press the way the editor's controls do: one mouse
// sample per pass while the left button is held.
struct TrackingControl : CControl, CControlListener {
    explicit TrackingControl(const CRect& r) : CControl(r, nullptr, 7) { setListener(this); }
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons) override {
        if (buttons == kReadButtons) buttons = context->getMouseButtons();
        if (!(buttons & kLButton)) return;
        getFrame()->beginEdit(tag);
        while (context->getMouseButtons() & kLButton) {
            context->getMouseLocation(where);
            ++passes;
            setValue(static_cast<float>(where.v - size.top) / size.height());
            // Only a change of value is reported.
            if (isDirty()) listener->valueChanged(context, this);
            // Lets the frame's idle work run during the drag; the host test below sees it as an
            // idle call.
            doIdleStuff();
        }
        getFrame()->endEdit(tag);
    }
    void valueChanged(CDrawContext*, CControl* control) override { seen.push_back(control->getValue()); }
    int passes = 0;
    std::vector<float> seen;
};

TEST(Frame, AScriptedDragFeedsATrackingLoopOneSamplePerPassUntilRelease) {
    CFrame frame(kWindow, nullptr, nullptr);
    auto* control = new TrackingControl(CRect(10, 100, 30, 200));
    frame.addView(control);
    ScriptedMouse& mouse = frame.scriptedMouse();
    mouse.push(CPoint(20, 125), kLButton);
    mouse.push(CPoint(20, 150), kLButton | kShift);
    mouse.push(CPoint(20, 175), kLButton);
    mouse.push(CPoint(20, 190), 0);  // released
    mouse.push(CPoint(20, 110), kLButton);  // a later press, not this drag's

    // The value at the press point (110) itself is never reported, because the loop sets the value
    // from the first scripted sample at 125.
    ASSERT_TRUE(frame.mouse(CPoint(20, 110), kLButton));
    EXPECT_EQ(control->passes, 3);
    EXPECT_EQ(control->seen, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(mouse.pending(), 2u);  // the release and what follows stay unread

    // With the script spent, the buttons read as up: no loop runs forever.
    mouse.clear();
    frame.mouse(CPoint(20, 110), kLButton);
    EXPECT_EQ(control->passes, 3);
}

namespace {

// A host that records the edit gestures and idle calls the editor sends.
std::vector<VstInt32> hostCalls;
// Answers the version query with 2400. Every other call is recorded as opcode × 100000 + index, so
// opcode and index fit in one number, and the call returns 1.
VstIntPtr recordingHost(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr, void*, float) {
    if (opcode == audioMasterVersion) return 2400;
    hostCalls.push_back(opcode * 100000 + index);
    return 1;
}

struct SilentEffect : AudioEffectX {
    // One program and eight parameters, as AudioEffectX's constructor takes them.
    SilentEffect() : AudioEffectX(recordingHost, 1, 8) {}
    void processReplacing(float**, float**, VstInt32) override {}
};

// The frame is given the editor, so edit gestures and idle calls reach the effect's host through
// it.
struct FramedEditor : AEffGUIEditor {
    explicit FramedEditor(AudioEffect* effect) : AEffGUIEditor(effect) {
        frame = new CFrame(kWindow, nullptr, this);
    }
};

}  // namespace

TEST(Frame, EditGesturesAndIdleWorkReachTheHostThroughTheEditor) {
    SilentEffect effect;
    auto* editor = new FramedEditor(&effect);  // owned by the effect, the frame by the editor
    CFrame* frame = editor->getFrame();
    auto* control = new TrackingControl(CRect(10, 100, 30, 200));
    frame->addView(control);
    frame->scriptedMouse().push(CPoint(20, 120), kLButton);
    hostCalls.clear();
    // The one scripted held sample gives a single pass: beginEdit with tag 7, an idle call from
    // doIdleStuff, then endEdit once the script is spent and the buttons read as up.
    EXPECT_EQ(editor->mouse(20, 120), 1);  // buttons read from the mouse source
    EXPECT_EQ(hostCalls, (std::vector<VstInt32>{audioMasterBeginEdit * 100000 + 7, audioMasterIdle * 100000,
                                                audioMasterEndEdit * 100000 + 7}));
    // A press on no view returns 0, and the host hears nothing.
    EXPECT_EQ(editor->mouse(700, 400), 0);  // nothing there
}

// With size 0, each font id gets its own size: 12, 9, 9 and 8. A size given explicitly (14) is
// used as it is.
TEST(DrawContext, TextIsMacRomanInTheFontOfItsIdAndSize) {
    CFrame frame(CRect(0, 0, 60, 20), nullptr, nullptr);
    DrawLog log;
    frame.setDrawLog(&log);
    CDrawContext context(&frame, frame.getSurface());
    const struct {
        int32_t id, size, expected;
    } sizes[] = {{kNormalFont, 0, 12}, {kNormalFontSmall, 0, 9}, {kNormalFontSmaller, 0, 9},
                 {kNormalFontVerySmall, 0, 8}, {kNormalFontSmall, 14, 14}};
    for (const auto& s : sizes) {
        context.setFont(s.id, s.size);
        EXPECT_EQ(context.getFontSize(), s.expected) << s.id;
    }
    context.setFont(kNormalFontSmall);
    const int32_t narrow = context.getStringWidth("1");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(context.getStringWidth("1000"), 3 * narrow);

    const std::vector<uint32_t> before = guitest::pixels(frame.getSurface(), 0, 0, 60, 20);
    const std::vector<uint32_t> leftBefore = guitest::pixels(frame.getSurface(), 0, 0, 20, 20);
    context.setFontColor(CColor{212, 236, 255, 255});
    // The string is Mac Roman (0xA1 is the degree sign) and is logged as UTF-8. True draws it
    // without filling the box, which the log records as noFill.
    context.drawString("90\xA1", CRect(0, 0, 60, 20), true, kRightText);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, DrawRecord::String);
    EXPECT_EQ(log[0].name, "90\xC2\xB0");  // the degree sign
    EXPECT_EQ(log[0].font, kNormalFontSmall);
    EXPECT_EQ(log[0].colour, (CColor{212, 236, 255, 255}));
    EXPECT_EQ(log[0].align, kRightText);
    EXPECT_TRUE(log[0].noFill);
    EXPECT_NE(guitest::pixels(frame.getSurface(), 0, 0, 60, 20), before);
    // Right-aligned: the left third stays untouched.
    EXPECT_EQ(guitest::pixels(frame.getSurface(), 0, 0, 20, 20), leftBefore);
}

// The small ids draw the condensed face (the same text at the same size is
// narrower than in the regular one), the smallest its bold.
TEST(DrawContext, SmallFontIdsDrawTheCondensedFaces) {
    CFrame frame(CRect(0, 0, 60, 20), nullptr, nullptr);
    CDrawContext context(&frame, frame.getSurface());
    const char* text = "Modulation depth 1000";
    context.setFont(kNormalFont, 12);
    const int32_t regular = context.getStringWidth(text);
    for (int32_t id : {kNormalFontSmall, kNormalFontSmaller}) {
        context.setFont(id, 12);
        // At the same size, both condensed ids must draw narrower than 95% of the regular width,
        // and the very small id, drawn in bold, wider than the condensed one.
        EXPECT_LT(context.getStringWidth(text), regular * 95 / 100) << id;
    }
    const int32_t condensed = context.getStringWidth(text);
    context.setFont(kNormalFontVerySmall, 12);
    EXPECT_GT(context.getStringWidth(text), condensed);
}

// A text slightly wider than its box is narrowed into it; a far wider one is
// not (it is cut at the box instead).
TEST(DrawContext, ATextALittleTooWideIsNarrowedIntoItsBox) {
    CFrame frame(CRect(0, 0, 120, 20), nullptr, nullptr);
    // With texts unclipped, ink that runs past a box can be seen.
    frame.setTextsUnclipped(true);
    CDrawContext context(&frame, frame.getSurface());
    context.setFont(kNormalFontVerySmall);
    const char* number = "20010.0";
    const int32_t width = context.getStringWidth(number);
    // Clears the surface to white, draws the text centred in the box, and counts the pixels that
    // are not white (alpha masked off) inside and outside the box. Some ink must land inside.
    auto inkOutside = [&](const char* text, const CRect& box) {
        context.setFillColor(kWhiteCColor);
        context.fillRect(CRect(0, 0, 120, 20));
        context.setFontColor(kBlackCColor);
        context.drawString(text, box, true, kCenterText);
        const std::vector<uint32_t> drawn = guitest::pixels(frame.getSurface(), 0, 0, 120, 20);
        int outside = 0, inside = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 120; ++x) {
                const bool ink = (drawn[static_cast<size_t>(y * 120 + x)] & 0xFFFFFFu) != 0xFFFFFFu;
                (box.pointInside(CPoint(x, y)) ? inside : outside) += ink;
            }
        EXPECT_GT(inside, 0) << text;
        return outside;
    };
    // The box is 2 pixels narrower than the text, so the text is narrowed into it and no ink falls
    // outside.
    EXPECT_EQ(inkOutside(number, CRect(40, 2, 40 + width - 2, 18)), 0);
    // The box is only 30 wide, far too narrow for this text, so the text is not narrowed, and with
    // clipping off, ink falls outside the box.
    EXPECT_GT(inkOutside("a text far wider than its box", CRect(40, 2, 70, 18)), 0);
}

// A text is cut at its box, unless the frame's test hook lets it run on so
// a test can see how far it would reach.
TEST(DrawContext, TextsStopAtTheirBoxUnlessTheFrameLetsThemRun) {
    CFrame frame(CRect(0, 0, 120, 20), nullptr, nullptr);
    CDrawContext context(&frame, frame.getSurface());
    context.setFillColor(kWhiteCColor);
    context.fillRect(CRect(0, 0, 120, 20));
    const std::vector<uint32_t> blank = guitest::pixels(frame.getSurface(), 40, 0, 80, 20);
    context.setFont(kNormalFont);
    // The box is 40 wide and clipping is on, so the area from x = 40 on stays blank.
    context.drawString("a text far wider than its box", CRect(0, 0, 40, 20), true, kLeftText);
    EXPECT_EQ(guitest::pixels(frame.getSurface(), 40, 0, 80, 20), blank);
    frame.setTextsUnclipped(true);
    context.drawString("a text far wider than its box", CRect(0, 0, 40, 20), true, kLeftText);
    EXPECT_NE(guitest::pixels(frame.getSurface(), 40, 0, 80, 20), blank);
}

TEST(DrawContext, BitmapsDrawPlainOrBlendedFromAnOffsetAndOffscreensCopyBack) {
    BitmapRef tube(129);
    // A new 10 by 10 picture whose pixels are all zero. Drawn blended, it leaves the white
    // untouched; drawn plain, it copies its zeros over the white. forget gives up the test's
    // reference.
    CBitmap* clear = new CBitmap(10, 10);  // fully transparent
    CFrame frame(CRect(0, 0, 40, 200), nullptr, nullptr);
    CDrawContext context(&frame, frame.getSurface());
    context.setFillColor(kWhiteCColor);
    context.fillRect(CRect(0, 0, 40, 200));
    const std::vector<uint32_t> white = guitest::pixels(frame.getSurface(), 0, 0, 10, 10);
    clear->drawTransparent(&context, CRect(0, 0, 10, 10));
    EXPECT_EQ(guitest::pixels(frame.getSurface(), 0, 0, 10, 10), white);
    clear->draw(&context, CRect(0, 0, 10, 10));
    EXPECT_EQ(guitest::pixels(frame.getSurface(), 0, 0, 10, 10), std::vector<uint32_t>(100, 0u));
    clear->forget();

    // The last image of the strip, drawn through an offscreen, lands as it is.
    COffscreenContext offscreen(&frame, 22, 180);
    // Offset 41 × 22 = 902 selects the last image of the strip. The offscreen is then copied to
    // the window at (10, 10).
    tube->draw(&offscreen, CRect(0, 0, 22, 180), CPoint(41 * 22, 0));
    offscreen.copyFrom(&context, CRect(10, 10, 32, 190));
    EXPECT_EQ(guitest::pixels(frame.getSurface(), 10, 10, 22, 180),
              guitest::pixels(tube->getSurface(), 41 * 22, 0, 22, 180));
    // Nothing is drawn from outside the picture.
    const std::vector<uint32_t> before = guitest::pixels(frame.getSurface(), 0, 0, 40, 200);
    // Offset 924 is the strip's full width, so no pixel of the picture lies there and nothing
    // changes.
    tube->draw(&context, CRect(0, 0, 40, 200), CPoint(924, 0));
    EXPECT_EQ(guitest::pixels(frame.getSurface(), 0, 0, 40, 200), before);
}
