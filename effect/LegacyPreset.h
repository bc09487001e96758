// Preset files of the previous edition: one big-endian image of that
// edition's preset record per file, six sliders instead of seven.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kLegacyMinSize = 4784;    // shortest file that is a legacy preset
constexpr uint32_t kLegacyFullSize = 5756;   // from here on the stored tail fields count
constexpr size_t kLegacyReadSize = kLegacyFullSize;  // bytes an import reads at most
constexpr int kLegacySliders = 6;
constexpr int kLegacyCaptionSize = 15;
constexpr int kLegacyCommentSize = 158;
// What the import answers for a file that is not a legacy preset.
constexpr int32_t kNotALegacyPresetErr = 99;

// Offsets of the parts of a legacy file that are not plain numeric runs.
constexpr size_t kLegacyFormatByte = 1;       // 3 or 4
constexpr size_t kLegacyFlags = 14;
constexpr size_t kLegacyRate = 16;
constexpr size_t kLegacyMaxDelay = 1072;
constexpr size_t kLegacyCaptions = 4148;      // char[6][15]
constexpr size_t kLegacyComment = 4238;       // char[158]
constexpr size_t kLegacyLastBuffer = 4780;
constexpr size_t kLegacyDisposedFlag = 4784;
constexpr size_t kLegacyToken = 4788;

// Whether a file of `fileSize` bytes whose first bytes are `image` is a legacy
// preset: at least kLegacyMinSize bytes and format byte 3 or 4.
bool isLegacyPresetImage(const unsigned char* image, uint64_t fileSize);
