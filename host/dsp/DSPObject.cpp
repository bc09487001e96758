#include "host/dsp/DSPObject.h"

CDSP::~CDSP() = default;

CDSP* CDSP::AddUse() {
    useCount = static_cast<int16_t>(useCount + 1);
    return this;
}

CDSP* CDSP::RemoveUse() {
    useCount = static_cast<int16_t>(useCount - 1);
    return this;
}

int32_t CDSP::AttachReference(DSPReference dsp) {
    reference = dsp;
    useCount = 0;
    return 0;
}
