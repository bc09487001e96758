// The controls chunk 'elck' of an effect process: the value of every
// continuous control (as a double, "d_" entry) and every discrete control
// (as an integer, "l_" entry), except the excluded ones (the master bypass),
// keyed by the control's four-character ID. Numeric IDs below 2^24 give the
// empty key, so such controls are told apart only by their order: writing,
// restoring and comparing all walk the controls by ascending index, and the
// body codec's name search goes on from its last hit.
//
// Used by the process on the host's main thread; takes no lock. Chunks are
// untrusted: the codec reads nothing outside a chunk's `size`, and stored
// values are mapped into each control's range before they are applied.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/effect/ChunkDataParser.h"
#include "platform/FourCC.h"
#include "platform/protools/ProToolsAbi.h"

class CPluginControlList;

inline constexpr uint32_t kControlsChunkID = fourCC("elck");
inline constexpr char kControlsChunkName[] = "Complete Controls State";

// The key of a control: its ID as four characters, first character in the
// most significant byte, cut at the first zero byte ('bypa' → "bypa", 2 → "").
std::string ControlsChunkKey(int32_t controlID);

class CControlsChunk {
public:
    // Host error code for a control index with no control, or a control
    // neither continuous nor discrete.
    static constexpr int32_t kBadControl = -7401;

    // Leaves controls with this ID out of the chunk.
    void ExcludeControlID(int32_t controlID) { excluded_.insert(controlID); }
    bool IsExcluded(int32_t controlID) const { return excluded_.count(controlID) != 0; }
    int32_t ExcludedCount() const { return static_cast<int32_t>(excluded_.size()); }
    // Excludes the control at `index` when it is discrete with a non-zero
    // ID (how a master bypass control stays out of the chunk); false otherwise.
    bool ExcludeMasterBypass(const CPluginControlList& controls, int32_t index);
    // Controls minus excluded IDs; 0 means the process has nothing to save
    // in this chunk and hides it.
    int32_t SavableCount(const CPluginControlList& controls) const;

    // Rebuilds the parser's entries from the controls' current values.
    void Fill(const CPluginControlList& controls);
    // The chunk's size with its header, computed at the first call and kept
    // (the keys and the number of controls never change).
    int32_t GetSize(const CPluginControlList& controls);
    // Fills the chunk's `size` and body (`chunk` holds GetSize() bytes);
    // 0, or ChunkDataParser::kWriteFailed.
    int32_t Write(const CPluginControlList& controls, protools::SFicPlugInChunk* chunk);
    // Parses a chunk for the lookups below (a null chunk gives no entries).
    void Load(const protools::SFicPlugInChunk* chunk);

    // The host value stored in the loaded chunk for the control at `index`,
    // taken from the next entry under the control's key that this pass has
    // not handed out yet (controls are asked in ascending index order):
    // kBadControl when there is no control there or it is of neither kind;
    // otherwise 0, with *found false when the chunk holds no entry of the
    // control's kind under its key.
    int32_t StoredValue(const CPluginControlList& controls, int32_t index, bool* found, int32_t* value);

    // Called with (control index, host value) for every control restored;
    // its result is the process's (ignored by Restore).
    using ControlSetter = std::function<int32_t(int32_t index, int32_t value)>;
    // Loads `chunk` and hands every stored control value to `set`, skipping
    // the control at `skipIndex` (the master bypass; 0 for none). Controls
    // without an entry keep their values.
    void Restore(const CPluginControlList& controls, const protools::SFicPlugInChunk* chunk, int32_t skipIndex,
                 const ControlSetter& set);
    // *equal: whether `chunk` matches the current values. A chunk of another
    // ID counts as equal; continuous values count as equal when the host
    // would show the same value text, discrete ones when their host values
    // agree; a control with nothing stored counts as equal. Returns 0.
    int32_t Compare(const CPluginControlList& controls, const protools::SFicPlugInChunk* chunk, int32_t skipIndex,
                    uint8_t* equal);

    ChunkDataParser& Parser() { return parser_; }

private:
    bool take(const std::string& key, int32_t kind, uint64_t* cell);

    ChunkDataParser parser_;
    std::vector<bool> used_;   // entries of the loaded chunk handed out so far
    std::set<int32_t> excluded_;
    int32_t size_ = 0;
};
