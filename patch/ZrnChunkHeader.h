// Header of the effect's own program and bank chunks. In a chunk every
// multi-byte number is big-endian; the effect keeps one template in native
// order whose learn bytes are the live MIDI-learn table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "patch/ZrnPreset.h"
#include "platform/FourCC.h"

constexpr uint32_t kZarnetUniqueID = fourCC("Zrnp");
constexpr int32_t kChunkVersion = 0x00010103;
constexpr int32_t kChunkHeaderSize = 44;
constexpr int32_t kProgramChunkSize = kChunkHeaderSize + static_cast<int32_t>(sizeof(ZrnPreset));
constexpr int32_t kBankChunkSize =
    kChunkHeaderSize + kNumPrograms * static_cast<int32_t>(sizeof(ZrnPreset));
constexpr uint8_t kNoLearnedCC = 123;

struct ZrnChunkHeader {
    uint32_t magic;
    int32_t version;
    int32_t headerSize;
    int32_t recordCount;
    int32_t recordSize;
    int32_t currentProgram;
    int32_t learnCount;
    uint8_t learnCC[kNumSliders];
    uint8_t learnChannel[kNumSliders];
    uint8_t randomByte;
    uint8_t reserved;
};

static_assert(sizeof(ZrnChunkHeader) == 44);
static_assert(offsetof(ZrnChunkHeader, magic) == 0);
static_assert(offsetof(ZrnChunkHeader, version) == 4);
static_assert(offsetof(ZrnChunkHeader, headerSize) == 8);
static_assert(offsetof(ZrnChunkHeader, recordCount) == 12);
static_assert(offsetof(ZrnChunkHeader, recordSize) == 16);
static_assert(offsetof(ZrnChunkHeader, currentProgram) == 20);
static_assert(offsetof(ZrnChunkHeader, learnCount) == 24);
static_assert(offsetof(ZrnChunkHeader, learnCC) == 28);
static_assert(offsetof(ZrnChunkHeader, learnChannel) == 35);
static_assert(offsetof(ZrnChunkHeader, randomByte) == 42);
static_assert(offsetof(ZrnChunkHeader, reserved) == 43);
static_assert(kProgramChunkSize == 2544);
static_assert(kBankChunkSize == 885044);
