#include "host/effect/MIDINodeIDSet.h"

#include <limits>

int32_t MIDINodeIDSet::ClaimNodeID(int32_t& nodeID) {
    int32_t candidate = nodeID == 0 ? 1 : nodeID;
    // Every step passes one taken ID, so the walk ends within Count() + 1
    // steps; after the largest ID it carries on from 1 rather than overflow.
    while (ids.count(candidate)) {
        candidate = candidate == std::numeric_limits<int32_t>::max() ? 1 : candidate + 1;
    }
    ids.insert(candidate);
    nodeID = candidate;
    return candidate;
}

void MIDINodeIDSet::ReleaseNodeID(int32_t nodeID) { ids.erase(nodeID); }
