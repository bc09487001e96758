// Noise through every program of the factory bank at the common host rates
// and block sizes, and with all parameters at either end: every output sample
// is finite and within the clip range.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "effect/AZrn.h"
#include "tests/presets/effect/EffectHarness.h"

namespace {

struct RenderCase {
    float rate;
    VstInt32 block;
    float parameters = -1.0f;  // every parameter set to this after loading; < 0: as loaded
};

void PrintTo(const RenderCase& rc, std::ostream* os) {
    *os << rc.rate << " Hz, blocks of " << rc.block;
    if (rc.parameters >= 0.0f) *os << ", parameters at " << rc.parameters;
}

// Two seconds per program; blocks of one sample, which cost a whole call
// each, play a quarter second. The sanitizer build, which checks memory
// rather than values, plays a quarter of that.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kScale = 0.25;
#else
constexpr double kScale = 1.0;
#endif

int64_t renderSamples(const RenderCase& rc) {
    const double seconds = rc.block == 1 ? 0.25 : 2.0;
    return static_cast<int64_t>(seconds * kScale * rc.rate);
}

class BankRender : public ::testing::TestWithParam<RenderCase> {};

TEST_P(BankRender, NoiseGivesFiniteOutputWithinTheClip) {
    const RenderCase rc = GetParam();
    auto fx = makeEffect(rc.rate, rc.block);
    for (int i = 0; i < kNumPrograms; ++i) {
        loadProgram(*fx, i);
        if (rc.parameters >= 0.0f)
            for (VstInt32 s = 0; s < kNumSliders; ++s) fx->setParameter(s, rc.parameters);
        const RenderResult r = renderNoise(*fx, rc.block, renderSamples(rc), 12345u + static_cast<uint32_t>(i));
        EXPECT_TRUE(r.finite) << "program " << i;
        EXPECT_LE(r.peak, 1.1f) << "program " << i;
    }
}

std::string caseName(const ::testing::TestParamInfo<RenderCase>& info) {
    std::string name = std::to_string(static_cast<int>(info.param.rate)) + "Hz" + std::to_string(info.param.block);
    if (info.param.parameters >= 0.0f) name += "Parameters" + std::to_string(static_cast<int>(info.param.parameters));
    return name;
}

INSTANTIATE_TEST_SUITE_P(Factory, BankRender,
                         ::testing::Values(RenderCase{44100.0f, 1}, RenderCase{44100.0f, 64},
                                           RenderCase{44100.0f, 512}, RenderCase{44100.0f, 4096},
                                           RenderCase{48000.0f, 1}, RenderCase{48000.0f, 64},
                                           RenderCase{48000.0f, 512}, RenderCase{48000.0f, 4096},
                                           RenderCase{96000.0f, 1}, RenderCase{96000.0f, 64},
                                           RenderCase{96000.0f, 512}, RenderCase{96000.0f, 4096},
                                           RenderCase{44100.0f, 512, 0.0f}, RenderCase{44100.0f, 512, 1.0f}),
                         caseName);

}  // namespace
