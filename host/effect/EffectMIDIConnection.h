// A plug-in instance's connection to the engine's direct MIDI client
// service: its node ID (unique in its group), its registration as a client
// with the MIDI block its nodes live in, and the 'midi' settings chunk
// "MIDI Connection Data" that keeps the node ID in the host's session.
//
// The effect process that receives MIDI owns one connection and forwards
// its MIDI operations and its 'midi' chunk operations here; what only the
// process and its group can do (register with the engine under the
// process's own identity record, reach the group's node IDs, fill the chunk the way a
// product wants) it supplies through EffectMIDIConnectionOwner.
//
// Main thread only; no lock. The real-time render touches only the nodes'
// packet access (EffectMIDINodes.h), never this object.
#pragma once

#include <cstdint>

#include "host/effect/ChunkDataParser.h"
#include "host/effect/MIDINodeIDSet.h"
#include "platform/protools/ProToolsAbi.h"

// What a 'midi' restore answers when the chunk names no node ID or the
// connection is not open; nothing is changed then.
constexpr int32_t kMIDIChunkRefused = -7082;

inline constexpr uint32_t kMIDIChunkID = fourCC("midi");
inline constexpr char kMIDIChunkName[] = "MIDI Connection Data";
// The keys a 'midi' body may hold the node ID under, in the order a
// restore looks for them. This layer writes only the first.
inline constexpr char kMIDIInstanceIDKey[] = "Instance ID";
inline constexpr char kMIDINodeIDKey[] = "Node ID";
inline constexpr char kMIDIOMSNodeIDKey[] = "OMS Node ID";

// What the owning process supplies.
class EffectMIDIConnectionOwner {
public:
    // The process's group when it hands out node IDs (a MIDI-capable
    // group); null otherwise, and the node ID is then kept without claiming.
    virtual MIDINodeIDGroup* GroupNodeIDs() = 0;
    // Registers the process as a direct MIDI client of `version`, the block
    // given as both node arguments; the engine stores its client object in
    // `block->service`. The engine's 16-bit answer, sign-extended.
    virtual int32_t RegisterMIDIClient(int32_t version, protools::ProcessMIDIBlock* block) = 0;
    // Ends the registration of `service`; the engine's answer.
    virtual int32_t UnRegisterMIDIClient(protools::DirectMIDIClient* service) = 0;
    // Fills the connection's parser with the 'midi' body for the current
    // state and answers the chunk size (body + 56). A process with nothing
    // of its own to add answers connection.FillDefaultMIDIChunk().
    virtual int32_t FillMIDIChunk() = 0;

protected:
    ~EffectMIDIConnectionOwner() = default;
};

class EffectMIDIConnection {
public:
    // The highest service version a registration asks for first.
    static constexpr int32_t kMaxServiceVersion = 7;

    explicit EffectMIDIConnection(EffectMIDIConnectionOwner& owner);

    // Claims a node ID in the group (it may move up to the next free one)
    // and registers with the engine, trying versions 7 down to 1 until one
    // is taken with a client object. 0 once registered (also when the engine
    // answered 0 without a client for every version: the connection is then
    // open with service version 0 and its nodes refuse to open), else the
    // engine's last answer, with the node ID given back to the group. An
    // open connection answers 0 and does nothing.
    int32_t OpenMIDINode();
    // Ends the registration. On success the connection is closed, its block
    // cleared and its node ID given back to the group; when the engine
    // refuses, everything stays as it was. The engine's answer.
    int32_t CloseMIDINode();
    // Closes an open connection; 0 when it is not open.
    int32_t CloseIfOpen();

    // The body this layer writes: the node ID under "Instance ID" while open,
    // no entry while closed. Answers the chunk size.
    int32_t FillDefaultMIDIChunk();

    // The 'midi' chunk operations, for the process to forward.
    // Answers the size the owner's filler gives now, and keeps it as the size
    // the host's buffer will have. -7053 for a null `size`.
    int32_t GetMIDIChunkSize(int32_t* size);
    // Fills and writes `size` and the body; the other header fields are the
    // group's and type's. -333 when the body has outgrown the size last
    // announced (the host's buffer would be too small) or cannot be written.
    int32_t GetMIDIChunk(protools::SFicPlugInChunk* chunk);
    // Takes the node ID from the first long entry among "Instance ID",
    // "Node ID" and "OMS Node ID". Only when one is present and the
    // connection is open: the old ID is given back, the new one claimed (it
    // may move up to the next free one) and the open nodes are shown under
    // it. Otherwise -7082 and nothing changes. -7053 for a null chunk.
    int32_t SetMIDIChunk(const protools::SFicPlugInChunk* chunk);

    bool NodeOpen() const { return nodeOpen; }
    int32_t NodeID() const { return nodeID; }
    protools::ProcessMIDIBlock& Block() { return midiBlock; }
    const protools::ProcessMIDIBlock& Block() const { return midiBlock; }
    // The parser the 'midi' chunk is built in (a product's filler adds to it).
    ChunkDataParser& MIDIParser() { return midiParser; }

private:
    void RenameNodes();

    EffectMIDIConnectionOwner& owner;
    ChunkDataParser midiParser;
    int32_t midiChunkSize = 0;   // the size last announced; 0 before the host asked
    int32_t maxServiceVersion = kMaxServiceVersion;
    bool nodeOpen = false;
    int32_t nodeID = 0;
    protools::ProcessMIDIBlock midiBlock{};
};
