// The programs of a loaded plug-in as zarnet-render lists and names them.
#pragma once

#include <string>
#include <vector>

#include "platform/vst/host/VstHost.h"
#include "tools/common/ModuleNames.h"

struct ProgramEntry {
    std::string category;    // empty when the module tells no categories
    std::string name;        // as effGetProgramNameIndexed gives it
    std::string storedName;  // the whole name a Zarnet bank holds; else `name`
};

// Every program of the plug-in, in index order. The names come through
// effGetProgramNameIndexed, so any VST 2.4 module lists; categories and
// whole names come from a Zarnet bank chunk when the module is Zarnet and
// hands one out, and stay empty (the names as shown) for every other module
// or a chunk that does not hold the whole bank.
std::vector<ProgramEntry> listPrograms(VstPlugin& plugin);
// True when any program of the list has a category.
bool hasCategories(const std::vector<ProgramEntry>& programs);
// The names each program answers to: as shown, and its stored name.
std::vector<zarnet::tools::NamedEntry> programNames(const std::vector<ProgramEntry>& programs);
// The names each parameter answers to: as shown and, for Zarnet, the full
// caption of its slider in the current program (from the program chunk).
std::vector<zarnet::tools::NamedEntry> parameterNames(VstPlugin& plugin);

// The category of each record of a Zarnet bank chunk (`bytes` as the effect
// hands it out); empty when the bytes are not such a chunk, are cut short, or
// hold other than `programs` records. Every text is cut at its field's end.
std::vector<std::string> bankChunkCategories(const std::vector<unsigned char>& bytes, int programs);
