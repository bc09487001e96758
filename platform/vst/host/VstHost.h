// A small VST 2.4 host: loads a plug-in library with dlopen, creates the
// effect through its entry point, answers the effect's requests (version,
// time info with a tempo, host identity, capabilities) while recording them,
// and drives the effect: set-up opcodes, programs, parameters, MIDI and
// block-wise replacing processing. The plug-in tests and tools/zarnet-render
// share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/vst/VstAbi.h"

struct VstHostConfig {
    // Answer to audioMasterVersion; 0 makes a 2.4 effect refuse to load.
    VstIntPtr versionAnswer = kVstVersion;
    std::string vendor = "Zarnet";
    std::string product = "zarnet-host";
    VstInt32 vendorVersion = 1000;
    // Capabilities the host answers 1 for; every other text answers 0.
    std::vector<std::string> canDo = {"sendVstEvents",    "sendVstMidiEvent",    "sendVstTimeInfo",
                                      "receiveVstEvents", "receiveVstMidiEvent", "sizeWindow"};
    // Time info: false makes audioMasterGetTime answer null.
    bool provideTimeInfo = true;
    // Beats per minute; 0 or below (or not finite) gives time info without
    // kVstTempoValid.
    double tempo = 120.0;
    VstInt32 timeSigNumerator = 4;
    VstInt32 timeSigDenominator = 4;
    // Keep every request of the effect in calls().
    bool recordCalls = true;
};

// One request the effect made of the host.
struct VstHostCall {
    VstInt32 opcode;
    VstInt32 index;
    VstIntPtr value;
    float opt;
    std::string text;  // the text argument of audioMasterCanDo
};

class VstPlugin {
public:
    // Loads the library at `path`, looks up VSTPluginMain (or main), creates
    // the effect and sends effOpen. Null with *error set when the library
    // cannot be opened, has no entry, refuses to load or is not a VST effect.
    static std::unique_ptr<VstPlugin> load(const std::string& path, const VstHostConfig& config,
                                           std::string* error);
    // Suspends the effect if it runs, sends effClose and releases the
    // library (which stays mapped: see load).
    ~VstPlugin();

    VstPlugin(const VstPlugin&) = delete;
    VstPlugin& operator=(const VstPlugin&) = delete;

    AEffect* effect() const { return aeffect; }
    VstHostConfig& config() { return hostConfig; }
    VstInt32 numInputs() const { return aeffect->numInputs; }
    VstInt32 numOutputs() const { return aeffect->numOutputs; }
    VstInt32 numPrograms() const { return aeffect->numPrograms; }
    VstInt32 numParams() const { return aeffect->numParams; }

    VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                       void* ptr = nullptr, float opt = 0.0f);

    // ---- set-up -------------------------------------------------------------
    void setSampleRate(float rate);
    void setBlockSize(VstInt32 size);
    void resume();
    void suspend();
    float sampleRate() const { return rate; }
    VstInt32 blockSize() const { return block; }

    // ---- programs and parameters ---------------------------------------------
    // Selects a program between effBeginSetProgram and effEndSetProgram; true
    // when the effect then reports it as current.
    bool setProgram(VstInt32 index);
    VstInt32 program();
    // effGetProgramNameIndexed; empty when the effect refuses.
    std::string programName(VstInt32 index);
    // The same, telling whether the effect answered at all (false: it holds
    // no program at that index, or does not tell names by index).
    bool programName(VstInt32 index, std::string* name);
    // Index of the program (parameter) with this name: an exact match first,
    // else the only match without regard to case, else the only name that the
    // interface's text limit cut short and that begins the given name; -1
    // when there is none or several.
    VstInt32 findProgram(const std::string& name);
    VstInt32 findParameter(const std::string& name);
    // A copy of the state effGetChunk hands out: the whole bank, or the
    // current program when `program` is true. Empty when the effect keeps no
    // chunks (effFlagsProgramChunks unset), gives none, or names a size
    // above kMaxChunkBytes.
    std::vector<unsigned char> chunk(bool program);
    static constexpr std::size_t kMaxChunkBytes = std::size_t{64} << 20;
    std::string effectName();
    std::string vendorString();
    std::string productString();
    std::string paramName(VstInt32 index);
    std::string paramLabel(VstInt32 index);
    std::string paramDisplay(VstInt32 index);
    void setParameter(VstInt32 index, float value);
    float getParameter(VstInt32 index);
    VstIntPtr canDo(const std::string& text);

    // ---- editor -----------------------------------------------------------------
    // The editor's rectangle (effEditGetRect); false when the effect has
    // none or answers no rectangle.
    bool editorRect(ERect& out);
    // effEditOpen on a host window (an X11 window id); true when it opened.
    // VstEditorWindow (EditorWindow.h) makes the window.
    bool openEditor(unsigned long parentWindow);
    void editorIdle();
    void closeEditor();
    // effEditKeyDown / effEditKeyUp; true when the editor took the key.
    bool editorKey(bool down, VstInt32 character, unsigned char virt, unsigned char modifiers = 0);

    // ---- MIDI -------------------------------------------------------------------
    // Queued events reach the effect (effProcessEvents) right before the next
    // block; deltaFrames is clamped into that block.
    void queueMidi(uint8_t status, uint8_t data1, uint8_t data2, VstInt32 deltaFrames = 0);
    // Sends one list at once and answers the effect's reply.
    VstIntPtr sendMidi(const std::vector<VstMidiEvent>& events);
    static VstMidiEvent midiEvent(uint8_t status, uint8_t data1, uint8_t data2,
                                  VstInt32 deltaFrames = 0);

    // ---- audio -------------------------------------------------------------------
    // One processReplacing call with the host's time info advanced by it;
    // frames must not exceed the block size.
    void processBlock(float** inputs, float** outputs, VstInt32 frames);
    // Any length, in blocks of the block size: `inputs` holds numInputs()
    // channel pointers, `outputs` numOutputs().
    void render(const float* const* inputs, float* const* outputs, std::size_t frames);
    // Wall-clock seconds spent inside processReplacing so far.
    double processSeconds() const { return processTime; }
    const VstTimeInfo& timeInfo() const { return time; }
    double samplePosition() const { return time.samplePos; }

    // ---- test hook ---------------------------------------------------------------
    // Called on the asking thread each time the effect asks the host to idle
    // (audioMasterIdle), as its editor does from the loops that wait for the
    // mouse or an answer; empty (the default) for nothing. Set and cleared on
    // the editor's thread, never from inside the hook. Lets a window test
    // send input once the editor waits for it.
    void setIdleHook(std::function<void()> hook) { idleHook = std::move(hook); }

    // ---- what the effect asked --------------------------------------------------
    std::vector<VstHostCall> calls() const;
    std::size_t countCalls(VstInt32 opcode) const;
    // (index, value) of every audioMasterAutomate, in order.
    std::vector<std::pair<VstInt32, float>> automations() const;
    void clearCalls();

    // The callback this host hands to effects.
    static VstIntPtr hostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                  void* ptr, float opt);

private:
    VstPlugin() = default;
    VstIntPtr answer(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
    std::string textQuery(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                          VstIntPtr* answer = nullptr);
    void updateTimeInfo();
    void flushMidi(VstInt32 frames);

    void* library = nullptr;
    AEffect* aeffect = nullptr;
    VstHostConfig hostConfig;
    float rate = 44100.0f;
    VstInt32 block = 512;
    bool running = false;
    bool inProcess = false;
    double processTime = 0.0;
    VstTimeInfo time{};
    std::vector<VstMidiEvent> pendingMidi;
    std::vector<VstIntPtr> eventList;  // VstEvents with room for the pointers
    mutable std::mutex callsMutex;
    std::vector<VstHostCall> recorded;
    std::function<void()> idleHook;
};
