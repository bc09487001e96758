// The VST 2.4 binary interface as Linux hosts on x86-64 see it: the plug-in
// record, the entry signatures, the opcode numbers in both directions, the
// event, time, pin and rectangle records, and the text limits. Everything
// here is plain data with natural alignment; every size and offset that a
// host relies on is pinned below.
#pragma once

#include <cstddef>
#include <cstdint>
#include "platform/FourCC.h"

using VstInt16 = int16_t;
using VstInt32 = int32_t;
using VstInt64 = int64_t;
using VstIntPtr = intptr_t;

struct AEffect;

// Host side: the effect calls it to ask the host for something.
using audioMasterCallback = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                          VstIntPtr value, void* ptr, float opt);
// Plug-in side: the record's entries.
using AEffectDispatcherProc = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                            VstIntPtr value, void* ptr, float opt);
using AEffectProcessProc = void (*)(AEffect* effect, float** inputs, float** outputs,
                                    VstInt32 sampleFrames);
using AEffectProcessDoubleProc = void (*)(AEffect* effect, double** inputs, double** outputs,
                                          VstInt32 sampleFrames);
using AEffectSetParameterProc = void (*)(AEffect* effect, VstInt32 index, float parameter);
using AEffectGetParameterProc = float (*)(AEffect* effect, VstInt32 index);

// The entry a host looks up in the shared library.
using VstPluginMainProc = AEffect* (*)(audioMasterCallback audioMaster);

constexpr VstInt32 kEffectMagic = static_cast<VstInt32>(fourCC("VstP"));
// Interface version an effect of this layer reports.
constexpr VstInt32 kVstVersion = 2400;

// The record a host drives an effect through.
struct AEffect {
    VstInt32 magic;                        // kEffectMagic
    AEffectDispatcherProc dispatcher;      // opcodes host -> effect
    AEffectProcessProc process;            // accumulating; unused since 2.4
    AEffectSetParameterProc setParameter;  // index, normalised value
    AEffectGetParameterProc getParameter;  // index -> normalised value
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;                                   // VstAEffectFlags
    VstIntPtr resvd1;                                 // reserved for the host, 0
    VstIntPtr resvd2;                                 // reserved for the host, 0
    VstInt32 initialDelay;                            // latency in samples
    VstInt32 realQualities;                           // unused
    VstInt32 offQualities;                            // unused
    float ioRatio;                                    // unused
    void* object;                                     // the effect's own object
    void* user;                                       // free for the plug-in's user
    VstInt32 uniqueID;                                // registered four-character ID
    VstInt32 version;                                 // plug-in version
    AEffectProcessProc processReplacing;              // replacing float processing
    AEffectProcessDoubleProc processDoubleReplacing;  // replacing double processing
    char future[56];                                  // zero
};

enum VstAEffectFlags : VstInt32 {
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12,
};

// Opcodes the host sends to the effect's dispatcher.
enum AEffectOpcodes : VstInt32 {
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,  // value: program index
    effGetProgram = 3,
    effSetProgramName = 4,   // ptr: text
    effGetProgramName = 5,   // ptr: text buffer
    effGetParamLabel = 6,    // index, ptr: text buffer
    effGetParamDisplay = 7,  // index, ptr: text buffer
    effGetParamName = 8,     // index, ptr: text buffer
    effGetVu = 9,            // unused
    effSetSampleRate = 10,   // opt: rate
    effSetBlockSize = 11,    // value: frames
    effMainsChanged = 12,    // value: 0 suspend, 1 resume
    effEditGetRect = 13,     // ptr: ERect** receiving the editor's rectangle
    effEditOpen = 14,        // ptr: parent window
    effEditClose = 15,
    effEditDraw = 16,   // unused
    effEditMouse = 17,  // unused
    effEditKey = 18,    // unused
    effEditIdle = 19,
    effEditTop = 20,                  // unused
    effEditSleep = 21,                // unused
    effIdentify = 22,                 // unused; answers 'NvEf'
    effGetChunk = 23,                 // index: 1 program, 0 bank; ptr: void** receiving the data
    effSetChunk = 24,                 // index: 1 program, 0 bank; value: size; ptr: data
    effProcessEvents = 25,            // ptr: VstEvents*
    effCanBeAutomated = 26,           // index
    effString2Parameter = 27,         // index, ptr: text
    effGetNumProgramCategories = 28,  // unused
    effGetProgramNameIndexed = 29,    // index: program, value: category, ptr: text buffer
    effCopyProgram = 30,              // unused
    effConnectInput = 31,             // unused
    effConnectOutput = 32,            // unused
    effGetInputProperties = 33,       // index, ptr: VstPinProperties*
    effGetOutputProperties = 34,      // index, ptr: VstPinProperties*
    effGetPlugCategory = 35,
    effGetCurrentPosition = 36,    // unused
    effGetDestinationBuffer = 37,  // unused
    effOfflineNotify = 38,
    effOfflinePrepare = 39,
    effOfflineRun = 40,
    effProcessVarIo = 41,
    effSetSpeakerArrangement = 42,
    effSetBlockSizeAndSampleRate = 43,  // unused
    effSetBypass = 44,                  // value: 1 bypass on
    effGetEffectName = 45,              // ptr: text buffer
    effGetErrorText = 46,               // unused
    effGetVendorString = 47,            // ptr: text buffer
    effGetProductString = 48,           // ptr: text buffer
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,  // ptr: capability text
    effGetTailSize = 52,
    effIdle = 53,             // unused
    effGetIcon = 54,          // unused
    effSetViewPosition = 55,  // unused
    effGetParameterProperties = 56,
    effKeysRequired = 57,  // unused
    effGetVstVersion = 58,
    effEditKeyDown = 59,  // index: character, value: virtual key, opt: modifiers
    effEditKeyUp = 60,
    effSetEditKnobMode = 61,  // value: knob mode
    effGetMidiProgramName = 62,
    effGetCurrentMidiProgram = 63,
    effGetMidiProgramCategory = 64,
    effHasMidiProgramsChanged = 65,
    effGetMidiKeyName = 66,
    effBeginSetProgram = 67,
    effEndSetProgram = 68,
    effGetSpeakerArrangement = 69,
    effShellGetNextPlugin = 70,
    effStartProcess = 71,
    effStopProcess = 72,
    effSetTotalSampleToProcess = 73,
    effSetPanLaw = 74,
    effBeginLoadBank = 75,
    effBeginLoadProgram = 76,
    effSetProcessPrecision = 77,  // value: VstProcessPrecision
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79,
};

// Opcodes the effect sends to the host callback.
enum AudioMasterOpcodes : VstInt32 {
    audioMasterAutomate = 0,  // index, opt: normalised value
    audioMasterVersion = 1,   // answer: host's interface version, 0 = too old
    audioMasterCurrentId = 2,
    audioMasterIdle = 3,
    audioMasterPinConnected = 4,   // unused
    audioMasterWantMidi = 6,       // unused
    audioMasterGetTime = 7,        // value: VstTimeInfoFlags wanted; answer: VstTimeInfo*
    audioMasterProcessEvents = 8,  // ptr: VstEvents*
    audioMasterSetTime = 9,        // unused
    audioMasterTempoAt = 10,       // unused
    audioMasterGetNumAutomatableParameters = 11,  // unused
    audioMasterGetParameterQuantization = 12,     // unused
    audioMasterIOChanged = 13,
    audioMasterNeedIdle = 14,    // unused
    audioMasterSizeWindow = 15,  // index: width, value: height
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetInputLatency = 18,
    audioMasterGetOutputLatency = 19,
    audioMasterGetPreviousPlug = 20,          // unused
    audioMasterGetNextPlug = 21,              // unused
    audioMasterWillReplaceOrAccumulate = 22,  // unused
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterGetAutomationState = 24,
    audioMasterOfflineStart = 25,
    audioMasterOfflineRead = 26,
    audioMasterOfflineWrite = 27,
    audioMasterOfflineGetCurrentPass = 28,
    audioMasterOfflineGetCurrentMetaPass = 29,
    audioMasterSetOutputSampleRate = 30,          // unused
    audioMasterGetOutputSpeakerArrangement = 31,  // unused
    audioMasterGetVendorString = 32,              // ptr: text buffer (kVstMaxVendorStrLen)
    audioMasterGetProductString = 33,             // ptr: text buffer (kVstMaxProductStrLen)
    audioMasterGetVendorVersion = 34,
    audioMasterVendorSpecific = 35,
    audioMasterSetIcon = 36,  // unused
    audioMasterCanDo = 37,    // ptr: capability text
    audioMasterGetLanguage = 38,
    audioMasterOpenWindow = 39,   // unused
    audioMasterCloseWindow = 40,  // unused
    audioMasterGetDirectory = 41,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,  // index
    audioMasterEndEdit = 44,    // index
    audioMasterOpenFileSelector = 45,
    audioMasterCloseFileSelector = 46,
    audioMasterEditFile = 47,                    // unused
    audioMasterGetChunkFile = 48,                // unused
    audioMasterGetInputSpeakerArrangement = 49,  // unused
};

// Text limits: a text answer holds at most this many characters, followed by
// its terminating NUL.
enum VstStringConstants : VstInt32 {
    kVstMaxProgNameLen = 24,
    kVstMaxParamStrLen = 8,
    kVstMaxVendorStrLen = 64,
    kVstMaxProductStrLen = 64,
    kVstMaxEffectNameLen = 32,
    kVstMaxNameLen = 64,
    kVstMaxLabelLen = 64,
    kVstMaxShortLabelLen = 8,
    kVstMaxCategLabelLen = 24,
    kVstMaxFileNameLen = 100,
};

enum VstPlugCategory : VstInt32 {
    kPlugCategUnknown = 0,
    kPlugCategEffect = 1,
    kPlugCategSynth = 2,
    kPlugCategAnalysis = 3,
    kPlugCategMastering = 4,
    kPlugCategSpacializer = 5,
    kPlugCategRoomFx = 6,
    kPlugSurroundFx = 7,
    kPlugCategRestoration = 8,
    kPlugCategOfflineProcess = 9,
    kPlugCategShell = 10,
    kPlugCategGenerator = 11,
    kPlugCategMaxCount = 12,
};

enum VstProcessPrecision : VstInt32 {
    kVstProcessPrecision32 = 0,
    kVstProcessPrecision64 = 1,
};

enum VstProcessLevels : VstInt32 {
    kVstProcessLevelUnknown = 0,
    kVstProcessLevelUser = 1,
    kVstProcessLevelRealtime = 2,
    kVstProcessLevelPrefetch = 3,
    kVstProcessLevelOffline = 4,
};

enum VstAutomationStates : VstInt32 {
    kVstAutomationUnsupported = 0,
    kVstAutomationOff = 1,
    kVstAutomationRead = 2,
    kVstAutomationWrite = 3,
    kVstAutomationReadWrite = 4,
};

// ---- events ---------------------------------------------------------------

enum VstEventTypes : VstInt32 {
    kVstMidiType = 1,
    kVstSysExType = 6,
};

// A generic event; `byteSize` is the size of the whole event less the first
// eight bytes (type and byteSize).
struct VstEvent {
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;  // offset into the block
    VstInt32 flags;
    char data[16];
};

// The host's list of events for one block; `events` really holds
// `numEvents` pointers.
struct VstEvents {
    VstInt32 numEvents;
    VstIntPtr reserved;  // 0
    VstEvent* events[2];  // numEvents pointers in truth: the list runs on
};

// The event pointers of a list. Hosts allocate as many as numEvents past the
// declared two, so the list is reached through its address, never by
// indexing the two-slot member.
inline VstEvent** eventPointers(VstEvents* list) {
    return reinterpret_cast<VstEvent**>(reinterpret_cast<char*>(list) + offsetof(VstEvents, events));
}
inline VstEvent* const* eventPointers(const VstEvents* list) {
    return reinterpret_cast<VstEvent* const*>(reinterpret_cast<const char*>(list) +
                                              offsetof(VstEvents, events));
}

enum VstMidiEventFlags : VstInt32 {
    kVstMidiEventIsRealtime = 1 << 0,
};

struct VstMidiEvent {
    VstInt32 type;      // kVstMidiType
    VstInt32 byteSize;  // sizeof(VstMidiEvent)
    VstInt32 deltaFrames;
    VstInt32 flags;       // VstMidiEventFlags
    VstInt32 noteLength;  // in samples, 0 if unknown
    VstInt32 noteOffset;  // in samples into the note
    char midiData[4];     // 1 to 3 MIDI bytes, the fourth is 0
    char detune;          // -64 to +63 cents
    char noteOffVelocity;
    char reserved1;
    char reserved2;
};

struct VstMidiSysexEvent {
    VstInt32 type;  // kVstSysExType
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 dumpBytes;  // size of sysexDump
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

// ---- time -----------------------------------------------------------------

enum VstTimeInfoFlags : VstInt32 {
    kVstTransportChanged = 1,
    kVstTransportPlaying = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording = 1 << 3,
    kVstAutomationWriting = 1 << 6,
    kVstAutomationReading = 1 << 7,
    kVstNanosValid = 1 << 8,
    kVstPpqPosValid = 1 << 9,
    kVstTempoValid = 1 << 10,
    kVstBarsValid = 1 << 11,
    kVstCyclePosValid = 1 << 12,
    kVstTimeSigValid = 1 << 13,
    kVstSmpteValid = 1 << 14,
    kVstClockValid = 1 << 15,
};

enum VstSmpteFrameRate : VstInt32 {
    kVstSmpte24fps = 0,
    kVstSmpte25fps = 1,
    kVstSmpte2997fps = 2,
    kVstSmpte30fps = 3,
    kVstSmpte2997dfps = 4,
    kVstSmpte30dfps = 5,
    kVstSmpteFilm16mm = 6,
    kVstSmpteFilm35mm = 7,
    kVstSmpte239fps = 10,
    kVstSmpte249fps = 11,
    kVstSmpte599fps = 12,
    kVstSmpte60fps = 13,
};

// What audioMasterGetTime hands back; fields not flagged valid may hold
// anything except samplePos and sampleRate, which are always set.
struct VstTimeInfo {
    double samplePos;
    double sampleRate;
    double nanoSeconds;
    double ppqPos;       // quarter notes since the start
    double tempo;        // beats per minute
    double barStartPos;  // in quarter notes
    double cycleStartPos;
    double cycleEndPos;
    VstInt32 timeSigNumerator;
    VstInt32 timeSigDenominator;
    VstInt32 smpteOffset;
    VstInt32 smpteFrameRate;  // VstSmpteFrameRate
    VstInt32 samplesToNextClock;
    VstInt32 flags;  // VstTimeInfoFlags
};

// ---- pins, editor rectangle, keys -------------------------------------------

enum VstPinPropertiesFlags : VstInt32 {
    kVstPinIsActive = 1 << 0,
    kVstPinIsStereo = 1 << 1,  // first of a stereo pair
    kVstPinUseSpeaker = 1 << 2,
};

struct VstPinProperties {
    char label[kVstMaxLabelLen];
    VstInt32 flags;  // VstPinPropertiesFlags
    VstInt32 arrangementType;
    char shortLabel[kVstMaxShortLabelLen];
    char future[48];
};

struct ERect {
    VstInt16 top;
    VstInt16 left;
    VstInt16 bottom;
    VstInt16 right;
};

struct VstKeyCode {
    VstInt32 character;
    unsigned char virt;      // virtual key code
    unsigned char modifier;  // modifier bits
};

// Virtual key codes of VstKeyCode::virt (0: a plain character).
enum VstVirtualKey : unsigned char {
    VKEY_BACK = 1, VKEY_TAB, VKEY_CLEAR, VKEY_RETURN, VKEY_PAUSE, VKEY_ESCAPE, VKEY_SPACE, VKEY_NEXT,
    VKEY_END, VKEY_HOME, VKEY_LEFT, VKEY_UP, VKEY_RIGHT, VKEY_DOWN, VKEY_PAGEUP, VKEY_PAGEDOWN,
    VKEY_SELECT, VKEY_PRINT, VKEY_ENTER, VKEY_SNAPSHOT, VKEY_INSERT, VKEY_DELETE, VKEY_HELP,
    VKEY_NUMPAD0, VKEY_NUMPAD1, VKEY_NUMPAD2, VKEY_NUMPAD3, VKEY_NUMPAD4, VKEY_NUMPAD5, VKEY_NUMPAD6,
    VKEY_NUMPAD7, VKEY_NUMPAD8, VKEY_NUMPAD9, VKEY_MULTIPLY, VKEY_ADD, VKEY_SEPARATOR, VKEY_SUBTRACT,
    VKEY_DECIMAL, VKEY_DIVIDE, VKEY_F1, VKEY_F2, VKEY_F3, VKEY_F4, VKEY_F5, VKEY_F6, VKEY_F7, VKEY_F8,
    VKEY_F9, VKEY_F10, VKEY_F11, VKEY_F12, VKEY_NUMLOCK, VKEY_SCROLL, VKEY_SHIFT, VKEY_CONTROL, VKEY_ALT,
    VKEY_EQUALS
};
static_assert(VKEY_ENTER == 19 && VKEY_DELETE == 22 && VKEY_ALT == 56 && VKEY_EQUALS == 57);

// Modifier bits of VstKeyCode::modifier.
enum VstModifierKey : unsigned char {
    MODIFIER_SHIFT = 1 << 0,
    MODIFIER_ALTERNATE = 1 << 1,  // Alt
    MODIFIER_COMMAND = 1 << 2,    // the Apple (Super) key
    MODIFIER_CONTROL = 1 << 3,
};

// ---- the layout hosts rely on ------------------------------------------------

static_assert(sizeof(void*) == 8 && sizeof(VstIntPtr) == 8, "64-bit interface");
static_assert(sizeof(float) == 4 && sizeof(double) == 8);

static_assert(offsetof(AEffect, magic) == 0);
static_assert(offsetof(AEffect, dispatcher) == 8);
static_assert(offsetof(AEffect, process) == 16);
static_assert(offsetof(AEffect, setParameter) == 24);
static_assert(offsetof(AEffect, getParameter) == 32);
static_assert(offsetof(AEffect, numPrograms) == 40);
static_assert(offsetof(AEffect, numParams) == 44);
static_assert(offsetof(AEffect, numInputs) == 48);
static_assert(offsetof(AEffect, numOutputs) == 52);
static_assert(offsetof(AEffect, flags) == 56);
static_assert(offsetof(AEffect, resvd1) == 64);
static_assert(offsetof(AEffect, resvd2) == 72);
static_assert(offsetof(AEffect, initialDelay) == 80);
static_assert(offsetof(AEffect, realQualities) == 84);
static_assert(offsetof(AEffect, offQualities) == 88);
static_assert(offsetof(AEffect, ioRatio) == 92);
static_assert(offsetof(AEffect, object) == 96);
static_assert(offsetof(AEffect, user) == 104);
static_assert(offsetof(AEffect, uniqueID) == 112);
static_assert(offsetof(AEffect, version) == 116);
static_assert(offsetof(AEffect, processReplacing) == 120);
static_assert(offsetof(AEffect, processDoubleReplacing) == 128);
static_assert(offsetof(AEffect, future) == 136);
static_assert(sizeof(AEffect) == 192);

static_assert(offsetof(VstEvent, type) == 0);
static_assert(offsetof(VstEvent, byteSize) == 4);
static_assert(offsetof(VstEvent, deltaFrames) == 8);
static_assert(offsetof(VstEvent, flags) == 12);
static_assert(offsetof(VstEvent, data) == 16);
static_assert(sizeof(VstEvent) == 32);

static_assert(offsetof(VstEvents, numEvents) == 0);
static_assert(offsetof(VstEvents, reserved) == 8);
static_assert(offsetof(VstEvents, events) == 16);
static_assert(sizeof(VstEvents) == 32);

static_assert(offsetof(VstMidiEvent, type) == 0);
static_assert(offsetof(VstMidiEvent, byteSize) == 4);
static_assert(offsetof(VstMidiEvent, deltaFrames) == 8);
static_assert(offsetof(VstMidiEvent, flags) == 12);
static_assert(offsetof(VstMidiEvent, noteLength) == 16);
static_assert(offsetof(VstMidiEvent, noteOffset) == 20);
static_assert(offsetof(VstMidiEvent, midiData) == 24);
static_assert(offsetof(VstMidiEvent, detune) == 28);
static_assert(offsetof(VstMidiEvent, noteOffVelocity) == 29);
static_assert(offsetof(VstMidiEvent, reserved1) == 30);
static_assert(offsetof(VstMidiEvent, reserved2) == 31);
static_assert(sizeof(VstMidiEvent) == 32);

static_assert(offsetof(VstMidiSysexEvent, dumpBytes) == 16);
static_assert(offsetof(VstMidiSysexEvent, resvd1) == 24);
static_assert(offsetof(VstMidiSysexEvent, sysexDump) == 32);
static_assert(offsetof(VstMidiSysexEvent, resvd2) == 40);
static_assert(sizeof(VstMidiSysexEvent) == 48);

static_assert(offsetof(VstTimeInfo, samplePos) == 0);
static_assert(offsetof(VstTimeInfo, sampleRate) == 8);
static_assert(offsetof(VstTimeInfo, nanoSeconds) == 16);
static_assert(offsetof(VstTimeInfo, ppqPos) == 24);
static_assert(offsetof(VstTimeInfo, tempo) == 32);
static_assert(offsetof(VstTimeInfo, barStartPos) == 40);
static_assert(offsetof(VstTimeInfo, cycleStartPos) == 48);
static_assert(offsetof(VstTimeInfo, cycleEndPos) == 56);
static_assert(offsetof(VstTimeInfo, timeSigNumerator) == 64);
static_assert(offsetof(VstTimeInfo, timeSigDenominator) == 68);
static_assert(offsetof(VstTimeInfo, smpteOffset) == 72);
static_assert(offsetof(VstTimeInfo, smpteFrameRate) == 76);
static_assert(offsetof(VstTimeInfo, samplesToNextClock) == 80);
static_assert(offsetof(VstTimeInfo, flags) == 84);
static_assert(sizeof(VstTimeInfo) == 88);

static_assert(offsetof(VstPinProperties, label) == 0);
static_assert(offsetof(VstPinProperties, flags) == 64);
static_assert(offsetof(VstPinProperties, arrangementType) == 68);
static_assert(offsetof(VstPinProperties, shortLabel) == 72);
static_assert(offsetof(VstPinProperties, future) == 80);
static_assert(sizeof(VstPinProperties) == 128);

static_assert(offsetof(ERect, top) == 0);
static_assert(offsetof(ERect, left) == 2);
static_assert(offsetof(ERect, bottom) == 4);
static_assert(offsetof(ERect, right) == 6);
static_assert(sizeof(ERect) == 8);

static_assert(offsetof(VstKeyCode, character) == 0);
static_assert(offsetof(VstKeyCode, virt) == 4);
static_assert(offsetof(VstKeyCode, modifier) == 5);
static_assert(sizeof(VstKeyCode) == 8);

static_assert(sizeof(VstInt32) == 4 && sizeof(VstAEffectFlags) == 4 &&
              sizeof(VstPlugCategory) == 4);
