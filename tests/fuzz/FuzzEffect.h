// One effect per fuzz process: constructing it per input would cost more
// than the parsing under test.
#pragma once

#include "effect/AZrn.h"

AZrn& fuzzEffect();

// Aborts unless every text field of every program is terminated and the
// learn table in a fresh chunk holds only MIDI values.
void checkEffectInvariants(AZrn& effect);
