// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

void AZrn::armLearn(int32_t) {}
void AZrn::clearLearnedSlider() {}
void AZrn::setLearnMode(bool) {}
void AZrn::handleMidiCC(int32_t, int32_t, int32_t) {}
