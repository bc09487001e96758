// Writes the chunk fuzzer's seeds that are too large to keep in the
// repository: whole chunks as the effect saves them, so that the fuzzer
// starts from banks and programs the effect takes.
//   chunk_seeds DIR
// DIR receives "bank" (the factory bank, program 0 current), "bank-349" (the
// factory bank with program 349 current and two sliders learnt), "program"
// (program 0) and "program-33" (program 33 with a parameter moved).
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "effect/AZrn.h"

namespace {

VstIntPtr quietHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

bool save(AZrn& effect, bool isPreset, const std::string& path) {
    void* data = nullptr;
    const VstInt32 size = effect.getChunk(&data, isPreset);
    const VstInt32 expected = isPreset ? kProgramChunkSize : kBankChunkSize;
    if (data == nullptr || size != expected) {
        std::fprintf(stderr, "chunk_seeds: the effect saved %d bytes, not %d\n", size, expected);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), size);
    out.close();
    if (!out) {
        std::fprintf(stderr, "chunk_seeds: writing %s failed\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: chunk_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    auto effect = std::make_unique<AZrn>(quietHost);
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, 44100.0f);
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    bool ok = save(*effect, false, dir + "/bank") && save(*effect, true, dir + "/program");

    effect->setProgram(33);
    effect->setParameter(1, 0.8f);
    ok = ok && save(*effect, true, dir + "/program-33");

    effect->setProgram(349);
    // Two sliders learnt as the editor learns them: armed, then moved by a
    // controller.
    effect->armLearn(0);
    effect->handleMidiCC(0, 7, 64);
    effect->armLearn(3);
    effect->handleMidiCC(9, 74, 20);
    ok = ok && save(*effect, false, dir + "/bank-349");
    return ok ? 0 : 1;
}
