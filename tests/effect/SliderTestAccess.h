// Test access to the effect's per-slider and tempo members, and a record
// builder for slider tests.
#pragma once

#include <cstring>

#include "effect/AZrn.h"
#include "tests/effect/EffectFixture.h"

struct SliderAccess : AZrn {
    static int32_t& curve(AZrn& e, int s) { return (e.*&SliderAccess::sliderCurve)[s]; }
    static std::atomic<bool>& dirty(AZrn& e, int s) { return (e.*&SliderAccess::sliderDirty)[s]; }
    static bool& undoValid(AZrn& e, int s) { return (e.*&SliderAccess::randomUndoValid)[s]; }
    static float& savedMin(AZrn& e, int s) { return (e.*&SliderAccess::syncSavedMin)[s]; }
    static float& savedMax(AZrn& e, int s) { return (e.*&SliderAccess::syncSavedMax)[s]; }
    static float& savedCurrent(AZrn& e, int s) { return (e.*&SliderAccess::syncSavedCurrent)[s]; }
    static char* savedCaption(AZrn& e, int s) { return (e.*&SliderAccess::syncSavedCaption)[s]; }
    static float hostTempoOf(AZrn& e) { return (e.*&SliderAccess::hostTempo).load(); }
    static float& lastSeenTempoOf(AZrn& e) { return e.*&SliderAccess::lastSeenTempo; }
    static ZrnRandom& randomOf(AZrn& e) { return e.*&SliderAccess::random; }
};

// A plain stereo record at 44100 with row 0 on and no slider in use.
inline void resetRecord(ZrnPreset& p) {
    std::memset(&p, 0, sizeof p);
    writeDefaultPreset(&p, 2, 44100);
    for (int r = 0; r < kNumRows; ++r) {
        p.panel.kHzRptsS[r] = kUnitsHz;
        p.timeBtn[r] = kTimeMs;
        p.freqSav[r] = -1.0f;
        p.TCSav[r] = -1.0f;
        p.fBtnSav[r] = -1;
        p.timeBtnSav[r] = -1;
    }
}

// Makes slider s with master control `master`, range and value, caption.
inline void putSlider(ZrnPreset& p, int s, int master, float min, float max, float current,
                      const char* caption = "") {
    std::memset(p.panel.marked[s], 0, sizeof p.panel.marked[s]);
    p.panel.marked[s][0] = static_cast<int16_t>(master);
    p.panel.linkScaling[s][0] = 1.0f;
    p.panel.sliderMin[s] = min;
    p.panel.sliderMax[s] = max;
    p.panel.sliderCurrent[s] = current;
    std::memset(p.panel.kDescS[s], 0, kCaptionSize);
    std::strncpy(p.panel.kDescS[s], caption, kCaptionSize - 1);
}

inline void addLink(ZrnPreset& p, int s, int control, float factor) {
    for (int k = 0; k < kLinksPerSlider; ++k) {
        if (p.panel.marked[s][k] == 0) {
            p.panel.marked[s][k] = static_cast<int16_t>(control);
            p.panel.linkScaling[s][k] = factor;
            return;
        }
    }
}

// An effect whose current record is the plain one above, with every slider
// linear and clean.
struct SliderFixture : EffectFixture {
    void SetUp() override {
        EffectFixture::SetUp();
        resetRecord(rec());
        for (int s = 0; s < kNumSliders; ++s) {
            SliderAccess::curve(*effect, s) = 0;
            SliderAccess::dirty(*effect, s) = false;
        }
    }
    ZrnPreset& rec() { return *effect->getCurrentPreset(); }
};
