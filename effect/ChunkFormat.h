// Helpers of the chunk format shared by the chunk code, its tests and the
// fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "patch/ZrnChunkHeader.h"
#include "patch/ZrnPreset.h"

// Chunks of this version or older carry `timeBtn` and the tempo-sync saves
// unconverted.
constexpr int32_t kLastChunkVersionWithoutTempoSync = 0x00010100;

// Converts, between native and big-endian order, the numeric fields of a
// record that lie wholly within its first `size` bytes (a record stored
// shorter than a whole one). A field element cut by `size` is copied whole
// from `keep` when one is given, else left as it is.
void swapRecordPrefix(unsigned char* record, size_t size, bool includeTempoSync,
                      const unsigned char* keep);
