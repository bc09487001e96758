// How the effect answers a VST 2.4 host: identity, pins, capabilities,
// program names, parameter texts and the dispatcher with its private
// opcodes for an in-process wrapper.
#include <strings.h>

#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "effect/EditorLink.h"
#include "effect/AZrn.h"
#include "effect/PrivateOpcodes.h"
#include "effect/RecordLock.h"
#include "platform/text/TextFormat.h"

namespace {

// Longest block the engine is given buffers for; longer host blocks are
// rendered in pieces (processReplacing).
constexpr VstInt32 kMaxEngineBlock = 16384;

// Highest sample rate taken from a host.
constexpr float kMaxHostSampleRate = 768000.0f;

// Room for the in-process texts: program names of 63 characters, parameter
// texts of 32, each with its NUL.
constexpr size_t kProgramNameText = kPresetNameSize;
constexpr size_t kParamText = kCaptionSize + 1;

// Copies `text` into a buffer of `size` bytes, cut to fit, NUL-terminated.
void copyBounded(char* to, const char* text, size_t size) {
    if (!to || size == 0) return;
    const size_t n = strnlen(text, size - 1);
    std::memcpy(to, text, n);
    to[n] = 0;
}

// Splits a slider caption at its last blank (one at the very first position
// does not count): "Freq Hz" gives the name "Freq" and the label "Hz"; with no
// such blank the whole caption is the name and the label is one blank.
void splitCaption(const char* caption, char* name, char* label) {
    const size_t length = strnlen(caption, kCaptionSize);
    size_t blank = 0;
    for (size_t i = length; i-- > 1;) {
        if (caption[i] == ' ') {
            blank = i;
            break;
        }
    }
    if (blank == 0) {
        if (name) {
            std::memcpy(name, caption, length);
            name[length] = 0;
        }
        if (label) copyBounded(label, " ", 2);
        return;
    }
    if (name) {
        std::memcpy(name, caption, blank);
        name[blank] = 0;
    }
    if (label) {
        std::memcpy(label, caption + blank + 1, length - blank - 1);
        label[length - blank - 1] = 0;
    }
}


}  // namespace

// ---- identity ---------------------------------------------------------------

bool AZrn::getEffectName(char* name) {
    if (!name) return false;
    std::strcpy(name, "Zarnet");
    return true;
}

bool AZrn::getProductString(char* text) {
    if (!text) return false;
    std::strcpy(text, "Zarnet");
    return true;
}

bool AZrn::getVendorString(char* text) {
    if (!text) return false;
    std::strcpy(text, "Orvelbox, Inc.");
    return true;
}

VstInt32 AZrn::getVendorVersion() { return 0x10103; }

VstPlugCategory AZrn::getPlugCategory() { return kPlugCategEffect; }

VstInt32 AZrn::canDo(char* text) {
    if (!text) return -1;
    if (std::strcmp(text, "receiveVstEvents") == 0) return 1;
    if (std::strcmp(text, "receiveVstMidiEvent") == 0) return 1;
    return -1;
}

// ---- pins -------------------------------------------------------------------

namespace {

bool describePin(VstInt32 index, VstPinProperties* properties, const char* word,
                 const char* shortWord) {
    if (!properties || index < 0 || index > 1) return false;
    char text[sizeof properties->label];
    std::snprintf(text, sizeof text, "Zarnet %s %d", word, static_cast<int>(index) + 1);
    copyBounded(properties->label, text, sizeof properties->label);
    std::snprintf(text, sizeof text, "%s %d", shortWord, static_cast<int>(index) + 1);
    copyBounded(properties->shortLabel, text, sizeof properties->shortLabel);
    properties->flags = kVstPinIsActive | kVstPinIsStereo;
    return true;
}

}  // namespace

bool AZrn::getInputProperties(VstInt32 index, VstPinProperties* properties) {
    return describePin(index, properties, "input", "in");
}

bool AZrn::getOutputProperties(VstInt32 index, VstPinProperties* properties) {
    return describePin(index, properties, "output", "out");
}

// ---- programs -----------------------------------------------------------------

void AZrn::setProgram(VstInt32 program) { switchProgram(program); }

void AZrn::setProgramName(char* name) {
    RecordLock hold(*this);
    const VstInt32 program = getProgram();
    if (!name || !isProgramIndex(program) || !programs) return;
    char* field = programs[program].nameSav;
    const size_t n = strnlen(name, kPresetNameSize - 1);
    std::memset(field, 0, kPresetNameSize);
    std::memcpy(field, name, n);
    if (ZrnEditorLink* e = editorLink()) e->updatePresetName(program, field);
}

void AZrn::getProgramName(char* name) {
    RecordLock hold(*this);
    if (!name) return;
    const VstInt32 program = getProgram();
    if (!isProgramIndex(program) || !programs) {
        name[0] = 0;
        return;
    }
    copyBounded(name, programs[program].nameSav, kProgramNameText);
}

bool AZrn::getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) {
    RecordLock hold(*this);
    (void)category;
    if (!text || !isProgramIndex(index) || !programs) return false;
    copyBounded(text, programs[index].nameSav, kProgramNameText);
    return true;
}

// ---- parameter texts ----------------------------------------------------------

void AZrn::getParameterName(VstInt32 index, char* text) {
    RecordLock hold(*this);
    if (!text) return;
    if (!isSliderIndex(index) || !currentPreset) {
        text[0] = 0;
        return;
    }
    if (!isSliderUsed(index)) {
        std::strcpy(text, "---");
        return;
    }
    splitCaption(currentPreset->panel.kDescS[index], text, nullptr);
}

void AZrn::getParameterLabel(VstInt32 index, char* label) {
    RecordLock hold(*this);
    if (!label) return;
    label[0] = 0;
    if (!isSliderIndex(index) || !currentPreset || !isSliderUsed(index)) return;
    splitCaption(currentPreset->panel.kDescS[index], nullptr, label);
}

void AZrn::getParameterDisplay(VstInt32 index, char* text) {
    RecordLock hold(*this);
    if (!text) return;
    if (!isSliderIndex(index) || !currentPreset) {
        text[0] = 0;
        return;
    }
    if (!isSliderUsed(index)) {
        std::strcpy(text, " ");
        return;
    }
    formatFixed(currentPreset->panel.sliderCurrent[index], 2, text, kParamText);
}

// ---- block size and host queries ------------------------------------------------

void AZrn::setBlockSize(VstInt32 size) {
    RecordLock hold(*this);
    if (size <= 0) return;
    AudioEffectX::setBlockSize(size < kMaxEngineBlock ? size : kMaxEngineBlock);
    applyBlockSize();
}

float AZrn::effectiveSampleRate() {
    const float rate = getSampleRate();
    return rate > 0.0f ? rate : 44100.0f;
}

void AZrn::refreshHostDisplay() {
    char vendor[256] = {};
    if (!getHostVendorString(vendor)) return;
    vendor[sizeof vendor - 1] = 0;
    if (strcasecmp(vendor, "Ableton") == 0) updateDisplay();
}

VstInt32 AZrn::getGetTailSize() { return tailSamples(); }

VstInt32 AZrn::textLimit(VstInt32 opcode) const {
    const VstInt32 size = AudioEffectX::textLimit(opcode);
    return size > 1 ? size - 1 : 0;
}

// ---- dispatcher -------------------------------------------------------------------

VstIntPtr AZrn::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                           float opt) {
    if (opcode < -kLastPrivateRequest) return 0;
    if (opcode < 0) return privateOpcode(opcode, index, value, ptr, opt);

    // Opcodes that may arrive on the audio thread never do the host work a
    // MIDI program change posted; every other one runs it first.
    if (opcode != effProcessEvents && opcode != effStartProcess && opcode != effStopProcess &&
        opcode != effClose) {
        runPostedHostWork();
    }
    // Rates no audio interface runs at are refused (the base refuses the
    // ones that are not positive numbers).
    if (opcode == effSetSampleRate && !(opt <= kMaxHostSampleRate)) return 0;
    return AudioEffectX::dispatcher(opcode, index, value, ptr, opt);
}

VstIntPtr AZrn::privateOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                              float opt) {
    ZrnEditorLink* e = editorLink();
    switch (-opcode) {
        case kPrivateRedraw:
            if (e) e->redrawRect(static_cast<const ERect*>(ptr));
            return 0;
        case kPrivateMouse:
            return e ? e->mouse(index, static_cast<int32_t>(value)) : 0;
        case kPrivateWheel:
            return (e && e->wheelTurned(opt)) ? 1 : 0;
        case kPrivateGetClipLight:
            return e ? e->getClipLight() : 0;
        case kPrivateResetClipLight:
            if (e) e->setClipLight(0);
            return 0;
        case kPrivateValueText:
        case kPrivateParamLabel: {
            // The text is handed back by address. Each calling thread has a
            // buffer of its own, so a host thread and an editor or wrapper
            // thread asking at once never write into the text the other is
            // still copying; it stays valid until that thread asks again.
            thread_local char reply[128];
            reply[0] = 0;
            if (isSliderIndex(index)) {
                if (-opcode == kPrivateValueText)
                    formatFixed(denormalizeSliderValue(index, opt), 2, reply, sizeof reply);
                else
                    getParameterLabel(index, reply);
            }
            if (ptr) *static_cast<char**>(ptr) = reply;
            return 0;
        }
        case kPrivateLastSlider:
            return e ? e->getLastClickedSlider() : 0;
        default:
            return 0;
    }
}
