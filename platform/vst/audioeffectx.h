// The 2.x extensions of the effect base: events, pins, identity strings,
// categories, capabilities, tail size, program names by index, and the
// requests that go the other way (time info, display refresh, edit
// gestures, host identity). An effect derives from AudioEffectX and includes
// only this header.
#pragma once

#include "platform/vst/VstAbi.h"
#include "platform/vst/aeffeditor.h"
#include "platform/vst/audioeffect.h"

class AudioEffectX : public AudioEffect {
public:
    AudioEffectX(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);

    // Opcodes 25 and above; everything else goes to AudioEffect::dispatcher.
    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                         float opt) override;

    // ---- hooks the effect overrides --------------------------------------------
    // MIDI and other events of the coming block; the list is non-null and
    // holds numEvents non-null events.
    virtual VstInt32 processEvents(VstEvents* events) { return (void)events, 0; }
    virtual bool canParameterBeAutomated(VstInt32 index) { return (void)index, true; }
    virtual bool string2parameter(VstInt32 index, char* text) {
        return (void)index, (void)text, false;
    }
    // Text hooks write into the dispatcher's scratch, as in AudioEffect.
    virtual bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) {
        return (void)category, (void)index, (void)text, false;
    }
    virtual bool getEffectName(char* name) { return (void)name, false; }
    virtual bool getVendorString(char* text) { return (void)text, false; }
    virtual bool getProductString(char* text) { return (void)text, false; }
    // Pins: called with 0 to numInputs - 1 (numOutputs - 1) and a zero-filled
    // record; answer true when the record was filled.
    virtual bool getInputProperties(VstInt32 index, VstPinProperties* properties) {
        return (void)index, (void)properties, false;
    }
    virtual bool getOutputProperties(VstInt32 index, VstPinProperties* properties) {
        return (void)index, (void)properties, false;
    }
    virtual VstPlugCategory getPlugCategory();
    virtual VstInt32 getVendorVersion() { return 0; }
    virtual VstIntPtr vendorSpecific(VstInt32 index, VstIntPtr value, void* ptr, float opt) {
        return (void)index, (void)value, (void)ptr, (void)opt, 0;
    }
    // 1 can, -1 cannot, 0 do not know.
    virtual VstInt32 canDo(char* text) { return (void)text, 0; }
    // Samples the effect sounds on after silent input; 0: not reported.
    virtual VstInt32 getGetTailSize() { return 0; }
    virtual VstInt32 getVstVersion() { return kVstVersion; }
    virtual bool setBypass(bool onOff) { return (void)onOff, false; }
    virtual bool beginSetProgram() { return false; }
    virtual bool endSetProgram() { return false; }
    virtual VstInt32 startProcess() { return 0; }
    virtual VstInt32 stopProcess() { return 0; }
    virtual bool setProcessPrecision(VstInt32 precision) { return (void)precision, false; }
    virtual VstInt32 getNumMidiInputChannels() { return 0; }
    virtual VstInt32 getNumMidiOutputChannels() { return 0; }

    // ---- set-up ---------------------------------------------------------------
    virtual void isSynth(bool state = true) { setFlag(effFlagsIsSynth, state); }
    virtual void noTail(bool state = true) { setFlag(effFlagsNoSoundInStop, state); }

    // ---- requests to the host ---------------------------------------------------
    // The host's time info with at least the fields of `filter` asked for, or
    // null. The record belongs to the host and is only read.
    virtual VstTimeInfo* getTimeInfo(VstInt32 filter);
    virtual bool sendVstEventsToHost(VstEvents* events);
    virtual bool ioChanged();
    virtual bool sizeWindow(VstInt32 width, VstInt32 height);
    virtual bool updateDisplay();
    virtual bool beginEdit(VstInt32 index);
    virtual bool endEdit(VstInt32 index);
    // Asks the host for its rate and block size and keeps a sensible answer.
    virtual double updateSampleRate();
    virtual VstInt32 updateBlockSize();
    virtual VstInt32 getInputLatency();
    virtual VstInt32 getOutputLatency();
    virtual VstInt32 getCurrentProcessLevel();
    virtual VstInt32 getAutomationState();
    // Host identity into the effect's text (kVstMaxVendorStrLen or
    // kVstMaxProductStrLen bytes at least); at most 63 characters and a NUL
    // are written. False, with an empty text, when the host gives none.
    virtual bool getHostVendorString(char* text);
    virtual bool getHostProductString(char* text);
    virtual VstInt32 getHostVendorVersion();
    // 1 the host can, -1 it cannot, 0 it does not know.
    virtual VstInt32 canHostDo(char* text);

private:
    bool hostText(VstInt32 opcode, char* text, VstInt32 size);
};
