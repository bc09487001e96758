/*
 * Encodes and decodes the body of a named-value settings chunk, keeping its entries in three
 * parallel lists (names, 8-byte value cells, kinds) that always have equal lengths. AddDouble and
 * AddLong append entries, and dataSize measures them. WriteChunk lays them out after the header at
 * the offsets entryBytes predicts. ParseChunk clears the lists and refills them from a chunk.
 * FindName, GetDouble and GetLong then search the lists, sharing lastHit so that repeated lookups
 * of one name walk its entries in turn.
 */
#include "host/effect/ChunkDataParser.h"

#include <bit>
#include <cstring>

#include "host/core/DAEError.h"

using protools::SFicPlugInChunk;

namespace {

constexpr unsigned char kMarker[4] = {1, 1, 1, 1};
// Tag, name and zero byte are looked for within this many bytes.
constexpr int64_t kNameWindow = 255;

// The body's byte order, both ways: `width` bytes, most significant first.
uint64_t loadBigEndian(const unsigned char* bytes, int width) {
    // Bytes 00 00 01 02 with width 4 give 258; a width of 2 reads only the first two bytes of a
    // slot.
    uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | bytes[i];
    return value;
}

void storeBigEndian(unsigned char* bytes, uint64_t value, int width) {
    // Fills from the last byte back, so the least significant byte lands at bytes[width - 1] and
    // only the low `width` bytes of `value` are written.
    for (int i = width - 1; i >= 0; --i) {
        bytes[i] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
}

int64_t roundUp4(int64_t n) {
    // Adding 3 and clearing the two low bits gives the next multiple of 4: 11 becomes 12, and 12
    // stays 12.
    return (n + 3) & ~int64_t{3};
}

// Bytes a value of this kind takes in the body, and how many of them hold it.
int64_t slotBytes(int32_t kind) {
    return kind == kChunkValueDouble ? 8 : 4;
}

int valueBytes(int32_t kind) {
    switch (kind) {
        case kChunkValueDouble: return 8;
        case kChunkValueShort: return 2;
        default: return 4;
    }
}

char tagOf(int32_t kind) {
    switch (kind) {
        case kChunkValueFloat: return 'f';
        case kChunkValueLong: return 'l';
        case kChunkValueShort: return 's';
        default: return 'd';
    }
}

// The kind a tag's first character names, or 0 for none.
int32_t kindOfTag(unsigned char tag) {
    switch (tag) {
        case 'd': return kChunkValueDouble;
        case 'f': return kChunkValueFloat;
        case 'l': return kChunkValueLong;
        case 's': return kChunkValueShort;
        default: return 0;
    }
}

// What an entry takes in the body: tag, name and zero rounded up, then the value.
int64_t entryBytes(const std::string& name, int32_t kind) {
    // The 3 counts the two tag characters and the zero byte, so a 4-character name with a double
    // takes roundUp4(7) + 8 = 16 bytes.
    return roundUp4(static_cast<int64_t>(name.size()) + 3) + slotBytes(kind);
}

}  // namespace

void ChunkDataParser::Clear() {
    names.clear();
    values.clear();
    kinds.clear();
    lastHit = -1;
    version = -1;
}

void ChunkDataParser::add(const char* name, uint64_t value, int32_t kind) {
    ThrowIfNil(name);
    std::string text(name, strnlen(name, kMaxNameLength));
    // Room first, so that the three lists never get out of step.
    names.reserve(names.size() + 1);
    values.reserve(values.size() + 1);
    kinds.reserve(kinds.size() + 1);
    names.push_back(std::move(text));
    values.push_back(value);
    kinds.push_back(kind);
}

void ChunkDataParser::AddDouble(const char* name, double value) {
    add(name, std::bit_cast<uint64_t>(value), kChunkValueDouble);
}

void ChunkDataParser::AddLong(const char* name, int32_t value) {
    // Widening through int64_t keeps the sign: -2 becomes 0xFFFFFFFFFFFFFFFE, and WriteChunk
    // stores only its low four bytes.
    add(name, static_cast<uint64_t>(static_cast<int64_t>(value)), kChunkValueLong);
}

int64_t ChunkDataParser::dataSize() const {
    int64_t size = sizeof kMarker;
    for (size_t i = 0; i < names.size(); ++i) size += entryBytes(names[i], kinds[i]);
    return size;
}

int32_t ChunkDataParser::GetDataSize() const {
    const int64_t size = dataSize();
    // Capping the body at INT32_MAX minus the header keeps the addition in GetChunkSize from
    // overflowing.
    return size > INT32_MAX - protools::kChunkHeaderSize ? INT32_MAX - protools::kChunkHeaderSize
                                                         : static_cast<int32_t>(size);
}

int32_t ChunkDataParser::GetChunkSize() const {
    return GetDataSize() + protools::kChunkHeaderSize;
}

int32_t ChunkDataParser::WriteChunk(SFicPlugInChunk* chunk) {
    try {
        ThrowIfNil(chunk);
        const int64_t bodySize = dataSize();
        // A body too large for the 32-bit size field is refused before any byte is written; the
        // throw ends in the catch below as kWriteFailed.
        if (bodySize > INT32_MAX - protools::kChunkHeaderSize) throw CDAEError(kWriteFailed);
        const int32_t size = static_cast<int32_t>(bodySize) + protools::kChunkHeaderSize;
        std::memcpy(&chunk->size, &size, sizeof size);

        unsigned char* body = reinterpret_cast<unsigned char*>(chunk) + protools::kChunkHeaderSize;
        // Zeroing the whole body first supplies each name's zero byte, the padding and the unused
        // half of a short's slot, so the loop writes only tags, names and values.
        std::memset(body, 0, static_cast<size_t>(bodySize));
        std::memcpy(body, kMarker, sizeof kMarker);
        int64_t pos = sizeof kMarker;
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            const int32_t kind = kinds[i];
            body[pos] = static_cast<unsigned char>(tagOf(kind));
            body[pos + 1] = '_';
            std::memcpy(body + pos + 2, name.data(), name.size());
            // With pos 4 and the name "gain", the tag takes bytes 4-5, the name 6-9 and the zero
            // byte 10, and the value starts at roundUp4(11) = 12. This matches entryBytes, so the
            // last write ends at dataSize().
            pos = roundUp4(pos + static_cast<int64_t>(name.size()) + 3);
            storeBigEndian(body + pos, values[i], valueBytes(kind));
            pos += slotBytes(kind);
        }
        return 0;
    } catch (...) {
        return kWriteFailed;
    }
}

void ChunkDataParser::ParseChunk(const SFicPlugInChunk* chunk) {
    Clear();
    if (chunk == nullptr) return;
    int32_t size = 0;
    std::memcpy(&size, &chunk->size, sizeof size);
    // The version is taken before the body is checked, so a chunk with no usable body still sets
    // Version().
    std::memcpy(&version, &chunk->version, sizeof version);
    const int64_t length = static_cast<int64_t>(size) - protools::kChunkHeaderSize;
    if (length <= static_cast<int64_t>(sizeof kMarker)) return;
    const unsigned char* body = reinterpret_cast<const unsigned char*>(chunk) + protools::kChunkHeaderSize;
    if (std::memcmp(body, kMarker, sizeof kMarker) != 0) return;

    int64_t pos = sizeof kMarker;
    while (pos < length) {
        // The zero byte is looked for only within what is left of the body, at most 255 bytes, so
        // memchr never reads past `length`.
        const int64_t window = length - pos < kNameWindow ? length - pos : kNameWindow;
        const auto* end = static_cast<const unsigned char*>(std::memchr(body + pos, 0, static_cast<size_t>(window)));
        if (end == nullptr) break;
        const int64_t tagAndName = end - (body + pos);
        // Fewer than two bytes before the zero cannot hold the tag. Exactly two gives an empty
        // name, which is the key numeric control IDs produce.
        if (tagAndName < 2) break;
        // Only the tag's first character chooses the kind; the second character is not checked.
        const int32_t kind = kindOfTag(body[pos]);
        if (kind == 0) break;
        const int64_t valuePos = roundUp4(pos + tagAndName + 1);
        // The whole slot must lie inside the body, even for a short, which reads only the first
        // two bytes of its slot.
        if (valuePos + slotBytes(kind) > length) break;

        const std::string name(reinterpret_cast<const char*>(body + pos + 2), static_cast<size_t>(tagAndName - 2));
        const uint64_t value = loadBigEndian(body + valuePos, valueBytes(kind));
        names.reserve(names.size() + 1);
        values.reserve(values.size() + 1);
        kinds.reserve(kinds.size() + 1);
        names.push_back(name);
        values.push_back(value);
        kinds.push_back(kind);
        pos = valuePos + slotBytes(kind);
    }
}

int32_t ChunkDataParser::FindName(const std::string& name) {
    const int32_t count = Count();
    if (lastHit >= count - 1) lastHit = -1;
    // With entries named a, b, a and lastHit -1, three calls for "a" return 0, then 2, then 0
    // again, because the check above restarts the search after a hit on the last entry.
    for (int32_t i = lastHit + 1; i < count; ++i) {
        if (names[static_cast<size_t>(i)] == name) return lastHit = i;
    }
    // The wrap-around includes lastHit itself, so a name with a single entry is found again on
    // every call.
    for (int32_t i = 0; i <= lastHit; ++i) {
        if (names[static_cast<size_t>(i)] == name) return lastHit = i;
    }
    return -1;
}

bool ChunkDataParser::GetDouble(const char* name, double* value) {
    if (name == nullptr || value == nullptr) return false;
    const int32_t index = FindName(name);
    // An entry of the wrong kind has still become lastHit, so the next search for the same name
    // moves past it.
    if (index < 0 || kinds[static_cast<size_t>(index)] != kChunkValueDouble) return false;
    *value = std::bit_cast<double>(values[static_cast<size_t>(index)]);
    return true;
}

bool ChunkDataParser::GetLong(const char* name, int32_t* value) {
    if (name == nullptr || value == nullptr) return false;
    const int32_t index = FindName(name);
    // Truncating to 32 bits reads a cell the same way whether AddLong widened it or ParseChunk
    // read it: a stored FF FF FF FF comes back as -1.
    if (index < 0 || kinds[static_cast<size_t>(index)] != kChunkValueLong) return false;
    *value = static_cast<int32_t>(static_cast<uint32_t>(values[static_cast<size_t>(index)]));
    return true;
}
