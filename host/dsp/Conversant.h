// A process as the engine's connection functions see it: a talker (its
// outputs) and a listener (its inputs), named by its plug-in identity record. The walks
// below deactivate or reactivate every talker or listener port of one
// conversant through its connections API. Host main thread.
#pragma once

#include <cstdint>

#include "platform/protools/ProToolsAbi.h"

// The engine's connection functions, one operation each (answers are the
// engine's 16-bit errors widened with their sign).
class SFicConnectionsAPI {
public:
    using SFicPlugInSpec = protools::SFicPlugInSpec;

    virtual int32_t ReactivateTalker(SFicPlugInSpec* plugInSpec, int16_t port) = 0;      // 0
    virtual int32_t DeactivateTalker(SFicPlugInSpec* plugInSpec, int16_t port) = 0;
    virtual int32_t ReactivateListener(SFicPlugInSpec* plugInSpec, int16_t port) = 0;
    virtual int32_t DeactivateListener(SFicPlugInSpec* plugInSpec, int16_t port) = 0;
    virtual int32_t Gestalt(uint32_t selector, intptr_t* answer) = 0;
    virtual int32_t PrepareForConnections(int16_t flag) = 0;                       // 5
    // The low byte of the engine's answer: 0 while no preparation runs.
    virtual uint8_t PrepareForConnectionsStatus() = 0;
    // The engine fills the plug-in identity record's first 32 bytes from the three IDs in it.
    virtual int32_t CreatePlugInSpec(SFicPlugInSpec* plugInSpec) = 0;

protected:
    ~SFicConnectionsAPI() = default;
};

struct SConversantInfo {
    protools::SFicPlugInSpec plugInSpec{};
    int32_t listenerCount = 0;
    int32_t firstListenerPort = 1;
    int32_t talkerCount = 0;
    int32_t firstTalkerPort = 1;
    // A listener port beyond the counted ones, walked when the flag is 1.
    int32_t extraListenerFlag = 0;
    int32_t extraListenerPort = 0;
    SFicConnectionsAPI* connections = nullptr;

    // Whether ReactivateListeners leaves listener `port` alone (the DSP
    // process answers whether that input is connected already).
    virtual uint8_t IsListenerSkipped(int32_t port) = 0;

protected:
    ~SConversantInfo() = default;
};

// The engine's answer for a port that needs no change; the walks count it as success.
constexpr int32_t kConversantPortUnchanged = -7103;

// Each walks a run of ports in order and calls the connections API's
// matching operation; 0 when all succeed. The i-th port of a run is first
// port + i, except that a run starting below 0 steps over port 0. On the
// first failure the run's first n ports are switched back with the opposite
// operation, n being the failing port's number but never more than the
// ports tried, and the failure is the answer (a negative failing port
// switches nothing back). Counts below 1 walk nothing; a conversant without
// connections API answers -7053.
int32_t DeactivateTalkers(SConversantInfo& info);
int32_t ReactivateTalkers(SConversantInfo& info);
// The listener walks then take the extra port (flag 1, port above 0): its
// -7103 answers 0 at once; its failure switches back the whole run.
int32_t DeactivateListeners(SConversantInfo& info);
// Leaves out the ports the conversant reports skipped (switching back
// does not ask).
int32_t ReactivateListeners(SConversantInfo& info);
