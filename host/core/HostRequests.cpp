/*
 * Packs a parameter block into a newly allocated, locked handle and passes it to the host's
 * callback procedure, then frees the handle and answers the host's code. Each numbered request
 * builds a fixed struct of pointer-sized words on the stack and goes through send, which copies
 * exactly sizeof that struct. GetHostDriverValue builds on request 15 and turns any non-zero
 * answer into a thrown CDAEError.
 */
#include "host/core/HostRequests.h"

#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/DsiCompat.h"
#include "platform/mac/MacHandles.h"

int32_t SendHostRequestBlock(protools::HostCallbackProc procedure, int16_t request, const void* payload,
                             size_t size) {
    if (!procedure) return kDAENoHostCallback;
    mac::Handle handle = mac::NewHandle(static_cast<int64_t>(size));
    if (!handle) return kDAENoRequestHandle;
    mac::HLock(handle);
    std::memcpy(*handle, payload, size);
    // The component argument is null here. The handle is unlocked and disposed as soon as the
    // procedure returns, and the procedure's 16-bit answer is widened with its sign into the
    // result.
    const int16_t answer = procedure(request, nullptr, handle);
    mac::HUnlock(handle);
    mac::DisposeHandle(handle);
    return answer;
}

namespace {

template <typename Payload>
int32_t send(protools::HostCallbackProc procedure, int16_t request, const Payload& payload) {
    return SendHostRequestBlock(procedure, request, &payload, sizeof payload);
}

}  // namespace

int32_t SendHostRequest13(protools::HostCallbackProc procedure, intptr_t a, intptr_t b, intptr_t c) {
    return send(procedure, 13, protools::HostRequestWords3{a, b, c});
}
int32_t SendHostRequest15(protools::HostCallbackProc procedure, intptr_t a, intptr_t b) {
    return send(procedure, 15, protools::HostRequestWords2{a, b});
}
int32_t SendHostRequest19(protools::HostCallbackProc procedure, intptr_t a, intptr_t b, intptr_t c) {
    return send(procedure, 19, protools::HostRequestWords4{a, b, c, 0});
}
int32_t SendHostRequest20(protools::HostCallbackProc procedure, intptr_t a, intptr_t b) {
    return send(procedure, 20, protools::HostRequestWords4{a, b, 0, 0});
}

int32_t GetHostDriverValue(protools::HostCallbackProc procedure, protools::DSIDSP dsp) {
    int32_t driverType = 0;
    DsiCompatDSPToDriverType(dsp, &driverType);
    int32_t value = 0;
    // The second word carries the address of value, so the host's answer lands in this frame;
    // value stays 0 when nothing is written.
    const int32_t result = SendHostRequest15(procedure, driverType, reinterpret_cast<intptr_t>(&value));
    if (result != kDAENoErr) throw CDAEError(result);
    return value;
}
