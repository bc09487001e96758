// Control views and the control editor base: descriptions, steps and their
// values, value texts, highlights, the editor chain, binding by ID, and
// clicks framed by the process's touch and release.
#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "host/core/DAEError.h"
#include "host/core/ProcessGroupInterface.h"
#include "tests/host/views/ControlFixture.h"

namespace {

using namespace viewtest;

// An editor that counts its refreshes and redraws.
class EditorProbe : public CControlEditor {
public:
    // Replaces the base refresh with a bare count, so the tests can see how often a control pushes
    // its state to this editor.
    void UpdateFromControl() override { ++refreshes; }
    // Counts the redraw and then still draws through the base, so the highlight tests can compare
    // `redraws` before and after each change.
    void Update(const mac::Rect* area) override {
        ++redraws;
        CControlEditor::Update(area);
    }
    // Counts and forwards. A plain click raises `tracks`, while an option-click sets the default
    // without tracking and leaves it unchanged.
    void TrackMouse(const mac::EventRecord& event, bool synthetic) override {
        ++tracks;
        CControlEditor::TrackMouse(event, synthetic);
    }
    int refreshes = 0, redraws = 0, tracks = 0;
};

// Reads a length-prefixed string: byte 0 is the count, and that many characters follow. For
// example {3,'a','b','c'} gives "abc". Bytes past the count are never read, so filler left in a
// buffer does not show.
std::string pascal(const unsigned char* text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

using ControlViews = ControlFixture;

// The first group holds the ID, the own plate colour index 5 and the plate flag. The second group
// holds the name, 101 steps, value 0 and default 5. When the default is left out, as in `plain`,
// it reads as 0.
TEST_F(ControlViews, AProcessControlDescriptionGivesNameStepsValueDefaultAndPlate) {
    std::unique_ptr<CPlugInView> made = make("!ProcessControl (('gain' 5 plate) (\"Gain\" 101 0 5))");
    auto* control = dynamic_cast<CProcessControlView*>(made.get());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetID(), fourCC("gain"));
    EXPECT_TRUE(control->IsPlate());
    EXPECT_EQ(control->GetOwnPlateColorIndex(), 5);
    EXPECT_EQ(control->GetNumSteps(), 101);
    EXPECT_EQ(control->GetValue(), 0);
    EXPECT_EQ(control->GetDefaultValue(), 5);
    EXPECT_TRUE(control->IsProcessControlView());
    // GetName writes a length-prefixed string into this buffer, which `pascal` then reads back.
    unsigned char name[kControlNameCapacity];
    control->GetName(name);
    EXPECT_EQ(pascal(name), "Gain");

    std::unique_ptr<CPlugInView> plain = make("!ProcessControl (('gain') (\"Gain\" 101 0))");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<CControlView*>(plain.get())->GetDefaultValue(), 0);

    // A name longer than 63 characters is cut.
    const std::string longName(80, 'n');
    // The 80-character name comes back as only its first 63 characters.
    std::unique_ptr<CPlugInView> named = make("!ProcessControl (('gain') (\"" + longName + "\" 2 0))");
    ASSERT_NE(named, nullptr);
    dynamic_cast<CControlView*>(named.get())->GetName(name);
    EXPECT_EQ(pascal(name), longName.substr(0, 63));
}

// Each text is wrong in a different way: a fifth number in the second group, a missing value, a
// missing second group, no name string, and a literal where the default goes. `readCode` gives the
// code ReadDescription throws for it, and `make` gives null, so a read that fails never yields a
// view.
TEST_F(ControlViews, ABrokenGroupLeavesAnOrdinaryItem) {
    const struct {
        const char* text;
        int32_t code;
    } cases[] = {
        {"!ProcessControl (('gain') (\"Gain\" 101 0 5 6))", -7400},
        {"!ProcessControl (('gain') (\"Gain\" 101))", -7053},
        {"!ProcessControl (('gain'))", -7053},
        {"!ProcessControl (('gain') (101 0 5))", -7400},
        {"!ProcessControl (('gain') (\"Gain\" 101 0 'dflt'))", -7400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh view for each case, so nothing read in an earlier case carries over.
        CProcessControlView view;
        EXPECT_EQ(readCode(view, c.text), c.code);
        EXPECT_EQ(make(c.text), nullptr);
    }
}

// An unattached CControlView has one step, value INT32_MIN and default 0, and with one step every
// index maps to INT32_MIN. Once attached, the steps run from INT32_MIN to INT32_MAX. With 4 steps
// the spacing is 4294967295 / 3 = 1431655765, so INT32_MIN + 1431655765 = -715827883, the next
// value is 715827882, and the last is INT32_MAX.
TEST_F(ControlViews, StepsMapToValuesWithAnExactMiddleAndBack) {
    CControlView control;
    EXPECT_EQ(control.GetNumSteps(), 1);
    EXPECT_EQ(control.GetValue(), INT32_MIN);
    EXPECT_EQ(control.GetDefaultValue(), 0);
    EXPECT_EQ(control.GetStepIndex(), 0);
    for (int32_t index : {-1, 0, 1, 7}) EXPECT_EQ(control.StepIndexToValue(index), INT32_MIN) << index;

    // Controls 1 to 4 have 3, 4, 2 and 5 steps, all at value 0. The view takes its step count from
    // whichever control it is attached to.
    ProcessDouble process({{3, 0, 0}, {4, 0, 0}, {2, 0, 0}, {5, 0, 0}});
    CProcessControlView view;
    const struct {
        int32_t control;
        std::vector<int32_t> values;
    } cases[] = {
        {1, {INT32_MIN, 0, INT32_MAX}},
        {2, {INT32_MIN, -715827883, 715827882, INT32_MAX}},
        {3, {INT32_MIN, INT32_MAX}},
    };
    for (const auto& c : cases) {
        view.AttachToProcess(&process, c.control, false);
        for (size_t i = 0; i < c.values.size(); ++i) {
            SCOPED_TRACE(std::to_string(c.control) + "/" + std::to_string(i));
            const auto index = static_cast<int32_t>(i);
            EXPECT_EQ(view.StepIndexToValue(index), c.values[i]);
            // SetStepIndex writes through to the double. GetValue then reads back the mapped
            // value, and GetStepIndex maps it back to the same index, so both directions are
            // checked together.
            view.SetStepIndex(index);
            EXPECT_EQ(view.GetValue(), c.values[i]);
            EXPECT_EQ(view.GetStepIndex(), index);
        }
    }
    // Five steps: 0 and -1 both sit on the middle one.
    view.AttachToProcess(&process, 4, false);
    // The value is set on the double directly, not through the view, so only the value-to-index
    // direction is tested. With five steps, 0 is step 2, and -1 lands on step 2 as well rather
    // than step 1.
    process.controls[3].value = 0;
    EXPECT_EQ(view.GetStepIndex(), 2);
    EXPECT_EQ(view.StepIndexToValue(2), 0);
    process.controls[3].value = -1;
    EXPECT_EQ(view.GetStepIndex(), 2);
}

// A plain control shows the upper 16 bits as a signed decimal. 0x00050000 gives 5, 0xFFFF0000
// gives -1, INT32_MIN gives -32768 and INT32_MAX gives 32767. The low half is dropped, so
// 0x0000FFFF gives 0.
TEST_F(ControlViews, APlainControlViewShowsTheUpperHalfAndParsesNothing) {
    CControlView control;
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{0x00050000, "5"}, {static_cast<int32_t>(0xFFFF0000u), "-1"}, {INT32_MIN, "-32768"},
                 {0x0000FFFF, "0"}, {INT32_MAX, "32767"}};
    for (const auto& c : cases) {
        unsigned char text[256];
        // The 0xEE filler would make a length byte that was never written read as 238 characters,
        // so the comparison would fail.
        std::memset(text, 0xEE, sizeof text);
        control.GetValueString(c.value, text, 255);
        EXPECT_EQ(pascal(text), c.text);
    }
    // A smaller room is kept all the same.
    unsigned char text[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    // With room for 3 characters, "-32768" is cut to "-32". The 8-byte buffer holds that plus the
    // length byte.
    control.GetValueString(INT32_MIN, text, 3);
    EXPECT_EQ(pascal(text), "-32");
    int32_t value = 9;
    // A plain control parses nothing. It returns 0 and sets the value to 0 whatever the text, and
    // it refuses every key, '5' included.
    EXPECT_EQ(control.GetValueFromString(&value, reinterpret_cast<const unsigned char*>("\x02" "12")), 0);
    EXPECT_EQ(value, 0);
    char acceptable = 1;
    control.IsKeyAcceptable('5', &acceptable);
    EXPECT_EQ(acceptable, 0);
}

// Before it is attached, the view answers from its description (7 steps, value 3, default 2), and
// SetValue keeps the value locally without calling the double. After AttachToProcess, every query
// and SetValue goes to the double's control 1.
TEST_F(ControlViews, AProcessControlViewForwardsWhileAttachedAndAnswersItselfOtherwise) {
    ProcessDouble process({{11, 1234, 99}});
    std::unique_ptr<CPlugInView> made = make("!ProcessControl (('gain') (\"Gain\" 7 3 2))");
    auto* view = dynamic_cast<CProcessControlView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetProcess(), nullptr);
    EXPECT_EQ(view->GetNumSteps(), 7);
    EXPECT_EQ(view->GetValue(), 3);
    EXPECT_EQ(view->GetDefaultValue(), 2);
    view->SetValue(4);
    EXPECT_EQ(view->GetValue(), 4);
    EXPECT_TRUE(process.log.empty());

    view->AttachToProcess(&process, 1, false);
    EXPECT_EQ(view->GetNumSteps(), 11);
    EXPECT_EQ(view->GetValue(), 1234);
    EXPECT_EQ(view->GetDefaultValue(), 99);
    view->SetValue(55);
    EXPECT_EQ(process.log, std::vector<std::string>{"set 1 55"});
    unsigned char text[256];
    // The double formats "#index:value" and cuts it to the width given, so a width of 2 leaves
    // "#1".
    view->GetValueString(8, text, 255);
    EXPECT_EQ(pascal(text), "#1:8");
    view->GetValueString(8, text, 2);
    EXPECT_EQ(pascal(text), "#1");
    int32_t value = 0;
    // The length byte is 3, so only "4.5" reaches the double, and "xyz" never does. The double's
    // code -7401 comes back from the view unchanged.
    EXPECT_EQ(view->GetValueFromString(&value, reinterpret_cast<const unsigned char*>("\x03" "4.5xyz")), -7401);
    EXPECT_EQ(process.log.back(), "parse 1 4.5");
    char acceptable = 0;
    // The double accepts '5' only on control 1, so an answer of 1 shows the view asked the
    // process.
    view->IsKeyAcceptable('5', &acceptable);
    EXPECT_EQ(acceptable, 1);

    // A control the process does not have: no steps, value 0.
    view->AttachToProcess(&process, 4, false);
    // Index 4 is past the double's one control, so the double's neutral answers come through: 0
    // steps, value 0, default 0.
    EXPECT_EQ(view->GetNumSteps(), 0);
    EXPECT_EQ(view->GetValue(), 0);
    EXPECT_EQ(view->GetDefaultValue(), 0);

    // Detached it answers from what it last read or was given.
    view->AttachToProcess(&process, 1, false);
    view->AttachToProcess(nullptr, 0, false);
    EXPECT_EQ(view->GetValue(), 55);
    EXPECT_EQ(view->GetNumSteps(), 7);
    EXPECT_EQ(view->GetAttachedIndex(), 0);
}

// Host requests the callback received, in the order they came. The callback expects no component
// and no parameters.
std::vector<int16_t> gHostRequests;
int16_t recordHostRequest(int16_t request, ComponentRecord* component, char** parameters) {
    gHostRequests.push_back(request);
    EXPECT_EQ(component, nullptr);
    EXPECT_EQ(parameters, nullptr);
    return 0;
}

// An unattached view's Idle yields the group once and calls neither the process nor the host. Once
// attached, the process idles first, then the group yields; `onYield` writes into the same log so
// the order is visible. The host gets a single request, 16. The callback is cleared afterwards so
// it does not reach later tests.
TEST_F(ControlViews, IdleServesTheProcessThenAsksTheHostAndYields) {
    ProcessDouble process({{2, 0, 0}});
    CProcessControlView view;
    gHostRequests.clear();
    view.Idle(0);
    EXPECT_TRUE(process.log.empty());
    EXPECT_EQ(group.yields, 1);
    EXPECT_TRUE(gHostRequests.empty());

    gHostCallbackProc.store(&recordHostRequest);
    view.AttachToProcess(&process, 1, false);
    group.onYield = [&] { process.log.push_back("yield"); };
    view.Idle(0);
    gHostCallbackProc.store(nullptr);
    EXPECT_EQ(process.log, (std::vector<std::string>{"idle", "yield"}));
    EXPECT_EQ(gHostRequests, std::vector<int16_t>{16});
}

// Each editor is refreshed once when it is attached. Setting the highlight to the state it already
// has redraws nothing. Switching it on redraws every editor in the chain once.
TEST_F(ControlViews, HighlightsRedrawTheEditorsOnlyWhenTheyChangeHowTheyLook) {
    CControlView control;
    EditorProbe first, second;
    control.AttachEditor(&first);
    control.AttachEditor(&second);
    EXPECT_EQ(first.refreshes, 1);
    EXPECT_EQ(control.GetFirstEditor(), &first);
    EXPECT_EQ(first.GetNextEditor(), &second);

    control.SetHighlighted(false);
    EXPECT_EQ(first.redraws + second.redraws, 0);
    control.SetHighlighted(true);
    EXPECT_TRUE(control.IsHighlighted());
    EXPECT_TRUE(first.IsHighlighted());
    EXPECT_EQ(first.redraws, 1);
    EXPECT_EQ(second.redraws, 1);

    // Changing only the text keeps the look, so there is no redraw, yet the editors read the new
    // text back.
    control.SetHighlightInfo(0, 0, "new text");
    EXPECT_EQ(first.redraws, 1);
    int16_t colour = 9, value = 9;
    char text[kHighlightTextCapacity];
    first.GetHighlightInfo(&colour, &value, text);
    EXPECT_EQ(colour, 0);
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(text, "new text");
    // A new colour redraws. So does a new second value (7) even when the text is null, which
    // brings `second` to 3 redraws.
    control.SetHighlightInfo(2, 0, "new text");
    EXPECT_EQ(first.redraws, 2);
    control.SetHighlightInfo(2, 7, nullptr);
    EXPECT_EQ(second.redraws, 3);
    const std::string longText(400, 't');
    // 400 characters are cut to kHighlightTextCapacity - 1, leaving room for the terminator.
    control.SetHighlightInfo(2, 7, longText.c_str());
    control.GetHighlightInfo(&colour, &value, text);
    EXPECT_EQ(colour, 2);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(std::string(text), longText.substr(0, kHighlightTextCapacity - 1));

    // UpdateEditors refreshes every editor in the chain once more.
    control.UpdateEditors();
    EXPECT_EQ(first.refreshes, 2);
    EXPECT_EQ(second.refreshes, 2);
}

// A null editor is ignored, and a, b and c are appended in order. Attaching b to `other` while it
// is bound to `control` throws, leaving `other` empty and b still bound to `control`.
TEST_F(ControlViews, TheEditorChainAppendsRefusesBoundEditorsAndDetaches) {
    CControlView control, other;
    EditorProbe a, b, c;
    control.AttachEditor(nullptr);
    control.AttachEditor(&a);
    control.AttachEditor(&b);
    control.AttachEditor(&c);
    EXPECT_EQ(codeOf([&] { other.AttachEditor(&b); }), -7400);
    EXPECT_EQ(other.GetFirstEditor(), nullptr);
    EXPECT_EQ(b.GetControlView(), &control);

    // Detaching a middle editor relinks a to c. Detaching the head moves the head to c.
    control.DetachEditor(&b);
    EXPECT_EQ(a.GetNextEditor(), &c);
    EXPECT_EQ(b.GetControlView(), nullptr);
    control.DetachEditor(&a);
    EXPECT_EQ(control.GetFirstEditor(), &c);

    // An editor that is not in the chain is unbound all the same.
    other.AttachEditor(&a);
    // `a` sits in `other`'s chain. Detaching it from `control` still clears its binding, but
    // `other` keeps pointing at it.
    control.DetachEditor(&a);
    EXPECT_EQ(a.GetControlView(), nullptr);
    EXPECT_EQ(other.GetFirstEditor(), &a);
    EXPECT_EQ(control.GetFirstEditor(), &c);
    // Bound again, it is not appended a second time.
    other.AttachEditor(&a);
    // Attaching an editor that already heads the chain does not append it again, so no editor ends
    // up linked to itself.
    EXPECT_EQ(other.GetFirstEditor(), &a);
    EXPECT_EQ(a.GetNextEditor(), nullptr);
    control.DetachEditor(nullptr);
}

// ResolveLinks walks the tree. Each editor in the box looks for a view with its ID by searching up
// from its superview. One that finds a control view binds to it and is refreshed once. One that
// finds a view of another kind, like 'labl', stays unbound.
TEST_F(ControlViews, EditorsBindByIDSearchingUpTheTree) {
    // A control view described in the tree, a plain view with an ID, and
    // editors inside a group.
    auto* described = place<CControlView>("!ProcessControl (('gain') (\"Gain\" 3 0))", {0, 0, 0, 0});
    auto* label = place<CCustomView>("!Background (('labl'))", {0, 0, 10, 10});
    auto* box = place<CCustomView>("!Background (('box '))", {20, 20, 100, 100});
    ASSERT_TRUE(described && label && box);
    auto* bound = new EditorProbe;
    bound->SetControlViewID(fourCC("gain"));
    auto* none = new EditorProbe;
    none->SetControlViewID(fourCC("NoID"));
    auto* strange = new EditorProbe;
    strange->SetControlViewID(fourCC("labl"));
    auto* first = new EditorProbe;
    first->SetControlViewID(fourCC("new "));
    auto* second = new EditorProbe;
    second->SetControlViewID(fourCC("new "));
    for (EditorProbe* editor : {bound, none, strange, first, second}) box->AddSubview(editor, false);
    root->ResolveLinks();

    EXPECT_EQ(bound->GetControlView(), described);
    EXPECT_EQ(bound->refreshes, 1);
    EXPECT_EQ(strange->GetControlView(), nullptr);
    // 'NoID' stays unbound and keeps a value of its own.
    EXPECT_EQ(none->GetControlView(), nullptr);
    // An unbound editor gives fixed answers: 1 step, default 0, step index 0, and 0 from
    // StepIndexToValue. It keeps its own value, and GetHighlightInfo leaves the colour as passed
    // while giving value 0 and an empty text.
    EXPECT_EQ(none->GetNumSteps(), 1);
    none->SetValue(42);
    EXPECT_EQ(none->GetValue(), 42);
    EXPECT_EQ(none->GetDefaultValue(), 0);
    EXPECT_EQ(none->GetStepIndex(), 0);
    EXPECT_EQ(none->StepIndexToValue(3), 0);
    EXPECT_FALSE(none->IsHighlighted());
    int16_t colour = 5, value = 5;
    char text[kHighlightTextCapacity] = "x";
    none->GetHighlightInfo(&colour, &value, text);
    EXPECT_EQ(colour, 5);
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(text, "");
    int32_t index = 0;
    none->GetControlIndex(&index);
    EXPECT_EQ(index, 0);

    // An unknown ID gets one process control view, the root's last child,
    // shared in the order the editors resolved.
    auto* created = dynamic_cast<CProcessControlView*>(root->FindSubviewByID(fourCC("new ")));
    // The process control view made for 'new ' has a zero rectangle and is appended after `box` as
    // the root's last child. Both editors share it, chained in the order they resolved, so a value
    // set through `first` reads back through `second`.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetSuperview(), root.get());
    EXPECT_EQ(created->GetNextSibling(), nullptr);
    EXPECT_EQ(box->GetNextSibling(), created);
    EXPECT_TRUE(same(created->GetRect(), {0, 0, 0, 0}));
    EXPECT_EQ(first->GetControlView(), created);
    EXPECT_EQ(created->GetFirstEditor(), first);
    EXPECT_EQ(first->GetNextEditor(), second);
    first->SetValue(-5);
    EXPECT_EQ(second->GetValue(), -5);

    // Attached to a process, the editors name its control.
    ProcessDouble process({{2, 0, 0}, {2, 0, 0}});
    // Passing true here refreshes the chained editors, which brings `second` to its second
    // refresh. GetControlIndex then gives the process's index 2.
    created->AttachToProcess(&process, 2, true);
    EXPECT_EQ(second->refreshes, 2);
    first->GetControlIndex(&index);
    EXPECT_EQ(index, 2);
    index = 0;
    bound->GetControlIndex(&index);   // a plain control view names none
    EXPECT_EQ(index, 0);

    // ReleaseLinks unbinds every editor and empties every chain. An unbound editor goes back to
    // keeping its own value.
    root->ReleaseLinks();
    EXPECT_EQ(first->GetControlView(), nullptr);
    EXPECT_EQ(created->GetFirstEditor(), nullptr);
    EXPECT_EQ(described->GetFirstEditor(), nullptr);
    first->SetValue(9);
    EXPECT_EQ(first->GetValue(), 9);
}

TEST_F(ControlViews, AnEditorOutsideATreeStaysUnbound) {
    EditorProbe editor;
    editor.SetControlViewID(fourCC("gain"));
    // Without a superview there is nothing to search, so the editor stays unbound and nothing is
    // thrown.
    editor.ResolveLinks();   // not in a tree
    EXPECT_EQ(editor.GetControlView(), nullptr);
}

// An option-click is framed by one touch and one release. Inside the frame it sets the control's
// default (456) once and never tracks. With this script of two held samples and then a release,
// the log shows two idle calls between the set and the release.
TEST_F(ControlViews, OptionClickSetsTheDefaultOnceBetweenOneTouchAndOneRelease) {
    ProcessDouble process({{101, 123, 456}});
    auto* control = place<CProcessControlView>("!ProcessControl (('gain') (\"Gain\" 3 0))", {0, 0, 0, 0});
    auto* editor = new EditorProbe;
    editor->SetControlViewID(fourCC("gain"));
    editor->SetViewRect({10, 10, 30, 50});
    editor->SetClickable(true);
    root->AddSubview(editor, false);
    root->ResolveLinks();
    control->AttachToProcess(&process, 1, false);
    open();

    mouseAt(20, 20, true);
    mouseAt(20, 20, true);
    mouseAt(20, 20, false);
    clickAt(20, 20, mac::optionKey);
    EXPECT_EQ(process.log, (std::vector<std::string>{"touch 1", "set 1 456", "idle", "idle", "release 1"}));
    EXPECT_EQ(editor->tracks, 0);

    // A plain click tracks, idles the process while the button is held, and
    // is framed the same way.
    process.log.clear();
    mouseAt(20, 20, true);
    mouseAt(20, 20, false);
    clickAt(20, 20);
    EXPECT_EQ(editor->tracks, 1);
    EXPECT_EQ(process.calls("touch"), std::vector<std::string>{"touch 1"});
    EXPECT_EQ(process.calls("release"), std::vector<std::string>{"release 1"});
    EXPECT_EQ(process.log.back(), "release 1");

    // Another kind of event is neither touched nor released.
    process.log.clear();
    // Click gets a mouse-up event rather than a press, so the process sees no touch and no
    // release.
    mac::EventRecord other = click(20, 20);
    other.what = mac::mouseUp;
    editor->Click(other);
    EXPECT_TRUE(process.calls("touch").empty());
    EXPECT_TRUE(process.calls("release").empty());

    // A click that throws while tracking still releases its touch.
    process.log.clear();
    // This editor's tracking always throws. Click still releases the touch it began, and the error
    // reaches the caller with its code.
    struct Throwing : EditorProbe {
        void TrackMouse(const mac::EventRecord&, bool) override { throw CDAEError(-7400); }
    };
    auto* throwing = new Throwing;
    throwing->SetClickable(true);
    throwing->SetControlViewID(fourCC("gain"));
    throwing->SetViewRect({40, 10, 60, 50});
    root->AddSubview(throwing, false);
    // Resolving this one editor binds it through its superview, the root, to the 'gain' view.
    throwing->ResolveLinks();
    EXPECT_EQ(codeOf([&] { throwing->Click(click(20, 50)); }), -7400);
    EXPECT_EQ(process.log, (std::vector<std::string>{"touch 1", "release 1"}));
}

TEST_F(ControlViews, APlainControlViewGetsNoTouchAndTheCentreTruncates) {
    // The view was made as a process control view but never attached, so there is no process to
    // touch. An option-click sets its own value to the described default 7.
    auto* control = place<CControlView>("!ProcessControl (('gain') (\"Gain\" 3 0 7))", {0, 0, 0, 0});
    ASSERT_NE(control, nullptr);
    // Made as a process control view but never attached: a plain control.
    auto* editor = new EditorProbe;
    editor->SetControlViewID(fourCC("gain"));
    editor->SetViewRect({10, 20, 31, 41});
    editor->SetClickable(true);
    root->AddSubview(editor, false);
    root->ResolveLinks();
    open();
    mouseAt(25, 15, false);
    clickAt(25, 15, mac::optionKey);
    EXPECT_EQ(control->GetValue(), 7);
    // The centre is the rectangle's midpoint truncated toward zero. For top 10, left 20, bottom
    // 31, right 41: v = 41 / 2 = 20 and h = 61 / 2 = 30.
    const mac::Point centre = editor->GetCenter();
    EXPECT_EQ(centre.v, 20);
    EXPECT_EQ(centre.h, 30);
    editor->SetViewRect({-11, -21, 0, 0});
    // For top -11, left -21: v = -11 / 2 = -5 and h = -21 / 2 = -10, not -6 and -11, so negative
    // halves truncate toward zero.
    EXPECT_EQ(editor->GetCenter().v, -5);
    EXPECT_EQ(editor->GetCenter().h, -10);
}

TEST_F(ControlViews, AnEditorDescriptionNamesItsControlView) {
    // The second group must hold exactly one literal, the control view's ID. An empty group, two
    // literals, a string or a missing group all give null.
    std::unique_ptr<CPlugInView> made = make("!Slider (('sldr') ('gain') ())");
    auto* editor = dynamic_cast<CControlEditor*>(made.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetControlViewID(), 0x6761696Eu);
    for (const char* text : {"!Slider (('sldr') () ())", "!Slider (('sldr') ('gain' 'more') ())",
                             "!Slider (('sldr') (\"gain\") ())", "!Slider (('sldr'))"}) {
        EXPECT_EQ(make(text), nullptr) << text;
    }
}

}  // namespace
