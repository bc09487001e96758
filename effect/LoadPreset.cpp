// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

void AZrn::loadPreset() {}
void AZrn::adaptToSampleRate(ZrnPreset*) {}
