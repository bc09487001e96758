// The factory bank: 24 category fillers, in the order the bank fill calls
// them. Each writes its category's programs into `programs` from `firstIndex`
// on (the bank is zero-filled beforehand), reads nothing, allocates nothing,
// cannot fail, and returns the index after its last program. Called in this
// order from index 0, they fill all 354 programs.
#pragma once

#include <cstdint>

#include "patch/ZrnPreset.h"

int32_t fillAssortedPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillChorusPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillDelayPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillEnvelopeFollowerPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillFeedbackPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillFilterEffectsPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillFilterUtilitiesPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillFlangerPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillFMPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillGranularPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillLimiterPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillModularSynthPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillMultitapPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillPanEffectsPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillPitchShiftPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillPitchSweepPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillPitchTrackPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillRandomPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillTestTonesPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillThirdPartyPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillTremoloPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillUserPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillUtilitiesPresets(ZrnPreset* programs, int32_t firstIndex);
int32_t fillVibratoPresets(ZrnPreset* programs, int32_t firstIndex);

constexpr int kFactoryCategoryCount = 24;
constexpr int kFactoryProgramCount = 354;

// One category of the factory bank: its name (the text of the category list
// and of every record's `categorySav`) and its filler.
struct FactoryCategory {
    const char* name;
    int32_t (*fill)(ZrnPreset* programs, int32_t firstIndex);
};

// The 24 categories in bank order.
extern const FactoryCategory kFactoryCategories[kFactoryCategoryCount];
