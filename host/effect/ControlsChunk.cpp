/*
 * Builds, restores and compares the controls chunk through one ChunkDataParser, keying each
 * control with ControlsChunkKey. Fill turns the controls' current values into parser entries,
 * which GetSize measures and Write lays out. Load replaces those entries with a chunk's and marks
 * every entry unused. StoredValue then hands out entries through take to controls asked in
 * ascending index order. Fill must not run between a Load and the StoredValue calls that read it,
 * because it replaces the loaded entries.
 */
#include "host/effect/ControlsChunk.h"

#include <bit>

#include "host/process/PluginControlList.h"
#include "host/process/PluginControls.h"

namespace {

// The control at `index`, or null when there is none.
CPluginControl* controlAt(const CPluginControlList& controls, int32_t index) {
    return controls.IsValidIndex(index) ? controls.Get(index) : nullptr;
}

// A value text as the host would show it, at most 255 characters.
std::string valueText(const CPluginControl& control, int32_t value) {
    char text[256] = {};
    control.GetValueString(text, 255, value);
    return text;
}

}  // namespace

std::string ControlsChunkKey(int32_t controlID) {
    const auto id = static_cast<uint32_t>(controlID);
    std::string key;
    // The shifts take the bytes from the most significant down. Because the key stops at the first
    // zero byte, IDs that differ only after it share a key: 0x61006200 and 0x61006300 both give
    // "a".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((id >> shift) & 0xFFu);
        if (c == '\0') break;
        key.push_back(c);
    }
    return key;
}

bool CControlsChunk::ExcludeMasterBypass(const CPluginControlList& controls, int32_t index) {
    CPluginControl* control = controlAt(controls, index);
    if (AsDiscrete(control) == nullptr || control->GetID() == 0) return false;
    ExcludeControlID(control->GetID());
    return true;
}

int32_t CControlsChunk::SavableCount(const CPluginControlList& controls) const {
    return controls.Count() - ExcludedCount();
}

void CControlsChunk::Fill(const CPluginControlList& controls) {
    // Clearing first stops repeated calls from appending a second copy of every entry; it also
    // discards any chunk that Load put into the parser.
    parser_.Clear();
    for (int32_t i = 1; i <= controls.Count(); ++i) {
        CPluginControl* control = controls.Get(i);
        // Excluded controls are skipped here, and a control of neither kind falls through both
        // branches below, so neither one adds an entry.
        if (IsExcluded(control->GetID())) continue;
        const std::string key = ControlsChunkKey(control->GetID());
        if (const CPluginControl_Continuous* continuous = AsContinuous(control)) {
            parser_.AddDouble(key.c_str(), continuous->GetContinuousValue());
        } else if (const CPluginControl_Discrete* discrete = AsDiscrete(control)) {
            parser_.AddLong(key.c_str(), discrete->GetDiscreteValue());
        }
    }
}

int32_t CControlsChunk::GetSize(const CPluginControlList& controls) {
    // The size depends only on the keys and kinds, not on the values, so computing it once stays
    // correct. Zero marks a size not yet computed, and a computed size is never 0 because it
    // includes the header.
    if (size_ == 0) {
        Fill(controls);
        size_ = parser_.GetChunkSize();
    }
    return size_;
}

int32_t CControlsChunk::Write(const CPluginControlList& controls, protools::SFicPlugInChunk* chunk) {
    Fill(controls);
    return parser_.WriteChunk(chunk);
}

void CControlsChunk::Load(const protools::SFicPlugInChunk* chunk) {
    if (chunk == nullptr) {
        parser_.Clear();
    } else {
        parser_.ParseChunk(chunk);
    }
    used_.assign(static_cast<size_t>(parser_.Count()), false);
}

// The name search wraps round so that entries may come in any order; an
// entry already handed out in this pass is passed over, so that a chunk with
// fewer entries under a shared key (all numeric IDs share the empty key)
// leaves the controls it lacks alone instead of giving them the first
// entries again.
bool CControlsChunk::take(const std::string& key, int32_t kind, uint64_t* cell) {
    // The flags are rebuilt when the entry count no longer matches, as after a Fill, so indexing
    // used_ never goes out of range.
    if (used_.size() != static_cast<size_t>(parser_.Count())) used_.assign(static_cast<size_t>(parser_.Count()), false);
    const int32_t first = parser_.FindName(key);
    int32_t index = first;
    // With three entries under the empty key, the first three controls that ask for it get entries
    // 0, 1 and 2. For a fourth, FindName returns 0, 1 and 2, all used, and then 0 again, which
    // equals `first` and gives false.
    for (int32_t tries = 0; index >= 0 && used_[static_cast<size_t>(index)] && tries < parser_.Count(); ++tries) {
        index = parser_.FindName(key);
        if (index == first) return false;
    }
    // An unused entry of the wrong kind is not marked used, so it stays available to a later
    // control of the right kind under that key.
    if (index < 0 || used_[static_cast<size_t>(index)] || parser_.KindAt(index) != kind) return false;
    used_[static_cast<size_t>(index)] = true;
    *cell = parser_.ValueAt(index);
    return true;
}

int32_t CControlsChunk::StoredValue(const CPluginControlList& controls, int32_t index, bool* found,
                                    int32_t* value) {
    *found = false;
    CPluginControl* control = controlAt(controls, index);
    const std::string key = control != nullptr ? ControlsChunkKey(control->GetID()) : std::string();
    if (const CPluginControl_Continuous* continuous = AsContinuous(control)) {
        uint64_t cell = 0;
        // A failed take returns 0 with *found still false, because a missing entry is not an
        // error; otherwise ContinuousToControl maps the stored double to the control's host value.
        if (!take(key, kChunkValueDouble, &cell)) return 0;
        *value = continuous->ContinuousToControl(std::bit_cast<double>(cell));
    } else if (const CPluginControl_Discrete* discrete = AsDiscrete(control)) {
        uint64_t cell = 0;
        if (!take(key, kChunkValueLong, &cell)) return 0;
        *value = discrete->DiscreteToControl(static_cast<int32_t>(static_cast<uint32_t>(cell)));
    } else {
        return kBadControl;
    }
    *found = true;
    return 0;
}

void CControlsChunk::Restore(const CPluginControlList& controls, const protools::SFicPlugInChunk* chunk,
                             int32_t skipIndex, const ControlSetter& set) {
    Load(chunk);
    for (int32_t i = 1; i <= controls.Count(); ++i) {
        // Skipping before StoredValue means the skipped control takes no entry, so the controls
        // after it still line up with the entries under shared keys.
        if (i == skipIndex) continue;
        bool found = false;
        int32_t value = 0;
        // A control with no stored entry is never passed to `set` and keeps its value.
        if (StoredValue(controls, i, &found, &value) == 0 && found) set(i, value);
    }
}

int32_t CControlsChunk::Compare(const CPluginControlList& controls, const protools::SFicPlugInChunk* chunk,
                                int32_t skipIndex, uint8_t* equal) {
    if (chunk != nullptr && chunk->chunkID != kControlsChunkID) {
        *equal = 1;
        return 0;
    }
    *equal = 0;
    if (chunk == nullptr) return 0;
    Load(chunk);
    for (int32_t i = 1; i <= controls.Count(); ++i) {
        if (i == skipIndex) continue;
        CPluginControl* control = controls.Get(i);
        bool found = false;
        int32_t stored = 0;
        // Controls with nothing stored, and indices that StoredValue refuses, do not make the
        // chunk unequal.
        if (StoredValue(controls, i, &found, &stored) != 0 || !found) continue;
        if (const CPluginControl_Continuous* continuous = AsContinuous(control)) {
            // The current double also goes through ContinuousToControl, so both sides are host
            // values before their texts are compared. Values that differ by less than the text
            // shows count as equal.
            const int32_t current = continuous->ContinuousToControl(continuous->GetContinuousValue());
            if (valueText(*control, stored) != valueText(*control, current)) return 0;
        } else {
            // StoredValue gives a value only for a continuous or discrete control, so the control
            // here is discrete.
            const CPluginControl_Discrete* discrete = AsDiscrete(control);
            if (stored != discrete->DiscreteToControl(discrete->GetDiscreteValue())) return 0;
        }
    }
    *equal = 1;
    return 0;
}
