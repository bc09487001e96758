// The node IDs a MIDI-capable effect group hands out to its processes, so
// that no two open instances show their MIDI inputs under the same number.
// Main thread only; no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

// What hands out node IDs: the MIDI-capable group (which keeps a
// MIDINodeIDSet and may answer through it or decide otherwise).
class MIDINodeIDGroup {
public:
    // Takes a free ID at or above `nodeID`, stores it back and answers it.
    virtual int32_t ClaimNodeID(int32_t& nodeID) = 0;
    // Frees `nodeID`; nothing when it is not taken.
    virtual void ReleaseNodeID(int32_t nodeID) = 0;

protected:
    ~MIDINodeIDGroup() = default;
};

class MIDINodeIDSet final : public MIDINodeIDGroup {
public:
    // Takes the lowest free ID at or above `nodeID` (at or above 1 when it
    // is 0), stores it back into `nodeID` and answers it. IDs below 0 are
    // taken as asked when free. Past the largest ID the search goes on from 1.
    int32_t ClaimNodeID(int32_t& nodeID) override;
    void ReleaseNodeID(int32_t nodeID) override;

    bool Contains(int32_t nodeID) const { return ids.count(nodeID) != 0; }
    size_t Count() const { return ids.size(); }

private:
    std::set<int32_t> ids;
};
