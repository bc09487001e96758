// The services of the DSP-card support that the DSP-capable process, group
// and type call: the DSP object factory, and the host driver value of a DSP
// with the host requests about DSPs (host/core/HostRequests.h). Host main
// thread.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "host/core/HostRequests.h"
#include "host/dsp/ProcessDSP.h"

// The message of the factory's refusal (an exception that is no CDAEError,
// so a host routine's barrier answers -7401 for it).
inline constexpr char kUnrecognizedCardTypeMessage[] = "unrecognized card type in GetNewCProcessDSP()";

class CUnrecognizedCardType : public std::runtime_error {
public:
    CUnrecognizedCardType() : std::runtime_error(kUnrecognizedCardTypeMessage) {}
};

// A new DSP object (owned by the caller, not initialised) of the class for
// the chip: CProcessDSP on a card of type 18, else COnyxChipDSP on a card of
// type 21, else CPrestoChipDSP for a Presto chip, else C321ChipDSP for a
// DSP321 chip; any other chip is refused with CUnrecognizedCardType.
CProcessDSP* GetNewCProcessDSP(DSPReference reference);
