// The entry points the host's DSP software finds in the bundle by name. This
// file is an object library that every module with a Pro Tools face links
// whole, so the linker cannot drop these unreferenced functions.
#include "host/dsp/DSPObject.h"

#define ZRN_DSP_EXPORT extern "C" __attribute__((visibility("default")))

ZRN_DSP_EXPORT intptr_t Dispatcher(const protools::DispatcherRecord* record) {
    if (!record || record->kind != protools::kDispatchRoutine) return 0;
    return record->routine;
}

ZRN_DSP_EXPORT void CDSPSendLoLong(DSPReference reference, uint32_t word) {
    if (CDSP* object = CDSP::ClientObjectOf(reference)) object->SendWord(word);
}

ZRN_DSP_EXPORT int32_t CDSPGetLoLong(DSPReference reference) {
    CDSP* object = CDSP::ClientObjectOf(reference);
    return object ? object->ReceiveWord() : 0;
}

ZRN_DSP_EXPORT int32_t CDSPDoHostCommand(DSPReference reference, int16_t number) {
    CDSP* object = CDSP::ClientObjectOf(reference);
    return object ? object->DoHostCommand(number) : 0;
}
