// An instance's settings as the host keeps them: every chunk the instance
// lists, in list order, each as the host gets it (the 56-byte chunk header
// in native byte order, then the body). A settings file is those chunks one
// after the other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/protools/ProToolsAbi.h"
#include "platform/protools/host/PtHost.h"

namespace zarnet::tools {

// A host's answer, with its meaning when the framework names it:
// "-9064 (a host framework was not found)".
std::string hostAnswer(int32_t code);

// A four-character code as text ('?' for bytes that do not print), and
// back from four characters.
std::string fourCCText(uint32_t code);
uint32_t fourCCFromText(const std::string& text);

class SettingsChunk {
public:
    // A zeroed chunk of `size` bytes (at least a header) with its size field set.
    void reset(int32_t size);
    protools::SFicPlugInChunk* header() { return reinterpret_cast<protools::SFicPlugInChunk*>(words.data()); }
    const protools::SFicPlugInChunk* header() const {
        return reinterpret_cast<const protools::SFicPlugInChunk*>(words.data());
    }
    uint32_t id() const { return header()->chunkID; }
    int32_t size() const { return byteCount; }
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(words.data()); }
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(words.data()); }
    // The body: what follows the header.
    int32_t bodySize() const { return byteCount - protools::kChunkHeaderSize; }
    unsigned char* body() { return bytes() + protools::kChunkHeaderSize; }
    const unsigned char* body() const { return bytes() + protools::kChunkHeaderSize; }

private:
    std::vector<uint32_t> words;   // keeps the header's fields aligned
    int32_t byteCount = 0;
};

// One chunk of an instance, fetched with its size (selectors 65, 66).
bool fetchChunk(const protools::host::PtModule& module, uint32_t type, uint32_t process, uint32_t chunkID,
                SettingsChunk* chunk, std::string* error);
// Every chunk the instance lists, in list order (selectors 62, 63).
bool collectChunks(const protools::host::PtModule& module, uint32_t type, uint32_t process,
                   std::vector<SettingsChunk>* chunks, std::string* error);

// A settings file's chunks; each header's size field must cover at least
// a header and stay inside the file.
bool readSettingsFile(const std::string& path, std::vector<SettingsChunk>* chunks, std::string* error);
bool writeSettingsFile(const std::string& path, const std::vector<SettingsChunk>& chunks, std::string* error);

// The effect's bank chunk in a chunk's body: its program count, and its
// current program set to `program` (big-endian fields of the bank header).
bool bankProgramCount(const SettingsChunk& chunk, int32_t* programs);
void setBankProgram(SettingsChunk* chunk, int32_t program);

}  // namespace zarnet::tools
