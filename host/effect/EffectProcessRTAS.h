// The real-time effect process: an effect process that joins the host's
// real-time audio graph. It keeps one connection table per direction (one
// slot per port number, index = port - 1) through which the host connects
// and disconnects its ports, the buffer tables its render callback fills
// for every block, a bypass flag following the master bypass control, and
// the adaptor that lists it with the host's object registry and carries
// RenderCallback as its worker's callback.
//
// The connection tables and their routines are the offline process's too
// (EffectConnections.h).
//
// Host main thread, except RenderCallback and RenderAudio, which run on the
// host's real-time thread. `bypassed` is the one field both threads touch
// while rendering; it is atomic.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "host/effect/AdaptorPlugIn.h"
#include "host/effect/EffectConnections.h"
#include "host/effect/EffectProcess.h"
#include "platform/protools/ProToolsAbi.h"

class CEffectProcessRTAS : public CEffectProcess, public IAdaptorProcess {
public:
    static constexpr int32_t kDefaultConnectionCount = 48;

    CEffectProcessRTAS();
    ~CEffectProcessRTAS() override;

    // ---- CProcess operations answered here ---------------------------------------------
    // The effect process's initialisation, then fresh, empty tables of
    // `connectionCount` slots.
    void Initialize() override;
    // Tables and adaptor go (the adaptor leaves the host registry).
    void Uninitialize() override;
    int32_t IsInputConnected(int32_t port, uint8_t* connected) override;
    int32_t IsOutputFree(int32_t port, uint8_t* free) override;
    int32_t IsOutputConnected(int32_t port, uint8_t* connected) override;
    // `connection` is the address of the host's connection record. The
    // extra input's port raises (connect) or lowers (disconnect) the state
    // flag whether or not the table takes the change.
    int32_t ConnectInput(int32_t port, intptr_t connection) override;
    int32_t DisconnectInput(int32_t port) override;
    int32_t ConnectOutput(int32_t port, intptr_t connection) override;
    int32_t DisconnectOutput(int32_t port) override;
    // The bypass control also sets `bypassed` (on for a positive value).
    int32_t ApplyControlValue(int32_t index, int32_t value) override;
    int32_t GetDelaySamples(int16_t* samples) override;
    // Key 5 goes through GetPluginString5 and answers 0.
    int32_t GetPluginString(int32_t which, uint8_t* text) override;
    int32_t GetDefaultConnectionFormat(int16_t a, int16_t b, char* format) override;
    int32_t CheckConnectionFormat(int16_t a, int16_t b, char* format) override;

    // ---- operations of this class ------------------------------------------------------
    // Slots per table; ignored once initialised.
    virtual void SetConnectionCount(int32_t count);
    // Builds the adaptor and describes it to the host: 0, -9006 without an
    // object, or the 32-bit error code building it threw (the adaptor is
    // then left as it was).
    virtual int32_t CreateAdaptor(protools::PlugInIdentity identity);
    // Render thread: one block from `inputs` to `outputs`. May throw.
    virtual void RenderAudio(float** inputs, float** outputs, int32_t frames) = 0;
    // May rewrite plug-in string 5 (a C string of up to 255 characters).
    virtual void GetPluginString5(char* text);

    // The worker's callback: finds the process through the live adaptor
    // whose custom data the record names, collects the buffers and renders.
    // A failed block sends every output to the context's replacement buffer.
    static void RenderCallback(protools::RenderWord* record, protools::RenderWord* context);

    bool Bypassed() const { return bypassed.load(std::memory_order_relaxed); }
    bool Initialized() const { return initialized; }
    int32_t ConnectionCount() const { return connectionCount; }
    CAdaptorPlugIn* Adaptor() const { return adaptor.get(); }
    protools::HostConnection** InputConnections() const { return inputConnections.get(); }
    protools::HostConnection** OutputConnections() const { return outputConnections.get(); }
    // The render in progress (or the last one): its custom data and context.
    const protools::RTASCustomData* RenderRecord() const { return renderRecord; }
    const protools::RenderWord* RenderContext() const { return renderContext; }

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
    protools::HostConnection** AdaptedInputConnections() override { return inputConnections.get(); }
    protools::HostConnection** AdaptedOutputConnections() override { return outputConnections.get(); }
    int32_t AdaptedConnectionCount() override { return connectionCount; }
    int32_t RenderAdaptedBlock(int32_t* count) override { return HandleSelector105(count); }
    void SetAdaptedMetersUpdated() override { MetersUpdatedFlag().Set(); }

private:
    CEffectPorts ports() {
        return CEffectPorts(*this, inputConnections.get(), outputConnections.get(), connectionCount);
    }
    void renderBlock(protools::RenderWord* record, protools::RenderWord* context,
                     const protools::RTASCustomData* data);

    std::atomic<bool> bypassed{false};
    const protools::RTASCustomData* renderRecord = nullptr;
    const protools::RenderWord* renderContext = nullptr;
    bool initialized = false;
    int32_t connectionCount = kDefaultConnectionCount;
    std::unique_ptr<float*[]> inputBuffers;
    std::unique_ptr<float*[]> outputBuffers;
    std::unique_ptr<protools::HostConnection*[]> inputConnections;
    std::unique_ptr<protools::HostConnection*[]> outputConnections;
    std::unique_ptr<CAdaptorPlugIn> adaptor;
};
