/*
 * Keeps the chunks an effect process offers in the order added and finds them by ID with a linear
 * scan. It maps the host's 1-based indexes onto that list, skipping the controls entry while it is
 * hidden. Because the constructor adds the controls entry, the table is never empty and the hidden
 * count is at least zero.
 */
#include "host/effect/EffectChunkTable.h"

#include <algorithm>

#include "host/effect/ControlsChunk.h"
#include "platform/FourCC.h"
#include "platform/mac/MacToolbox.h"
#include "platform/protools/ProToolsAbi.h"

namespace {
constexpr uint32_t kMIDIChunkID = fourCC("midi");
}

CEffectChunkTable::CEffectChunkTable() {
    AddChunk(kControlsChunkID, kControlsChunkName, kPlaceholderSize);
}

void CEffectChunkTable::AddChunk(uint32_t chunkID, const char* name, int32_t size) {
    entries_.push_back(Entry{chunkID, name != nullptr ? name : "", size});
    // Duplicate IDs are kept, but find answers the first match, so a later entry with the same ID
    // is never described or sized.
    if (chunkID != kControlsChunkID && chunkID != kMIDIChunkID) hasCustomChunks_ = true;
}

int32_t CEffectChunkTable::VisibleCount(bool controlsHidden) const {
    return controlsHidden ? Count() - 1 : Count();
}

bool CEffectChunkTable::IndexedChunkID(int32_t index, bool controlsHidden, uint32_t* chunkID) const {
    if (index < 1) return false;
    // The sum is widened so an index near INT32_MAX plus the hidden offset cannot overflow. With
    // controls hidden, host index 1 maps to position 2, the entry after 'elck'.
    const int64_t position = static_cast<int64_t>(index) + (controlsHidden ? 1 : 0);
    if (position > Count()) return false;
    *chunkID = entries_[static_cast<size_t>(position - 1)].id;
    return true;
}

bool CEffectChunkTable::DescribeChunk(uint32_t chunkID, unsigned char* name) const {
    const Entry* entry = find(chunkID);
    if (entry == nullptr || name == nullptr) return false;
    mac::CopyCStringToPascal(entry->name.c_str(), name);
    return true;
}

bool CEffectChunkTable::ListedChunkSize(uint32_t chunkID, int32_t* size) const {
    // A table holding only built-in chunks answers false for every ID, 'elck' included.
    const Entry* entry = hasCustomChunks_ ? find(chunkID) : nullptr;
    if (entry == nullptr) return false;
    // Saturated: a listed size near the top of the range cannot wrap.
    *size = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(entry->size) + protools::kChunkHeaderSize, INT32_MAX));
    return true;
}

const CEffectChunkTable::Entry* CEffectChunkTable::find(uint32_t chunkID) const {
    for (const Entry& entry : entries_) {
        if (entry.id == chunkID) return &entry;
    }
    return nullptr;
}
