// A stand-in for the effect process that owns a MIDI connection: it
// registers through the plug-in's engine stubs (so the simulated engine's
// MIDI client answers) and reaches a node-ID set that plays its group's.
#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "host/core/HostLibraryStubs.h"
#include "host/effect/EffectMIDIConnection.h"
#include "host/effect/EffectMIDINodes.h"

class MIDITestOwner final : public EffectMIDIConnectionOwner {
public:
    explicit MIDITestOwner(MIDINodeIDGroup* groupIDs) : group(groupIDs) {}

    MIDINodeIDGroup* GroupNodeIDs() override { return group; }
    int32_t RegisterMIDIClient(int32_t version, protools::ProcessMIDIBlock* block) override {
        versionsTried.push_back(version);
        protools::SFicPlugInSpec plugInSpec{};
        plugInSpec.manufacturerID = fourCC("XXXX");
        return FicRegisterDirectMIDIClient(version, block, &plugInSpec, block);
    }
    int32_t UnRegisterMIDIClient(protools::DirectMIDIClient* service) override {
        return FicUnRegisterDirectMIDIClient(service);
    }
    // A product may add its own entry after the connection's.
    int32_t FillMIDIChunk() override {
        const int32_t size = connection.FillDefaultMIDIChunk();
        if (!addNodeIDEntry) return size;
        connection.MIDIParser().AddLong(kMIDINodeIDKey, connection.NodeID());
        return connection.MIDIParser().GetChunkSize();
    }

    MIDINodeIDGroup* group;
    bool addNodeIDEntry = false;
    std::vector<int32_t> versionsTried;
    EffectMIDIConnection connection{*this};
};

// A settings chunk in a word-aligned buffer.
class ChunkBuffer {
public:
    explicit ChunkBuffer(int32_t bytes) : words((static_cast<size_t>(bytes) + 3) / 4, 0xA5A5A5A5u) {}
    protools::SFicPlugInChunk* chunk() { return reinterpret_cast<protools::SFicPlugInChunk*>(words.data()); }
    const unsigned char* body() const { return reinterpret_cast<const unsigned char*>(words.data()) + 56; }

    // A 'midi' chunk holding long entries of the given names and values.
    static ChunkBuffer withLongs(const std::vector<std::pair<const char*, int32_t>>& entries) {
        ChunkDataParser parser;
        for (const auto& entry : entries) parser.AddLong(entry.first, entry.second);
        ChunkBuffer buffer(parser.GetChunkSize());
        std::memset(buffer.words.data(), 0, buffer.words.size() * 4);
        buffer.chunk()->chunkID = kMIDIChunkID;
        parser.WriteChunk(buffer.chunk());
        return buffer;
    }

private:
    std::vector<uint32_t> words;
};
