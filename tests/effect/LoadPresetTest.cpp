// Adopting a record: flags, mono to stereo, sample-rate rescaling, the
// tempo-sync saves, slider range repair with its messages, slider curves.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "tests/effect/EffectFixture.h"
#include "tests/effect/SliderTestAccess.h"

namespace {

// The current record, replaced by the empty program saved at `rate`.
ZrnPreset& freshRecord(AZrn& effect, int32_t rate) {
    // Works on the effect's own current record, so edits made through the returned reference are
    // what loadPreset reads and repairs. Every call hands back this same object.
    ZrnPreset* p = effect.getCurrentPreset();
    // Zeroing first matters because writeDefaultPreset leaves some fields alone (numPitchIns, for
    // one), so without it a previous case's values could carry over.
    std::memset(p, 0, sizeof *p);
    writeDefaultPreset(p, 2, rate);
    return *p;
}

// Per-sample factor that halves a value after tc samples, 0.5^(1/tc); for tc 4800 it is about
// 0.999856. The exact float comparisons depend on these double steps and the final narrowing.
float halfLifeFraction(float tc) {
    return static_cast<float>(std::exp(std::log(0.5) / static_cast<double>(tc)));
}

TEST(LoadPreset, RescalesSampleTimesFromRecordRateToHostRate) {
    auto effect = makeTestEffect(48000.0f);
    ZrnPreset& p = freshRecord(*effect, 44100);
    // Timed and untimed processes are mixed, so the expectations show that only the timed rows
    // have TC rescaled.
    const int16_t processes[kNumRows] = {kProcEnvFollow, kProcDelay,  kProcSampHold, kProcNone,
                                         kProcLowPass,   kProcPitchTrack, kProcDelay, kProcNone};
    for (int r = 0; r < kNumRows; ++r) {
        p.process[r] = processes[r];
        p.TC[r] = 4410.0f;
    }
    // A zero time stays zero when scaled and gives the fixed 0.95 envelope fraction instead of a
    // half-life.
    p.TC[7] = 0.0f;
    effect->loadPreset();

    // About 1.0884: TC 4410 becomes about 4800 in timed rows, pitchTrackInt 1764 becomes 1920, and
    // pitchTrackLow and pitchTrackHigh go from 200 and 40 to 217 and 43 (217.7 and 43.5 cut to
    // integers), whatever the row's process.
    const float f = 48000.0f / 44100.0f;
    EXPECT_EQ(p.rate, 48000);
    for (int r = 0; r < kNumRows; ++r) {
        const bool timed = processes[r] == kProcEnvFollow || processes[r] == kProcDelay ||
                           processes[r] == kProcSampHold;
        const float tc = r == 7 ? 0.0f : (timed ? 4410.0f * f : 4410.0f);
        EXPECT_EQ(p.TC[r], tc) << r;
        EXPECT_EQ(p.pitchTrackInt[r], 1764.0f * f) << r;
        EXPECT_EQ(p.pitchTrackLow[r], 217) << r;
        EXPECT_EQ(p.pitchTrackHigh[r], 43) << r;
        // The fraction comes from the already rescaled time, so timed rows expect
        // halfLifeFraction(4410 × f) and the others halfLifeFraction(4410).
        EXPECT_EQ(p.envFolFract[r], tc == 0.0f ? 0.95f : halfLifeFraction(tc)) << r;
    }

    // A second load at the same rate changes no time.
    const ZrnPreset once = p;
    // The record's rate now equals the host's 48000, so the factor is 1 and nothing moves; memcmp
    // compares the arrays byte for byte.
    effect->loadPreset();
    EXPECT_EQ(std::memcmp(&once.TC, &p.TC, sizeof p.TC), 0);
    EXPECT_EQ(std::memcmp(&once.pitchTrackInt, &p.pitchTrackInt, sizeof p.pitchTrackInt), 0);
    EXPECT_EQ(p.pitchTrackLow[0], 217);
    EXPECT_EQ(p.envFolFract[0], once.envFolFract[0]);
}

TEST(LoadPreset, RecordWithoutRateKeepsItsTimesAndTakesHostRate) {
    auto effect = makeTestEffect(48000.0f);
    // A rate of 0 applies no factor: TC 1000 and pitchTrackLow 200 stay, and only the rate is
    // stamped.
    ZrnPreset& p = freshRecord(*effect, 0);
    p.process[2] = kProcDelay;
    p.TC[2] = 1000.0f;
    effect->loadPreset();
    EXPECT_EQ(p.rate, 48000);
    EXPECT_EQ(p.TC[2], 1000.0f);
    EXPECT_EQ(p.pitchTrackLow[2], 200);
    EXPECT_EQ(p.envFolFract[2], halfLifeFraction(1000.0f));
}

TEST(LoadPreset, StampsFlagsAndMakesMonoRecordsStereo) {
    struct Case {
        int16_t storedFlags;
        int16_t on;
        int16_t leftOn;
        int16_t wave, rightOn;  // expected
        float rightLevel;       // expected
        int16_t flags;          // expected
    };
    // In every case the result keeps the stored low three bits and adds 0x300, so 0x0102 gives
    // 0x302. Conversion happens only when row 3 is on and bit 0x100 is clear: the wave becomes
    // stereo input and the right output copies the left button and level.
    const Case cases[] = {
        {0x0002, 1, 1, kWaveStereoIn, 1, 0.7f, 0x302},  // mono, left on: both at 0.7
        {0x0000, 1, 0, kWaveStereoIn, 0, 0.25f, 0x300},  // mono, left off: right off
        {0x0007, 0, 1, kWaveLeftIn, 0, 0.25f, 0x307},    // an off row is not converted
        {0x0102, 1, 1, kWaveLeftIn, 0, 0.25f, 0x302},    // a stereo record is kept
        {-1, 1, 1, kWaveLeftIn, 0, 0.25f, 0x307},        // 0xFFFF: stereo, low bits 7
    };
    auto effect = makeTestEffect();
    for (const Case& c : cases) {
        ZrnPreset& p = freshRecord(*effect, 44100);
        p.flags = c.storedFlags;
        p.oscOn[3] = c.on;
        p.chanOutBtn[3][0] = c.leftOn;
        p.chanOutAmp[3][0] = 0.7f;
        // The right output starts off at 0.25, so any change to these two fields can come only
        // from the conversion.
        p.chanOutBtn[3][1] = 0;
        p.chanOutAmp[3][1] = 0.25f;
        effect->loadPreset();
        SCOPED_TRACE(c.storedFlags);
        EXPECT_EQ(p.flags, c.flags);
        EXPECT_EQ(p.wave[3], c.wave);
        EXPECT_EQ(p.chanOutBtn[3][1], c.rightOn);
        EXPECT_EQ(p.chanOutAmp[3][1], c.rightLevel);
    }
}

TEST(LoadPreset, RepairsTimeUnitsQuantStepsAndEmptiesTempoSyncSaves) {
    auto effect = makeTestEffect();
    ZrnPreset& p = freshRecord(*effect, 44100);
    // Only 1 and 2 survive; 0, 5, -1, 3 and 32767 become 1.
    const int16_t timeBtn[kNumRows] = {0, 5, 2, 1, -1, 3, 32767, 2};
    const int16_t expected[kNumRows] = {1, 1, 2, 1, 1, 1, 1, 2};
    for (int r = 0; r < kNumRows; ++r) {
        p.timeBtn[r] = timeBtn[r];
        // Real values in all four saves show that loadPreset resets them to -1 whatever they hold.
        p.freqSav[r] = 3.0f;
        p.TCSav[r] = 100.0f;
        p.fBtnSav[r] = 1;
        p.timeBtnSav[r] = 2;
        // Even rows use a zero step, which becomes 0.05; the nonzero 3 is kept.
        p.quant[r] = r % 2 == 0 ? 0.0f : 3.0f;
    }
    effect->loadPreset();
    for (int r = 0; r < kNumRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(p.timeBtn[r], expected[r]);
        EXPECT_EQ(p.freqSav[r], -1.0f);
        EXPECT_EQ(p.TCSav[r], -1.0f);
        EXPECT_EQ(p.fBtnSav[r], -1);
        EXPECT_EQ(p.timeBtnSav[r], -1);
        EXPECT_EQ(p.quant[r], r % 2 == 0 ? 0.05f : 3.0f);
    }
}

TEST(LoadPreset, RepairsSliderValuesOutsideTheirRangeAndSaysSo) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float current, min, max;
        float repaired;
        const char* message;
    };
    // Above max clamps to max and below min to min, each with one stdout line naming the preset.
    // With min 10 above max 0, the value 5 becomes 0 and only the > line appears. Values in range,
    // max included, print nothing.
    const Case cases[] = {
        {12.0f, 0.0f, 10.0f, 10.0f, "Zarnet: preset Echo Box has sliderCurrent > sliderMax\n"},
        {-3.0f, 0.0f, 10.0f, 0.0f, "Zarnet: preset Echo Boxhas sliderCurrent < sliderMin\n"},
        {5.0f, 10.0f, 0.0f, 0.0f, "Zarnet: preset Echo Box has sliderCurrent > sliderMax\n"},
        {5.0f, 0.0f, 10.0f, 5.0f, ""},
        {10.0f, 0.0f, 10.0f, 10.0f, ""},
    };
    auto effect = makeTestEffect();
    for (const Case& c : cases) {
        ZrnPreset& p = freshRecord(*effect, 44100);
        // This name is the one the messages print.
        std::strcpy(p.nameSav, "Echo Box");
        // Slider 4 is not in use and is repaired all the same.
        p.panel.sliderCurrent[4] = c.current;
        p.panel.sliderMin[4] = c.min;
        p.panel.sliderMax[4] = c.max;
        // Capturing separately for each load makes each comparison cover only that load's output.
        testing::internal::CaptureStdout();
        effect->loadPreset();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
        EXPECT_EQ(p.panel.sliderCurrent[4], c.repaired);
    }

    // A NaN value passes both tests; a name without terminator is cut at the
    // record's bound.
    ZrnPreset& p = freshRecord(*effect, 44100);
    // Without a terminator, the printed name has 63 characters, so loadPreset bounds it inside the
    // field.
    std::memset(p.nameSav, 'N', sizeof p.nameSav);
    p.panel.sliderCurrent[0] = nan;
    // Slider 1 at 2, above its max of 1, gives the only line, while the NaN on slider 0 prints
    // nothing.
    p.panel.sliderCurrent[1] = 2.0f;
    p.panel.sliderMax[1] = 1.0f;
    testing::internal::CaptureStdout();
    effect->loadPreset();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Zarnet: preset " + std::string(63, 'N') + " has sliderCurrent > sliderMax\n");
    EXPECT_TRUE(std::isnan(p.panel.sliderCurrent[0]));
}

TEST(LoadPreset, TerminatesEveryTextField) {
    auto effect = makeTestEffect();
    ZrnPreset& p = freshRecord(*effect, 44100);
    // With every byte filled, strlen of size minus one shows that loadPreset wrote a terminator
    // into each field's last byte, for each slider description too.
    std::memset(p.nameSav, 'n', sizeof p.nameSav);
    std::memset(p.categorySav, 'c', sizeof p.categorySav);
    std::memset(p.panel.kCommentS, 'm', sizeof p.panel.kCommentS);
    std::memset(p.panel.kDescS, 'd', sizeof p.panel.kDescS);
    effect->loadPreset();
    EXPECT_EQ(std::strlen(p.nameSav), sizeof p.nameSav - 1);
    EXPECT_EQ(std::strlen(p.categorySav), sizeof p.categorySav - 1);
    EXPECT_EQ(std::strlen(p.panel.kCommentS), sizeof p.panel.kCommentS - 1);
    for (int s = 0; s < kNumSliders; ++s) {
        EXPECT_EQ(std::strlen(p.panel.kDescS[s]), sizeof p.panel.kDescS[s] - 1) << s;
    }
}

TEST(LoadPreset, DerivesEachSliderCurveFromItsMaster) {
    struct Case {
        int32_t column;
        int16_t units;    // panel.kHzRptsS of the master's row
        int16_t process;  // of the master's row
        float max;
        int32_t curve;
    };
    // Column 8 in Hz gives 2 below a max of 30 and 1 from 30 up; BPM gives 2; host tempo and units
    // 0 give 0. Column 13 gives 1 on LowPass, BandPass and PitchTrack rows and 0 on Delay; columns
    // 14 and 25 give 0.
    const Case cases[] = {
        {8, kUnitsHz, kProcNone, 20.0f, 2},       {8, kUnitsHz, kProcNone, 29.9f, 2},
        {8, kUnitsHz, kProcNone, 30.0f, 1},       {8, kUnitsBPM, kProcNone, 600.0f, 2},
        {8, kUnitsHostTempo, kProcNone, 4.0f, 0}, {8, 0, kProcNone, 4.0f, 0},
        {13, kUnitsHz, kProcLowPass, 900.0f, 1},  {13, kUnitsHz, kProcBandPass, 900.0f, 1},
        {13, kUnitsHz, kProcPitchTrack, 400.0f, 1}, {13, kUnitsHz, kProcDelay, 900.0f, 0},
        {14, kUnitsHz, kProcLowPass, 10.0f, 0},   {25, kUnitsHz, kProcNone, 100.0f, 0},
    };
    auto effect = makeTestEffect();
    for (const Case& c : cases) {
        ZrnPreset& p = freshRecord(*effect, 44100);
        const int row = 5;
        p.panel.kHzRptsS[row] = c.units;
        p.process[row] = c.process;
        // Slider 2's first link, its master, points at the case's column on row 5.
        p.panel.marked[2][0] = static_cast<int16_t>(AZrn::controlNumber(row, c.column));
        p.panel.linkScaling[2][0] = 1.0f;
        p.panel.sliderMin[2] = 0.0f;
        p.panel.sliderMax[2] = c.max;
        p.panel.sliderCurrent[2] = 1.0f;
        // 7 is no expected result, so every case shows loadPreset writing the curve.
        SliderAccess::curve(*effect, 2) = 7;
        effect->loadPreset();
        EXPECT_EQ(SliderAccess::curve(*effect, 2), c.curve) << c.column << " " << c.units << " " << c.process;
    }

    // Masters outside 8..247 are no control: the slider stays linear and the
    // stored numbers are kept.
    for (int16_t master : {int16_t{7}, int16_t{248}, int16_t{-22}, int16_t{32767}}) {
        ZrnPreset& p = freshRecord(*effect, 44100);
        // Out-of-range numbers are left as stored.
        p.panel.marked[0][0] = master;
        p.panel.sliderMax[0] = 10.0f;
        SliderAccess::curve(*effect, 0) = 2;
        effect->loadPreset();
        EXPECT_EQ(SliderAccess::curve(*effect, 0), 0) << master;
        EXPECT_EQ(p.panel.marked[0][0], master);
    }
}

TEST(LoadPreset, EndsRandomizeUndoAndEmptiesTheSliderSyncSaves) {
    auto effect = makeTestEffect();
    // Only the effect's per-slider state matters here; the record is just reset.
    freshRecord(*effect, 44100);
    for (int s = 0; s < kNumSliders; ++s) {
        // Every field is filled, so the checks below show loadPreset clearing the undo flag and
        // writing the same fixed numbers and caption into every slider.
        SliderAccess::undoValid(*effect, s) = true;
        SliderAccess::savedMin(*effect, s) = 1.0f;
        SliderAccess::savedMax(*effect, s) = 1.0f;
        SliderAccess::savedCurrent(*effect, s) = 1.0f;
        std::strcpy(SliderAccess::savedCaption(*effect, s), "Rate Hz");
    }
    effect->loadPreset();
    for (int s = 0; s < kNumSliders; ++s) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(SliderAccess::undoValid(*effect, s));
        EXPECT_EQ(SliderAccess::savedMin(*effect, s), -3726403.0f);
        EXPECT_EQ(SliderAccess::savedMax(*effect, s), -3726403.0f);
        EXPECT_EQ(SliderAccess::savedCurrent(*effect, s), -3726403.0f);
        EXPECT_STREQ(SliderAccess::savedCaption(*effect, s), "he3fhxy");
    }
}

TEST(LoadPreset, EndsByReapplyingTheTempoSyncState) {
    auto effect = makeTestEffect();
    // Sync off: every link takes the slider's value times its factor.
    ZrnPreset& p = freshRecord(*effect, 44100);
    // Column 25 of row 2 and column 26 of row 3 land in chanOutAmp[2][0] and chanOutAmp[3][1].
    p.panel.marked[0][0] = static_cast<int16_t>(AZrn::controlNumber(2, 25));
    p.panel.marked[0][1] = static_cast<int16_t>(AZrn::controlNumber(3, 26));
    p.panel.linkScaling[0][0] = 1.0f;
    p.panel.linkScaling[0][1] = 0.5f;
    p.panel.sliderMax[0] = 100.0f;
    // With the slider at 50 of 0..100, factor 1 gives 0.5 and factor 0.5 gives 0.25.
    p.panel.sliderCurrent[0] = 50.0f;
    effect->loadPreset();
    EXPECT_EQ(p.chanOutAmp[2][0], 0.5f);
    EXPECT_EQ(p.chanOutAmp[3][1], 0.25f);

    // Sync on: a slow oscillator snaps to the beat as it loads (5 Hz at 120
    // is 2.5 cycles per beat, snapped to 2: 4 Hz).
    effect->tempoSyncOn();
    // This is the same record p already refers to, so p stays valid.
    freshRecord(*effect, 44100);
    p.wave[0] = kWaveSine;
    p.freq[0] = 5.0f;
    effect->loadPreset();
    // The snapped value replaces freq, fBtn switches to host tempo, and freqSav keeps the 5 that
    // tempoSyncOff restores.
    EXPECT_EQ(p.freq[0], 4.0f);
    EXPECT_EQ(p.fBtn[0], kUnitsHostTempo);
    EXPECT_EQ(p.freqSav[0], 5.0f);
    effect->tempoSyncOff();
    EXPECT_EQ(p.freq[0], 5.0f);
}

}  // namespace
