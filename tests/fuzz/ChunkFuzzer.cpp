// Chunks come from hosts and from project files of other machines: any bytes
// must be taken or refused without reading outside them, an effect that took
// them must render them with finite output inside the clip, and it must still
// save a chunk it takes back.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/fuzz/FuzzEffect.h"

namespace {

constexpr size_t kBankBytes = kNumPrograms * sizeof(ZrnPreset);

// The MIDI-learn table as the next program chunk carries it.
std::vector<unsigned char> learnTableOf(AZrn& effect) {
    void* chunk = nullptr;
    if (effect.getChunk(&chunk, true) != kProgramChunkSize || chunk == nullptr) std::abort();
    const auto* bytes = static_cast<const unsigned char*>(chunk);
    return {bytes + offsetof(ZrnChunkHeader, learnCC), bytes + offsetof(ZrnChunkHeader, randomByte)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(kBankChunkSize)) return -1;
    AZrn& effect = fuzzEffect();
    // An exact-size copy, so that ASan sees every read past the end.
    std::vector<unsigned char> chunk(data, data + size);
    // What a refused chunk must leave as it was: every program, the selected
    // program and the MIDI-learn table.
    static std::vector<unsigned char> programsBefore(kBankBytes);
    const auto* programs = reinterpret_cast<const unsigned char*>(effect.getPrograms());
    for (bool isPreset : {true, false}) {
        const std::vector<unsigned char> learnBefore = learnTableOf(effect);
        std::memcpy(programsBefore.data(), programs, kBankBytes);
        const int32_t indexBefore = effect.getProgramIndex();
        const VstInt32 result =
            effect.setChunk(chunk.empty() ? nullptr : chunk.data(), static_cast<VstInt32>(size), isPreset);
        if (result != 0 && result != 1) std::abort();
        if (size > 0 && std::memcmp(chunk.data(), data, size) != 0)
            std::abort();  // the host's bytes stay as they were
        if (result == 0 && (std::memcmp(programs, programsBefore.data(), kBankBytes) != 0 ||
                            effect.getProgramIndex() != indexBefore || learnTableOf(effect) != learnBefore))
            std::abort();  // refused: nothing changed
        if (result == 1) renderAndCheck(effect);  // the accepted record plays
    }
    checkEffectInvariants(effect);

    void* saved = nullptr;
    const VstInt32 savedSize = effect.getChunk(&saved, true);
    std::vector<unsigned char> copy(static_cast<unsigned char*>(saved),
                                    static_cast<unsigned char*>(saved) + savedSize);
    if (effect.setChunk(copy.data(), savedSize, true) != 1) std::abort();
    return 0;
}
