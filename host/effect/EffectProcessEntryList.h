// The stems of an effect process: entries, each a stem record and its
// channel count, and a count of extra output channels. The effect layer
// itself adds none (the list stays empty and the count 0); derived
// processes may. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/protools/ProToolsAbi.h"

class CEffectStemEntry {
public:
    CEffectStemEntry(const protools::SFicPlugInStemInfo& stem, int32_t channelCount)
        : stem_(stem), channelCount_(channelCount) {}
    virtual ~CEffectStemEntry() = default;

    const protools::SFicPlugInStemInfo& Stem() const { return stem_; }
    int32_t ChannelCount() const { return channelCount_; }

private:
    protools::SFicPlugInStemInfo stem_;
    int32_t channelCount_;
};

class CEffectProcessEntryList {
public:
    // Takes the entry over; null is ignored.
    void Add(std::unique_ptr<CEffectStemEntry> entry);
    void SetExtraCount(int32_t count) { extraCount_ = count; }

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    int32_t GetExtraCount() const { return extraCount_; }
    // For a 0-based index within the list: `info`'s kind := the stem's kind
    // (anything above 1 reported as 1) and, when that is not 0, its first
    // channel, second value and name too. Any other index, or a null
    // `info`, leaves the record untouched.
    void GetStemInfo(int32_t index, protools::SFicPlugInStemInfo* info) const;
    // The first entry (0-based) whose channels, from its first channel on,
    // include `channel`, and the channel's offset in it; both -1 and false
    // when none does.
    bool Find(int32_t channel, int32_t* entry, int32_t* offset) const;
    bool Contains(int32_t channel) const;

private:
    std::vector<std::unique_ptr<CEffectStemEntry>> entries_;
    int32_t extraCount_ = 0;
};
