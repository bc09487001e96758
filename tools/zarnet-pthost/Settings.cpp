/*
 * Moves an instance's settings chunks between a module and a file, and reads or edits the effect's
 * bank header inside a chunk. fetchChunk asks the module for a chunk's size, sizes a SettingsChunk
 * with reset, has the module fill it, then checks that the size field still matches. collectChunks
 * does this for each listed chunk, in index order from 1. readSettingsFile splits a file into
 * chunks by each chunk's leading size field, and writeSettingsFile joins the chunks' bytes back
 * together. Failures return false with their text in *error.
 */
#include "tools/zarnet-pthost/Settings.h"

#include <algorithm>
#include <cstring>

#include "patch/ZrnChunkHeader.h"
#include "host/core/DAEError.h"
#include "tools/common/CommandLine.h"

namespace zarnet::tools {

namespace calls = protools::host::calls;

namespace {

// Reads four bytes as a big-endian value; bytes 00 00 01 00 give 256. Widening to uint32_t before
// shifting keeps p[0] << 24 out of signed overflow.
int32_t bigEndianAt(const unsigned char* p) {
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
}

std::string hexID(uint32_t id) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about a
    // literal plus a temporary string.
    std::string text = "'";
    text += fourCCText(id);
    text += '\'';
    return text;
}

}  // namespace

// The framework's meaning is added in parentheses only when DAEErrorMeaning returns one; otherwise
// the text is just the number.
std::string hostAnswer(int32_t code) {
    const char* meaning = DAEErrorMeaning(code);
    return std::to_string(code) + (meaning ? std::string(" (") + meaning + ")" : std::string());
}

// Takes the bytes from the most significant down, so the text reads in the order the characters
// are written; bytes outside 32..126 become '?'.
std::string fourCCText(uint32_t code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((code >> shift) & 0xFF);
        text += (c >= 32 && c < 127) ? c : '?';
    }
    return text;
}

uint32_t fourCCFromText(const std::string& text) {
    uint32_t code = 0;
    // A text shorter than four characters is padded with zero bytes at the low end, so "ab" gives
    // 0x61620000; characters past the fourth are ignored.
    for (size_t i = 0; i < 4; ++i) code = (code << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return code;
}

void SettingsChunk::reset(int32_t size) {
    // A size below a header is raised to a header, so header() always points at a whole header.
    // words rounds up: 57 bytes take 15 words, and the padding past byteCount stays zero.
    byteCount = std::max(size, protools::kChunkHeaderSize);
    words.assign((static_cast<size_t>(byteCount) + 3) / 4, 0);
    header()->size = byteCount;
}

bool fetchChunk(const protools::host::PtModule& module, uint32_t type, uint32_t process, uint32_t chunkID,
                SettingsChunk* chunk, std::string* error) {
    int32_t size = 0;
    if (const int32_t r = module.call<calls::GetChunkSize>(type, process, chunkID, &size)) {
        *error = "the size of chunk " + hexID(chunkID) + " was refused: " + hostAnswer(r);
        return false;
    }
    if (size < protools::kChunkHeaderSize) {
        *error = "chunk " + hexID(chunkID) + " claims " + std::to_string(size) + " bytes, less than its header";
        return false;
    }
    chunk->reset(size);
    chunk->header()->chunkID = chunkID;
    if (const int32_t r = module.call<calls::GetChunk>(type, process, chunkID, chunk->header())) {
        *error = "chunk " + hexID(chunkID) + " was refused: " + hostAnswer(r);
        return false;
    }
    // The module writes its own size into the header; a value different from the size request's
    // answer means the buffer and byteCount disagree with what was filled, so the chunk is
    // refused.
    if (chunk->header()->size != size) {
        *error = "chunk " + hexID(chunkID) + " came with size " + std::to_string(chunk->header()->size) +
                 " where its size request answered " + std::to_string(size);
        return false;
    }
    return true;
}

bool collectChunks(const protools::host::PtModule& module, uint32_t type, uint32_t process,
                   std::vector<SettingsChunk>* chunks, std::string* error) {
    int32_t count = 0;
    if (const int32_t r = module.call<calls::GetNumChunks>(type, process, &count)) {
        *error = "the chunk count was refused: " + hostAnswer(r);
        return false;
    }
    chunks->clear();
    // Chunk indexes start at 1; a count of 0 or less leaves *chunks empty and succeeds. A failure
    // returns at once, with the chunks taken so far left in *chunks.
    for (int32_t index = 1; index <= count; ++index) {
        uint32_t chunkID = 0;
        if (const int32_t r = module.call<calls::GetIndexedChunkID>(type, process, index, &chunkID)) {
            *error = "the ID of chunk " + std::to_string(index) + " was refused: " + hostAnswer(r);
            return false;
        }
        chunks->emplace_back();
        if (!fetchChunk(module, type, process, chunkID, &chunks->back(), error)) return false;
    }
    return true;
}

bool readSettingsFile(const std::string& path, std::vector<SettingsChunk>* chunks, std::string* error) {
    std::string bytes;
    if (!readWholeFile(path, &bytes, error)) return false;
    chunks->clear();
    // A file with no chunk would restore nothing: the user named the wrong one.
    if (bytes.empty()) {
        *error = path + ": the settings file is empty";
        return false;
    }
    constexpr auto kHeader = static_cast<size_t>(protools::kChunkHeaderSize);
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t left = bytes.size() - pos;
        const std::string chunk = path + ": the chunk at byte " + std::to_string(pos);
        if (left < kHeader) {
            *error = chunk + " has " + std::to_string(left) + " bytes, too few for its " + std::to_string(kHeader) +
                     "-byte header";
            return false;
        }
        int32_t size = 0;
        // The size is the chunk's first four bytes in native byte order; memcpy avoids an
        // unaligned read from the string's storage.
        std::memcpy(&size, bytes.data() + pos, sizeof size);
        if (size == 0) {
            *error = chunk + " gives its size as 0 bytes";
            return false;
        }
        if (size < protools::kChunkHeaderSize) {
            *error = chunk + " gives its size as " + std::to_string(size) + " bytes, less than its " +
                     std::to_string(kHeader) + "-byte header";
            return false;
        }
        // Each chunk must fit in what remains, so the loop stops exactly at the file's end. In a
        // 200-byte file, a 120-byte chunk leaves 80, and a second chunk claiming 100 is refused.
        if (static_cast<size_t>(size) > left) {
            *error = chunk + " claims " + std::to_string(size) + " bytes, but the file holds " +
                     std::to_string(left) + " from there";
            return false;
        }
        chunks->emplace_back();
        chunks->back().reset(size);
        std::memcpy(chunks->back().bytes(), bytes.data() + pos, static_cast<size_t>(size));
        pos += static_cast<size_t>(size);
    }
    return true;
}

bool writeSettingsFile(const std::string& path, const std::vector<SettingsChunk>& chunks, std::string* error) {
    std::string bytes;
    // Chunks are written back to back with nothing between them, in vector order; readSettingsFile
    // splits them again by their size fields.
    for (const SettingsChunk& chunk : chunks) bytes.append(reinterpret_cast<const char*>(chunk.bytes()), static_cast<size_t>(chunk.size()));
    return writeWholeFile(path, bytes.data(), bytes.size(), error);
}

bool bankProgramCount(const SettingsChunk& chunk, int32_t* programs) {
    // The body must hold a whole bank header, the header's own headerSize must equal its struct's
    // size, and count records of recordSize bytes after it must fit. The product is taken in 64
    // bits so it cannot wrap: 128 records of 100 bytes need 12800 bytes plus the header.
    if (chunk.bodySize() < static_cast<int32_t>(sizeof(ZrnChunkHeader))) return false;
    const unsigned char* body = chunk.body();
    const int32_t headerSize = bigEndianAt(body + offsetof(ZrnChunkHeader, headerSize));
    const int32_t count = bigEndianAt(body + offsetof(ZrnChunkHeader, recordCount));
    const int32_t recordSize = bigEndianAt(body + offsetof(ZrnChunkHeader, recordSize));
    if (headerSize != static_cast<int32_t>(sizeof(ZrnChunkHeader)) || count < 1 || recordSize < 1) return false;
    if (static_cast<int64_t>(count) * recordSize + headerSize > chunk.bodySize()) return false;
    *programs = count;
    return true;
}

void setBankProgram(SettingsChunk* chunk, int32_t program) {
    // Stores the program most significant byte first, as bigEndianAt reads it back. The body must
    // already hold a bank header, as bankProgramCount checks.
    unsigned char* field = chunk->body() + offsetof(ZrnChunkHeader, currentProgram);
    const auto value = static_cast<uint32_t>(program);
    field[0] = static_cast<unsigned char>(value >> 24);
    field[1] = static_cast<unsigned char>(value >> 16);
    field[2] = static_cast<unsigned char>(value >> 8);
    field[3] = static_cast<unsigned char>(value);
}

}  // namespace zarnet::tools
