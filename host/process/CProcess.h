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
//
// The base answers for its controls and keeps what the host hands down; most
// other operations have neutral defaults that derived processes replace. An
// invalid control index never fails a query: it gets a neutral answer.
// While the host engine's object exists (gEngineObject) a process takes part
// in the engine's automation messaging: it reserves its instance name and
// one name per control, listens for tokens about its controls, sends a token
// when a control is touched, asked to change or changed, and its idle call
// serves the tokens the engine holds for every process of the plug-in.
// Without the engine object values are applied at once and the idle call
// does nothing. Tokens from the engine are read no further than their size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/process/PluginControlList.h"
#include "host/views/ControlView.h"
#include "platform/protools/HostFrameworks.h"
#include "platform/protools/ProToolsAbi.h"

class CProcessType;
class CPlugInView;
class CPluginControl;

// The control operations the window's control views call are those of
// IViewControlProcess, which the process implements.
class CProcess : public IViewControlProcess {
public:
    using Rect = mac::Rect;
    using EventRecord = mac::EventRecord;
    using Point = mac::Point;
    using SFicPlugInChunk = protools::SFicPlugInChunk;
    using SFicPlugInSpec = protools::SFicPlugInSpec;

    // Takes the group's sample rate and time-code information (defaults
    // when no group exists).
    CProcess();
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    // ---- set-up and tear-down, idle ------------------------------------
    // Initialize may throw CDAEError; the type then destroys the process.
    virtual void Initialize();                                                           // 0
    virtual void Uninitialize();
    virtual void SetProcessType(CProcessType* type);
    virtual int32_t DoIdleEvent(EventRecord* event);
    virtual void DoIdle();

    // ---- the process's own view --------------------------------------------
    virtual int32_t UpdateView(Rect* area);                                              // 5
    virtual int32_t ClickInView(EventRecord* event);
    virtual int32_t KeyDownInView(EventRecord* event, uint8_t* handled);
    virtual int32_t GetViewRect(Rect* area);
    // No result: the host gives the window's port on opening, null on closing.
    virtual void SetViewPort(mac::OpaqueGrafPtr* port);
    virtual int32_t SetViewOrigin(Point origin);                                         // 10

    // ---- values the host hands down ------------------------------------------
    virtual int32_t SetSampleRate(int32_t rate);
    virtual int32_t HandleSelector125(int32_t value);
    virtual int32_t SetBypass(int32_t index, uint8_t bypass);
    virtual int32_t SetTimeCodeInfo(protools::SFicTimeCodeInfo* info);
    virtual uint8_t GetTimeCodeInfoByte();                                               // 15
    virtual int32_t GetTimeCodeInfoLong();
    virtual void SetTypeIndex(int16_t index);
    virtual int16_t GetTypeIndex();
    virtual void SetProcessID(int16_t processID);
    virtual int16_t GetProcessID();                                                      // 20
    virtual void SetActivationInfo1(int32_t value);
    virtual int32_t GetActivationInfo1();
    virtual void SetActivationInfo2(int32_t value);
    virtual int32_t GetActivationInfo2();

    // ---- channels and connections --------------------------------------------
    virtual int32_t GetNumInputs(int16_t* count) = 0;                                    // 25
    virtual int32_t GetNumOutputs(int16_t* count) = 0;
    virtual int32_t SetNumInputs(int16_t count);
    virtual int32_t SetNumOutputs(int16_t count);
    virtual int32_t IsInputConnected(int32_t port, uint8_t* answer);
    virtual int32_t IsOutputFree(int32_t port, uint8_t* answer);                         // 30
    virtual int32_t IsOutputConnected(int32_t port, uint8_t* answer);
    virtual int32_t ConnectInput(int32_t port, intptr_t connection);
    virtual int32_t ConnectOutput(int32_t port, intptr_t connection);
    virtual int32_t DisconnectInput(int32_t port);
    virtual int32_t DisconnectOutput(int32_t port);                                      // 35

    // ---- controls ----------------------------------------------------------------
    virtual int32_t GetNumControls(int16_t* count);
    virtual int32_t GetMasterBypassControl(int32_t* index);
    virtual int32_t IsControlAutomatable(int32_t index, int16_t* answer);
    virtual int32_t GetControlNumSteps(int32_t index, int32_t* steps);
    virtual int32_t GetControlValueFromString(int32_t index, int32_t* value, char* text);      // 40
    virtual int32_t IsControlKeyAcceptable(int32_t index, int16_t character, char* answer);
    virtual int32_t GetControlValueString(int32_t index, int32_t value, char* text, int32_t width);
    virtual int32_t GetControlName(int32_t index, char* name);
    virtual int32_t GetControlNameOfLength(int32_t index, char* name, int32_t length, uint32_t tableType,
                                           int16_t* flag);
    virtual int32_t GetControlAutomationName(int32_t index, char* name);                // 45
    virtual int32_t GetControlValue(int32_t index, int32_t* value);
    virtual int32_t SetControlValue(int32_t index, int32_t value);
    virtual int32_t SetControlValueRelative(int32_t index, int32_t delta);
    virtual int32_t GetControlDefaultValue(int32_t index, int32_t* value);
    virtual int32_t SetControlDefaultValue(int32_t index, int32_t value);                // 50
    virtual int32_t HandleSelector156(int32_t a, int32_t b, int32_t c, int32_t* out);
    virtual int32_t SetAutoTimeRampData(int32_t index, protools::SFicAutoTimeRampData* data);
    // A value: the automation element list (0: none).
    virtual intptr_t GetTDMAutoElems(int32_t index);
    virtual intptr_t HandleSelector74(int32_t index);

    // ---- page tables (answers are values) ----------------------------------------
    virtual int32_t GetNumControlPages(uint32_t tableType, int16_t perPage);             // 55
    virtual int32_t GetControlForPage(uint32_t tableType, int16_t perPage, int16_t page, int16_t position);
    virtual int32_t HasPageTable(uint32_t tableType, int16_t perPage);

    // ---- bypass --------------------------------------------------------------------
    virtual int32_t GetBypass(int32_t index, uint8_t* bypass);
    virtual int32_t HandleSelector50(int32_t index, uint8_t flag);
    virtual int32_t HandleSelector52(int32_t index, uint8_t* flag);                      // 60
    virtual int32_t GetBypassControlByCategory(uint32_t category, uint32_t* control);

    // ---- meters ----------------------------------------------------------------------
    virtual int32_t GetNumMeters(int32_t* count);
    virtual int32_t GetMeterValue(int32_t index, int32_t* value);
    virtual int32_t GetMeterName(int32_t index, char* name);
    virtual int32_t GetMeterType(int32_t index, char* type);                             // 65
    virtual int32_t GetNumMetersOfType(int8_t type, int32_t* count);
    virtual int32_t GetIndexedMeterOfType(int8_t type, int32_t index, int32_t* meter);
    virtual int32_t GetClipIndicator(uint8_t* clipped);
    virtual int32_t ClearClipIndicator();
    virtual void UpdateMeters();                                                         // 70
    virtual int32_t HandleSelector160(int32_t a, int32_t b, uint8_t flag);
    virtual int32_t HandleSelector161(uint8_t* answer);
    virtual int32_t HandleSelector162(int32_t a, void* data, uint8_t* answer);
    virtual int32_t HandleSelector163();
    virtual int32_t HandleSelector164(int32_t a, int32_t b);                             // 75

    // ---- settings chunks ---------------------------------------------------------------
    virtual int32_t GetNumChunks(int32_t* count);
    virtual int32_t GetIndexedChunkID(int32_t index, uint32_t* chunkID);
    virtual int32_t DescribeChunk(uint32_t chunkID, uint8_t* name);
    virtual int32_t GetChunkSize(uint32_t chunkID, int32_t* size);
    virtual int32_t GetChunk(uint32_t chunkID, SFicPlugInChunk* chunk);                  // 80
    virtual int32_t SetChunk(uint32_t chunkID, SFicPlugInChunk* chunk);
    virtual int32_t CompareChunk(SFicPlugInChunk* chunk, uint8_t* equal);
    virtual int32_t GetNumControlChanges(int32_t* count);
    virtual int32_t HandleSelector165(char* text);
    virtual int32_t HandleSelector171(void* data);                                       // 85
    virtual int32_t HandleSelector69(uint8_t flag);
    virtual int32_t HandleSelector71(int32_t index, uint8_t flag);
    virtual int32_t HandleSelector72(uint8_t flag);
    virtual int32_t GetDelaySamples(int16_t* samples);
    virtual int32_t GetDelaySamplesLong(int32_t* samples);                               // 90
    virtual int32_t ActivateView();
    virtual int32_t DeactivateView();
    virtual int32_t GetDefaultConnectionFormat(int16_t a, int16_t b, char* format);
    virtual int32_t CheckConnectionFormat(int16_t a, int16_t b, char* format);
    virtual int32_t HandleSelector96(int16_t a, int16_t b, int16_t c, int16_t* out);      // 95
    virtual int32_t HandleSelector97(int16_t a, int16_t b, int16_t c, int16_t d, char* text);
    virtual int32_t HandleSelector101();
    virtual int32_t HandleSelector102(int32_t a, int32_t b);
    virtual int32_t HandleSelector103(int16_t a, int32_t b, int32_t* out);
    virtual int32_t HandleSelector104(int32_t* out);                                     // 100
    virtual int32_t HandleSelector105(int32_t* out);

    // ---- automation messaging with the host engine -----------------------------------
    virtual int32_t RegisterInstanceName(void* parentNameID);
    virtual int32_t RegisterControlNames();
    virtual int32_t CreateControlListeners();
    virtual int32_t UnregisterInstanceName();                                            // 105
    virtual int32_t UnregisterControlNames();
    virtual int32_t DeleteControlListeners();
    virtual int32_t ApplyControlHighlight(int32_t index, uint8_t on, int16_t first, int16_t second,
                                          const unsigned char* text);
    virtual int32_t RefreshControlView(int32_t index);
    virtual int32_t ApplyControlValue(int32_t index, int32_t value);                     // 110
    // Called after a control has taken a new value; derived processes pass it on.
    virtual void UpdateControlValue(int32_t index);
    virtual int32_t ApplyControlValueRelative(int32_t index, int32_t delta);
    virtual int32_t GetControlStyle(int32_t index, int32_t* style);
    virtual int32_t IsControlContinuous(int32_t index, int32_t* answer);
    virtual int32_t GetControlKind(int32_t index, int32_t* kind);                        // 115
    virtual int32_t GetProcessNameId(void** nameID);
    virtual int32_t GetControlNameId(int32_t index, void** nameID);
    virtual int32_t GetValueString(int32_t index, int32_t value, char* text, int32_t width);
    virtual int32_t GetValueFromString(int32_t index, char* text, int32_t* value);
    virtual int32_t GetControlHighlight(int32_t index, int16_t* on, int16_t* colour);      // 120
    virtual int32_t SetControlHighlight(int32_t index, uint8_t on, int16_t colour);
    virtual int32_t BeginControlTouch(int32_t index);
    virtual int32_t EndControlTouch(int32_t index);
    virtual int32_t GetControlIndexFromPoint(Point where, int32_t* index);
    virtual int32_t GetPlugInBaseName(char* name);                                       // 125
    virtual int32_t GetPluginString(int32_t which, uint8_t* text);
    virtual int32_t HandleSelector122(int32_t first, int32_t second);
    virtual int32_t GetControlID(int32_t index, uint32_t* controlID);
    virtual int32_t HandleSelector130(int32_t value);
    // A token the idle loop does not handle itself.
    virtual int32_t HandleAutomationToken(protools::SDSToken* token);                   // 130

    // ---- parent plug-in, child ports, stems ------------------------------------------
    virtual int32_t GetParentPlugInSpec(SFicPlugInSpec* plugInSpec);
    virtual int32_t SetParentPlugInSpec(SFicPlugInSpec* plugInSpec);
    virtual int32_t GetInputPortForChildPort(SFicPlugInSpec* child, int32_t childPort, int32_t* port);
    virtual int32_t GetOutputPortForChildPort(SFicPlugInSpec* child, int32_t childPort, int32_t* port);
    virtual int32_t HandleSelector143(int32_t a, uint8_t b);                             // 135
    virtual int32_t GetNumStems(int32_t* count);
    virtual int32_t GetStemInfo(int32_t index, protools::SFicPlugInStemInfo* info);
    // Hands out the host-facing object that owns this process, if any (with
    // a reference added for the caller); the type releases it on deletion.
    virtual int32_t HandleSelector172(protools::IACFUnknown** object);
    virtual int32_t HandleSelector151(int32_t a, int32_t b);
    virtual int32_t HandleSelector152(int32_t a, int32_t* out);                          // 140
    virtual int32_t HandleSelector153(int32_t* out);
    virtual int32_t HandleSelector154(int32_t a, int32_t b);
    virtual int32_t HandleSelector155(int32_t a, int32_t* out);
    virtual int32_t HandleSelector157(int32_t a, uint8_t b);
    virtual int32_t HandleSelector168(void* data);                                       // 145
    virtual int32_t HandleSelector169(protools::SFileList* a, protools::SFileList* b);
    virtual int32_t HandleSelector170(protools::SFileList* a, protools::SFileList* b, uint8_t flag);
    virtual int32_t HandleSelector173();
    virtual int32_t HandleSelector144();
    virtual void SetProcessFlag(uint8_t flag);                                           // 150
    virtual void ClearProcessFlag();
    // Disposes of the control list and every control in it.
    virtual ~CProcess();                                                                 // 152, 153
    virtual CPlugInView* CreateView();
    virtual bool CanSetNumInputs();                                                      // 155
    virtual bool CanSetNumOutputs();
    // The owning type's cached copy of a resource named after it (null when
    // missing or without a type); valid until the type reuses the entry.
    virtual const uint8_t* GetTypeResource(uint32_t resourceType);                       // 157

    // ---- not virtual ---------------------------------------------------------------
    // The control at a 1-based index; outside 1..count throws CDAEError(-7300).
    CPluginControl* GetControl(int32_t index) const;
    // Appends `control` and takes it over; null throws CDAEError(-7053).
    void AddControl(CPluginControl* control);
    // GetNumInputs / GetNumOutputs; a non-zero answer is thrown as CDAEError.
    int16_t GetInputCountOrThrow();
    int16_t GetOutputCountOrThrow();

    // What the engine hands back with each token about a control: the
    // address of one of these is the task value of the control's listeners.
    struct STaskRecord {
        CProcess* process;
        int32_t index;
    };

protected:
    // The root view, when views are in use.
    CPlugInView* UsableView() const;

    CProcessType* type = nullptr;
    int16_t typeIndex = -1;
    int16_t processID = -1;
    int32_t activationInfo1 = 0;
    int32_t activationInfo2 = 0;
    CPlugInView* view = nullptr;
    int16_t inputCount = 0;
    int16_t outputCount = 0;
    int32_t sampleRate = 0;
    int32_t selector122Value = 0;
    int32_t controlChangeCount = 0;
    uint8_t activeFlag = 0;
    uint8_t timeCodeByte = 0;
    int32_t timeCodeLong = 0;
    uint8_t meterRefreshFlag = 1;

    // Automation with the host engine, only while its engine object exists.
    // The arrays have automatedControls + 1 entries indexed by control index
    // (entry 0 unused); a control added after Initialize has no name and no
    // listeners.
    int32_t instanceNameID = 0;
    int32_t rootNameID = 0;
    int32_t automatedControls = 0;
    std::unique_ptr<int32_t[]> controlNameIDs;
    std::unique_ptr<protools::EngineObject[]> valueListeners;
    std::unique_ptr<protools::EngineObject[]> requestListeners;
    std::unique_ptr<protools::EngineObject[]> setListeners;
    std::unique_ptr<int32_t[]> touchCounts;
    std::unique_ptr<STaskRecord[]> taskRecords;

    int32_t selector130Value = 0;
    SFicPlugInSpec parentPlugInSpec{};
    CPluginControlList controls;

private:
    // The name ID of a control the engine knows; 0 when it has none.
    int32_t AutomationNameID(int32_t index) const;
    int32_t SendToken(int32_t target, uint32_t type, uint32_t subtype, uint16_t size, const void* payload,
                      size_t payloadSize);
    int32_t SendValueToken(uint32_t tokenType, int32_t index, int32_t value);
    void SetUpAutomation();
    void TearDownAutomation();
    void FreeAutomationArrays();
    // Acts on one token the engine delivered about `owner`'s control `index`.
    void HandleEngineToken(protools::SDSToken* token, CProcess* owner, int32_t index);
    // The process whose task record `taskValue` is, with the record's
    // control index; null for anything else.
    static CProcess* TaskRecordOwner(const void* taskValue, int32_t* index);
};
