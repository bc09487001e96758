#include "host/core/DAEError.h"

void ThrowIfFalse(uint8_t flag) {
    if (flag == 0) throw CDAEError(kDAEConditionFalse);
}

void ThrowIfOSErr(int16_t error) {
    if (error != 0) throw CDAEError(error);
}

void ThrowIfNil(const void* pointer) {
    if (!pointer) throw CDAEError(kDAENilValue);
}

void ThrowIfNilValue(int32_t value) {
    if (value == 0) throw CDAEError(kDAENilValue);
}
