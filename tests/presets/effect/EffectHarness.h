// An effect for playing factory programs in tests: a host that tells it
// nothing, a rate and block size of the test's choosing, and a program change
// that always loads the record in full.
#pragma once

#include <memory>

#include "effect/AZrn.h"

// A host that knows nothing: no time information, no sample rate of its own.
inline VstIntPtr quietHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

inline std::unique_ptr<AZrn> makeEffect(float rate, VstInt32 block) {
    auto fx = std::make_unique<AZrn>(quietHost);
    fx->setSampleRate(rate);
    fx->setBlockSize(block);
    fx->resume();
    return fx;
}

// Makes `index` the current program, loading it in full.
inline void loadProgram(AZrn& fx, int index) {
    fx.setProgram(index == 0 ? 1 : 0);
    fx.setProgram(index);
}
