// The machine page's panels: where their controls sit, which of them a row
// shows for its settings, and how record values reach them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MachineFixture.h"
#include "editor/ZrnControls.h"
#include "editor/ZrnModule.h"
#include "patch/ModuleControls.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/COptionMenu.h"

using namespace gui;
using namespace editortest;

namespace {

// A row that is on, with no process, no modulation and both outputs off:
// the controls every row that is on shows.
const std::set<std::string> kAlwaysOn = {"on",   "source", "process",       "modA",           "modB",      "outL",
                                         "outR", "output", "sourceCaption", "processCaption", "modCaption"};

// Joins the names with single spaces in the set's sorted order, so two sets with the same members
// give the same string and a failed comparison prints both lists readably; {"on", "source"} gives
// "on source".
std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

// Each panel's column is r % 4 and its band is rows 0 to 3 at top 77, the rest at 269, 179 wide
// and 205 high. Row 5 gives column 1, so left 9 + 179 = 188, top 269, right 367 and bottom 474.
TEST_F(MachineFixture, PanelsSitInTheirPlacesWithTheirTagsAndItems) {
    for (int32_t r = 0; r < kNumRows; ++r) {
        ZrnModule* m = editor->getModule(r);
        ASSERT_NE(m, nullptr);
        const CRect panel = ZrnModule::panelRect(r);
        EXPECT_EQ(panel, CRect(9 + 179 * (r % 4), r < 4 ? 77 : 269, 9 + 179 * (r % 4) + 179,
                               (r < 4 ? 77 : 269) + 205));
        // Tags are 10000 + 100 × row plus a number for the control, so row 2's on button is 10201,
        // its field 0 is 10208, its field 7 is 10226 and its menu 9 is 10227.
        EXPECT_EQ(m->getButton(0)->getTag(), 10000 + 100 * r + 1);
        // The on button's picture is named from row + 1, so row 0 uses "1_on".
        EXPECT_EQ(m->getButton(0)->getBackground()->getName(), std::to_string(r + 1) + "_on");
        EXPECT_EQ(m->getButton(0)->getViewSize().left, panel.left + 4);
        EXPECT_EQ(m->getField(0)->getTag(), 10000 + 100 * r + 8);
        EXPECT_EQ(m->getField(7)->getTag(), 10000 + 100 * r + 26);
        EXPECT_EQ(m->getMenu(9)->getTag(), 10000 + 100 * r + 27);
    }
    // Row 5 is checked in detail: the amount field of the second modulation knows its own slot and
    // row, and it sits at fixed offsets from the panel's corner.
    ZrnModule* m = editor->getModule(5);
    const CRect panel = ZrnModule::panelRect(5);
    ZrnTextEdit* amountB = m->getField(5);
    EXPECT_EQ(amountB->slot, 5);
    EXPECT_EQ(amountB->row, 5);
    EXPECT_EQ(amountB->getViewSize().left, panel.left + 125);
    EXPECT_EQ(amountB->getViewSize().top, panel.top + 135);
    EXPECT_EQ(amountB->getBackground()->getName(), "edit_medium");
    EXPECT_EQ(amountB->getFont(), kNormalFontVerySmall);
    EXPECT_EQ(amountB->getBackColor(), (CColor{127, 127, 127, 255}));
    EXPECT_EQ(m->getLabel(16)->getBackground()->getName(), "proc_text_th");
    EXPECT_EQ(m->getLabel(16)->getViewSize().left, panel.left + 108);

    // The first modulation menu's 21 entries end in a footnote line at index 20, and index 1 is a
    // separator. The choice test below relies on both.
    COptionMenu* modA = m->getMenu(2);
    ASSERT_EQ(modA->getNbEntries(), 21);
    EXPECT_STREQ(modA->getEntry(20), "* Dest Needs Corresponding Process");
    EXPECT_TRUE(modA->isSeparator(1));
    EXPECT_EQ(m->getMenu(0)->getNbEntries(), 14);
    EXPECT_EQ(m->getMenu(1)->getNbEntries(), 16);
    EXPECT_STREQ(m->getMenu(5)->getEntry(0), "-3");
    EXPECT_STREQ(m->getMenu(6)->getEntry(2), "bpm");
    EXPECT_STREQ(m->getMenu(9)->getEntry(1), "Tempo");
    EXPECT_EQ(m->getMenu(0)->getBackground()->getName(), "menu_wide");
    EXPECT_EQ(m->getMenu(7)->getBackground()->getName(), "menu");
    EXPECT_EQ(m->getMenu(7)->getHoriAlign(), kCenterText);
    EXPECT_EQ(m->getMenu(6)->getHoriAlign(), kLeftText);
}

// Each case rewrites row 2 and compares the controls it shows with kAlwaysOn plus the case's extra
// names.
TEST_F(MachineFixture, ARowShowsTheControlsItsSettingsUse) {
    struct Case {
        const char* what;
        int16_t wave, process, modA, modB;
        float power;
        int16_t outputs;  // 1: both on
        std::set<std::string> extra;  // shown besides kAlwaysOn
    };
    // The label after the power follows its value: power 2 shows "nd", 2.5 shows "th" and 3 shows
    // "rd". Only the oscillator sources (Saw, Sine, Sine LFO) add the frequency controls.
    const std::vector<Case> cases = {
        {"noise, nothing else", kWaveNoise, kProcNone, kModNone, kModNone, 0, 0, {}},
        {"input with PitchTrack", kWaveLeftIn, kProcPitchTrack, kModNone, kModNone, 0, 0,
         {"p1", "p2", "lofreqhifreq", "hz1", "hz2", "phase", "interval"}},
        {"stereo input with Delay", kWaveStereoIn, kProcDelay, kModNone, kModNone, 0, 0, {"p1", "timeUnits", "time"}},
        {"Sine LFO", kWaveSineLFO, kProcDelay, kModNone, kModNone, 0, 0,
         {"freq", "note", "octave", "units", "frequency", "phase", "lfomod", "p1", "timeUnits", "time"}},
        {"Saw, power 2", kWaveSaw, kProcRaiseToPwr, kModNone, kModNone, 2.0f, 0,
         {"freq", "note", "octave", "units", "frequency", "phase", "ophase", "p1", "nd"}},
        {"Sine, power 2.5", kWaveSine, kProcRaiseToPwr, kModNone, kModNone, 2.5f, 0,
         {"freq", "note", "octave", "units", "frequency", "phase", "ophase", "p1", "th"}},
        {"power 3", kWaveNoise, kProcRaiseToPwr, kModNone, kModNone, 3.0f, 0, {"p1", "rd"}},
        {"Env. Follow", kWaveRightIn, kProcEnvFollow, kModNone, kModNone, 0, 0,
         {"p1", "p2", "timeconthresh", "ms1", "pct2"}},
        {"BandPass", kWaveNoise, kProcBandPass, kModNone, kModNone, 0, 0, {"p1", "p2", "cutoffslope", "hz1", "q"}},
        {"Samp/Hold", kWaveNoise, kProcSampHold, kModNone, kModNone, 0, 0, {"p1", "timeUnits", "holdtime"}},
        {"DC Offset", kWaveNoise, kProcDCOffset, kModNone, kModNone, 0, 0, {"p1", "pct1"}},
        {"Quantize", kWaveNoise, kProcQuantizeFrq, kModNone, kModNone, 0, 0, {"p1", "semitones"}},
        {"A none, B Ring Mod", kWaveNoise, kProcNone, kModNone, kModRing, 0, 0,
         {"destB", "amountB", "pctB", "dest_modamp"}},
        {"A Freq Mod", kWaveNoise, kProcNone, kModFreq, kModNone, 0, 0, {"destA", "amountA", "pctA", "dest_modamp"}},
        {"outputs on", kWaveNoise, kProcNone, kModNone, kModNone, 0, 1, {"levelL", "levelR", "pctL", "pctR"}},
    };
    // Every case sets all seven settings it names, so one case's values never carry into the next.
    for (const Case& c : cases) {
        change([&](ZrnPreset& p) {
            p.oscOn[2] = 1;
            p.wave[2] = c.wave;
            p.process[2] = c.process;
            p.mod[2][0] = c.modA;
            p.mod[2][1] = c.modB;
            p.power[2] = c.power;
            p.chanOutBtn[2][0] = p.chanOutBtn[2][1] = c.outputs;
        });
        // The names are compared as joined strings, so a failure shows the whole of both sets.
        std::set<std::string> expected = kAlwaysOn;
        expected.insert(c.extra.begin(), c.extra.end());
        EXPECT_EQ(joined(shown(2)), joined(expected)) << c.what;
    }

    // A row that is off shows only its on button, whatever it holds.
    change([](ZrnPreset& p) { p.oscOn[2] = 0; });
    // The row's wave, process and modulations are still set from the last case, yet only the on
    // button shows.
    EXPECT_EQ(joined(shown(2)), "on");
    // The main page takes every panel control out of the window.
    pressOn(editor->getMainPageButton());
    // Every row, including those that are off, loses even its on button on the main page.
    for (int32_t r = 0; r < kNumRows; ++r) EXPECT_TRUE(shown(r).empty()) << r;
}

TEST_F(MachineFixture, RecordValuesReachTheMenus) {
    change([](ZrnPreset& p) {
        p.oscOn[1] = 1;
        p.wave[1] = kWaveSine;
        p.mod[1][0] = kModRing;
        p.dest[1][0] = kNoDest;  // no destination shows "1"
        p.mod[1][1] = kModPan;
        p.dest[1][1] = 6;
        p.timeBtn[1] = kTimeHostTempo;
        p.fBtn[1] = kUnitsBPM;
        p.note[1] = 3;
        p.oct[1] = 2;
        p.freq[1] = 123.0f;
    });
    ZrnModule* m = editor->getModule(1);
    // The destination menus show the record's code plus one: dest 6 appears as "7" in menu 8.
    EXPECT_STREQ(m->getMenu(7)->getEntry(m->getMenu(7)->getCurrent()), "1");
    EXPECT_STREQ(m->getMenu(8)->getEntry(m->getMenu(8)->getCurrent()), "7");
    EXPECT_STREQ(m->getMenu(2)->getEntry(m->getMenu(2)->getCurrent()), "Ring Mod");
    EXPECT_STREQ(m->getMenu(3)->getEntry(m->getMenu(3)->getCurrent()), "Pan Mod");
    EXPECT_STREQ(m->getMenu(9)->getEntry(m->getMenu(9)->getCurrent()), "Tempo");
    EXPECT_STREQ(m->getMenu(6)->getEntry(m->getMenu(6)->getCurrent()), "bpm");
    // Note 3 is the menu's "D#". Octave 2 is shown as "2", though the octave menu's first entry is
    // "-3".
    EXPECT_STREQ(m->getMenu(4)->getEntry(m->getMenu(4)->getCurrent()), "D#");
    EXPECT_STREQ(m->getMenu(5)->getEntry(m->getMenu(5)->getCurrent()), "2");
    // BPM is Hz × 60: 123 × 60 = 7380, shown with two decimals.
    EXPECT_STREQ(m->getFieldText(kColumnFrequency), "7380.00");  // 123 Hz as BPM

    // A frequency within 0.001 Hz of its note shows that note in Hz; any
    // other keeps the units and the note menus as they were.
    const float note = effect->noteFrequency(1);
    // The frequency lies 0.0009 Hz from the note, inside the 0.001 tolerance. The units menu
    // therefore shows Hz although the record holds the host-tempo code.
    change([&](ZrnPreset& p) {
        p.fBtn[1] = kUnitsHostTempo;
        p.freq[1] = note + 0.0009f;
    });
    EXPECT_STREQ(m->getMenu(6)->getEntry(m->getMenu(6)->getCurrent()), "Hz");
    // 0.5 Hz off the note is outside the tolerance, so the menu keeps the record's units.
    change([&](ZrnPreset& p) { p.freq[1] = note + 0.5f; });
    EXPECT_STREQ(m->getMenu(6)->getEntry(m->getMenu(6)->getCurrent()), "Tempo");

    // Codes no menu item stands for (from a chunk or a file) show no item;
    // the record keeps them.
    change([](ZrnPreset& p) {
        // Each of these values lies outside the items of its menu; some are negative and some are
        // too large.
        p.wave[1] = 200;
        p.mod[1][0] = 22;
        p.mod[1][1] = -4;
        p.note[1] = 40;
        p.oct[1] = -9;
        p.fBtn[1] = 77;
        p.timeBtn[1] = 9;
        p.process[1] = 300;
    });
    // The source, first modulation, note and time-units menus are left with no current item (-1).
    for (int32_t slot : {0, 2, 4, 9}) EXPECT_EQ(m->getMenu(slot)->getCurrent(), -1) << slot;
    // The process code 300 is limited when shown, so the menu still has a current item.
    EXPECT_STREQ(m->getMenu(1)->getEntry(m->getMenu(1)->getCurrent()), "BandPass");  // the process is limited
    // Drawing a frame whose menus have no current item must still succeed.
    frame->draw();                                                                   // draws no item
    // Showing the codes did not write the limited or cleared values back into the record.
    EXPECT_EQ(record().wave[1], 200);
    EXPECT_EQ(record().mod[1][0], 22);
    EXPECT_EQ(record().note[1], 40);
}

TEST_F(MachineFixture, PanelChangesReachTheRecordAndShowBack) {
    ZrnModule* m = editor->getModule(0);
    // Sets the control's position and reports it to the editor, as a user's choice would.
    auto choose = [&](CControl* c, float position) {
        c->setValue(position);
        editor->valueChanged(nullptr, c);
    };
    // The on button writes the row's on state and shows or hides the row.
    change([](ZrnPreset& p) {
        p.oscOn[4] = 0;
        p.wave[4] = kWaveSine;
        p.process[4] = kProcDelay;
    });
    ZrnModule* row4 = editor->getModule(4);
    // Switching row 4 on brings in its Delay controls; switching it off leaves only the on button.
    choose(row4->getButton(0), 1.0f);
    EXPECT_EQ(record().oscOn[4], 1);
    EXPECT_TRUE(shown(4).count("timeUnits"));
    choose(row4->getButton(0), 0.0f);
    EXPECT_EQ(record().oscOn[4], 0);
    EXPECT_EQ(joined(shown(4)), "on");

    change([](ZrnPreset& p) {
        p.oscOn[0] = 1;
        p.wave[0] = kWaveNoise;
        p.process[0] = kProcNone;
        p.mod[0][0] = kModAmpl;
    });
    // The footnote line of a modulation menu is no choice: "No Mod".
    choose(m->getMenu(2), 20.0f);
    EXPECT_EQ(record().mod[0][0], kModNone);
    EXPECT_EQ(m->getMenu(2)->getCurrent(), 0);
    EXPECT_FALSE(shown(0).count("destA"));

    // Sine LFO makes the row a vibrato: the process menu shows Delay.
    choose(m->getMenu(0), 13.0f);
    EXPECT_EQ(record().wave[0], kWaveSineLFO);
    EXPECT_EQ(record().process[0], kProcDelay);
    EXPECT_STREQ(m->getMenu(1)->getEntry(m->getMenu(1)->getCurrent()), "Delay");
    EXPECT_TRUE(shown(0).count("lfomod"));
    EXPECT_STREQ(m->getFieldText(kColumnParam1), "40.0");

    // Process Raise to Pwr: typing the power moves the ordinal.
    choose(m->getMenu(1), 8.0f);
    EXPECT_EQ(record().process[0], kProcRaiseToPwr);
    m->setFieldText(kColumnParam1, "3");
    editor->valueChanged(nullptr, m->getField(2));
    EXPECT_EQ(record().power[0], 3.0f);
    EXPECT_TRUE(shown(0).count("rd"));

    // Frequency units: Tempo in the menu is the record's code 4.
    choose(m->getMenu(6), 1.0f);
    EXPECT_EQ(record().fBtn[0], kUnitsHostTempo);
    EXPECT_STREQ(m->getMenu(6)->getEntry(m->getMenu(6)->getCurrent()), "Tempo");

    // Output buttons.
    choose(m->getButton(1), 1.0f);
    EXPECT_EQ(record().chanOutBtn[0][0], 1);
    EXPECT_TRUE(shown(0).count("levelL"));
}

// The level field shows percent: 0.25 is shown as "25.0".
TEST_F(MachineFixture, TypedFieldsTakeFiniteNumbersOnly) {
    change([](ZrnPreset& p) {
        p.oscOn[0] = 1;
        p.chanOutBtn[0][0] = 1;
        p.chanOutAmp[0][0] = 0.25f;
    });
    ZrnTextEdit* level = editor->getModule(0)->getField(6);
    // Non-finite, overflowing, non-numeric and empty texts all leave the record unchanged, and the
    // field shows the old value again.
    for (const char* text : {"inf", "nan", "-nan", "1e999", "abc", "", "infinity"}) {
        type(level, text);
        EXPECT_EQ(record().chanOutAmp[0][0], 0.25f) << text;
        EXPECT_STREQ(level->getText(), "25.0") << text;
    }
    // Leading spaces are skipped and trailing letters are ignored: "12" is 12 %, stored as 0.12.
    type(level, "  12abc");
    EXPECT_FLOAT_EQ(record().chanOutAmp[0][0], 0.12f);
    EXPECT_STREQ(level->getText(), "12.0");
}

TEST_F(MachineFixture, AltAndTheLinkButtonSwitchMarkersAndValues) {
    change([](ZrnPreset& p) {
        p.oscOn[0] = 1;
        p.chanOutBtn[0][0] = 1;
        p.chanOutAmp[0][0] = 0.5f;
        p.chanOutAmp[0][1] = 0.0f;
        std::memset(p.panel.marked, 0, sizeof p.panel.marked);
        // Slider 0's first two links point at row 0's two level fields, which shows them as "A"
        // and "A'".
        p.panel.marked[0][0] = static_cast<int16_t>(AZrn::controlNumber(0, kColumnLevelLeft));
        p.panel.marked[0][1] = static_cast<int16_t>(AZrn::controlNumber(0, kColumnLevelRight));
        p.panel.marked[1][0] = 900;  // a damaged entry names no field
    });
    ZrnModule* m = editor->getModule(0);
    EXPECT_STREQ(m->getFieldText(kColumnLevelLeft), "50.0");
    // Holding Alt turns the link-mode button on and replaces linked values with letters. Entry 900
    // on slider 1 names no field, and showing it must not break the display.
    EXPECT_TRUE(keyDown(VKEY_ALT));
    EXPECT_EQ(editor->getLinkModeButton()->getValue(), 1.0f);
    EXPECT_STREQ(m->getFieldText(kColumnLevelLeft), "A");
    EXPECT_STREQ(m->getFieldText(kColumnLevelRight), "A'");
    // The key-up dispatch reports the key as handled, turns link mode off and brings the values
    // back.
    EXPECT_EQ(effect->dispatcher(effEditKeyUp, 0, VKEY_ALT, nullptr, 0.0f), 1);
    EXPECT_EQ(editor->getLinkModeButton()->getValue(), 0.0f);
    EXPECT_STREQ(m->getFieldText(kColumnLevelLeft), "50.0");

    // The link-mode button toggles the same display as Alt: pressing it once shows letters, and
    // pressing it again shows "0.0".
    pressOn(editor->getLinkModeButton());
    EXPECT_STREQ(m->getFieldText(kColumnLevelRight), "A'");
    pressOn(editor->getLinkModeButton());
    EXPECT_STREQ(m->getFieldText(kColumnLevelRight), "0.0");
    // A refresh after a program change leaves link mode.
    pressOn(editor->getLinkModeButton());
    editor->refreshAll();
    idle();
    EXPECT_EQ(editor->getLinkModeButton()->getValue(), 0.0f);
    EXPECT_STREQ(m->getFieldText(kColumnLevelLeft), "50.0");
}

TEST_F(MachineFixture, ProgramChangesReshowTheRowsThatAreOn) {
    // Each program is checked after an idle. Rows that are on show their source, and every row
    // shows its on button whatever it holds.
    for (int32_t program : {0, 5, 40}) {
        effect->setProgram(program);
        idle();
        for (int32_t r = 0; r < kNumRows; ++r) {
            const bool on = record().oscOn[r] != 0;
            EXPECT_EQ(shown(r).count("source") == 1, on) << program << " row " << r;
            EXPECT_TRUE(shown(r).count("on")) << program << " row " << r;
            if (on) {
                // The source menu's current item must name the record's wave, as waveName gives
                // it.
                EXPECT_STREQ(editor->getModule(r)->getMenu(0)->getEntry(editor->getModule(r)->getMenu(0)->getCurrent()),
                             waveName(record().wave[r]))
                    << program << " row " << r;
            }
        }
    }
}

}  // namespace
