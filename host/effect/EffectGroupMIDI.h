// An effect group whose processes take MIDI: it hands out the node IDs under
// which its processes show their MIDI inputs, unique among them, and runs
// the host's routines without the framework's dispatch lock (MIDI-capable
// processes are driven by the host from several places at once, and the
// engine's MIDI service calls back into them).
//
// Host main thread; nothing locks.
#pragma once

#include <cstdint>

#include "host/effect/EffectGroup.h"
#include "host/effect/MIDINodeIDSet.h"

class CEffectGroupMIDI : public CEffectGroup, public MIDINodeIDGroup {
public:
    // Sets the dispatch locking level to 0 (process-wide).
    CEffectGroupMIDI();
    ~CEffectGroupMIDI() override;

    int32_t ClaimNodeID(int32_t& nodeID) override { return nodeIDs.ClaimNodeID(nodeID); }
    void ReleaseNodeID(int32_t nodeID) override { nodeIDs.ReleaseNodeID(nodeID); }

    const MIDINodeIDSet& NodeIDs() const { return nodeIDs; }

private:
    MIDINodeIDSet nodeIDs;
};
