// The face the plug-in's one process group turns to the host. Every host
// routine names one of these operations in its argument packet; the virtual
// operations below are declared in the order of their table slots, which
// all group classes share, and each has a default body. Derived groups
// replace the defaults (forwarding to their types and processes).
//
// Operations run on the host thread that called the routine. Results are
// host error codes (0 = success) unless said otherwise; values travel
// through the pointer parameters. A process is addressed by its type's
// four-character ID and its process ID; control indices are 1-based.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/protools/ProToolsAbi.h"

// Declares the abstract base that the host routines reach through gProcessGroup, along with the
// globals that govern dispatch: the locking level and the host's request entry. A routine either
// calls an operation directly or packs its leading arguments into a specifier record and calls a
// non-virtual unpacker, which spreads the record back out into the virtual operation of the same
// name. A derived group must supply GetIndexedTypeIDs and may override any other slot.
// YieldToEvents depends on LeaveCriticalSection reporting the depth still held, so derived
// critical sections must keep that count exact. The group also holds some state of its own: the
// host reference, a sample rate and two time-code values.
class CProcessGroupInterface;

// The group the host routines call; null outside load and unload.
extern CProcessGroupInterface* gProcessGroup;
// The dispatch locking level: 0 serialises nothing; any other value makes
// routines that ask for it take the group's critical section (some only
// above 98 or 99). The group's constructor sets it to 99.
extern std::atomic<int32_t> gDispatchLockingLevel;
// The host's request entry (selector 14); null until the host gives one.
extern std::atomic<protools::HostCallbackProc> gHostCallbackProc;

// With this level, routines that lock only above 98 take the critical section (99 > 98), while
// those that lock only above 99 do not (99 > 99 is false); a level of 100 would lock both, and 0
// locks neither.
constexpr int32_t kDefaultDispatchLockingLevel = 99;

// Adding, removing or reordering a virtual member moves the table slot of every operation after
// it, so the host would reach the wrong operation; adding non-virtual members or fields moves no
// slot.
class CProcessGroupInterface {
public:
    // The host's specifier records, built by a routine from its leading
    // arguments and spread out again by the unpackers below.
    struct SProcessSpecifier {
        // With processID, this forms the same addressing pair that each per-process operation
        // takes as its first two arguments.
        uint32_t typeID;
        int32_t processID;
    };
    struct SControlSpecifier {
        uint32_t typeID;
        int32_t processID;
        // 1-based, like every control index the operations take.
        int32_t controlIndex;
    };
    // Only the HandleSelector96 and HandleSelector97 unpackers take this record; its three values
    // fill the int16 places a, b and c, and selector 97's d arrives separately.
    struct SParamSpecifier {
        uint32_t typeID;
        int32_t processID;
        int16_t values[3];   // passed on uninterpreted
    };
    // Only the FindTypeForStems unpacker reads this record, one for each side. Example: input
    // {stemFormat 2, channelCount 2} and output {stemFormat 5, channelCount 6} become the
    // arguments (plugInSpec, kind, 2, 6, 2, 5).
    struct SStemSpecifier {
        int32_t stemFormat;
        int32_t channelCount;
    };

    using Rect = mac::Rect;
    using EventRecord = mac::EventRecord;
    using Point = mac::Point;
    using HostCallbackProc = protools::HostCallbackProc;
    using SFicPlugInChunk = protools::SFicPlugInChunk;
    using SFicPlugInSpec = protools::SFicPlugInSpec;

    // Sets gDispatchLockingLevel to kDefaultDispatchLockingLevel, so each new group overwrites any
    // level set before it.
    CProcessGroupInterface();
    // Routines reach the group only through gProcessGroup, so a copy with its own host reference
    // and state would be an object that no routine can see.
    CProcessGroupInterface(const CProcessGroupInterface&) = delete;
    CProcessGroupInterface& operator=(const CProcessGroupInterface&) = delete;

    // ---- virtual operations, in slot order ------------------------------
    virtual int32_t Initialize();                                                        // 0
    // True for selectors -6..175 (read as a signed 16-bit number).
    virtual uint8_t IsSelectorSupported(int16_t selector);                                // 1
    // Callers must not read this answer of 1 as a host error code.
    virtual int32_t GetProductID();                                                      // 2: a value, 1
    // Reserved slots hold their place so that later operations keep their table slots; removing
    // one shifts every later slot down by one.
    virtual int32_t Reserved3();
    virtual int32_t UpdateView(uint32_t typeID, int32_t processID, Rect* area);          // 4
    virtual int32_t ClickInView(uint32_t typeID, int32_t processID, EventRecord* event);
    virtual int32_t KeyDownInView(uint32_t typeID, int32_t processID, EventRecord* event, uint8_t* handled);
    virtual int32_t DoIdleEvent(uint32_t typeID, int32_t processID, EventRecord* event);
    virtual int32_t GetViewRect(uint32_t typeID, int32_t processID, Rect* area);         // 8
    virtual int32_t SetViewPort(uint32_t typeID, int32_t processID, mac::OpaqueGrafPtr* port);
    virtual int32_t SetViewOrigin(uint32_t typeID, int32_t processID, Point origin);
    // Writes "Other" as a length-prefixed string of at most `maxLength` characters.
    virtual int32_t GetManufacturerName(int32_t maxLength, char* name);                  // 11
    // The number in a HandleSelector name is the host selector, not the slot: this one sits in
    // slot 12, just after slot 11 above.
    virtual int32_t HandleSelector25(uint32_t typeID, int32_t* answer);
    virtual int32_t GetTypeName(uint32_t typeID, int32_t processID, char* name);
    // The manufacturer, product and type IDs of the type at 1-based `index`,
    // in the order the host passes its three addresses.
    virtual int32_t GetIndexedTypeIDs(int32_t index, uint32_t* manufacturerID, uint32_t* productID,
                                      uint32_t* typeID) = 0;                            // 14
    virtual int32_t SetSampleRate(int32_t rate);
    virtual int32_t HandleSelector125(int32_t value);                                    // 16
    virtual int32_t SetTimeCodeInfo(protools::SFicTimeCodeInfo* info);
    virtual int32_t Reserved18();
    virtual int32_t ActivateView(uint32_t typeID, int32_t processID);                    // 19
    virtual int32_t DeactivateView(uint32_t typeID, int32_t processID);
    virtual int32_t GetNumInputs(uint32_t typeID, int32_t processID, int16_t* count);
    virtual int32_t GetStemFormats(uint32_t typeID, int32_t processID, protools::SFicPlugInStemFormats* formats);
    // Returns nothing; InstallHostCallbackProc below fills this slot and answers 0 on behalf of
    // the routine.
    virtual void SetHostCallbackProc(HostCallbackProc procedure);                        // 23
    virtual int32_t HandleEvent(uint32_t typeID, int32_t processID, EventRecord* event);
    virtual int32_t HandleSelector16();                                                  // 25
    virtual int32_t GetNumOutputs(uint32_t typeID, int32_t processID, int16_t* count);
    virtual int32_t HandleSelector18();
    // The new process's ID comes back through processID, and together with typeID it forms the
    // pair that the per-process operations take.
    virtual int32_t CreateProcess(uint32_t typeID, int32_t* processID);                  // 28
    virtual int32_t DeleteProcess(uint32_t typeID, int32_t processID);
    virtual int32_t HandleSelector144(uint32_t typeID, int32_t processID);
    virtual int32_t Reserved31();
    virtual int32_t CountTypes(int16_t* count);                                          // 32
    virtual int32_t SetNumInputs(uint32_t typeID, int32_t processID, int16_t count);
    virtual int32_t SetNumOutputs(uint32_t typeID, int32_t processID, int16_t count);
    virtual int32_t HandleSelector79(uint32_t typeID, int16_t* answer);                  // 35
    // Although reserved, this signature still fixes how the slot is called, so it must stay as it
    // is.
    virtual int32_t Reserved36(uint32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, uint8_t* out);
    virtual int32_t Reserved37();
    virtual int32_t IsInputConnected(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer);  // 38
    virtual int32_t IsOutputFree(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer);
    virtual int32_t IsOutputConnected(uint32_t typeID, int32_t processID, int32_t port, uint8_t* answer);
    virtual int32_t ConnectInput(uint32_t typeID, int32_t processID, int32_t port, intptr_t connection);
    virtual int32_t ConnectOutput(uint32_t typeID, int32_t processID, int32_t port, intptr_t connection);
    virtual int32_t DisconnectInput(uint32_t typeID, int32_t processID, int32_t port);
    virtual int32_t DisconnectOutput(uint32_t typeID, int32_t processID, int32_t port);
    virtual int32_t Reserved45();
    virtual int32_t HandleSelector35(int32_t* answer, char** text);                      // 46
    // Answers 0; for code 21 and a positive count, 1 with 27 in `value`.
    virtual int32_t HandleSelector136(int16_t code, int32_t* answer, int32_t count, uint32_t* value);
    virtual int32_t GetActivationInfo(int32_t* first, int32_t* second, uint32_t typeID, int32_t processID,
                                      int32_t which);                                    // 48
    virtual int32_t HandleSelector37(int32_t* first, int32_t* second, uint32_t typeID, int32_t processID,
                                     int32_t which);
    // Requests to the host through gHostCallbackProc: -7175 without one,
    // -7176 when the parameter block cannot be made, else the host's answer.
    // Request 10 (17 when the engine reports 'fshw'): a DSP reference into
    // `first` and its host value into `second`, both cleared beforehand.
    virtual int32_t SendHostRequest10(intptr_t* first, int32_t* second, int32_t a, int32_t b, int32_t c,
                                      int32_t d);                                        // 50
    virtual int32_t SendHostRequest11(intptr_t a, intptr_t b);
    virtual int32_t SendHostRequest12(intptr_t a, intptr_t b, intptr_t c, intptr_t d);
    virtual int32_t SendHostRequest14(intptr_t a, intptr_t b);
    virtual int32_t SendHostRequest19(intptr_t a, intptr_t b, intptr_t c);
    virtual int32_t SendHostRequest20(intptr_t a, intptr_t b);                           // 55
    virtual int32_t GetNumControls(uint32_t typeID, int32_t processID, int16_t* count);
    virtual int32_t GetMasterBypassControl(uint32_t typeID, int32_t processID, int32_t* index);
    virtual int32_t IsControlAutomatable(uint32_t typeID, int32_t processID, int32_t index, int16_t* answer);
    virtual int32_t GetControlNumSteps(uint32_t typeID, int32_t processID, int32_t index, int32_t* steps);
    virtual int32_t GetControlName(uint32_t typeID, int32_t processID, int32_t index, char* name);  // 60
    virtual int32_t GetControlNameOfLength(uint32_t typeID, int32_t processID, int32_t index, char* name,
                                           int32_t length, uint32_t tableType, int16_t* flag);
    virtual int32_t GetControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value);
    virtual int32_t SetControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t value);
    virtual int32_t SetAutoTimeRampData(uint32_t typeID, int32_t processID, int32_t index,
                                        protools::SFicAutoTimeRampData* data);
    // A value, not an error code: the automation element list (0: none).
    virtual intptr_t GetTDMAutoElems(uint32_t typeID, int32_t processID, int32_t index);   // 65
    // Returns a value, like GetTDMAutoElems above; the non-virtual overload for selector 74 turns
    // it into an answer of 0 plus an out-parameter.
    virtual intptr_t HandleSelector74(uint32_t typeID, int32_t processID, int32_t index);
    virtual int32_t GetNumControlPages(uint32_t typeID, int32_t processID, uint32_t tableType, int16_t pages);
    virtual int32_t GetControlForPage(uint32_t typeID, int32_t processID, uint32_t tableType,
                                      int16_t perPage, int16_t page, int16_t position);
    virtual int32_t HasPageTable(uint32_t typeID, int32_t processID, uint32_t tableType, int16_t pages);
    virtual int32_t HandleSelector166(uint32_t typeID, int32_t processID, char* text, int32_t* answer);  // 70
    virtual int32_t HandleSelector167(uint32_t typeID, int32_t processID, int32_t* answer);
    virtual int32_t HandleSelector75();
    virtual int32_t SetBypass(uint32_t typeID, int32_t processID, int32_t index, uint8_t bypass);
    virtual int32_t GetBypass(uint32_t typeID, int32_t processID, int32_t index, uint8_t* bypass);
    virtual int32_t HandleSelector50(uint32_t typeID, int32_t processID, int32_t index, uint8_t flag);  // 75
    virtual int32_t HandleSelector52(uint32_t typeID, int32_t processID, int32_t index, uint8_t* flag);
    virtual int32_t HandleSelector133(uint32_t typeID, int32_t processID, uint32_t a, uint32_t b, int32_t* answer);
    virtual int32_t GetPlugInCategory(uint32_t typeID, int32_t processID, uint32_t* category);
    virtual int32_t GetBypassControlByCategory(uint32_t typeID, int32_t processID, uint32_t category,
                                               uint32_t* control);
    virtual int32_t GetNumMeters(uint32_t typeID, int32_t processID, int32_t* count);    // 80
    virtual int32_t GetMeterValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value);
    virtual int32_t GetMeterName(uint32_t typeID, int32_t processID, int32_t index, char* name);
    virtual int32_t GetMeterType(uint32_t typeID, int32_t processID, int32_t index, char* type);
    virtual int32_t GetNumMetersOfType(uint32_t typeID, int32_t processID, int8_t type, int32_t* count);
    virtual int32_t GetIndexedMeterOfType(uint32_t typeID, int32_t processID, int8_t type, int32_t index,
                                          int32_t* meter);                               // 85
    virtual int32_t GetClipIndicator(uint32_t typeID, int32_t processID, uint8_t* clipped);
    virtual int32_t ClearClipIndicator(uint32_t typeID, int32_t processID);
    virtual int32_t HandleSelector160(uint32_t typeID, int32_t processID, int32_t a, int32_t b, uint8_t flag);
    virtual int32_t HandleSelector161(uint32_t typeID, int32_t processID, uint8_t* answer);
    virtual int32_t HandleSelector162(uint32_t typeID, int32_t processID, int32_t a, void* data,
                                      uint8_t* answer);                                  // 90
    virtual int32_t HandleSelector163(uint32_t typeID, int32_t processID);
    virtual int32_t HandleSelector164(uint32_t typeID, int32_t processID, int32_t a, int32_t b);
    virtual int32_t GetNumChunks(uint32_t typeID, int32_t processID, int32_t* count);
    virtual int32_t GetIndexedChunkID(uint32_t typeID, int32_t processID, int32_t index, uint32_t* chunkID);
    virtual int32_t DescribeChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, uint8_t* name);  // 95
    virtual int32_t GetChunkSize(uint32_t typeID, int32_t processID, uint32_t chunkID, int32_t* size);
    virtual int32_t GetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk);
    virtual int32_t SetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk);
    virtual int32_t CompareChunk(uint32_t typeID, int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal);
    virtual int32_t HandleSelector165(uint32_t typeID, int32_t processID, char* text);   // 100
    virtual int32_t HandleSelector171(uint32_t typeID, int32_t processID, void* data);
    virtual int32_t GetNumControlChanges(uint32_t typeID, int32_t processID, int32_t* count);
    virtual int32_t FindTypeForChannels(SFicPlugInSpec* plugInSpec, int32_t inputs, int32_t outputs);
    virtual int32_t FindTypeForStems(SFicPlugInSpec* plugInSpec, int32_t kind, int32_t inputChannels,
                                     int32_t outputChannels, int32_t inputFormat, int32_t outputFormat);
    virtual int32_t HandleSelector69(uint8_t flag);                                      // 105
    virtual int32_t HandleSelector71(uint32_t typeID, int32_t processID, int32_t index, uint8_t flag);
    virtual int32_t HandleSelector70(uint8_t flag);
    virtual int32_t HandleSelector72(uint8_t flag);
    virtual int32_t SendHostRequest15(intptr_t a, intptr_t b);
    // GroupGetDSPCodeInfo at the end calls this for DSP-card code and cuts its answer to 16 bits:
    // for example, 70000 becomes 4464 (70000 − 65536).
    virtual int32_t GetDSPCodeInfo(void* dsp, int16_t selector, intptr_t argument);      // 110
    virtual int32_t GetDelaySamples(uint32_t typeID, int32_t processID, int16_t* samples);
    virtual int32_t GetDelaySamplesLong(uint32_t typeID, int32_t processID, int32_t* samples);
    virtual int32_t EnableTypesWithKey(int32_t key);
    virtual int32_t GetTypeKey(uint32_t typeID, int32_t* key);
    virtual int32_t GetProperty(uint32_t typeID, int32_t property, int32_t* value);      // 115
    virtual int32_t GetPluginString(uint32_t typeID, int32_t processID, int32_t which, uint8_t* text);
    virtual int32_t GetDefaultConnectionFormat(uint32_t typeID, int32_t processID, int16_t a, int16_t b,
                                               char* format);
    virtual int32_t CheckConnectionFormat(uint32_t typeID, int32_t processID, int16_t a, int16_t b,
                                          char* format);
    virtual int32_t HandleSelector96(uint32_t typeID, int32_t processID, int16_t a, int16_t b, int16_t c,
                                     int16_t* out);
    virtual int32_t HandleSelector97(uint32_t typeID, int32_t processID, int16_t a, int16_t b, int16_t c,
                                     int16_t d, char* text);                             // 120
    virtual int32_t HandleSelector101(uint32_t typeID, int32_t processID);
    virtual int32_t HandleSelector102(uint32_t typeID, int32_t processID, int32_t a, int32_t b);
    virtual int32_t HandleSelector103(uint32_t typeID, int32_t processID, int16_t a, int32_t b, int32_t* out);
    virtual int32_t HandleSelector104(uint32_t typeID, int32_t processID, int32_t* out);
    virtual int32_t HandleSelector105(uint32_t typeID, int32_t processID, int32_t* out);  // 125
    virtual int32_t SetControlValueRelative(uint32_t typeID, int32_t processID, int32_t index, int32_t delta);
    virtual int32_t GetControlStyle(uint32_t typeID, int32_t processID, int32_t index, int32_t* style);
    virtual int32_t GetProcessNameId(uint32_t typeID, int32_t processID, void** nameID);
    virtual int32_t GetControlNameId(uint32_t typeID, int32_t processID, int32_t index, void** nameID);
    virtual int32_t IsControlContinuous(uint32_t typeID, int32_t processID, int32_t index, int32_t* answer);  // 130
    virtual int32_t GetControlKind(uint32_t typeID, int32_t processID, int32_t index, int32_t* kind);
    virtual int32_t GetValueString(uint32_t typeID, int32_t processID, int32_t index, int32_t value, char* text,
                                   int32_t width);
    virtual int32_t GetValueFromString(uint32_t typeID, int32_t processID, int32_t index, char* text,
                                       int32_t* value);
    virtual int32_t GetControlHighlight(uint32_t typeID, int32_t processID, int32_t index, int16_t* on,
                                        int16_t* color);
    virtual int32_t SetControlHighlight(uint32_t typeID, int32_t processID, int32_t index, int16_t on,
                                        int16_t color);                                  // 135
    virtual int32_t ApplyControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t value);
    virtual int32_t ApplyControlValueRelative(uint32_t typeID, int32_t processID, int32_t index, int32_t delta);
    virtual int32_t GetControlIndexFromPoint(uint32_t typeID, int32_t processID, Point where, int32_t* index);
    virtual int32_t GetControlDefaultValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value);
    virtual int32_t HandleSelector156(uint32_t typeID, int32_t processID, int32_t a, int32_t b, int32_t c,
                                      int32_t* out);                                     // 140
    // Selector 59 hands its first argument over third.
    virtual int32_t HandleSelector59(uint32_t typeID, int32_t processID, int32_t first, int32_t fourth,
                                     int16_t* out);
    virtual int32_t HandleSelector122(int32_t first, int32_t second);
    virtual int32_t HandleSelector123(uint32_t typeID, int32_t processID, int32_t a, protools::SASPRegion* region);
    virtual int32_t HandleSelector124(uint32_t typeID, int32_t processID, int32_t a, protools::SASPRegion* region);
    virtual int32_t HandleSelector130(uint32_t typeID, int32_t processID, int32_t a);     // 145
    // The group's critical section; nothing here (a derived group gives it
    // meaning). Leave answers the depth still held.
    virtual int32_t EnterCriticalSection();
    // A derived group must keep Enter, TryEnter and Leave agreed on depth, because YieldToEvents
    // restores exactly the depth that Leave reports.
    virtual int32_t TryEnterCriticalSection();
    // Example: when the section is held twice, Leave answers 1 and then 0; YieldToEvents stops at
    // 0, polls once, then enters twice to restore depth 2.
    virtual int32_t LeaveCriticalSection();
    // Leaves the critical section as deep as the caller holds it, polls the
    // host's events once, and enters it again as deep.
    virtual void YieldToEvents();
    virtual void SetDispatchLocking(int32_t level);                                      // 150
    virtual int32_t SetParentPlugInSpec(uint32_t typeID, int32_t processID, SFicPlugInSpec* plugInSpec);
    virtual int32_t GetParentPlugInSpec(uint32_t typeID, int32_t processID, SFicPlugInSpec* plugInSpec);
    virtual int32_t GetInputPortForChildPort(uint32_t typeID, int32_t processID, SFicPlugInSpec* child,
                                             int32_t childPort, int32_t* port);
    virtual int32_t GetOutputPortForChildPort(uint32_t typeID, int32_t processID, SFicPlugInSpec* child,
                                              int32_t childPort, int32_t* port);
    virtual int32_t HandleSelector143(uint32_t typeID, int32_t processID, int32_t a, uint8_t b);  // 155
    virtual int32_t HandleSelector151(uint32_t typeID, int32_t processID, int32_t a, int32_t b);
    virtual int32_t HandleSelector152(uint32_t typeID, int32_t processID, int32_t a, int32_t* out);
    virtual int32_t HandleSelector153(uint32_t typeID, int32_t processID, int32_t* out);
    virtual int32_t HandleSelector154(uint32_t typeID, int32_t processID, int32_t a, int32_t b);
    virtual int32_t HandleSelector155(uint32_t typeID, int32_t processID, int32_t a, int32_t* out);  // 160
    virtual int32_t HandleSelector157(uint32_t typeID, int32_t processID, int32_t a, uint8_t b);
    virtual int32_t GetNumStems(uint32_t typeID, int32_t processID, int32_t* count);
    virtual int32_t GetStemInfo(uint32_t typeID, int32_t processID, int32_t index, protools::SFicPlugInStemInfo* info);
    virtual int32_t HandleSelector168(uint32_t typeID, int32_t processID, void* data);
    virtual int32_t HandleSelector169(uint32_t typeID, int32_t processID, protools::SFileList* a,
                                      protools::SFileList* b);                           // 165
    virtual int32_t HandleSelector170(uint32_t typeID, int32_t processID, protools::SFileList* a,
                                      protools::SFileList* b, uint8_t flag);
    virtual int32_t HandleSelector173(uint32_t typeID, int32_t processID);
    virtual int32_t HandleSelector172(uint32_t typeID, int32_t processID, protools::IACFUnknown** object);
    // Slots 169 to 171 are the last operations before the destructor, and a virtual operation
    // declared after the destructor would take a slot past 173.
    virtual uint8_t GetTimeCodeInfoByte();                                               // 169
    virtual int32_t GetTimeCodeInfoLong();
    virtual int32_t GetSampleRate();
    // Virtual, so deleting a derived group through gProcessGroup runs the derived destructor; it
    // fills two slots and is declared last so that no operation's slot depends on it.
    virtual ~CProcessGroupInterface();                                                   // 172, 173

    // ---- non-virtual members the routines name -----------------------------
    // Selector 38: keeps the host's pointer (added to requests 10 and 11).
    int32_t SetHostReference(void* reference);
    void* GetHostReference() const { return hostReference; }
    // The word holding the reference, for objects that read it later.
    void* const* HostReferenceWord() const { return &hostReference; }
    // Static, so a routine can call it even while gProcessGroup is null.
    static HostCallbackProc GetHostCallbackProc();
    // Selector 14: hands the procedure to SetHostCallbackProc; answers 0.
    int32_t InstallHostCallbackProc(HostCallbackProc procedure);
    // Selectors 73 and 74: the operation's value goes to `result`; 0.
    int32_t GetTDMAutoElems(uint32_t typeID, int32_t processID, int32_t index, intptr_t* result);
    int32_t HandleSelector74(uint32_t typeID, int32_t processID, int32_t index, intptr_t* result);

    // Unpackers: call the operation of the same name with the record's
    // fields in place of the record.
    int32_t GetControlForPage(SProcessSpecifier* process, uint32_t tableType, int16_t perPage, int16_t page,
                              int16_t position);
    // Example: a record {typeID, processID, 3} calls the operation with those three values,
    // followed by name, length, tableType and flag in that order.
    int32_t GetControlNameOfLength(SControlSpecifier* control, char* name, int32_t length, uint32_t tableType,
                                   int16_t* flag);
    int32_t GetValueString(SControlSpecifier* control, int32_t value, char* text, int32_t width);
    int32_t GetValueFromString(SControlSpecifier* control, char* text, int32_t* value);
    int32_t HandleSelector96(SParamSpecifier* param, int16_t* out);
    int32_t HandleSelector97(SParamSpecifier* param, int16_t d, char* text);
    // Passes (plugInSpec, kind, input channels, output channels, input format, output format).
    int32_t FindTypeForStems(SFicPlugInSpec* plugInSpec, int32_t kind, SStemSpecifier* input, SStemSpecifier* output);

private:
    int32_t selector122Value = 0;
    // Starting values that every new group holds: sample rate 44100, time-code byte 5, time-code
    // word 0.
    int32_t sampleRate = 44100;
    uint8_t timeCodeByte = 5;
    int32_t timeCodeLong = 0;
    // Until selector 38 delivers a reference, this stays nullptr, and that null is what requests
    // 10 and 11 pass on.
    void* hostReference = nullptr;
};

// For the DSP-card support: the group's GetDSPCodeInfo, its answer cut to
// 16 bits; -7026 without a group.
int32_t GroupGetDSPCodeInfo(void* dsp, int16_t selector, intptr_t argument);
