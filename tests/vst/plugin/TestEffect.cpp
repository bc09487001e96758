// A tiny effect built on the VST base classes, loaded by the VST tests and
// the render tool's tests as a real plug-in module. It applies a gain (the
// program's times twice parameter 0) and optionally swaps the channels
// (parameter 1), takes MIDI (controller 7 moves the gain, program changes
// select programs), keeps its state in a small chunk and has an editor. What
// it has seen of the host it answers through effVendorSpecific.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/vst/audioeffectx.h"
#include "tests/vst/plugin/TestEffectIds.h"

namespace {

// Both tables below are indexed by curProgram, the program the effect currently runs.
constexpr int kPrograms = 3;
constexpr int kParams = 2;
// Program 2 carries the long test name, so a host that cuts program names has one to cut.
const char* const kProgramNames[kPrograms] = {"Unity", "Half Gain", kTestLongProgramName};
// processReplacing multiplies these by 2 * params[0], so with the default params[0] of 0.5 the
// programs give 1.0x, 0.5x and 0.25x.
constexpr float kProgramGain[kPrograms] = {1.0f, 0.5f, 0.25f};

// The state getChunk hands out and setChunk accepts: a tag to recognise it, the program and both
// parameters; setChunk takes only exactly this many bytes.
struct TestChunk {
    VstInt32 tag;
    VstInt32 program;
    float params[kParams];
};

// Reports a fixed kTestEditorWidth by kTestEditorHeight rectangle and counts idle calls, which the
// kProbeEditorIdles probe reads back.
class TestEditor : public AEffEditor {
public:
    explicit TestEditor(AudioEffect* effect) : AEffEditor(effect) {
        rect.top = 0;
        rect.left = 0;
        rect.bottom = kTestEditorHeight;
        rect.right = kTestEditorWidth;
    }
    // Hands out the editor's own rect, so the pointer stays valid as long as the editor does.
    bool getRect(ERect** r) override {
        *r = &rect;
        return true;
    }
    void idle() override { ++idles; }
    int idles = 0;

private:
    ERect rect;
};

class TestEffect : public AudioEffectX {
public:
    // Two inputs and two outputs; programsAreChunks makes the saved state go through getChunk and
    // setChunk.
    explicit TestEffect(audioMasterCallback master) : AudioEffectX(master, kPrograms, kParams) {
        setUniqueID(kTestUniqueID);
        setNumInputs(2);
        setNumOutputs(2);
        programsAreChunks(true);
        setInitialDelay(kTestInitialDelay);
        // The whole record is zeroed first so the text is terminated even if the host writes
        // nothing, then the guard gets a known byte that kProbeVendorGuard checks afterwards.
        std::memset(&vendor, 0, sizeof vendor);
        std::memset(vendor.guard, 0x5A, sizeof vendor.guard);
        getHostVendorString(vendor.text);
        new TestEditor(this);
    }

    // Records the block's frame count and tempo for the probes; the tempo counts only when the
    // host's time info flags it valid, else -1. Program 1 with params[0] at 0.5 gives a gain of
    // 0.5 * 2 * 0.5 = 0.5.
    void processReplacing(float** inputs, float** outputs, VstInt32 frames) override {
        lastFrames = frames;
        VstTimeInfo* t = getTimeInfo(kVstTempoValid);
        lastTempo = (t && (t->flags & kVstTempoValid)) ? t->tempo : -1.0;
        const float gain = kProgramGain[curProgram] * 2.0f * params[0];
        const bool swap = params[1] > 0.5f;
        float* inL = inputs[0];
        float* inR = inputs[1];
        for (VstInt32 i = 0; i < frames; ++i) {
            // Both channels of a frame are read before either output is written, so a swap still
            // works when the host passes the same buffers for input and output.
            const float l = inL[i] * gain;
            const float r = inR[i] * gain;
            outputs[0][i] = swap ? r : l;
            outputs[1][i] = swap ? l : r;
        }
    }

    // Values are stored as the host passes them; parameter 1 counts as on above 0.5, both here and
    // in the display.
    void setParameter(VstInt32 index, float value) override { params[index] = value; }
    float getParameter(VstInt32 index) override { return params[index]; }
    void getParameterName(VstInt32 index, char* text) override {
        std::strcpy(text, index == 0 ? "Gain" : kTestLongParamName);
    }
    void getParameterLabel(VstInt32 index, char* text) override {
        std::strcpy(text, index == 0 ? "x" : "");
    }
    // Shows the gain actually applied rather than the raw value: program 0 with params[0] at 0.75
    // shows "1.500".
    void getParameterDisplay(VstInt32 index, char* text) override {
        if (index == 0)
            std::snprintf(text, 32, "%.3f", kProgramGain[curProgram] * 2.0f * params[0]);
        else
            std::strcpy(text, params[1] > 0.5f ? "swapped" : "straight");
    }

    void setProgram(VstInt32 program) override { curProgram = program; }
    // The name is cut to fit renamed; getProgramName shows it only for program 0 and only once it
    // is non-empty, so the other programs keep their fixed names.
    void setProgramName(char* name) override { std::snprintf(renamed, sizeof renamed, "%s", name); }
    void getProgramName(char* name) override {
        std::strcpy(name, curProgram == 0 && renamed[0] ? renamed : kProgramNames[curProgram]);
    }
    // An index outside 0 to kPrograms - 1 answers false; the category argument is not used.
    bool getProgramNameIndexed(VstInt32, VstInt32 index, char* text) override {
        if (index < 0 || index >= kPrograms) return false;
        std::strcpy(text, kProgramNames[index]);
        return true;
    }

    // The chunk is a member, so the pointer handed out stays valid after the call, until the next
    // getChunk overwrites it.
    VstInt32 getChunk(void** data, bool) override {
        chunk = TestChunk{kTestChunkTag, curProgram, {params[0], params[1]}};
        *data = &chunk;
        return sizeof chunk;
    }
    // Answers 0 and leaves the state unchanged unless the size matches exactly, the tag matches
    // and the program is in range; memcpy avoids any alignment need on the host's bytes.
    VstInt32 setChunk(void* data, VstInt32 size, bool) override {
        TestChunk in;
        if (size != static_cast<VstInt32>(sizeof in)) return 0;
        std::memcpy(&in, data, sizeof in);
        if (in.tag != kTestChunkTag || in.program < 0 || in.program >= kPrograms) return 0;
        curProgram = in.program;
        params[0] = in.params[0];
        params[1] = in.params[1];
        return 1;
    }

    // Only MIDI events are counted; the channel nibble is ignored, so controller 7 on any channel
    // moves the gain. The value 127 gives 1.0 (2x in program 0) and 64 about 0.504; a program
    // change at or above kPrograms is ignored.
    VstInt32 processEvents(VstEvents* events) override {
        for (VstInt32 i = 0; i < events->numEvents; ++i) {
            VstEvent* ev = eventPointers(events)[i];
            if (ev->type != kVstMidiType) continue;
            auto* midi = reinterpret_cast<VstMidiEvent*>(ev);
            const int status = static_cast<unsigned char>(midi->midiData[0]);
            const int d1 = midi->midiData[1] & 0x7F;
            const int d2 = midi->midiData[2] & 0x7F;
            ++midiEvents;
            lastStatus = status;
            if ((status & 0xF0) == 0xB0 && d1 == 7) setParameterAutomated(0, d2 / 127.0f);
            if ((status & 0xF0) == 0xC0 && d1 < kPrograms) curProgram = d1;
        }
        return 1;
    }

    bool getEffectName(char* name) override {
        std::strcpy(name, kTestLongEffectName);
        return true;
    }
    bool getVendorString(char* text) override {
        std::strcpy(text, "Zarnet Tests");
        return true;
    }
    bool getProductString(char* text) override {
        std::strcpy(text, "Test Effect");
        return true;
    }
    VstInt32 getVendorVersion() override { return kTestVendorVersion; }
    VstPlugCategory getPlugCategory() override { return kPlugCategEffect; }
    // Only "receiveVstMidiEvent" is claimed; every other capability answers -1.
    VstInt32 canDo(char* text) override {
        return std::strcmp(text, "receiveVstMidiEvent") == 0 ? 1 : -1;
    }
    VstInt32 getGetTailSize() override { return kTestTailSize; }
    // Labels count from 1, and the short label keeps one digit: index 9 gives "in 0". Only pin 0
    // is marked stereo.
    bool getInputProperties(VstInt32 index, VstPinProperties* p) override {
        std::snprintf(p->label, sizeof p->label, "Test input %d", index + 1);
        std::snprintf(p->shortLabel, sizeof p->shortLabel, "in %d", (index + 1) % 10);
        p->flags = kVstPinIsActive | (index == 0 ? kVstPinIsStereo : 0);
        return true;
    }
    bool getOutputProperties(VstInt32 index, VstPinProperties* p) override {
        // A label that fills the record's label to the last byte.
        std::memset(p->label, 'o', sizeof p->label);
        // Neither label field has a terminating zero within it.
        std::memset(p->shortLabel, 's', sizeof p->shortLabel);
        p->flags = kVstPinIsActive | (index == 0 ? kVstPinIsStereo : 0);
        return true;
    }

    void resume() override { ++resumes; }
    void suspend() override { ++suspends; }
    void open() override { ++opens; }

    // The index selects a probe; an unknown index answers 0. The tempo comes in thousandths,
    // rounded, so 120.5 BPM answers 120500, and -1 before any block with a valid tempo.
    VstIntPtr vendorSpecific(VstInt32 index, VstIntPtr, void* ptr, float) override {
        switch (index) {
            case kProbeTempoMilli:
                return lastTempo < 0 ? -1 : std::lround(lastTempo * 1000.0);
            case kProbeMidiEvents:
                return midiEvents;
            case kProbeLastStatus:
                return lastStatus;
            case kProbeResumes:
                return resumes;
            case kProbeSuspends:
                return suspends;
            case kProbeOpens:
                return opens;
            case kProbeSampleRate:
                return std::lround(getSampleRate());
            case kProbeBlockSize:
                return getBlockSize();
            case kProbeLastFrames:
                return lastFrames;
            case kProbeEditorIdles:
                return static_cast<TestEditor*>(editor)->idles;
            // Copies the whole text array when ptr is given, and answers the text's length either
            // way.
            case kProbeHostVendor:
                if (ptr) std::memcpy(ptr, vendor.text, sizeof vendor.text);
                return std::strlen(vendor.text);
            // 1 only when all 16 guard bytes still hold 0x5A, that is when the host's vendor text
            // did not run past its field.
            case kProbeVendorGuard:
                for (char c : vendor.guard)
                    if (c != 0x5A) return 0;
                return 1;
            default:
                return 0;
        }
    }

private:
    // Gain parameter 0.5 means unity gain under program 0; swapping starts off.
    float params[kParams] = {0.5f, 0.0f};
    char renamed[kTextScratchSize] = {};
    TestChunk chunk{};
    // The guard follows the text in the same record, so a write running past the text lands in the
    // guard.
    struct {
        char text[kVstMaxVendorStrLen];
        char guard[16];
    } vendor;
    double lastTempo = -1.0;
    int midiEvents = 0;
    int lastStatus = 0;
    int resumes = 0;
    int suspends = 0;
    int opens = 0;
    VstInt32 lastFrames = 0;
};

}  // namespace

// Each call makes a new effect bound to the host callback it is given.
AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
    return new TestEffect(audioMaster);
}
