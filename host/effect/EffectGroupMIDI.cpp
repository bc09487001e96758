/*
 * Constructs the MIDI effect group with dispatch locking level 0; the destructor does nothing
 * extra.
 */
#include "host/effect/EffectGroupMIDI.h"

CEffectGroupMIDI::CEffectGroupMIDI() { SetDispatchLocking(0); }

CEffectGroupMIDI::~CEffectGroupMIDI() = default;
