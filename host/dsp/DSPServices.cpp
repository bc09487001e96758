#include "host/dsp/DSPServices.h"

#include "host/core/DAEError.h"
#include "host/core/DsiCompat.h"

CProcessDSP* GetNewCProcessDSP(DSPReference) { throw CUnrecognizedCardType(); }

int32_t GetHostDriverValue(protools::HostCallbackProc procedure, DSPReference reference) {
    if (!procedure) throw CDAEError(kDAENoHostCallback);
    int32_t driverType = -1;
    if (DsiCompatDSPToDriverType(reference, &driverType) != kDAENoErr) driverType = -1;
    int32_t value = 0;
    const int32_t result = SendHostRequest15(procedure, driverType, reinterpret_cast<intptr_t>(&value));
    if (result != kDAENoErr) throw CDAEError(result);
    return value;
}
