// The effect's hold on its engine: the delay-memory split, the block size and
// the reset of the run-time state.
#include "tests/effect/RecordingEditor.h"
#include "tests/effect/EffectFixture.h"

namespace {

// The helpers act on the current preset record and on the engine, so each test can choose which
// rows are on and what process they run.
struct EngineBinding : EffectFixture {
    ZrnPreset& record() { return *effect->getCurrentPreset(); }
    ZrnEngine& engine() { return *effect->getEngine(); }
    // Switches every row off, with no process and the left-input wave, so only the rows set
    // afterwards count.
    void rowsOff() {
        for (int r = 0; r < kNumRows; ++r) {
            record().oscOn[r] = 0;
            record().process[r] = kProcNone;
            record().wave[r] = kWaveLeftIn;
        }
    }
    void delayRow(int r, int16_t process, float tc, bool on = true) {
        record().oscOn[r] = on ? 1 : 0;
        record().process[r] = process;
        record().TC[r] = tc;
    }
};

// Each case gives how many rows run a Delay, and the line length and index mask the split must
// produce. The length is a power of two and the mask is length - 1; for example, 2 rows get 262144
// samples and mask 0x3FFFF. Three and four rows share 131072, and five to eight rows get 65536.
// With no rows, length and mask are both 1.
TEST_F(EngineBinding, DelayMemoryIsSplitAmongTheLinesInUse) {
    const struct {
        int rows;  // active stereo Delay rows
        int32_t length;
        int32_t mask;
    } cases[] = {{0, 1, 1},           {1, 524288, 0x7FFFF}, {2, 262144, 0x3FFFF},
                 {3, 131072, 0x1FFFF}, {4, 131072, 0x1FFFF}, {5, 65536, 0xFFFF},
                 {8, 65536, 0xFFFF}};
    for (const auto& c : cases) {
        rowsOff();
        for (int r = 0; r < c.rows; ++r) delayRow(r, kProcDelay, 100.0f);
        // splitDelayMemory reads the rows of the current record, so it must run after the rows are
        // set.
        effect->splitDelayMemory();
        EXPECT_EQ(record().maxDelaySamples, c.length) << c.rows;
        EXPECT_EQ(engine().delayMask, c.mask) << c.rows;
    }
}

TEST_F(EngineBinding, DelayTimesAreKeptInsideTheLine) {
    // Block size 512 (the fixture's host).
    rowsOff();
    // 600000 is beyond any line, so it is cut to the line length minus one block: 524288 - 512 =
    // 523776.
    delayRow(0, kProcDelay, 600000.0f);
    delayRow(1, kProcDelay, 600000.0f, false);  // off: not counted, not limited
    delayRow(2, kProcEnvFollow, 600000.0f);     // needs no line
    effect->splitDelayMemory();
    EXPECT_EQ(record().maxDelaySamples, 524288);
    EXPECT_EQ(record().TC[0], 523776.0f);
    EXPECT_EQ(record().TC[1], 600000.0f);
    EXPECT_EQ(record().TC[2], 600000.0f);

    // A Pitch Track row also takes a line, making two users. The line halves to 262144, and both
    // row 0 and row 3 are cut to 262144 - 512 = 261632.
    delayRow(3, kProcPitchTrack, 300000.0f);  // counted, and limited as well
    effect->splitDelayMemory();
    EXPECT_EQ(record().maxDelaySamples, 262144);
    EXPECT_EQ(record().TC[3], 262144.0f - 512.0f);
    EXPECT_EQ(record().TC[0], 262144.0f - 512.0f);
}

TEST_F(EngineBinding, SameBlockSizeKeepsTheDelayMemory) {
    // A marked sample shows whether the delay memory was cleared.
    engine().delayMemory[1000] = 0.25f;
    effect->dispatcher(effSetBlockSize, 0, 512, nullptr, 0.0f);
    EXPECT_EQ(engine().delayMemory[1000], 0.25f);
    EXPECT_EQ(engine().blockSize, 512);
    // A different block size clears the memory, bringing the marked sample back to 0.
    effect->dispatcher(effSetBlockSize, 0, 256, nullptr, 0.0f);
    EXPECT_EQ(engine().delayMemory[1000], 0.0f);
    EXPECT_EQ(engine().blockSize, 256);
    // Refused sizes change nothing.
    engine().delayMemory[1000] = 0.5f;
    // Sizes 0 and -64 are refused: blockSize stays 256 and the marked sample is not cleared.
    effect->dispatcher(effSetBlockSize, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effSetBlockSize, 0, -64, nullptr, 0.0f);
    EXPECT_EQ(engine().blockSize, 256);
    EXPECT_EQ(engine().delayMemory[1000], 0.5f);
}

TEST_F(EngineBinding, ResetSeedsPhasesAndClearsTheState) {
    ZrnPreset& p = record();
    for (int r = 0; r < kNumRows; ++r) {
        // Each row gets its own phase (0.1 for row 0, 0.2 for row 1, and so on), so a row reset to
        // the wrong value shows.
        p.initPhase[r] = 0.1f * static_cast<float>(r + 1);
        p.accPhase[r][0] = p.accPhase[r][1] = 9.0f;
        p.oscOn[r] = r % 2;  // on or off alike
        p.wave[r] = kWaveSine;
        p.process[r] = kProcNone;
    }
    p.wave[2] = kWaveSineLFO;
    p.process[2] = kProcDelay;
    p.process[4] = kProcPitchTrack;
    p.wave[6] = kWaveSineLFO;  // an LFO without Delay starts at its depth
    ZrnEngineState& s = *effect->getEngineState();
    s.writePos = 77;
    s.mixSum[3][1] = 1.0f;
    s.filterY2[7][0] = 2.0;
    s.lagHistory[4][5][1] = 3;
    s.modModSum[1][0][1] = 4.0f;
    s.outBus[1] = 5.0f;
    s.resetRequest = 0;

    // After the reset, each row's accumulated phase starts at its initPhase, with two exceptions.
    // Row 2, a Delay row with an LFO wave, starts at 0; row 4, a Pitch Track row, keeps its 9.0.
    // Rows that are on and off are treated alike.
    effect->resetEngineState();
    for (int r = 0; r < kNumRows; ++r) {
        for (int c = 0; c < kNumChannels; ++c) {
            float expected = p.initPhase[r];
            if (r == 2) expected = 0.0f;
            if (r == 4) expected = 9.0f;
            EXPECT_EQ(p.accPhase[r][c], expected) << r << "," << c;
        }
        EXPECT_EQ(engine().delayInUse[r], p.TC[r]);
    }
    // resetRequest becomes 1, and every state field set above returns to 0.
    EXPECT_EQ(s.resetRequest, 1);
    EXPECT_EQ(s.writePos, 0);
    EXPECT_EQ(s.mixSum[3][1], 0.0f);
    EXPECT_EQ(s.filterY2[7][0], 0.0);
    EXPECT_EQ(s.lagHistory[4][5][1], 0);
    EXPECT_EQ(s.modModSum[1][0][1], 0.0f);
    EXPECT_EQ(s.outBus[1], 0.0f);
}

TEST_F(EngineBinding, LimiterTimingFollowsTheRecordRate) {
    const struct {
        int32_t rate;
        float attack, release;
        int32_t hold;
    } cases[] = {{48000, 0.97938216f, 0.99995834f, 24000}, {44100, 0.97757941f, 0.99995464f, 22050}};
    for (const auto& c : cases) {
        record().rate = c.rate;
        engine().limiterEnvelope = 0.3f;
        engine().holdCounter = 5;
        effect->resetEngineState();
        EXPECT_EQ(engine().attackCoef, c.attack) << c.rate;
        EXPECT_EQ(engine().releaseCoef, c.release) << c.rate;
        // attackComplement must equal 1 - attackCoef exactly, checked with float equality.
        EXPECT_EQ(engine().attackComplement, 1.0f - c.attack) << c.rate;
        EXPECT_EQ(engine().holdLength, c.hold) << c.rate;
        EXPECT_EQ(engine().holdCounter, c.hold) << c.rate;
        // The envelope is cleared, and the hold counter restarts at the full hold length.
        EXPECT_EQ(engine().limiterEnvelope, 0.0f) << c.rate;
    }
    // A stored rate that is not above 0 gives way to the host's (44100 here),
    // never to coefficients above 1 or a hold of no time.
    for (int32_t stored : {0, -48000}) {
        // Resetting at 48000 first ensures the checked values come from the reset with the bad
        // rate, not from the previous case.
        record().rate = 48000;
        effect->resetEngineState();
        record().rate = stored;
        effect->resetEngineState();
        EXPECT_EQ(engine().attackCoef, 0.97757941f) << stored;
        EXPECT_EQ(engine().releaseCoef, 0.99995464f) << stored;
        EXPECT_EQ(engine().holdLength, 22050) << stored;
        EXPECT_EQ(engine().holdCounter, 22050) << stored;
    }
}

// The light is lit first, so the reset has something to turn off in both the engine and the
// editor.
TEST_F(EngineBinding, ResetTurnsTheClipLightOff) {
    effect->setClipIndicator();
    engine().clipped = 1;
    ASSERT_EQ(editorOf(*effect).postedClipLight(), 1);
    effect->resetEngineState();
    EXPECT_EQ(engine().clipped, 0);
    EXPECT_EQ(engine().clipIndicatorOn, 0);
    EXPECT_EQ(editorOf(*effect).postedClipLight(), 0);
}

TEST_F(EngineBinding, FreshEffectHasItsEngineReady) {
    EXPECT_EQ(engine().preset, effect->getCurrentPreset());
    EXPECT_EQ(engine().state, effect->getEngineState());
    EXPECT_EQ(engine().blockSize, 512);
    // After makeTestEffect, the engine points at the current preset and the effect's state, has
    // the fixture's block size of 512, and resetRequest is 1.
    EXPECT_EQ(effect->getEngineState()->resetRequest, 1);
}

}  // namespace
