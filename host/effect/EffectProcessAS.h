// The offline (AudioSuite) effect process. The host hands it audio through
// connection records it connects to the process's numbered ports, copies
// the first input's settings to the outputs with selector 101, and asks for
// each processing pass with selector 105; the product does the work in
// RenderAudio, reaching the records through GetInputConnection and
// GetOutputConnection.
//
// The two connection tables have a fixed 48 slots each and live in the
// object from construction. When a real-time type creates the process it
// also gets a host adaptor without a render function of its own: the
// adaptor's default render callbacks then fill the records from the host's
// real-time engine and render through selector 105 on that thread.
//
// Host main thread, except HandleSelector105 and RenderAudio, which run on
// the real-time thread when the process has an adaptor. `bypassed` is the
// one field both threads touch; it is atomic.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "host/effect/AdaptorPlugIn.h"
#include "host/effect/EffectConnections.h"
#include "host/effect/EffectProcess.h"
#include "platform/protools/ProToolsAbi.h"

class CEffectProcessAS : public CEffectProcess, public IAdaptorProcess {
public:
    static constexpr int32_t kConnectionCount = 48;

    // Both tables empty, not bypassed, no adaptor.
    CEffectProcessAS();
    // The adaptor, if any, goes with the process.
    ~CEffectProcessAS() override;

    // ---- CProcess operations answered here ---------------------------------------------
    // The effect process's initialisation, then FinishInitialize.
    void Initialize() override;
    // Takes the adaptor down (waiting for a render using it) before the
    // base's uninitialisation, so no render reaches a process being
    // destroyed. The tables stay.
    void Uninitialize() override;
    int32_t IsInputConnected(int32_t port, uint8_t* connected) override;
    int32_t IsOutputFree(int32_t port, uint8_t* free) override;
    int32_t IsOutputConnected(int32_t port, uint8_t* connected) override;
    // As the real-time process: -7106 outside 1..48, -7100 / -7101 for a
    // taken slot, -7107 disconnecting an empty one; the extra input's port
    // raises or lowers the state flag.
    int32_t ConnectInput(int32_t port, intptr_t connection) override;
    int32_t DisconnectInput(int32_t port) override;
    int32_t ConnectOutput(int32_t port, intptr_t connection) override;
    int32_t DisconnectOutput(int32_t port) override;
    // The bypass control also sets `bypassed` (on for a positive value).
    int32_t ApplyControlValue(int32_t index, int32_t value) override;
    // Every connected output among the process's outputs takes the two
    // setting words of input 1; nothing without input 1. A failing output
    // count is thrown as CDAEError. 0.
    int32_t HandleSelector101() override;
    int32_t GetDelaySamples(int16_t* samples) override;
    int32_t GetDefaultConnectionFormat(int16_t a, int16_t b, char* format) override;
    int32_t CheckConnectionFormat(int16_t a, int16_t b, char* format) override;
    // `count` += RenderAudio(bypassed) (wrapping as 32 bits); 0. A null
    // count answers -7053 and renders nothing.
    int32_t HandleSelector105(int32_t* count) override;
    // `count` += AnswerSelector104(bypassed); 0. A null count: -7053.
    int32_t HandleSelector104(int32_t* count) override;
    // Key 5 goes through GetPluginString5 and answers its result.
    int32_t GetPluginString(int32_t which, uint8_t* text) override;

    // ---- operations of this class ------------------------------------------------------
    // Run at the end of Initialize; nothing here.
    virtual void FinishInitialize();
    // One processing pass over whatever the connection records hold; answers
    // the count to add to the host's (the frames rendered). May run on the
    // real-time thread (see above); may throw there, which fails the block.
    virtual int32_t RenderAudio(bool bypassed) = 0;
    // The count selector 104 adds; 0 here.
    virtual int32_t AnswerSelector104(bool bypassed);
    // May rewrite plug-in string 5 (a C string of up to 255 characters);
    // its result is the host's answer. -7000 here.
    virtual int32_t GetPluginString5(char* text);

    // ---- not virtual --------------------------------------------------------------------
    // The record in slot `index` (port number - 1); null for an empty slot
    // or an index beyond the table.
    protools::HostConnection* GetInputConnection(uint32_t index) const;
    protools::HostConnection* GetOutputConnection(uint32_t index) const;
    // Builds the adaptor (with the default render callbacks) and describes
    // it to the host: 0, -9006 without an object, or the 32-bit error code
    // building it threw (the adaptor is then left as it was). Called by the
    // real-time type's process creation.
    int32_t CreateAdaptor(protools::PlugInIdentity identity);

    bool Bypassed() const { return bypassed.load(std::memory_order_relaxed); }
    CAdaptorPlugIn* Adaptor() const { return adaptor.get(); }

    // ---- IAdaptorProcess ---------------------------------------------------------------
    CProcess* AdaptedProcessPart() override { return this; }
    int32_t GetAdaptedTypeName(unsigned char* name, int16_t room) override {
        return AdaptedTypeName(type, name, room);
    }
    int32_t GetAdaptedTypeProperty(int32_t selector) override { return AdaptedTypeProperty(type, selector); }
    int16_t GetAdaptedNumInputs() override { return static_cast<int16_t>(GetNumInputChannels()); }
    int16_t GetAdaptedNumOutputs() override { return static_cast<int16_t>(GetNumOutputChannels()); }
    int32_t GetAdaptedNumStems() override { return AdaptedNumStems(*this); }
    int32_t GetAdaptedStemInfo(int32_t index, int32_t words[3]) override {
        return AdaptedStemInfo(*this, index, words);
    }
    protools::HostConnection** AdaptedInputConnections() override { return inputConnections; }
    protools::HostConnection** AdaptedOutputConnections() override { return outputConnections; }
    int32_t AdaptedConnectionCount() override { return kConnectionCount; }
    int32_t RenderAdaptedBlock(int32_t* count) override { return HandleSelector105(count); }
    void SetAdaptedMetersUpdated() override { MetersUpdatedFlag().Set(); }

private:
    CEffectPorts ports() { return CEffectPorts(*this, inputConnections, outputConnections, kConnectionCount); }

    std::atomic<bool> bypassed{false};
    protools::HostConnection* inputConnections[kConnectionCount];
    protools::HostConnection* outputConnections[kConnectionCount];
    std::unique_ptr<CAdaptorPlugIn> adaptor;
};
