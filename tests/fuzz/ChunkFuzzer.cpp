// Chunks come from hosts and from project files of other machines: any bytes
// must be taken or refused without reading outside them, and an effect that
// took them must still save a chunk it takes back.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/fuzz/FuzzEffect.h"

namespace {

// What a refused chunk must leave as it was: every program, the selected
// program and the MIDI-learn table.
struct EffectState {
    std::vector<unsigned char> programs;
    int32_t programIndex = 0;
    std::vector<unsigned char> learnTable;

    static EffectState of(AZrn& effect) {
        EffectState state;
        void* chunk = nullptr;
        const auto* bytes = effect.getChunk(&chunk, true) == kProgramChunkSize
                                ? static_cast<const unsigned char*>(chunk)
                                : nullptr;
        if (bytes == nullptr) std::abort();
        state.learnTable.assign(bytes + offsetof(ZrnChunkHeader, learnCC),
                                bytes + offsetof(ZrnChunkHeader, randomByte));
        const auto* programs = reinterpret_cast<const unsigned char*>(effect.getPrograms());
        state.programs.assign(programs, programs + kNumPrograms * sizeof(ZrnPreset));
        state.programIndex = effect.getProgramIndex();
        return state;
    }
    bool operator==(const EffectState&) const = default;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(kBankChunkSize)) return -1;
    AZrn& effect = fuzzEffect();
    // An exact-size copy, so that ASan sees every read past the end.
    std::vector<unsigned char> chunk(data, data + size);
    for (bool isPreset : {true, false}) {
        const EffectState before = EffectState::of(effect);
        const VstInt32 result =
            effect.setChunk(chunk.empty() ? nullptr : chunk.data(), static_cast<VstInt32>(size), isPreset);
        if (result != 0 && result != 1) std::abort();
        if (size > 0 && std::memcmp(chunk.data(), data, size) != 0)
            std::abort();  // the host's bytes stay as they were
        if (result == 0 && !(EffectState::of(effect) == before)) std::abort();  // refused: no change
    }
    checkEffectInvariants(effect);

    void* saved = nullptr;
    const VstInt32 savedSize = effect.getChunk(&saved, true);
    std::vector<unsigned char> copy(static_cast<unsigned char*>(saved),
                                    static_cast<unsigned char*>(saved) + savedSize);
    if (effect.setChunk(copy.data(), savedSize, true) != 1) std::abort();
    return 0;
}
