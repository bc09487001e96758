// One variant of the plug-in that the host lists on its own (one channel
// format of one plug-in kind). A type owns its live processes, finds one by
// the ID the host uses and passes the per-process operations on to it, tells
// every process of news the group broadcasts, caches the resources named
// after it, and answers the per-type questions with defaults that derived
// types replace.
//
// The virtual operations are declared in the order of their table slots.
// Per-process operations take the process ID first: an ID of 0 or less, or
// one no live process has, answers -7126 (the operations whose answer is a
// value the host reads answer 0 instead). Broadcasts call every live process
// in list order and answer the first non-zero result, or 0. Everything runs
// on the host thread that called the group; nothing here locks.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/DAEError.h"
#include "host/process/CProcess.h"
#include "platform/protools/ProToolsAbi.h"

class CProcessGroup;

class CProcessType {
public:
    using Rect = mac::Rect;
    using EventRecord = mac::EventRecord;
    using Point = mac::Point;
    using SFicPlugInChunk = protools::SFicPlugInChunk;
    using SFicPlugInSpec = protools::SFicPlugInSpec;

    // A resource loaded for the cache: its bytes followed by two zero bytes
    // (which end tables and texts that lack their own end); `size` counts
    // the resource's bytes without them.
    struct TypeResource {
        std::unique_ptr<uint8_t[]> data;
        uint32_t size = 0;
    };

    static constexpr int32_t kCacheEntries = 10;
    // What PreloadResources asks for, in this order.
    static const uint32_t kPreloadedResourceTypes[kCacheEntries];

    // Takes the group's sample rate and time-code information (the plain
    // defaults when no group exists yet) and stamps every cache entry empty
    // at the current tick.
    CProcessType();
    CProcessType(const CProcessType&) = delete;
    CProcessType& operator=(const CProcessType&) = delete;

    // ---- the type itself -------------------------------------------------
    virtual void Initialize();                                                           // 0
    // Destroys every live process in list order; the type then has no
    // processes and is only deleted.
    virtual void DeleteAllProcesses();
    virtual void SetGroup(CProcessGroup* group);
    virtual int16_t CountProcesses();
    // Stores the 1-based index and hands it to every live process.
    virtual void SetIndex(int16_t index);

    // ---- forwarded to the process --------------------------------------------
    virtual int32_t UpdateView(int32_t processID, Rect* area);                          // 5
    virtual int32_t ClickInView(int32_t processID, EventRecord* event);
    virtual int32_t KeyDownInView(int32_t processID, EventRecord* event, uint8_t* handled);
    // 0; a derived type may pass events on.
    virtual int32_t HandleEvent(int32_t processID, EventRecord* event);
    virtual int32_t DoIdleEvent(int32_t processID, EventRecord* event);
    virtual int32_t GetViewRect(int32_t processID, Rect* area);                         // 10
    virtual int32_t SetViewPort(int32_t processID, mac::OpaqueGrafPtr* port);
    virtual int32_t SetViewOrigin(int32_t processID, Point origin);
    virtual int32_t HandleSelector25(int32_t* out);
    // The length-prefixed name "Unnamed", cut to `maxLength` characters.
    virtual int32_t GetTypeName(int32_t maxLength, char* name);
    virtual int32_t SetSampleRate(int32_t rate);                                         // 15
    virtual int32_t HandleSelector125(int32_t value);
    virtual int32_t SetTimeCodeInfo(protools::SFicTimeCodeInfo* info);
    // 'swCl' here; derived types answer their own ID.
    virtual int32_t GetTypeID(uint32_t* typeID);
    virtual int32_t ActivateView(int32_t processID);
    virtual int32_t DeactivateView(int32_t processID);                                   // 20
    // -100 in each word; -7110 when property 29 is set, else 0.
    virtual int32_t GetStemFormats(protools::SFicPlugInStemFormats* formats);
    virtual int32_t GetNumInputs(int32_t processID, int16_t* count) = 0;
    virtual int32_t GetNumOutputs(int32_t processID, int16_t* count) = 0;
    virtual int32_t SetBypass(int32_t processID, int32_t index, uint8_t bypass);
    virtual int32_t HandleSelector16();                                                  // 25
    virtual int32_t HandleSelector18();
    // Preloads the resource cache, then NewProcess.
    virtual int32_t CreateProcess(int32_t* processID);
    virtual int32_t HandleSelector144(int32_t processID);
    virtual int32_t DeleteProcess(int32_t processID);
    virtual int32_t SetNumInputs(int32_t processID, int16_t count);                     // 30
    virtual int32_t SetNumOutputs(int32_t processID, int16_t count);
    virtual int32_t HandleSelector79(int16_t* out);
    virtual int32_t IsInputConnected(int32_t processID, int32_t port, uint8_t* answer);
    virtual int32_t IsOutputFree(int32_t processID, int32_t port, uint8_t* answer);
    virtual int32_t IsOutputConnected(int32_t processID, int32_t port, uint8_t* answer);  // 35
    virtual int32_t ConnectInput(int32_t processID, int32_t port, intptr_t connection);
    virtual int32_t ConnectOutput(int32_t processID, int32_t port, intptr_t connection);
    virtual int32_t DisconnectInput(int32_t processID, int32_t port);
    virtual int32_t DisconnectOutput(int32_t processID, int32_t port);
    virtual int32_t GetActivationInfo1(int32_t processID, int32_t* value);              // 40
    virtual int32_t GetActivationInfo2(int32_t processID, int32_t* value);
    virtual int32_t GetNumControls(int32_t processID, int16_t* count);
    virtual int32_t GetMasterBypassControl(int32_t processID, int32_t* index);
    virtual int32_t IsControlAutomatable(int32_t processID, int32_t index, int16_t* answer);
    virtual int32_t GetControlNumSteps(int32_t processID, int32_t index, int32_t* steps);  // 45
    virtual int32_t GetControlName(int32_t processID, int32_t index, char* name);
    virtual int32_t GetControlNameOfLength(int32_t processID, int32_t index, char* name, int32_t length,
                                           uint32_t tableType, int16_t* flag);
    virtual int32_t GetControlValue(int32_t processID, int32_t index, int32_t* value);
    virtual int32_t SetControlValue(int32_t processID, int32_t index, int32_t value);
    virtual int32_t SetAutoTimeRampData(int32_t processID, int32_t index,
                                        protools::SFicAutoTimeRampData* data);           // 50
    // Values, 0 for an unknown process.
    virtual intptr_t GetTDMAutoElems(int32_t processID, int32_t index);
    virtual intptr_t HandleSelector74(int32_t processID, int32_t index);
    virtual int32_t GetNumControlPages(int32_t processID, uint32_t tableType, int16_t perPage);
    virtual int32_t GetControlForPage(int32_t processID, uint32_t tableType, int16_t perPage, int16_t page,
                                      int16_t position);
    virtual int32_t HasPageTable(int32_t processID, uint32_t tableType, int16_t perPage);  // 55
    // -9013 for a null output; otherwise 0 through both outputs.
    virtual int32_t HandleSelector166(char* first, int32_t* second);
    virtual int32_t HandleSelector167(int32_t* out);
    virtual int32_t GetBypass(int32_t processID, int32_t index, uint8_t* bypass);
    virtual int32_t HandleSelector50(int32_t processID, int32_t index, uint8_t flag);
    virtual int32_t HandleSelector52(int32_t processID, int32_t index, uint8_t* flag);   // 60
    // Property 21 as the category; the process ID is not used.
    virtual int32_t GetPlugInCategory(int32_t processID, uint32_t* category);
    virtual int32_t GetBypassControlByCategory(int32_t processID, uint32_t category, uint32_t* control);
    virtual int32_t HandleSelector133(int32_t processID, uint32_t a, uint32_t b, int32_t* out);
    virtual int32_t GetNumMeters(int32_t processID, int32_t* count);
    virtual int32_t GetMeterValue(int32_t processID, int32_t index, int32_t* value);    // 65
    virtual int32_t GetMeterName(int32_t processID, int32_t index, char* name);
    virtual int32_t GetMeterType(int32_t processID, int32_t index, char* type);
    virtual int32_t GetNumMetersOfType(int32_t processID, int8_t type, int32_t* count);
    virtual int32_t GetIndexedMeterOfType(int32_t processID, int8_t type, int32_t index, int32_t* meter);
    virtual int32_t GetClipIndicator(int32_t processID, uint8_t* clipped);             // 70
    virtual int32_t ClearClipIndicator(int32_t processID);
    virtual int32_t HandleSelector160(int32_t processID, int32_t a, int32_t b, uint8_t flag);
    virtual int32_t HandleSelector161(int32_t processID, uint8_t* answer);
    virtual int32_t HandleSelector162(int32_t processID, int32_t a, void* data, uint8_t* answer);
    virtual int32_t HandleSelector163(int32_t processID);                               // 75
    virtual int32_t HandleSelector164(int32_t processID, int32_t a, int32_t b);
    virtual int32_t GetNumChunks(int32_t processID, int32_t* count);
    virtual int32_t GetIndexedChunkID(int32_t processID, int32_t index, uint32_t* chunkID);
    virtual int32_t DescribeChunk(int32_t processID, uint32_t chunkID, uint8_t* name);
    virtual int32_t GetChunkSize(int32_t processID, uint32_t chunkID, int32_t* size);   // 80
    virtual int32_t GetChunk(int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk);
    virtual int32_t SetChunk(int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk);
    virtual int32_t CompareChunk(int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal);
    virtual int32_t HandleSelector165(int32_t processID, char* text);
    virtual int32_t HandleSelector171(int32_t processID, void* data);                  // 85
    virtual int32_t GetNumControlChanges(int32_t processID, int32_t* count);
    virtual int32_t HandleSelector69(uint8_t flag);
    virtual int32_t HandleSelector71(int32_t processID, int32_t index, uint8_t flag);
    virtual int32_t HandleSelector72(uint8_t flag);
    virtual int32_t GetIndex(int16_t* index);                                            // 90
    virtual int32_t GetDelaySamples(int32_t processID, int16_t* samples);
    virtual int32_t GetDelaySamplesLong(int32_t processID, int32_t* samples);
    virtual int32_t GetTypeKey(int32_t* key);
    // 0 through the value, answer 0; derived types answer their options.
    virtual int32_t GetProperty(int32_t selector, int32_t* value);
    virtual int32_t GetPluginString(int32_t processID, int32_t which, uint8_t* text);   // 95
    virtual int32_t GetDefaultConnectionFormat(int32_t processID, int16_t a, int16_t b, char* format);
    virtual int32_t CheckConnectionFormat(int32_t processID, int16_t a, int16_t b, char* format);
    virtual int32_t HandleSelector96(int32_t processID, int16_t a, int16_t b, int16_t c, int16_t* out);
    virtual int32_t HandleSelector97(int32_t processID, int16_t a, int16_t b, int16_t c, int16_t d, char* text);
    virtual int32_t HandleSelector101(int32_t processID);                               // 100
    virtual int32_t HandleSelector102(int32_t processID, int32_t a, int32_t b);
    virtual int32_t HandleSelector103(int32_t processID, int16_t a, int32_t b, int32_t* out);
    virtual int32_t HandleSelector104(int32_t processID, int32_t* out);
    virtual int32_t HandleSelector105(int32_t processID, int32_t* out);
    virtual int32_t SetControlValueRelative(int32_t processID, int32_t index, int32_t delta);  // 105
    virtual int32_t GetControlStyle(int32_t processID, int32_t index, int32_t* style);
    virtual int32_t GetProcessNameId(int32_t processID, void** nameID);
    virtual int32_t GetControlNameId(int32_t processID, int32_t index, void** nameID);
    virtual int32_t IsControlContinuous(int32_t processID, int32_t index, int32_t* answer);
    virtual int32_t GetControlKind(int32_t processID, int32_t index, int32_t* kind);   // 110
    virtual int32_t GetValueString(int32_t processID, int32_t index, int32_t value, char* text, int32_t width);
    virtual int32_t GetValueFromString(int32_t processID, int32_t index, char* text, int32_t* value);
    virtual int32_t GetControlHighlight(int32_t processID, int32_t index, int16_t* on, int16_t* colour);
    virtual int32_t SetControlHighlight(int32_t processID, int32_t index, int16_t on, int16_t colour);
    virtual int32_t ApplyControlValue(int32_t processID, int32_t index, int32_t value);  // 115
    virtual int32_t ApplyControlValueRelative(int32_t processID, int32_t index, int32_t delta);
    virtual int32_t GetControlIndexFromPoint(int32_t processID, Point where, int32_t* index);
    virtual int32_t GetControlDefaultValue(int32_t processID, int32_t index, int32_t* value);
    virtual int32_t HandleSelector156(int32_t processID, int32_t a, int32_t b, int32_t c, int32_t* out);
    virtual int32_t HandleSelector59(int32_t processID, int32_t first, int32_t fourth, int16_t* out);  // 120
    virtual int32_t HandleSelector122(int32_t first, int32_t second);

    // ---- resources named after the type ------------------------------------------
    // Asks the cache for the ten table types of kPreloadedResourceTypes.
    virtual void PreloadResources();
    // Loads the resource of `resourceType` whose name is the type's ID
    // string from the bundle's map (made current for the load only); no
    // data when there is none. Throws CDAEError -7400 when the map cannot
    // be made current.
    virtual TypeResource LoadTypeResource(uint32_t resourceType);
    // The cached copy (loaded on first request into the least recently used
    // entry); null when the resource is missing, which stays cached. The
    // copy is valid until its entry is reused or the type goes.
    virtual const uint8_t* GetCachedResource(uint32_t resourceType);
    // The type ID as a 4-character length-prefixed string (256-byte buffer);
    // "" when GetTypeID fails.
    virtual void GetTypeIDPString(unsigned char* name);                                 // 125
    virtual int32_t HandleSelector130(int32_t processID, int32_t value);
    // Makes no process here and answers 0; derived types make processes.
    virtual int32_t NewProcess(int32_t* processID);
    virtual int32_t GetParentPlugInSpec(int32_t processID, SFicPlugInSpec* plugInSpec);
    virtual int32_t SetParentPlugInSpec(int32_t processID, SFicPlugInSpec* plugInSpec);
    virtual int32_t GetInputPortForChildPort(int32_t processID, SFicPlugInSpec* child, int32_t childPort,
                                             int32_t* port);                            // 130
    virtual int32_t GetOutputPortForChildPort(int32_t processID, SFicPlugInSpec* child, int32_t childPort,
                                              int32_t* port);
    virtual int32_t HandleSelector143(int32_t processID, int32_t a, uint8_t b);
    virtual int32_t HandleSelector151(int32_t processID, int32_t a, int32_t b);
    virtual int32_t HandleSelector152(int32_t processID, int32_t a, int32_t* out);
    virtual int32_t HandleSelector153(int32_t processID, int32_t* out);                // 135
    virtual int32_t HandleSelector154(int32_t processID, int32_t a, int32_t b);
    virtual int32_t HandleSelector155(int32_t processID, int32_t a, int32_t* out);
    virtual int32_t HandleSelector157(int32_t processID, int32_t a, uint8_t b);
    virtual int32_t GetNumStems(int32_t processID, int32_t* count);
    virtual int32_t GetStemInfo(int32_t processID, int32_t index, protools::SFicPlugInStemInfo* info);  // 140
    virtual int32_t HandleSelector168(int32_t processID, void* data);
    virtual int32_t HandleSelector169(int32_t processID, protools::SFileList* a, protools::SFileList* b);
    virtual int32_t HandleSelector170(int32_t processID, protools::SFileList* a, protools::SFileList* b,
                                      uint8_t flag);
    virtual int32_t HandleSelector173(int32_t processID);
    virtual int32_t HandleSelector172(int32_t processID, protools::IACFUnknown** object);  // 145
    // Frees the cached copies; the processes are gone by then.
    virtual ~CProcessType();                                                             // 146, 147

    // ---- non-virtual members ---------------------------------------------------------
    // The first live process with that ID; null for an ID of 0 or less.
    CProcess* GetProcessByID(int32_t processID);
    // Removes the process from the list and destroys it (its owning host
    // object released instead of deleting it, when it has one).
    void RemoveAndDestroyProcess(CProcess* process);
    // GetNumInputs / GetNumOutputs for process ID -1; a failure is thrown.
    int16_t GetInputCountOrThrow();
    int16_t GetOutputCountOrThrow();

    // The resource type held by a cache entry (0..9); '----' when empty.
    uint32_t CachedResourceType(int32_t entry) const;
    // The byte count of the cached copy of `resourceType` (0 when missing
    // or not cached); does not count as a use.
    uint32_t GetCachedResourceSize(uint32_t resourceType) const;

    // Enabled means the group lists the type for the host: its flag is set
    // or its key is 0.
    bool IsEnabled() const { return enabledFlag != 0 || key == 0; }
    int16_t GetEnabledFlag() const { return enabledFlag; }
    void SetEnabledFlag(int16_t flag) { enabledFlag = flag; }
    uint32_t Key() const { return key; }
    CProcessGroup* Group() const { return group; }
    int16_t Index() const { return index; }
    int32_t StoredSampleRate() const { return sampleRate; }
    int32_t StoredSelector122Value() const { return selector122Value; }
    int32_t StoredSelector125Value() const { return selector125Value; }
    uint8_t StoredTimeCodeByte() const { return timeCodeByte; }
    int32_t StoredTimeCodeLong() const { return timeCodeLong; }
    // The live processes in list order.
    const std::vector<CProcess*>& Processes() const { return processes; }

protected:
    // Derived types set their key (1 AudioSuite, 3 real time).
    void SetTypeKey(uint32_t typeKey) { key = typeKey; }
    // Appends a process the type now owns (the creation path of derived types).
    void AddProcess(CProcess* process) { processes.push_back(process); }

private:
    // Finds the process and calls `operation` on it with `args`; `unknown`
    // when there is no such process.
    template <typename Result, typename... Params, typename... Args>
    Result Forward(int32_t processID, std::type_identity_t<Result> unknown, Result (CProcess::*operation)(Params...),
                   Args... args) {
        CProcess* process = GetProcessByID(processID);
        if (!process) return unknown;
        return (process->*operation)(args...);
    }
    // Calls `operation` with `args` on every live process; the first non-zero answer, or 0.
    template <typename... Params, typename... Args>
    int32_t Broadcast(int32_t (CProcess::*operation)(Params...), Args... args) {
        int32_t result = kDAENoErr;
        for (CProcess* process : processes) {
            const int32_t r = (process->*operation)(args...);
            if (result == kDAENoErr) result = r;
        }
        return result;
    }
    static void DestroyProcess(CProcess* process);

    int16_t enabledFlag = 0;
    uint32_t key = 0;
    CProcessGroup* group = nullptr;
    int16_t index = -1;
    int32_t sampleRate;
    int32_t selector122Value = 0;
    int32_t selector125Value = 0;
    uint8_t timeCodeByte;
    int32_t timeCodeLong;
    std::vector<CProcess*> processes;

    struct CacheEntry {
        TypeResource copy;
        uint32_t resourceType;
        uint32_t lastUse;
    };
    CacheEntry cache[kCacheEntries];
};

// The engine's direct MIDI client service for the effect MIDI support. The
// record handed to the engine carries 'XXXX' at byte 32 unless a
// DSP-capable process fills it (its FillPlugInSpec). The answers are the
// engine's 16-bit errors widened with their sign.
int32_t RegisterDirectMIDIClientWithSpec(int32_t clientNumber, void* firstNode,
                                         protools::SFicPlugInSpec* plugInSpec, void* secondNode);
protools::SFicPlugInSpec MIDIClientSpecTemplate();
template <typename DSPProcess>
int32_t RegisterDirectMIDIClient(int32_t clientNumber, DSPProcess* process, void* firstNode, void* secondNode) {
    protools::SFicPlugInSpec plugInSpec = MIDIClientSpecTemplate();
    if (process) process->FillPlugInSpec(&plugInSpec);
    return RegisterDirectMIDIClientWithSpec(clientNumber, firstNode, &plugInSpec, secondNode);
}
inline int32_t RegisterDirectMIDIClient(int32_t clientNumber, std::nullptr_t, void* firstNode, void* secondNode) {
    protools::SFicPlugInSpec plugInSpec = MIDIClientSpecTemplate();
    return RegisterDirectMIDIClientWithSpec(clientNumber, firstNode, &plugInSpec, secondNode);
}
int32_t UnRegisterDirectMIDIClient(void* client);
