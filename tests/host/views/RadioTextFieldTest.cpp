// The radio group (buttons, steps, hilites, the highlight frame) and the
// text field (descriptions, typing, arrows, commits, host changes while
// editing).
#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "host/views/RadioGroupControlEditor.h"
#include "host/views/StaticTextView.h"
#include "host/views/TextControlEditor.h"
#include "platform/mac/MacTextEdit.h"
#include "tests/host/views/ControlFixture.h"

namespace {

using namespace viewtest;

// Packs a 16-bit-per-channel colour into a Pixel by keeping each channel's high byte: red in the
// top byte, then green and blue, with 0xFF in the lowest byte. For example, {0xFFFF, 0xCCCC,
// 0x0000} becomes 0xFFCC00FF.
constexpr mac::Pixel rgb(const mac::RGBColor& c) {
    return mac::Pixel{static_cast<uint8_t>(c.red >> 8)} << 24 | mac::Pixel{static_cast<uint8_t>(c.green >> 8)} << 16 |
           mac::Pixel{static_cast<uint8_t>(c.blue >> 8)} << 8 | 0xFFu;
}

// ---- the radio group ---------------------------------------------------------------------

class RadioGroup : public ControlFixture {
protected:
    // A control of `steps` steps and a group of `buttons` buttons, 20 pixels
    // wide each, side by side from (10, 10).
    void build(int32_t steps, int buttons, const std::string& options = "") {
        // The step count is spliced into the control's description. The empty rect is enough
        // because the group finds the control only through its 'mode' ID.
        control = place<CControlView>("!ProcessControl (('mode') (\"Mode\" " + std::to_string(steps) + " 0))",
                                      {0, 0, 0, 0});
        // Rects are {top, left, bottom, right}, so the group spans every button. With four buttons
        // the right edge is 10 + 20 * 4 = 90.
        radio = place<CRadioGroupControlEditor>("!RadioGroup (('grp1') ('mode') (" + options + "))",
                                                {10, 10, 30, static_cast<int16_t>(10 + 20 * buttons)});
        ASSERT_NE(radio, nullptr);
        for (int i = 0; i < buttons; ++i) {
            const auto left = static_cast<int16_t>(10 + 20 * i);
            // Button i covers h from 10 + 20i to 30 + 20i and v from 10 to 30. B1 therefore spans
            // 30..50, which is why presses at (40, 20) land on it and its centre is (40, 20).
            add(radio, "B" + std::to_string(i), {10, left, 30, static_cast<int16_t>(left + 20)});
        }
        // Links must be resolved before the assert, because the group is bound to the control only
        // by the 'mode' ID in its description.
        root->ResolveLinks();
        ASSERT_EQ(radio->GetControlView(), control);
        open();
    }
    // A press at a local point whose mouse-down sample is the one taken last.
    void press(int16_t h, int16_t v, uint32_t message = 0) {
        // The sample is stored in global coordinates, v before h, with the button down. A press
        // that reads the latest sample then sees this point.
        mac::noteMouseSample(mac::MouseSample{mac::Point{static_cast<int16_t>(v + kGlobalTop),
                                                         static_cast<int16_t>(h + kGlobalLeft)},
                                              true, 0});
        root->MouseDown(click(h, v, message));
    }
    // Setting the value alone changes no hilite. The editors follow only when UpdateEditors pushes
    // the new value to them.
    void show(int32_t value) {
        control->SetValue(value);
        control->UpdateEditors();
    }
    // Clearing the log makes each call return only the hilite changes since the previous call.
    Log hilites() {
        Log kept = entries("Hilite");
        log.clear();
        return kept;
    }

    CControlView* control = nullptr;
    CRadioGroupControlEditor* radio = nullptr;
};

TEST_F(RadioGroup, ButtonsBeyondTheStepsChangeNothingAndHilitesFollowTheValue) {
    // Three steps over four buttons means INT32_MIN, 0 and INT32_MAX map to B0, B1 and B2. B3 has
    // no step of its own.
    build(3, 4);
    EXPECT_EQ(hilites(), Log{"B1.Hilite(on)"});   // bound at the value 0, nothing hilited before
    show(INT32_MIN);
    EXPECT_EQ(hilites(), (Log{"B1.Hilite(off)", "B0.Hilite(on)"}));
    press(80, 20);                                 // the fourth button
    EXPECT_EQ(control->GetValue(), INT32_MIN);
    // At v = 35 the press is below the buttons' bottom edge of 30.
    press(85, 35);                                 // outside every button
    EXPECT_EQ(control->GetValue(), INT32_MIN);
    // The yields count is taken here so the checks below measure only the press that sets a value.
    const int yields = group.yields;
    press(40, 20);
    EXPECT_EQ(control->GetValue(), 0);
    EXPECT_EQ(group.yields, yields + 1);
    EXPECT_TRUE(hilites().empty());   // the hilite waits for the control
    show(0);
    EXPECT_EQ(hilites(), (Log{"B0.Hilite(off)", "B1.Hilite(on)"}));
    EXPECT_EQ(radio->GetCenter().h, 40);
    EXPECT_EQ(radio->GetCenter().v, 20);
    press(40, 20);   // the current button: nothing set
    EXPECT_EQ(group.yields, yields + 1);
    show(0);
    EXPECT_TRUE(hilites().empty());
}

TEST_F(RadioGroup, TheEndsOfTheRangeHiliteTheEndButtonsAndAStepWithoutOneNone) {
    // With two steps the range splits into B0 for INT32_MIN and B1 for INT32_MAX.
    build(2, 2);
    show(INT32_MIN);
    hilites();
    show(0x7FFFFFFF);
    EXPECT_EQ(hilites(), (Log{"B0.Hilite(off)", "B1.Hilite(on)"}));
    // 0x80000000 read as int32_t is INT32_MIN, so B0 is hilited again.
    show(static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(hilites(), (Log{"B1.Hilite(off)", "B0.Hilite(on)"}));
}

TEST_F(RadioGroup, AStepWithoutAButtonUnhilitesTheOldOne) {
    // Three steps but only two buttons: the top step, INT32_MAX, has no button.
    build(3, 2);
    show(INT32_MIN);
    hilites();
    show(INT32_MAX);
    EXPECT_EQ(hilites(), Log{"B0.Hilite(off)"});
    EXPECT_EQ(radio->GetCurrentButton(), nullptr);
    // Without a button the centre is the group's.
    EXPECT_EQ(radio->GetCenter().h, 30);
    // This recomputes the group from the control before the next value is shown, so show(0)
    // hilites only B1.
    radio->InvalidateFromControl();
    show(0);
    EXPECT_EQ(hilites(), Log{"B1.Hilite(on)"});
}

TEST_F(RadioGroup, ASyntheticClickFollowsTheMouseWhileTheButtonIsHeld) {
    build(3, 3);
    show(INT32_MIN);
    // Only the samples taken after the synthetic click's own point count. The last one, held at h
    // 60 over B2, sets the third step, INT32_MAX.
    mouseAt(40, 20, true);
    mouseAt(60, 20, true);
    mouseAt(60, 20, false);
    press(20, 20, kSyntheticClickMessage);
    EXPECT_EQ(control->GetValue(), INT32_MAX);
    // A plain click selects once, whatever the mouse does afterwards.
    show(INT32_MIN);
    mouseAt(40, 20, true);
    mouseAt(60, 20, false);
    // The plain press lands on B0, which already matches INT32_MIN, so the later samples over B2
    // change nothing.
    press(20, 20);
    EXPECT_EQ(control->GetValue(), INT32_MIN);
}

TEST_F(RadioGroup, TheHighlightFrameComesAndGoesWithTheHighlight) {
    build(3, 3, "\"other\" \"EnableHighlight\"");
    EXPECT_TRUE(radio->IsHighlightEnabled());
    root->Update(nullptr);
    takeInvalid();
    // Code 3 gives the yellow frame checked below. Both the group rect's top-left pixel and its
    // bottom-right pixel at (69, 29) carry it.
    control->SetHighlightInfo(3, 0, "");
    control->SetHighlighted(true);
    EXPECT_EQ(pixel(10, 10), rgb({0xFFFF, 0xCCCC, 0x0000}));
    EXPECT_EQ(pixel(69, 29), rgb({0xFFFF, 0xCCCC, 0x0000}));
    control->SetHighlighted(false);
    // Removing the highlight invalidates exactly the group rect, 10..70 by 10..30.
    EXPECT_EQ(text(takeInvalid().at(0)), text(mac::Rect{10, 10, 30, 70}));
    root->Update(nullptr);
    EXPECT_NE(pixel(10, 10), rgb({0xFFFF, 0xCCCC, 0x0000}));
    EXPECT_TRUE(takeInvalid().empty());   // withdrawn once
    root->Update(nullptr);
    EXPECT_TRUE(takeInvalid().empty());

    const struct {
        int16_t code;
        mac::RGBColor colour;
    } frames[] = {{0, {0xFFFF, 0, 0}}, {1, {0, 0, 0xAAAA}}, {2, {0, 0xDDDD, 0}}, {7, {0, 0xDDDD, 0}}};
    control->SetHighlighted(true);
    for (const auto& f : frames) {
        control->SetHighlightInfo(f.code, 0, "");
        EXPECT_EQ(pixel(10, 10), rgb(f.colour)) << f.code;
    }
}

TEST_F(RadioGroup, OnlyTheExactOptionStringEnablesTheFrameAndOthersAreIgnored) {
    // The option is compared case-sensitively, so "enableHighlight" leaves the frame off.
    build(3, 3, "\"enableHighlight\"");
    EXPECT_FALSE(radio->IsHighlightEnabled());
    control->SetHighlighted(true);
    EXPECT_NE(pixel(10, 10), rgb({0x0000, 0xDDDD, 0x0000}));

    CRadioGroupControlEditor reader;
    // A number in the option list fails the read, a missing list fails with a different code, and
    // an empty list reads without error.
    EXPECT_EQ(readCode(reader, "!RadioGroup (('grp1') ('mode') (\"a\" 5))"), -7400);
    CRadioGroupControlEditor missing;
    EXPECT_EQ(readCode(missing, "!RadioGroup (('grp1') ('mode'))"), -7053);
    CRadioGroupControlEditor empty;
    EXPECT_EQ(readCode(empty, "!RadioGroup (('grp1') ('mode') ())"), 0);
}

// ---- the text field ------------------------------------------------------------------------

// Digits and letters are typed, as is Backspace; a text of digits parses to
// its length, anything else is refused.
class FieldProcess : public ProcessDouble {
public:
    using ProcessDouble::ProcessDouble;
    int32_t IsControlKeyAcceptable(int32_t, int16_t character, char* answer) override {
        *answer = (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') || character == 8;
        return 0;
    }
    // Every call is logged with its index and text before parsing, so tests can check both what
    // was committed and whether parsing ran at all.
    int32_t GetControlValueFromString(int32_t index, int32_t* value, char* text) override {
        log.push_back("parse " + std::to_string(index) + " " + text);
        const size_t length = std::strlen(text);
        // The parse fails at the first non-digit. Otherwise the value is the text's length, so
        // "123" parses to 3.
        for (size_t i = 0; i < length; ++i)
            if (text[i] < '0' || text[i] > '9') return -7401;
        *value = static_cast<int32_t>(length);
        return 0;
    }
};

class TextField : public ControlFixture {
protected:
    void build(const std::string& options = "") {
        auto* made = place<CProcessControlView>("!ProcessControl (('gain') (\"Gain\" 3 0))", {0, 0, 0, 0});
        ASSERT_NE(made, nullptr);
        control = made;
        // The control is attached at index 1. That index is why the parse and set entries read "1"
        // and the value text begins "#1:".
        made->AttachToProcess(&process, 1, false);
        field = place<CTextControlEditor>("!TextEditor (('fld1') ('gain' " + options + "))", {10, 10, 30, 100});
        ASSERT_NE(field, nullptr);
        // The field's text view is a StaticText subview. Without it, the field opens no edit
        // record, as the last test shows.
        std::unique_ptr<CPlugInView> label = make("!StaticText (('text') ())", {0, 0, 5, 5});
        ASSERT_NE(label, nullptr);
        label->SetClickable(false);   // as a disabled dialog item: clicks go to the field
        field->AddSubview(label.release(), false);
        root->ResolveLinks();
        ASSERT_NE(field->GetTextView(), nullptr);
        open();
        root->Activate();
    }
    std::string shown() const {
        unsigned char out[256] = {};
        field->GetTextView()->GetText(out);
        // GetText fills a length-prefixed string: byte 0 holds the count and the characters
        // follow.
        return std::string(reinterpret_cast<const char*>(out + 1), out[0]);
    }
    std::string typed() const {
        mac::TEHandle te = field->GetEditRecord();
        return te ? std::string(*mac::TEGetText(te), static_cast<size_t>((*te)->teLength)) : "(none)";
    }
    uint8_t keyIn(int16_t key) {
        // The value 9 is a sentinel. Any other result proves that HandleKey wrote the handled
        // flag.
        uint8_t handled = 9;
        field->HandleKey(key, &handled);
        return handled;
    }
    void type(const std::string& keys) {
        for (char k : keys) keyIn(k);
    }
    Log sets() const { return process.calls("set"); }
    Log parses() const { return process.calls("parse"); }

    // The one control starts at INT32_MAX, the top of its three steps. The label therefore first
    // shows "#1:" followed by INT32_MAX.
    FieldProcess process{{{3, INT32_MAX, 0}}};
    CControlView* control = nullptr;
    CTextControlEditor* field = nullptr;
};

TEST_F(TextField, ItShowsTheValueTextInItsLabelAndOpensARightAlignedRecordOnIt) {
    build();
    EXPECT_EQ(shown(), "#1:" + std::to_string(INT32_MAX));
    EXPECT_EQ(text(field->GetTextView()->GetRect()), text(mac::Rect{10, 10, 30, 100}));
    // Before BeginFocus there is no edit record, so keys are not taken.
    EXPECT_EQ(keyIn('5'), 0);   // no record yet
    field->BeginFocus();
    ASSERT_NE(field->GetEditRecord(), nullptr);
    EXPECT_EQ(typed(), shown());
    EXPECT_EQ((*field->GetEditRecord())->selStart, 0);
    EXPECT_EQ((*field->GetEditRecord())->selEnd, static_cast<int16_t>(shown().size()));
    EXPECT_EQ((*field->GetEditRecord())->just, mac::teJustRight);
    // The record's view rect is the field rect inset by 3 at the top, 1 at the left, 1 at the
    // bottom and 3 at the right.
    EXPECT_EQ(text((*field->GetEditRecord())->viewRect), text(mac::Rect{13, 11, 29, 97}));
    EXPECT_TRUE(field->GetTextView()->GetHilite());
    EXPECT_TRUE(field->CanFocus());
    control->SetHighlighted(true);
    EXPECT_FALSE(field->IsHighlighted());
    // A field deleted while editing takes its record with it (the leak
    // checker of sanitized builds sees it otherwise).
    root.reset();
}

TEST_F(TextField, ArrowsStepWithinTheRangeAndAreAlwaysTaken) {
    build();
    field->BeginFocus();
    // 0x1E steps up. At INT32_MAX there is no higher step, yet the key is still reported as taken.
    EXPECT_EQ(keyIn(0x1E), 1);   // at the last step
    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(keyIn('!'), 0);    // refused and no arrow
    // 0x1F steps down. From INT32_MAX it sets the middle step, 0, and then INT32_MIN. At INT32_MIN
    // a further press sets nothing.
    EXPECT_EQ(keyIn(0x1F), 1);
    EXPECT_EQ(sets(), Log{"set 1 0"});
    EXPECT_EQ(keyIn(0x1F), 1);
    EXPECT_EQ(keyIn(0x1F), 1);   // at the first step
    EXPECT_EQ(sets(), (Log{"set 1 0", "set 1 " + std::to_string(INT32_MIN)}));
}

TEST_F(TextField, ReverseExchangesTheArrows) {
    build("reverse");
    field->BeginFocus();
    // With reverse, 0x1F moves toward the top step, where there is nothing to set. 0x1E then steps
    // down to 0.
    EXPECT_EQ(keyIn(0x1F), 1);
    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(keyIn(0x1E), 1);
    EXPECT_EQ(sets(), Log{"set 1 0"});
}

TEST_F(TextField, CommittingParsesTheFirst30TypedCharacters) {
    build();
    field->BeginFocus();
    type("1234567890123456789012345678901234567890");
    EXPECT_EQ(typed().size(), 40u);
    EXPECT_TRUE(field->IsModified());
    field->EndFocus(true);
    // Only the first 30 of the 40 characters reach the parser, so the parsed length, and thus the
    // value set, is 30.
    EXPECT_EQ(parses(), Log{"parse 1 123456789012345678901234567890"});
    EXPECT_EQ(sets(), Log{"set 1 30"});
    EXPECT_EQ(field->GetEditRecord(), nullptr);
    EXPECT_FALSE(field->GetTextView()->GetHilite());
}

TEST_F(TextField, NothingIsCommittedWithoutATypedTextToAccept) {
    const struct {
        const char* keys;
        bool accept;
        bool parsed;
    } cases[] = {
        {"", true, false},          // no typed key
        {"12\b\b", true, false},    // typed, then emptied
        {"12", false, false},       // cancelled
        {"12\x1e", true, false},    // an arrow since the last typed key
        {"1a", true, true},         // refused by the parser
    };
    build();
    int32_t value = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        process.log.clear();
        field->BeginFocus();
        type(c.keys);
        // The value text that comes back is the control's current one.
        process.controls[0].value = ++value;
        field->EndFocus(c.accept);
        EXPECT_EQ(parses().size(), c.parsed ? 1u : 0u);
        // Only the arrow case may log a set, and that set comes from the arrow's step, not from a
        // commit.
        EXPECT_TRUE(sets().empty() || std::string(c.keys).find('\x1e') != std::string::npos);
        EXPECT_EQ(shown(), "#1:" + std::to_string(value));
        EXPECT_EQ(field->GetEditRecord(), nullptr);
    }
}

TEST_F(TextField, AHostChangeWhileEditingReplacesTheTypedText) {
    build();
    field->BeginFocus();
    type("77");
    process.controls[0].value = 5;
    // The host's new value replaces the typed "77", with the whole text selected.
    control->UpdateEditors();
    EXPECT_EQ(shown(), "#1:5");
    EXPECT_EQ(typed(), "#1:5");
    EXPECT_EQ((*field->GetEditRecord())->selStart, 0);
    EXPECT_EQ((*field->GetEditRecord())->selEnd, 4);
}

TEST_F(TextField, TheTreeGivesTheFocusOnAClickAndCommitsOnReturn) {
    build();
    // The point (50, 20) lies inside the field's rect 10..100 by 10..30, so the root gives the
    // field the focus and opens its record.
    clickAt(50, 20);
    EXPECT_EQ(root->GetFocusView(), field);
    ASSERT_NE(field->GetEditRecord(), nullptr);
    uint8_t handled = 0;
    root->KeyDown(key('4'), &handled);
    EXPECT_EQ(handled, 1);
    // The record begins with all the text selected, so the first key replaces it.
    EXPECT_EQ(typed(), "4");
    root->KeyDown(key(13), &handled);
    // Return commits "4", which the parser turns into its length, 1. Committing also drops the
    // focus.
    EXPECT_EQ(sets(), Log{"set 1 1"});
    EXPECT_EQ(root->GetFocusView(), nullptr);

    // Losing the window's port cancels: nothing is committed.
    process.log.clear();
    clickAt(50, 20);
    root->KeyDown(key('4'), &handled);
    // Removing the port ends editing without a commit, so neither a parse nor a set is logged.
    root->SetGrafPort(nullptr);
    EXPECT_EQ(field->GetEditRecord(), nullptr);
    EXPECT_FALSE(field->GetTextView()->GetHilite());
    EXPECT_TRUE(sets().empty());
    EXPECT_TRUE(parses().empty());
}

TEST_F(TextField, DescriptionsNameTheControlAndReverse) {
    const struct {
        const char* group;
        int32_t code;
        uint32_t id;
        bool reverse;
    } cases[] = {
        {"reverse", 0, kNoViewID, true},
        {"'gain'", 0, fourCC("gain"), false},
        {"'gain' reverse 'vol2'", 0, fourCC("vol2"), true},
        {"", -7053, kNoViewID, false},
        {"'gain' left", -7400, fourCC("gain"), false},
        {"'gain' 5", -7400, fourCC("gain"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        CTextControlEditor reader;
        EXPECT_EQ(readCode(reader, std::string("!TextEditor (('fld1') (") + c.group + "))"), c.code);
        EXPECT_EQ(reader.GetControlViewID(), c.id);
        EXPECT_EQ(reader.IsReverse(), c.reverse);
    }
    CTextControlEditor missing;
    EXPECT_EQ(readCode(missing, "!TextEditor (('fld1'))"), -7053);
}

TEST_F(TextField, AFieldWithoutALabelOpensNothing) {
    // 'NONE' links to no control and the field has no label subview, so there is no text view to
    // edit.
    auto* lone = place<CTextControlEditor>("!TextEditor (('fld2') ('NONE'))", {40, 10, 60, 100});
    ASSERT_NE(lone, nullptr);
    root->ResolveLinks();
    open();
    lone->BeginFocus();
    EXPECT_EQ(lone->GetEditRecord(), nullptr);
    // Ending focus and updating with no record open must return without effect.
    lone->EndFocus(true);
    lone->UpdateFromControl();
}

}  // namespace
