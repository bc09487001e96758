#include "tools/zarnet-render/ProgramList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "patch/ZrnChunkHeader.h"
#include "patch/ZrnPreset.h"

namespace {

uint32_t bigEndianWord(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return (static_cast<uint32_t>(bytes[offset]) << 24) |
           (static_cast<uint32_t>(bytes[offset + 1]) << 16) |
           (static_cast<uint32_t>(bytes[offset + 2]) << 8) |
           static_cast<uint32_t>(bytes[offset + 3]);
}

}  // namespace

std::vector<std::string> bankChunkCategories(const std::vector<unsigned char>& bytes,
                                             int programs) {
    // The header's numbers are big-endian; sizes are checked in 64 bits
    // before any record is read. The text fields are never byte-swapped.
    if (bytes.size() < static_cast<std::size_t>(kChunkHeaderSize) || programs <= 0) return {};
    if (bigEndianWord(bytes, offsetof(ZrnChunkHeader, magic)) != kZarnetUniqueID) return {};
    const uint64_t headerSize = bigEndianWord(bytes, offsetof(ZrnChunkHeader, headerSize));
    const uint64_t recordCount = bigEndianWord(bytes, offsetof(ZrnChunkHeader, recordCount));
    const uint64_t recordSize = bigEndianWord(bytes, offsetof(ZrnChunkHeader, recordSize));
    constexpr uint64_t fieldEnd = offsetof(ZrnPreset, categorySav) + kCategoryNameSize;
    if (headerSize < static_cast<uint64_t>(kChunkHeaderSize) || recordSize < fieldEnd ||
        recordCount != static_cast<uint64_t>(programs) ||
        headerSize + recordCount * recordSize > bytes.size())
        return {};
    std::vector<std::string> categories;
    categories.reserve(static_cast<std::size_t>(programs));
    for (uint64_t k = 0; k < recordCount; ++k) {
        const char* field = reinterpret_cast<const char*>(bytes.data()) + headerSize +
                            k * recordSize + offsetof(ZrnPreset, categorySav);
        categories.emplace_back(field, strnlen(field, kCategoryNameSize));
    }
    return categories;
}

std::vector<ProgramEntry> listPrograms(VstPlugin& plugin) {
    const int count = plugin.numPrograms();
    std::vector<ProgramEntry> entries(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        entries[static_cast<std::size_t>(i)].name = plugin.programName(i);
    if (static_cast<uint32_t>(plugin.effect()->uniqueID) == kZarnetUniqueID) {
        const std::vector<std::string> categories = bankChunkCategories(plugin.chunk(false), count);
        for (std::size_t i = 0; i < categories.size(); ++i) entries[i].category = categories[i];
    }
    return entries;
}

bool hasCategories(const std::vector<ProgramEntry>& programs) {
    return std::any_of(programs.begin(), programs.end(),
                       [](const ProgramEntry& p) { return !p.category.empty(); });
}
