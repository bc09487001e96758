// Categories whose programs are not written yet. Each keeps its place in the
// bank (it returns the index after its slots) but leaves its pending records
// as they are, zero-filled. A category that gets its own file removes its
// entry here.
#include <cstring>

#include "presets/FactoryPresets.h"

int32_t fillDelayPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 24; }
int32_t fillEnvelopeFollowerPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 13; }
int32_t fillFeedbackPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 11; }
int32_t fillFilterEffectsPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 27; }
int32_t fillFilterUtilitiesPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 16; }
int32_t fillFlangerPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 19; }
int32_t fillFMPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 6; }
int32_t fillGranularPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 18; }
int32_t fillLimiterPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 1; }
int32_t fillModularSynthPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 9; }
int32_t fillMultitapPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 15; }
int32_t fillPanEffectsPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 25; }
int32_t fillPitchShiftPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 22; }
int32_t fillPitchSweepPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 11; }
int32_t fillPitchTrackPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 11; }
int32_t fillRandomPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 8; }
int32_t fillTestTonesPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 8; }
int32_t fillUserPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 25; }
// Its first slot is written already: the empty default program for two
// channels, made at 44100 Hz with the effect's flags. The 19 after it are
// pending.
int32_t fillUtilitiesPresets(ZrnPreset* programs, int32_t firstIndex) {
    ZrnPreset* p = &programs[firstIndex];
    std::memset(p, 0, sizeof(ZrnPreset));
    writeDefaultPreset(p, 2, 44100);
    p->flags = kPresetFlags;
    return firstIndex + 20;
}
int32_t fillVibratoPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 8; }
