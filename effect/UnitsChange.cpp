// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

void AZrn::changeUnits(int32_t, int32_t, int32_t, int32_t) {}
