// An effect process that takes MIDI: on top of a real-time or offline
// effect process (EffectBase is CEffectProcessRTAS or CEffectProcessAS) it
// owns the process's MIDI connection (EffectMIDIConnection.h): its node ID,
// claimed in the group when the group is MIDI-capable, its registration as
// a direct MIDI client of the engine under the process's own plug-in identity record,
// and the 'midi' settings chunk "MIDI Connection Data", which it lists in
// its chunk table and answers itself.
//
// A product derives from it and opens the connection (OpenMIDINode) while
// it is set up; host selector 144 closes it again. A process destroyed
// while still registered ends its registration first, so the engine never
// keeps a client whose node block is gone.
//
// Host main thread; nothing locks. The render reads MIDI only through the
// nodes a product opens on MIDIBlock().
#pragma once

#include <cstdint>

#include "host/process/ProcessType.h"
#include "host/effect/EffectChunkTable.h"
#include "host/effect/EffectGroupMIDI.h"
#include "host/effect/EffectMIDIConnection.h"

template <class EffectBase>
class CEffectProcessMIDI : public EffectBase, protected EffectMIDIConnectionOwner {
public:
    using SFicPlugInChunk = protools::SFicPlugInChunk;

    CEffectProcessMIDI() { this->AddChunk(kMIDIChunkID, kMIDIChunkName, CEffectChunkTable::kPlaceholderSize); }
    ~CEffectProcessMIDI() override { midi.CloseIfOpen(); }

    // ---- chunks: 'midi' here, every other ID as the effect process ----------------------
    int32_t GetChunkSize(uint32_t chunkID, int32_t* size) override {
        return chunkID == kMIDIChunkID ? midi.GetMIDIChunkSize(size) : EffectBase::GetChunkSize(chunkID, size);
    }
    int32_t GetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) override {
        return chunkID == kMIDIChunkID ? midi.GetMIDIChunk(chunk) : EffectBase::GetChunk(chunkID, chunk);
    }
    int32_t SetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) override {
        return chunkID == kMIDIChunkID ? midi.SetMIDIChunk(chunk) : EffectBase::SetChunk(chunkID, chunk);
    }
    // Closes an open registration (undoing a failed set-up, or before the
    // host deletes the process); 0 when there is none.
    int32_t HandleSelector144() override { return midi.CloseIfOpen(); }

    // ---- operations of this class ----------------------------------------------------------
    // Claims a node ID and registers with the engine at the highest version
    // it takes, 7 down to 1. 0 once registered, else the engine's answer.
    virtual int32_t OpenMIDINode() { return midi.OpenMIDINode(); }
    // Ends the registration; the node ID is given back only when the engine
    // agreed. The engine's answer.
    virtual int32_t CloseMIDINode() { return midi.CloseMIDINode(); }
    // Fills the 'midi' body and answers the chunk size: the node ID under
    // "Instance ID" while registered, no entry otherwise. A product may
    // write its own body (through MIDIConnection().MIDIParser()).
    int32_t FillMIDIChunk() override { return midi.FillDefaultMIDIChunk(); }

    EffectMIDIConnection& MIDIConnection() { return midi; }
    const EffectMIDIConnection& MIDIConnection() const { return midi; }
    // The block the process's MIDI nodes live in.
    protools::ProcessMIDIBlock& MIDIBlock() { return midi.Block(); }

protected:
    // ---- EffectMIDIConnectionOwner -------------------------------------------------------
    // The type's group when it hands out node IDs.
    MIDINodeIDGroup* GroupNodeIDs() override {
        CProcessType* owner = this->type;
        return owner ? dynamic_cast<CEffectGroupMIDI*>(owner->Group()) : nullptr;
    }
    int32_t RegisterMIDIClient(int32_t version, protools::ProcessMIDIBlock* block) override {
        return RegisterDirectMIDIClient(version, this, block, block);
    }
    int32_t UnRegisterMIDIClient(protools::DirectMIDIClient* service) override {
        return UnRegisterDirectMIDIClient(service);
    }

private:
    EffectMIDIConnection midi{*this};
};
