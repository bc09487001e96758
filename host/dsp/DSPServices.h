// The services of the DSP-card support that the DSP-capable process, group
// and type call: the DSP object factory, and the host driver value of a DSP
// with the host requests about DSPs (host/core/HostRequests.h). Host main
// thread.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "host/core/HostRequests.h"
#include "host/dsp/DSPObject.h"

// The message of the factory's refusal (an exception that is no CDAEError,
// so a host routine's barrier answers -7401 for it).
inline constexpr char kUnrecognizedCardTypeMessage[] = "unrecognized card type in GetNewCProcessDSP()";

class CUnrecognizedCardType : public std::runtime_error {
public:
    CUnrecognizedCardType() : std::runtime_error(kUnrecognizedCardTypeMessage) {}
};

// A new DSP object of the class for the DSP's card type. No card class is
// built into this product, so every card type is refused with
// CUnrecognizedCardType.
CProcessDSP* GetNewCProcessDSP(DSPReference reference);
