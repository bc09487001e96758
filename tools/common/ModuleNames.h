// What the tools know of a module's programs and parameters to choose them
// by name: the names a host interface shows, and, for Zarnet, the texts its
// own chunks hold in full (a program's stored name beyond the characters a
// host shows, its category, its sliders' captions).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "patch/ZrnPreset.h"
#include "tools/common/CommandLine.h"

namespace zarnet::tools {

// The texts of one record of a Zarnet chunk, each cut at its field's end.
struct RecordTexts {
    std::string category;
    std::string name;
    std::array<std::string, kNumSliders> captions;
};

// The records of a Zarnet bank or program chunk (`bytes` as the effect
// hands it out, big-endian header); empty when the bytes are not such a
// chunk, are cut short, or hold other than `records` records.
std::vector<RecordTexts> chunkRecordTexts(const unsigned char* bytes, std::size_t size, int records);
// The current program a Zarnet bank chunk names; -1 when `bytes` hold no
// chunk header.
int32_t chunkCurrentProgram(const unsigned char* bytes, std::size_t size);

// Programs by the names a host shows and, where `stored` has a record for
// them, their full stored names.
std::vector<NamedEntry> programEntries(const std::vector<std::string>& shown,
                                       const std::vector<RecordTexts>& stored);
// Programs known from a Zarnet bank only: by their stored names and those
// names as the VST face shows them, cut to the interface's limit.
std::vector<NamedEntry> storedProgramEntries(const std::vector<RecordTexts>& stored);
// Parameters by the names a host shows (`shown`, may be empty) and, where
// `current` holds the current program's record, their sliders' full
// captions and the names the VST face makes of them.
std::vector<NamedEntry> parameterEntries(std::size_t count, const std::vector<std::string>& shown,
                                         const RecordTexts* current);

// How the tools choose a program: index, name, full name or a unique
// beginning of one. `hint` follows "no program ..." (where to find them).
NameRules programRules(std::string hint);
// How they choose a parameter for `option`: index, name or full caption.
NameRules parameterRules(const char* option);

}  // namespace zarnet::tools
