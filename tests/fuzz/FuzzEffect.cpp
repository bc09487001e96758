#include "tests/fuzz/FuzzEffect.h"

#include <cstdlib>
#include <cstring>

namespace {

VstIntPtr quietHost(AEffect*, VstInt32, VstInt32, VstIntPtr, void*, float) { return 0; }

bool terminated(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

}  // namespace

AZrn& fuzzEffect() {
    static AZrn* effect = new AZrn(quietHost);
    return *effect;
}

void checkEffectInvariants(AZrn& effect) {
    const ZrnPreset* programs = effect.getPrograms();
    for (int i = 0; i < kNumPrograms; ++i) {
        const ZrnPreset& p = programs[i];
        for (const auto& caption : p.panel.kDescS)
            if (!terminated(caption, sizeof caption)) std::abort();
        if (!terminated(p.panel.kCommentS, sizeof p.panel.kCommentS) ||
            !terminated(p.categorySav, sizeof p.categorySav) ||
            !terminated(p.nameSav, sizeof p.nameSav))
            std::abort();
    }
    if (effect.getProgramIndex() < 0 || effect.getProgramIndex() >= kNumPrograms) std::abort();

    void* chunk = nullptr;
    if (effect.getChunk(&chunk, true) != kProgramChunkSize || chunk == nullptr) std::abort();
    const auto* bytes = static_cast<const unsigned char*>(chunk);
    for (int s = 0; s < kNumSliders; ++s) {
        const unsigned char cc = bytes[offsetof(ZrnChunkHeader, learnCC) + s];
        const unsigned char channel = bytes[offsetof(ZrnChunkHeader, learnChannel) + s];
        if (cc > 127 || channel > 15) std::abort();
    }
}
