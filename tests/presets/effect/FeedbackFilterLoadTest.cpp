// Feedback, Filter Effects and Filter Utilities programs as the effect loads
// them: delay memory, tail length, slider names, and the one slider whose
// value differs from the amounts it drives.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "effect/AZrn.h"

namespace {

VstIntPtr silentHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

class FeedbackFilterLoad : public ::testing::Test {
protected:
    void SetUp() override {
        fx = std::make_unique<AZrn>(silentHost);
        fx->setSampleRate(44100.0f);
        fx->setBlockSize(512);
        fx->resume();
    }
    // Loads `index` in full (a program is loaded only when it changes).
    const ZrnPreset& select(int index) {
        fx->setProgram(index == 67 ? 68 : 67);
        fx->setProgram(index);
        return *fx->getCurrentPreset();
    }
    std::unique_ptr<AZrn> fx;
};

TEST_F(FeedbackFilterLoad, LoadingLaysOutTheDelayMemoryFromTheRows) {
    const struct {
        int index;
        int32_t stored;
        int32_t loaded;
    } cases[] = {
        {75, 262144, 524288}, {95, 262144, 524288}, {83, 65536, 131072}, {84, 65536, 131072},
        {89, 262144, 1},      {70, 262144, 262144}, {86, 262144, 262144}, {107, 524288, 524288},
        {78, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fx->getPrograms()[c.index].maxDelaySamples, c.stored) << c.index;
        EXPECT_EQ(select(c.index).maxDelaySamples, c.loaded) << c.index;
    }
}

TEST_F(FeedbackFilterLoad, TailLengths) {
    // A mix loop, or a noise row that sounds, gives no tail.
    for (int i : {67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 86, 89, 91, 98, 99, 100, 101, 109}) {
        select(i);
        EXPECT_EQ(fx->tailSamples(), 0) << i;
    }
    // Otherwise the delays plus half a second, at least 1.5 s.
    for (int i : {85, 87, 88, 90, 105, 106, 107, 108, 110, 111, 112}) {
        select(i);
        EXPECT_EQ(fx->tailSamples(), 66150) << i;
    }
}

TEST_F(FeedbackFilterLoad, CaptionWithATrailingBlankGivesAnEmptyLabel) {
    select(96);
    char name[64] = {}, label[64] = {};
    fx->getParameterName(2, name);
    fx->getParameterLabel(2, label);
    EXPECT_STREQ(name, "Filter Q");
    EXPECT_STREQ(label, "");
    fx->getParameterName(3, name);
    fx->getParameterLabel(3, label);
    EXPECT_STREQ(name, "Power");
    EXPECT_STREQ(label, "ModDepth");
}

TEST_F(FeedbackFilterLoad, CMajorFeedbackSliderSetsItsEightAmounts) {
    EXPECT_EQ(fx->getPrograms()[100].modAmp[3][0], 0.84999996f);
    const ZrnPreset& p = select(100);
    for (int r = 0; r < kNumRows; ++r) EXPECT_EQ(p.modAmp[r][0], 0.85041f) << r;
    EXPECT_EQ(p.panel.sliderCurrent[2], 85.041f);
    // The empty sliders answer as unused.
    char name[64] = {};
    fx->getParameterName(4, name);
    EXPECT_STREQ(name, "---");
}

TEST_F(FeedbackFilterLoad, LoadingSetsTheSquaresPhaseFromItsStart) {
    EXPECT_EQ(fx->getPrograms()[67].accPhase[0][0], 3.440161f);
    const ZrnPreset& p = select(67);
    EXPECT_EQ(p.accPhase[0][0], 0.0f);
    EXPECT_EQ(p.accPhase[0][1], 0.0f);
    EXPECT_EQ(p.process[3], 0);
}

}  // namespace
