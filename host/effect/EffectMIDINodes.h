// MIDI nodes: each node is one MIDI input that the host lists for a plug-in
// instance, either one of sixteen channel inputs or the single all-channel
// input. A node takes a slot in its process's MIDI block, registers itself
// with the engine's direct MIDI client (the block's `service`) and, for the
// real-time kind, hands the render the packets the engine received for its
// slot since the last block.
//
// Everything but the packet access runs on the host's main thread. The nodes
// are plain objects without a virtual destructor: the process that makes one
// deletes it as its most derived type. A node that is destroyed while it
// still holds a slot takes itself out of the block's tables (without telling
// the engine), so the block never points at a dead node.
#pragma once

#include <cstdint>
#include <string>

#include "platform/protools/ProToolsAbi.h"

// What a node operation answers when it cannot be done: a node of an unknown
// kind, no usable service version, a closed node asked to rename or change
// channel, an open node asked to open, or no free slot.
constexpr int32_t kMIDINodeRefused = -9145;

enum EffectMIDINodeKind : int32_t {
    kMIDIChannelNode = 0,     // one of the sixteen channel slots
    kMIDIAllChannelNode = 1,  // the block's all-channel slot
};

// The operations the process's MIDI block knows its nodes by, in the order
// of their table.
class CEffectMIDIAbstractNode {
public:
    // Gives the node's slot back (closing it with the engine when there is one).
    virtual int32_t ReleaseSlot() = 0;
    // Takes `newName` and shows the node to the engine as "<name> <node ID>".
    virtual int32_t UpdateName(const std::string& newName) = 0;
    // Takes a free slot of the node's kind.
    virtual int32_t ClaimSlot() = 0;
    // Opens the node's slot with the engine.
    virtual int32_t RegisterWithHost(int32_t flags, const std::string& hostName) = 0;
    // Sets the MIDI channel the engine feeds the node from.
    virtual int32_t SetChannel(uint8_t channel) = 0;

    std::string name;

protected:
    CEffectMIDIAbstractNode() = default;
    explicit CEffectMIDIAbstractNode(std::string nodeName) : name(std::move(nodeName)) {}
    ~CEffectMIDIAbstractNode() = default;
};

class CEffectMIDINode : public CEffectMIDIAbstractNode {
public:
    // The slot number of a node that holds none.
    static constexpr int32_t kNoSlot = 256;

    // Opens the node: claims a slot, registers it with the engine, names it
    // and sets its channel (a channel node), or registers the all-channel
    // node with `flags` plus bit 2 when `channel` is 1 and with 0 otherwise.
    // 0, kMIDINodeRefused, or the engine's answer. A registration the engine
    // refuses gives the slot back.
    int32_t Open(int32_t flags, uint8_t channel);

    int32_t ChannelSlot() const { return channelSlot; }
    int32_t Flags() const { return flags; }
    bool IsOpen() const { return open; }
    uint8_t Channel() const { return channel; }
    int32_t Kind() const { return kind; }

protected:
    // `block` is the owning process's MIDI block; `kind` an EffectMIDINodeKind
    // (any other value makes every operation answer kMIDINodeRefused).
    CEffectMIDINode(protools::ProcessMIDIBlock* block, int32_t kind, std::string name);
    ~CEffectMIDINode();

    // The engine's client when it gave one and the version it took; null
    // when the block has no usable service.
    protools::DirectMIDIClient* Service() const;
    bool KnownKind() const { return kind == kMIDIChannelNode || kind == kMIDIAllChannelNode; }
    bool HoldsChannelSlot() const;
    void DropSlot();

    int32_t channelSlot = kNoSlot;
    int32_t flags = 0;
    bool open = false;
    protools::ProcessMIDIBlock* block;
    uint8_t channel = 1;
    int32_t kind;
};

// A node whose packets the engine buffers between blocks.
class CEffectMIDIBufferedNode : public CEffectMIDINode {
public:
    int32_t ReleaseSlot() override;
    int32_t UpdateName(const std::string& newName) override;
    int32_t ClaimSlot() override;
    int32_t SetChannel(uint8_t newChannel) override;

protected:
    using CEffectMIDINode::CEffectMIDINode;
    ~CEffectMIDIBufferedNode() = default;
};

// The node a real-time render reads its MIDI from.
class CEffectMIDIRTASBufferedNode final : public CEffectMIDIBufferedNode {
public:
    // `extra` is handed to the engine when a channel node registers.
    CEffectMIDIRTASBufferedNode(protools::ProcessMIDIBlock* block, int32_t kind, std::string name,
                                int32_t extra);

    int32_t RegisterWithHost(int32_t flags, const std::string& hostName) override;

    // The packets the engine received for this node's slot since the last
    // block: a count and the first packet. Any thread; two reads of the
    // engine's buffer, no lock, no allocation. The engine's values are not
    // trusted: a negative count, a null packet pointer, a missing buffer or
    // a node without a slot give 0 packets and null.
    int32_t GetNumPackets() const;
    const protools::MIDIPacket* GetPackets() const;

private:
    const protools::MIDIPacketBuffer* Buffer() const;

    int32_t extra;
};
