// One plug-in instance as the host sees it: every per-process host routine
// ends in one of the operations below, after the group has found the type by
// its ID and the type has found this process by its process ID (both IDs are
// consumed on the way, so the operations here take only what follows them).
//
// The virtual operations are declared in the order of their table slots,
// which derived processes share (they replace operations in place and append
// their own). Results are host error codes (0 = success) unless a comment
// says the answer is a value; values travel through the pointer parameters.
// Control indices are 1-based. Operations run on the host thread that called
// the routine; a process locks nothing.
#pragma once

#include <cstdint>

#include "platform/protools/ProToolsAbi.h"

class CProcessType;
class CPlugInView;

class CProcess {
public:
    using Rect = mac::Rect;
    using EventRecord = mac::EventRecord;
    using Point = mac::Point;
    using SFicPlugInChunk = protools::SFicPlugInChunk;
    using SFicPlugInSpec = protools::SFicPlugInSpec;

    CProcess() = default;
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    // ---- set-up and tear-down, idle ------------------------------------
    // Initialize may throw CDAEError; the type then destroys the process.
    virtual void Initialize() = 0;                                                       // 0
    virtual void Uninitialize() = 0;
    virtual void SetProcessType(CProcessType* type) = 0;
    virtual int32_t DoIdleEvent(EventRecord* event) = 0;
    virtual void DoIdle() = 0;

    // ---- the process's own view --------------------------------------------
    virtual int32_t UpdateView(Rect* area) = 0;                                          // 5
    virtual int32_t ClickInView(EventRecord* event) = 0;
    virtual int32_t KeyDownInView(EventRecord* event, uint8_t* handled) = 0;
    virtual int32_t GetViewRect(Rect* area) = 0;
    // No result: the host gives the window's port on opening, null on closing.
    virtual void SetViewPort(mac::OpaqueGrafPtr* port) = 0;
    virtual int32_t SetViewOrigin(Point origin) = 0;                                     // 10

    // ---- values the host hands down ------------------------------------------
    virtual int32_t SetSampleRate(int32_t rate) = 0;
    virtual int32_t HandleSelector125(int32_t value) = 0;
    virtual int32_t SetBypass(int32_t index, uint8_t bypass) = 0;
    virtual int32_t SetTimeCodeInfo(protools::SFicTimeCodeInfo* info) = 0;
    virtual uint8_t GetTimeCodeInfoByte() = 0;                                           // 15
    virtual int32_t GetTimeCodeInfoLong() = 0;
    virtual void SetTypeIndex(int16_t index) = 0;
    virtual int16_t GetTypeIndex() = 0;
    virtual void SetProcessID(int16_t processID) = 0;
    virtual int16_t GetProcessID() = 0;                                                  // 20
    virtual void SetActivationInfo1(int32_t value) = 0;
    virtual int32_t GetActivationInfo1() = 0;
    virtual void SetActivationInfo2(int32_t value) = 0;
    virtual int32_t GetActivationInfo2() = 0;

    // ---- channels and connections --------------------------------------------
    virtual int32_t GetNumInputs(int16_t* count) = 0;                                    // 25
    virtual int32_t GetNumOutputs(int16_t* count) = 0;
    virtual int32_t SetNumInputs(int16_t count) = 0;
    virtual int32_t SetNumOutputs(int16_t count) = 0;
    virtual int32_t IsInputConnected(int32_t port, uint8_t* answer) = 0;
    virtual int32_t IsOutputFree(int32_t port, uint8_t* answer) = 0;                     // 30
    virtual int32_t IsOutputConnected(int32_t port, uint8_t* answer) = 0;
    virtual int32_t ConnectInput(int32_t port, int32_t connection) = 0;
    virtual int32_t ConnectOutput(int32_t port, int32_t connection) = 0;
    virtual int32_t DisconnectInput(int32_t port) = 0;
    virtual int32_t DisconnectOutput(int32_t port) = 0;                                  // 35

    // ---- controls ----------------------------------------------------------------
    virtual int32_t GetNumControls(int16_t* count) = 0;
    virtual int32_t GetMasterBypassControl(int32_t* index) = 0;
    virtual int32_t IsControlAutomatable(int32_t index, int16_t* answer) = 0;
    virtual int32_t GetControlNumSteps(int32_t index, int32_t* steps) = 0;
    virtual int32_t GetControlValueFromString(int32_t index, int32_t* value, char* text) = 0;  // 40
    virtual int32_t IsControlKeyAcceptable(int32_t index, int16_t character, char* answer) = 0;
    virtual int32_t GetControlValueString(int32_t index, int32_t value, char* text, int32_t width) = 0;
    virtual int32_t GetControlName(int32_t index, char* name) = 0;
    virtual int32_t GetControlNameOfLength(int32_t index, char* name, int32_t length, uint32_t tableType,
                                           int16_t* flag) = 0;
    virtual int32_t GetControlAutomationName(int32_t index, char* name) = 0;            // 45
    virtual int32_t GetControlValue(int32_t index, int32_t* value) = 0;
    virtual int32_t SetControlValue(int32_t index, int32_t value) = 0;
    virtual int32_t SetControlValueRelative(int32_t index, int32_t delta) = 0;
    virtual int32_t GetControlDefaultValue(int32_t index, int32_t* value) = 0;
    virtual int32_t SetControlDefaultValue(int32_t index, int32_t value) = 0;            // 50
    virtual int32_t HandleSelector156(int32_t a, int32_t b, int32_t c, int32_t* out) = 0;
    virtual int32_t SetAutoTimeRampData(int32_t index, protools::SFicAutoTimeRampData* data) = 0;
    // A value: the automation element list (0: none).
    virtual intptr_t GetTDMAutoElems(int32_t index) = 0;
    virtual intptr_t HandleSelector74(int32_t index) = 0;

    // ---- page tables (answers are values) ----------------------------------------
    virtual int32_t GetNumControlPages(uint32_t tableType, int16_t perPage) = 0;         // 55
    virtual int32_t GetControlForPage(uint32_t tableType, int16_t perPage, int16_t page, int16_t position) = 0;
    virtual int32_t HasPageTable(uint32_t tableType, int16_t perPage) = 0;

    // ---- bypass --------------------------------------------------------------------
    virtual int32_t GetBypass(int32_t index, uint8_t* bypass) = 0;
    virtual int32_t HandleSelector50(int32_t index, uint8_t flag) = 0;
    virtual int32_t HandleSelector52(int32_t index, uint8_t* flag) = 0;                  // 60
    virtual int32_t GetBypassControlByCategory(uint32_t category, uint32_t* control) = 0;

    // ---- meters ----------------------------------------------------------------------
    virtual int32_t GetNumMeters(int32_t* count) = 0;
    virtual int32_t GetMeterValue(int32_t index, int32_t* value) = 0;
    virtual int32_t GetMeterName(int32_t index, char* name) = 0;
    virtual int32_t GetMeterType(int32_t index, char* type) = 0;                         // 65
    virtual int32_t GetNumMetersOfType(int8_t type, int32_t* count) = 0;
    virtual int32_t GetIndexedMeterOfType(int8_t type, int32_t index, int32_t* meter) = 0;
    virtual int32_t GetClipIndicator(uint8_t* clipped) = 0;
    virtual int32_t ClearClipIndicator() = 0;
    virtual void UpdateMeters() = 0;                                                     // 70
    virtual int32_t HandleSelector160(int32_t a, int32_t b, uint8_t flag) = 0;
    virtual int32_t HandleSelector161(uint8_t* answer) = 0;
    virtual int32_t HandleSelector162(int32_t a, void* data, uint8_t* answer) = 0;
    virtual int32_t HandleSelector163() = 0;
    virtual int32_t HandleSelector164(int32_t a, int32_t b) = 0;                         // 75

    // ---- settings chunks ---------------------------------------------------------------
    virtual int32_t GetNumChunks(int32_t* count) = 0;
    virtual int32_t GetIndexedChunkID(int32_t index, uint32_t* chunkID) = 0;
    virtual int32_t DescribeChunk(uint32_t chunkID, uint8_t* name) = 0;
    virtual int32_t GetChunkSize(uint32_t chunkID, int32_t* size) = 0;
    virtual int32_t GetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) = 0;              // 80
    virtual int32_t SetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) = 0;
    virtual int32_t CompareChunk(SFicPlugInChunk* chunk, uint8_t* equal) = 0;
    virtual int32_t GetNumControlChanges(int32_t* count) = 0;
    virtual int32_t HandleSelector165(char* text) = 0;
    virtual int32_t HandleSelector171(void* data) = 0;                                   // 85
    virtual int32_t HandleSelector69(uint8_t flag) = 0;
    virtual int32_t HandleSelector71(int32_t index, uint8_t flag) = 0;
    virtual int32_t HandleSelector72(uint8_t flag) = 0;
    virtual int32_t GetDelaySamples(int16_t* samples) = 0;
    virtual int32_t GetDelaySamplesLong(int32_t* samples) = 0;                           // 90
    virtual int32_t ActivateView() = 0;
    virtual int32_t DeactivateView() = 0;
    virtual int32_t GetDefaultConnectionFormat(int16_t a, int16_t b, char* format) = 0;
    virtual int32_t CheckConnectionFormat(int16_t a, int16_t b, char* format) = 0;
    virtual int32_t HandleSelector96(int16_t a, int16_t b, int16_t c, int16_t* out) = 0;  // 95
    virtual int32_t HandleSelector97(int16_t a, int16_t b, int16_t c, int16_t d, char* text) = 0;
    virtual int32_t HandleSelector101() = 0;
    virtual int32_t HandleSelector102(int32_t a, int32_t b) = 0;
    virtual int32_t HandleSelector103(int16_t a, int32_t b, int32_t* out) = 0;
    virtual int32_t HandleSelector104(int32_t* out) = 0;                                 // 100
    virtual int32_t HandleSelector105(int32_t* out) = 0;

    // ---- automation messaging with the host engine -----------------------------------
    virtual int32_t RegisterInstanceName(void* parentNameID) = 0;
    virtual int32_t RegisterControlNames() = 0;
    virtual int32_t CreateControlListeners() = 0;
    virtual int32_t UnregisterInstanceName() = 0;                                        // 105
    virtual int32_t UnregisterControlNames() = 0;
    virtual int32_t DeleteControlListeners() = 0;
    virtual int32_t ApplyControlHighlight(int32_t index, uint8_t on, int16_t first, int16_t second,
                                          const unsigned char* text) = 0;
    virtual int32_t RefreshControlView(int32_t index) = 0;
    virtual int32_t ApplyControlValue(int32_t index, int32_t value) = 0;                 // 110
    // Called after a control has taken a new value; derived processes pass it on.
    virtual void UpdateControlValue(int32_t index) = 0;
    virtual int32_t ApplyControlValueRelative(int32_t index, int32_t delta) = 0;
    virtual int32_t GetControlStyle(int32_t index, int32_t* style) = 0;
    virtual int32_t IsControlContinuous(int32_t index, int32_t* answer) = 0;
    virtual int32_t GetControlKind(int32_t index, int32_t* kind) = 0;                    // 115
    virtual int32_t GetProcessNameId(void** nameID) = 0;
    virtual int32_t GetControlNameId(int32_t index, void** nameID) = 0;
    virtual int32_t GetValueString(int32_t index, int32_t value, char* text, int32_t width) = 0;
    virtual int32_t GetValueFromString(int32_t index, char* text, int32_t* value) = 0;
    virtual int32_t GetControlHighlight(int32_t index, int16_t* on, int16_t* colour) = 0;  // 120
    virtual int32_t SetControlHighlight(int32_t index, uint8_t on, int16_t colour) = 0;
    virtual int32_t BeginControlTouch(int32_t index) = 0;
    virtual int32_t EndControlTouch(int32_t index) = 0;
    virtual int32_t GetControlIndexFromPoint(Point where, int32_t* index) = 0;
    virtual int32_t GetPlugInBaseName(char* name) = 0;                                   // 125
    virtual int32_t GetPluginString(int32_t which, uint8_t* text) = 0;
    virtual int32_t HandleSelector122(int32_t first, int32_t second) = 0;
    virtual int32_t GetControlID(int32_t index, uint32_t* controlID) = 0;
    virtual int32_t HandleSelector130(int32_t value) = 0;
    // A token the idle loop does not handle itself.
    virtual int32_t HandleAutomationToken(protools::SDSToken* token) = 0;               // 130

    // ---- parent plug-in, child ports, stems ------------------------------------------
    virtual int32_t GetParentPlugInSpec(SFicPlugInSpec* plugInSpec) = 0;
    virtual int32_t SetParentPlugInSpec(SFicPlugInSpec* plugInSpec) = 0;
    virtual int32_t GetInputPortForChildPort(SFicPlugInSpec* child, int32_t childPort, int32_t* port) = 0;
    virtual int32_t GetOutputPortForChildPort(SFicPlugInSpec* child, int32_t childPort, int32_t* port) = 0;
    virtual int32_t HandleSelector143(int32_t a, uint8_t b) = 0;                         // 135
    virtual int32_t GetNumStems(int32_t* count) = 0;
    virtual int32_t GetStemInfo(int32_t index, protools::SFicPlugInStemInfo* info) = 0;
    // Hands out the host-facing object that owns this process, if any (with
    // a reference added for the caller); the type releases it on deletion.
    virtual int32_t HandleSelector172(protools::IACFUnknown** object) = 0;
    virtual int32_t HandleSelector151(int32_t a, int32_t b) = 0;
    virtual int32_t HandleSelector152(int32_t a, int32_t* out) = 0;                      // 140
    virtual int32_t HandleSelector153(int32_t* out) = 0;
    virtual int32_t HandleSelector154(int32_t a, int32_t b) = 0;
    virtual int32_t HandleSelector155(int32_t a, int32_t* out) = 0;
    virtual int32_t HandleSelector157(int32_t a, uint8_t b) = 0;
    virtual int32_t HandleSelector168(void* data) = 0;                                   // 145
    virtual int32_t HandleSelector169(protools::SFileList* a, protools::SFileList* b) = 0;
    virtual int32_t HandleSelector170(protools::SFileList* a, protools::SFileList* b, uint8_t flag) = 0;
    virtual int32_t HandleSelector173() = 0;
    virtual int32_t HandleSelector144() = 0;
    virtual void SetProcessFlag(uint8_t flag) = 0;                                       // 150
    virtual void ClearProcessFlag() = 0;
    virtual ~CProcess() = default;                                                       // 152, 153
    virtual CPlugInView* CreateView() = 0;
    virtual bool CanSetNumInputs() = 0;                                                  // 155
    virtual bool CanSetNumOutputs() = 0;
    // The owning type's cached copy of a resource named after it (null when
    // missing or without a type); valid until the type reuses the entry.
    virtual const uint8_t* GetTypeResource(uint32_t resourceType) = 0;                   // 157
};
