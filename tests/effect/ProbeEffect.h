// An effect made like the test host makes one, whose per-slider and
// tempo-sync members a test may read and set.
#pragma once

#include <memory>

#include "tests/effect/EffectFixture.h"

struct ProbeEffect : AZrn {
    ProbeEffect() : AZrn(testHostCallback) {}
    using AZrn::randomUndoValid;
    using AZrn::sliderCurve;
    using AZrn::syncSavedCaption;
    using AZrn::syncSavedCurrent;
    using AZrn::syncSavedMax;
    using AZrn::syncSavedMin;
    using AZrn::tempoSync;
};

inline std::unique_ptr<ProbeEffect> makeProbe(float sampleRate = 44100.0f) {
    testHost() = TestHostState{};
    testHost().sampleRate = sampleRate;
    auto effect = std::make_unique<ProbeEffect>();
    effect->dispatcher(effOpen, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, sampleRate);
    effect->dispatcher(effSetBlockSize, 0, 512, nullptr, 0.0f);
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    return effect;
}
