/*
 * Implements the life cycle of the connection. OpenMIDINode claims a node ID from the owner's
 * group and registers the MIDI block with the engine. CloseMIDINode unregisters the block and
 * gives the ID back. The chunk methods build, write and restore the 'midi' body in midiParser,
 * going through the owner's FillMIDIChunk. SetMIDIChunk moves an open connection to a stored node
 * ID and renames its nodes, so a restore has effect only after OpenMIDINode has succeeded.
 */
#include "host/effect/EffectMIDIConnection.h"

#include "host/core/DAEError.h"
#include "host/effect/EffectMIDINodes.h"

using protools::ProcessMIDIBlock;
using protools::SFicPlugInChunk;

EffectMIDIConnection::EffectMIDIConnection(EffectMIDIConnectionOwner& connectionOwner) : owner(connectionOwner) {}

int32_t EffectMIDIConnection::OpenMIDINode() {
    if (nodeOpen) return kDAENoErr;
    MIDINodeIDGroup* group = owner.GroupNodeIDs();
    if (group) group->ClaimNodeID(nodeID);
    // The block carries the ID the group actually gave, which may have moved up, because the node
    // names shown to the engine append blockNodeID.
    midiBlock.blockNodeID = nodeID;
    int32_t result = kDAENoErr;
    // Example: if the engine only takes version 3, versions 7 to 4 either answer nonzero or leave
    // service null, and version 3 breaks the loop with serviceVersion 3. If every version fails,
    // result holds the answer for version 1.
    for (int32_t version = maxServiceVersion; version >= 1; --version) {
        // Only a client stored by this attempt counts as the engine's answer.
        midiBlock.service = nullptr;
        result = owner.RegisterMIDIClient(version, &midiBlock);
        if (result == kDAENoErr && midiBlock.service) {
            midiBlock.serviceVersion = version;
            break;
        }
    }
    if (result != kDAENoErr) {
        // Nothing is registered: the claimed ID must not stay taken, as no
        // close will come to give it back.
        if (group) group->ReleaseNodeID(nodeID);
        return result;
    }
    nodeOpen = true;
    return kDAENoErr;
}

int32_t EffectMIDIConnection::CloseMIDINode() {
    // There is no open check here, and CloseIfOpen supplies it; the engine is asked about whatever
    // service the block holds.
    const int32_t result = owner.UnRegisterMIDIClient(midiBlock.service);
    if (result != kDAENoErr) return result;   // still registered: keep the ID and the block
    nodeOpen = false;
    // Resetting the block zeroes serviceVersion, so any node still pointing at it sees no usable
    // service.
    midiBlock = ProcessMIDIBlock{};
    if (MIDINodeIDGroup* group = owner.GroupNodeIDs()) group->ReleaseNodeID(nodeID);
    return kDAENoErr;
}

int32_t EffectMIDIConnection::CloseIfOpen() { return nodeOpen ? CloseMIDINode() : kDAENoErr; }

int32_t EffectMIDIConnection::FillDefaultMIDIChunk() {
    midiParser.Clear();
    if (nodeOpen) midiParser.AddLong(kMIDIInstanceIDKey, nodeID);
    return midiParser.GetChunkSize();
}

int32_t EffectMIDIConnection::GetMIDIChunkSize(int32_t* size) {
    if (!size) return kDAENilValue;
    // The size is remembered so that GetMIDIChunk can detect a body that grew after the host sized
    // its buffer.
    midiChunkSize = owner.FillMIDIChunk();
    *size = midiChunkSize;
    return kDAENoErr;
}

int32_t EffectMIDIConnection::GetMIDIChunk(SFicPlugInChunk* chunk) {
    if (!chunk) return kDAENilValue;
    const int32_t size = owner.FillMIDIChunk();
    // Example: if 60 bytes were announced and the body now fills 64, the answer is -333. A
    // midiChunkSize of 0, meaning the host never asked, skips the check.
    if (midiChunkSize != 0 && size > midiChunkSize) return ChunkDataParser::kWriteFailed;
    return midiParser.WriteChunk(chunk);
}

int32_t EffectMIDIConnection::SetMIDIChunk(const SFicPlugInChunk* chunk) {
    if (!chunk) return kDAENilValue;
    midiParser.ParseChunk(chunk);
    int32_t restored = 0;
    // Short-circuit evaluation means the first key found wins and the later keys are not read.
    const bool found = midiParser.GetLong(kMIDIInstanceIDKey, &restored) ||
                       midiParser.GetLong(kMIDINodeIDKey, &restored) ||
                       midiParser.GetLong(kMIDIOMSNodeIDKey, &restored);
    if (!found || !nodeOpen) return kMIDIChunkRefused;
    MIDINodeIDGroup* group = owner.GroupNodeIDs();
    // The ID is released before the claim, so the current ID does not count as taken when the
    // restored ID is the same one.
    if (group) group->ReleaseNodeID(nodeID);
    nodeID = restored;
    if (group) group->ClaimNodeID(nodeID);
    midiBlock.blockNodeID = nodeID;
    RenameNodes();
    return kDAENoErr;
}

void EffectMIDIConnection::RenameNodes() {
    // All three tables are walked over all sixteen slots, so every open node is re-shown under the
    // new blockNodeID.
    for (int32_t slot = 0; slot < 16; ++slot) {
        for (CEffectMIDIAbstractNode* node :
             {midiBlock.channelSlots[slot], midiBlock.thirdNodeTable[slot], midiBlock.secondNodeTable[slot]}) {
            if (node) node->UpdateName(node->name);   // a node that cannot be renamed keeps its name
        }
    }
}
