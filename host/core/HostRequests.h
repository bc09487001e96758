// Requests the plug-in sends to the host through a host callback procedure.
// Each writes its parameter block into a locked handle of exactly the
// block's size, calls the procedure with the request number, a null
// component and the handle, then unlocks and frees the handle. Answers:
// -7175 without a procedure, -7176 when the handle cannot be made, else the
// host's 16-bit answer widened with its sign. Host main thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/protools/HostFrameworks.h"

int32_t SendHostRequestBlock(protools::HostCallbackProc procedure, int16_t request, const void* payload,
                             size_t size);

// Request 13: the words a, b, c (announces a DSP's shell to the host).
int32_t SendHostRequest13(protools::HostCallbackProc procedure, intptr_t a, intptr_t b, intptr_t c);
// Request 15: the words a, b.
int32_t SendHostRequest15(protools::HostCallbackProc procedure, intptr_t a, intptr_t b);
// Request 19: the words a, b, c and 0.
int32_t SendHostRequest19(protools::HostCallbackProc procedure, intptr_t a, intptr_t b, intptr_t c);
// Request 20: the words a, b, 0 and 0.
int32_t SendHostRequest20(protools::HostCallbackProc procedure, intptr_t a, intptr_t b);

// Asks the host (request 15 with {the DSP's driver type, the address of the
// answer}) for the driver value of a DSP; 0 when the host answers without
// writing one. Throws CDAEError -7175 without a procedure, -7176 when the
// request cannot be made, or the host's error. The driver type is 0 when the
// DSI cannot tell it, -1 for a card it does not know.
int32_t GetHostDriverValue(protools::HostCallbackProc procedure, protools::DSIDSP dsp);
