// The host side of the effect a Pro Tools instance runs in-process: answers
// every request the effect makes through its host callback. One VstCallBack
// serves one product process; the effect finds it in its record's `user`
// field, which VstInterface::CreateEffect fills.
#pragma once

#include <cstdint>

#include "platform/vst/VstAbi.h"

// What the callback needs from the process it serves. The product process
// implements it; tests use a recording double. Host control k shows VST
// parameter k - 2 (control 1 is the master bypass).
class IVstCallBackProcess {
public:
    virtual ~IVstCallBackProcess() = default;

    // The process's current sample rate in whole hertz. Any thread (the
    // effect asks from its audio block); never blocks or allocates.
    virtual int32_t SampleRateForEffect() = 0;
    // The host's tempo in whole beats per minute: true with *tempo set when
    // the host reports one above 0, else false with *tempo = 0. Any thread;
    // never blocks or allocates.
    virtual bool TempoForEffect(int32_t* tempo) = 0;
    // The host control value (full signed 32-bit span) standing for a
    // normalised parameter value, clamped to 0..1 and rounded as the host's
    // value mapping does for the range 0..1. Never given a NaN.
    virtual int32_t ControlValueForParameter(double value) = 0;
    // Sets a host control as if the user moved it. Control indices above the
    // process's control count do nothing. User-interface thread.
    virtual void SetControlFromEffect(int32_t controlIndex, int32_t value) = 0;
    // The start and end of a user gesture on a control (same guard).
    virtual void TouchControlFromEffect(int32_t controlIndex) = 0;
    virtual void ReleaseControlFromEffect(int32_t controlIndex) = 0;
};

class VstCallBack {
public:
    // What the host callback answers about itself.
    static constexpr VstIntPtr kHostVersion = 7;
    static constexpr VstInt32 kHostId = static_cast<VstInt32>(0x4B564D42);  // 'KVMB'
    static constexpr char kVendorString[] = "Orvelbox Rtas Wrapper";

    // `process` may be null: the callback then answers with neutral values.
    explicit VstCallBack(IVstCallBackProcess* process);
    virtual ~VstCallBack();

    VstCallBack(const VstCallBack&) = delete;
    VstCallBack& operator=(const VstCallBack&) = delete;

    // The effect's host callback. Version, ID and vendor string are answered
    // here; automation, time, window size, sample rate, display updates and
    // edit gestures go to the VstCallBack in the record's `user` field (0
    // while it is not set yet, as during the effect's construction); every
    // other request answers 0.
    static VstIntPtr AudioMaster(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                 void* ptr, float opt);

    // The per-process requests. The time request answers the address of a
    // record this object owns, rewritten on every time request.
    VstIntPtr HandleHostCall(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                             void* ptr, float opt);

private:
    VstIntPtr FillTimeInfo();
    void SetControlOfParameter(VstInt32 parameter, double value);

    VstTimeInfo timeInfo;
    IVstCallBackProcess* process;
};
