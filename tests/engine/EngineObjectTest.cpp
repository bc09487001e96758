/*
 * Checks a ZrnEngine built over a zero-initialised state block: the limiter defaults its
 * constructor sets, what clear() touches before and after buffers exist, and when setBlockSize
 * reallocates. setBlockSize must come before clear() for row buffers to exist, so a fresh engine
 * has only delay memory to zero.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/ZrnEngine.h"

namespace {

// state is declared before engine, so it is built first and the pointer handed to the engine is
// valid.
struct EngineFixture : ::testing::Test {
    ZrnEngineState state{};
    ZrnEngine engine{&state};
};

TEST_F(EngineFixture, ConstructorSetsTheLimiterFor44100) {
    EXPECT_EQ(engine.blockSize, 0);
    for (auto& row : engine.rowBuffers)
        for (float* b : row) EXPECT_EQ(b, nullptr);
    EXPECT_FLOAT_EQ(engine.attackCoef, 0.97757941f);
    EXPECT_FLOAT_EQ(engine.releaseCoef, 0.99995464f);
    EXPECT_EQ(engine.attackComplement, 1.0f - engine.attackCoef);
    EXPECT_EQ(engine.holdLength, 22050);
    EXPECT_EQ(engine.holdCounter, 22050);
    EXPECT_EQ(engine.limiterThresholdSetting(), 0.7f);
    EXPECT_EQ(engine.limiterGain, 1.0f);
    EXPECT_EQ(engine.limiterEnvelope, 0.0f);
    EXPECT_EQ(engine.clipMax, 1.1f);
    EXPECT_EQ(engine.clipMin, -1.1f);
    EXPECT_EQ(engine.preset, nullptr);
    EXPECT_EQ(engine.state, &state);
    EXPECT_EQ(engine.blockDone, 0);
}

TEST_F(EngineFixture, ClearOnAFreshEngineZeroesOnlyTheDelayMemory) {
    engine.delayMemory[12345] = 1.0f;
    engine.clear();
    EXPECT_EQ(engine.delayMemory[12345], 0.0f);
    // No block size has been set, so the row buffers stay null and clear() must leave them so.
    EXPECT_EQ(engine.rowBuffers[0][0], nullptr);
}

TEST_F(EngineFixture, SetBlockSize) {
    EXPECT_TRUE(engine.setBlockSize(64));
    engine.clear();
    engine.rowBuffers[2][1][63] = 0.5f;
    float* kept = engine.rowBuffers[2][1];
    engine.delayChanged[3] = 1;

    EXPECT_FALSE(engine.setBlockSize(64));  // same size: nothing changes
    EXPECT_EQ(engine.rowBuffers[2][1], kept);
    EXPECT_EQ(engine.rowBuffers[2][1][63], 0.5f);
    EXPECT_EQ(engine.delayChanged[3], 1);

    EXPECT_FALSE(engine.setBlockSize(0));  // refused
    EXPECT_FALSE(engine.setBlockSize(-5));
    EXPECT_EQ(engine.blockSize, 64);

    // Set before resizing so the checks below show a reallocation also resets the previous-block
    // flags.
    engine.delayChangedPrev[4] = 1;
    EXPECT_TRUE(engine.setBlockSize(128));
    EXPECT_EQ(engine.blockSize, 128);
    for (int r = 0; r < kNumRows; ++r) {
        EXPECT_EQ(engine.delayChanged[r], 0);
        EXPECT_EQ(engine.delayChangedPrev[r], 0);
        for (int c = 0; c < kNumChannels; ++c) ASSERT_NE(engine.rowBuffers[r][c], nullptr);
    }
    engine.clear();
    for (int i = 0; i < 128; ++i) EXPECT_EQ(engine.rowBuffers[7][1][i], 0.0f);
}

}  // namespace
