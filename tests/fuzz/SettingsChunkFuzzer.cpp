// Settings chunks come from host projects: any bytes must be read without
// leaving the chunk, every lookup must answer, and what was read must write
// back into a chunk that reads the same, byte for byte on a second round.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/effect/ChunkDataParser.h"

namespace {

using protools::SFicPlugInChunk;

std::vector<unsigned char> written(ChunkDataParser& parser) {
    std::vector<unsigned char> chunk(static_cast<size_t>(parser.GetChunkSize()));
    if (parser.WriteChunk(reinterpret_cast<SFicPlugInChunk*>(chunk.data())) != 0) std::abort();
    int32_t size = 0;
    std::memcpy(&size, chunk.data(), sizeof size);
    if (size != parser.GetChunkSize()) std::abort();
    return chunk;
}

bool sameEntries(const ChunkDataParser& a, const ChunkDataParser& b) {
    if (a.Count() != b.Count()) return false;
    for (int32_t i = 0; i < a.Count(); ++i) {
        if (a.NameAt(i) != b.NameAt(i) || a.KindAt(i) != b.KindAt(i) || a.ValueAt(i) != b.ValueAt(i)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return -1;
    std::vector<unsigned char> chunk(data, data + size);
    if (chunk.size() < static_cast<size_t>(protools::kChunkHeaderSize)) chunk.resize(protools::kChunkHeaderSize, 0);
    // The host's size never claims more than it hands over; the buffer ends
    // where the size says, so that ASan sees any read past it.
    int32_t sizeField = 0;
    std::memcpy(&sizeField, chunk.data(), sizeof sizeField);
    if (sizeField > static_cast<int64_t>(chunk.size())) {
        sizeField = static_cast<int32_t>(chunk.size());
        std::memcpy(chunk.data(), &sizeField, sizeof sizeField);
    } else if (sizeField >= protools::kChunkHeaderSize) {
        chunk.resize(static_cast<size_t>(sizeField));
    }

    ChunkDataParser parser;
    parser.ParseChunk(reinterpret_cast<const SFicPlugInChunk*>(chunk.data()));
    if (parser.LastHit() != -1) std::abort();

    // Every lookup the controls chunk makes: each name once more, by kind.
    for (int32_t i = 0; i < parser.Count(); ++i) {
        const std::string name = parser.NameAt(i);
        const int32_t found = parser.FindName(name);
        if (found < 0 || found >= parser.Count() || parser.NameAt(found) != name) std::abort();
        double d = 0;
        int32_t l = 0;
        if (parser.GetDouble(name.c_str(), &d) && parser.KindAt(parser.LastHit()) != kChunkValueDouble) std::abort();
        if (parser.GetLong(name.c_str(), &l) && parser.KindAt(parser.LastHit()) != kChunkValueLong) std::abort();
    }
    const int32_t lastHit = parser.LastHit();
    if (parser.FindName(std::string(253, 'x')) != -1) std::abort();  // longer than any name read
    if (parser.LastHit() != lastHit && lastHit < parser.Count() - 1) std::abort();

    const std::vector<unsigned char> first = written(parser);
    ChunkDataParser again;
    again.ParseChunk(reinterpret_cast<const SFicPlugInChunk*>(first.data()));
    if (!sameEntries(parser, again)) std::abort();
    if (written(again) != first) std::abort();
    return 0;
}
