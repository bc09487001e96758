/*
 * Lists a loaded plug-in's programs and parameters along with the names each can be picked by.
 * Program names always come from the plug-in's indexed names. When the plug-in's unique ID matches
 * kZarnetUniqueID, the texts decoded from its chunk replace each program's category and stored
 * name. `programNames` takes the list that `listPrograms` returns, and `parameterNames` works
 * straight from the plug-in. Both turn shown and stored texts into `NamedEntry` lists through the
 * shared `zarnet::tools` helpers.
 */
#include "tools/zarnet-render/ProgramList.h"

#include <algorithm>
#include <cstdint>

#include "patch/ZrnChunkHeader.h"

namespace {

using zarnet::tools::RecordTexts;

// `uniqueID` is cast to `uint32_t` so that an ID with the top bit set compares by its bit pattern,
// not as a negative number.
bool isZarnet(VstPlugin& plugin) { return static_cast<uint32_t>(plugin.effect()->uniqueID) == kZarnetUniqueID; }

std::vector<RecordTexts> chunkTexts(const std::vector<unsigned char>& bytes, int records) {
    return zarnet::tools::chunkRecordTexts(bytes.data(), bytes.size(), records);
}

}  // namespace

std::vector<std::string> bankChunkCategories(const std::vector<unsigned char>& bytes, int programs) {
    std::vector<std::string> categories;
    for (const RecordTexts& record : chunkTexts(bytes, programs)) categories.push_back(record.category);
    return categories;
}

std::vector<ProgramEntry> listPrograms(VstPlugin& plugin) {
    const int count = plugin.numPrograms();
    // A negative program count gives an empty list, and the loop below then does nothing.
    std::vector<ProgramEntry> entries(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        ProgramEntry& entry = entries[static_cast<std::size_t>(i)];
        // `storedName` starts as the shown name, so it stays that way for non-Zarnet modules and
        // for any program the chunk gives no record for.
        entry.name = entry.storedName = plugin.programName(i);
    }
    if (isZarnet(plugin)) {
        // The chunk fetched with `false` is decoded as `count` records. The loop is bounded by how
        // many records come back, so an empty result leaves every entry as filled above.
        const std::vector<RecordTexts> records = chunkTexts(plugin.chunk(false), count);
        for (std::size_t i = 0; i < records.size(); ++i) {
            entries[i].category = records[i].category;
            entries[i].storedName = records[i].name;
        }
    }
    return entries;
}

bool hasCategories(const std::vector<ProgramEntry>& programs) {
    return std::any_of(programs.begin(), programs.end(),
                       [](const ProgramEntry& p) { return !p.category.empty(); });
}

std::vector<zarnet::tools::NamedEntry> programNames(const std::vector<ProgramEntry>& programs) {
    std::vector<std::string> shown;
    // Only the stored name is filled here; the category of each record stays empty.
    std::vector<RecordTexts> stored(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        shown.push_back(programs[i].name);
        stored[i].name = programs[i].storedName;
    }
    return zarnet::tools::programEntries(shown, stored);
}

std::vector<zarnet::tools::NamedEntry> parameterNames(VstPlugin& plugin) {
    // A negative parameter count is treated as zero.
    const auto count = static_cast<std::size_t>(std::max(plugin.numParams(), 0));
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < count; ++i) shown.push_back(plugin.paramName(static_cast<VstInt32>(i)));
    std::vector<RecordTexts> current;
    // The chunk fetched with `true` is decoded as a single record for the current program. With no
    // record, whether from a non-Zarnet module or an unreadable chunk, a null pointer is passed
    // instead.
    if (isZarnet(plugin)) current = chunkTexts(plugin.chunk(true), 1);
    return zarnet::tools::parameterEntries(count, shown, current.empty() ? nullptr : &current.front());
}
