// The node IDs a MIDI-capable effect group hands out to its processes, so
// that no two open instances show their MIDI inputs under the same number.
// Main thread only; no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

class MIDINodeIDSet {
public:
    // Takes the lowest free ID at or above `nodeID` (at or above 1 when it
    // is 0), stores it back into `nodeID` and answers it. IDs below 0 are
    // taken as asked when free. Past the largest ID the search goes on from 1.
    int32_t ClaimNodeID(int32_t& nodeID);
    // Frees `nodeID`; nothing when it is not taken.
    void ReleaseNodeID(int32_t nodeID);

    bool Contains(int32_t nodeID) const { return ids.count(nodeID) != 0; }
    size_t Count() const { return ids.size(); }

private:
    std::set<int32_t> ids;
};
