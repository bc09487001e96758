// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

void AZrn::getControlText(int32_t, int32_t, char* text) { text[0] = 0; }
float AZrn::getControlValue(int32_t, int32_t) { return 0.0f; }
float AZrn::getProcessValue(int32_t) { return 0.0f; }
float AZrn::noteFrequency(int32_t) { return 0.0f; }
const char* AZrn::defaultSliderCaption(int32_t, int32_t) { return nullptr; }
