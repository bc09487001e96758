/*
 * Extends the base dispatcher with the 2.x opcodes and hands any other opcode to
 * AudioEffect::dispatcher. Text hooks here return a bool, and false answers 0 before anything is
 * copied. Pin queries fill a zeroed record. Host text is copied into bounded scratch before a hook
 * sees it. The request helpers below wrap callHost, check the effect's arguments and the host's
 * answers, and store sample rate and block size only when the host's values are in range.
 */
#include "platform/vst/audioeffectx.h"

#include <cmath>
#include <cstring>

AudioEffectX::AudioEffectX(audioMasterCallback master, VstInt32 programs, VstInt32 params)
    : AudioEffect(master, programs, params) {}

// Reports synth only when the synth flag is set, and unknown otherwise.
VstPlugCategory AudioEffectX::getPlugCategory() {
    return (cEffect.flags & effFlagsIsSynth) ? kPlugCategSynth : kPlugCategUnknown;
}

VstIntPtr AudioEffectX::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                   float opt) {
    // Unlike the base helper, this hook's bool decides the answer. On false the host's buffer is
    // left untouched.
    auto textAnswer = [&](auto&& hook) -> VstIntPtr {
        if (!ptr) return 0;
        char scratch[kTextScratchSize] = {};
        bool ok = hook(scratch);
        if (!ok) return 0;
        scratch[kTextScratchSize - 1] = 0;
        VstInt32 limit = textLimit(opcode);
        if (limit > kTextScratchSize - 1) limit = kTextScratchSize - 1;
        copyText(static_cast<char*>(ptr), scratch, limit);
        return 1;
    };
    // The pin index is checked against the record's input or output count. The record is zeroed so
    // unset fields reach the host as zeros, both labels are force-terminated, and the whole record
    // is copied.
    auto pinAnswer = [&](bool input) -> VstIntPtr {
        if (!ptr) return 0;
        VstInt32 count = input ? cEffect.numInputs : cEffect.numOutputs;
        if (index < 0 || index >= count) return 0;
        VstPinProperties pin;
        std::memset(&pin, 0, sizeof pin);
        bool ok = input ? getInputProperties(index, &pin) : getOutputProperties(index, &pin);
        if (!ok) return 0;
        pin.label[kVstMaxLabelLen - 1] = 0;
        pin.shortLabel[kVstMaxShortLabelLen - 1] = 0;
        std::memcpy(ptr, &pin, sizeof pin);
        return 1;
    };
    // Copies host text that may be unterminated into the caller's scratch, bounded to the scratch
    // size.
    auto hostString = [&](char* scratch) {
        copyText(scratch, static_cast<const char*>(ptr), kTextScratchSize - 1);
    };

    switch (opcode) {
        case effProcessEvents: {
            auto* events = static_cast<VstEvents*>(ptr);
            // A negative count is refused. Every pointer is checked for null before processEvents
            // sees the list, and the list is read through eventPointers because it runs past the
            // two declared slots.
            if (!events || events->numEvents < 0) return 0;
            VstEvent* const* list = eventPointers(events);
            for (VstInt32 i = 0; i < events->numEvents; ++i)
                if (!list[i]) return 0;
            return processEvents(events);
        }
        case effCanBeAutomated:
            if (!isParameterIndex(index)) return 0;
            return canParameterBeAutomated(index) ? 1 : 0;
        case effString2Parameter: {
            if (!ptr || !isParameterIndex(index)) return 0;
            char text[kTextScratchSize];
            hostString(text);
            return string2parameter(index, text) ? 1 : 0;
        }
        case effGetProgramNameIndexed:
            // The index is the program and is range-checked. The value carries the category.
            if (!isProgramIndex(index)) return 0;
            return textAnswer([&](char* t) {
                return getProgramNameIndexed(static_cast<VstInt32>(value), index, t);
            });
        case effGetInputProperties:
            return pinAnswer(true);
        case effGetOutputProperties:
            return pinAnswer(false);
        case effGetPlugCategory:
            return getPlugCategory();
        case effSetBypass:
            // Any nonzero value turns bypass on.
            return setBypass(value != 0) ? 1 : 0;
        case effGetEffectName:
            return textAnswer([&](char* t) { return getEffectName(t); });
        case effGetVendorString:
            return textAnswer([&](char* t) { return getVendorString(t); });
        case effGetProductString:
            return textAnswer([&](char* t) { return getProductString(t); });
        case effGetVendorVersion:
            return getVendorVersion();
        case effVendorSpecific:
            return vendorSpecific(index, value, ptr, opt);
        case effCanDo: {
            if (!ptr) return 0;
            char text[kTextScratchSize];
            hostString(text);
            return canDo(text);
        }
        case effGetTailSize:
            return getGetTailSize();
        case effGetVstVersion:
            return getVstVersion();
        case effEditKeyDown:
        case effEditKeyUp: {
            if (!editor) return 0;
            // index is the character, and value is cut to a byte as the virtual key. A finite opt
            // keeps its low 8 bits as modifiers, while a non-finite opt gives 0. For example, opt
            // 9.0 gives 9, which is shift plus control.
            VstKeyCode key{
                index, static_cast<unsigned char>(value),
                static_cast<unsigned char>(std::isfinite(opt) ? static_cast<int>(opt) & 0xFF : 0)};
            return (opcode == effEditKeyDown ? editor->onKeyDown(key) : editor->onKeyUp(key)) ? 1
                                                                                              : 0;
        }
        case effSetEditKnobMode:
            // The knob mode must fit 32 bits before it is narrowed.
            if (!editor || value < INT32_MIN || value > INT32_MAX) return 0;
            return editor->setKnobMode(static_cast<VstInt32>(value)) ? 1 : 0;
        case effBeginSetProgram:
            return beginSetProgram() ? 1 : 0;
        case effEndSetProgram:
            return endSetProgram() ? 1 : 0;
        case effStartProcess:
            return startProcess();
        case effStopProcess:
            return stopProcess();
        case effSetProcessPrecision:
            // Only the 32- and 64-bit precision values reach the hook.
            if (value != kVstProcessPrecision32 && value != kVstProcessPrecision64) return 0;
            return setProcessPrecision(static_cast<VstInt32>(value)) ? 1 : 0;
        case effGetNumMidiInputChannels:
            return getNumMidiInputChannels();
        case effGetNumMidiOutputChannels:
            return getNumMidiOutputChannels();
        default:
            // Opcodes not handled above, base text opcodes included, keep the base handling.
            return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}

// ---- requests to the host ---------------------------------------------------

VstTimeInfo* AudioEffectX::getTimeInfo(VstInt32 filter) {
    // The host's answer is read as a pointer, so 0 gives null. filter travels in the value
    // argument.
    return reinterpret_cast<VstTimeInfo*>(callHost(audioMasterGetTime, 0, filter));
}

bool AudioEffectX::sendVstEventsToHost(VstEvents* events) {
    // Only an answer of exactly 1 counts as delivered.
    return events && callHost(audioMasterProcessEvents, 0, 0, events) == 1;
}

bool AudioEffectX::ioChanged() {
    return callHost(audioMasterIOChanged) != 0;
}

bool AudioEffectX::sizeWindow(VstInt32 width, VstInt32 height) {
    return callHost(audioMasterSizeWindow, width, height) != 0;
}

bool AudioEffectX::updateDisplay() {
    return callHost(audioMasterUpdateDisplay) != 0;
}

bool AudioEffectX::beginEdit(VstInt32 index) {
    if (!isParameterIndex(index)) return false;
    return callHost(audioMasterBeginEdit, index) != 0;
}

bool AudioEffectX::endEdit(VstInt32 index) {
    if (!isParameterIndex(index)) return false;
    return callHost(audioMasterEndEdit, index) != 0;
}

double AudioEffectX::updateSampleRate() {
    VstIntPtr rate = callHost(audioMasterGetSampleRate);
    // The host's answer is accepted only in 1..100000000. Otherwise the stored rate stays as it
    // was, and the stored rate is returned either way. For example, an answer of 48000 stores and
    // returns 48000.
    if (rate > 0 && rate <= 100000000) setSampleRate(static_cast<float>(rate));
    return sampleRate;
}

VstInt32 AudioEffectX::updateBlockSize() {
    VstIntPtr size = callHost(audioMasterGetBlockSize);
    // An answer of 0 or less, or one that does not fit 32 bits, keeps the stored block size.
    if (size > 0 && size <= INT32_MAX) setBlockSize(static_cast<VstInt32>(size));
    return blockSize;
}

VstInt32 AudioEffectX::getInputLatency() {
    return static_cast<VstInt32>(callHost(audioMasterGetInputLatency));
}

VstInt32 AudioEffectX::getOutputLatency() {
    return static_cast<VstInt32>(callHost(audioMasterGetOutputLatency));
}

VstInt32 AudioEffectX::getCurrentProcessLevel() {
    return static_cast<VstInt32>(callHost(audioMasterGetCurrentProcessLevel));
}

VstInt32 AudioEffectX::getAutomationState() {
    return static_cast<VstInt32>(callHost(audioMasterGetAutomationState));
}

bool AudioEffectX::hostText(VstInt32 opcode, char* text, VstInt32 size) {
    if (!text) return false;
    // The host writes into scratch larger than it may use; the effect's
    // buffer receives at most size - 1 characters and a NUL.
    char scratch[kTextScratchSize] = {};
    bool ok = callHost(opcode, 0, 0, scratch) != 0;
    scratch[kTextScratchSize - 1] = 0;
    // On failure the effect's buffer gets an empty string. A size of 0 or less also gives an empty
    // string, because copyText clamps the negative limit.
    copyText(text, ok ? scratch : "", size - 1);
    return ok && text[0] != 0;
}

bool AudioEffectX::getHostVendorString(char* text) {
    // With size 64 the result holds at most 63 characters plus a NUL, so a 64-byte buffer is
    // enough.
    return hostText(audioMasterGetVendorString, text, kVstMaxVendorStrLen);
}

bool AudioEffectX::getHostProductString(char* text) {
    return hostText(audioMasterGetProductString, text, kVstMaxProductStrLen);
}

VstInt32 AudioEffectX::getHostVendorVersion() {
    return static_cast<VstInt32>(callHost(audioMasterGetVendorVersion));
}

VstInt32 AudioEffectX::canHostDo(char* text) {
    if (!text) return 0;
    VstIntPtr answer = callHost(audioMasterCanDo, 0, 0, text);
    // Folds the host's answer to its sign; for example, an answer of 2 gives 1 and -5 gives -1.
    return answer > 0 ? 1 : answer < 0 ? -1 : 0;
}
