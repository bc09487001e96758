// Chunks come from hosts and from project files of other machines: any bytes
// must be taken or refused without reading outside them, an effect that took
// them must render them with finite output inside the clip, and it must still
// save a chunk it takes back.
//
// Most mutations keep a valid header and change what lies behind it (a field
// of a record, a run of a record's bytes, the current program, the learn
// table), so that the effect takes the chunk and loads and plays what the
// mutation made; the rest are libFuzzer's own, which test the header checks.
// scripts/fuzz.sh seeds whole banks and programs as the effect saves them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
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

uint32_t bigEndianAt(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}

void putBigEndian(uint8_t* p, uint32_t v, int width) {
    for (int i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (width - 1 - i)));
}

// Values that reach the edges of what the effect checks: zero, signs, the
// integer limits, float specials and denormals, small codes and indices.
constexpr uint32_t kInteresting[] = {
    0u,          1u,          2u,          3u,          7u,          8u,          11u,         16u,
    247u,        353u,        354u,        0x7FFFu,     0x8000u,     0xFFFFu,     0x7FFFFFFFu, 0x80000000u,
    0xFFFFFFFFu, 0x3F800000u, 0xBF800000u, 0x7F800000u, 0xFF800000u, 0x7FC00000u, 0x00000001u, 0x00800000u,
    0x4B000000u, 0x501502F9u, 0x447A0000u, 0x3A83126Fu,
};
constexpr uint32_t kInterestingCount = sizeof kInteresting / sizeof kInteresting[0];

// The header as the chunk holds it, or false when it is not one the effect
// takes (then the mutation falls back to libFuzzer's own).
bool validHeader(const uint8_t* data, size_t size, uint32_t* count, uint32_t* stride) {
    if (size < static_cast<size_t>(kChunkHeaderSize)) return false;
    if (bigEndianAt(data + offsetof(ZrnChunkHeader, magic)) != kZarnetUniqueID) return false;
    const uint32_t headerSize = bigEndianAt(data + offsetof(ZrnChunkHeader, headerSize));
    *count = bigEndianAt(data + offsetof(ZrnChunkHeader, recordCount));
    *stride = bigEndianAt(data + offsetof(ZrnChunkHeader, recordSize));
    return headerSize == static_cast<uint32_t>(kChunkHeaderSize) && *count >= 1 &&
           *count <= static_cast<uint32_t>(kNumPrograms) && *stride == sizeof(ZrnPreset) &&
           size >= kChunkHeaderSize + static_cast<size_t>(*count) * sizeof(ZrnPreset);
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::minstd_rand dice(seed);
    const auto below = [&dice](uint32_t n) { return static_cast<uint32_t>(dice() % n); };
    uint32_t count = 0, stride = 0;
    if (below(5) == 0 || !validHeader(data, size, &count, &stride)) return LLVMFuzzerMutate(data, size, maxSize);

    uint8_t* records = data + kChunkHeaderSize;
    uint8_t* record = records + static_cast<size_t>(below(count)) * sizeof(ZrnPreset);
    switch (below(6)) {
        case 0:
        case 1: {
            // One numeric field element of one record to an edge value.
            const FieldRun& run = kPresetFieldRuns[below(static_cast<uint32_t>(kPresetFieldRunCount))];
            uint8_t* field = record + run.offset + static_cast<size_t>(below(run.count)) * run.width;
            putBigEndian(field, kInteresting[below(kInterestingCount)], run.width);
            break;
        }
        case 2: {
            // libFuzzer's mutations on a stretch of one record; its length
            // stays, so the header stays true.
            const size_t from = below(sizeof(ZrnPreset));
            const size_t length = 1 + below(static_cast<uint32_t>(std::min<size_t>(64, sizeof(ZrnPreset) - from)));
            uint8_t stretch[64];
            std::memcpy(stretch, record + from, length);
            const size_t made = LLVMFuzzerMutate(stretch, length, length);
            std::memcpy(record + from, stretch, std::min(made, length));
            break;
        }
        case 3: {
            // One record over another: links and routes of one program with
            // the rows of another.
            const uint8_t* other = records + static_cast<size_t>(below(count)) * sizeof(ZrnPreset);
            const size_t from = below(sizeof(ZrnPreset));
            std::memmove(record + from, other + from, sizeof(ZrnPreset) - from);
            break;
        }
        case 4:
            // The current program, within the bank or just outside it.
            putBigEndian(data + offsetof(ZrnChunkHeader, currentProgram),
                         below(4) == 0 ? kInteresting[below(kInterestingCount)]
                                       : below(count),
                         4);
            break;
        default:
            // The learn table: counts and bytes, in range or not.
            if (below(2) == 0) {
                putBigEndian(data + offsetof(ZrnChunkHeader, learnCount), below(10), 4);
            } else {
                data[offsetof(ZrnChunkHeader, learnCC) + below(2 * kNumSliders)] = static_cast<uint8_t>(below(256));
            }
            break;
    }
    return size;
}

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
