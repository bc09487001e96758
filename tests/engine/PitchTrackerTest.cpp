#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "ProcessFixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A steady tone of exactly `period` samples.
std::function<float(int64_t)> tone(int period) {
    return [period](int64_t n) {
        return static_cast<float>(0.8 * std::sin(2.0 * M_PI * static_cast<double>(n % period) / period));
    };
}

struct PitchTracker : ProcessFixture {
    int64_t n = 0;  // running sample count
    float lastW = 0.0f;
    float lastM = 0.0f;
    std::vector<int64_t> analyses;  // samples at which an analysis ran

    void SetUp() override {
        ProcessFixture::SetUp();
        row(0, kWaveLeftIn, kProcPitchTrack);
        giveLines(0, 65536);
        // Blocks of 512 at 44100 Hz with the default limits 40 and 200.
        engine->amdfWindow = 256;
        engine->minLag[0] = 40;
        engine->maxLag[0] = 200;
    }

    void feed(const std::function<float(int64_t)>& signal, int64_t count, int c = 0) {
        for (int64_t k = 0; k < count; ++k, ++n) {
            if (state.holdCountdown[0][c] <= 0.0f) analyses.push_back(n);
            lastM = engine->processStep(0, c, static_cast<uint32_t>(n % 512), signal(n), lastW);
            advance();
        }
    }

    void fillHistories(int32_t lag) {
        for (int k = 0; k < 5; ++k) state.lagHistory[k][0][0] = lag;
        for (int k = 0; k < 3; ++k) state.medianHistory[k][0][0] = lag;
        for (int k = 0; k < 3; ++k) state.smoothHistory[k][0][0] = lag;
    }
};

TEST_F(PitchTracker, FindsA441HzSine) {
    feed(tone(100), 40000);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(state.lagHistory[k][0][0], 100);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(state.smoothHistory[k][0][0], 100);
    EXPECT_EQ(lastW, 441.0f);
    EXPECT_EQ(preset.pitch[0][0], 441.0f);
    EXPECT_FLOAT_EQ(lastM, 0.02f);
    EXPECT_EQ(lastM, 441.0f * engine->twoOverRate);
}

TEST_F(PitchTracker, AnalysesAtItsInterval) {
    ASSERT_EQ(preset.pitchTrackInt[0], 1764.0f);
    feed(tone(100), 4000);
    EXPECT_EQ(analyses, (std::vector<int64_t>{0, 1765, 3530}));
    // Between analyses the last result is reported.
    EXPECT_EQ(lastW, preset.pitch[0][0]);

    // Delay modulation from an ordinary row at value 1 doubles the next
    // interval; one from a PitchTrack row replaces it by its periods.
    analyses.clear();
    state.holdCountdown[0][0] = 0.0f;
    state.delayModCount[0][0] = 1;
    state.delayModSum[0][0] = 1.0f;
    feed(tone(100), 1);
    EXPECT_EQ(state.holdCountdown[0][0], 3528.0f);
    EXPECT_EQ(state.delayModSum[0][0], 0.0f);

    state.holdCountdown[0][0] = 0.0f;
    state.delayModCount[0][0] = 0;
    state.pitchDelayModCount[0][0] = 1;
    state.pitchDelaySum[0][0] = 500.0f;
    feed(tone(100), 1);
    EXPECT_EQ(state.holdCountdown[0][0], 500.0f);

    // Modulation that arrives during the countdown is dropped.
    state.delayModSum[0][0] = 3.0f;
    state.pitchDelaySum[0][0] = 3.0f;
    feed(tone(100), 1);
    EXPECT_EQ(state.delayModSum[0][0], 0.0f);
    EXPECT_EQ(state.pitchDelaySum[0][0], 0.0f);
}

TEST_F(PitchTracker, ReportsFifteenHzInTheFirstBlockAfterAReset) {
    preset.pitchTrackInt[0] = 100.0f;
    feed(tone(100), 8192);
    ASSERT_EQ(lastW, 441.0f);
    preset.pitchTrackInt[0] = 0.0f;  // analyse at every sample from here
    state.holdCountdown[0][0] = 0.0f;

    engine->blockDone = 0;
    for (uint32_t j : {0u, 100u, 4095u}) {
        float W = 0.0f;
        EXPECT_EQ(engine->processStep(0, 0, j, 0.1f, W), 15.0f * engine->twoOverRate);
        EXPECT_EQ(W, 15.0f);
        EXPECT_EQ(preset.pitch[0][0], 15.0f);
    }
    float W = 0.0f;
    engine->processStep(0, 0, 4096, 0.1f, W);
    EXPECT_EQ(W, 441.0f);  // the histories were left alone
}

TEST_F(PitchTracker, AnOscillatorRowReportsItsOwnFrequency) {
    preset.wave[0] = kWaveSine;
    engine->blockDone = 0;  // also in the first block after a reset
    fillHistories(77);
    struct Case {
        float currentFreq, expected;
    } cases[] = {{220.0f, 220.0f}, {1234.567f, 1234.567f}, {-330.0f, 330.0f}, {0.0f, 15.0f}, {kNaN, 15.0f}};
    for (const Case& k : cases) {
        engine->currentFreq = k.currentFreq;
        state.holdCountdown[0][0] = 0.0f;
        float W = 0.0f;
        const float M = engine->processStep(0, 0, 0, 0.5f, W);
        EXPECT_EQ(W, k.expected) << k.currentFreq;
        EXPECT_EQ(M, k.expected * engine->twoOverRate);
    }
    EXPECT_EQ(state.lagHistory[0][0][0], 77);  // no analysis ran
}

// Every history at 100, then a tone of period 120: three analyses leave the
// report alone, the fourth moves it, the sixth reaches the new period.
TEST_F(PitchTracker, MediansAndSmoothingHoldBackAChange) {
    preset.pitchTrackInt[0] = 0.0f;
    fillHistories(100);
    state.lineFilled[0][0] = 1;
    state.writePos = 30000;
    float* line = engine->delayLines[0][0];
    const auto period120 = tone(120);
    for (int64_t i = 0; i < 30000; ++i) line[i] = period120(i);
    n = 30000;

    std::vector<float> reports;
    for (int k = 0; k < 6; ++k) {
        feed(period120, 1);
        EXPECT_EQ(state.lagHistory[0][0][0], 120);
        reports.push_back(lastW);
    }
    EXPECT_EQ(reports, (std::vector<float>{441.0f, 441.0f, 441.0f, 44100.0f / 105.0f, 44100.0f / 115.0f,
                                           44100.0f / 120.0f}));
}

// Digital silence carries the alternating 1e-15 offsets of the input, which
// every even lag matches perfectly.
TEST_F(PitchTracker, SilenceSettlesOnTheSmallestEvenLag) {
    const auto offsets = [](int64_t i) { return (i % 2 == 0) ? 1e-15f : -1e-15f; };
    preset.pitchTrackInt[0] = 50.0f;
    feed(offsets, 20000);
    EXPECT_EQ(lastW, 44100.0f / 40.0f);
    engine->minLag[0] = 41;
    feed(offsets, 20000);
    EXPECT_EQ(state.lagHistory[0][0][0], 42);
}

TEST_F(PitchTracker, LagRangeStaysInsideItsBounds) {
    struct Case {
        float rate;
        int32_t window, minLag, maxLag, lineLength;
        int32_t lowest, highest;  // the raw lag must lie in lowest .. highest
    } cases[] = {
        {44100.0f, 256, -100, 200, 65536, 5, 199},       // negative limit from a record
        {44100.0f, 256, 0, 200, 65536, 5, 199},          //
        {44100.0f, 2, 5, 2, 65536, 0, 0},                // short blocks: empty range
        {192000.0f, 4800, 192, 100000, 65536, 192, 4800}, // high rate, limit beyond the scratch
        {96000.0f, 2400, 96, 2400, 2048, 96, 2048 - 2400 + 1},  // line shorter than window + lag
        {44100.0f, 1102, 40, 2000, 2048, 40, 946},
    };
    for (const Case& k : cases) {
        state = ZrnEngineState{};
        n = 0;
        SetUp();
        setRate(k.rate);
        giveLines(0, k.lineLength);
        engine->amdfWindow = k.window;
        engine->minLag[0] = k.minLag;
        engine->maxLag[0] = k.maxLag;
        preset.pitch[0][0] = 300.0f;
        preset.pitchTrackInt[0] = 499.0f;  // six analyses
        feed([](int64_t i) { return static_cast<float>(std::sin(0.3 * static_cast<double>(i))); }, 3000);
        const int32_t raw = state.lagHistory[0][0][0];
        if (k.highest < k.lowest || k.lowest == 0) {
            // Nothing to search: no analysis, the last pitch stays.
            EXPECT_EQ(raw, 0) << k.rate << " " << k.maxLag;
            EXPECT_EQ(lastW, 300.0f);
        } else {
            EXPECT_GE(raw, k.lowest) << k.rate << " " << k.minLag << " " << k.maxLag;
            EXPECT_LE(raw, k.highest) << k.rate << " " << k.minLag << " " << k.maxLag;
        }
        EXPECT_TRUE(std::isfinite(lastW) && lastW > 0.0f);
    }
}

TEST_F(PitchTracker, ReportedPitchIsAlwaysUsable) {
    for (float stored : {0.0f, -50.0f, kNaN, std::numeric_limits<float>::infinity()}) {
        preset.pitch[0][0] = stored;
        state.holdCountdown[0][0] = 10.0f;  // between analyses
        float W = 0.0f;
        engine->processStep(0, 0, 0, 0.0f, W);
        EXPECT_EQ(W, 15.0f) << stored;
    }

    // A row without a usable line passes its signal through and keeps
    // reporting the last pitch.
    engine->delayLines[0][0] = nullptr;
    preset.pitch[0][0] = 250.0f;
    float W = 0.0f;
    EXPECT_EQ(engine->processStep(0, 0, 0, 0.375f, W), 0.375f);
    EXPECT_EQ(W, 250.0f);
}

}  // namespace
