// Fields tied to sliders on the machine page: making, extending, removing
// and clearing links, the refusals told in alerts, a master's changes
// reaching its slider and slaves, and units changes spreading to the rows of
// the slaves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MachineFixture.h"
#include "editor/ZrnControls.h"
#include "patch/ModuleControls.h"
#include "platform/gui/COptionMenu.h"
#include "platform/mac/MacAlerts.h"

using namespace gui;
using namespace editortest;

namespace {

constexpr int32_t kSlotLevelLeft = 6;
constexpr int32_t kSlotLevelRight = 7;
constexpr int32_t kSlotParam1 = 2;

int16_t control(int32_t row, int32_t column) { return static_cast<int16_t>(AZrn::controlNumber(row, column)); }

struct LinkFixture : MachineFixture {
    void SetUp() override {
        MachineFixture::SetUp();
        // Rows 0 and 1 on with both outputs: levels 0.5 % and 2 %, 3 % and 0 %.
        change([](ZrnPreset& p) {
            std::memset(p.panel.marked, 0, sizeof p.panel.marked);
            std::memset(p.panel.kDescS, 0, sizeof p.panel.kDescS);
            for (int32_t r = 0; r < 2; ++r) {
                p.oscOn[r] = 1;
                p.chanOutBtn[r][0] = p.chanOutBtn[r][1] = 1;
            }
            p.chanOutAmp[0][0] = 0.005f;
            p.chanOutAmp[0][1] = 0.02f;
            p.chanOutAmp[1][0] = 0.03f;
            p.chanOutAmp[1][1] = 0.0f;
        });
    }
    ZrnTextEdit* field(int32_t row, int32_t slot) { return editor->getModule(row)->getField(slot); }
    const char* text(int32_t row, int32_t slot) { return field(row, slot)->getText(); }
    ZrnPresetPanel& panel() { return record().panel; }
    void linkMode(bool on) {
        if ((editor->getLinkModeButton()->getValue() != 0.0f) != on) pressOn(editor->getLinkModeButton());
    }
    // A press on a field that ends the text editing it starts without
    // committing, as Escape does.
    void linkPress(int32_t row, int32_t slot, int32_t buttons = kLButton) {
        pressOn(field(row, slot), buttons);
        EXPECT_TRUE(keyDown(VKEY_ESCAPE));
    }
    // Typing into a field with link mode off.
    void typeInto(int32_t row, int32_t slot, const char* typed) {
        linkMode(false);
        type(field(row, slot), typed);
    }
    ZrnPresetPanel snapshot() { return panel(); }
    static bool same(const ZrnPresetPanel& a, const ZrnPresetPanel& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    mac::ScriptedAlerts alerts;
};

TEST_F(LinkFixture, PressesMakeExtendRemoveAndClearLinks) {
    linkMode(true);
    linkPress(0, kSlotLevelLeft);  // reads 0.5
    EXPECT_EQ(panel().marked[0][0], control(0, kColumnLevelLeft));
    EXPECT_EQ(panel().marked[0][1], 0);
    EXPECT_EQ(panel().linkScaling[0][0], 1.0f);
    EXPECT_EQ(panel().sliderMin[0], 0.0f);
    EXPECT_EQ(panel().sliderMax[0], 1.0f);
    EXPECT_EQ(panel().sliderCurrent[0], 0.5f);
    EXPECT_STREQ(panel().kDescS[0], effect->defaultSliderCaption(0, kColumnLevelLeft));
    EXPECT_STREQ(text(0, kSlotLevelLeft), "A");

    linkPress(0, kSlotLevelRight, kLButton | kShift);  // reads 2
    EXPECT_EQ(panel().marked[0][1], control(0, kColumnLevelRight));
    EXPECT_EQ(panel().linkScaling[0][1], 4.0f);
    EXPECT_STREQ(text(0, kSlotLevelRight), "A'");

    // A linked field pressed again is unlinked.
    linkPress(0, kSlotLevelRight);
    EXPECT_EQ(panel().marked[0][1], 0);
    EXPECT_STREQ(text(0, kSlotLevelRight), "2.0");
    EXPECT_STREQ(text(0, kSlotLevelLeft), "A");

    // Slider B; then A's master goes and B becomes A.
    linkPress(1, kSlotLevelLeft);
    EXPECT_STREQ(text(1, kSlotLevelLeft), "B");
    linkPress(0, kSlotLevelLeft);
    EXPECT_EQ(panel().marked[0][0], control(1, kColumnLevelLeft));
    EXPECT_EQ(panel().marked[1][0], 0);
    EXPECT_STREQ(text(1, kSlotLevelLeft), "A");
    EXPECT_STREQ(text(0, kSlotLevelLeft), "0.5");

    // A secondary press (kRButton alone) does nothing; kControl clears all.
    const ZrnPresetPanel before = snapshot();
    pressOn(field(0, kSlotLevelRight), kRButton);
    EXPECT_TRUE(same(before, panel()));
    linkPress(0, kSlotLevelRight, kLButton | kShift);
    linkPress(0, kSlotLevelLeft, kLButton | kControl);
    for (int32_t s = 0; s < kNumSliders; ++s) EXPECT_EQ(panel().marked[s][0], 0) << s;
    EXPECT_STREQ(text(1, kSlotLevelLeft), "3.0");
    EXPECT_STREQ(text(0, kSlotLevelRight), "2.0");
    EXPECT_EQ(editor->getLinkModeButton()->getValue(), 1.0f);

    // Out of link mode a press only edits, unless Alt is held.
    linkMode(false);
    linkPress(0, kSlotLevelLeft);
    EXPECT_EQ(panel().marked[0][0], 0);
    linkPress(0, kSlotLevelLeft, kLButton | kAlt);
    EXPECT_EQ(panel().marked[0][0], control(0, kColumnLevelLeft));
    EXPECT_TRUE(alerts.shown().empty());
}

TEST_F(LinkFixture, AShiftPressWithNoSliderInUseStartsSliderAWithoutARange) {
    change([](ZrnPreset& p) {
        p.panel.sliderMin[0] = -7.0f;
        p.panel.sliderMax[0] = 9.0f;
        std::strcpy(p.panel.kDescS[0], "kept");
    });
    linkMode(true);
    linkPress(0, kSlotLevelRight, kLButton | kShift);
    EXPECT_EQ(panel().marked[0][0], control(0, kColumnLevelRight));
    EXPECT_EQ(panel().linkScaling[0][0], 1.0f);
    EXPECT_EQ(panel().sliderMin[0], -7.0f);
    EXPECT_EQ(panel().sliderMax[0], 9.0f);
    EXPECT_STREQ(panel().kDescS[0], "kept");
    EXPECT_STREQ(text(0, kSlotLevelRight), "A");
}

TEST_F(LinkFixture, RefusalsAreToldAndChangeNothing) {
    struct Case {
        const char* what;
        void (*prepare)(ZrnPreset& p);
        int32_t row, slot, buttons;
        const char* told;
    };
    const Case cases[] = {
        {"a slave reading 0", [](ZrnPreset&) {}, 1, kSlotLevelRight, kLButton | kShift,
         "You can't link to a field whose value is zero"},
        {"a master reading 0", [](ZrnPreset&) {}, 1, kSlotLevelRight, kLButton,
         "You can't link from a field whose value is zero"},
        {"every slider in use",
         [](ZrnPreset& p) {
             for (int32_t s = 0; s < kNumSliders; ++s) p.panel.marked[s][0] = control(2 + s / 2, 13 + s % 2);
         },
         0, kSlotLevelLeft, kLButton, "There was no available marker"},
        {"the last slider full",
         [](ZrnPreset& p) {
             for (int32_t j = 0; j < kLinksPerSlider; ++j) p.panel.marked[0][j] = control(2 + j / 8, 25 - j % 8);
         },
         0, kSlotLevelLeft, kLButton | kShift, "There was no available marker"},
        // The factor would be infinite: the master reads 0 now.
        {"a master that reads 0 now",
         [](ZrnPreset& p) {
             p.panel.marked[0][0] = control(1, kColumnLevelRight);
             p.panel.linkScaling[0][0] = 1.0f;
         },
         0, kSlotLevelLeft, kLButton | kShift, "You can't link from a field whose value is zero"},
    };
    linkMode(true);
    for (const Case& c : cases) {
        change([&](ZrnPreset& p) {
            std::memset(p.panel.marked, 0, sizeof p.panel.marked);
            c.prepare(p);
        });
        linkMode(true);
        alerts.clear();
        const ZrnPresetPanel before = snapshot();
        linkPress(c.row, c.slot, c.buttons);
        EXPECT_TRUE(same(before, panel())) << c.what;
        ASSERT_EQ(alerts.shown().size(), 1u) << c.what;
        EXPECT_EQ(alerts.shown()[0].title, "Zarnet");
        EXPECT_EQ(alerts.shown()[0].message, "Edit Param");
        EXPECT_EQ(alerts.shown()[0].informative, c.told) << c.what;
        EXPECT_FALSE(alerts.shown()[0].withCancel);
    }
}

TEST_F(LinkFixture, ANewSlidersCaptionIsTheDefaultOrEmpty) {
    change([](ZrnPreset& p) {
        p.process[0] = kProcDelay;
        p.timeBtn[0] = 3;  // units with no caption
        std::strcpy(p.panel.kDescS[0], "left over from before");
    });
    linkMode(true);
    linkPress(0, kSlotParam1);
    ASSERT_EQ(panel().marked[0][0], control(0, kColumnParam1));
    EXPECT_EQ(effect->defaultSliderCaption(0, kColumnParam1), nullptr);
    for (char c : panel().kDescS[0]) EXPECT_EQ(c, '\0');
}

TEST_F(LinkFixture, AMastersEditsReachItsSliderAndSlaves) {
    linkMode(true);
    linkPress(0, kSlotLevelLeft);
    // The master's first edit after gaining slaves answers Cancel unasked:
    // its previous edit came before them.
    typeInto(0, kSlotLevelLeft, "0.7");
    linkMode(true);
    linkPress(0, kSlotLevelRight, kLButton | kShift);
    EXPECT_FLOAT_EQ(panel().linkScaling[0][1], 2.0f / 0.7f);
    typeInto(0, kSlotLevelLeft, "0.8");
    EXPECT_TRUE(alerts.shown().empty());
    EXPECT_FLOAT_EQ(panel().linkScaling[0][1], 2.0f / 0.8f);
    EXPECT_FLOAT_EQ(record().chanOutAmp[0][1], 0.02f);

    // Another field in between: the question comes, and OK moves the slave
    // by its factor.
    typeInto(1, kSlotLevelLeft, "5");
    alerts.answerNext(mac::kAlertOK);
    typeInto(0, kSlotLevelLeft, "2");
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].title, "Zarnet");
    EXPECT_EQ(alerts.shown()[0].message, "Caution");
    EXPECT_EQ(alerts.shown()[0].informative,
              "This (master) field is linked to other (slave) fields.\n"
              "Do you want changes in this field to affect the slave fields?");
    EXPECT_TRUE(alerts.shown()[0].withCancel);
    EXPECT_FLOAT_EQ(record().chanOutAmp[0][1], 0.05f);
    EXPECT_STREQ(text(0, kSlotLevelRight), "5.0");
    // Beyond the slider's range the range widens.
    EXPECT_EQ(panel().sliderMax[0], 2.0f);
    EXPECT_EQ(panel().sliderCurrent[0], 2.0f);
    // Asked once for a run of edits of the same master.
    typeInto(0, kSlotLevelLeft, "-1");
    EXPECT_EQ(alerts.shown().size(), 1u);
    EXPECT_FLOAT_EQ(record().chanOutAmp[0][1], -0.025f);
    EXPECT_EQ(panel().sliderMin[0], -1.0f);

    // A slave's own edit sets its factor; the master's next edit asks anew,
    // and Cancel keeps the slave's value.
    typeInto(0, kSlotLevelRight, "6");
    EXPECT_FLOAT_EQ(panel().linkScaling[0][1], -6.0f);
    alerts.answerNext(mac::kAlertCancel);
    typeInto(0, kSlotLevelLeft, "4");
    EXPECT_EQ(alerts.shown().size(), 2u);
    EXPECT_FLOAT_EQ(record().chanOutAmp[0][1], 0.06f);
    EXPECT_FLOAT_EQ(panel().linkScaling[0][1], 1.5f);
}

TEST_F(LinkFixture, AnswersAreForgottenWhenTheProgramChanges) {
    linkMode(true);
    linkPress(0, kSlotLevelLeft);
    linkPress(0, kSlotLevelRight, kLButton | kShift);
    typeInto(1, kSlotLevelLeft, "5");
    alerts.answerNext(mac::kAlertOK);
    typeInto(0, kSlotLevelLeft, "1");
    ASSERT_EQ(alerts.shown().size(), 1u);
    const int32_t program = effect->getProgram();
    effect->setProgram(program == 0 ? 1 : 0);
    idle();
    effect->setProgram(program);
    idle();
    typeInto(0, kSlotLevelLeft, "2");
    EXPECT_EQ(alerts.shown().size(), 2u);  // asked again, and Cancel this time
    EXPECT_FLOAT_EQ(record().chanOutAmp[0][1], 0.04f);
}

struct UnitsFixture : LinkFixture {
    // Rows 0 and 1 Delay rows in ms.
    void delays() {
        change([](ZrnPreset& p) {
            for (int32_t r = 0; r < 2; ++r) {
                p.process[r] = kProcDelay;
                p.timeBtn[r] = kTimeMs;
                p.TC[r] = 441.0f;
            }
        });
    }
    void chooseTimeUnits(int32_t row, float position) {
        COptionMenu* menu = editor->getModule(row)->getMenu(9);
        menu->setValue(position);
        editor->valueChanged(nullptr, menu);
    }
};

TEST_F(UnitsFixture, AMastersTimeUnitsReachItsSlavesRows) {
    delays();
    change([](ZrnPreset& p) {
        p.panel.marked[0][0] = control(0, kColumnParam1);
        p.panel.marked[0][1] = control(1, kColumnParam1);
        p.panel.linkScaling[0][0] = 1.0f;
        p.panel.linkScaling[0][1] = 2.0f;
    });
    alerts.answerNext(mac::kAlertOK);
    chooseTimeUnits(0, 1.0f);  // "Tempo"
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].message, "Caution");
    EXPECT_EQ(record().timeBtn[0], kTimeHostTempo);
    EXPECT_EQ(record().timeBtn[1], kTimeHostTempo);
    EXPECT_EQ(panel().linkScaling[0][1], 0.5f);
    EXPECT_STREQ(editor->getModule(1)->getMenu(9)->getEntry(editor->getModule(1)->getMenu(9)->getCurrent()),
                 "Tempo");

    // Cancel leaves the slaves' rows alone. (Another row's units change in
    // between, so the question comes again.)
    chooseTimeUnits(1, 1.0f);
    alerts.answerNext(mac::kAlertCancel);
    chooseTimeUnits(0, 0.0f);
    EXPECT_EQ(alerts.shown().size(), 2u);
    EXPECT_EQ(record().timeBtn[0], kTimeMs);
    EXPECT_EQ(record().timeBtn[1], kTimeHostTempo);
    EXPECT_EQ(panel().linkScaling[0][1], 0.5f);
}

TEST_F(UnitsFixture, EachRowChangesOnceHoweverTheLinksLoop) {
    delays();
    // A ring: A's slave is B's master and B's slave is A's master; and a
    // slave in its master's own row.
    change([](ZrnPreset& p) {
        p.panel.marked[0][0] = control(0, kColumnParam1);
        p.panel.marked[0][1] = control(1, kColumnParam1);
        p.panel.marked[0][2] = control(0, kColumnPhase);
        p.panel.marked[1][0] = control(1, kColumnParam1);
        p.panel.marked[1][1] = control(0, kColumnParam1);
        for (int32_t j = 0; j < 3; ++j) p.panel.linkScaling[0][j] = p.panel.linkScaling[1][j] = 1.0f;
    });
    for (int32_t i = 0; i < 10; ++i) alerts.answerNext(mac::kAlertOK);
    chooseTimeUnits(0, 1.0f);
    EXPECT_EQ(alerts.shown().size(), 2u);  // A's question, then B's
    EXPECT_EQ(record().timeBtn[0], kTimeHostTempo);
    EXPECT_EQ(record().timeBtn[1], kTimeHostTempo);
}

TEST_F(UnitsFixture, AFrequencyMastersUnitsReachItsSlavesRows) {
    change([](ZrnPreset& p) {
        for (int32_t r = 0; r < 2; ++r) {
            p.wave[r] = kWaveSine;
            p.fBtn[r] = p.panel.kHzRptsS[r] = kUnitsHz;
            p.freq[r] = 2.0f;
        }
        p.panel.marked[0][0] = control(0, kColumnFrequency);
        p.panel.marked[0][1] = control(1, kColumnFrequency);
    });
    alerts.answerNext(mac::kAlertOK);
    COptionMenu* units = editor->getModule(0)->getMenu(6);
    units->setValue(2.0f);  // "bpm"
    editor->valueChanged(nullptr, units);
    EXPECT_EQ(record().fBtn[0], kUnitsBPM);
    EXPECT_EQ(record().fBtn[1], kUnitsBPM);
    EXPECT_STREQ(editor->getModule(1)->getFieldText(kColumnFrequency), "120.00");
}

}  // namespace
