// Module controls in display units: texts, values, note frequencies,
// default slider captions, and the locale-independent number formatting.
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "platform/text/TextFormat.h"
#include "tests/effect/CommaLocale.h"
#include "tests/effect/EffectFixture.h"

namespace {

// The single module row every test in this file edits and reads; the out-of-range checks further
// down use rows -1 and 8 against it.
constexpr int kRow = 3;

// Each test rebuilds the effect's current preset through record(), so a case differs from the
// default program only in the fields it sets through p.
struct ControlDisplay : EffectFixture {
    // Zeroes the whole preset before writeDefaultPreset so any field the writer leaves alone
    // starts at 0, then overrides the sample rate and the process of kRow; p keeps pointing at the
    // live preset for direct field edits.
    ZrnPreset& record(int16_t process = kProcNone, int32_t rate = 44100) {
        p = effect->getCurrentPreset();
        std::memset(p, 0, sizeof *p);
        writeDefaultPreset(p, 2, 44100);
        // The rate is set after the defaults were written for 44100, so fields derived from the
        // rate keep their 44100 values while display conversions read the new rate.
        p->rate = rate;
        p->process[kRow] = process;
        return *p;
    }
    // Returns the text getControlText writes for (kRow, column), and checks that it stays inside
    // kControlTextSize bytes.
    std::string text(int column) {
        char buffer[AZrn::kControlTextSize + 8];
        // The 8 bytes past kControlTextSize are pre-filled with 'x', so any write past the limit
        // shows up as a changed guard byte.
        std::memset(buffer, 'x', sizeof buffer);
        effect->getControlText(kRow, column, buffer);
        for (size_t i = AZrn::kControlTextSize; i < sizeof buffer; ++i) {
            EXPECT_EQ(buffer[i], 'x') << "written past the text";
        }
        return buffer;
    }
    ZrnPreset* p = nullptr;
};

// formatFixed and formatInteger must print a '.' and C-style digits even while LC_NUMERIC uses a
// decimal comma; 0.125 and 0.375 are exact in binary, so "0.12" and "0.38" show ties going to the
// even digit, and -0.04 keeps its sign as "-0.0".
TEST(TextFormat, FormatsLikeTheCLocaleWhateverTheProcessLocale) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {2.0, 2, "2.00"},           {120.0, 2, "120.00"},     {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},         {-0.04, 1, "-0.0"},       {439.99987792968750, 1, "440.0"},
        {1e20, 0, "100000000000000000000"}, {std::numeric_limits<double>::infinity(), 1, "inf"},
        {-std::numeric_limits<double>::infinity(), 2, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), 1, "nan"},
    };
    // Switches the process locale to one with a decimal comma and returns its name, or nullptr
    // when none can be set up.
    const char* comma = zarnet::test::useCommaLocale();
    ASSERT_NE(comma, nullptr) << "no locale with a decimal comma could be had (is localedef installed?)";
    // The probe shows snprintf really prints "2,5" here, so the cases below prove the formatters
    // do not go through the locale.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    ASSERT_STREQ(probe, "2,5") << comma;  // the C library does follow it
    for (const Case& c : cases) {
        char buffer[64];
        // The return value is the length of the text written, not counting the terminator.
        EXPECT_EQ(formatFixed(c.value, c.decimals, buffer, sizeof buffer), std::strlen(c.text));
        EXPECT_STREQ(buffer, c.text);
    }
    char buffer[8];
    // Six characters plus the terminator fit in the 8-byte buffer.
    EXPECT_EQ(formatInteger(-32768, buffer, sizeof buffer), 6u);
    EXPECT_STREQ(buffer, "-32768");
    // A text that does not fit is cut, never overrun.
    EXPECT_EQ(formatFixed(123456.789, 2, buffer, 5), 4u);
    EXPECT_STREQ(buffer, "1234");
    // A size of 0 returns 0.
    EXPECT_EQ(formatFixed(1.0, 2, buffer, 0), 0u);
    // Puts the numeric locale back to "C" so later tests in the same process format as usual.
    std::setlocale(LC_NUMERIC, "C");
}

// Column 8 shows freq converted into the units that fBtn selects: 2 Hz is "2.00" in Hz, 2 × 60 =
// "120.00" in BPM, and 2 / 2 = "1.00" host-tempo multiples at the default 120 BPM; the other
// listed fBtn values (0, 2, -4) all read as Hz.
TEST_F(ControlDisplay, FrequencyInItsUnits) {
    struct Case {
        int16_t fBtn;
        const char* text;
        float value;
    };
    const Case cases[] = {{kUnitsHz, "2.00", 2.0f}, {kUnitsBPM, "120.00", 120.0f},
                          {kUnitsHostTempo, "1.00", 1.0f}, {0, "2.00", 2.0f},
                          {2, "2.00", 2.0f}, {-4, "2.00", 2.0f}};
    for (const Case& c : cases) {
        record();
        p->freq[kRow] = 2.0f;
        p->fBtn[kRow] = c.fBtn;
        EXPECT_EQ(text(8), c.text) << c.fBtn;
        EXPECT_EQ(effect->getControlValue(kRow, 8), c.value) << c.fBtn;
    }
    // The longest text: a single-precision value in "%.2f".
    record();
    // "%.2f" of -FLT_MAX is a sign, 39 integer digits, a point and 2 decimals: 43 characters,
    // which must still fit the text buffer.
    p->freq[kRow] = -FLT_MAX;
    EXPECT_EQ(text(8).size(), 43u);
    // The control value of a negative frequency comes back as 0, while the text shows the stored
    // value.
    EXPECT_EQ(effect->getControlValue(kRow, 8), 0.0f);
}

// Column 13 shows the first process parameter: at 44100 Hz, a delay of 22050 samples is 500.0 ms,
// or 1.0 beat at 120 BPM, and 11025 Samp/Hold samples show 2.0 in tempo units; timeBtn 0 reads as
// milliseconds, and PitchTrack shows 44100 / pitchTrackLow in whole numbers, so 130 gives 339, not
// 339.23.
TEST_F(ControlDisplay, ProcessParameterOneInDisplayUnits) {
    struct Case {
        int16_t process;
        int32_t rate;
        int16_t timeBtn;
        float TC;
        int32_t pitchTrackLow;
        const char* text;
        float value;
    };
    const Case cases[] = {
        {kProcDelay, 44100, 1, 22050.0f, 200, "500.0", 500.0f},
        {kProcDelay, 44100, 2, 22050.0f, 200, "1.0", 1.0f},  // one period per beat at 120
        {kProcSampHold, 44100, 2, 11025.0f, 200, "2.0", 2.0f},
        {kProcDelay, 44100, 2, 0.0f, 200, "0.0", 0.0f},  // no infinite display
        {kProcDelay, 44100, 0, 22050.0f, 200, "500.0", 500.0f},
        {kProcNone, 0, 1, 441.0f, 200, "10.0", 10.0f},  // a rate of 0 reads as 44100
        {kProcEnvFollow, 48000, 2, 480.0f, 200, "10.0", 10.0f},
        {kProcPitchTrack, 44100, 1, 0.0f, 441, "100.0", 100.0f},
        {kProcPitchTrack, 44100, 1, 0.0f, 130, "339.0", 339.0f},  // integer quotient
        {kProcPitchTrack, 44100, 1, 0.0f, 0, "0.0", 0.0f},        // no period: 0
        {kProcPitchTrack, 44100, 1, 0.0f, -1, "-44100.0", -44100.0f},
    };
    // Each case starts from a fresh record, so fields set by earlier cases cannot leak.
    for (const Case& c : cases) {
        record(c.process, c.rate);
        p->timeBtn[kRow] = c.timeBtn;
        p->TC[kRow] = c.TC;
        p->pitchTrackLow[kRow] = c.pitchTrackLow;
        EXPECT_EQ(text(13), c.text) << c.process << " " << c.TC;
        EXPECT_EQ(effect->getProcessValue(kRow), c.value);
        // getProcessValue keeps a negative result (-44100 for pitchTrackLow -1), but the control
        // value floors it at 0.
        EXPECT_EQ(effect->getControlValue(kRow, 13), c.value < 0.0f ? 0.0f : c.value);
    }
    // The other processes show the field they use.
    const struct {
        int16_t process;
        const char* text;
    } fields[] = {{kProcQuantizeFrq, "2.0"}, {kProcDCOffset, "50.0"}, {kProcPhaseShape, "25.0"},
                  {kProcRaiseToPwr, "3.0"},   {kProcLowPass, "500.0"}, {kProcBandPass, "500.0"}};
    // Every field is set on each pass, so each process shows a distinct value: DCoffset 0.5 and
    // phaseDist 0.25 appear as percentages 50.0 and 25.0, while quant, power and filterFreq show
    // as stored.
    for (const auto& f : fields) {
        record(f.process);
        p->quant[kRow] = 2.0f;
        p->DCoffset[kRow] = 0.5f;
        p->phaseDist[kRow] = 0.25f;
        p->power[kRow] = 3.0f;
        p->filterFreq[kRow] = 500.0f;
        EXPECT_EQ(text(13), f.text) << f.process;
    }
}

// Column 11 depends on the wave: for a sine the start phase in radians is shown in degrees (pi
// gives 180.0), and for the Sine LFO the same field is a depth in percent (0.02 gives 2.0).
TEST_F(ControlDisplay, PhaseAndSecondParameterColumns) {
    record();
    p->wave[kRow] = kWaveSine;
    p->initPhase[kRow] = 3.14159274f;
    EXPECT_EQ(text(11), "180.0");
    p->wave[kRow] = kWaveSineLFO;
    p->initPhase[kRow] = 0.02f;
    EXPECT_EQ(text(11), "2.0");
    record(kProcPitchTrack);
    p->pitchTrackInt[kRow] = 882.0f;
    // With PitchTrack the column shows the tracker interval in milliseconds: 882 samples at 44100
    // Hz are 20.0 ms.
    EXPECT_EQ(text(11), "20.0");
    // At a rate of 0 this column shows 0.0; unlike column 13, it does not read the rate as 44100.
    record(kProcPitchTrack, 0);
    EXPECT_EQ(text(11), "0.0");

    struct Case {
        int16_t process;
        int32_t pitchTrackHigh;
        const char* text;
    };
    // Column 14: PitchTrack shows 44100 / pitchTrackHigh with integer division (147 gives 300, 130
    // gives 339, 0 gives 0), EnvFollow shows the threshold in percent, and the low-pass and "none"
    // rows both show filterQ.
    const Case cases[] = {
        {kProcPitchTrack, 147, "300.0"}, {kProcPitchTrack, 100, "441.0"},
        {kProcPitchTrack, 130, "339.0"}, {kProcPitchTrack, 0, "0.0"},
        {kProcEnvFollow, 40, "12.5"},    {kProcLowPass, 40, "0.7"},
        {kProcNone, 40, "0.7"},
    };
    for (const Case& c : cases) {
        record(c.process);
        p->pitchTrackHigh[kRow] = c.pitchTrackHigh;
        p->envFolThresh[kRow] = 0.125f;
        p->filterQ[kRow] = 0.7f;
        EXPECT_EQ(text(14), c.text) << c.process << " " << c.pitchTrackHigh;
    }
}

// Destinations and output buttons show as whole numbers, and modulation and output amounts as
// percentages: 0.25 gives 25.0 and -1.5 gives -150.0.
TEST_F(ControlDisplay, ModulationAndOutputColumns) {
    record();
    p->dest[kRow][0] = 0;
    p->dest[kRow][1] = 8;
    p->modAmp[kRow][0] = 0.25f;
    p->modAmp[kRow][1] = -1.5f;
    p->chanOutBtn[kRow][0] = 0;
    p->chanOutBtn[kRow][1] = 1;
    p->chanOutAmp[kRow][0] = 0.7f;
    p->chanOutAmp[kRow][1] = 1.0f;
    // Column 25 expects 100.0f * 0.7f, the float product bit for bit, rather than 70.0f; columns
    // outside the controls (0, 10, 12, 29, 30, -1) give empty text and 0.
    const struct {
        int column;
        const char* text;
        float value;
    } cases[] = {
        {17, "0", 0.0f},      {20, "8", 8.0f},       {18, "25.0", 25.0f},   {21, "-150.0", -150.0f},
        {23, "0", 0.0f},      {24, "1", 1.0f},       {25, "70.0", 100.0f * 0.7f}, {26, "100.0", 100.0f},
        {0, "", 0.0f},        {10, "", 0.0f},        {12, "", 0.0f},        {29, "", 0.0f},
        {30, "", 0.0f},       {-1, "", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(c.column), c.text) << c.column;
        EXPECT_EQ(effect->getControlValue(kRow, c.column), c.value) << c.column;
    }
}

// Menu and button columns return 1-based item numbers with a floor: oscOn is limited to 0..1, note
// + 1 and octave + 4 are kept at least 1, and fBtn, chanOutBtn and timeBtn floor at 0, except
// column 9, which passes fBtn -3 through unchanged.
TEST_F(ControlDisplay, MenuAndButtonValuesWithTheirFloors) {
    record();
    struct Case {
        int column;
        void (*set)(ZrnPreset&);
        float value;
    };
    const Case cases[] = {
        {1, [](ZrnPreset& r) { r.oscOn[kRow] = 5; }, 1.0f},
        {1, [](ZrnPreset& r) { r.oscOn[kRow] = -2; }, 0.0f},
        {2, [](ZrnPreset& r) { r.wave[kRow] = 0; }, 1.0f},
        {2, [](ZrnPreset& r) { r.wave[kRow] = kWaveSaw; }, 11.0f},
        {3, [](ZrnPreset& r) { r.process[kRow] = 0; }, 1.0f},
        {4, [](ZrnPreset& r) { r.panel.kNoteBtnS[kRow] = 0; }, 1.0f},
        {5, [](ZrnPreset& r) { r.note[kRow] = 11; }, 12.0f},
        {5, [](ZrnPreset& r) { r.note[kRow] = -3; }, 1.0f},
        {6, [](ZrnPreset& r) { r.oct[kRow] = 4; }, 8.0f},
        {6, [](ZrnPreset& r) { r.oct[kRow] = -3; }, 1.0f},
        {7, [](ZrnPreset& r) { r.fBtn[kRow] = -3; }, 0.0f},
        {9, [](ZrnPreset& r) { r.fBtn[kRow] = -3; }, -3.0f},
        {15, [](ZrnPreset& r) { r.mod[kRow][0] = 0; }, 1.0f},
        {16, [](ZrnPreset& r) { r.mod[kRow][1] = kModModB; }, 19.0f},
        {17, [](ZrnPreset& r) { r.dest[kRow][0] = 7; }, 7.0f},
        {23, [](ZrnPreset& r) { r.chanOutBtn[kRow][0] = -1; }, 0.0f},
        {27, [](ZrnPreset& r) { r.timeBtn[kRow] = -1; }, 0.0f},
        {27, [](ZrnPreset& r) { r.timeBtn[kRow] = 2; }, 2.0f},
    };
    for (const Case& c : cases) {
        record();
        c.set(*p);
        EXPECT_EQ(effect->getControlValue(kRow, c.column), c.value) << c.column;
    }
    // Rows -1 and 8 are refused by every reader: values are 0, the caption is nullptr, and the
    // text is emptied, which is why the buffer starts as "junk".
    for (int row : {-1, 8}) {
        EXPECT_EQ(effect->getControlValue(row, 8), 0.0f);
        EXPECT_EQ(effect->getProcessValue(row), 0.0f);
        EXPECT_EQ(effect->noteFrequency(row), 0.0f);
        EXPECT_EQ(effect->defaultSliderCaption(row, 25), nullptr);
        char buffer[AZrn::kControlTextSize] = "junk";
        effect->getControlText(row, 8, buffer);
        EXPECT_STREQ(buffer, "");
    }
}

// Frequencies are compared exactly as single-precision results: note 9 in octave 4 gives
// 439.99988, not 440, and C in octave 5 is exactly twice C in octave 4 (2 × 261.62549 =
// 523.25098).
TEST_F(ControlDisplay, NoteFrequencies) {
    struct Case {
        int16_t note, oct;
        float frequency;
    };
    const Case cases[] = {
        {9, 4, 439.99988f}, {0, 4, 261.62549f}, {0, -3, 2.0439491f}, {11, 8, 7902.1323f}, {0, 5, 523.25098f},
    };
    for (const Case& c : cases) {
        record();
        p->note[kRow] = c.note;
        p->oct[kRow] = c.oct;
        EXPECT_EQ(effect->noteFrequency(kRow), c.frequency) << c.note << " " << c.oct;
    }
}

// Captions depend on the column together with wave, process, fBtn and timeBtn; a Delay row with
// timeBtn 0 and the process values without a caption return nullptr.
TEST_F(ControlDisplay, DefaultSliderCaptions) {
    struct Case {
        int column;
        int16_t wave, process, fBtn, timeBtn;
        const char* caption;  // nullptr: none
    };
    const Case cases[] = {
        {8, kWaveSine, kProcNone, kUnitsBPM, 1, "BPM"},
        {8, kWaveSine, kProcNone, kUnitsHostTempo, 1, "x Host Tempo"},
        {8, kWaveSine, kProcNone, kUnitsHz, 1, "Freq Hz"},
        {11, kWaveSineLFO, kProcPitchTrack, 1, 1, "PitchTrk Int ms"},
        {11, kWaveSineLFO, kProcDelay, 1, 1, "LFO Mod Depth %"},
        {11, kWaveSine, kProcDelay, 1, 1, "\xA1 InitPhase"},
        {13, kWaveSine, kProcEnvFollow, 1, 1, "EnvFol Time ms"},
        {13, kWaveSine, kProcPitchTrack, 1, 1, "PitchTrk Lo Hz"},
        {13, kWaveSine, kProcQuantizeFrq, 1, 1, "Quant Semitone"},
        {13, kWaveSine, kProcDCOffset, 1, 1, "DC Offset %"},
        {13, kWaveSine, kProcPhaseShape, 1, 1, "Phase Shape %"},
        {13, kWaveSine, kProcRaiseToPwr, 1, 1, "Raise to power"},
        {13, kWaveSine, kProcDelay, 1, 1, "Delay Time ms."},
        {13, kWaveSine, kProcDelay, 1, 2, "x Host Tempo"},
        {13, kWaveSine, kProcDelay, 1, 0, nullptr},
        {13, kWaveSine, kProcSampHold, 1, 1, "S/H Time ms"},
        {13, kWaveSine, kProcSampHold, 1, 2, "S/H x Tempo"},
        {13, kWaveSine, kProcLowPass, 1, 1, "Lowpass Freq Hz"},
        {13, kWaveSine, kProcHighPass, 1, 1, "Highpass Freq Hz"},
        {13, kWaveSine, kProcBandPass, 1, 1, "Bandpass Freq Hz"},
        {13, kWaveSine, kProcNone, 1, 1, nullptr},
        {13, kWaveSine, 6, 1, 1, nullptr},
        {14, kWaveSine, kProcEnvFollow, 1, 1, "EnvFol Thresh %"},
        {14, kWaveSine, kProcPitchTrack, 1, 1, "PitchTrk Hi Hz"},
        {14, kWaveSine, kProcLowPass, 1, 1, "Lowpass Q"},
        {14, kWaveSine, kProcHighPass, 1, 1, "Highpass Q"},
        {14, kWaveSine, kProcBandPass, 1, 1, "Bandpass Q"},
        {14, kWaveSine, kProcDelay, 1, 1, nullptr},
        {18, kWaveSine, kProcNone, 1, 1, "% Mod Amp"},
        {21, kWaveSine, kProcNone, 1, 1, "% Mod Amp"},
        {25, kWaveSine, kProcNone, 1, 1, "Output Volume"},
        {26, kWaveSine, kProcNone, 1, 1, "Output Volume"},
        {9, kWaveSine, kProcNone, 1, 1, nullptr},
        {1, kWaveSine, kProcNone, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        record(c.process);
        p->wave[kRow] = c.wave;
        p->fBtn[kRow] = c.fBtn;
        p->timeBtn[kRow] = c.timeBtn;
        const char* caption = effect->defaultSliderCaption(kRow, c.column);
        SCOPED_TRACE(testing::Message() << c.column << " " << c.process);
        if (c.caption == nullptr) {
            EXPECT_EQ(caption, nullptr);
        } else {
            ASSERT_NE(caption, nullptr);
            EXPECT_STREQ(caption, c.caption);
            // A caption must be shorter than kCaptionSize so it fits together with its terminator.
            EXPECT_LT(std::strlen(caption), static_cast<size_t>(kCaptionSize));
        }
    }
}

}  // namespace
