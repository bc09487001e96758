// The framework's plug-in group: the one object every host routine reaches.
// It owns the process types in the order the host sees them, finds a type by
// its four-character ID (an unknown ID throws CDAEError -7125), creates and
// deletes processes through the types, passes every per-type and
// per-process operation on to the type, and tells all types of group-wide
// news (first non-zero answer, or 0). With the first live process it makes
// the engine's server objects and opens the bundle's resource map; both go
// again with the last one.
//
// Host main thread (the host's calling thread); the globals below are
// unsynchronised, as the host calls one routine at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/PlugInResources.h"
#include "host/core/ProcessGroupInterface.h"
#include "platform/protools/HostFrameworks.h"

class CProcessType;

// While true, processes build no view of their own.
extern bool gCustomViewDisabled;
void SetCustomViewDisabled(int32_t flag);
bool GetCustomViewDisabled();
// The engine's server and the object made in it, from the first process
// creation to the deletion of the last process; null while absent. While
// the object exists processes take part in the engine's automation messaging.
extern protools::EngineServer gEngineServer;
extern protools::EngineObject gEngineObject;
// Successful process creations since the group was made; never lowered.
extern uint16_t gProcessCreationCount;
// The file that was current when the first live process came.
extern int16_t gResourceFileBeforeFirstProcess;

class CProcessGroup : public CProcessGroupInterface {
public:
    // Thrown by AddProcessType for a null type or before Initialize.
    struct AddProcessTypeEx {};

    // The unpackers and value adapters of the interface stay callable
    // beside the operations this class replaces.
    using CProcessGroupInterface::GetControlForPage;
    using CProcessGroupInterface::GetControlNameOfLength;
    using CProcessGroupInterface::GetTDMAutoElems;
    using CProcessGroupInterface::GetValueFromString;
    using CProcessGroupInterface::GetValueString;
    using CProcessGroupInterface::HandleSelector74;
    using CProcessGroupInterface::HandleSelector96;
    using CProcessGroupInterface::HandleSelector97;

    CProcessGroup();
    // Deletes the types with their processes, the engine's objects and
    // critical section, and lets the host frameworks go.
    ~CProcessGroup() override;

    // Binds the frameworks, creates and orders the types, then the critical
    // section, whose answer is the answer.
    int32_t Initialize() override;

    // ---- forwarded to the type ---------------------------------------------------
    int32_t UpdateView(uint32_t typeID, int32_t processID, Rect* area) override;
    int32_t ClickInView(uint32_t typeID, int32_t processID, EventRecord* event) override;
    int32_t KeyDownInView(uint32_t typeID, int32_t processID, EventRecord* event, uint8_t* handled) override;
    int32_t DoIdleEvent(uint32_t typeID, int32_t processID, EventRecord* event) override;
    int32_t GetViewRect(uint32_t typeID, int32_t processID, Rect* area) override;
    int32_t SetViewPort(uint32_t typeID, int32_t processID, mac::OpaqueGrafPtr* port) override;
    int32_t SetViewOrigin(uint32_t typeID, int32_t processID, Point origin) override;
    int32_t HandleSelector25(uint32_t typeID, int32_t* answer) override;
    // The type ID '????' asks for the product's name (GetProductName).
    int32_t GetTypeName(uint32_t typeID, int32_t maxLength, char* name) override;
    int32_t ActivateView(uint32_t typeID, int32_t processID) override;
    int32_t DeactivateView(uint32_t typeID, int32_t processID) override;
    int32_t GetNumInputs(uint32_t typeID, int32_t processID, int16_t* count) override;
    int32_t GetStemFormats(uint32_t typeID, int32_t processID, protools::SFicPlugInStemFormats* formats) override;
    int32_t HandleEvent(uint32_t typeID, int32_t processID, EventRecord* event) override;
    int32_t GetNumOutputs(uint32_t typeID, int32_t processID, int16_t* count) override;
    // The first creation starts the engine when needed, makes the server
    // objects and opens the bundle's map (undone when it fails).
    int32_t CreateProcess(uint32_t typeID, int32_t* processID) override;
    // The last deletion deletes the server objects and closes the map.
    int32_t DeleteProcess(uint32_t typeID, int32_t processID) override;
    int32_t HandleSelector144(uint32_t typeID, int32_t processID) override;
    // The number of enabled types.
    int32_t CountTypes(int16_t* count) override;
    int32_t SetNumInputs(uint32_t typeID, int32_t processID, int16_t count) override;
    int32_t SetNumOutputs(uint32_t typeID, int32_t processID, int16_t count) override;
    int32_t HandleSelector79(uint32_t typeID, int16_t* answer) override;
    int32_t IsInputConnected(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer) override;
    int32_t IsOutputFree(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer) override;
    int32_t IsOutputConnected(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer) override;
    int32_t ConnectInput(uint32_t typeID, int32_t processID, int32_t port, intptr_t connection) override;
    int32_t ConnectOutput(uint32_t typeID, int32_t processID, int32_t port, intptr_t connection) override;
    int32_t DisconnectInput(uint32_t typeID, int32_t processID, int32_t port) override;
    int32_t DisconnectOutput(uint32_t typeID, int32_t processID, int32_t port) override;
    // With 0x47892354 in `second` on entry, reports a DSP-capable process's
    // assigned DSP reference there; otherwise both activation values.
    int32_t GetActivationInfo(int32_t* first, int32_t* second, uint32_t typeID, int32_t processID,
                              int32_t which) override;
    int32_t HandleSelector37(int32_t* first, int32_t* second, uint32_t typeID, int32_t processID,
                             int32_t which) override;
    int32_t GetNumControls(uint32_t typeID, int32_t processID, int16_t* count) override;
    int32_t GetMasterBypassControl(uint32_t typeID, int32_t processID, int32_t* index) override;
    int32_t IsControlAutomatable(uint32_t typeID, int32_t processID, int32_t index, int16_t* answer) override;
    int32_t GetControlNumSteps(uint32_t typeID, int32_t processID, int32_t index, int32_t* steps) override;
    int32_t GetControlName(uint32_t typeID, int32_t processID, int32_t index, char* name) override;
    int32_t GetControlNameOfLength(uint32_t typeID, int32_t processID, int32_t index, char* name, int32_t length,
                                   uint32_t tableType, int16_t* flag) override;
    int32_t GetControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value) override;
    int32_t SetControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t value) override;
    int32_t SetAutoTimeRampData(uint32_t typeID, int32_t processID, int32_t index,
                                protools::SFicAutoTimeRampData* data) override;
    intptr_t GetTDMAutoElems(uint32_t typeID, int32_t processID, int32_t index) override;
    intptr_t HandleSelector74(uint32_t typeID, int32_t processID, int32_t index) override;
    int32_t GetNumControlPages(uint32_t typeID, int32_t processID, uint32_t tableType, int16_t pages) override;
    int32_t GetControlForPage(uint32_t typeID, int32_t processID, uint32_t tableType, int16_t perPage, int16_t page,
                              int16_t position) override;
    int32_t HasPageTable(uint32_t typeID, int32_t processID, uint32_t tableType, int16_t pages) override;
    int32_t HandleSelector166(uint32_t typeID, int32_t processID, char* text, int32_t* answer) override;
    int32_t HandleSelector167(uint32_t typeID, int32_t processID, int32_t* answer) override;
    int32_t SetBypass(uint32_t typeID, int32_t processID, int32_t index, uint8_t bypass) override;
    int32_t GetBypass(uint32_t typeID, int32_t processID, int32_t index, uint8_t* bypass) override;
    int32_t HandleSelector50(uint32_t typeID, int32_t processID, int32_t index, uint8_t flag) override;
    int32_t HandleSelector52(uint32_t typeID, int32_t processID, int32_t index, uint8_t* flag) override;
    int32_t HandleSelector133(uint32_t typeID, int32_t processID, uint32_t a, uint32_t b, int32_t* answer) override;
    int32_t GetPlugInCategory(uint32_t typeID, int32_t processID, uint32_t* category) override;
    int32_t GetBypassControlByCategory(uint32_t typeID, int32_t processID, uint32_t category,
                                       uint32_t* control) override;
    int32_t GetNumMeters(uint32_t typeID, int32_t processID, int32_t* count) override;
    int32_t GetMeterValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value) override;
    int32_t GetMeterName(uint32_t typeID, int32_t processID, int32_t index, char* name) override;
    int32_t GetMeterType(uint32_t typeID, int32_t processID, int32_t index, char* type) override;
    int32_t GetNumMetersOfType(uint32_t typeID, int32_t processID, int8_t type, int32_t* count) override;
    int32_t GetIndexedMeterOfType(uint32_t typeID, int32_t processID, int8_t type, int32_t index,
                                  int32_t* meter) override;
    int32_t GetClipIndicator(uint32_t typeID, int32_t processID, uint8_t* clipped) override;
    int32_t ClearClipIndicator(uint32_t typeID, int32_t processID) override;
    int32_t HandleSelector160(uint32_t typeID, int32_t processID, int32_t a, int32_t b, uint8_t flag) override;
    int32_t HandleSelector161(uint32_t typeID, int32_t processID, uint8_t* answer) override;
    int32_t HandleSelector162(uint32_t typeID, int32_t processID, int32_t a, void* data, uint8_t* answer) override;
    int32_t HandleSelector163(uint32_t typeID, int32_t processID) override;
    int32_t HandleSelector164(uint32_t typeID, int32_t processID, int32_t a, int32_t b) override;
    int32_t GetNumChunks(uint32_t typeID, int32_t processID, int32_t* count) override;
    int32_t GetIndexedChunkID(uint32_t typeID, int32_t processID, int32_t index, uint32_t* chunkID) override;
    int32_t DescribeChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, uint8_t* name) override;
    int32_t GetChunkSize(uint32_t typeID, int32_t processID, uint32_t chunkID, int32_t* size) override;
    int32_t GetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) override;
    int32_t SetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) override;
    int32_t CompareChunk(uint32_t typeID, int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal) override;
    int32_t HandleSelector165(uint32_t typeID, int32_t processID, char* text) override;
    int32_t HandleSelector171(uint32_t typeID, int32_t processID, void* data) override;
    int32_t GetNumControlChanges(uint32_t typeID, int32_t processID, int32_t* count) override;
    int32_t HandleSelector71(uint32_t typeID, int32_t processID, int32_t index, uint8_t flag) override;
    int32_t GetDelaySamples(uint32_t typeID, int32_t processID, int16_t* samples) override;
    int32_t GetDelaySamplesLong(uint32_t typeID, int32_t processID, int32_t* samples) override;
    // Enables the types with that key; reorders when one changed.
    int32_t EnableTypesWithKey(int32_t key) override;
    int32_t GetTypeKey(uint32_t typeID, int32_t* key) override;
    // -7125 for an unknown type, answered rather than thrown.
    int32_t GetProperty(uint32_t typeID, int32_t property, int32_t* value) override;
    // Key 2 on a type that fails it but has two inputs and two outputs
    // answers "stereo mode".
    int32_t GetPluginString(uint32_t typeID, int32_t processID, int32_t which, uint8_t* text) override;
    int32_t GetDefaultConnectionFormat(uint32_t typeID, int32_t processID, int16_t a, int16_t b,
                                       char* format) override;
    int32_t CheckConnectionFormat(uint32_t typeID, int32_t processID, int16_t a, int16_t b, char* format) override;
    int32_t HandleSelector96(uint32_t typeID, int32_t processID, int16_t a, int16_t b, int16_t c,
                             int16_t* out) override;
    int32_t HandleSelector97(uint32_t typeID, int32_t processID, int16_t a, int16_t b, int16_t c, int16_t d,
                             char* text) override;
    int32_t HandleSelector101(uint32_t typeID, int32_t processID) override;
    int32_t HandleSelector102(uint32_t typeID, int32_t processID, int32_t a, int32_t b) override;
    int32_t HandleSelector103(uint32_t typeID, int32_t processID, int16_t a, int32_t b, int32_t* out) override;
    int32_t HandleSelector104(uint32_t typeID, int32_t processID, int32_t* out) override;
    int32_t HandleSelector105(uint32_t typeID, int32_t processID, int32_t* out) override;
    int32_t SetControlValueRelative(uint32_t typeID, int32_t processID, int32_t index, int32_t delta) override;
    int32_t GetControlStyle(uint32_t typeID, int32_t processID, int32_t index, int32_t* style) override;
    int32_t GetProcessNameId(uint32_t typeID, int32_t processID, void** nameID) override;
    int32_t GetControlNameId(uint32_t typeID, int32_t processID, int32_t index, void** nameID) override;
    int32_t IsControlContinuous(uint32_t typeID, int32_t processID, int32_t index, int32_t* answer) override;
    int32_t GetControlKind(uint32_t typeID, int32_t processID, int32_t index, int32_t* kind) override;
    int32_t GetValueString(uint32_t typeID, int32_t processID, int32_t index, int32_t value, char* text,
                           int32_t width) override;
    int32_t GetValueFromString(uint32_t typeID, int32_t processID, int32_t index, char* text,
                               int32_t* value) override;
    int32_t GetControlHighlight(uint32_t typeID, int32_t processID, int32_t index, int16_t* on,
                                int16_t* color) override;
    int32_t SetControlHighlight(uint32_t typeID, int32_t processID, int32_t index, int16_t on,
                                int16_t color) override;
    int32_t ApplyControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t value) override;
    int32_t ApplyControlValueRelative(uint32_t typeID, int32_t processID, int32_t index, int32_t delta) override;
    int32_t GetControlIndexFromPoint(uint32_t typeID, int32_t processID, Point where, int32_t* index) override;
    int32_t GetControlDefaultValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value) override;
    int32_t HandleSelector156(uint32_t typeID, int32_t processID, int32_t a, int32_t b, int32_t c,
                              int32_t* out) override;
    int32_t HandleSelector59(uint32_t typeID, int32_t processID, int32_t first, int32_t fourth,
                             int16_t* out) override;
    int32_t HandleSelector130(uint32_t typeID, int32_t processID, int32_t a) override;
    int32_t SetParentPlugInSpec(uint32_t typeID, int32_t processID, SFicPlugInSpec* plugInSpec) override;
    int32_t GetParentPlugInSpec(uint32_t typeID, int32_t processID, SFicPlugInSpec* plugInSpec) override;
    int32_t GetInputPortForChildPort(uint32_t typeID, int32_t processID, SFicPlugInSpec* child, int32_t childPort,
                                     int32_t* port) override;
    int32_t GetOutputPortForChildPort(uint32_t typeID, int32_t processID, SFicPlugInSpec* child, int32_t childPort,
                                      int32_t* port) override;
    int32_t HandleSelector143(uint32_t typeID, int32_t processID, int32_t a, uint8_t b) override;
    int32_t HandleSelector151(uint32_t typeID, int32_t processID, int32_t a, int32_t b) override;
    int32_t HandleSelector152(uint32_t typeID, int32_t processID, int32_t a, int32_t* out) override;
    int32_t HandleSelector153(uint32_t typeID, int32_t processID, int32_t* out) override;
    int32_t HandleSelector154(uint32_t typeID, int32_t processID, int32_t a, int32_t b) override;
    int32_t HandleSelector155(uint32_t typeID, int32_t processID, int32_t a, int32_t* out) override;
    int32_t HandleSelector157(uint32_t typeID, int32_t processID, int32_t a, uint8_t b) override;
    int32_t GetNumStems(uint32_t typeID, int32_t processID, int32_t* count) override;
    int32_t GetStemInfo(uint32_t typeID, int32_t processID, int32_t index,
                        protools::SFicPlugInStemInfo* info) override;
    int32_t HandleSelector168(uint32_t typeID, int32_t processID, void* data) override;
    int32_t HandleSelector169(uint32_t typeID, int32_t processID, protools::SFileList* a,
                              protools::SFileList* b) override;
    int32_t HandleSelector170(uint32_t typeID, int32_t processID, protools::SFileList* a, protools::SFileList* b,
                              uint8_t flag) override;
    int32_t HandleSelector173(uint32_t typeID, int32_t processID) override;
    int32_t HandleSelector172(uint32_t typeID, int32_t processID, protools::IACFUnknown** object) override;

    // ---- told to every type ----------------------------------------------------------
    int32_t SetSampleRate(int32_t rate) override;
    int32_t HandleSelector125(int32_t value) override;
    int32_t SetTimeCodeInfo(protools::SFicTimeCodeInfo* info) override;
    int32_t HandleSelector16() override;
    int32_t HandleSelector18() override;
    int32_t HandleSelector69(uint8_t flag) override;
    int32_t HandleSelector72(uint8_t flag) override;
    int32_t HandleSelector122(int32_t first, int32_t second) override;

    // ---- the engine's critical section (the depth is counted without one too) ---------
    // Answers the depth after entering / leaving.
    int32_t EnterCriticalSection() override;
    // 1 when entered without waiting, else 0.
    int32_t TryEnterCriticalSection() override;
    int32_t LeaveCriticalSection() override;

    // ---- operations of this class, in slot order --------------------------------------
    // -7060 when the host services say they cannot be used, -7075 when the
    // engine gives no critical section.
    virtual int32_t CreateCriticalSection();                                             // 174
    virtual int32_t DeleteCriticalSection();
    virtual void Terminate();
    // Makes the server and the engine object when the engine offers its
    // automation service and is alive; 0 in every case.
    virtual int32_t CreateServerObjects();
    virtual int32_t DeleteServerObjects();
    // Makes the product's types and adds them with AddProcessType; none here.
    virtual void CreateProcessTypes();                                                   // 179
    // Enabled types first, then the others, each part in its order; then numbers them.
    virtual void OrderProcessTypes();
    virtual void NumberProcessTypes();
    virtual void DeleteProcessTypes();
    virtual CProcessType* GetProcessTypeByIDOrThrow(uint32_t typeID);
    // Null when no type has the ID.
    virtual CProcessType* GetProcessTypeByID(uint32_t typeID);
    // The product's name as a length-prefixed string of at most `maxLength` characters.
    virtual int32_t GetProductName(char* name, int32_t maxLength) = 0;                  // 185

    // ---- non-virtual members ---------------------------------------------------------
    // Initialises the type and appends it; the group owns it from then on
    // (also when this throws AddProcessTypeEx, for a group without its list).
    void AddProcessType(CProcessType* type);
    // The type with that 1-based index; throws CDAEError -7125 when none has it.
    CProcessType* GetProcessTypeByIndex(int16_t index);

    // What tests and derived groups look at.
    const std::vector<CProcessType*>* ProcessTypes() const { return types.get(); }
    int32_t LiveProcessCount() const { return liveProcessCount; }
    int32_t CriticalSectionDepth() const { return criticalSectionDepth; }
    protools::CriticalSection CriticalSectionHandle() const { return criticalSection; }

private:
    CProcessType& Type(uint32_t typeID) { return *GetProcessTypeByIDOrThrow(typeID); }
    // Undoes what the first process creation set up: the server objects,
    // and the map's use when it was made.
    void EndFirstInstance(bool mapInUse);

    std::unique_ptr<std::vector<CProcessType*>> types;
    int32_t liveProcessCount = 0;
    protools::CriticalSection criticalSection = nullptr;
    int32_t criticalSectionDepth = 0;
};
