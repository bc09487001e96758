#include "protools/VstCallBack.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/FourCC.h"

static_assert(VstCallBack::kHostId == static_cast<VstInt32>(fourCC("KVMB")));

namespace {

// Host control of VST parameter p: the bypass sits at 1, so parameters start at 2.
constexpr int32_t kFirstParameterControl = 2;

}  // namespace

VstCallBack::VstCallBack(IVstCallBackProcess* served) : process(served) {
    std::memset(&timeInfo, 0, sizeof timeInfo);
}

VstCallBack::~VstCallBack() = default;

VstIntPtr VstCallBack::AudioMaster(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                   VstIntPtr value, void* ptr, float opt) {
    switch (opcode) {
        case audioMasterVersion:
            return kHostVersion;
        case audioMasterCurrentId:
            return kHostId;
        case audioMasterGetVendorString:
            // The text is written, yet the answer says "no vendor string":
            // the effect then takes no host-specific paths.
            if (ptr) std::memcpy(ptr, kVendorString, sizeof kVendorString);
            return 0;
        case audioMasterAutomate:
        case audioMasterGetTime:
        case audioMasterSizeWindow:
        case audioMasterGetSampleRate:
        case audioMasterUpdateDisplay:
        case audioMasterBeginEdit:
        case audioMasterEndEdit: {
            auto* self = effect ? static_cast<VstCallBack*>(effect->user) : nullptr;
            return self ? self->HandleHostCall(effect, opcode, index, value, ptr, opt) : 0;
        }
        default:
            return 0;
    }
}

VstIntPtr VstCallBack::HandleHostCall(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                      VstIntPtr value, void* ptr, float opt) {
    (void)value, (void)ptr;
    switch (opcode) {
        case audioMasterAutomate:
            SetControlOfParameter(index, opt);
            return 0;
        case audioMasterGetTime:
            return FillTimeInfo();
        case audioMasterGetSampleRate: {
            // The effect learns the rate by being told it, not from the answer.
            const float rate =
                process ? static_cast<float>(process->SampleRateForEffect()) : opt;
            if (effect && effect->dispatcher) {
                effect->dispatcher(effect, effSetSampleRate, 0, 0, nullptr, rate);
            }
            return 0;
        }
        case audioMasterUpdateDisplay:
            // Every host control follows the effect's parameters, as after a
            // program change or a restored bank.
            if (effect && effect->getParameter) {
                for (VstInt32 i = 0; i < effect->numParams; ++i) {
                    SetControlOfParameter(i, effect->getParameter(effect, i));
                }
            }
            return 0;
        case audioMasterBeginEdit:
            if (process && index >= 0 && index <= INT32_MAX - kFirstParameterControl) {
                process->TouchControlFromEffect(index + kFirstParameterControl);
            }
            return 0;
        case audioMasterEndEdit:
            if (process && index >= 0 && index <= INT32_MAX - kFirstParameterControl) {
                process->ReleaseControlFromEffect(index + kFirstParameterControl);
            }
            return 0;
        default:  // window size requests among them: the host window is fixed
            return 0;
    }
}

void VstCallBack::SetControlOfParameter(VstInt32 parameter, double value) {
    // A negative index would land on the bypass or below; a NaN has no
    // control value.
    if (!process || parameter < 0 || parameter > INT32_MAX - kFirstParameterControl) return;
    if (std::isnan(value)) return;
    process->SetControlFromEffect(parameter + kFirstParameterControl,
                                  process->ControlValueForParameter(value));
}

VstIntPtr VstCallBack::FillTimeInfo() {
    // Only the rate and, when the host has one, the tempo are known here;
    // every other field stays 0 and the request's filter does not matter.
    std::memset(&timeInfo, 0, sizeof timeInfo);
    if (process) {
        timeInfo.sampleRate = static_cast<double>(process->SampleRateForEffect());
        int32_t tempo = 0;
        if (process->TempoForEffect(&tempo) && tempo > 0) {
            timeInfo.samplePos = 0.0;
            timeInfo.tempo = static_cast<double>(tempo);
            timeInfo.flags = kVstTempoValid;
        }
    }
    return reinterpret_cast<VstIntPtr>(&timeInfo);
}
