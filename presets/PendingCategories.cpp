// Categories whose programs are not written yet. Each keeps its place in the
// bank (it returns the index after its slots) but leaves its pending records
// as they are, zero-filled. A category that gets its own file removes its
// entry here.
#include "presets/FactoryPresets.h"

int32_t fillPanEffectsPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 25; }
int32_t fillPitchShiftPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 22; }
