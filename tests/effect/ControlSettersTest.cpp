// Control numbers and the module-field setters: unit conversions, clamps,
// menu defaults, removal of meaningless slider links, the limiter rule.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "tests/effect/EffectFixture.h"
#include "tests/effect/SliderTestAccess.h"

namespace {

// record() works as in the display tests but also switches the row on. slider() gives each slider
// values unique to its index (link factor 1 + k, min s, max 10 + s, current 5 + s, caption "Slider
// s"), so later tests can tell where each slider's fields moved.
struct ControlSetters : EffectFixture {
    // The current record replaced by the empty program at 44100 Hz, with
    // `row` on and set to `process`.
    ZrnPreset& record(int row = 2, int16_t process = kProcNone) {
        // The setters edit the effect's live preset, so p sees every change they make.
        p = effect->getCurrentPreset();
        std::memset(p, 0, sizeof *p);
        writeDefaultPreset(p, 2, 44100);
        p->oscOn[row] = 1;
        p->process[row] = process;
        return *p;
    }
    // Slider s driving the given controls, the first being its master.
    void slider(int s, std::initializer_list<int> controls) {
        // The first control in the list becomes marked[s][0], the master; later ones are links.
        int k = 0;
        for (int n : controls) {
            p->panel.marked[s][k] = static_cast<int16_t>(n);
            p->panel.linkScaling[s][k] = 1.0f + static_cast<float>(k);
            ++k;
        }
        p->panel.sliderMin[s] = static_cast<float>(s);
        p->panel.sliderMax[s] = 10.0f + static_cast<float>(s);
        p->panel.sliderCurrent[s] = 5.0f + static_cast<float>(s);
        std::snprintf(p->panel.kDescS[s], kCaptionSize, "Slider %d", s);
    }
    // A master of 0 is what the removal tests expect in a slot with no slider.
    int16_t master(int s) const { return p->panel.marked[s][0]; }
    ZrnPreset* p = nullptr;
};

// The row the setter tests edit unless a case names another one.
constexpr int kRow = 2;

// Control numbers are 8 + row × 30 + column: row 3, column 8 gives 8 + 90 + 8 = 106, and row 7,
// column 29 gives 247, the last valid number, while 8 is the first.
TEST(ControlNumbers, MapRowAndColumnBothWays) {
    struct Case {
        int32_t row, column, number;
    };
    const Case cases[] = {{0, 0, 8}, {7, 29, 247}, {1, 13, 51}, {3, 8, 106}, {0, 29, 37}};
    for (const Case& c : cases) {
        EXPECT_EQ(AZrn::controlNumber(c.row, c.column), c.number);
        EXPECT_EQ(AZrn::controlRow(c.number), c.row);
        EXPECT_EQ(AZrn::controlColumn(c.number), c.column);
        EXPECT_TRUE(AZrn::isValidControl(c.number));
    }
    // Numbers below 8, above 247, and INT32_MIN are all invalid.
    for (int32_t n : {0, 7, 248, -1, std::numeric_limits<int32_t>::min()}) {
        EXPECT_FALSE(AZrn::isValidControl(n)) << n;
    }
    // Truncating division, and no overflow at the limits.
    EXPECT_EQ(AZrn::controlRow(-22), -1);
    // The mapping uses truncating C++ division: for -22, (-22 - 8) / 30 is -1, and for 7, (7 - 8)
    // % 30 is -1.
    EXPECT_EQ(AZrn::controlColumn(7), -1);
    AZrn::controlRow(std::numeric_limits<int32_t>::min());
    AZrn::controlColumn(std::numeric_limits<int32_t>::min());
}

// The value typed into column 8 is read in the units of kHzRptsS: 120 BPM is stored as 120 / 60 =
// 2 Hz, and 2 host-tempo multiples at 120 BPM are stored as 4 Hz; the Hz cases also set fBtn to
// kUnitsHz.
TEST_F(ControlSetters, FrequencyIsReadInTheUnitsOfTheUnitsMenu) {
    struct Case {
        int16_t menuState;
        float typed;
        float freq;
        int16_t fBtn;
    };
    // Menu states 5 and -1 leave freq at the default 440 and fBtn at 1.
    const Case cases[] = {
        {kUnitsBPM, 120.0f, 2.0f, kUnitsBPM},
        {kUnitsHostTempo, 2.0f, 4.0f, kUnitsHostTempo},  // no host tempo yet: 120
        {kUnitsHz, 2.5f, 2.5f, kUnitsHz},
        {0, 7.0f, 7.0f, kUnitsHz},
        {2, 7.0f, 7.0f, kUnitsHz},
        {5, 7.0f, 440.0f, 1},  // an unknown menu state stores nothing
        {-1, 7.0f, 440.0f, 1},
    };
    for (const Case& c : cases) {
        record();
        p->panel.kHzRptsS[kRow] = c.menuState;
        effect->controlValueChanged(kRow, 8, c.typed);
        EXPECT_EQ(p->freq[kRow], c.freq) << c.menuState;
        EXPECT_EQ(p->fBtn[kRow], c.fBtn) << c.menuState;
    }
}

// With PitchTrack, column 11 takes the tracker interval in milliseconds and stores samples: 500 ms
// gives 22050, 600 is held to 0.5 s, and 0 or a negative entry gives rate × 0.04. Otherwise a Sine
// LFO takes depth percent into initPhase, and other waves take degrees converted to radians.
TEST_F(ControlSetters, ColumnElevenIsTrackerIntervalLfoDepthOrStartPhase) {
    struct Case {
        int16_t wave, process;
        float typed;
        float pitchTrackInt, initPhase;
    };
    const float rate = 44100.0f;
    // The PitchTrack rule applies even to a Sine LFO row; 1764 in the other cases is pitchTrackInt
    // left at its default.
    const Case cases[] = {
        {kWaveSine, kProcPitchTrack, 600.0f, rate * 0.5f, 0.0f},
        {kWaveSine, kProcPitchTrack, 500.0f, rate * (500.0f * 0.001f), 0.0f},
        {kWaveSine, kProcPitchTrack, 0.0f, rate * 0.04f, 0.0f},
        {kWaveSine, kProcPitchTrack, -5.0f, rate * 0.04f, 0.0f},
        {kWaveSineLFO, kProcPitchTrack, 20.0f, rate * (20.0f * 0.001f), 0.0f},
        {kWaveSineLFO, kProcDelay, 30.0f, 1764.0f, 30.0f * 0.01f},
        {kWaveSine, kProcNone, 180.0f, 1764.0f, 3.14159274f},  // pi in single precision
        {kWaveNoise, kProcDelay, 90.0f, 1764.0f, 90.0f * 0.017453292f},
    };
    for (const Case& c : cases) {
        record(kRow, c.process);
        p->wave[kRow] = c.wave;
        effect->controlValueChanged(kRow, 11, c.typed);
        EXPECT_EQ(p->pitchTrackInt[kRow], c.pitchTrackInt) << c.typed;
        EXPECT_EQ(p->initPhase[kRow], c.initPhase) << c.typed;
    }
    record(kRow, kProcDelay);
    p->wave[kRow] = kWaveSineLFO;
    effect->controlValueChanged(kRow, 11, 30.0f);
    // 30 × 0.01f need not be bit-identical to 0.3f, so this check allows a few ULPs.
    EXPECT_FLOAT_EQ(p->initPhase[kRow], 0.3f);
}

// A column-13 entry updates every process field of the row at once, so switching the process later
// keeps the same reading; TC takes the entry in milliseconds at 44100 (20 ms gives 882.00006),
// DCoffset and phaseDist take percent × 0.01, and only RaiseToPwr changes power from its default
// of 40.
TEST_F(ControlSetters, ProcessParameterOneKeepsEveryReadingInStep) {
    struct Case {
        int16_t process;
        int16_t timeBtn;
        float typed;
        float TC, envFolFract, filterFreq, DCoffset, phaseDist, quant, power;
        int32_t pitchTrackLow;
    };
    // The per-sample factor that halves over 661.5 samples, that is 15 ms at 44100 Hz, computed in
    // double and rounded to float.
    const float fract15 = static_cast<float>(std::exp(std::log(0.5) / 661.5));
    // EnvFollow clamps TC at 0 and then gives envFolFract 0.95; an entry of exactly 0 stores quant
    // as 0.05, but -10 stays -10; kProcNone keeps a negative TC of -441.00003.
    const Case cases[] = {
        // The factory programs hold these products bit for bit.
        {kProcSampHold, 1, 20.0f, 882.00006f, 0.98f, 20.0f, 0.19999999f, 0.19999999f, 20.0f, 40.0f, 200},
        {kProcEnvFollow, 1, 15.0f, 661.5f, fract15, 15.0f, 0.149999991f, 0.149999991f, 15.0f, 40.0f, 200},
        {kProcEnvFollow, 1, 0.0f, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0.05f, 40.0f, 200},
        {kProcEnvFollow, 1, -10.0f, 0.0f, 0.95f, -10.0f, -0.099999994f, -0.099999994f, -10.0f, 40.0f, 200},
        {kProcNone, 1, -10.0f, -441.000031f, 0.98f, -10.0f, -0.099999994f, -0.099999994f, -10.0f, 40.0f, 200},
        {kProcLowPass, 1, 0.0f, 0.0f, 0.98f, 0.0f, 0.0f, 0.0f, 0.05f, 40.0f, 200},
        {kProcRaiseToPwr, 1, 3.0f, 132.300003f, 0.98f, 3.0f, 0.0299999993f, 0.0299999993f, 3.0f, 3.0f, 200},
        // Samp/Hold in host-tempo multiples: one period per beat at 120,
        // 50 seconds for an entry that is not positive.
        {kProcSampHold, 2, 1.0f, 22050.0f, 0.98f, 1.0f, 0.01f, 0.01f, 1.0f, 40.0f, 200},
        {kProcSampHold, 2, 0.0f, 2205000.0f, 0.98f, 0.0f, 0.0f, 0.0f, 0.05f, 40.0f, 200},
        {kProcSampHold, 2, -4.0f, 2205000.0f, 0.98f, -4.0f, -0.04f, -0.04f, -4.0f, 40.0f, 200},
        // PitchTrack: lowest frequency to longest period; a negative entry
        // counts as 0 for every field; a period is at least one sample.
        {kProcPitchTrack, 1, 100.0f, 4410.0f, 0.98f, 100.0f, 1.0f, 1.0f, 100.0f, 40.0f, 441},
        {kProcPitchTrack, 1, 130.0f, 5733.00049f, 0.98f, 130.0f, 1.29999995f, 1.29999995f, 130.0f, 40.0f, 339},
        {kProcPitchTrack, 1, -5.0f, -220.500015f, 0.98f, 0.0f, 0.0f, 0.0f, 0.05f, 40.0f, 44100},
        {kProcPitchTrack, 1, 1.0e6f, 44100004.0f, 0.98f, 1.0e6f, 1.0e4f, 1.0e4f, 1.0e6f, 40.0f, 1},
    };
    for (const Case& c : cases) {
        record(kRow, c.process);
        p->oscOn[kRow] = 0;  // keeps the delay-memory split out of the way
        p->timeBtn[kRow] = c.timeBtn;
        // Column 13 routes by process and timeBtn; SCOPED_TRACE names the case in any failure.
        effect->controlValueChanged(kRow, 13, c.typed);
        SCOPED_TRACE(testing::Message() << c.process << " " << c.typed);
        EXPECT_EQ(p->TC[kRow], c.TC);
        EXPECT_EQ(p->envFolFract[kRow], c.envFolFract);
        EXPECT_EQ(p->filterFreq[kRow], c.filterFreq);
        EXPECT_EQ(p->DCoffset[kRow], c.DCoffset);
        EXPECT_EQ(p->phaseDist[kRow], c.phaseDist);
        EXPECT_EQ(p->quant[kRow], c.quant);
        EXPECT_EQ(p->power[kRow], c.power);
        EXPECT_EQ(p->pitchTrackLow[kRow], c.pitchTrackLow);
    }
}

// In host-tempo mode an entry of 0 holds TC at 512 samples below maxDelaySamples, and 1 beat at
// 120 BPM gives 22050 samples; each edit marks the row's delay as changed.
TEST_F(ControlSetters, DelayTimeMarksTheDelayChangedAndSplitsTheMemoryAgain) {
    record(kRow, kProcDelay);
    p->timeBtn[kRow] = kTimeHostTempo;
    ZrnEngine* engine = effect->getEngine();
    ASSERT_NE(engine, nullptr);
    // The flag is cleared before each edit, so the check after it sees only the mark that edit
    // made.
    engine->delayChanged[kRow].store(0);
    effect->controlValueChanged(kRow, 13, 0.0f);
    EXPECT_TRUE(engine->isDelayChangePending(kRow));
    EXPECT_EQ(p->maxDelaySamples, 524288);  // one stereo delay row
    EXPECT_EQ(p->TC[kRow], 524288.0f - 512.0f);
    engine->delayChanged[kRow].store(0);
    effect->controlValueChanged(kRow, 13, 1.0f);
    EXPECT_EQ(p->TC[kRow], 22050.0f);
    EXPECT_TRUE(engine->isDelayChangePending(kRow));
}

// maxDelaySamples is split again among the rows that are on and need a line: none gives 1, one
// delay row gives 524288, and adding a PitchTrack row halves it to 262144.
TEST_F(ControlSetters, SwitchingADelayRowOnSplitsTheDelayMemoryAgain) {
    record(kRow, kProcDelay);
    p->oscOn[kRow] = 0;
    p->process[5] = kProcPitchTrack;
    // Choosing Delay on a row that is off splits the memory among no lines at all.
    effect->controlValueChanged(kRow, 3, kProcDelay);  // splits for no line
    EXPECT_EQ(p->maxDelaySamples, 1);
    effect->controlValueChanged(kRow, 1, 1.0f);
    EXPECT_EQ(p->maxDelaySamples, 524288);
    // Switching on row 5, set to PitchTrack, counts it as a second line.
    effect->controlValueChanged(5, 1, 1.0f);
    EXPECT_EQ(p->maxDelaySamples, 262144);
    // Switching off keeps the split; another row with no line needs none.
    effect->controlValueChanged(5, 1, 0.0f);
    effect->controlValueChanged(6, 1, 1.0f);
    EXPECT_EQ(p->maxDelaySamples, 262144);
}

// Column 14 follows the process: PitchTrack stores 44100 / Hz in samples (300 gives 147, 50000
// gives 1); EnvFollow stores percent × 0.01 floored at 0; the filters store Q floored at 0.01.
// Defaults elsewhere are pitchTrackHigh 40 and filterQ 1.
TEST_F(ControlSetters, ProcessParameterTwoByProcess) {
    struct Case {
        int16_t process;
        float typed;
        int32_t pitchTrackHigh;
        float envFolThresh, filterQ;
    };
    // The entries 0 and -1 store 10 and 110 in pitchTrackHigh.
    const Case cases[] = {
        {kProcPitchTrack, 300.0f, 147, 0.0f, 1.0f},
        {kProcPitchTrack, 0.0f, 10, 0.0f, 1.0f},
        {kProcPitchTrack, -1.0f, 110, 0.0f, 1.0f},
        {kProcPitchTrack, 50000.0f, 1, 0.0f, 1.0f},  // at least one sample
        {kProcEnvFollow, 50.0f, 40, 0.5f, 1.0f},
        {kProcEnvFollow, -5.0f, 40, 0.0f, 1.0f},
        {kProcLowPass, 2.0f, 40, 0.0f, 2.0f},
        {kProcBandPass, 0.0f, 40, 0.0f, 0.01f},
        {kProcNone, -3.0f, 40, 0.0f, 0.01f},
    };
    for (const Case& c : cases) {
        record(kRow, c.process);
        effect->controlValueChanged(kRow, 14, c.typed);
        SCOPED_TRACE(testing::Message() << c.process << " " << c.typed);
        EXPECT_EQ(p->pitchTrackHigh[kRow], c.pitchTrackHigh);
        EXPECT_EQ(p->envFolThresh[kRow], c.envFolThresh);
        EXPECT_EQ(p->filterQ[kRow], c.filterQ);
    }
}

// Amounts are percentages stored as fractions, and output buttons truncate, so 1.9 gives 1;
// changing a kModDelay amount marks only the row its destination names.
TEST_F(ControlSetters, AmountsLevelsAndButtons) {
    record();
    ZrnEngine* engine = effect->getEngine();
    ASSERT_NE(engine, nullptr);
    p->mod[kRow][0] = kModDelay;
    p->dest[kRow][0] = 5;
    p->mod[kRow][1] = kModDelay;
    p->dest[kRow][1] = kNoDest;
    // All delay flags are cleared first, so the final check sees only the marks these edits made.
    for (auto& changed : engine->delayChanged) changed.store(0);
    effect->controlValueChanged(kRow, 18, 50.0f);
    effect->controlValueChanged(kRow, 21, 25.0f);
    effect->controlValueChanged(kRow, 25, 70.0f);
    effect->controlValueChanged(kRow, 26, 20.0f);
    effect->controlValueChanged(kRow, 23, 0.0f);
    effect->controlValueChanged(kRow, 24, 1.9f);
    effect->controlValueChanged(kRow, 1, 0.0f);
    EXPECT_EQ(p->modAmp[kRow][0], 0.5f);
    EXPECT_EQ(p->modAmp[kRow][1], 0.25f);
    EXPECT_EQ(p->chanOutAmp[kRow][0], 70.0f * 0.01f);
    EXPECT_EQ(p->chanOutAmp[kRow][1], 20.0f * 0.01f);
    EXPECT_EQ(p->chanOutBtn[kRow][0], 0);
    EXPECT_EQ(p->chanOutBtn[kRow][1], 1);
    EXPECT_EQ(p->oscOn[kRow], 0);
    // The modulation A destination 5 gets flagged; kNoDest for modulation B flags nothing.
    const bool flags[kNumRows] = {false, false, false, false, false, true, false, false};  // no flag for "no destination"
    for (int r = 0; r < kNumRows; ++r) EXPECT_EQ(engine->isDelayChangePending(r), flags[r]) << r;
}

// In a preset whose name begins with "limiter setup", ignoring case, a modulation A amount edit on
// a kModModA row sets the limiter threshold from row 1's amount, at most 1.0: 30 gives 0.5, and
// 150 gives 1.0. Names that only contain the phrase, or are cut short, leave 0.9.
TEST_F(ControlSetters, LimiterSetupKeepsItsThresholdInRowOneModulationA) {
    struct Case {
        const char* name;
        int row;  // the row edited
        float amount;
        float threshold;  // 0.9 = unchanged
    };
    // Editing row 4 gives 0.8, row 1's stored amount, not the 60 typed.
    const Case cases[] = {
        {"limiter setup", 1, 30.0f, 0.5f},
        {"limiter setup", 1, 150.0f, 1.0f},
        {"Limiter Setup", 1, 75.0f, 0.75f},
        {"LIMITER SETUP 2", 1, 60.0f, 0.6f},
        {"LiMiTeR sEtUp", 4, 60.0f, 0.8f},  // any row: row 1's amount counts
        {"Limiter Set", 1, 60.0f, 0.9f},
        {"My Limiter Setup", 1, 60.0f, 0.9f},
    };
    ZrnEngine* engine = effect->getEngine();
    ASSERT_NE(engine, nullptr);
    for (const Case& c : cases) {
        record(1);
        std::strcpy(p->nameSav, c.name);
        p->mod[1][0] = kModModA;
        p->mod[4][0] = kModModA;
        p->modAmp[1][0] = 0.8f;
        engine->setLimiterThreshold(0.9f);
        // Column 18 is the modulation A amount of the edited row.
        effect->controlValueChanged(c.row, 18, c.amount);
        EXPECT_FLOAT_EQ(engine->limiterThresholdSetting(), c.threshold) << c.name << " " << c.amount;
    }
    // Modulation B amounts and other modulation types leave it alone.
    record(1);
    std::strcpy(p->nameSav, "Limiter Setup");
    p->mod[1][0] = kModAmpl;
    p->mod[1][1] = kModModA;
    engine->setLimiterThreshold(0.9f);
    effect->controlValueChanged(1, 18, 60.0f);
    effect->controlValueChanged(1, 21, 60.0f);
    EXPECT_EQ(engine->limiterThresholdSetting(), 0.9f);
}

// Choosing a process writes only that process's defaults at 44100 Hz: EnvFollow TC 661.5 (15 ms),
// Delay 1764 (40 ms), Samp/Hold 3528 (80 ms), PitchTrack interval 882 with limits 441 and 147
// samples (100 and 300 Hz). Going from Delay to LowPass sets freq 500 and Q 1, but going from
// LowPass to HighPass, or choosing 13, changes nothing except the process itself.
TEST_F(ControlSetters, ProcessChoiceBringsItsDefaults) {
    struct Case {
        int16_t previous, chosen;
        float TC, pitchTrackInt, quant, DCoffset, phaseDist, power, filterFreq, filterQ;
        int32_t low, high;
    };
    const Case cases[] = {
        {kProcNone, kProcEnvFollow, 661.5f, 1764.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 200, 40},
        {kProcNone, kProcPitchTrack, 9.0f, 882.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 441, 147},
        {kProcNone, kProcQuantizeFrq, 9.0f, 1764.0f, 2.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 200, 40},
        {kProcNone, kProcDCOffset, 9.0f, 1764.0f, 9.0f, 0.0f, 9.0f, 9.0f, 9.0f, 9.0f, 200, 40},
        {kProcNone, kProcPhaseShape, 9.0f, 1764.0f, 9.0f, 9.0f, 0.5f, 9.0f, 9.0f, 9.0f, 200, 40},
        {kProcNone, kProcRaiseToPwr, 9.0f, 1764.0f, 9.0f, 9.0f, 9.0f, 2.0f, 9.0f, 9.0f, 200, 40},
        {kProcNone, kProcDelay, 1764.0f, 1764.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 200, 40},
        {kProcNone, kProcSampHold, 3528.0f, 1764.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 200, 40},
        {kProcDelay, kProcLowPass, 9.0f, 1764.0f, 9.0f, 9.0f, 9.0f, 9.0f, 500.0f, 1.0f, 200, 40},
        {kProcLowPass, kProcHighPass, 9.0f, 1764.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 200, 40},
        {kProcNone, 13, 9.0f, 1764.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 200, 40},
    };
    for (const Case& c : cases) {
        record(kRow, c.previous);
        // Nine in every tested field shows which fields a choice overwrites.
        p->TC[kRow] = p->quant[kRow] = p->DCoffset[kRow] = p->phaseDist[kRow] = 9.0f;
        p->power[kRow] = p->filterFreq[kRow] = p->filterQ[kRow] = 9.0f;
        effect->controlValueChanged(kRow, 3, c.chosen);
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(p->process[kRow], c.chosen);
        EXPECT_EQ(p->TC[kRow], c.TC);
        EXPECT_EQ(p->pitchTrackInt[kRow], c.pitchTrackInt);
        EXPECT_EQ(p->quant[kRow], c.quant);
        EXPECT_EQ(p->DCoffset[kRow], c.DCoffset);
        EXPECT_EQ(p->phaseDist[kRow], c.phaseDist);
        EXPECT_EQ(p->power[kRow], c.power);
        EXPECT_EQ(p->filterFreq[kRow], c.filterFreq);
        EXPECT_EQ(p->filterQ[kRow], c.filterQ);
        EXPECT_EQ(p->pitchTrackLow[kRow], c.low);
        EXPECT_EQ(p->pitchTrackHigh[kRow], c.high);
    }
    record(kRow, kProcNone);
    effect->controlValueChanged(kRow, 3, kProcEnvFollow);
    // EnvFollow also sets the halving factor for its 661.5-sample TC and a threshold of 0.
    EXPECT_EQ(p->envFolFract[kRow], static_cast<float>(std::exp(std::log(0.5) / 661.5)));
    EXPECT_EQ(p->envFolThresh[kRow], 0.0f);
}

// Leaving "No Osc" for a wave resets note 9, octave 4 and freq 440; the later edits in this test
// keep working on the same record, so their order matters.
TEST_F(ControlSetters, SourceNoteAndOctaveChoices) {
    record();
    p->wave[kRow] = kWaveNoOsc;
    p->note[kRow] = 2;
    p->oct[kRow] = 6;
    p->freq[kRow] = 3.0f;
    // The preset was left at kProcNone, so only the source defaults change.
    effect->controlValueChanged(kRow, 2, kWaveSine);
    EXPECT_EQ(p->note[kRow], 9);
    EXPECT_EQ(p->oct[kRow], 4);
    EXPECT_EQ(p->freq[kRow], 440.0f);

    // From a source other than "No Osc" nothing more is set.
    p->wave[kRow] = kWaveNoise;
    p->note[kRow] = 2;
    p->freq[kRow] = 3.0f;
    effect->controlValueChanged(kRow, 2, kWaveSaw);
    EXPECT_EQ(p->wave[kRow], kWaveSaw);
    EXPECT_EQ(p->note[kRow], 2);
    EXPECT_EQ(p->freq[kRow], 3.0f);

    // A Sine LFO is a vibrato: a 6 Hz sweep of a 40 ms delay, 2 % deep.
    effect->controlValueChanged(kRow, 2, kWaveSineLFO);
    // Choosing the Sine LFO turns the row into a 40 ms delay (1764 samples) and splits the delay
    // memory again for it, giving 524288.
    EXPECT_EQ(p->process[kRow], kProcDelay);
    EXPECT_EQ(p->TC[kRow], 1764.0f);
    EXPECT_EQ(p->initPhase[kRow], 0.02f);
    EXPECT_EQ(p->freq[kRow], 6.0f);
    EXPECT_EQ(p->maxDelaySamples, 524288);

    // Note and octave menus: items are note + 1 and octave + 4.
    effect->controlValueChanged(kRow, 5, 1.0f);
    // Note item 1 and octave item 8 store note 0 and octave 4, and freq is recomputed from them to
    // the same C4 as the display test.
    effect->controlValueChanged(kRow, 6, 8.0f);
    EXPECT_EQ(p->note[kRow], 0);
    EXPECT_EQ(p->oct[kRow], 4);
    EXPECT_EQ(p->freq[kRow], 261.62549f);
    effect->controlValueChanged(kRow, 5, 10.0f);
    EXPECT_EQ(p->freq[kRow], 439.99988f);

    // Modulation types reset their amount; destinations store item - 1.
    p->modAmp[kRow][1] = 0.3f;
    // A new modulation type resets its amount to 1, and destination item 8 stores 7.
    effect->controlValueChanged(kRow, 16, kModRing);
    effect->controlValueChanged(kRow, 17, 8.0f);
    EXPECT_EQ(p->mod[kRow][1], kModRing);
    EXPECT_EQ(p->modAmp[kRow][1], 1.0f);
    EXPECT_EQ(p->dest[kRow][0], 7);
}

// A menu choice that makes a control meaningless removes every slider whose master or link is that
// control, and the remaining sliders close up; choosing Sine, for instance, removes slider 1,
// which only links column 8.
TEST_F(ControlSetters, MenuChoicesRemoveTheSlidersTheyMakeMeaningless) {
    const int n8 = AZrn::controlNumber(kRow, 8), n11 = AZrn::controlNumber(kRow, 11);
    const int n13 = AZrn::controlNumber(kRow, 13), n14 = AZrn::controlNumber(kRow, 14);
    const int n18 = AZrn::controlNumber(kRow, 18), n21 = AZrn::controlNumber(kRow, 21);
    const int other13 = AZrn::controlNumber(kRow + 1, 13);
    struct Case {
        int16_t wave, process;
        int column;
        float item;
        int masters[kNumSliders];  // afterwards
    };
    // The other row's column 13 is never affected, so o stays in the front slots in every case.
    const int o = other13;
    // Sliders before: 0 → other row's 13, 1 → 8 (as a link), 2 → 13,
    // 3 → 14, 4 → 18, 5 → 21, 6 → 11.
    const Case cases[] = {
        {kWaveSine, kProcDelay, 3, kProcLowPass, {o, o, n18, n21, 0, 0, 0}},
        {kWaveSine, kProcLowPass, 3, kProcHighPass, {o, o, n13, n14, n18, n21, n11}},
        {kWaveSine, kProcDelay, 2, kWaveSine, {o, n13, n14, n18, n21, 0, 0}},
        {kWaveSineLFO, kProcDelay, 2, kWaveSine, {o, n14, n18, n21, 0, 0, 0}},
        {kWaveSine, kProcDelay, 20, 9.0f, {o, o, n13, n14, n18, n11, 0}},
        {kWaveSine, kProcDelay, 20, 3.0f, {o, o, n13, n14, n18, n21, n11}},
        {kWaveSine, kProcDelay, 15, kModAmpl, {o, o, n13, n14, n21, n11, 0}},
        {kWaveSine, kProcDelay, 16, kModAmpl, {o, o, n13, n14, n18, n11, 0}},
    };
    // Column 20 item 9 removes the column-21 slider while item 3 keeps it; choosing kModAmpl for
    // modulation A or B removes the slider of that amount column.
    for (const Case& c : cases) {
        record(kRow, c.process);
        p->wave[kRow] = c.wave;
        slider(0, {other13});
        slider(1, {other13, n8});
        slider(2, {n13});
        slider(3, {n14});
        slider(4, {n18});
        slider(5, {n21});
        slider(6, {n11});
        // Each case applies one menu choice to the seven sliders set up above.
        effect->controlValueChanged(kRow, c.column, c.item);
        SCOPED_TRACE(testing::Message() << c.column << " " << c.item);
        for (int s = 0; s < kNumSliders; ++s) EXPECT_EQ(master(s), c.masters[s]) << s;
    }
    // Choosing a destination row (not "none") keeps every slider.
    record(kRow, kProcDelay);
    slider(0, {n21});
    effect->controlValueChanged(kRow, 20, 3.0f);
    EXPECT_EQ(master(0), n21);
}

// Removing slider 1, whose master is column 13 of a Delay row that becomes LowPass, moves each
// later slider down one slot with all its fields: links, factors, range, current value and
// caption.
TEST_F(ControlSetters, RemovingASliderMovesTheLaterOnesDown) {
    record(kRow, kProcDelay);
    const int other = AZrn::controlNumber(5, 25);
    slider(0, {other});
    slider(1, {AZrn::controlNumber(kRow, 13), other});
    slider(2, {AZrn::controlNumber(4, 25), other, AZrn::controlNumber(6, 26)});
    slider(3, {AZrn::controlNumber(3, 21)});
    // Only entries 0..2 of slider 2 hold links; this factor at index 5 checks that the whole row
    // of factors is moved.
    p->panel.linkScaling[2][5] = 7.0f;  // past the end of the list: moves along
    effect->controlValueChanged(kRow, 3, kProcLowPass);

    EXPECT_EQ(master(0), other);
    EXPECT_EQ(master(1), AZrn::controlNumber(4, 25));
    EXPECT_EQ(p->panel.marked[1][1], other);
    EXPECT_EQ(p->panel.marked[1][2], AZrn::controlNumber(6, 26));
    EXPECT_EQ(p->panel.marked[1][3], 0);
    // Factor 1 + 2 set for link 2 of old slider 2, now slider 1.
    EXPECT_EQ(p->panel.linkScaling[1][2], 3.0f);
    EXPECT_EQ(p->panel.linkScaling[1][5], 7.0f);
    EXPECT_EQ(p->panel.sliderMin[1], 2.0f);
    EXPECT_EQ(p->panel.sliderMax[1], 12.0f);
    EXPECT_EQ(p->panel.sliderCurrent[1], 7.0f);
    EXPECT_STREQ(p->panel.kDescS[1], "Slider 2");
    // Old slider 3 is now slider 2, caption included.
    EXPECT_EQ(master(2), AZrn::controlNumber(3, 21));
    EXPECT_STREQ(p->panel.kDescS[2], "Slider 3");
    // The last slider moved has no master any more; its other fields stay.
    for (int k = 0; k < kLinksPerSlider; ++k) EXPECT_EQ(p->panel.marked[3][k], 0) << k;
    // The vacated slot keeps its old caption.
    EXPECT_STREQ(p->panel.kDescS[3], "Slider 3");
}

// unlinkControl removes one control from a slider's list: the later links and their factors move
// down one place and the freed last entry becomes 0 with a factor of 0.
TEST_F(ControlSetters, UnlinkingAControl) {
    record();
    int16_t list[kLinksPerSlider];
    for (int k = 0; k < kLinksPerSlider; ++k) list[k] = static_cast<int16_t>(100 + k);
    // Fills slider 1 with all sixteen links (100..115) and factors 0.5 + k.
    auto fill = [&] {
        std::memcpy(p->panel.marked[1], list, sizeof list);
        for (int k = 0; k < kLinksPerSlider; ++k) p->panel.linkScaling[1][k] = 0.5f + k;
    };

    // A middle link: the rest move down with their factors.
    fill();
    effect->unlinkControl(1, 104);
    // After removing 104 at index 4, entry k holds the old entry k + 1: control 101 + k with
    // factor 1.5 + k.
    for (int k = 4; k < 15; ++k) {
        EXPECT_EQ(p->panel.marked[1][k], 101 + k) << k;
        EXPECT_EQ(p->panel.linkScaling[1][k], 1.5f + k) << k;
    }
    EXPECT_EQ(p->panel.marked[1][15], 0);
    EXPECT_EQ(p->panel.linkScaling[1][15], 0.0f);

    // The last of sixteen links clears entry 15 only.
    fill();
    // Removing the last entry moves nothing; the first 15 links are compared unchanged.
    effect->unlinkControl(1, 115);
    EXPECT_EQ(std::memcmp(p->panel.marked[1], list, 15 * sizeof list[0]), 0);
    EXPECT_EQ(p->panel.marked[1][15], 0);

    // Controls the slider does not hold, and bad slider indices, change
    // nothing.
    fill();
    // The whole preset is compared bytewise, so any stray write fails the check.
    const ZrnPreset before = *p;
    effect->unlinkControl(1, 99);
    effect->unlinkControl(1, 0);
    effect->unlinkControl(7, 100);
    effect->unlinkControl(-1, 100);
    EXPECT_EQ(std::memcmp(&before, p, sizeof before), 0);

    // The master removes the whole slider.
    slider(0, {50});
    // slider 1 still holds the sixteen links from fill(), with master 100.
    slider(2, {60});
    // Unlinking the master removes slider 1 entirely, so the old slider 2 (master 60) moves down
    // into slot 1 and slot 2 is left empty.
    effect->unlinkControl(1, 100);
    EXPECT_EQ(master(0), 50);
    EXPECT_EQ(master(1), 60);
    EXPECT_EQ(master(2), 0);
}

// Out-of-range rows, including INT32_MIN, must leave the preset untouched through every setter and
// dropInvalidLinks; huge stored values saturate to the int16 range and NaN gives 0.
TEST_F(ControlSetters, RefusesRowsOutOfRangeAndSaturatesHugeValues) {
    record();
    const ZrnPreset before = *p;
    for (int row : {-1, 8, 1000, std::numeric_limits<int32_t>::min()}) {
        for (int column = 0; column < 30; ++column) {
            effect->controlValueChanged(row, column, 3.0f);
            effect->menuControlChanged(row, column, 3);
            effect->setControlValue(row, column, 3.0f);
        }
        effect->dropInvalidLinks(row, 1, 11);
    }
    EXPECT_EQ(std::memcmp(&before, p, sizeof before), 0);

    // 1e10 typed into the oscillator switch saturates to 32767 rather than wrapping.
    effect->controlValueChanged(kRow, 1, 1.0e10f);
    EXPECT_EQ(p->oscOn[kRow], 32767);
    effect->controlValueChanged(kRow, 23, -1.0e10f);
    EXPECT_EQ(p->chanOutBtn[kRow][0], -32768);
    effect->controlValueChanged(kRow, 1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(p->oscOn[kRow], 0);
    effect->controlValueChanged(kRow, 15, 4.0e9f);
    EXPECT_EQ(p->mod[kRow][0], 32767);
}

// When a typed value changes the master control of slider 1 with tempo sync on, the slider's saved
// current value is rewritten in the row's saved units, and the row's freqSav or TCSav take the new
// value.
TEST(ControlSettersSync, TypedMasterValuesKeepTheTempoSyncSavesCurrent) {
    // Saved values equal to kNone, or below it, are left as they are, and so is the row save.
    constexpr float kNone = -3726403.0f;
    struct Case {
        int column;
        bool sync;
        float saved;           // syncSavedCurrent[1] before
        int16_t unitsSaved;    // fBtnSav or timeBtnSav of the row
        bool alsoLinkOfSlider0;
        float savedAfter;      // syncSavedCurrent[1] after
        bool rowSaveFollows;   // freqSav or TCSav takes the new value
    };
    // The row types 2 in host-tempo multiples at 120: 4 Hz, or 22050 samples.
    const Case cases[] = {
        {8, true, 5.0f, kUnitsHz, false, 4.0f, true},
        {8, true, 5.0f, kUnitsBPM, false, 240.0f, true},
        {8, true, 5.0f, -1, false, 5.0f, true},
        {8, true, kNone, kUnitsHz, false, kNone, false},
        {8, true, kNone - 0.5f, kUnitsHz, false, kNone - 0.5f, false},
        {8, false, 5.0f, kUnitsHz, false, 5.0f, false},
        {8, true, 5.0f, kUnitsHz, true, 5.0f, false},
        {13, true, 5.0f, kTimeMs, false, 500.0f, true},
        {13, true, 5.0f, kTimeHostTempo, false, 1.0f, true},
        {13, true, 5.0f, -1, false, 1.0f, true},
        {13, false, 5.0f, kTimeMs, false, 5.0f, false},
    };
    // The effect is built here instead of by the fixture so that tempo sync can be switched before
    // each preset reset.
    auto effect = makeTestEffect();
    for (const Case& c : cases) {
        // Switch sync first: switching converts and re-applies the record.
        if (c.sync) {
            effect->tempoSyncOn();
        } else {
            effect->tempoSyncOff();
        }
        // The preset is reset after switching sync, so the conversion done by the switch cannot
        // alter the case's fields.
        ZrnPreset* p = effect->getCurrentPreset();
        std::memset(p, 0, sizeof *p);
        writeDefaultPreset(p, 2, 44100);
        p->oscOn[kRow] = 1;
        p->wave[kRow] = kWaveSine;
        p->process[kRow] = kProcSampHold;
        p->panel.kHzRptsS[kRow] = kUnitsHostTempo;
        p->timeBtn[kRow] = kTimeHostTempo;
        p->fBtnSav[kRow] = c.unitsSaved;
        p->timeBtnSav[kRow] = c.unitsSaved;
        // -1 in freqSav and TCSav shows whether the edit copied the new value into them.
        p->freqSav[kRow] = p->TCSav[kRow] = -1.0f;
        const int n = AZrn::controlNumber(kRow, c.column);
        // Slider 0 has an unrelated master, so only the alsoLinkOfSlider0 cases link it to the
        // typed control, and in those cases nothing is saved.
        p->panel.marked[0][0] = static_cast<int16_t>(AZrn::controlNumber(6, 25));
        if (c.alsoLinkOfSlider0) p->panel.marked[0][1] = static_cast<int16_t>(n);
        p->panel.marked[1][0] = static_cast<int16_t>(n);
        // SliderAccess exposes the slider's saved current value so the test can set and read it.
        SliderAccess::savedCurrent(*effect, 1) = c.saved;
        // Column 8 gets 2 host-tempo multiples, giving 4 Hz, and column 13 gets 1 beat, giving
        // 22050 samples; with saved units in Hz the saved value becomes 4, in BPM 240, in
        // milliseconds 500.
        effect->controlValueChanged(kRow, c.column, c.column == 8 ? 2.0f : 1.0f);
        SCOPED_TRACE(testing::Message() << c.column << " " << c.unitsSaved << " " << c.sync);
        EXPECT_EQ(SliderAccess::savedCurrent(*effect, 1), c.savedAfter);
        if (c.column == 8) {
            EXPECT_EQ(p->freq[kRow], 4.0f);
            EXPECT_EQ(p->freqSav[kRow], c.rowSaveFollows ? 4.0f : -1.0f);
        } else {
            EXPECT_EQ(p->TC[kRow], 22050.0f);
            EXPECT_EQ(p->TCSav[kRow], c.rowSaveFollows ? 22050.0f : -1.0f);
        }
    }
}

}  // namespace
