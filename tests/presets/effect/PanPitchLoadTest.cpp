// Pan Effects and Pitch Shift programs as the effect plays them: their tail
// lengths, and envelope followers rescaled when the host runs at 48000 Hz.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "effect/AZrn.h"

namespace {

VstIntPtr silentHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

class PanPitchPrograms : public ::testing::Test {
protected:
    void start(float rate) {
        fx = std::make_unique<AZrn>(silentHost);
        fx->setSampleRate(rate);
        fx->setBlockSize(512);
        fx->resume();
    }
    const ZrnPreset& load(int index) {
        fx->setProgram(index);
        return *fx->getCurrentPreset();
    }
    std::unique_ptr<AZrn> fx;
};

// A positive Mix from row 0 into itself is a loop: no tail. The others have
// short delays and no sounding oscillator, so they get the least tail, 1.5 s.
TEST_F(PanPitchPrograms, TailsOfTheCombsPansAndShifters) {
    start(44100.0f);
    load(194);
    EXPECT_EQ(fx->getGetTailSize(), 0);
    for (int index : {189, 190, 191, 192, 193, 195, 196, 225, 226, 227, 228, 229, 230, 231, 232,
                      233, 234, 235}) {
        load(index);
        EXPECT_EQ(fx->getGetTailSize(), 66150) << index;
    }
}

// The 15 ms followers of the two envelope-driven band pans become 720
// samples at 48000 Hz, with the smoothing factor of the new time.
TEST_F(PanPitchPrograms, EnvelopeFollowersFollowTheHostRate) {
    start(48000.0f);
    for (auto [index, row] : {std::pair{212, 6}, std::pair{213, 4}}) {
        const ZrnPreset& p = load(index);
        EXPECT_EQ(p.rate, 48000) << index;
        EXPECT_EQ(p.TC[row], 720.0f) << index;
        EXPECT_EQ(p.envFolFract[row], 0.99903774f) << index;
    }
}

}  // namespace
