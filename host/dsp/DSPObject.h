// What the framework's process, group and type need of a DSP object: one
// DSP chip of the host's cards as the plug-in drives it. The bookkeeping
// (use count, the DSP reference, the host's value) lives here; what depends
// on the card (attaching the shell, loading code, the host port commands) is
// left to the card classes, which derive from CProcessDSP. Host main thread.
#pragma once

#include <cstdint>

#include "platform/protools/HostFrameworks.h"

// The host's handle of one DSP chip: its record in the DSI's DSP list.
using DSPReference = protools::DSIDSP;

// Host errors of DSP handling.
constexpr int32_t kDAENoDSPGroup = -7027;            // a type without its group or reference list
constexpr int32_t kDAEMissingDSPCode = -7061;        // no DSP code resource
constexpr int32_t kDAENoDSPReference = -7077;        // an allocation that gave no reference
constexpr int32_t kDAENoDSPManager = -7080;          // the host's DSP manager is missing
constexpr int32_t kDAEDSPUseCountNegative = -7150;   // a DSP object used fewer than no times

class CDSP {
public:
    CDSP() = default;
    CDSP(const CDSP&) = delete;
    CDSP& operator=(const CDSP&) = delete;
    virtual ~CDSP();

    // The processes placed on this DSP count as its uses (signed 16-bit).
    CDSP* AddUse();
    CDSP* RemoveUse();
    int16_t GetUseCount() const { return useCount; }

    // Takes the DSP the object stands for: stores the reference and starts
    // the use count at 0. Card classes extend it (information record, shell);
    // 0 or a negative host error.
    virtual int32_t AttachReference(DSPReference reference);
    // Stops the DSP's code and frees its shell (errors thrown as CDAEError);
    // 0 when no reference was attached.
    virtual int32_t Release() = 0;
    // Loads the DSP code resource ('SACD', `codeResourceID`) of the plug-in's
    // bundle into the shell. A missing resource throws CDAEError -7061.
    virtual void LoadCode(mac::CFBundleRef* bundle, int16_t codeResourceID) = 0;
    // A 32-bit value of the DSP's shell, announced to the host (request 13).
    virtual int32_t GetShellValue() = 0;

    // Null until AttachReference.
    DSPReference GetReference() const { return reference; }
    // The host driver value the type obtained for this DSP.
    int32_t GetHostValue() const { return hostValue; }
    void SetHostValue(int32_t value) { hostValue = value; }

private:
    DSPReference reference = nullptr;
    int16_t useCount = 0;
    int32_t hostValue = 0;
};

// A DSP object that runs process instances: connection and set-up commands
// to the code on the chip.
class CProcessDSP : public CDSP {
public:
    // Stops the instances' code once the last process has left; 0.
    virtual int32_t ReleaseOnLastUse() = 0;
    // Connects input / output `a` of the instance (`typeIndex`,
    // `instanceIndex`) to the host's connection `b`; 0.
    virtual int32_t ConnectInput(int16_t typeIndex, int16_t instanceIndex, int32_t a, int32_t b) = 0;
    virtual int32_t ConnectOutput(int16_t typeIndex, int16_t instanceIndex, int32_t a, int32_t b) = 0;
    virtual int32_t DisconnectInput(int16_t typeIndex, int16_t instanceIndex, int32_t a) = 0;
    virtual int32_t DisconnectOutput(int16_t typeIndex, int16_t instanceIndex, int32_t a) = 0;
    // Hand the chip the values the host gave for its set-up (requests 19 and 12).
    virtual int32_t SetUpOneValue(int32_t value) = 0;
    virtual int32_t SetUpTwoValues(int32_t first, int32_t second) = 0;
};
