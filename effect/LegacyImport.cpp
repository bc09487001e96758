// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

int32_t AZrn::importLegacyPreset(const char*) { return 99; }
void convertLegacyPreset(AZrn*, const unsigned char*, uint32_t) {}
