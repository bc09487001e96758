// Noise through every program of the factory bank at the common host rates
// and block sizes, and with all parameters at either end: every output sample
// is finite and within the clip range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "effect/AZrn.h"
#include "engine/ZrnEngine.h"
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
// rather than values, plays an eighth of that.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kScale = 0.125;
#else
constexpr double kScale = 1.0;
#endif

int64_t renderSamples(const RenderCase& rc) {
    const double seconds = rc.block == 1 ? 0.25 : 2.0;
    return static_cast<int64_t>(seconds * kScale * rc.rate);
}

// What outlives a block must stay a number, or the output stage would only
// be silencing it: the phases and tracked pitches in the record, and every
// sum, level, held value and filter memory of the engine. A pitch tracker
// also keeps a pitch above 0 for the rows that divide by it, whatever the
// block size lets it measure.
std::string lastingStateFault(AZrn& fx) {
    const ZrnPreset& p = *fx.getCurrentPreset();
    const ZrnEngineState& e = *fx.getEngineState();
    const struct {
        const char* name;
        const float* values;
        size_t count;
    } floats[] = {
#define STATE_FLOATS(owner, field) {#field, &owner.field[0][0], sizeof owner.field / sizeof(float)}
        STATE_FLOATS(p, accPhase),          STATE_FLOATS(p, pitch),
        STATE_FLOATS(e, delayModSum),       STATE_FLOATS(e, mixSum),
        STATE_FLOATS(e, ampProduct),        STATE_FLOATS(e, pitchDelaySum),
        STATE_FLOATS(e, envLevel),          STATE_FLOATS(e, filterFreqModSum),
        STATE_FLOATS(e, pitchFilterSum),    STATE_FLOATS(e, filterQModSum),
        STATE_FLOATS(e, freqModSum),        {"modModSum", &e.modModSum[0][0][0], sizeof e.modModSum / sizeof(float)},
        STATE_FLOATS(e, panSum),            STATE_FLOATS(e, phaseModSum),
        STATE_FLOATS(e, pitchFreqSum),      STATE_FLOATS(e, powerModSum),
        STATE_FLOATS(e, heldValue),         STATE_FLOATS(e, holdCountdown),
#undef STATE_FLOATS
    };
    for (const auto& f : floats)
        for (size_t k = 0; k < f.count; ++k)
            if (!std::isfinite(f.values[k])) return std::string(f.name) + " entry " + std::to_string(k);
    for (int r = 0; r < kNumRows; ++r) {
        for (int c = 0; c < kNumChannels; ++c) {
            if (!std::isfinite(e.filterY1[r][c]) || !std::isfinite(e.filterY2[r][c])) return "filter of row " + std::to_string(r);
            if (p.oscOn[r] && p.process[r] == kProcPitchTrack && !(p.pitch[r][c] > 0.0f))
                return "pitch of row " + std::to_string(r);
        }
    }
    return "";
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
        EXPECT_EQ(lastingStateFault(*fx), "") << "program " << i;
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
