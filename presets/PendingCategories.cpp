// Categories whose programs are not written yet. Each keeps its place in the
// bank (it returns the index after its slots) but leaves its pending records
// as they are, zero-filled. A category that gets its own file removes its
// entry here.
#include <cstring>

#include "presets/FactoryPresets.h"

int32_t fillGranularPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 18; }
int32_t fillMultitapPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 15; }
int32_t fillThirdPartyPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 19; }
int32_t fillTremoloPresets(ZrnPreset*, int32_t firstIndex) { return firstIndex + 8; }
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
