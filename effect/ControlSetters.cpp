// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

void AZrn::controlValueChanged(int32_t, int32_t, float) {}
void AZrn::menuControlChanged(int32_t, int32_t, int32_t) {}
void AZrn::setControlValue(int32_t, int32_t, float) {}
void AZrn::unlinkControl(int32_t, int32_t) {}
void AZrn::dropInvalidLinks(int32_t, int32_t, int32_t) {}
