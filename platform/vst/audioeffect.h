// The base of every VST 2.4 effect: owns the AEffect record the host sees,
// routes the record's entries to virtual operations of the C++ object, keeps
// the sample rate, block size and current program, and wraps the host
// callback. The 2.x extensions sit on top in AudioEffectX (audioeffectx.h).
#pragma once

#include "platform/vst/VstAbi.h"

class AEffEditor;

class AudioEffect {
public:
    // Fills the AEffect record: magic, entries, the counts given here, two
    // inputs and two outputs, replacing processing declared, initial delay 0.
    AudioEffect(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);
    // Closes and deletes the editor when one is attached.
    virtual ~AudioEffect();

    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;

    // ---- opcodes from the host ------------------------------------------------
    // Maps the opcodes of the original interface (0 to 24) to the operations
    // below; every other opcode answers 0. Arguments are checked first: a null
    // pointer where one is needed, an index outside the effect's counts or a
    // value that cannot be meant answers 0 and calls nothing.
    virtual VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                 float opt);

    virtual void open() {}
    virtual void close() {}
    virtual void suspend() {}
    virtual void resume() {}

    virtual float getSampleRate() { return sampleRate; }
    virtual void setSampleRate(float rate) { sampleRate = rate; }
    virtual VstInt32 getBlockSize() { return blockSize; }
    virtual void setBlockSize(VstInt32 size) { blockSize = size; }

    // Audio. The host calls processReplacing with numInputs and numOutputs
    // channel pointers and at least one frame.
    virtual void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) = 0;
    virtual void processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames) {
        (void)inputs, (void)outputs, (void)sampleFrames;
    }

    // Parameters: the index is within 0 to numParams - 1 when it comes from
    // the host; values are normalised 0 to 1 and finite.
    virtual void setParameter(VstInt32 index, float value) { (void)index, (void)value; }
    virtual float getParameter(VstInt32 index) { return (void)index, 0.0f; }
    // Sets the parameter and tells the host, which records it as automation.
    virtual void setParameterAutomated(VstInt32 index, float value);

    // Programs. setProgram is called with 0 to numPrograms - 1.
    virtual VstInt32 getProgram() { return curProgram; }
    virtual void setProgram(VstInt32 program) { curProgram = program; }

    // Text hooks. Each writes a NUL-terminated text of at most
    // kTextScratchSize - 1 characters into a zero-filled scratch buffer of
    // the dispatcher, which hands the host at most textLimit(opcode)
    // characters of it.
    static constexpr int kTextScratchSize = 256;
    virtual void setProgramName(char* name) { (void)name; }
    virtual void getProgramName(char* name) { name[0] = 0; }
    virtual void getParameterLabel(VstInt32 index, char* label) { (void)index, label[0] = 0; }
    virtual void getParameterDisplay(VstInt32 index, char* text) { (void)index, text[0] = 0; }
    virtual void getParameterName(VstInt32 index, char* text) { (void)index, text[0] = 0; }

    // Chunks: getChunk points *data at the effect's own buffer and answers its
    // size; setChunk answers 1 when it took the data.
    virtual VstInt32 getChunk(void** data, bool isPreset = false) {
        return (void)data, (void)isPreset, 0;
    }
    virtual VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset = false) {
        return (void)data, (void)byteSize, (void)isPreset, 0;
    }

    // ---- set-up ---------------------------------------------------------------
    virtual void setUniqueID(VstInt32 id) { cEffect.uniqueID = id; }
    virtual void setNumInputs(VstInt32 inputs) { cEffect.numInputs = inputs < 0 ? 0 : inputs; }
    virtual void setNumOutputs(VstInt32 outputs) { cEffect.numOutputs = outputs < 0 ? 0 : outputs; }
    virtual void setInitialDelay(VstInt32 delay) { cEffect.initialDelay = delay; }
    virtual void canProcessReplacing(bool state = true) { setFlag(effFlagsCanReplacing, state); }
    virtual void canDoubleReplacing(bool state = true) {
        setFlag(effFlagsCanDoubleReplacing, state);
    }
    virtual void programsAreChunks(bool state = true) { setFlag(effFlagsProgramChunks, state); }
    // Attaches the editor (not owned until then: from here on the effect
    // deletes it) and sets or clears effFlagsHasEditor.
    virtual void setEditor(AEffEditor* newEditor);
    AEffEditor* getEditor() const { return editor; }
    AEffect* getAeffect() { return &cEffect; }

    // ---- requests to the host ---------------------------------------------------
    // The host's interface version (0 when there is no host callback).
    virtual VstInt32 getMasterVersion();
    virtual VstInt32 getCurrentUniqueId();
    virtual void masterIdle();

    // Bounded text copy used for every text that crosses the interface: at
    // most maxChars characters of src, then a NUL (maxChars + 1 bytes at most).
    static void copyText(char* dst, const char* src, VstInt32 maxChars);

protected:
    // How many characters a text opcode hands to the host; the published
    // limits by default. Capped at kTextScratchSize - 1.
    virtual VstInt32 textLimit(VstInt32 opcode) const;

    // Calls the host; 0 when there is no host callback.
    VstIntPtr callHost(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                       void* ptr = nullptr, float opt = 0.0f);
    void setFlag(VstInt32 flag, bool state) {
        cEffect.flags = state ? (cEffect.flags | flag) : (cEffect.flags & ~flag);
    }
    bool isParameterIndex(VstInt32 index) const { return index >= 0 && index < cEffect.numParams; }
    bool isProgramIndex(VstIntPtr index) const { return index >= 0 && index < cEffect.numPrograms; }

    audioMasterCallback audioMaster;
    AEffEditor* editor = nullptr;
    float sampleRate = 44100.0f;
    VstInt32 blockSize = 1024;
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 curProgram = 0;
    AEffect cEffect;

private:
    static VstIntPtr dispatchEntry(AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                   void* ptr, float opt);
    static void processEntry(AEffect* e, float** inputs, float** outputs, VstInt32 frames);
    static void processReplacingEntry(AEffect* e, float** inputs, float** outputs, VstInt32 frames);
    static void processDoubleReplacingEntry(AEffect* e, double** inputs, double** outputs,
                                            VstInt32 frames);
    static void setParameterEntry(AEffect* e, VstInt32 index, float value);
    static float getParameterEntry(AEffect* e, VstInt32 index);
};

// Defined once by each plug-in: makes the effect for a host. VSTPluginMain
// calls it after the host has answered its version.
AudioEffect* createEffectInstance(audioMasterCallback audioMaster);
