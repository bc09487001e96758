// The editor's own controls headless: what they draw (draw log) and what a
// scripted press tells the editor (a recording listener and control host).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/ZrnControls.h"
#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CFrame.h"
#include "platform/mac/UrlOpener.h"

using namespace gui;

namespace {

// The frame's bounds for every test here; each control is placed in window coordinates inside it,
// so the rectangles the tests expect are window positions.
constexpr CRect kWindow(0, 0, 732, 462);

// Hears everything the controls tell the editor, in order.
struct Recorder : CControlListener, ZrnControlHost {
    // Records the control's tag and its value through fmt, so a report reads like "value 4 0.55"
    // and compares as a string.
    void valueChanged(CDrawContext*, CControl* control) override {
        calls.push_back("value " + std::to_string(control->getTag()) + " " + fmt(control->getValue()));
    }
    // The answer goes back to the control; the About box test sets it to 1 to see a non-zero
    // answer end a modifier press before anything else is reported.
    int32_t controlModifierClicked(CDrawContext*, CControl*, int32_t buttons) override {
        calls.push_back("modifier " + std::to_string(buttons));
        return modifierAnswer;
    }
    void controlClicked(CControl* control) override { calls.push_back("clicked " + std::to_string(control->getTag())); }
    void fieldClicked(ZrnTextEdit* field, int32_t buttons) override {
        calls.push_back("field " + std::to_string(field->getTag()) + " " + std::to_string(buttons));
    }
    void toggleMidiLearn(int32_t tag) override { calls.push_back("learn " + std::to_string(tag)); }
    void setLastClickedSlider(int32_t tag) override { calls.push_back("last " + std::to_string(tag)); }
    void midiButtonClicked() override { calls.push_back("midi"); }
    // The "from" part appears only when a source control is passed, which tells a list's own
    // setFirstRow call (source given) apart from scrolling caused by a change of selection (no
    // source).
    void updateScrollBar(int32_t first, int32_t largest, CControl* source) override {
        calls.push_back("scroll " + std::to_string(first) + " " + std::to_string(largest) +
                        (source ? " from " + std::to_string(source->getTag()) : ""));
    }
    // Four significant digits hide float noise: a drag that lands on 0.550000011 is reported as
    // "0.55", and 0.2300000 as "0.23".
    static std::string fmt(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", v);
        return text;
    }
    // Hands back everything heard so far and empties the list, so each expectation sees only the
    // calls made since the previous take.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
    int32_t modifierAnswer = 0;
};

// An editor that records the edit gestures the frame passes on.
struct GestureEditor : AEffGUIEditor {
    GestureEditor() : AEffGUIEditor(nullptr) {}
    // The frame passes a drag's start and end here; tests check that a press that jumps without
    // dragging records no gesture at all.
    void beginEdit(int32_t tag) override { gestures.push_back("begin " + std::to_string(tag)); }
    void endEdit(int32_t tag) override { gestures.push_back("end " + std::to_string(tag)); }
    void doIdleStuff() override { ++idles; }
    std::vector<std::string> gestures;
    int idles = 0;
};

// Holds one bitmap, loaded by resource id, for the length of a test and calls forget on it at the
// end.
struct Bitmap {
    explicit Bitmap(int32_t id) : b(new CBitmap(id)) {}
    ~Bitmap() { b->forget(); }
    CBitmap* get() const { return b; }
    CBitmap* b;
};

struct ControlsFixture : ::testing::Test {
    // Every draw of the frame's views is recorded into log from the start; drawn clears it before
    // each use.
    ControlsFixture() { frame.setDrawLog(&log); }
    template <class T>
    T* add(T* view) {
        frame.addView(view);
        return view;
    }
    // Clears the log, draws the one view into a fresh context on the frame's surface and keeps
    // only the records of the wanted kind, so other views on the frame never show up in the
    // result.
    std::vector<DrawRecord> drawn(CView* view, DrawRecord::Kind kind) {
        log.clear();
        CDrawContext context(&frame, frame.getSurface());
        view->draw(&context);
        std::vector<DrawRecord> out;
        for (const DrawRecord& r : log)
            if (r.kind == kind) out.push_back(r);
        return out;
    }
    // Positions pushed here are what the press under test sees while it follows the mouse, taken
    // in the order pushed; a position pushed with no buttons ends the drag.
    ScriptedMouse& script() { return frame.scriptedMouse(); }

    GestureEditor editor;
    CFrame frame{kWindow, nullptr, &editor};
    Recorder rec;
    DrawLog log;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(ControlsFixture, DisabledNumberBoxAndSliderDrawNothingAndOnlyReportThePress) {
    Bitmap box(131), tube(129), back(128);
    auto* edit = add(new ZrnTextEdit(CRect(372, 115, 418, 135), &rec, 0, box.get(), "1.00"));
    auto* slider = add(new ZrnVerticalSliderLearnable(CRect(384, 151, 406, 331), &rec, 0, 151, 331, nullptr,
                                                      tube.get(), 42, CPoint(), kBottom));
    slider->setBackdrop(back.get());
    EXPECT_EQ(edit->getStyle(), kNoFrame);
    EXPECT_EQ(edit->getValue(), 0.0f);
    for (bool enabled : {true, false}) {
        // The same pair is drawn enabled, then disabled; only the disabled pass may draw no
        // bitmap.
        edit->enabled = slider->enabled = enabled;
        EXPECT_EQ(drawn(edit, DrawRecord::Bitmap).empty(), !enabled);
        EXPECT_EQ(drawn(slider, DrawRecord::Bitmap).empty(), !enabled);
    }
    // Both presses come while the controls are disabled: each reaches the listener only as
    // controlClicked, and neither starts editing nor moves the slider.
    frame.mouse(CPoint(380, 120), kLButton);
    frame.mouse(CPoint(390, 200), kLButton);
    EXPECT_EQ(rec.take(), (Calls{"clicked 0", "clicked 0"}));
    EXPECT_FALSE(edit->isEditing());
    EXPECT_EQ(slider->getValue(), 0.0f);

    // Enabled: the field is reported with the buttons, then editing starts;
    // losing the focus commits and puts the no-frame style back.
    edit->enabled = true;
    // The field is told the buttons exactly as pressed, shift included.
    frame.mouse(CPoint(380, 120), kLButton | kShift);
    EXPECT_EQ(rec.take(), (Calls{"clicked 0", "field 0 9"}));
    EXPECT_TRUE(edit->isEditing());
    // A frame style set while editing is there to show that losing the focus puts kNoFrame back.
    edit->setStyle(k3DIn);
    frame.onText("2");
    frame.setFocusView(nullptr);
    // Committing reports a value change, but the value stays 0; only the text becomes "2".
    EXPECT_EQ(rec.take(), (Calls{"value 0 0"}));
    EXPECT_STREQ(edit->getText(), "2");
    EXPECT_EQ(edit->getStyle(), kNoFrame);
}

TEST_F(ControlsFixture, WrappedTextBreaksAtTheBlankNearestItsShareOfTheText) {
    Bitmap units(134);
    auto* wrap = add(new ZrnTextEditWrap(CRect(372, 365, 418, 397), &rec, 2, 2, units.get(), ""));
    wrap->setFont(kNormalFontSmaller);
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"WWWWWWWW", {"WWWWWWWW"}},             // 8 characters: one line however wide
        {"iiiiiiiiiii", {"iiiiiiiiiii"}},       // narrower than 0.81 of the box
        {"abc defg ij", {"abc", "defg ij"}},    // blanks at 3 and 8: the one behind is nearer
        {"ABCDEFGHIJKLMNOPQRST", {"ABCDEFGHIJ", "KLMNOPQRST"}},
        {"Feedback Amount", {"Feedback", "Amount"}},
    };
    for (const auto& c : cases) {
        wrap->setText(c.text);
        std::vector<std::string> lines;
        std::vector<CRect> rects;
        for (const DrawRecord& r : drawn(wrap, DrawRecord::String)) {
            lines.push_back(r.name);
            rects.push_back(r.rect);
            EXPECT_EQ(r.font, kNormalFontSmaller);
        }
        EXPECT_EQ(lines, c.lines) << c.text;
        // Only the two-line cases have their rectangles checked.
        if (lines.size() == 2) {
            // 30 inner pixels in two lines of 15, 3 down and 4 closer.
            EXPECT_EQ(rects[0], CRect(373, 369, 417, 384));
            EXPECT_EQ(rects[1], CRect(373, 380, 417, 395));
        }
    }
    // The box measures in its own font whatever the context held before.
    wrap->setText("iiiiiiiiiii");
    CDrawContext context(&frame, frame.getSurface());
    // A much bigger font in the context would make the eleven narrow characters measure wider; the
    // single line drawn shows the box used its own small font.
    context.setFont(kNormalFontVeryBig);
    log.clear();
    wrap->draw(&context);
    EXPECT_EQ(log.size(), 2u);  // the background and one line
}

TEST_F(ControlsFixture, ListSelectionScrollingAndPresses) {
    auto* list = add(new ZrnListBox(CRect(160, 30, 306, 450), &rec, 3334, 50, nullptr));
    // The box is 420 pixels high and a row is 14, so 30 rows fit.
    ASSERT_EQ(list->getShownRows(), 30);
    EXPECT_EQ(list->getSelectedRow(), -1);
    // With nothing selected, moving back selects the last row, 49, and scrolls so it is the bottom
    // shown row: first row 50 - 30 = 20.
    EXPECT_TRUE(list->selectPrevious());
    EXPECT_EQ(list->getSelectedRow(), 49);
    EXPECT_EQ(list->getFirstRow(), 20);
    EXPECT_EQ(rec.take(), (Calls{"scroll 20 20"}));
    list->selectRow(-5);
    EXPECT_EQ(list->getSelectedRow(), -1);
    EXPECT_TRUE(list->selectNext());
    EXPECT_EQ(list->getSelectedRow(), 0);
    EXPECT_EQ(list->getFirstRow(), 0);
    list->selectRow(40);
    // Row 40 becomes the bottom shown row: 40 - 30 + 1 = 11.
    EXPECT_EQ(list->getFirstRow(), 11);
    list->selectRow(50);  // past the end: ignored
    EXPECT_EQ(list->getSelectedRow(), 40);
    // Selects the last row, then tries to move past it; selectNext refuses at the end of the list.
    EXPECT_FALSE((list->selectRow(49), list->selectNext()));
    list->setFirstRow(5, list);
    list->setFirstRow(100, list);
    list->setFirstRow(-1, list);
    // 100 is clamped to the largest first row, 20, while -1 is dropped with no report, so 20
    // stays.
    EXPECT_EQ(list->getFirstRow(), 20);
    // Deselecting with -5 and ignoring row 50 report nothing; only real scrolls appear here.
    EXPECT_EQ(rec.take(), (Calls{"scroll 0 20", "scroll 11 20", "scroll 20 20", "scroll 5 20 from 3334",
                                 "scroll 20 20 from 3334"}));

    // A click below the last row tells the editor and keeps the selection.
    list->setRowCount(3);
    list->selectRow(1);
    rec.take();
    // y = 102 falls in row 5, but only three rows exist: the press is still reported, with value
    // 0, and the selection stays on row 1.
    frame.mouse(CPoint(200, 30 + 14 * 5 + 2), kLButton);
    EXPECT_EQ(rec.take(), (Calls{"clicked 3334", "value 3334 0"}));
    EXPECT_EQ(list->getSelectedRow(), 1);
    // y = 71 is the last pixel of row 2 (30 + 28 to 30 + 41), which selects it.
    frame.mouse(CPoint(200, 30 + 14 * 2 + 13), kLButton);
    EXPECT_EQ(rec.take(), (Calls{"clicked 3334", "value 3334 0"}));
    EXPECT_EQ(list->getSelectedRow(), 2);

    // Rows keep 255 characters; odd counts and heights change nothing harmful.
    list->setRowText(0, std::string(300, 'x').c_str());
    EXPECT_EQ(std::string(list->getRowText(0)).size(), 255u);
    list->setRowText(3, "no such row");
    list->setRowText(-1, "no such row");
    EXPECT_EQ(list->getRowText(3), nullptr);
    // A zero row height is ignored, so the shown count stays 30 instead of being divided by zero.
    list->setRowHeight(0);
    EXPECT_EQ(list->getShownRows(), 30);
    // A negative count becomes 0, and moving the selection either way then fails.
    list->setRowCount(-4);
    EXPECT_EQ(list->getRowCount(), 0);
    EXPECT_FALSE(list->selectPrevious());
    EXPECT_FALSE(list->selectNext());
}

TEST_F(ControlsFixture, ListDrawsTheShownRowsWithTheSelectionHighlighted) {
    // 42 pixels of height at 14 per row: three rows are shown.
    auto* list = add(new ZrnListBox(CRect(24, 87, 141, 129), &rec, 3333, 5, nullptr));  // 3 rows shown
    list->setTextInset(4, 3);
    list->setHighlightColor(CColor{0, 0, 255, 255});
    list->setSelectedFontColor(CColor{212, 236, 255, 255});
    list->setFontColor(CColor{0, 0, 0, 255});
    list->setHoriAlign(kLeftText);
    for (int i = 0; i < 5; ++i) list->setRowText(i, ("Row " + std::to_string(i)).c_str());
    // Selecting row 3 makes it the bottom shown row, so the first shown row is 3 - 3 + 1 = 1.
    list->selectRow(3);  // scrolls: rows 1..3 shown
    const auto strings = drawn(list, DrawRecord::String);
    ASSERT_EQ(strings.size(), 3u);
    EXPECT_EQ(strings[0].name, "Row 1");
    // The inset puts the text 4 right and 3 down from the row's corner (24 + 4, 87 + 3), and its
    // bottom at 90 + 11, the 14-pixel row less the inset.
    EXPECT_EQ(strings[0].rect, CRect(28, 90, 141, 101));
    EXPECT_EQ(strings[2].colour, (CColor{212, 236, 255, 255}));
    EXPECT_EQ(strings[0].colour, (CColor{0, 0, 0, 255}));
    const auto fills = drawn(list, DrawRecord::Fill);
    ASSERT_EQ(fills.size(), 2u);  // back colour, then the selected row
    // The selected row is the third shown: 87 + 2 × 14 = 115 down to 129.
    EXPECT_EQ(fills[1].rect, CRect(24, 115, 141, 129));
    EXPECT_EQ(fills[1].colour, (CColor{0, 0, 255, 255}));
    list->setStyle(kNoDrawStyle);
    EXPECT_TRUE(drawn(list, DrawRecord::String).empty());
}

TEST_F(ControlsFixture, ColumnSliderImagesModifiersAndFineDrags) {
    Bitmap tube(129);
    auto* slider = add(new ZrnVerticalSliderLearnable(CRect(384, 151, 406, 331), &rec, 4, 151, 331, nullptr,
                                                      tube.get(), 42, CPoint(), kBottom));
    slider->setValue(1.0f);
    auto images = drawn(slider, DrawRecord::Bitmap);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].offset, CPoint(41 * 22, 0));  // image 41 of 42

    // v(y) = 1 - (y - 150) / 180; no handle, so the value jumps to the mouse.
    slider->setValue(0.2f);
    script().push(CPoint(395, 150), kLButton | kShift);
    script().push(CPoint(395, 60), kLButton | kShift);
    script().push(CPoint(395, 195), kLButton);
    script().push(CPoint(395, 195), 0);
    frame.mouse(CPoint(395, 240), kLButton);
    // The press at y = 240 gives 1 - 90/180 = 0.5. With shift, each move counts a tenth: 240 to
    // 150 is 90 px, or 0.5, so +0.05 gives 0.55, and 150 to 60 gives 0.6. Without shift the value
    // jumps to the mouse: y = 195 gives 0.75. The last push releases the button.
    EXPECT_EQ(rec.take(), (Calls{"clicked 4", "last 4", "value 4 0.5", "value 4 0.55", "value 4 0.6",
                                 "value 4 0.75"}));
    EXPECT_EQ(editor.gestures, (Calls{"begin 4", "end 4"}));

    script().clear();
    slider->setValue(0.2f);
    frame.mouse(CPoint(395, 240), kLButton | kShift);  // fine from the press on
    // Value 0.2 sits at y = 294; the press at 240 is 54 px, or 0.3, higher, and a tenth of that
    // gives 0.23.
    EXPECT_EQ(rec.take(), (Calls{"clicked 4", "last 4", "value 4 0.23"}));

    const struct {
        int32_t buttons;
        Calls calls;
        float value;
    } presses[] = {
        {kLButton | kControl, {"clicked 4", "last 4", "value 4 0.5"}, 0.5f},
        {kRButton, {"clicked 4", "learn 4"}, 0.2f},
        {kLButton | kApple, {"clicked 4", "learn 4"}, 0.2f},
        {kRButton | kShift, {"clicked 4", "last 4"}, 0.2f},
        {kLButton | kAlt, {"clicked 4", "last 4"}, 0.2f},
    };
    for (const auto& p : presses) {
        slider->setValue(0.2f);
        frame.draw();
        // Plain y = 300 would give about 0.17; the control press sets 0.5 instead, and the other
        // modifiers leave the value at 0.2.
        frame.mouse(CPoint(395, 300), p.buttons);
        EXPECT_EQ(rec.take(), p.calls) << p.buttons;
        EXPECT_FLOAT_EQ(slider->getValue(), p.value) << p.buttons;
    }
}

TEST_F(ControlsFixture, ScrollBarJumpsToAnEndOrDragsTheHandleWhereItWasHeld) {
    Bitmap handle(138), back(128);
    ASSERT_EQ(handle.get()->getHeight(), 24);
    auto* bar = add(new ZrnVerticalSliderLearnable(CRect(310, 94, 319, 432), &rec, 33337, 94, 408, handle.get(),
                                                   nullptr, 1, CPoint(), kTop));
    bar->scrollBarMode = true;
    bar->setBackdrop(back.get());
    bar->setValue(0.5f);
    // The handle's top travels from 94 to 408, 314 px, so 0.5 puts it at 94 + 157 = 251, 24 high.
    EXPECT_EQ(bar->handleRect(0.5f), CRect(310, 251, 319, 275));

    // A press above the handle jumps to the top end, value 0, without a drag gesture.
    frame.mouse(CPoint(314, 150), kLButton);  // above the handle
    EXPECT_EQ(rec.take(), (Calls{"clicked 33337", "last 33337", "value 33337 0"}));
    EXPECT_TRUE(editor.gestures.empty());

    bar->setValue(0.5f);
    script().push(CPoint(314, 295), kLButton);
    frame.mouse(CPoint(314, 265), kLButton);  // 14 below the handle's top
    EXPECT_EQ(editor.gestures, (Calls{"begin 33337", "end 33337"}));
    // The handle keeps the 14-pixel grip: the mouse at 295 puts its top at 281.
    EXPECT_EQ(bar->handleRect(bar->getValue()).top, 295 - 14);
    // Drawn: backdrop behind it, the handle where the value puts it.
    const auto images = drawn(bar, DrawRecord::Bitmap);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].offset, CPoint(310, 94));
    // The handle's rectangle is relative to the bar: 281 - 94 = 187 from its top.
    EXPECT_EQ(images[1].rect, CRect(0, 281 - 94, 9, 281 - 94 + 24));

    // A slider whose handle cannot move ignores the drag instead of
    // dividing by its range.
    auto* stuck = add(new ZrnVerticalSliderLearnable(CRect(500, 94, 509, 200), &rec, 33337, 94, 94,
                                                     handle.get(), nullptr, 1, CPoint(), kTop));
    // Its handle's top range is 94 to 94, so the press is reported but the value stays.
    stuck->setValue(0.3f);
    rec.take();
    frame.mouse(CPoint(504, 120), kLButton);
    EXPECT_EQ(rec.take(), (Calls{"clicked 33337", "last 33337"}));
    EXPECT_EQ(stuck->getValue(), 0.3f);
}

TEST_F(ControlsFixture, LabelsAndClipLights) {
    Bitmap led(189), clip(140);
    auto* label = add(new ZrnLabel(CRect(383, 146, 391, 154), led.get(), 2));
    // Two 8-pixel images: the second from 0.5 up; NaN and large negatives give the first, large
    // positives the second.
    const struct {
        float value;
        int32_t offset;
    } values[] = {{0.0f, 0}, {0.2f, 0}, {0.5f, 8}, {1.0f, 8},  // never below the last image
                  {std::nanf(""), 0}, {-1e30f, 0}, {1e30f, 8}};
    for (const auto& v : values) {
        label->setValue(v.value);
        const auto images = drawn(label, DrawRecord::Bitmap);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].offset, CPoint(0, v.offset)) << v.value;
    }
    // Setting the value it already has leaves the label clean; a different value marks it dirty.
    label->setValue(1e30f);  // the same value again: not dirty
    EXPECT_FALSE(label->isDirty());
    label->setValue(0.0f);
    EXPECT_TRUE(label->isDirty());

    auto* light = add(new ZrnOffButton(CRect(705, 61, 721, 77), &rec, 33349, clip.get()));
    frame.mouse(CPoint(710, 70), kLButton);  // dark: nothing
    EXPECT_TRUE(rec.take().empty());
    light->setValue(1.0f);
    // The lit light draws its second 16-pixel image.
    EXPECT_EQ(drawn(light, DrawRecord::Bitmap)[0].offset, CPoint(0, 16));
    frame.mouse(CPoint(710, 70), kRButton);
    EXPECT_TRUE(rec.take().empty());
    frame.mouse(CPoint(710, 70), kLButton);
    EXPECT_EQ(rec.take(), (Calls{"value 33349 1"}));
}

TEST_F(ControlsFixture, MidiLearnButtonReportsAReleaseOnItAndKeepsItsValue) {
    Bitmap midi(135);
    auto* button = add(new ZrnOnOffButtonSemiHidden(CRect(415, 23, 455, 43), &rec, 33334, midi.get()));
    // The third image, offset 40, shows only when pressed with a value of at least 0.5; pressed
    // below 0.5 still shows the first.
    const struct {
        float value;
        bool pressed;
        int32_t offset;
    } images[] = {{0.0f, false, 0}, {0.49f, true, 0}, {0.5f, false, 20}, {1.0f, true, 40}};
    for (const auto& i : images) {
        button->setValue(i.value);
        button->pressed = i.pressed;
        EXPECT_EQ(drawn(button, DrawRecord::Bitmap)[0].offset, CPoint(0, i.offset));
    }
    button->pressed = false;
    button->setValue(1.0f);

    // Each drag ends at the held position: the box's own corners (455, 43) and (415, 23) count as
    // on it, one pixel right of it (456) does not.
    const struct {
        CPoint lastHeld;
        bool reported;
    } releases[] = {{CPoint(455, 43), true}, {CPoint(456, 30), false}, {CPoint(415, 23), true}};
    for (const auto& r : releases) {
        script().push(CPoint(430, 30), kLButton);
        script().push(r.lastHeld, kLButton);
        log.clear();
        frame.mouse(CPoint(420, 30), kLButton);
        EXPECT_EQ(rec.take(), (r.reported ? Calls{"clicked 33334", "midi"} : Calls{"clicked 33334"}));
        EXPECT_EQ(button->getValue(), 1.0f);
        EXPECT_FALSE(button->pressed);
        // While held it showed its third image.
        bool third = false;
        // The pushed positions are on the button, so while held it drew its pressed, lit image.
        for (const DrawRecord& d : log) third |= d.name == "midi-button" && d.offset == CPoint(0, 40);
        EXPECT_TRUE(third);
    }
}

namespace {
std::vector<std::string> opened;
// Stands in for the URL launcher: records each address and returns 0 instead of opening anything.
int32_t recordUrl(const char* url) {
    opened.push_back(url);
    return 0;
}
}  // namespace

TEST_F(ControlsFixture, AboutBoxOpensItsLinkOnlyWhenClosedOnIt) {
    Bitmap about(139);
    const CRect display(276, 176, 516, 286);
    auto* box = add(new ZrnSplashScreen(CRect(530, 22, 640, 69), &rec, 33342, about.get(), display, CPoint(),
                                        CRect(13, 76, 218, 89), "https://example.org/about"));
    // The link rectangle is relative to the display: 276 + 13 = 289 and 176 + 76 = 252 to 276 +
    // 218 = 494 and 176 + 89 = 265.
    EXPECT_EQ(box->getLinkRect(), CRect(289, 252, 494, 265));
    // The previous launcher is kept and put back at the end of the test.
    const mac::UrlLauncher before = mac::setUrlLauncher(recordUrl);
    opened.clear();

    // Closing at either corner of the link opens it, so both edges count; closing elsewhere in the
    // display only closes.
    const struct {
        CPoint closeAt;
        bool opens;
    } closes[] = {{CPoint(494, 265), true}, {CPoint(300, 200), false}, {CPoint(289, 252), true}};
    for (const auto& c : closes) {
        frame.mouse(CPoint(600, 40), kLButton);
        EXPECT_EQ(frame.getModalView(), box);
        EXPECT_EQ(box->getViewSize(), display);
        EXPECT_EQ(rec.take(), (Calls{"clicked 33342", "value 33342 1"}));
        frame.mouse(c.closeAt, kLButton);
        EXPECT_EQ(rec.take(), (Calls{"clicked 33342", "value 33342 0"}));
        EXPECT_EQ(frame.getModalView(), nullptr);
        EXPECT_EQ(box->getViewSize(), CRect(530, 22, 640, 69));
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(opened[0], "https://example.org/about");
        }
        opened.clear();
    }

    // A modifier press asks the listener first; a non-zero answer ends it.
    rec.modifierAnswer = 1;
    // The listener answers 1, so the box neither opens nor reports a value, and its value stays 0.
    frame.mouse(CPoint(600, 40), kLButton | kShift);
    EXPECT_EQ(rec.take(), (Calls{"clicked 33342", "modifier 9"}));
    EXPECT_EQ(box->getValue(), 0.0f);

    // The address keeps 255 characters; without one nothing opens.
    ZrnSplashScreen longLink(CRect(0, 0, 10, 10), &rec, 1, nullptr, display, CPoint(), CRect(),
                             ("https://" + std::string(300, 'a')).c_str());
    // An address longer than 255 characters is cut to 255; with none, getLinkAddress returns
    // nullptr.
    EXPECT_EQ(std::string(longLink.getLinkAddress()).size(), 255u);
    ZrnSplashScreen noLink(CRect(0, 0, 10, 10), &rec, 1, nullptr, display, CPoint(), CRect(), nullptr);
    EXPECT_EQ(noLink.getLinkAddress(), nullptr);
    mac::setUrlLauncher(before);
}

TEST_F(ControlsFixture, KickAndRandomiseButtons) {
    Bitmap arrow(136), small(188);
    add(new ZrnKickButton(CRect(308, 86, 320, 94), &rec, 33335, 8, arrow.get()));
    frame.mouse(CPoint(310, 90), kLButton);
    // A kick press reports 1, then 0 right away.
    EXPECT_EQ(rec.take(), (Calls{"clicked 33335", "value 33335 1", "value 33335 0"}));

    auto* dice = add(new ZrnRandomizeKickButton(CRect(322, 23, 362, 43), &rec, 33338, 20, small.get()));
    frame.mouse(CPoint(330, 30), kLButton);
    EXPECT_FALSE(dice->secondMode);
    EXPECT_EQ(rec.take(), (Calls{"clicked 33338", "value 33338 1", "value 33338 0"}));

    // A right press or an apple press switches the dice to its second mode, and each still kicks 1
    // then 0.
    for (int32_t secondary : {kRButton, kLButton | kApple}) {
        frame.mouse(CPoint(330, 30), secondary);  // released already
        EXPECT_TRUE(dice->secondMode);
        EXPECT_EQ(rec.take(), (Calls{"clicked 33338", "value 33338 1", "value 33338 0"}));
    }
    // Held: lit while the mouse is on it, then back to 0.
    editor.gestures.clear();
    // The second position is off the button, so the value drops to 0 there, and once more when the
    // drag ends.
    script().push(CPoint(330, 30), kRButton);
    script().push(CPoint(380, 30), kRButton);
    frame.mouse(CPoint(330, 30), kRButton);
    EXPECT_EQ(rec.take(), (Calls{"clicked 33338", "value 33338 1", "value 33338 0", "value 33338 0"}));
    EXPECT_EQ(editor.gestures, (Calls{"begin 33338", "end 33338"}));

    // The second-mode image would lie past the two-image bitmap: the lit
    // image shows instead.
    dice->setValue(1.0f);
    // Two 20-pixel images only: the lit image at 20 shows in either mode.
    EXPECT_EQ(drawn(dice, DrawRecord::Bitmap)[0].offset, CPoint(0, 20));
    dice->secondMode = false;
    EXPECT_EQ(drawn(dice, DrawRecord::Bitmap)[0].offset, CPoint(0, 20));
    // 3 is clamped to 1 before drawing, so the lit image is drawn and the value reads back as 1.
    dice->setValue(3.0f);  // kept within range before drawing
    EXPECT_EQ(drawn(dice, DrawRecord::Bitmap)[0].offset, CPoint(0, 20));
    EXPECT_EQ(dice->getValue(), 1.0f);
}
