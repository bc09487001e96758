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
#include "host/effect/EffectConnectedProcess.h"
#include "host/effect/EffectConnections.h"
#include "platform/protools/ProToolsAbi.h"

class CEffectProcessAS : public CEffectConnectedProcess {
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
    // Every connected output among the process's outputs takes the two
    // setting words of input 1; nothing without input 1. A failing output
    // count is thrown as CDAEError. 0.
    int32_t HandleSelector101() override;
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

    // ---- IAdaptorProcess ---------------------------------------------------------------
    protools::HostConnection** AdaptedInputConnections() override { return inputConnections; }
    protools::HostConnection** AdaptedOutputConnections() override { return outputConnections; }
    int32_t AdaptedConnectionCount() override { return kConnectionCount; }

private:
    protools::HostConnection* inputConnections[kConnectionCount];
    protools::HostConnection* outputConnections[kConnectionCount];
};
