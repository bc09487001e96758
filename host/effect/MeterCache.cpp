/*
 * Serves meter reads from held values and refreshes them from the process whenever refreshDue
 * allows. Each meter keeps the reader that caused its last refresh, so a peak survives a change of
 * reader. SetProcess and AddMeter set the cache up before the host reads. ReadMeters does all the
 * serving and refreshing through the caller's arrays.
 */
#include "host/effect/MeterCache.h"

#include <algorithm>

#include "platform/mac/MacToolbox.h"
#include "platform/protools/ProToolsAbi.h"

void CMeterCache::SetProcess(IMeterSource* source) {
    source_ = source;
    int32_t key = 0;
    // A false answer keeps the previous key, 0 at first, which refreshDue treats as not real time.
    if (source != nullptr && source->GetMeterTypeKey(&key)) typeKey_ = key;
}

void CMeterCache::AddMeter(const std::string& name, char kind, char typeCode) {
    Meter meter;
    meter.name = name;
    meter.kind = kind;
    meter.typeCode = typeCode;
    meters_.push_back(std::move(meter));
}

const CMeterCache::Meter* CMeterCache::GetMeter(int32_t index) const {
    if (index < 1 || index > GetNumMeters()) return nullptr;
    return &meters_[static_cast<size_t>(index - 1)];
}

int32_t CMeterCache::CountMetersOfType(char kind) const {
    return static_cast<int32_t>(
        std::count_if(meters_.begin(), meters_.end(), [kind](const Meter& m) { return m.kind == kind; }));
}

// seen counts only matches because of the short-circuit: for kinds a, b, a, asking for the second
// a gives index 3.
int32_t CMeterCache::FindMeterOfType(char kind, int32_t n) const {
    int32_t seen = 0;
    for (size_t i = 0; i < meters_.size(); ++i) {
        if (meters_[i].kind == kind && ++seen == n) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

// Due when two ticks have passed since the last refresh (counted on the
// unsigned difference, so the tick counter wrapping round changes nothing)
// and, for a real-time process, a block was rendered since then.
bool CMeterCache::refreshDue(uint32_t now) {
    if (source_ == nullptr || now - lastTick_ < 2u) return false;
    // The flag is taken for every type once the interval has passed, so it is cleared at each
    // refresh even where it does not decide.
    const bool rendered = source_->TakeMetersUpdated();
    return typeKey_ != protools::kTypeKeyRTAS || rendered;
}

void CMeterCache::ReadMeters(int8_t reader, int32_t* values, uint8_t* clips, int32_t count, int32_t index,
                             int32_t* out, bool clear) {
    // Null arrays or a negative count become count 0. No slot is then written, yet the process is
    // still asked to refresh with count 0.
    if (values == nullptr || clips == nullptr || count < 0) count = 0;
    // Meters that have a slot in the caller's arrays.
    const size_t slots = std::min(meters_.size(), static_cast<size_t>(count));

    if (clear) {
        if (source_ != nullptr) source_->UpdateMeters(values, clips, count);
        for (Meter& meter : meters_) {
            meter.held = 0;
            meter.clip = 0;
        }
        return;
    }

    const bool single = index != kAllMeters;
    if (single) {
        if (out != nullptr) *out = 0;
        // Out of range: *out stays 0 and nothing is refreshed.
        if (index < 1 || index > GetNumMeters()) return;
    }

    const uint32_t now = mac::TickCount();
    if (!refreshDue(now)) {
        if (single) {
            if (out != nullptr) *out = meters_[static_cast<size_t>(index - 1)].held;
            return;
        }
        for (size_t i = 0; i < slots; ++i) {
            values[i] = meters_[i].held;
            clips[i] = meters_[i].clip;
        }
        return;
    }

    // lastTick_ moves before the refresh, so the next refresh falls due two ticks from now.
    lastTick_ = now;
    source_->UpdateMeters(values, clips, count);

    if (single) {
        const size_t n = static_cast<size_t>(index - 1);
        Meter& meter = meters_[n];
        int32_t shown = meter.held;
        // A meter beyond the slots keeps and shows its held value.
        if (n < slots) {
            const int32_t fresh = values[n];
            // With 80 held, a fresh 50 and the last refresh made by another reader, this reader
            // sees 80 and the held value becomes 50. The same reader asking again would see 50.
            shown = (meter.lastReader != reader && meter.held > fresh) ? meter.held : fresh;
            meter.held = fresh;
        }
        if (out != nullptr) *out = shown;
        for (size_t i = 0; i < slots; ++i) {
            // Meter n's held value was set above; every slot still records this reader and its
            // clip.
            if (i != n) meters_[i].held = values[i];
            meters_[i].lastReader = reader;
            meters_[i].clip = clips[i];
        }
        return;
    }

    for (size_t i = 0; i < slots; ++i) {
        Meter& meter = meters_[i];
        const int32_t fresh = values[i];
        // The same peak rule as the single read, written back in place into the caller's array.
        if (meter.lastReader != reader && meter.held > fresh) values[i] = meter.held;
        meter.held = fresh;
        meter.lastReader = reader;
        meter.clip = clips[i];
    }
}
