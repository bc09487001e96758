// The settings chunks an effect process offers the host, in the order they
// were added. The controls chunk 'elck' is always the first entry; the
// process hides it while it has no control to save. Sizes are as the adder
// gave them (the framework's own chunks pass a placeholder and compute
// their size on request). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CEffectChunkTable {
public:
    // The placeholder size every built-in chunk is added with.
    static constexpr int32_t kPlaceholderSize = -152;

    // Starts with the controls chunk.
    CEffectChunkTable();

    // Appends a chunk; any ID other than 'elck' and 'midi' marks the table
    // as holding custom chunks. A null name counts as empty.
    void AddChunk(uint32_t chunkID, const char* name, int32_t size);

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    bool HasCustomChunks() const { return hasCustomChunks_; }
    // The number the host is told: one fewer while the controls chunk is hidden.
    int32_t VisibleCount(bool controlsHidden) const;
    // The ID of the chunk at 1-based host `index` (counting past the hidden
    // controls chunk); false when the index is below 1 or past the table,
    // which the process answers as a plain process would.
    bool IndexedChunkID(int32_t index, bool controlsHidden, uint32_t* chunkID) const;
    // The chunk's name as a length-prefixed string into a 256-byte `name`;
    // false, leaving it alone, when the table has no such chunk.
    bool DescribeChunk(uint32_t chunkID, unsigned char* name) const;
    // The listed size plus the 56-byte header, for a table with custom
    // chunks that lists `chunkID`; false otherwise.
    bool ListedChunkSize(uint32_t chunkID, int32_t* size) const;

private:
    struct Entry {
        uint32_t id;
        std::string name;
        int32_t size;
    };
    const Entry* find(uint32_t chunkID) const;

    std::vector<Entry> entries_;
    bool hasCustomChunks_ = false;
};
