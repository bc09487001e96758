// Chunks come from hosts and from project files of other machines: any bytes
// must be taken or refused without reading outside them, and an effect that
// took them must still save a chunk it takes back.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/fuzz/FuzzEffect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(kBankChunkSize)) return -1;
    AZrn& effect = fuzzEffect();
    // An exact-size copy, so that ASan sees every read past the end.
    std::vector<unsigned char> chunk(data, data + size);
    for (bool isPreset : {true, false}) {
        const VstInt32 result =
            effect.setChunk(chunk.empty() ? nullptr : chunk.data(), static_cast<VstInt32>(size), isPreset);
        if (result != 0 && result != 1) std::abort();
        if (size > 0 && std::memcmp(chunk.data(), data, size) != 0)
            std::abort();  // the host's bytes stay as they were
    }
    checkEffectInvariants(effect);

    void* saved = nullptr;
    const VstInt32 savedSize = effect.getChunk(&saved, true);
    std::vector<unsigned char> copy(static_cast<unsigned char*>(saved),
                                    static_cast<unsigned char*>(saved) + savedSize);
    if (effect.setChunk(copy.data(), savedSize, true) != 1) std::abort();
    return 0;
}
