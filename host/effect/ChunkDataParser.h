// The body codec of the host's settings chunks that hold lists of named,
// typed values (the controls state, the MIDI connection data). A body is the
// marker 01 01 01 01, then entries back to back, each starting at a multiple
// of 4: a two-character tag ("d_", "f_", "l_", "s_"), the name and a zero
// byte, zero padding to the next multiple of 4, then the value in big-endian
// order (8 bytes for a double, 4 for the others; a short takes the first two
// of its four). The entries run to the end of the body the header's `size`
// gives; there is no count.
//
// One parser belongs to one process and serves its chunk operations on the
// host's main thread; it takes no lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/protools/ProToolsAbi.h"

enum ChunkValueKind : int32_t {
    kChunkValueFloat = 1,
    kChunkValueLong = 2,
    kChunkValueDouble = 3,
    kChunkValueShort = 4,
};

class ChunkDataParser {
public:
    // WriteChunk's result when the chunk could not be written.
    static constexpr int32_t kWriteFailed = -333;
    // The longest name an entry can carry: tag, name and zero byte must fit
    // the reader's 255-byte window. Longer names are cut when added.
    static constexpr size_t kMaxNameLength = 252;

    ChunkDataParser() = default;
    virtual ~ChunkDataParser() = default;

    // Forgets every entry, the last hit and the version.
    void Clear();
    // Append an entry; a name added twice gives two entries. A null name
    // throws CDAEError(-7053).
    void AddDouble(const char* name, double value);
    void AddLong(const char* name, int32_t value);

    // Body bytes for the current entries (4 with none), and that plus the
    // 56-byte header. Saturated at what a 32-bit chunk size can hold.
    int32_t GetDataSize() const;
    int32_t GetChunkSize() const;
    // Writes the header's `size` and the body into `chunk`, which holds at
    // least GetChunkSize() bytes; leaves the other header fields alone.
    // Returns 0, or -333 when it could not (null chunk, too many entries).
    int32_t WriteChunk(protools::SFicPlugInChunk* chunk);
    // Replaces the entries with those of `chunk`, reading nothing outside its
    // `size` bytes. A body without the marker, or of 4 bytes or fewer, gives
    // no entries; reading stops at the first entry that is cut by the end,
    // has no zero byte within 255 bytes, is shorter than its tag, or has a
    // tag other than d, f, l or s.
    void ParseChunk(const protools::SFicPlugInChunk* chunk);

    // Index of the next entry named `name`, searching on from the last hit
    // and wrapping round (so that entries sharing a name come one after the
    // other); -1 when there is none, which leaves the last hit as it was.
    int32_t FindName(const std::string& name);
    // The value of the next entry of that name when it is a double (a long);
    // false, leaving `value` alone, when there is none or it is of another kind.
    bool GetDouble(const char* name, double* value);
    bool GetLong(const char* name, int32_t* value);

    int32_t Count() const { return static_cast<int32_t>(names.size()); }
    const std::string& NameAt(int32_t index) const { return names[static_cast<size_t>(index)]; }
    // The 8-byte value cell: a double's bits, a long added by AddLong widened
    // with its sign, or a value read from a chunk in its low 32 bits.
    uint64_t ValueAt(int32_t index) const { return values[static_cast<size_t>(index)]; }
    int32_t KindAt(int32_t index) const { return kinds[static_cast<size_t>(index)]; }
    int32_t LastHit() const { return lastHit; }
    // The `version` field of the last chunk parsed; -1 after Clear.
    int32_t Version() const { return version; }

private:
    void add(const char* name, uint64_t value, int32_t kind);
    int64_t dataSize() const;

    int32_t lastHit = -1;
    int32_t version = -1;
    std::vector<std::string> names;
    std::vector<uint64_t> values;
    std::vector<int32_t> kinds;
};
