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
#include "host/effect/EffectConnectedProcess.h"
#include "host/effect/EffectConnections.h"
#include "platform/protools/ProToolsAbi.h"

class CEffectProcessRTAS : public CEffectConnectedProcess {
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
    // Key 5 goes through GetPluginString5 and answers 0.
    int32_t GetPluginString(int32_t which, uint8_t* text) override;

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

    bool Initialized() const { return initialized; }
    int32_t ConnectionCount() const { return connectionCount; }
    protools::HostConnection** InputConnections() const { return inputConnections.get(); }
    protools::HostConnection** OutputConnections() const { return outputConnections.get(); }
    // The render in progress (or the last one): its custom data and context.
    const protools::RTASCustomData* RenderRecord() const { return renderRecord; }
    const protools::RenderWord* RenderContext() const { return renderContext; }

    // ---- IAdaptorProcess ---------------------------------------------------------------
    protools::HostConnection** AdaptedInputConnections() override { return inputConnections.get(); }
    protools::HostConnection** AdaptedOutputConnections() override { return outputConnections.get(); }
    int32_t AdaptedConnectionCount() override { return connectionCount; }

private:
    void renderBlock(protools::RenderWord* record, protools::RenderWord* context,
                     const protools::RTASCustomData* data);

    const protools::RTASCustomData* renderRecord = nullptr;
    const protools::RenderWord* renderContext = nullptr;
    bool initialized = false;
    int32_t connectionCount = kDefaultConnectionCount;
    std::unique_ptr<float*[]> inputBuffers;
    std::unique_ptr<float*[]> outputBuffers;
    std::unique_ptr<protools::HostConnection*[]> inputConnections;
    std::unique_ptr<protools::HostConnection*[]> outputConnections;
};
