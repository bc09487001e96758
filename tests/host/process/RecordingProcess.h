// A process for the group and type tests: every operation writes
// "<process ID>:<operation>" into a log the test owns and answers what the
// test scripted for it (0 unless scripted). IDs, type index, activation
// values and the sample rate are kept as a real process keeps them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/process/CProcess.h"

// On any process class (a DSP-capable process, say); RecordingProcess is
// the plain one.
template <typename Base>
class RecordingProcessOn : public Base {
public:
    using Log = std::vector<std::string>;
    using Rect = typename Base::Rect;
    using EventRecord = typename Base::EventRecord;
    using Point = typename Base::Point;
    using SFicPlugInChunk = typename Base::SFicPlugInChunk;
    using SFicPlugInSpec = typename Base::SFicPlugInSpec;

    // Stores the log pointer without owning it; the test keeps the log, and it must outlive every
    // process because the destructor still writes to it. The type index starts at -1 until
    // SetTypeIndex is called.
    RecordingProcessOn(Log* sharedLog, int16_t id) : log(sharedLog), processID(id) {}
    // The "destroyed" entry tells the tests whether a process was actually deleted or only
    // released through its owner. A process handed to a host owner logs "Uninitialize" and
    // "HandleSelector172" but no "destroyed" until something deletes it.
    ~RecordingProcessOn() override { record("destroyed"); }

    // Every later call of `operation` answers `result`.
    void script(const std::string& operation, int32_t result) { answers[operation] = result; }

    // Logs the call and keeps the pointer only, without taking ownership, so a test can check
    // which type the process was given to.
    void SetProcessType(CProcessType* owner) override {
        record("SetProcessType");
        type = owner;
    }
    // The new index goes into the log entry and into typeIndex. A test can then read typeIndex
    // directly to check that the type's index broadcast reached each process.
    void SetTypeIndex(int16_t index) override {
        record("SetTypeIndex " + std::to_string(index));
        typeIndex = index;
    }
    // These accessors neither log nor answer from the script. Looking a process up by ID or
    // reading its activation values therefore adds nothing to the log, and tests can compare exact
    // sequences of entries.
    int16_t GetTypeIndex() override { return typeIndex; }
    void SetProcessID(int16_t id) override { processID = id; }
    int16_t GetProcessID() override { return processID; }
    void SetActivationInfo1(int32_t value) override { activation1 = value; }
    int32_t GetActivationInfo1() override { return activation1; }
    void SetActivationInfo2(int32_t value) override { activation2 = value; }
    int32_t GetActivationInfo2() override { return activation2; }
    // The rate is stored before the scripted answer is taken, so it changes even when the call
    // reports an error. The key includes the rate. For example, "SetSampleRate 44100" scripted to
    // -1 fails only calls with 44100, while a call with 48000 still answers 0.
    int32_t SetSampleRate(int32_t rate) override {
        sampleRate = rate;
        return answer("SetSampleRate " + std::to_string(rate));
    }
    // Only logged. The group and type tests expect it as the first step of deleting a process,
    // before "HandleSelector172".
    void Uninitialize() override { record("Uninitialize"); }
    // Hands out the owner set by the test, with one reference added for the caller.
    int32_t HandleSelector172(protools::IACFUnknown** object) override {
        // With a null out-pointer, the call is still logged and answered, but nothing is handed
        // out and no reference is added.
        if (!object) return answer("HandleSelector172");
        // An Owner that starts at one reference reaches two here. The test that deletes an owned
        // process then expects it back at zero, that is, two releases. Without an owner, *object
        // receives null and no count changes.
        if (owner) owner->AddRef();
        *object = owner;
        // The same key is used on both paths, so one script entry covers calls with and without an
        // out-pointer.
        return answer("HandleSelector172");
    }

    // From here on, operations without bookkeeping only log themselves. Those with a result also
    // answer what the test scripted, and 0 otherwise. Out-parameters are never written, so callers
    // see whatever they passed in.
    void Initialize() override { record("Initialize"); }
    int32_t DoIdleEvent(EventRecord*) override { return answer("DoIdleEvent"); }
    void DoIdle() override { record("DoIdle"); }
    int32_t UpdateView(Rect*) override { return answer("UpdateView"); }
    int32_t ClickInView(EventRecord*) override { return answer("ClickInView"); }
    int32_t KeyDownInView(EventRecord*, uint8_t*) override { return answer("KeyDownInView"); }
    int32_t GetViewRect(Rect*) override { return answer("GetViewRect"); }
    void SetViewPort(mac::OpaqueGrafPtr*) override { record("SetViewPort"); }
    int32_t SetViewOrigin(Point) override { return answer("SetViewOrigin"); }
    int32_t HandleSelector125(int32_t) override { return answer("HandleSelector125"); }
    int32_t SetBypass(int32_t, uint8_t) override { return answer("SetBypass"); }
    int32_t SetTimeCodeInfo(protools::SFicTimeCodeInfo*) override { return answer("SetTimeCodeInfo"); }
    // The scripted int32_t is narrowed to uint8_t, so only its low byte survives. For example, 300
    // comes back as 44.
    uint8_t GetTimeCodeInfoByte() override { return static_cast<uint8_t>(answer("GetTimeCodeInfoByte")); }
    int32_t GetTimeCodeInfoLong() override { return answer("GetTimeCodeInfoLong"); }
    int32_t GetNumInputs(int16_t*) override { return answer("GetNumInputs"); }
    int32_t GetNumOutputs(int16_t*) override { return answer("GetNumOutputs"); }
    int32_t SetNumInputs(int16_t) override { return answer("SetNumInputs"); }
    int32_t SetNumOutputs(int16_t) override { return answer("SetNumOutputs"); }
    int32_t IsInputConnected(int32_t, uint8_t*) override { return answer("IsInputConnected"); }
    int32_t IsOutputFree(int32_t, uint8_t*) override { return answer("IsOutputFree"); }
    int32_t IsOutputConnected(int32_t, uint8_t*) override { return answer("IsOutputConnected"); }
    int32_t ConnectInput(int32_t, intptr_t) override { return answer("ConnectInput"); }
    int32_t ConnectOutput(int32_t, intptr_t) override { return answer("ConnectOutput"); }
    int32_t DisconnectInput(int32_t) override { return answer("DisconnectInput"); }
    int32_t DisconnectOutput(int32_t) override { return answer("DisconnectOutput"); }
    int32_t GetNumControls(int16_t*) override { return answer("GetNumControls"); }
    int32_t GetMasterBypassControl(int32_t*) override { return answer("GetMasterBypassControl"); }
    int32_t IsControlAutomatable(int32_t, int16_t*) override { return answer("IsControlAutomatable"); }
    int32_t GetControlNumSteps(int32_t, int32_t*) override { return answer("GetControlNumSteps"); }
    int32_t GetControlValueFromString(int32_t, int32_t*, char*) override
        { return answer("GetControlValueFromString"); }
    int32_t IsControlKeyAcceptable(int32_t, int16_t, char*) override { return answer("IsControlKeyAcceptable"); }
    int32_t GetControlValueString(int32_t, int32_t, char*, int32_t) override
        { return answer("GetControlValueString"); }
    int32_t GetControlName(int32_t, char*) override { return answer("GetControlName"); }
    int32_t GetControlNameOfLength(int32_t, char*, int32_t, uint32_t, int16_t*) override
        { return answer("GetControlNameOfLength"); }
    int32_t GetControlAutomationName(int32_t, char*) override { return answer("GetControlAutomationName"); }
    int32_t GetControlValue(int32_t, int32_t*) override { return answer("GetControlValue"); }
    int32_t SetControlValue(int32_t, int32_t) override { return answer("SetControlValue"); }
    int32_t SetControlValueRelative(int32_t, int32_t) override { return answer("SetControlValueRelative"); }
    int32_t GetControlDefaultValue(int32_t, int32_t*) override { return answer("GetControlDefaultValue"); }
    int32_t SetControlDefaultValue(int32_t, int32_t) override { return answer("SetControlDefaultValue"); }
    int32_t HandleSelector156(int32_t, int32_t, int32_t, int32_t*) override { return answer("HandleSelector156"); }
    int32_t SetAutoTimeRampData(int32_t, protools::SFicAutoTimeRampData*) override
        { return answer("SetAutoTimeRampData"); }
    // The scripted value is widened to intptr_t. An unscripted call answers 0, which the type
    // tests expect for unknown process IDs as well.
    intptr_t GetTDMAutoElems(int32_t) override { return static_cast<intptr_t>(answer("GetTDMAutoElems")); }
    intptr_t HandleSelector74(int32_t) override { return static_cast<intptr_t>(answer("HandleSelector74")); }
    // The page-table queries ignore their arguments; the answer depends only on the operation
    // name, not on the page type or count asked for.
    int32_t GetNumControlPages(uint32_t, int16_t) override { return answer("GetNumControlPages"); }
    int32_t GetControlForPage(uint32_t, int16_t, int16_t, int16_t) override { return answer("GetControlForPage"); }
    int32_t HasPageTable(uint32_t, int16_t) override { return answer("HasPageTable"); }
    int32_t GetBypass(int32_t, uint8_t*) override { return answer("GetBypass"); }
    int32_t HandleSelector50(int32_t, uint8_t) override { return answer("HandleSelector50"); }
    int32_t HandleSelector52(int32_t, uint8_t*) override { return answer("HandleSelector52"); }
    int32_t GetBypassControlByCategory(uint32_t, uint32_t*) override
        { return answer("GetBypassControlByCategory"); }
    int32_t GetNumMeters(int32_t*) override { return answer("GetNumMeters"); }
    int32_t GetMeterValue(int32_t, int32_t*) override { return answer("GetMeterValue"); }
    int32_t GetMeterName(int32_t, char*) override { return answer("GetMeterName"); }
    int32_t GetMeterType(int32_t, char*) override { return answer("GetMeterType"); }
    int32_t GetNumMetersOfType(int8_t, int32_t*) override { return answer("GetNumMetersOfType"); }
    int32_t GetIndexedMeterOfType(int8_t, int32_t, int32_t*) override { return answer("GetIndexedMeterOfType"); }
    int32_t GetClipIndicator(uint8_t*) override { return answer("GetClipIndicator"); }
    int32_t ClearClipIndicator() override { return answer("ClearClipIndicator"); }
    void UpdateMeters() override { record("UpdateMeters"); }
    int32_t HandleSelector160(int32_t, int32_t, uint8_t) override { return answer("HandleSelector160"); }
    int32_t HandleSelector161(uint8_t*) override { return answer("HandleSelector161"); }
    int32_t HandleSelector162(int32_t, void*, uint8_t*) override { return answer("HandleSelector162"); }
    int32_t HandleSelector163() override { return answer("HandleSelector163"); }
    int32_t HandleSelector164(int32_t, int32_t) override { return answer("HandleSelector164"); }
    int32_t GetNumChunks(int32_t*) override { return answer("GetNumChunks"); }
    int32_t GetIndexedChunkID(int32_t, uint32_t*) override { return answer("GetIndexedChunkID"); }
    int32_t DescribeChunk(uint32_t, uint8_t*) override { return answer("DescribeChunk"); }
    int32_t GetChunkSize(uint32_t, int32_t*) override { return answer("GetChunkSize"); }
    int32_t GetChunk(uint32_t, SFicPlugInChunk*) override { return answer("GetChunk"); }
    int32_t SetChunk(uint32_t, SFicPlugInChunk*) override { return answer("SetChunk"); }
    int32_t CompareChunk(SFicPlugInChunk*, uint8_t*) override { return answer("CompareChunk"); }
    int32_t GetNumControlChanges(int32_t*) override { return answer("GetNumControlChanges"); }
    int32_t HandleSelector165(char*) override { return answer("HandleSelector165"); }
    int32_t HandleSelector171(void*) override { return answer("HandleSelector171"); }
    int32_t HandleSelector69(uint8_t) override { return answer("HandleSelector69"); }
    int32_t HandleSelector71(int32_t, uint8_t) override { return answer("HandleSelector71"); }
    int32_t HandleSelector72(uint8_t) override { return answer("HandleSelector72"); }
    int32_t GetDelaySamples(int16_t*) override { return answer("GetDelaySamples"); }
    int32_t GetDelaySamplesLong(int32_t*) override { return answer("GetDelaySamplesLong"); }
    // View activation calls return scripted codes but change no state. The recording process keeps
    // no view tree to act on.
    int32_t ActivateView() override { return answer("ActivateView"); }
    int32_t DeactivateView() override { return answer("DeactivateView"); }
    int32_t GetDefaultConnectionFormat(int16_t, int16_t, char*) override
        { return answer("GetDefaultConnectionFormat"); }
    int32_t CheckConnectionFormat(int16_t, int16_t, char*) override { return answer("CheckConnectionFormat"); }
    int32_t HandleSelector96(int16_t, int16_t, int16_t, int16_t*) override { return answer("HandleSelector96"); }
    int32_t HandleSelector97(int16_t, int16_t, int16_t, int16_t, char*) override
        { return answer("HandleSelector97"); }
    int32_t HandleSelector101() override { return answer("HandleSelector101"); }
    int32_t HandleSelector102(int32_t, int32_t) override { return answer("HandleSelector102"); }
    int32_t HandleSelector103(int16_t, int32_t, int32_t*) override { return answer("HandleSelector103"); }
    int32_t HandleSelector104(int32_t*) override { return answer("HandleSelector104"); }
    int32_t HandleSelector105(int32_t*) override { return answer("HandleSelector105"); }
    int32_t RegisterInstanceName(void*) override { return answer("RegisterInstanceName"); }
    int32_t RegisterControlNames() override { return answer("RegisterControlNames"); }
    int32_t CreateControlListeners() override { return answer("CreateControlListeners"); }
    int32_t UnregisterInstanceName() override { return answer("UnregisterInstanceName"); }
    int32_t UnregisterControlNames() override { return answer("UnregisterControlNames"); }
    int32_t DeleteControlListeners() override { return answer("DeleteControlListeners"); }
    int32_t ApplyControlHighlight(int32_t, uint8_t, int16_t, int16_t, const unsigned char*) override
        { return answer("ApplyControlHighlight"); }
    int32_t RefreshControlView(int32_t) override { return answer("RefreshControlView"); }
    // ApplyControlValue does not store the value, so a later GetControlValue answers only the
    // scripted code and leaves the out-value untouched.
    int32_t ApplyControlValue(int32_t, int32_t) override { return answer("ApplyControlValue"); }
    void UpdateControlValue(int32_t) override { record("UpdateControlValue"); }
    int32_t ApplyControlValueRelative(int32_t, int32_t) override { return answer("ApplyControlValueRelative"); }
    int32_t GetControlStyle(int32_t, int32_t*) override { return answer("GetControlStyle"); }
    int32_t IsControlContinuous(int32_t, int32_t*) override { return answer("IsControlContinuous"); }
    int32_t GetControlKind(int32_t, int32_t*) override { return answer("GetControlKind"); }
    int32_t GetProcessNameId(void**) override { return answer("GetProcessNameId"); }
    int32_t GetControlNameId(int32_t, void**) override { return answer("GetControlNameId"); }
    int32_t GetValueString(int32_t, int32_t, char*, int32_t) override { return answer("GetValueString"); }
    int32_t GetValueFromString(int32_t, char*, int32_t*) override { return answer("GetValueFromString"); }
    int32_t GetControlHighlight(int32_t, int16_t*, int16_t*) override { return answer("GetControlHighlight"); }
    int32_t SetControlHighlight(int32_t, uint8_t, int16_t) override { return answer("SetControlHighlight"); }
    int32_t BeginControlTouch(int32_t) override { return answer("BeginControlTouch"); }
    int32_t EndControlTouch(int32_t) override { return answer("EndControlTouch"); }
    // Hit testing never writes the index. A caller that relies on it gets back its own initial
    // value.
    int32_t GetControlIndexFromPoint(Point, int32_t*) override { return answer("GetControlIndexFromPoint"); }
    int32_t GetPlugInBaseName(char*) override { return answer("GetPlugInBaseName"); }
    int32_t GetPluginString(int32_t, uint8_t*) override { return answer("GetPluginString"); }
    int32_t HandleSelector122(int32_t, int32_t) override { return answer("HandleSelector122"); }
    int32_t GetControlID(int32_t, uint32_t*) override { return answer("GetControlID"); }
    int32_t HandleSelector130(int32_t) override { return answer("HandleSelector130"); }
    int32_t HandleAutomationToken(protools::SDSToken*) override { return answer("HandleAutomationToken"); }
    int32_t GetParentPlugInSpec(SFicPlugInSpec*) override { return answer("GetParentPlugInSpec"); }
    int32_t SetParentPlugInSpec(SFicPlugInSpec*) override { return answer("SetParentPlugInSpec"); }
    int32_t GetInputPortForChildPort(SFicPlugInSpec*, int32_t, int32_t*) override
        { return answer("GetInputPortForChildPort"); }
    int32_t GetOutputPortForChildPort(SFicPlugInSpec*, int32_t, int32_t*) override
        { return answer("GetOutputPortForChildPort"); }
    int32_t HandleSelector143(int32_t, uint8_t) override { return answer("HandleSelector143"); }
    int32_t GetNumStems(int32_t*) override { return answer("GetNumStems"); }
    int32_t GetStemInfo(int32_t, protools::SFicPlugInStemInfo*) override { return answer("GetStemInfo"); }
    int32_t HandleSelector151(int32_t, int32_t) override { return answer("HandleSelector151"); }
    int32_t HandleSelector152(int32_t, int32_t*) override { return answer("HandleSelector152"); }
    int32_t HandleSelector153(int32_t*) override { return answer("HandleSelector153"); }
    int32_t HandleSelector154(int32_t, int32_t) override { return answer("HandleSelector154"); }
    int32_t HandleSelector155(int32_t, int32_t*) override { return answer("HandleSelector155"); }
    int32_t HandleSelector157(int32_t, uint8_t) override { return answer("HandleSelector157"); }
    int32_t HandleSelector168(void*) override { return answer("HandleSelector168"); }
    int32_t HandleSelector169(protools::SFileList*, protools::SFileList*) override
        { return answer("HandleSelector169"); }
    int32_t HandleSelector170(protools::SFileList*, protools::SFileList*, uint8_t) override
        { return answer("HandleSelector170"); }
    int32_t HandleSelector173() override { return answer("HandleSelector173"); }
    int32_t HandleSelector144() override { return answer("HandleSelector144"); }
    // The flag calls are logged but keep no flag, so no later operation reflects them.
    void SetProcessFlag(uint8_t) override { record("SetProcessFlag"); }
    void ClearProcessFlag() override { record("ClearProcessFlag"); }
    // Logs the request and builds no view. Anything that needs a root view gets null from this
    // process.
    CPlugInView* CreateView() override { record("CreateView"); return nullptr; }
    // Any nonzero scripted value reads as true; unscripted, these answer false.
    bool CanSetNumInputs() override { return static_cast<bool>(answer("CanSetNumInputs")); }
    bool CanSetNumOutputs() override { return static_cast<bool>(answer("CanSetNumOutputs")); }
    // Logs the request and never supplies resource data. Resource lookups through this process
    // always come back null.
    const uint8_t* GetTypeResource(uint32_t) override { record("GetTypeResource"); return nullptr; }

    // Shared by every process a test creates, so their entries interleave in call order. That
    // order is what the list-order tests compare against.
    Log* log;
    // Prefixes each log entry. SetProcessID changes the prefix of entries written afterwards but
    // not of those already in the log.
    int16_t processID;
    int16_t typeIndex = -1;
    // Returned unchanged by GetActivationInfo1. A test can set this field directly and expect the
    // type to pass the value through for the matching ID.
    int32_t activation1 = 0;
    int32_t activation2 = 0;
    // Holds the last rate passed to SetSampleRate, including one whose scripted answer was an
    // error.
    int32_t sampleRate = 0;
    // Set only through SetProcessType; never dereferenced here.
    CProcessType* type = nullptr;
    // Not owned. When set, HandleSelector172 hands it out with one added reference. Left null, the
    // process has no owner, and callers receive null from that selector.
    protools::IACFUnknown* owner = nullptr;

private:
    // Builds entries such as "3:Uninitialize" from the current process ID and the operation text,
    // including any argument folded into that text.
    void record(const std::string& operation) { log->push_back(std::to_string(processID) + ":" + operation); }
    // Logs before looking up, so a scripted failure still leaves its entry. The lookup needs the
    // whole string to match exactly, arguments included; anything not scripted answers 0.
    int32_t answer(const std::string& operation) {
        record(operation);
        const auto it = answers.find(operation);
        return it == answers.end() ? 0 : it->second;
    }

    // Keyed by the full operation string. Scripting the same operation again replaces the earlier
    // answer rather than queuing a second one.
    std::map<std::string, int32_t> answers;
};

using RecordingProcess = RecordingProcessOn<CProcess>;
