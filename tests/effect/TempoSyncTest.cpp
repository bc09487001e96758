// Tempo sync: reading the host tempo, snapping rates and times to the beat,
// and putting everything back.
#include <cmath>
#include <cstring>

#include "tests/effect/EffectFixture.h"
#include "tests/effect/SliderTestAccess.h"

namespace {

// Column numbers of a row's frequency and time fields, for AZrn::controlNumber.
constexpr int kFrequency = 8;
constexpr int kTime = 13;

// Each test starts at 120 BPM, where a beat is 0.5 s, 22050 samples at 44100, or 2 Hz.
struct TempoSyncTest : SliderFixture {
    void SetUp() override {
        SliderFixture::SetUp();
        setTempo(120.0);
    }
    // known sets the host's tempo-valid flag. readHostTempo is called so the effect takes the new
    // tempo at once.
    void setTempo(double bpm, bool known = true) {
        testHost().tempo = bpm;
        testHost().tempoValid = known;
        effect->readHostTempo();
    }
    // Turns the row on with the given wave and a frequency in Hz.
    void oscillatorRow(int r, int16_t wave, float hz) {
        rec().oscOn[r] = 1;
        rec().wave[r] = wave;
        rec().freq[r] = hz;
    }
    // Turns the row on with the given process and a time in samples.
    void timeRow(int r, int16_t process, float samples) {
        rec().oscOn[r] = 1;
        rec().process[r] = process;
        rec().TC[r] = samples;
    }
};

// readHostTempo takes any positive, finite tempo exactly, fractions included. It falls back to 120
// when the host marks the tempo unknown or gives zero, a negative value, NaN or infinity.
TEST_F(TempoSyncTest, HostTempoIsReadEveryTimeWith120AsFallback) {
    const struct {
        double tempo;
        bool known;
        float expected;
    } cases[] = {{140.0, true, 140.0f}, {87.5, true, 87.5f}, {140.0, false, 120.0f},
                 {0.0, true, 120.0f},   {-60.0, true, 120.0f}, {NAN, true, 120.0f},
                 {INFINITY, true, 120.0f}};
    for (const auto& c : cases) {
        setTempo(c.tempo, c.known);
        EXPECT_EQ(SliderAccess::hostTempoOf(*effect), c.expected) << c.tempo << " " << c.known;
    }
}

// quantizeToTempo rounds the rate's cycles per beat to a power of two in the log domain. At 120, 3
// Hz is 1.5 cycles; log2 ≈ 0.58 rounds to 1, giving 2 cycles, or 4 Hz. 20 Hz is 10 cycles, which
// rounds to 8, or 16 Hz. At 90, 1 Hz is 0.667 cycles, rounding to 0.5, or 0.75 Hz. At 120, zero
// and negative rates come out at 0.25 Hz.
TEST_F(TempoSyncTest, RatesSnapToPowerOfTwoMultiplesOfTheBeat) {
    const struct {
        double tempo;
        float in, out;
    } cases[] = {
        {120.0, 3.0f, 4.0f},    {120.0, 20.0f, 16.0f}, {120.0, 0.3f, 0.25f}, {120.0, 2.0f, 2.0f},
        {120.0, 0.0f, 0.25f},   {120.0, -5.0f, 0.25f}, {90.0, 1.0f, 0.75f},  {140.0, 3.0f, 140.0f / 60.0f},
        {120.0, 1.5f, 2.0f},    // 0.75 cycles per beat: log2 rounds to 0
    };
    for (const auto& c : cases) {
        setTempo(c.tempo);
        EXPECT_NEAR(effect->quantizeToTempo(c.in), c.out, 1e-6f) << c.tempo << " " << c.in;
    }
}

// tempoSyncOn converts a row only when it is on, runs a sine, saw or sine LFO wave, and has a slow
// rate. So 25 Hz stays, and so do the noise and stereo-in rows. A converted row gets the quantised
// rate and host-tempo units, and its old rate and units go to freqSav and fBtnSav. Other rows keep
// −1 in both.
TEST_F(TempoSyncTest, SlowRatesAreConverted) {
    const struct {
        int16_t wave;
        bool on;
        float hz, synced;
    } cases[] = {
        {kWaveSine, true, 3.0f, 4.0f},      {kWaveSine, true, 20.0f, 16.0f},
        {kWaveSine, true, 25.0f, 25.0f},    {kWaveSaw, true, 0.3f, 0.25f},
        {kWaveSineLFO, true, 5.0f, 4.0f},   {kWaveNoise, true, 3.0f, 3.0f},
        {kWaveStereoIn, true, 3.0f, 3.0f},  {kWaveSine, false, 3.0f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wave << " " << c.on << " " << c.hz);
        resetRecord(rec());
        oscillatorRow(3, c.wave, c.hz);
        // Overrides the on state set by oscillatorRow, to cover a row that is off.
        rec().oscOn[3] = c.on;
        rec().fBtn[3] = kUnitsBPM;
        rec().panel.kHzRptsS[3] = kUnitsBPM;
        effect->tempoSyncOn();
        EXPECT_TRUE(effect->isTempoSyncOn());
        // This works only because every converted case here also changes the rate.
        const bool converted = c.synced != c.hz;
        EXPECT_NEAR(rec().freq[3], c.synced, 1e-6f);
        EXPECT_EQ(rec().fBtn[3], converted ? kUnitsHostTempo : kUnitsBPM);
        EXPECT_EQ(rec().panel.kHzRptsS[3], converted ? kUnitsHostTempo : kUnitsBPM);
        EXPECT_EQ(rec().freqSav[3], converted ? c.hz : -1.0f);
        EXPECT_EQ(rec().fBtnSav[3], converted ? kUnitsBPM : -1);

        // tempoSyncOff puts back the rate and the units, whether or not the row was converted.
        effect->tempoSyncOff();
        EXPECT_FALSE(effect->isTempoSyncOn());
        EXPECT_EQ(rec().freq[3], c.hz);
        EXPECT_EQ(rec().fBtn[3], kUnitsBPM);
        EXPECT_EQ(rec().panel.kHzRptsS[3], kUnitsBPM);
    }
}

// Times are converted only from 2205 samples (0.05 s) up, and never for an envelope follower.
// 22050 samples is one beat: it keeps its value but switches to host-tempo units. 13230 samples is
// 0.6 beats and becomes half a beat, 11025.
TEST_F(TempoSyncTest, LongTimesAreConverted) {
    const struct {
        int16_t process;
        float samples, synced;
    } cases[] = {
        {kProcDelay, 22050.0f, 22050.0f},  // one beat at 120
        {kProcDelay, 13230.0f, 11025.0f},  // 0.3 s: half a beat
        {kProcSampHold, 88200.0f, 88200.0f},
        {kProcDelay, 1764.0f, 1764.0f},    // 0.04 s: left alone
        {kProcEnvFollow, 22050.0f, 22050.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.process << " " << c.samples);
        resetRecord(rec());
        timeRow(2, c.process, c.samples);
        // Cleared first, so the pending flag checked below can come only from tempoSyncOn, which
        // raises it for a converted delay row alone.
        effect->getEngine()->delayChanged[2].store(0);
        effect->tempoSyncOn();
        const bool converted = c.samples >= 2205.0f && c.process != kProcEnvFollow;
        EXPECT_EQ(rec().TC[2], c.synced);
        EXPECT_EQ(rec().timeBtn[2], converted ? kTimeHostTempo : kTimeMs);
        EXPECT_EQ(rec().TCSav[2], converted ? c.samples : -1.0f);
        EXPECT_EQ(rec().timeBtnSav[2], converted ? kTimeMs : -1);
        EXPECT_EQ(effect->getEngine()->isDelayChangePending(2), converted && c.process == kProcDelay);

        effect->tempoSyncOff();
        EXPECT_EQ(rec().TC[2], c.samples);
        EXPECT_EQ(rec().timeBtn[2], kTimeMs);
    }
}

TEST_F(TempoSyncTest, UnknownTempoSyncsAt120) {
    // With the tempo unknown the effect falls back to 120, so the results match the 120 cases: 3
    // Hz becomes 4 Hz, and 13230 samples become 11025.
    setTempo(0.0, false);
    oscillatorRow(0, kWaveSine, 3.0f);
    timeRow(1, kProcDelay, 13230.0f);
    effect->tempoSyncOn();
    EXPECT_NEAR(rec().freq[0], 4.0f, 1e-6f);
    EXPECT_EQ(rec().TC[1], 11025.0f);
}

// A further link is synced by its master's rate, not by its own.
TEST_F(TempoSyncTest, LinksFollowTheirMastersRow) {
    // Slider 0's master runs at 5 Hz and converts, so its link on row 1 converts too, even though
    // row 1 runs at 30 Hz. Slider 1's master runs at 30 Hz, so its link stays in Hz at 3 Hz, a
    // rate that converts on its own in the earlier cases.
    oscillatorRow(0, kWaveSine, 5.0f);
    oscillatorRow(1, kWaveSine, 30.0f);
    oscillatorRow(4, kWaveSine, 30.0f);
    oscillatorRow(5, kWaveSine, 3.0f);
    putSlider(rec(), 0, AZrn::controlNumber(0, kFrequency), 0.0f, 10.0f, 5.0f);
    addLink(rec(), 0, AZrn::controlNumber(1, kFrequency), 6.0f);
    putSlider(rec(), 1, AZrn::controlNumber(4, kFrequency), 0.0f, 60.0f, 30.0f);
    addLink(rec(), 1, AZrn::controlNumber(5, kFrequency), 0.1f);
    effect->tempoSyncOn();
    EXPECT_EQ(rec().fBtn[1], kUnitsHostTempo);  // master at 5 Hz
    EXPECT_EQ(rec().freqSav[1], 30.0f);
    EXPECT_EQ(rec().fBtn[5], kUnitsHz);         // master at 30 Hz
    EXPECT_EQ(rec().freq[5], 3.0f);
}

// Sync on rewrites each frequency or time slider as a multiple of the tempo; at 120 a beat is 2 Hz
// or 500 ms. Slider 0's 0.1..10 Hz becomes 0.05..5, and its 3 Hz, quantised to 4 Hz, becomes 2.
// Slider 1's 10..1000 ms becomes 500/1000..500/10 = 0.5..50, and 300 ms, synced to 250 ms, becomes
// 2. Slider 2's 6..60 BPM is 0.1..1 Hz, hence 0.05..0.5, and 0.3 Hz quantised to 0.25 Hz gives
// 0.125.
TEST_F(TempoSyncTest, OnThenOffRestoresEverything) {
    oscillatorRow(0, kWaveSine, 3.0f);
    timeRow(0, kProcDelay, 13230.0f);
    oscillatorRow(1, kWaveTriangle, 0.3f);
    rec().panel.kHzRptsS[1] = rec().fBtn[1] = kUnitsBPM;
    // Row 6 is off, so nothing of it may change on the way through.
    rec().oscOn[6] = 0;
    rec().freq[6] = 1.0f;
    rec().wave[6] = kWaveSine;
    putSlider(rec(), 0, AZrn::controlNumber(0, kFrequency), 0.1f, 10.0f, 3.0f, "Rate Hz");
    putSlider(rec(), 1, AZrn::controlNumber(0, kTime), 10.0f, 1000.0f, 300.0f, "Delay Time ms.");
    putSlider(rec(), 2, AZrn::controlNumber(1, kFrequency), 6.0f, 60.0f, 18.0f, "Speed BPM");
    putSlider(rec(), 3, AZrn::controlNumber(2, 25), 0.0f, 100.0f, 100.0f, "Output Volume");
    // A loaded record has its links applied, as the loader leaves it.
    effect->tempoSyncOff();
    // The record as loaded, which the round trip must return to.
    const ZrnPreset before = rec();

    effect->tempoSyncOn();
    const struct {
        int s;
        float min, max, current;
        const char* caption;
    } synced[] = {
        {0, 0.05f, 5.0f, 2.0f, "x Host Tempo"},
        {1, 0.5f, 50.0f, 2.0f, "x Host Tempo"},
        {2, 0.05f, 0.5f, 0.125f, "x Host Tempo"},
        {3, 0.0f, 100.0f, 100.0f, "Output Volume"},
    };
    for (const auto& c : synced) {
        SCOPED_TRACE(c.s);
        EXPECT_FLOAT_EQ(rec().panel.sliderMin[c.s], c.min);
        EXPECT_FLOAT_EQ(rec().panel.sliderMax[c.s], c.max);
        EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[c.s], c.current);
        EXPECT_STREQ(rec().panel.kDescS[c.s], c.caption);
    }
    // The output slider, which sync left alone, holds kNothingSaved and the caption bytes checked
    // next; slider 0 saved its 3 Hz.
    EXPECT_EQ(SliderAccess::savedMin(*effect, 3), kNothingSaved);
    EXPECT_EQ(std::memcmp(SliderAccess::savedCaption(*effect, 3), "he3fhxy", 8), 0);
    EXPECT_EQ(SliderAccess::savedCurrent(*effect, 0), 3.0f);

    // Everything but the record's own sync saves, which stay in place.
    auto sameAsBefore = [&] {
        ZrnPreset now = rec();
        std::memcpy(now.TCSav, before.TCSav, sizeof now.TCSav);
        std::memcpy(now.freqSav, before.freqSav, sizeof now.freqSav);
        std::memcpy(now.fBtnSav, before.fBtnSav, sizeof now.fBtnSav);
        std::memcpy(now.timeBtnSav, before.timeBtnSav, sizeof now.timeBtnSav);
        return std::memcmp(&before, &now, sizeof now) == 0;
    };
    effect->tempoSyncOff();
    EXPECT_TRUE(sameAsBefore());
    EXPECT_EQ(rec().freqSav[0], 3.0f);
    const ZrnPreset once = rec();
    // A second tempoSyncOff must change no byte.
    effect->tempoSyncOff();
    EXPECT_EQ(std::memcmp(&once, &rec(), sizeof once), 0);
}

// A slider moved while sync is on comes back in its units from before.
TEST_F(TempoSyncTest, SliderMovedDuringSyncReturnsInItsOldUnits) {
    // While synced, slider 0 spans 0.05..5 beats of 2 Hz, so position 1 gives 10 Hz. Slider 1
    // spans 0.5..50, so position 0 gives half the tempo rate: one second, or 44100 samples. The
    // moved values replace the sync saves. Sync off then converts back to the old units: 10 Hz
    // stays in Hz, and 44100 samples show as 1000 ms, with the old minimum and caption restored.
    oscillatorRow(0, kWaveSine, 3.0f);
    timeRow(1, kProcDelay, 22050.0f);
    putSlider(rec(), 0, AZrn::controlNumber(0, kFrequency), 0.1f, 10.0f, 3.0f, "Rate Hz");
    putSlider(rec(), 1, AZrn::controlNumber(1, kTime), 10.0f, 1000.0f, 500.0f, "Delay Time ms.");
    effect->tempoSyncOn();

    effect->setParameter(0, 1.0f);  // 5 x the host tempo: 10 Hz
    effect->setParameter(1, 0.0f);  // 0.5 x the host tempo: 44100 samples
    effect->applyDirtySliders();
    EXPECT_FLOAT_EQ(rec().freq[0], 10.0f);
    EXPECT_EQ(rec().TC[1], 44100.0f);
    EXPECT_FLOAT_EQ(rec().freqSav[0], 10.0f);
    EXPECT_EQ(rec().TCSav[1], 44100.0f);

    effect->tempoSyncOff();
    EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[0], 10.0f);
    EXPECT_FLOAT_EQ(rec().freq[0], 10.0f);
    EXPECT_EQ(rec().fBtn[0], kUnitsHz);
    EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[1], 1000.0f);
    EXPECT_FLOAT_EQ(rec().TC[1], 44100.0f);
    EXPECT_EQ(rec().panel.sliderMin[1], 10.0f);
    EXPECT_STREQ(rec().panel.kDescS[1], "Delay Time ms.");
}

// The saves follow the slider that moved: a second slider with the same
// master, which tempo sync did not save, leaves the first one's saves alone.
TEST_F(TempoSyncTest, OnlyTheMovedSlidersSavesFollowIt) {
    // Slider 1 shares row 0's frequency but sync did not save it. At position 1 of 0..4 it sets 4
    // × 2 Hz = 8 Hz, leaving slider 0's saved 3 and the row's freqSav untouched.
    oscillatorRow(0, kWaveSine, 3.0f);
    putSlider(rec(), 0, AZrn::controlNumber(0, kFrequency), 0.1f, 10.0f, 3.0f, "Rate Hz");
    putSlider(rec(), 1, AZrn::controlNumber(0, kFrequency), 0.0f, 4.0f, 1.0f, "Rate x");
    effect->tempoSyncOn();
    ASSERT_EQ(SliderAccess::savedCurrent(*effect, 0), 3.0f);
    ASSERT_EQ(SliderAccess::savedCurrent(*effect, 1), kNothingSaved);

    effect->setParameter(1, 1.0f);  // 4 x the host tempo: 8 Hz
    effect->applyDirtySliders();
    EXPECT_FLOAT_EQ(rec().freq[0], 8.0f);
    EXPECT_EQ(SliderAccess::savedCurrent(*effect, 0), 3.0f);
    EXPECT_EQ(SliderAccess::savedCurrent(*effect, 1), kNothingSaved);
    EXPECT_EQ(rec().freqSav[0], 3.0f);
}

}  // namespace

// The flag belongs to the effect: a program loaded while it is on arrives
// converted, and one loaded while it is off arrives with its links applied.
TEST_F(TempoSyncTest, ProgramsLoadedWhileOnAreConverted) {
    // Programs 5 and 6 start out the same: row 0 at 3 Hz, and slider 0 at 40 % of row 0's left
    // level.
    ZrnPreset* bank = effect->getPrograms();
    for (int index : {5, 6}) {
        ZrnPreset& p = bank[index];
        resetRecord(p);
        p.oscOn[0] = 1;
        p.wave[0] = kWaveSine;
        p.freq[0] = 3.0f;
        putSlider(p, 0, AZrn::controlNumber(0, 25), 0.0f, 100.0f, 40.0f);
    }
    // Sync is switched on while program 4 is current, so only the effect's flag can carry it over
    // to program 5.
    effect->setProgram(4);
    effect->tempoSyncOn();
    effect->setProgram(5);
    ASSERT_EQ(effect->getCurrentPreset(), &bank[5]);
    EXPECT_TRUE(effect->isTempoSyncOn());
    // Converted on loading just as tempoSyncOn would convert it: 3 Hz quantises to 4 Hz, and the
    // old rate is saved.
    EXPECT_NEAR(bank[5].freq[0], 4.0f, 1e-6f);
    EXPECT_EQ(bank[5].fBtn[0], kUnitsHostTempo);
    EXPECT_EQ(bank[5].freqSav[0], 3.0f);

    effect->tempoSyncOff();
    effect->setProgram(6);
    EXPECT_EQ(bank[6].freq[0], 3.0f);
    // Slider 0's 40 % on 0..100 is applied on loading as a level of 0.4.
    EXPECT_FLOAT_EQ(bank[6].chanOutAmp[0][0], 0.4f);
}
