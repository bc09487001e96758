// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

void AZrn::readHostTempo() {}
float AZrn::quantizeToTempo(float rate) { return rate; }
void AZrn::tempoSyncOn() {}
void AZrn::tempoSyncOff() {}
