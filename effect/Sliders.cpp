// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

void AZrn::setParameter(VstInt32, float) {}
float AZrn::getParameter(VstInt32) { return 0.0f; }
float AZrn::denormalizeSliderValue(int32_t, float) { return 0.0f; }
float AZrn::normalizeSliderValue(int32_t, float) { return 0.0f; }
bool AZrn::setSliderMin(int32_t, float) { return false; }
bool AZrn::setSliderMax(int32_t, float) { return false; }
bool AZrn::isSliderUsed(int32_t index) { return currentPreset->panel.marked[index][0] != 0; }
void AZrn::makeSlider(int32_t, int32_t, float) {}
int32_t AZrn::findSliderOfControl(int32_t) { return -1; }
int32_t AZrn::findFreeLinkSlot(int32_t) { return -1; }
int32_t AZrn::countUsedSliders() { return 0; }
int32_t AZrn::lastUsedSlider() { return 0; }
void AZrn::clearAllLinks() {}
void AZrn::applyDirtySliders() {}
void AZrn::randomizeSliders() {}
void AZrn::undoRandomize() {}
