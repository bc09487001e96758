/*
 * Bridges the host's VST 2.4 record and a C++ effect object. The constructor fills the AEffect
 * record with static entry functions and points the record's object field back at this instance.
 * Each entry first recovers the instance from that field, then checks its arguments, catches every
 * exception and forwards to a virtual hook. The dispatcher turns opcodes into those hooks and
 * copies text answers through bounded scratch. An effClose sent through dispatchEntry ends the
 * object's life, and the effect owns its editor.
 */
#include "platform/vst/audioeffect.h"

#include <cmath>
#include <cstring>

#include "platform/vst/aeffeditor.h"

namespace {

// A null record yields null, and so does a record whose object field effClose has cleared, so
// every entry can return early.
AudioEffect* effectOf(AEffect* e) {
    return e ? static_cast<AudioEffect*>(e->object) : nullptr;
}

}  // namespace

// Negative program or parameter counts are clamped to 0 before they reach the record, which always
// declares two inputs and two outputs.
AudioEffect::AudioEffect(audioMasterCallback master, VstInt32 programs, VstInt32 params)
    : audioMaster(master),
      numPrograms(programs < 0 ? 0 : programs),
      numParams(params < 0 ? 0 : params) {
    // Zeroing first leaves every field not set below at 0, among them the reserved fields,
    // initialDelay, uniqueID, user and future.
    std::memset(&cEffect, 0, sizeof cEffect);
    cEffect.magic = kEffectMagic;
    cEffect.dispatcher = &AudioEffect::dispatchEntry;
    cEffect.process = &AudioEffect::processEntry;
    cEffect.setParameter = &AudioEffect::setParameterEntry;
    cEffect.getParameter = &AudioEffect::getParameterEntry;
    cEffect.numPrograms = numPrograms;
    cEffect.numParams = numParams;
    cEffect.numInputs = 2;
    cEffect.numOutputs = 2;
    cEffect.flags = effFlagsCanReplacing;
    cEffect.ioRatio = 1.0f;
    // The static entries find this instance only through this field.
    cEffect.object = this;
    cEffect.version = 1;
    cEffect.processReplacing = &AudioEffect::processReplacingEntry;
    cEffect.processDoubleReplacing = &AudioEffect::processDoubleReplacingEntry;
}

// The effect owns its editor, so an editor that is still open is closed before it is deleted.
AudioEffect::~AudioEffect() {
    if (editor) {
        if (editor->isOpen()) editor->close();
        delete editor;
        editor = nullptr;
    }
}

// The has-editor flag follows whether an editor is attached, and the AEffEditor constructor calls
// this.
void AudioEffect::setEditor(AEffEditor* newEditor) {
    editor = newEditor;
    setFlag(effFlagsHasEditor, newEditor != nullptr);
}

// An out-of-range index or a non-finite value is dropped silently. Otherwise the value is applied
// locally first and then reported to the host, with the value passed in opt.
void AudioEffect::setParameterAutomated(VstInt32 index, float value) {
    if (!isParameterIndex(index) || !std::isfinite(value)) return;
    setParameter(index, value);
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

VstInt32 AudioEffect::getMasterVersion() {
    return static_cast<VstInt32>(callHost(audioMasterVersion));
}

VstInt32 AudioEffect::getCurrentUniqueId() {
    return static_cast<VstInt32>(callHost(audioMasterCurrentId));
}

void AudioEffect::masterIdle() {
    callHost(audioMasterIdle);
}

// With no host callback every request answers 0, which callers read as "unsupported" or "failed".
VstIntPtr AudioEffect::callHost(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                float opt) {
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

// Copies at most maxChars characters and then a NUL, so dst needs maxChars + 1 bytes. For example,
// src "Feedback" with maxChars 4 gives "Feed". A null src or a negative limit writes an empty
// string.
void AudioEffect::copyText(char* dst, const char* src, VstInt32 maxChars) {
    if (!dst) return;
    if (maxChars < 0) maxChars = 0;
    std::size_t n = src ? strnlen(src, static_cast<std::size_t>(maxChars)) : 0;
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// Maps each text opcode to its ABI limit. Any other opcode falls back to kVstMaxNameLen, which is
// 64.
VstInt32 AudioEffect::textLimit(VstInt32 opcode) const {
    switch (opcode) {
        case effGetProgramName:
        case effSetProgramName:
        case effGetProgramNameIndexed:
            return kVstMaxProgNameLen;
        case effGetParamLabel:
        case effGetParamDisplay:
        case effGetParamName:
            return kVstMaxParamStrLen;
        case effGetEffectName:
            return kVstMaxEffectNameLen;
        case effGetVendorString:
            return kVstMaxVendorStrLen;
        case effGetProductString:
            return kVstMaxProductStrLen;
        default:
            return kVstMaxNameLen;
    }
}

// Handles the base opcodes. An opcode not listed answers 0.
VstIntPtr AudioEffect::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                  float opt) {
    // A text answer: the hook writes into zeroed scratch, the host receives
    // at most textLimit characters of it.
    auto textAnswer = [&](auto&& hook) -> VstIntPtr {
        if (!ptr) return 0;
        char scratch[kTextScratchSize] = {};
        hook(scratch);
        // Terminates the text even when the hook filled the whole scratch without a NUL.
        scratch[kTextScratchSize - 1] = 0;
        VstInt32 limit = textLimit(opcode);
        // Clamping keeps copyText from reading past the scratch. For example, a display text
        // "-12.50 dB" under the 8-character parameter limit reaches the host as "-12.50 d".
        if (limit > kTextScratchSize - 1) limit = kTextScratchSize - 1;
        copyText(static_cast<char*>(ptr), scratch, limit);
        return 1;
    };

    switch (opcode) {
        case effOpen:
            open();
            return 0;
        case effClose:
            close();
            return 1;
        case effSetProgram:
            // The program index is checked at full pointer width before it is narrowed to 32 bits.
            if (!isProgramIndex(value)) return 0;
            setProgram(static_cast<VstInt32>(value));
            return 1;
        case effGetProgram:
            return getProgram();
        case effSetProgramName: {
            if (!ptr) return 0;
            // The host's text may lack a NUL, so it is copied with a bound before the hook sees
            // it.
            char name[kTextScratchSize];
            copyText(name, static_cast<const char*>(ptr), kTextScratchSize - 1);
            setProgramName(name);
            return 1;
        }
        case effGetProgramName:
            return textAnswer([&](char* t) { getProgramName(t); });
        case effGetParamLabel:
            if (!isParameterIndex(index)) return 0;
            return textAnswer([&](char* t) { getParameterLabel(index, t); });
        case effGetParamDisplay:
            if (!isParameterIndex(index)) return 0;
            return textAnswer([&](char* t) { getParameterDisplay(index, t); });
        case effGetParamName:
            if (!isParameterIndex(index)) return 0;
            return textAnswer([&](char* t) { getParameterName(index, t); });
        case effSetSampleRate:
            // Rejects NaN, infinity, zero and negative rates.
            if (!std::isfinite(opt) || opt <= 0.0f) return 0;
            setSampleRate(opt);
            return 1;
        case effSetBlockSize:
            // A block size must be positive and fit 32 bits before it is narrowed.
            if (value <= 0 || value > INT32_MAX) return 0;
            setBlockSize(static_cast<VstInt32>(value));
            return 1;
        case effMainsChanged:
            if (value)
                resume();
            else
                suspend();
            return 1;
        case effEditGetRect: {
            if (!ptr) return 0;
            // The host's pointer is cleared first, so every failure path leaves it null.
            ERect** rect = static_cast<ERect**>(ptr);
            *rect = nullptr;
            if (!editor) return 0;
            bool ok = editor->getRect(rect);
            // A hook that reports success but leaves the rectangle null still answers 0.
            if (!ok || !*rect) {
                *rect = nullptr;
                return 0;
            }
            return 1;
        }
        case effEditOpen:
            // Opening needs both an editor and a parent window handle.
            if (!editor || !ptr) return 0;
            return editor->open(ptr) ? 1 : 0;
        case effEditClose:
            if (!editor) return 0;
            editor->close();
            return 1;
        case effEditIdle:
            if (!editor) return 0;
            editor->idle();
            return 1;
        case effIdentify:
            return 0x4E764566;  // 'NvEf'
        case effGetChunk: {
            if (!ptr) return 0;
            // Same clear-first pattern as the rectangle. A nonzero index asks for one program
            // rather than the whole bank.
            void** data = static_cast<void**>(ptr);
            *data = nullptr;
            VstInt32 size = getChunk(data, index != 0);
            // A size of 0 or less, or a null data pointer, answers 0 and leaves the host's pointer
            // null.
            if (size <= 0 || !*data) {
                *data = nullptr;
                return 0;
            }
            return size;
        }
        case effSetChunk:
            // The size must be positive and fit 32 bits. The setChunk answer passes through
            // unchanged.
            if (!ptr || value <= 0 || value > INT32_MAX) return 0;
            return setChunk(ptr, static_cast<VstInt32>(value), index != 0);
        default:
            return 0;
    }
}

// ---- entries of the AEffect record -------------------------------------------

VstIntPtr AudioEffect::dispatchEntry(AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                     void* ptr, float opt) {
    AudioEffect* effect = effectOf(e);
    if (!effect) return 0;
    try {
        // effClose is the effect's last call: the close hook runs, the back pointer is cleared and
        // the object is destroyed along with its editor.
        if (opcode == effClose) {
            effect->dispatcher(opcode, index, value, ptr, opt);
            e->object = nullptr;
            delete effect;
            return 1;
        }
        return effect->dispatcher(opcode, index, value, ptr, opt);
    } catch (...) {
        return 0;
    }
}

void AudioEffect::processEntry(AEffect*, float**, float**, VstInt32) {
    // Accumulating processing is gone from the 2.4 interface; hosts use
    // processReplacing. Accumulating nothing leaves the outputs as they are.
}

void AudioEffect::processReplacingEntry(AEffect* e, float** inputs, float** outputs,
                                        VstInt32 frames) {
    AudioEffect* effect = effectOf(e);
    // Non-positive frame counts do nothing. Null buffer arrays are refused only when the record
    // declares channels of that kind.
    if (!effect || frames <= 0) return;
    if ((e->numInputs > 0 && !inputs) || (e->numOutputs > 0 && !outputs)) return;
    try {
        // A thrown exception is swallowed, so the outputs keep whatever processing wrote before
        // it.
        effect->processReplacing(inputs, outputs, frames);
    } catch (...) {
    }
}

void AudioEffect::processDoubleReplacingEntry(AEffect* e, double** inputs, double** outputs,
                                              VstInt32 frames) {
    AudioEffect* effect = effectOf(e);
    if (!effect || frames <= 0) return;
    if ((e->numInputs > 0 && !inputs) || (e->numOutputs > 0 && !outputs)) return;
    try {
        effect->processDoubleReplacing(inputs, outputs, frames);
    } catch (...) {
    }
}

void AudioEffect::setParameterEntry(AEffect* e, VstInt32 index, float value) {
    AudioEffect* effect = effectOf(e);
    // Applies the same checks as setParameterAutomated but does not report to the host, because
    // the host itself is the caller.
    if (!effect || !effect->isParameterIndex(index) || !std::isfinite(value)) return;
    try {
        effect->setParameter(index, value);
    } catch (...) {
    }
}

float AudioEffect::getParameterEntry(AEffect* e, VstInt32 index) {
    AudioEffect* effect = effectOf(e);
    if (!effect || !effect->isParameterIndex(index)) return 0.0f;
    try {
        float v = effect->getParameter(index);
        // A non-finite parameter value reaches the host as 0.
        return std::isfinite(v) ? v : 0.0f;
    } catch (...) {
        return 0.0f;
    }
}
