/*
 * Owns the stem entries of an effect process. GetStemInfo copies one entry's stem record out, and
 * Find maps a channel to the entry whose channel range covers it; Contains is Find without the
 * outputs.
 */
#include "host/effect/EffectProcessEntryList.h"

#include <cstring>

void CEffectProcessEntryList::Add(std::unique_ptr<CEffectStemEntry> entry) {
    if (entry != nullptr) entries_.push_back(std::move(entry));
}

void CEffectProcessEntryList::GetStemInfo(int32_t index, protools::SFicPlugInStemInfo* info) const {
    if (info == nullptr || index < 0 || index >= Count()) return;
    const protools::SFicPlugInStemInfo& stem = entries_[static_cast<size_t>(index)]->Stem();
    // A stored kind of 3 is reported as 1; a kind of 0 leaves the other fields as they were.
    info->kind = stem.kind > 1 ? 1 : stem.kind;
    if (info->kind == 0) return;
    info->firstChannel = stem.firstChannel;
    info->secondValue = stem.secondValue;
    // The name is length-prefixed, so the length byte and that many characters are copied: a
    // length of 5 copies 6 bytes.
    std::memcpy(info->name, stem.name, 1u + stem.name[0]);
}

bool CEffectProcessEntryList::Find(int32_t channel, int32_t* entry, int32_t* offset) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const int64_t first = entries_[i]->Stem().firstChannel;
        // Computed in 64 bits so first + count cannot overflow. For example, first 4 with 2
        // channels covers channels 4 and 5, so channel 5 gets offset 1.
        const int64_t end = first + entries_[i]->ChannelCount();   // one past the last channel
        if (channel >= first && channel < end) {
            if (entry != nullptr) *entry = static_cast<int32_t>(i);
            if (offset != nullptr) *offset = static_cast<int32_t>(channel - first);
            return true;
        }
    }
    if (entry != nullptr) *entry = -1;
    if (offset != nullptr) *offset = -1;
    return false;
}

bool CEffectProcessEntryList::Contains(int32_t channel) const {
    return Find(channel, nullptr, nullptr);
}
