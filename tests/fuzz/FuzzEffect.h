// One effect per fuzz process: constructing it per input would cost more
// than the parsing under test.
#pragma once

#include "effect/AZrn.h"

AZrn& fuzzEffect();

// Aborts unless every text field of every program is terminated and the
// learn table in a fresh chunk holds only MIDI values.
void checkEffectInvariants(AZrn& effect);

// Renders a few short blocks of a busy test signal through whatever program
// is current, at a rate and block size chosen once per process; aborts
// unless every output sample is finite and within the engine's clip. A
// fuzz input that was accepted reaches the engine this way.
void renderAndCheck(AZrn& effect);
