// The part the real-time and the offline effect processes have in common:
// an effect process whose ports are slots in two tables of the host's
// connection records, with an atomic bypass flag the render reads, and an
// adaptor that describes it to the host's object registry. A subclass owns
// the tables and names them through the adaptor interface
// (AdaptedInputConnections, AdaptedOutputConnections, AdaptedConnectionCount);
// the port operations, the one connection format, the delay and what the
// adaptor asks of the process and its type are answered here.
//
// Host main thread, except Bypassed(), which the render reads.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "host/effect/AdaptorPlugIn.h"
#include "host/effect/EffectConnections.h"
#include "host/effect/EffectProcess.h"
#include "platform/protools/ProToolsAbi.h"

class CEffectConnectedProcess : public CEffectProcess, public IAdaptorProcess {
public:
    // ---- CProcess operations answered here ---------------------------------------------
    int32_t IsInputConnected(int32_t port, uint8_t* connected) override;
    int32_t IsOutputFree(int32_t port, uint8_t* free) override;
    int32_t IsOutputConnected(int32_t port, uint8_t* connected) override;
    // `connection` is the address of the host's connection record. -7106
    // outside the table, -7100 / -7101 for a taken slot, -7107 disconnecting
    // an empty one; the extra input's port raises (connect) or lowers
    // (disconnect) the state flag whether or not the table takes the change.
    int32_t ConnectInput(int32_t port, intptr_t connection) override;
    int32_t DisconnectInput(int32_t port) override;
    int32_t ConnectOutput(int32_t port, intptr_t connection) override;
    int32_t DisconnectOutput(int32_t port) override;
    // The bypass control also sets `bypassed` (on for a positive value).
    int32_t ApplyControlValue(int32_t index, int32_t value) override;
    // No latency: 0.
    int32_t GetDelaySamples(int16_t* samples) override;
    int32_t GetDefaultConnectionFormat(int16_t a, int16_t b, char* format) override;
    int32_t CheckConnectionFormat(int16_t a, int16_t b, char* format) override;

    bool Bypassed() const { return bypassed.load(std::memory_order_relaxed); }
    CAdaptorPlugIn* Adaptor() const { return adaptor.get(); }

    // ---- IAdaptorProcess ---------------------------------------------------------------
    CProcess* AdaptedProcessPart() override { return this; }
    int32_t GetAdaptedTypeName(unsigned char* name, int16_t room) override;
    int32_t GetAdaptedTypeProperty(int32_t selector) override;
    int16_t GetAdaptedNumInputs() override { return static_cast<int16_t>(GetNumInputChannels()); }
    int16_t GetAdaptedNumOutputs() override { return static_cast<int16_t>(GetNumOutputChannels()); }
    int32_t GetAdaptedNumStems() override;
    int32_t GetAdaptedStemInfo(int32_t index, int32_t words[3]) override;
    int32_t RenderAdaptedBlock(int32_t* count) override { return HandleSelector105(count); }
    void SetAdaptedMetersUpdated() override { MetersUpdatedFlag().Set(); }

protected:
    CEffectConnectedProcess() = default;
    ~CEffectConnectedProcess() override = default;

    // Builds the adaptor over the subclass's tables with `callback` as its
    // worker's render (null: none) and describes it to the host: 0, -9006
    // without an object, or the 32-bit error code building it threw (the
    // adaptor is then left as it was).
    int32_t MakeAdaptor(const protools::PlugInIdentity& identity, protools::RenderCallback callback);

    std::atomic<bool> bypassed{false};
    std::unique_ptr<CAdaptorPlugIn> adaptor;

private:
    protools::HostConnection** inputs() { return AdaptedInputConnections(); }
    protools::HostConnection** outputs() { return AdaptedOutputConnections(); }
    int32_t slots() { return AdaptedConnectionCount(); }
    // Stem ports skip the occupancy rules but never the bounds.
    bool stemSlot(int32_t port, protools::HostConnection** table);
};
