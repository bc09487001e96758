// The factory "Limiter Setup" program as the effect runs it: its slider sets
// the engine's limiter threshold, at once through the parameter and held to
// 0.5..1 when the block applies the link. Also the tail lengths the flangers
// report, which follow from their Mix loops.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effect/AZrn.h"
#include "engine/ZrnEngine.h"

namespace {

constexpr int kLimiterSetup = 164;
constexpr VstInt32 kBlock = 256;

VstIntPtr silentHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

class LimiterSetup : public ::testing::Test {
protected:
    void SetUp() override {
        fx = std::make_unique<AZrn>(silentHost);
        fx->setSampleRate(44100.0f);
        fx->setBlockSize(kBlock);
        fx->resume();
    }
    void select(int index) {
        fx->setProgram(index == 0 ? 1 : 0);
        fx->setProgram(index);
    }
    void block() {
        std::vector<float> in(kBlock, 0.0f), outL(kBlock), outR(kBlock);
        float* inputs[2] = {in.data(), in.data()};
        float* outputs[2] = {outL.data(), outR.data()};
        fx->processReplacing(inputs, outputs, kBlock);
    }
    float threshold() { return fx->getEngine()->limiterThreshold; }
    std::unique_ptr<AZrn> fx;
};

TEST_F(LimiterSetup, BecomingCurrentSetsTheStoredThreshold) {
    fx->getEngine()->limiterThreshold = 0.9f;
    select(kLimiterSetup);
    EXPECT_EQ(threshold(), 0.7f);
    EXPECT_EQ(fx->getCurrentPreset()->modAmp[1][0], 0.7f);
    // Another program leaves the threshold where this one put it.
    select(kLimiterSetup + 1);
    EXPECT_EQ(threshold(), 0.7f);
}

TEST_F(LimiterSetup, SliderAtItsEndsGivesTheThresholdAtOnceAndHeldFromTheNextBlock) {
    select(kLimiterSetup);
    const ZrnPreset& p = *fx->getCurrentPreset();

    fx->setParameter(0, 0.0f);
    EXPECT_EQ(p.panel.sliderCurrent[0], 25.0f);
    EXPECT_FLOAT_EQ(threshold(), 0.25f);
    block();
    EXPECT_EQ(threshold(), 0.5f);
    EXPECT_FLOAT_EQ(p.modAmp[1][0], 0.25f);

    fx->setParameter(0, 1.0f);
    block();
    EXPECT_EQ(threshold(), 1.0f);
    EXPECT_EQ(p.modAmp[1][0], 1.0f);
}

TEST_F(LimiterSetup, AnotherParameterPutsSliderZerosValueUnbounded) {
    select(kLimiterSetup);
    fx->setParameter(0, 5.0f / 75.0f);  // 30 on the 25..100 line
    block();
    EXPECT_EQ(threshold(), 0.5f);
    EXPECT_FLOAT_EQ(fx->getCurrentPreset()->panel.sliderCurrent[0], 30.0f);
    fx->setParameter(3, 0.5f);
    EXPECT_FLOAT_EQ(threshold(), 0.3f);
    // Slider 3 has no link, so no block brings the 0.5 bound back.
    block();
    EXPECT_FLOAT_EQ(threshold(), 0.3f);
}

using FlangerTails = LimiterSetup;

TEST_F(FlangerTails, FollowTheirMixLoops) {
    // Negative feedback only in 134 and 135: no Mix loop, so the delay rows
    // plus half a second, at least 1.5 s. The others feed back through Mix.
    const struct {
        int index;
        VstInt32 samples;
    } tails[] = {{131, 0}, {132, 0}, {133, 0}, {134, 66150}, {135, 66150},
                 {136, 0}, {137, 0}, {138, 0}, {139, 0}};
    for (const auto& t : tails) {
        select(t.index);
        EXPECT_EQ(fx->getGetTailSize(), t.samples) << t.index;
    }
}

}  // namespace
