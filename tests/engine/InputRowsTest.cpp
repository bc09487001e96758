/*
 * Tests how the engine handles rows whose source is the host input. processInputRows gives each
 * row a mode in inputRowMode and copies the input channels into rowBuffers; for rows in mode -1 it
 * also runs the row's process over the whole block. The fixture tests call processInputRows
 * directly, editing the preset between cases. The last test builds two Rig engines from one setup
 * and runs one through processInputRows and the other through processStep one sample at a time. It
 * then requires identical samples, state and delay memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "ProcessFixture.h"

namespace {

using InputRows = ProcessFixture;

// A deterministic, busy test signal for channel c.
std::vector<float> testSignal(size_t n, int c, uint32_t seed) {
    // Returns n samples of a sine plus noise, always within ±0.75; the same (n, c, seed) always
    // gives the same samples.
    std::vector<float> x(n);
    // Both channel and seed enter the starting state, so the two channels of one call get
    // different noise.
    uint32_t s = seed * 2654435761u + static_cast<uint32_t>(c) * 40503u + 1u;
    for (size_t i = 0; i < n; ++i) {
        s = s * 1664525u + 1013904223u;
        // The top 24 bits times 2^-24 give [0, 1), shifted to [-0.5, 0.5).
        const float noise = static_cast<float>(s >> 8) * (1.0f / 16777216.0f) - 0.5f;
        // The phase offset of 7 samples per channel and the seed make the tone differ too, not
        // only the noise.
        x[i] = 0.6f * std::sin(0.031f * static_cast<float>(i + 7 * c) + static_cast<float>(seed)) + 0.3f * noise;
    }
    return x;
}

// Each case starts from row 0 as a stereo input row with a LowPass, changes one thing and checks
// its mode. Per these expectations the mode is -1 for a plain input row with a filter or a steady
// Delay. It is 1 when any active row modulates it, with any kind or slot including its own, or
// when its Delay is crossfading. It is 0 when the row's source is not an input, it runs PitchTrack
// or it is off.
TEST_F(InputRows, ModeOfEachRow) {
    struct Case {
        const char* what;
        std::function<void(ZrnPreset&, ZrnEngine&)> setup;
        int expected;
    } cases[] = {
        {"input row, no modulation", [](ZrnPreset&, ZrnEngine&) {}, -1},
        {"Ampl from an active row",
         [](ZrnPreset& p, ZrnEngine&) {
             // Row 3 becomes an active sine whose slot 0 sends Ampl to row 0.
             p.oscOn[3] = 1, p.wave[3] = kWaveSine, p.mod[3][0] = kModAmpl, p.dest[3][0] = 0;
         },
         1},
        {"Freq, which an input row ignores, still counts",
         [](ZrnPreset& p, ZrnEngine&) { p.oscOn[5] = 1, p.mod[5][1] = kModFreq, p.dest[5][1] = 0; }, 1},
        {"its own slot", [](ZrnPreset& p, ZrnEngine&) { p.mod[0][1] = kModPan, p.dest[0][1] = 0; }, 1},
        {"modulated only by a row that is off",
         [](ZrnPreset& p, ZrnEngine&) { p.oscOn[3] = 0, p.mod[3][0] = kModAmpl, p.dest[3][0] = 0; }, -1},
        {"modulation to no row",
         [](ZrnPreset& p, ZrnEngine&) { p.oscOn[3] = 1, p.mod[3][0] = kModAmpl, p.dest[3][0] = kNoDest; }, -1},
        {"oscillator source", [](ZrnPreset& p, ZrnEngine&) { p.wave[0] = kWaveSine; }, 0},
        {"noise source", [](ZrnPreset& p, ZrnEngine&) { p.wave[0] = kWaveNoise; }, 0},
        {"PitchTrack", [](ZrnPreset& p, ZrnEngine&) { p.process[0] = kProcPitchTrack; }, 0},
        {"row off", [](ZrnPreset& p, ZrnEngine&) { p.oscOn[0] = 0; }, 0},
        {"Delay crossfading",
         [](ZrnPreset& p, ZrnEngine& e) { p.process[0] = kProcDelay, e.delayChangedPrev[0] = 1; }, 1},
        {"Delay not crossfading", [](ZrnPreset& p, ZrnEngine&) { p.process[0] = kProcDelay; }, -1},
        {"a filter ignores the crossfade flag",
         [](ZrnPreset&, ZrnEngine& e) { e.delayChangedPrev[0] = 1; }, -1},
        {"No Process", [](ZrnPreset& p, ZrnEngine&) { p.process[0] = kProcNone; }, -1},
    };
    const std::vector<float> left = testSignal(64, 0, 1), right = testSignal(64, 1, 1);
    const float* inputs[2] = {left.data(), right.data()};
    for (const Case& k : cases) {
        writeDefaultPreset(&preset, 2, 44100);
        // writeDefaultPreset resets only the preset, so the crossfade flags a case sets on the
        // engine must be cleared here.
        std::memset(engine->delayChangedPrev, 0, sizeof(engine->delayChangedPrev));
        row(0, kWaveStereoIn, kProcLowPass);
        k.setup(preset, *engine);
        engine->processInputRows(64, 2, inputs, 44100.0f);
        EXPECT_EQ(engine->inputRowMode[0], k.expected) << k.what;
        // Rows the cases never touch are expected at -1 only if they are active LeftIn rows,
        // otherwise at 0.
        for (int r = 1; r < kNumRows; ++r)
            EXPECT_EQ(engine->inputRowMode[r], preset.oscOn[r] && preset.wave[r] == kWaveLeftIn ? -1 : 0) << k.what;
    }
}

TEST_F(InputRows, InputCopy) {
    const std::vector<float> left = testSignal(100, 0, 2), right = testSignal(100, 1, 2);
    const float* inputs[2] = {left.data(), right.data()};
    // mean is what LRIn expects with two channels; zeros is what a channel that receives nothing
    // must hold.
    std::vector<float> mean(100), zeros(100, 0.0f);
    for (size_t i = 0; i < 100; ++i) mean[i] = (left[i] + right[i]) * 0.5f;
    struct Case {
        int wave, channels;
        // A nullptr means zeros. With one host channel RightIn gives silence, LRIn and StereoIn
        // take the left input alone, and channel 1 stays zero.
        const std::vector<float>* expected[2];
    } cases[] = {
        {kWaveLeftIn, 2, {&left, &left}},   {kWaveRightIn, 2, {&right, &right}}, {kWaveLRIn, 2, {&mean, &mean}},
        {kWaveStereoIn, 2, {&left, &right}}, {kWaveLeftIn, 1, {&left, nullptr}},  {kWaveRightIn, 1, {&zeros, nullptr}},
        {kWaveLRIn, 1, {&left, nullptr}},   {kWaveStereoIn, 1, {&left, nullptr}},
    };
    for (const Case& k : cases) {
        for (int process : {kProcNone, kProcPitchTrack}) {  // a PitchTrack row is copied too
            // Clearing first keeps the previous case's copy from passing as this one's.
            engine->clear();
            row(4, k.wave, process);
            engine->processInputRows(100, k.channels, inputs, 44100.0f);
            for (int c = 0; c < 2; ++c) {
                const std::vector<float> got(engine->rowBuffers[4][c], engine->rowBuffers[4][c] + 100);
                EXPECT_EQ(got, k.expected[c] ? *k.expected[c] : zeros) << k.wave << " " << k.channels << " " << c;
            }
        }
    }
    // Nothing is copied into rows with other sources, nor past the block.
    engine->clear();
    row(4, kWaveSine, kProcNone);
    engine->processInputRows(100, 2, inputs, 44100.0f);
    // A Sine row is no input row, so its buffer keeps the zero clear() left.
    EXPECT_EQ(engine->rowBuffers[4][0][0], 0.0f);
    row(4, kWaveLeftIn, kProcNone);
    // A 50-sample block fills indices 0 to 49 only; index 50 still holds clear()'s zero because
    // the Sine run wrote nothing.
    engine->processInputRows(50, 2, inputs, 44100.0f);
    EXPECT_EQ(engine->rowBuffers[4][0][49], left[49]);
    EXPECT_EQ(engine->rowBuffers[4][0][50], 0.0f);
}

// The 64-sample line holds its own indices, so the value read out names the position read.
TEST_F(InputRows, BlockDelayReadsWholeSamples) {
    row(0, kWaveLeftIn, kProcDelay);
    giveLines(0, 64);
    float* line = engine->delayLines[0][0];
    const float x = 100.0f;
    const float* inputs[2] = {&x, &x};
    // The expectations fit a read at writePos minus TC, cut to a whole sample and wrapped by the
    // mask. So 10 − 2.5 gives 7, and 1 − 2.5 = −1.5 gives −1, which wraps to 63. A TC of 1e6 acts
    // as 63, and 10 − 63 wraps to 11. A TC of 0 or −3 reads the sample just written, 100.
    struct Case {
        float TC;
        int32_t w;
        float expected;  // the line position read
    } cases[] = {{2.5f, 10, 7.0f}, {2.5f, 1, 63.0f}, {0.0f, 20, 100.0f}, {1e6f, 10, 11.0f}, {-3.0f, 5, 100.0f}};
    for (const Case& k : cases) {
        // Refilling undoes the 100 the previous case wrote at its w.
        for (int i = 0; i < 64; ++i) line[i] = static_cast<float>(i);
        preset.TC[0] = k.TC;
        state.writePos = k.w;
        // The input 100 is written at w before the read, which is why a zero delay returns it.
        engine->processInputRows(1, 1, inputs, 44100.0f);
        EXPECT_EQ(engine->rowBuffers[0][0][0], k.expected) << k.TC << " " << k.w;
        EXPECT_EQ(line[k.w], 100.0f);
        EXPECT_EQ(engine->writePosF, static_cast<float>(k.w));
        EXPECT_EQ(state.writePos, k.w);  // the loop advances it
    }
}

// One engine runs a row on the block path, another runs the same row
// through the per-sample process step; the samples and the state they leave
// must be identical, bit for bit.
struct Rig {
    ZrnEngineState state{};
    ZrnPreset preset{};
    // The engine is given &state, which is declared and built first.
    std::unique_ptr<ZrnEngine> engine = std::make_unique<ZrnEngine>(&state);

    // Sets the engine up by hand for 44100 Hz and blocks of up to 1024, the largest block the test
    // runs. The default line has length 1 and mask 1, and Delay cases replace it through lines().
    Rig(const std::function<void(Rig&)>& setup) {
        writeDefaultPreset(&preset, 2, 44100);
        engine->preset = &preset;
        engine->setBlockSize(1024);
        engine->clear();
        engine->sampleRate = 44100.0f;
        engine->inverseRate = 1.0f / 44100.0f;
        engine->twoOverRate = engine->inverseRate * 2.0f;
        engine->lineLength = 1;
        engine->delayMask = 1;
        preset.wave[0] = kWaveStereoIn;
        setup(*this);
        // Taken after setup so it follows the length lines() set, 65535 or 63.
        engine->maxDelay = static_cast<float>(engine->lineLength) - 1.0f;
    }
    // delayMask = length − 1 wraps indices only for a power-of-two length; channel 1's line starts
    // right after channel 0's.
    void lines(int32_t length, int32_t writePos) {
        engine->lineLength = length;
        engine->delayMask = length - 1;
        engine->delayLines[0][0] = engine->delayMemory.get();
        engine->delayLines[0][1] = engine->delayMemory.get() + length;
        state.writePos = writePos;
    }
    // Steps writePos one sample at a time and wraps it at lineLength, so both rigs track the same
    // write position.
    void advance(uint32_t n) {
        for (uint32_t j = 0; j < n; ++j) {
            state.writePos += 1;
            if (state.writePos > engine->lineLength - 1) state.writePos -= engine->lineLength;
        }
    }
};

// Both rigs run blocks of 300, 1, 517 and 1024 samples with state carried over, so the line wraps
// inside blocks and blocks outrun a 64-sample line.
TEST(InputRowsBlockPath, MatchesThePerSamplePathBitForBit) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> setup;
    } cases[] = {
        {"Env. Follow",
         [](Rig& g) {
             g.preset.process[0] = kProcEnvFollow, g.preset.envFolFract[0] = 0.99f, g.preset.envFolThresh[0] = 0.3f;
             g.engine->envGain[0] = 0.1f;
         }},
        {"DC Offset", [](Rig& g) { g.preset.process[0] = kProcDCOffset, g.preset.DCoffset[0] = 0.125f; }},
        {"Raise to Pwr, negative power",
         [](Rig& g) { g.preset.process[0] = kProcRaiseToPwr, g.preset.power[0] = -1.7f; }},
        {"Raise to Pwr", [](Rig& g) { g.preset.process[0] = kProcRaiseToPwr, g.preset.power[0] = 2.5f; }},
        {"Samp/Hold 3", [](Rig& g) { g.preset.process[0] = kProcSampHold, g.preset.TC[0] = 3.0f; }},
        {"Samp/Hold 2.5", [](Rig& g) { g.preset.process[0] = kProcSampHold, g.preset.TC[0] = 2.5f; }},
        {"LowPass",
         [](Rig& g) { g.preset.process[0] = kProcLowPass, g.preset.filterFreq[0] = 1000, g.preset.filterQ[0] = 2; }},
        {"LowPass, tiny Q",
         [](Rig& g) { g.preset.process[0] = kProcLowPass, g.preset.filterFreq[0] = 300, g.preset.filterQ[0] = 0.001f; }},
        {"HighPass",
         [](Rig& g) { g.preset.process[0] = kProcHighPass, g.preset.filterFreq[0] = 300, g.preset.filterQ[0] = 0.5f; }},
        {"BandPass",
         [](Rig& g) { g.preset.process[0] = kProcBandPass, g.preset.filterFreq[0] = 2500, g.preset.filterQ[0] = 8; }},
        {"Delay 37, line wraps in the block",
         [](Rig& g) { g.preset.process[0] = kProcDelay, g.preset.TC[0] = 37, g.lines(65536, 65400); }},
        {"Delay 0", [](Rig& g) { g.preset.process[0] = kProcDelay, g.preset.TC[0] = 0, g.lines(65536, 3); }},
        {"Delay longer than a block",
         [](Rig& g) { g.preset.process[0] = kProcDelay, g.preset.TC[0] = 700, g.lines(65536, 100); }},
        {"blocks longer than the line",
         [](Rig& g) { g.preset.process[0] = kProcDelay, g.preset.TC[0] = 10, g.lines(64, 60); }},
        {"blocks longer than the line, longest delay",
         [](Rig& g) { g.preset.process[0] = kProcDelay, g.preset.TC[0] = 63, g.lines(64, 5); }},
        {"No Process", [](Rig& g) { g.preset.process[0] = kProcNone; }},
    };
    const uint32_t blocks[] = {300, 1, 517, 1024};
    for (const Case& k : cases) {
        Rig block(k.setup), sample(k.setup);
        block.preset.oscOn[0] = sample.preset.oscOn[0] = 1;
        uint32_t seed = 0;
        for (uint32_t n : blocks) {
            // seed is raised once per block and reused for channel 1, which still differs through
            // c.
            const std::vector<float> in[2] = {testSignal(n, 0, ++seed), testSignal(n, 1, seed)};
            const float* inputs[2] = {in[0].data(), in[1].data()};

            block.engine->processInputRows(n, 2, inputs, 44100.0f);
            ASSERT_EQ(block.engine->inputRowMode[0], -1) << k.what;
            block.advance(n);

            // The per-sample rig sets by hand, for each block, the write position, the block
            // length's reciprocal and each sample's count of samples left.
            sample.engine->writePosF = static_cast<float>(sample.state.writePos & sample.engine->delayMask);
            sample.engine->invBlockLen = 1.0f / static_cast<float>(n);
            std::vector<float> out[2] = {std::vector<float>(n), std::vector<float>(n)};
            for (uint32_t j = 0; j < n; ++j) {
                sample.engine->samplesLeft = n - j;
                for (int c = 0; c < 2; ++c) {
                    float W = 0.0f;
                    out[c][j] = sample.engine->processStep(0, c, j, in[c][j], W);
                }
                sample.advance(1);
            }
            // memcmp compares float bits, so even a −0 in place of 0 fails.
            for (int c = 0; c < 2; ++c)
                ASSERT_EQ(std::memcmp(out[c].data(), block.engine->rowBuffers[0][c], n * sizeof(float)), 0)
                    << k.what << ", block of " << n << ", channel " << c;
        }
        // After all four blocks, every process's per-row state must match too.
        EXPECT_EQ(std::memcmp(block.state.envLevel, sample.state.envLevel, sizeof(block.state.envLevel)), 0);
        EXPECT_EQ(std::memcmp(block.state.heldValue, sample.state.heldValue, sizeof(block.state.heldValue)), 0);
        EXPECT_EQ(std::memcmp(block.state.holdCountdown, sample.state.holdCountdown, sizeof(block.state.holdCountdown)), 0);
        EXPECT_EQ(std::memcmp(block.state.filterY1, sample.state.filterY1, sizeof(block.state.filterY1)), 0);
        EXPECT_EQ(std::memcmp(block.state.filterY2, sample.state.filterY2, sizeof(block.state.filterY2)), 0);
        EXPECT_EQ(block.state.writePos, sample.state.writePos);
        // Compares the first 2 × 65536 floats of delayMemory, the span the two 65536-sample lines
        // use.
        EXPECT_EQ(std::memcmp(block.engine->delayMemory.get(), sample.engine->delayMemory.get(),
                              2 * 65536 * sizeof(float)),
                  0)
            << k.what;
    }
}

}  // namespace
