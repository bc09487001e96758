/*
 * Pulls the texts out of Zarnet chunks and turns host-shown names and those texts into the name
 * lists and rules the tools use to choose a program or parameter. chunkRecordTexts checks the
 * big-endian header and copies each record's category, name and slider captions. Those RecordTexts
 * then feed programEntries, storedProgramEntries and parameterEntries, which merge them with the
 * host's names. Each entry keeps every distinct name it can be chosen by.
 */
#include "tools/common/ModuleNames.h"

#include <cstring>

#include "patch/ZrnChunkHeader.h"
#include "platform/vst/VstAbi.h"

namespace zarnet::tools {

namespace {

// Reads four bytes most-significant first, so bytes 00 00 01 02 give 258; the caller must already
// know that offset + 4 lies inside the buffer.
uint32_t bigEndianWord(const unsigned char* bytes, std::size_t offset) {
    return (static_cast<uint32_t>(bytes[offset]) << 24) | (static_cast<uint32_t>(bytes[offset + 1]) << 16) |
           (static_cast<uint32_t>(bytes[offset + 2]) << 8) | static_cast<uint32_t>(bytes[offset + 3]);
}

// Copies at most `size` bytes and stops at the first NUL, so a field that fills all its bytes with
// no terminator still never reads past the field.
std::string field(const unsigned char* record, std::size_t offset, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(record) + offset;
    return std::string(text, strnlen(text, size));
}

}  // namespace

std::vector<RecordTexts> chunkRecordTexts(const unsigned char* bytes, std::size_t size, int records) {
    // The header's numbers are big-endian; sizes are checked in 64 bits
    // before any record is read. The text fields are never byte-swapped.
    if (size < static_cast<std::size_t>(kChunkHeaderSize) || records <= 0) return {};
    // Any other value in the magic word rejects the bytes before the other header words are
    // trusted.
    if (bigEndianWord(bytes, offsetof(ZrnChunkHeader, magic)) != kZarnetUniqueID) return {};
    const uint64_t headerSize = bigEndianWord(bytes, offsetof(ZrnChunkHeader, headerSize));
    const uint64_t recordCount = bigEndianWord(bytes, offsetof(ZrnChunkHeader, recordCount));
    const uint64_t recordSize = bigEndianWord(bytes, offsetof(ZrnChunkHeader, recordSize));
    // Every record must reach at least the end of the name field; the assertion checks that the
    // category and caption fields begin before that end.
    constexpr uint64_t fieldsEnd = offsetof(ZrnPreset, nameSav) + kPresetNameSize;
    static_assert(offsetof(ZrnPreset, categorySav) < fieldsEnd && offsetof(ZrnPreset, panel.kDescS) < fieldsEnd);
    // For example, headerSize 64, recordCount 2 and recordSize 512 need `size` of at least 1088,
    // and a count other than `records` rejects the chunk.
    if (headerSize < static_cast<uint64_t>(kChunkHeaderSize) || recordSize < fieldsEnd ||
        recordCount != static_cast<uint64_t>(records) || headerSize + recordCount * recordSize > size)
        return {};
    // Sized by `records`, which the check above made equal to recordCount, so indexing by k stays
    // in range.
    std::vector<RecordTexts> texts(static_cast<std::size_t>(records));
    for (uint64_t k = 0; k < recordCount; ++k) {
        // Records start at the header's own stated size, which may exceed kChunkHeaderSize, and
        // follow each other at the stated record stride.
        const unsigned char* record = bytes + headerSize + k * recordSize;
        RecordTexts& t = texts[static_cast<std::size_t>(k)];
        t.category = field(record, offsetof(ZrnPreset, categorySav), kCategoryNameSize);
        t.name = field(record, offsetof(ZrnPreset, nameSav), kPresetNameSize);
        for (int s = 0; s < kNumSliders; ++s) {
            t.captions[static_cast<std::size_t>(s)] =
                field(record, offsetof(ZrnPreset, panel.kDescS) + static_cast<std::size_t>(s) * kCaptionSize,
                      kCaptionSize);
        }
    }
    return texts;
}

// Checks only the size and the magic word; a stored word above INT32_MAX comes back negative.
int32_t chunkCurrentProgram(const unsigned char* bytes, std::size_t size) {
    if (size < static_cast<std::size_t>(kChunkHeaderSize) ||
        bigEndianWord(bytes, offsetof(ZrnChunkHeader, magic)) != kZarnetUniqueID)
        return -1;
    return static_cast<int32_t>(bigEndianWord(bytes, offsetof(ZrnChunkHeader, currentProgram)));
}

std::vector<NamedEntry> programEntries(const std::vector<std::string>& shown,
                                       const std::vector<RecordTexts>& stored) {
    // One entry per index of the longer list: 3 shown names and 5 records give 5 entries, the last
    // two named only by their stored names.
    std::vector<NamedEntry> entries(std::max(shown.size(), stored.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i < shown.size()) entries[i].names.push_back(shown[i]);
        // A stored name equal to the shown one is not added twice, so shown "Hall" with stored
        // "Hall" gives one name.
        if (i < stored.size() && (i >= shown.size() || stored[i].name != shown[i]))
            entries[i].names.push_back(stored[i].name);
    }
    return entries;
}

std::vector<NamedEntry> storedProgramEntries(const std::vector<RecordTexts>& stored) {
    std::vector<std::string> shown;
    // Each name is cut to one character fewer than kVstMaxProgNameLen; where the cut changes
    // nothing, programEntries keeps the name only once.
    for (const RecordTexts& record : stored) shown.push_back(record.name.substr(0, kVstMaxProgNameLen - 1));
    return programEntries(shown, stored);
}

std::vector<NamedEntry> parameterEntries(std::size_t count, const std::vector<std::string>& shown,
                                         const RecordTexts* current) {
    // Always `count` entries; an index with neither a shown name nor a caption gets an empty name
    // list.
    std::vector<NamedEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<std::string>& names = entries[i].names;
        if (i < shown.size()) names.push_back(shown[i]);
        // Without a current record, or past its captions, an entry keeps only the shown name.
        if (!current || i >= current->captions.size()) continue;
        const std::string& caption = current->captions[i];
        if (caption.empty()) continue;
        // Both the name made from the caption at the interface limit and the full caption are
        // tried; std::find skips any already present, so a caption equal to the shown name adds
        // nothing.
        for (const std::string& name : {captionParameterName(caption, kVstMaxParamStrLen - 1), caption}) {
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    return entries;
}

NameRules programRules(std::string hint) {
    NameRules rules;
    rules.option = "--program";
    rules.what = "program";
    rules.beginnings = true;
    rules.cutLength = kVstMaxProgNameLen;
    rules.hint = std::move(hint);
    return rules;
}

// Leaves `beginnings` and `hint` at their NameRules defaults, unlike programRules.
NameRules parameterRules(const char* option) {
    NameRules rules;
    rules.option = option;
    rules.what = "parameter";
    rules.cutLength = kVstMaxParamStrLen;
    return rules;
}

}  // namespace zarnet::tools
