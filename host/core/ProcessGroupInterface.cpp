/*
 * Holds the default bodies of the process group's operations, which the host routines reach
 * through gProcessGroup. Most write a neutral answer through each non-null output and answer 0,
 * while some answer kDAENotProvided, kDAENoStemType or another fixed code. Two process-wide
 * atomics shared with the routine layer live here: the dispatch locking level, which the
 * constructor resets, and the host callback procedure. The host request senders pack fixed
 * payloads and pass them to SendHostRequestBlock with the current callback. Non-virtual adapters
 * unpack the specifier records built by the hand-written routines into the virtual operations'
 * flat arguments.
 */
#include "host/core/ProcessGroupInterface.h"

#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/HostRequests.h"
#include "host/core/PStrings.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacToolbox.h"

// Read relaxed by InvokeGroupFunc and wantsLock; 0 turns locking off for every row.
std::atomic<int32_t> gDispatchLockingLevel{kDefaultDispatchLockingLevel};
// Starts null, so every host request answers kDAENoHostCallback until SetHostCallbackProc stores a
// procedure; selector 14 reaches it through InstallHostCallbackProc.
std::atomic<protools::HostCallbackProc> gHostCallbackProc{nullptr};

namespace {

// Defaults write through outputs only when the caller gave one; the host
// routines refuse null outputs before an operation is reached.
template <typename T>
void put(T* out, T value) {
    if (out) *out = value;
}
// Writes only the first byte, which leaves an empty C string, or length 0 for length-prefixed
// text.
void clearText(char* text) { put(text, '\0'); }

// Sends `payload` as `request` through the host's callback procedure.
template <typename Payload>
int32_t sendRequest(int16_t request, const Payload& payload) {
    // The callback is loaded at each send, so a procedure installed later is used from the next
    // request on; sizeof(Payload) fixes the handle size for each payload type.
    return SendHostRequestBlock(gHostCallbackProc.load(std::memory_order_relaxed), request, &payload,
                                sizeof(Payload));
}

}  // namespace

CProcessGroupInterface::CProcessGroupInterface() {
    // Each new group resets the shared level, so a level set by an earlier group with
    // SetDispatchLocking does not carry over.
    gDispatchLockingLevel.store(kDefaultDispatchLockingLevel, std::memory_order_relaxed);
}

CProcessGroupInterface::~CProcessGroupInterface() = default;

int32_t CProcessGroupInterface::Initialize() { return kDAENoErr; }
uint8_t CProcessGroupInterface::IsSelectorSupported(int16_t selector) {
    // This is a range check only. For example, -6 and 175 answer 1, while -7 and 176 answer 0.
    return selector >= -6 && selector <= 175 ? 1 : 0;
}
int32_t CProcessGroupInterface::GetProductID() { return 1; }
int32_t CProcessGroupInterface::Reserved3() { return kDAENoErr; }
int32_t CProcessGroupInterface::UpdateView(uint32_t, int32_t, Rect*) { return kDAENoErr; }
int32_t CProcessGroupInterface::ClickInView(uint32_t, int32_t, EventRecord*) { return kDAENoErr; }
int32_t CProcessGroupInterface::KeyDownInView(uint32_t, int32_t, EventRecord*, uint8_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::DoIdleEvent(uint32_t, int32_t, EventRecord*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetViewRect(uint32_t, int32_t, Rect*) { return kDAENoErr; }
int32_t CProcessGroupInterface::SetViewPort(uint32_t, int32_t, mac::OpaqueGrafPtr*) { return kDAENoErr; }
int32_t CProcessGroupInterface::SetViewOrigin(uint32_t, int32_t, Point) { return kDAENoErr; }

int32_t CProcessGroupInterface::GetManufacturerName(int32_t maxLength, char* name) {
    if (!name) return kDAENilValue;
    // A length byte of 5, then the characters. SetPString cuts the name to maxLength, so 3 gives
    // Oth and a negative maximum gives an empty name.
    static const unsigned char kName[] = {5, 'O', 't', 'h', 'e', 'r'};
    SetPString(maxLength, kName, reinterpret_cast<unsigned char*>(name));
    return kDAENoErr;
}

int32_t CProcessGroupInterface::HandleSelector25(uint32_t, int32_t* answer) {
    put(answer, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetTypeName(uint32_t, int32_t, char* name) {
    clearText(name);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::SetSampleRate(int32_t rate) {
    // The rate is stored unchecked; GetSampleRate answers it back.
    sampleRate = rate;
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector125(int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::SetTimeCodeInfo(protools::SFicTimeCodeInfo* info) {
    if (!info) return kDAENilValue;
    // Only the format byte and the value are kept, for GetTimeCodeInfoByte and
    // GetTimeCodeInfoLong.
    timeCodeByte = info->format;
    timeCodeLong = info->value;
    return kDAENoErr;
}
int32_t CProcessGroupInterface::Reserved18() { return kDAENoErr; }
int32_t CProcessGroupInterface::ActivateView(uint32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::DeactivateView(uint32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetNumInputs(uint32_t, int32_t, int16_t* count) {
    // put<int16_t> names the type because a literal 0 would deduce int and not match int16_t*.
    put<int16_t>(count, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetStemFormats(uint32_t, int32_t, protools::SFicPlugInStemFormats* formats) {
    if (formats) {
        // Every slot is filled with -100, and the call still answers kDAENoStemFormats.
        for (int32_t& format : formats->formats) format = -100;
    }
    return kDAENoStemFormats;
}
void CProcessGroupInterface::SetHostCallbackProc(HostCallbackProc procedure) {
    // The procedure is stored process-wide, and the constructor does not reset it, so it outlives
    // any one group.
    gHostCallbackProc.store(procedure, std::memory_order_relaxed);
}
int32_t CProcessGroupInterface::HandleEvent(uint32_t, int32_t, EventRecord*) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector16() { return kDAENoErr; }
int32_t CProcessGroupInterface::GetNumOutputs(uint32_t, int32_t, int16_t* count) {
    put<int16_t>(count, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector18() { return kDAENoErr; }
// No process is made, and the process-ID output is left unwritten.
int32_t CProcessGroupInterface::CreateProcess(uint32_t, int32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::DeleteProcess(uint32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector144(uint32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::Reserved31() { return kDAENoErr; }
int32_t CProcessGroupInterface::CountTypes(int16_t* count) {
    put<int16_t>(count, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::SetNumInputs(uint32_t, int32_t, int16_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::SetNumOutputs(uint32_t, int32_t, int16_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector79(uint32_t, int16_t* answer) {
    put<int16_t>(answer, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::Reserved36(uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint8_t* out) {
    put<uint8_t>(out, 0);
    return kDAENoErr;
}
// Unlike the other reserved slots, this one answers a non-zero code, kDAEReserved37.
int32_t CProcessGroupInterface::Reserved37() { return kDAEReserved37; }
int32_t CProcessGroupInterface::IsInputConnected(uint32_t, int32_t, int32_t, uint8_t* answer) {
    put<uint8_t>(answer, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::IsOutputFree(uint32_t, int32_t, int32_t, uint8_t* answer) {
    // Answers 1 by default, while the two connected queries answer 0.
    put<uint8_t>(answer, 1);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::IsOutputConnected(uint32_t, int32_t, int32_t, uint8_t* answer) {
    put<uint8_t>(answer, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::ConnectInput(uint32_t, int32_t, int32_t, intptr_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::ConnectOutput(uint32_t, int32_t, int32_t, intptr_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::DisconnectInput(uint32_t, int32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::DisconnectOutput(uint32_t, int32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::Reserved45() { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector35(int32_t* answer, char** text) {
    put(answer, 0);
    // The text output receives a null pointer, not an empty string.
    put<char*>(text, nullptr);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector136(int16_t code, int32_t* answer, int32_t count, uint32_t* value) {
    put(answer, 0);
    // Only code 21 with a positive count sets answer to 1 and writes 27 through value. For
    // example, code 21 with count 0 leaves answer at 0 and value untouched.
    if (code == 21 && count > 0) {
        put(answer, 1);
        put<uint32_t>(value, 27);
    }
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetActivationInfo(int32_t* first, int32_t* second, uint32_t, int32_t, int32_t) {
    put(first, 0);
    put(second, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector37(int32_t* first, int32_t* second, uint32_t, int32_t, int32_t) {
    put(first, 0);
    put(second, 0);
    return kDAENoErr;
}

int32_t CProcessGroupInterface::SendHostRequest10(intptr_t* first, int32_t* second, int32_t a, int32_t b,
                                                  int32_t c, int32_t d) {
    // Both outputs are cleared before the callback check, so a caller sees 0 even when
    // kDAENoHostCallback comes back.
    put<intptr_t>(first, 0);
    put(second, 0);
    if (!gHostCallbackProc.load(std::memory_order_relaxed)) return kDAENoHostCallback;
    // The payload is value-initialized, so a through d stay 0 for request 10; the two answer
    // pointers travel inside it.
    protools::HostRequestDSPPayload payload{};
    payload.firstAnswer = first;
    payload.secondAnswer = second;
    payload.hostReference = hostReference;
    // An engine with DSP hardware ('fshw') takes the four values as well.
    intptr_t hardware = 0;
    int16_t request = 10;
    // When the fshw gestalt answers non-zero, request 17 carries a through d narrowed to int16, so
    // 70000 becomes 4464. Otherwise request 10 goes without them, and a failing gestalt counts as
    // no hardware.
    if (FicGestalt(fourCC("fshw"), &hardware) == kDAENoErr && hardware != 0) {
        request = 17;
        payload.d = static_cast<int16_t>(d);
        payload.c = static_cast<int16_t>(c);
        payload.b = static_cast<int16_t>(b);
        payload.a = static_cast<int16_t>(a);
    }
    return sendRequest(request, payload);
}
int32_t CProcessGroupInterface::SendHostRequest11(intptr_t a, intptr_t b) {
    // Carries the reference stored by SetHostReference (selector 38) after the two words.
    return sendRequest(11, protools::HostRequestReleasePayload{a, b, hostReference});
}
int32_t CProcessGroupInterface::SendHostRequest12(intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
    return sendRequest(12, protools::HostRequestWords4{a, b, c, d});
}
int32_t CProcessGroupInterface::SendHostRequest14(intptr_t a, intptr_t b) {
    // Only two words are meaningful; the last two are sent as 0, so the block keeps the four-word
    // size of request 12.
    return sendRequest(14, protools::HostRequestWords4{a, b, 0, 0});
}
int32_t CProcessGroupInterface::SendHostRequest19(intptr_t a, intptr_t b, intptr_t c) {
    // Forwards to the free functions with the current callback, so a null callback answers
    // kDAENoHostCallback there as well.
    return ::SendHostRequest19(gHostCallbackProc.load(std::memory_order_relaxed), a, b, c);
}
int32_t CProcessGroupInterface::SendHostRequest20(intptr_t a, intptr_t b) {
    return ::SendHostRequest20(gHostCallbackProc.load(std::memory_order_relaxed), a, b);
}
int32_t CProcessGroupInterface::SendHostRequest15(intptr_t a, intptr_t b) {
    return ::SendHostRequest15(gHostCallbackProc.load(std::memory_order_relaxed), a, b);
}

int32_t CProcessGroupInterface::GetNumControls(uint32_t, int32_t, int16_t* count) {
    // All control queries default to no controls and to 0 answers written through non-null
    // outputs.
    put<int16_t>(count, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetMasterBypassControl(uint32_t, int32_t, int32_t* index) {
    put(index, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::IsControlAutomatable(uint32_t, int32_t, int32_t, int16_t* answer) {
    put<int16_t>(answer, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetControlNumSteps(uint32_t, int32_t, int32_t, int32_t* steps) {
    put(steps, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetControlName(uint32_t, int32_t, int32_t, char* name) {
    clearText(name);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetControlNameOfLength(uint32_t, int32_t, int32_t, char* name, int32_t, uint32_t,
                                                       int16_t* flag) {
    clearText(name);
    put<int16_t>(flag, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetControlValue(uint32_t, int32_t, int32_t, int32_t* value) {
    put(value, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::SetControlValue(uint32_t, int32_t, int32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::SetAutoTimeRampData(uint32_t, int32_t, int32_t, protools::SFicAutoTimeRampData*) {
    return kDAENoErr;
}
// These value forms answer no error code. The hand-written routines 73 and 74 reach them through
// the int32 adapters at the end of this file.
intptr_t CProcessGroupInterface::GetTDMAutoElems(uint32_t, int32_t, int32_t) { return 0; }
intptr_t CProcessGroupInterface::HandleSelector74(uint32_t, int32_t, int32_t) { return 0; }
// The paging operations do nothing by default and answer 0.
int32_t CProcessGroupInterface::GetNumControlPages(uint32_t, int32_t, uint32_t, int16_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetControlForPage(uint32_t, int32_t, uint32_t, int16_t, int16_t, int16_t) {
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HasPageTable(uint32_t, int32_t, uint32_t, int16_t) { return kDAENoErr; }
// These two answer kDAENotProvided and write nothing through their outputs, unlike most defaults
// here.
int32_t CProcessGroupInterface::HandleSelector166(uint32_t, int32_t, char*, int32_t*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::HandleSelector167(uint32_t, int32_t, int32_t*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::HandleSelector75() { return kDAENoErr; }
int32_t CProcessGroupInterface::SetBypass(uint32_t, int32_t, int32_t, uint8_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetBypass(uint32_t, int32_t, int32_t, uint8_t* bypass) {
    // Bypass reads as off, and SetBypass keeps nothing, so a later GetBypass still answers 0.
    put<uint8_t>(bypass, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector50(uint32_t, int32_t, int32_t, uint8_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector52(uint32_t, int32_t, int32_t, uint8_t* flag) {
    put<uint8_t>(flag, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector133(uint32_t, int32_t, uint32_t, uint32_t, int32_t*) {
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetPlugInCategory(uint32_t, int32_t, uint32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetBypassControlByCategory(uint32_t, int32_t, uint32_t, uint32_t*) {
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetNumMeters(uint32_t, int32_t, int32_t* count) {
    // The meter queries answer as if the process has no meters, and clear each non-null output.
    put(count, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetMeterValue(uint32_t, int32_t, int32_t, int32_t* value) {
    put(value, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetMeterName(uint32_t, int32_t, int32_t, char*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetMeterType(uint32_t, int32_t, int32_t, char* type) {
    clearText(type);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetNumMetersOfType(uint32_t, int32_t, int8_t, int32_t* count) {
    put(count, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetIndexedMeterOfType(uint32_t, int32_t, int8_t, int32_t, int32_t* meter) {
    put(meter, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetClipIndicator(uint32_t, int32_t, uint8_t* clipped) {
    put<uint8_t>(clipped, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::ClearClipIndicator(uint32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector160(uint32_t, int32_t, int32_t, int32_t, uint8_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector161(uint32_t, int32_t, uint8_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector162(uint32_t, int32_t, int32_t, void*, uint8_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector163(uint32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector164(uint32_t, int32_t, int32_t, int32_t) { return kDAENoErr; }
// The chunk operations answer 0 without writing any output.
int32_t CProcessGroupInterface::GetNumChunks(uint32_t, int32_t, int32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetIndexedChunkID(uint32_t, int32_t, int32_t, uint32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::DescribeChunk(uint32_t, int32_t, uint32_t, uint8_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetChunkSize(uint32_t, int32_t, uint32_t, int32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetChunk(uint32_t, int32_t, uint32_t, SFicPlugInChunk*) { return kDAENoErr; }
int32_t CProcessGroupInterface::SetChunk(uint32_t, int32_t, uint32_t, SFicPlugInChunk*) { return kDAENoErr; }
int32_t CProcessGroupInterface::CompareChunk(uint32_t, int32_t, SFicPlugInChunk*, uint8_t* equal) {
    // equal is cleared, and kDAEUnknownSelector is answered, so two chunks never compare equal by
    // default.
    put<uint8_t>(equal, 0);
    return kDAEUnknownSelector;
}
int32_t CProcessGroupInterface::HandleSelector165(uint32_t, int32_t, char*) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector171(uint32_t, int32_t, void*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetNumControlChanges(uint32_t, int32_t, int32_t*) { return kDAENoErr; }
// Both stem lookups answer kDAENoStemType, so by default no type matches any channel or stem
// request.
int32_t CProcessGroupInterface::FindTypeForChannels(SFicPlugInSpec*, int32_t, int32_t) { return kDAENoStemType; }
int32_t CProcessGroupInterface::FindTypeForStems(SFicPlugInSpec*, int32_t, int32_t, int32_t, int32_t, int32_t) {
    return kDAENoStemType;
}
int32_t CProcessGroupInterface::HandleSelector69(uint8_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector71(uint32_t, int32_t, int32_t, uint8_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector70(uint8_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector72(uint8_t) { return kDAENoErr; }
// GroupGetDSPCodeInfo passes this answer on, narrowed to 16 bits.
int32_t CProcessGroupInterface::GetDSPCodeInfo(void*, int16_t, intptr_t) { return kDAENotProvided; }
int32_t CProcessGroupInterface::GetDelaySamples(uint32_t, int32_t, int16_t* samples) {
    // Both delay queries answer a delay of 0 samples.
    put<int16_t>(samples, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetDelaySamplesLong(uint32_t, int32_t, int32_t* samples) {
    put(samples, 0);
    return kDAENoErr;
}
// The key and property queries all answer kDAENotProvided and write nothing.
int32_t CProcessGroupInterface::EnableTypesWithKey(int32_t) { return kDAENotProvided; }
int32_t CProcessGroupInterface::GetTypeKey(uint32_t, int32_t*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::GetProperty(uint32_t, int32_t, int32_t*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::GetPluginString(uint32_t, int32_t, int32_t, uint8_t*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::GetDefaultConnectionFormat(uint32_t, int32_t, int16_t, int16_t, char*) {
    return kDAENotProvided;
}
int32_t CProcessGroupInterface::CheckConnectionFormat(uint32_t, int32_t, int16_t, int16_t, char*) {
    return kDAENotProvided;
}
int32_t CProcessGroupInterface::HandleSelector96(uint32_t, int32_t, int16_t, int16_t, int16_t, int16_t*) {
    // The flat forms that the specifier adapters call default to kDAENotProvided.
    return kDAENotProvided;
}
int32_t CProcessGroupInterface::HandleSelector97(uint32_t, int32_t, int16_t, int16_t, int16_t, int16_t, char*) {
    return kDAENotProvided;
}
int32_t CProcessGroupInterface::HandleSelector101(uint32_t, int32_t) { return kDAENotProvided; }
int32_t CProcessGroupInterface::HandleSelector102(uint32_t, int32_t, int32_t, int32_t) { return kDAENotProvided; }
int32_t CProcessGroupInterface::HandleSelector103(uint32_t, int32_t, int16_t, int32_t, int32_t*) {
    return kDAENotProvided;
}
int32_t CProcessGroupInterface::HandleSelector104(uint32_t, int32_t, int32_t*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::HandleSelector105(uint32_t, int32_t, int32_t*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::SetControlValueRelative(uint32_t, int32_t, int32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetControlStyle(uint32_t, int32_t, int32_t, int32_t* style) {
    put(style, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetProcessNameId(uint32_t, int32_t, void** nameID) {
    // Name IDs default to null pointers.
    put<void*>(nameID, nullptr);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetControlNameId(uint32_t, int32_t, int32_t, void** nameID) {
    put<void*>(nameID, nullptr);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::IsControlContinuous(uint32_t, int32_t, int32_t, int32_t* answer) {
    // Controls count as continuous (1) unless a derived group says otherwise.
    put(answer, 1);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetControlKind(uint32_t, int32_t, int32_t, int32_t* kind) {
    put(kind, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetValueString(uint32_t, int32_t, int32_t, int32_t, char* text, int32_t) {
    // The value string is cleared; value and width are ignored.
    clearText(text);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetValueFromString(uint32_t, int32_t, int32_t, char*, int32_t* value) {
    // value is cleared, but the call answers kDAEUnknownSelector, so the host gets no parsed value
    // from the default.
    put(value, 0);
    return kDAEUnknownSelector;
}
int32_t CProcessGroupInterface::GetControlHighlight(uint32_t, int32_t, int32_t, int16_t* on, int16_t* color) {
    // Both highlight outputs read 0, and SetControlHighlight keeps nothing.
    put<int16_t>(on, 0);
    put<int16_t>(color, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::SetControlHighlight(uint32_t, int32_t, int32_t, int16_t, int16_t) {
    return kDAENoErr;
}
int32_t CProcessGroupInterface::ApplyControlValue(uint32_t, int32_t, int32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::ApplyControlValueRelative(uint32_t, int32_t, int32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetControlIndexFromPoint(uint32_t, int32_t, Point, int32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetControlDefaultValue(uint32_t, int32_t, int32_t, int32_t* value) {
    // The default value is 0 for every control.
    put(value, 0);
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector156(uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t*) {
    // This is the only default that answers kDAENoParentSpec.
    return kDAENoParentSpec;
}
int32_t CProcessGroupInterface::HandleSelector59(uint32_t, int32_t, int32_t, int32_t, int16_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector122(int32_t, int32_t second) {
    // Only the second argument is kept.
    selector122Value = second;
    return kDAENoErr;
}
// The region operations answer 0 and ignore the region.
int32_t CProcessGroupInterface::HandleSelector123(uint32_t, int32_t, int32_t, protools::SASPRegion*) {
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector124(uint32_t, int32_t, int32_t, protools::SASPRegion*) {
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector130(uint32_t, int32_t, int32_t) { return kDAENoErr; }
// The default section does nothing and answers 0 as its depth, so YieldToEvents releases and
// retakes nothing unless a derived group overrides these.
int32_t CProcessGroupInterface::EnterCriticalSection() { return kDAENoErr; }
int32_t CProcessGroupInterface::TryEnterCriticalSection() { return kDAENoErr; }
int32_t CProcessGroupInterface::LeaveCriticalSection() { return kDAENoErr; }

void CProcessGroupInterface::YieldToEvents() {
    // Entering once and leaving once tells how deep the caller holds it.
    EnterCriticalSection();
    // Enter adds one level and Leave answers the depth still held, so depth is the caller's own
    // holding; a caller two levels deep gets 2.
    const int32_t depth = LeaveCriticalSection();
    if (depth > 0) {
        // Leaves until Leave answers 0, so no level is held while EventAvail runs.
        while (LeaveCriticalSection() > 0) {
        }
    }
    mac::EventRecord event{};
    // EventAvail leaves the queue unchanged, and mask 0 asks for no event type.
    mac::EventAvail(0, &event);
    // Retakes exactly depth levels, restoring the caller's nesting; with depth 0 nothing is
    // entered.
    for (int32_t i = 0; i < depth; ++i) EnterCriticalSection();
}

void CProcessGroupInterface::SetDispatchLocking(int32_t level) {
    // The level is process-wide and read by every later dispatch. For example, 99 makes Above98
    // rows lock but not Above99 rows, and 0 turns locking off for all rows.
    gDispatchLockingLevel.store(level, std::memory_order_relaxed);
}
int32_t CProcessGroupInterface::SetParentPlugInSpec(uint32_t, int32_t, SFicPlugInSpec*) { return kDAENoErr; }
// The parent-spec and child-port operations answer 0 and write nothing.
int32_t CProcessGroupInterface::GetParentPlugInSpec(uint32_t, int32_t, SFicPlugInSpec*) { return kDAENoErr; }
int32_t CProcessGroupInterface::GetInputPortForChildPort(uint32_t, int32_t, SFicPlugInSpec*, int32_t, int32_t*) {
    return kDAENoErr;
}
int32_t CProcessGroupInterface::GetOutputPortForChildPort(uint32_t, int32_t, SFicPlugInSpec*, int32_t, int32_t*) {
    return kDAENoErr;
}
int32_t CProcessGroupInterface::HandleSelector143(uint32_t, int32_t, int32_t, uint8_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector151(uint32_t, int32_t, int32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector152(uint32_t, int32_t, int32_t, int32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector153(uint32_t, int32_t, int32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector154(uint32_t, int32_t, int32_t, int32_t) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector155(uint32_t, int32_t, int32_t, int32_t*) { return kDAENoErr; }
int32_t CProcessGroupInterface::HandleSelector157(uint32_t, int32_t, int32_t, uint8_t) { return kDAENoErr; }
// The stem queries answer kDAENotProvided and write nothing.
int32_t CProcessGroupInterface::GetNumStems(uint32_t, int32_t, int32_t*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::GetStemInfo(uint32_t, int32_t, int32_t, protools::SFicPlugInStemInfo*) {
    return kDAENotProvided;
}
int32_t CProcessGroupInterface::HandleSelector168(uint32_t, int32_t, void*) { return kDAENotProvided; }
int32_t CProcessGroupInterface::HandleSelector169(uint32_t, int32_t, protools::SFileList*, protools::SFileList*) {
    return kDAENotProvided;
}
int32_t CProcessGroupInterface::HandleSelector170(uint32_t, int32_t, protools::SFileList*, protools::SFileList*,
                                                  uint8_t) {
    return kDAENotProvided;
}
int32_t CProcessGroupInterface::HandleSelector173(uint32_t, int32_t) { return kDAENotProvided; }
int32_t CProcessGroupInterface::HandleSelector172(uint32_t, int32_t, protools::IACFUnknown** object) {
    // The object output is set to null, and the call still answers 0.
    put<protools::IACFUnknown*>(object, nullptr);
    return kDAENoErr;
}
uint8_t CProcessGroupInterface::GetTimeCodeInfoByte() { return timeCodeByte; }
int32_t CProcessGroupInterface::GetTimeCodeInfoLong() { return timeCodeLong; }
// These return whatever SetSampleRate and SetTimeCodeInfo last stored.
int32_t CProcessGroupInterface::GetSampleRate() { return sampleRate; }

// ---- non-virtual members -----------------------------------------------------

int32_t CProcessGroupInterface::SetHostReference(void* reference) {
    // Kept for the host request payloads of requests 10, 11 and 17.
    hostReference = reference;
    return kDAENoErr;
}

protools::HostCallbackProc CProcessGroupInterface::GetHostCallbackProc() {
    return gHostCallbackProc.load(std::memory_order_relaxed);
}

int32_t CProcessGroupInterface::InstallHostCallbackProc(HostCallbackProc procedure) {
    // Goes through the virtual SetHostCallbackProc, so a derived group's override sees the
    // install.
    SetHostCallbackProc(procedure);
    return kDAENoErr;
}

int32_t CProcessGroupInterface::GetTDMAutoElems(uint32_t typeID, int32_t processID, int32_t index,
                                                intptr_t* result) {
    // Calls the value form and stores its result through result. It answers 0 unless the value
    // form throws, so valueRoutine hands the host the value.
    const intptr_t value = GetTDMAutoElems(typeID, processID, index);
    put(result, value);
    return kDAENoErr;
}

int32_t CProcessGroupInterface::HandleSelector74(uint32_t typeID, int32_t processID, int32_t index,
                                                 intptr_t* result) {
    // Same pattern as the adapter above, for selector 74.
    const intptr_t value = HandleSelector74(typeID, processID, index);
    put(result, value);
    return kDAENoErr;
}

int32_t CProcessGroupInterface::GetControlForPage(SProcessSpecifier* process, uint32_t tableType, int16_t perPage,
                                                  int16_t page, int16_t position) {
    // process must be non-null; Special121 passes the address of its stack record.
    return GetControlForPage(process->typeID, process->processID, tableType, perPage, page, position);
}

int32_t CProcessGroupInterface::GetControlNameOfLength(SControlSpecifier* control, char* name, int32_t length,
                                                       uint32_t tableType, int16_t* flag) {
    // The record's three fields come first, then the host's remaining arguments in order.
    return GetControlNameOfLength(control->typeID, control->processID, control->controlIndex, name, length,
                                  tableType, flag);
}

int32_t CProcessGroupInterface::GetValueString(SControlSpecifier* control, int32_t value, char* text,
                                               int32_t width) {
    // Expands the record into typeID, processID and controlIndex ahead of value, text and width.
    return GetValueString(control->typeID, control->processID, control->controlIndex, value, text, width);
}

int32_t CProcessGroupInterface::GetValueFromString(SControlSpecifier* control, char* text, int32_t* value) {
    // text and value pass through unchanged; Special175 has already refused null for both.
    return GetValueFromString(control->typeID, control->processID, control->controlIndex, text, value);
}

int32_t CProcessGroupInterface::HandleSelector96(SParamSpecifier* param, int16_t* out) {
    // values[0] through values[2] hold the host's a, b and c, in that order.
    return HandleSelector96(param->typeID, param->processID, param->values[0], param->values[1], param->values[2],
                            out);
}

int32_t CProcessGroupInterface::HandleSelector97(SParamSpecifier* param, int16_t d, char* text) {
    // d follows the three packed values, as in the flat form's argument order.
    return HandleSelector97(param->typeID, param->processID, param->values[0], param->values[1], param->values[2],
                            d, text);
}

int32_t CProcessGroupInterface::FindTypeForStems(SFicPlugInSpec* plugInSpec, int32_t kind, SStemSpecifier* input,
                                                 SStemSpecifier* output) {
    // Reorders into flat arguments: channel counts first, then formats, with input before output
    // in each pair.
    return FindTypeForStems(plugInSpec, kind, input->channelCount, output->channelCount, input->stemFormat,
                            output->stemFormat);
}

int32_t GroupGetDSPCodeInfo(void* dsp, int16_t selector, intptr_t argument) {
    if (!gProcessGroup) return kDAENoDSPCodeGroup;
    // The answer is cut to 16 bits and widened back. Codes in the int16 range pass unchanged, but
    // 0x12345 would become 0x2345 (9029). With no group, kDAENoDSPCodeGroup comes back.
    return static_cast<int16_t>(gProcessGroup->GetDSPCodeInfo(dsp, selector, argument));
}
