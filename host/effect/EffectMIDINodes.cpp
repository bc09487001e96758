/*
 * Implements the node slots and their engine registration. A node claims a slot in its process's
 * ProcessMIDIBlock (one of sixteen channel slots, or the single all-channel slot), registers that
 * slot with the block's DirectMIDIClient, and later renames it, changes its channel or releases
 * it. Each engine call first checks for a service and a high enough serviceVersion: renaming needs
 * more than 1 and channel changes need more than 2. The real-time node reads its packets from the
 * service's packetBuffers. The destructor and DropSlot clear only the table entries that still
 * point at this node.
 */
#include "host/effect/EffectMIDINodes.h"

#include <utility>

using protools::DirectMIDIClient;
using protools::MIDIPacket;
using protools::MIDIPacketBuffer;
using protools::ProcessMIDIBlock;

namespace {

// Channel slots run from 0 to 15; a channelSlot outside that range, such as kNoSlot (256), means
// the node holds no slot.
constexpr int32_t kChannelSlots = 16;
// Bit 2 of an all-channel node's flags: it listens on channel 1.
constexpr int32_t kAllChannelOnChannelOne = 4;

}  // namespace

// ---- CEffectMIDINode ---------------------------------------------------------

CEffectMIDINode::CEffectMIDINode(ProcessMIDIBlock* midiBlock, int32_t nodeKind, std::string nodeName)
    : CEffectMIDIAbstractNode(std::move(nodeName)), block(midiBlock), kind(nodeKind) {}

CEffectMIDINode::~CEffectMIDINode() {
    if (!block) return;
    // The equality checks leave untouched any slot another node now holds; the engine is not told.
    if (HoldsChannelSlot() && block->channelSlots[channelSlot] == this) block->channelSlots[channelSlot] = nullptr;
    if (kind == kMIDIAllChannelNode && block->allChannelSlot == this) block->allChannelSlot = nullptr;
}

// A serviceVersion of 0 means no registration recorded a version, so the service pointer is used
// only after one did.
DirectMIDIClient* CEffectMIDINode::Service() const {
    return block && block->serviceVersion != 0 ? block->service : nullptr;
}

bool CEffectMIDINode::HoldsChannelSlot() const {
    return kind == kMIDIChannelNode && channelSlot >= 0 && channelSlot < kChannelSlots;
}

// Forgets the slot locally without telling the engine; ReleaseSlot closes the engine side first.
void CEffectMIDINode::DropSlot() {
    if (HoldsChannelSlot()) {
        if (block->channelSlots[channelSlot] == this) block->channelSlots[channelSlot] = nullptr;
        channelSlot = kNoSlot;
    } else if (kind == kMIDIAllChannelNode && block && block->allChannelSlot == this) {
        block->allChannelSlot = nullptr;
    }
}

int32_t CEffectMIDINode::Open(int32_t openFlags, uint8_t openChannel) {
    // The slot is claimed before registering because a channel registration hands channelSlot to
    // the engine.
    if (!KnownKind() || !Service() || open) return kMIDINodeRefused;
    if (const int32_t claimed = ClaimSlot()) return claimed;
    if (kind == kMIDIChannelNode) {
        if (const int32_t registered = RegisterWithHost(openFlags, name)) {
            DropSlot();
            return registered;
        }
        open = true;
        flags = openFlags;
        UpdateName(name);   // the engine shows the node under "<name> <node ID>"; its answer does not matter
        // The answer to the open is SetChannel's. A fresh node's channel is 1, so opening on
        // channel 1 answers 0 with no engine call. Any other channel needs serviceVersion above 2;
        // otherwise the node is left open but the call answers kMIDINodeRefused.
        return SetChannel(openChannel);
    }
    // Example: flags 0x10 on channel 1 register as 0x14; on channel 2 the flags become 0 and the
    // caller's flags are dropped.
    const int32_t allFlags = openChannel == 1 ? (openFlags | kAllChannelOnChannelOne) : 0;
    // An all-channel node registers with an empty name, and UpdateName refuses it later.
    if (const int32_t registered = RegisterWithHost(allFlags, std::string())) {
        DropSlot();
        return registered;
    }
    open = true;
    flags = allFlags;
    return 0;
}

// ---- CEffectMIDIBufferedNode -------------------------------------------------

int32_t CEffectMIDIBufferedNode::ReleaseSlot() {
    // Refuses only for an unknown kind or a null block; an all-channel node skips the engine close
    // and just drops its slot.
    if (!KnownKind() || !block) return kMIDINodeRefused;
    int32_t result = 0;
    if (kind == kMIDIChannelNode) {
        // The engine closes only a slot the block's table still gives this
        // node (a cleared block may have handed it to another since); the
        // node lets go of its slot either way.
        if (HoldsChannelSlot() && block->channelSlots[channelSlot] == this && block->serviceVersion != 0 &&
            block->service) {
            result = block->service->CloseChannelNode(channelSlot);
        }
    }
    DropSlot();
    // The node is marked closed even when the engine's close failed, and that failure is still
    // returned.
    open = false;
    return result;
}

int32_t CEffectMIDIBufferedNode::UpdateName(const std::string& newName) {
    // Example: serviceVersion 1 refuses the rename and keeps the old name. With version 2 and
    // blockNodeID 5, "Synth" is shown as "Synth 5".
    if (kind != kMIDIChannelNode || !open || !HoldsChannelSlot() || !block || block->serviceVersion <= 1 ||
        !block->service) {
        return kMIDINodeRefused;
    }
    name = newName;
    const std::string shown = name + " " + std::to_string(block->blockNodeID);
    // The engine's answer is not checked; 0 is returned once the call is made.
    block->service->NameChannelNode(channelSlot, shown.c_str());
    return 0;
}

int32_t CEffectMIDIBufferedNode::ClaimSlot() {
    if (!KnownKind() || !block) return kMIDINodeRefused;
    if (kind == kMIDIAllChannelNode) {
        // Claiming twice answers 0; an all-channel slot held by another node is refused.
        if (block->allChannelSlot == this) return 0;
        if (block->allChannelSlot) return kMIDINodeRefused;
        block->allChannelSlot = this;
        return 0;
    }
    if (HoldsChannelSlot() && block->channelSlots[channelSlot] == this) return 0;
    // The first free slot wins. With slots 0 and 1 taken, a new channel node gets slot 2; with all
    // sixteen taken it is refused.
    for (int32_t slot = 0; slot < kChannelSlots; ++slot) {
        if (!block->channelSlots[slot]) {
            block->channelSlots[slot] = this;
            channelSlot = slot;
            return 0;
        }
    }
    return kMIDINodeRefused;
}

int32_t CEffectMIDIBufferedNode::SetChannel(uint8_t newChannel) {
    if (!KnownKind()) return kMIDINodeRefused;
    // An unchanged channel answers 0 before any open or service check, even on a closed node.
    if (newChannel == channel) return 0;
    if (kind != kMIDIChannelNode || !open || !HoldsChannelSlot() || !block || block->serviceVersion <= 2 ||
        !block->service) {
        return kMIDINodeRefused;
    }
    block->service->SetNodeChannel(channelSlot, newChannel);
    // The channel is recorded whatever the engine's call did.
    channel = newChannel;
    return 0;
}

// ---- CEffectMIDIRTASBufferedNode ---------------------------------------------

CEffectMIDIRTASBufferedNode::CEffectMIDIRTASBufferedNode(ProcessMIDIBlock* midiBlock, int32_t nodeKind,
                                                         std::string nodeName, int32_t extraWord)
    : CEffectMIDIBufferedNode(midiBlock, nodeKind, std::move(nodeName)), extra(extraWord) {}

int32_t CEffectMIDIRTASBufferedNode::RegisterWithHost(int32_t registerFlags, const std::string& hostName) {
    DirectMIDIClient* service = Service();
    if (!KnownKind() || !service) return kMIDINodeRefused;
    if (kind == kMIDIAllChannelNode) return service->OpenAllChannelNode(registerFlags);
    if (!HoldsChannelSlot()) return kMIDINodeRefused;
    // The extra word from the constructor is passed only to channel registrations.
    return service->OpenChannelNode(channelSlot, hostName.c_str(), registerFlags, extra);
}

const MIDIPacketBuffer* CEffectMIDIRTASBufferedNode::Buffer() const {
    const DirectMIDIClient* service = Service();
    if (!service || !service->packetBuffers) return nullptr;
    int32_t entry = 0;
    if (kind == kMIDIAllChannelNode) {
        entry = protools::kAllChannelPacketEntry;
    } else if (HoldsChannelSlot()) {
        // Example: slot 0 reads entry 1 and slot 15 reads entry 16, leaving room for
        // kAllChannelPacketEntry.
        entry = 1 + channelSlot;
    } else {
        return nullptr;
    }
    const MIDIPacketBuffer* buffer = service->packetBuffers[entry];
    // An empty buffer is treated like a missing one, so a count of 0 also gives null packets.
    if (!buffer || buffer->count <= 0 || !buffer->packets) return nullptr;
    return buffer;
}

int32_t CEffectMIDIRTASBufferedNode::GetNumPackets() const {
    const MIDIPacketBuffer* buffer = Buffer();
    // The count and the packets each look up the buffer on their own, and both fall back to 0 and
    // null when Buffer finds nothing.
    return buffer ? buffer->count : 0;
}

const MIDIPacket* CEffectMIDIRTASBufferedNode::GetPackets() const {
    const MIDIPacketBuffer* buffer = Buffer();
    return buffer ? buffer->packets : nullptr;
}
