/*
 * Builds the plug-in's objects as the host sees them: the plug-in, its input and output ports, its
 * workers and its data blocks. Their constructors register them with the host's object registry,
 * and their destructors unregister them. Each Describe flattens a word list (CPlugInDescription)
 * and hands it to the registry. CPlugIn::Describe sends one bracketed run covering ports, workers,
 * data blocks and then the plug-in's own record. Data blocks keep a private copy of their fields
 * and mirror each write into any storage the host supplies during Describe.
 */
#include "host/effect/PlugInObjects.h"

#include <cstring>
#include <new>

#include "host/effect/HostRegistry.h"

namespace {

// The int16_t codes are thrown as int16_t exceptions, so a handler must catch int16_t (a catch of
// int32_t does not take them); the int32_t codes are returned.
constexpr int16_t kNoMemory = -1;
constexpr int16_t kNoFallback = -9060;
constexpr int16_t kNoDataMemory = -9006;
constexpr int16_t kInputsFixed = -7152;
constexpr int16_t kOutputsFixed = -7153;
constexpr int16_t kPortMissing = -9013;
constexpr int32_t kNotSupported = -9007;
constexpr int32_t kNotThisProduct = -7157;
constexpr int32_t kNoCodeGroup = -7026;

// Writes the member count, then each member's address in the set's iteration order.
template <typename T>
void describeSet(CPlugInDescription& description, const CSet<T>& set) {
    description.Append(set.Count());
    for (T* member : set) description.Append(static_cast<const void*>(member));
}

// Port counts change the same way for inputs and outputs.
template <typename Port>
int32_t changePortCount(CPlugIn& plugIn, int32_t count, int32_t current, bool canChange, int16_t fixedError,
                        CSet<Port>& ports, CPlugInPort* (CPlugIn::*make)(int32_t),
                        CPlugInPort* (CPlugIn::*find)(int32_t)) {
    // A negative count changes nothing and skips the description.
    if (count < 0) return 0;
    // An equal count passes even when the count is fixed; only the description is then sent again.
    if (count != current && !canChange) throw fixedError;
    // Growing makes numbers current+1 through count, so going from 2 to 4 makes ports 3 and 4.
    for (int32_t number = current + 1; number <= count; ++number) {
        auto* port = dynamic_cast<Port*>((plugIn.*make)(number));
        if (!port) throw kPortMissing;
        ports.Add(port);
    }
    // Shrinking removes from the highest number down, 4 then 3 when going from 4 to 2. A lookup
    // that misses reaches the fallback, which throws kNoFallback in the base; a port of the wrong
    // kind throws kPortMissing.
    for (int32_t number = current; number > count; --number) {
        auto* port = dynamic_cast<Port*>((plugIn.*find)(number));
        if (!port) throw kPortMissing;
        ports.Remove(port);
        delete port;
    }
    // The whole plug-in is described again after every accepted change.
    plugIn.Describe();
    return 0;
}

}  // namespace

// ---- CPlugInDescription ------------------------------------------------------

CPlugInDescription::CPlugInDescription() {
    try {
        // Room for 16 words up front; an allocation failure surfaces as kNoMemory, as it does
        // everywhere else here.
        words.reserve(16);
    } catch (const std::bad_alloc&) {
        throw kNoMemory;
    }
}

// The flat record dies with the description, so what Flatten returned is only valid while this
// object lives. Each Describe hands it to the registry and drops the description at the end of
// that scope.
CPlugInDescription::~CPlugInDescription() { freeFlat(); }

void CPlugInDescription::freeFlat() {
    if (!flat) return;
    delete[] flat->words;
    delete flat;
    flat = nullptr;
}

void CPlugInDescription::AppendWord(protools::DescriptionWord word) {
    try {
        words.push_back(word);
    } catch (const std::bad_alloc&) {
        throw kNoMemory;
    }
}
void CPlugInDescription::Append(const void* object) {
    AppendWord(reinterpret_cast<protools::DescriptionWord>(object));
}
void CPlugInDescription::Append(int16_t value) { AppendWord(value); }
void CPlugInDescription::Append(int32_t value) { AppendWord(value); }

protools::FlatDescription* CPlugInDescription::Flatten() {
    // Each call discards the previous flat copy, so earlier results become invalid.
    freeFlat();
    auto* record = new (std::nothrow) protools::FlatDescription{};
    if (!record) throw kNoMemory;
    // An empty list still gets a one-word array, so words and readPosition are never null; length
    // is then 0.
    auto* array = new (std::nothrow) protools::DescriptionWord[words.empty() ? 1 : words.size()];
    if (!array) {
        delete record;
        throw kNoMemory;
    }
    if (!words.empty()) std::memcpy(array, words.data(), words.size() * sizeof(protools::DescriptionWord));
    record->readPosition = array;
    record->words = array;
    // The length is in bytes: 5 words give 5 × sizeof(DescriptionWord).
    record->length = static_cast<intptr_t>(words.size() * sizeof(protools::DescriptionWord));
    flat = record;
    return flat;
}

// ---- ports ---------------------------------------------------------------------

CPlugInPort::CPlugInPort(CPlugIn* portOwner, int32_t portNumber) : owner(portOwner), number(portNumber) {}

// Runs after the input or output destructor has taken the port out of its owner's set.
CPlugInPort::~CPlugInPort() { HostRegistryObjectDeleted(this); }

bool CPlugInPort::IsConnected() { return connection != 0; }
int32_t CPlugInPort::Reserved3() { return 1; }
int32_t CPlugInPort::Connect(uint32_t word) {
    connection = word;
    return 0;
}
int32_t CPlugInPort::Disconnect() {
    connection = 0;
    return 0;
}
// Both outputs are zeroed even though the format is reported as unsupported.
int32_t CPlugInPort::GetFormat(int32_t* a, int32_t* b) {
    if (a) *a = 0;
    if (b) *b = 0;
    return kNotSupported;
}
int32_t CPlugInPort::Reserved7() { return 0; }
int32_t CPlugInPort::Reserved8() { return kNotSupported; }
int32_t CPlugInPort::Reserved9() { return kNotSupported; }
int32_t CPlugInPort::Reserved10() { return kNotSupported; }
int32_t CPlugInPort::Reserved11() { return kNotSupported; }
int32_t CPlugInPort::Reserved12() { return kNotSupported; }
int32_t CPlugInPort::Reserved13() { return kNotSupported; }
int32_t CPlugInPort::Reserved14() { return kNotSupported; }
int32_t CPlugInPort::Reserved15() { return 0; }
void CPlugInPort::Reserved16() {}

// Words: the object marker, the owner's address, the port number and its format.
void CPlugInPort::Describe() {
    CPlugInDescription description;
    description.AppendWord(protools::kDescribeObject);
    description.Append(static_cast<const void*>(owner));
    description.Append(number);
    description.Append(static_cast<int32_t>(format));
    HostRegistryDescribeObject(this, description.Flatten());
}

// Number 0 means the next one, so with 2 inputs the new port is number 3. portOwner is
// dereferenced here and must not be null.
CPlugInInput::CPlugInInput(CPlugIn* portOwner, int32_t portNumber)
    : CPlugInPort(portOwner, portNumber != 0 ? portNumber : portOwner->GetNumInputs() + 1) {
    owner->inputs.Add(this);
    HostRegistryObjectCreated(this, protools::kRegistryKindInput);
}
CPlugInInput::~CPlugInInput() {
    // owner is null once the plug-in has been destroyed first; the port then leaves no set.
    if (owner) owner->inputs.Remove(this);
}

CPlugInOutput::CPlugInOutput(CPlugIn* portOwner, int32_t portNumber)
    : CPlugInPort(portOwner, portNumber != 0 ? portNumber : portOwner->GetNumOutputs() + 1) {
    owner->outputs.Add(this);
    HostRegistryObjectCreated(this, protools::kRegistryKindOutput);
}
CPlugInOutput::~CPlugInOutput() {
    if (owner) owner->outputs.Remove(this);
}

// ---- data blocks -----------------------------------------------------------------

CPlugInData::CPlugInData() { HostRegistryObjectCreated(this, protools::kRegistryKindData); }

CPlugInData::~CPlugInData() {
    // Unregistered before the private copy is freed.
    HostRegistryObjectDeleted(this);
    delete[] privateValues;
}

// Returns a pointer into the private copy. The bounds test runs in 64 bits so offset + size cannot
// wrap: with length 8, a double at offset 4 would end at 12 and is refused, while one at offset 0
// is accepted.
uint8_t* CPlugInData::privateField(const int32_t* offset, int32_t size) {
    // A block with no declared bytes has no fields at all.
    if (length <= 0) throw kNoFallback;
    if (!privateValues) {
        // The private copy is allocated at the first field access, sized to the declared length.
        privateValues = new (std::nothrow) uint8_t[static_cast<size_t>(length)];
        if (!privateValues) throw kNoDataMemory;
    }
    // Offsets come from the fields themselves; one outside the declared
    // bytes is refused like a record with nothing declared.
    if (!offset || *offset < 0 || static_cast<int64_t>(*offset) + size > length) throw kNoFallback;
    return privateValues + *offset;
}

template <typename T>
T CPlugInData::get(const int32_t* offset) {
    uint8_t* own = privateField(offset, static_cast<int32_t>(sizeof(T)));
    // Host storage, when present, wins: its bytes are copied into the private copy first, so a
    // value the host changed is the one returned.
    if (hostStorage) std::memcpy(own, static_cast<uint8_t*>(hostStorage) + *offset, sizeof(T));
    T value;
    // Copying through memcpy reads the field at any offset without needing alignment.
    std::memcpy(&value, own, sizeof(T));
    return value;
}

template <typename T>
void CPlugInData::set(const int32_t* offset, T value) {
    uint8_t* own = privateField(offset, static_cast<int32_t>(sizeof(T)));
    // Writes go to host storage and the private copy alike, keeping the two equal for that field.
    if (hostStorage) std::memcpy(static_cast<uint8_t*>(hostStorage) + *offset, &value, sizeof(T));
    std::memcpy(own, &value, sizeof(T));
}

int32_t CPlugInData::GetInt(const int32_t* offset) { return get<int32_t>(offset); }
// GetLong and SetLong use the same 32-bit width as GetInt and SetInt.
int32_t CPlugInData::GetLong(const int32_t* offset) { return get<int32_t>(offset); }
float CPlugInData::GetFloat(const int32_t* offset) { return get<float>(offset); }
double CPlugInData::GetDouble(const int32_t* offset) { return get<double>(offset); }
void* CPlugInData::GetPointer(const int32_t* offset) { return get<void*>(offset); }
void CPlugInData::SetInt(const int32_t* offset, int32_t value) { set(offset, value); }
void CPlugInData::SetLong(const int32_t* offset, int32_t value) { set(offset, value); }
void CPlugInData::SetFloat(const int32_t* offset, float value) { set(offset, value); }
void CPlugInData::SetDouble(const int32_t* offset, double value) { set(offset, value); }
void CPlugInData::SetPointer(const int32_t* offset, void* value) { set(offset, value); }

int32_t CPlugInData::GetDataType() { return 0; }

void CPlugInData::Describe() {
    void* const before = hostStorage;
    CPlugInDescription description;
    description.AppendWord(protools::kDescribeObject);
    description.Append(GetDataType());
    description.Append(Length());
    // The address of hostStorage is passed, so the host can set the storage during this call.
    description.Append(static_cast<const void*>(&hostStorage));
    HostRegistryDescribeObject(this, description.Flatten());
    // New storage from the host receives all the private values at once.
    if (hostStorage != before) CopyToHostStorage();
}

void CPlugInData::CopyToHostStorage() {
    // Nothing is copied without host storage, without a private copy (no field touched yet) or
    // without declared bytes.
    if (hostStorage && privateValues && length > 0) {
        std::memcpy(hostStorage, privateValues, static_cast<size_t>(length));
    }
}

// ---- workers ---------------------------------------------------------------------------

CPlugInWorker::CPlugInWorker(CPlugIn* workerOwner, protools::RenderCallback callback, void* user)
    : owner(workerOwner), renderCallback(callback), userData(user) {
    // A worker without an owner is still registered but belongs to no set.
    if (owner) owner->workers.Add(this);
    HostRegistryObjectCreated(this, protools::kRegistryKindWorker);
}

CPlugInWorker::~CPlugInWorker() {
    if (owner) owner->workers.Remove(this);
    HostRegistryObjectDeleted(this);
}

void CPlugInWorker::Describe() {
    CPlugInDescription description;
    description.AppendWord(protools::kDescribeWorker);
    // Layout: worker marker, render callback, set-count marker, four sets each as a count and its
    // members, user data, last word.
    description.AppendWord(reinterpret_cast<protools::DescriptionWord>(renderCallback));
    description.AppendWord(protools::kWorkerSetCount);
    describeSet(description, dataBlocks);
    describeSet(description, inputs);
    describeSet(description, outputs);
    describeSet(description, fourthSet);
    description.Append(static_cast<const void*>(userData));
    description.Append(static_cast<int32_t>(lastWord));
    HostRegistryDescribeObject(this, description.Flatten());
}

// ---- the plug-in -------------------------------------------------------------------------

CPlugIn::CPlugIn(const protools::PlugInIdentity* plugInIdentity) : identity(*plugInIdentity) {
    // The identity pointer is dereferenced and must not be null.
    HostRegistryObjectCreated(this, protools::kRegistryKindPlugIn);
}

CPlugIn::~CPlugIn() {
    // The worker is deleted first, while it can still remove itself from workers through its
    // owner.
    delete worker;
    HostRegistryObjectDeleted(this);
    // Members still in the sets outlive us: they must not reach back into
    // this plug-in when they are deleted later.
    for (CPlugInInput* input : inputs) input->owner = nullptr;
    for (CPlugInOutput* output : outputs) output->owner = nullptr;
    for (CPlugInWorker* member : workers) member->owner = nullptr;
}

protools::PlugInIdentity CPlugIn::GetIdentity() { return identity; }
int32_t CPlugIn::GetNumInputs() { return inputs.Count(); }
int32_t CPlugIn::GetNumOutputs() { return outputs.Count(); }
int32_t CPlugIn::GetNumDataBlocks() { return dataBlocks.Count(); }

int32_t CPlugIn::SetNumInputs(int32_t count) {
    // With the base CanChangeNumInputs answering false, any count other than the current one
    // throws kInputsFixed.
    return changePortCount(*this, count, GetNumInputs(), CanChangeNumInputs(), kInputsFixed, inputs,
                           &CPlugIn::NewInput, &CPlugIn::GetInput);
}
int32_t CPlugIn::SetNumOutputs(int32_t count) {
    return changePortCount(*this, count, GetNumOutputs(), CanChangeNumOutputs(), kOutputsFixed, outputs,
                           &CPlugIn::NewOutput, &CPlugIn::GetOutput);
}

CPlugInPort* CPlugIn::GetInput(int32_t number) {
    // A miss in the set falls back to GetFallbackPort, which throws kNoFallback in the base.
    if (CPlugInInput* input = inputs.GetNth(number)) return input;
    return GetFallbackPort();
}
CPlugInPort* CPlugIn::GetOutput(int32_t number) {
    if (CPlugInOutput* output = outputs.GetNth(number)) return output;
    return GetFallbackPort();
}
CPlugInData* CPlugIn::GetDataBlock(int32_t number) {
    if (CPlugInData* block = dataBlocks.GetNth(number)) return block;
    return GetFallbackDataBlock();
}
// Only the worker member is consulted, not the workers set; without one, the fallback throws.
CPlugInWorker* CPlugIn::GetWorker() { return worker ? worker : GetFallbackWorker(); }

int32_t CPlugIn::Reserved12() { return 0; }
int32_t CPlugIn::Reserved13() { return 0; }
void CPlugIn::Reserved14(int32_t, CPlugInText* text) {
    // Clears length + 1 bytes, the text plus one for its terminator; a missing buffer or a
    // negative length leaves the text untouched.
    if (!text || !text->text || text->length < 0) return;
    std::memset(text->text, 0, static_cast<size_t>(text->length) + 1);
}
void CPlugIn::Reserved15(unsigned char* name) {
    if (name) name[0] = 0;
}
int32_t CPlugIn::Reserved16() { return 0; }
int32_t CPlugIn::Reserved17() { return 0; }
int32_t CPlugIn::Reserved18() { return 0; }
void CPlugIn::Reserved19() {}
void CPlugIn::Reserved20() {}
void CPlugIn::Reserved21() {}
void CPlugIn::Reserved22() {}
void CPlugIn::Reserved23() {}
void CPlugIn::Reserved24() {}
int32_t CPlugIn::Reserved25() { return 0; }
int32_t CPlugIn::Reserved26() { return kNotSupported; }
int32_t CPlugIn::Reserved27() { return 0; }
int32_t CPlugIn::Reserved28() { return kNotSupported; }
int32_t CPlugIn::Reserved29() { return 0; }
int32_t CPlugIn::Reserved30() { return kNotSupported; }
int32_t CPlugIn::Reserved31() { return kNotSupported; }
intptr_t CPlugIn::Reserved32(intptr_t value) { return value; }
int32_t CPlugIn::Reserved33() { return kNotSupported; }
int32_t CPlugIn::Reserved34() { return kNotSupported; }
int32_t CPlugIn::Reserved35() { return kNotSupported; }
void CPlugIn::Reserved36(int32_t a, CPlugInText* text) { Reserved14(a, text); }
int32_t CPlugIn::Reserved37() { return 0; }
int32_t CPlugIn::Reserved38() { return 0; }
int32_t CPlugIn::Reserved39() { return 0; }
int32_t CPlugIn::Reserved40() { return 0; }
void CPlugIn::Reserved41() {}
int32_t CPlugIn::Reserved42() { return 0; }
uint32_t CPlugIn::Reserved43() { return 0x20202020u; }
void CPlugIn::Reserved44(int32_t a, CPlugInText* text) { Reserved14(a, text); }
int32_t CPlugIn::Reserved45() { return 0; }
int32_t CPlugIn::Reserved46() { return kNotThisProduct; }
int32_t CPlugIn::Reserved47() { return kNotThisProduct; }
int32_t CPlugIn::Reserved48() { return 0; }
int32_t CPlugIn::Reserved49() { return 0; }
int32_t CPlugIn::Reserved50() { return 0; }
int32_t CPlugIn::Reserved51() { return 0; }
int32_t CPlugIn::Reserved52() { return 0; }
int32_t CPlugIn::Reserved53() { return 0; }
int32_t CPlugIn::Reserved54() { return 0; }
int32_t CPlugIn::Reserved55() { return 0; }

void CPlugIn::Describe() {
    CSet<CPlugInData> blocks;
    // Data blocks are collected from every worker before anything is sent, and they are described
    // after the workers.
    for (CPlugInWorker* member : workers) blocks.AddAll(member->dataBlocks);
    // Order of the run: begin bracket, inputs, outputs, workers, data blocks, the plug-in's own
    // record, end bracket.
    SendDescriptionBracket(true);
    for (CPlugInInput* input : inputs) input->Describe();
    for (CPlugInOutput* output : outputs) output->Describe();
    for (CPlugInWorker* member : workers) member->Describe();
    for (CPlugInData* block : blocks) block->Describe();

    CPlugInDescription description;
    description.AppendWord(protools::kDescribeObject);
    const protools::PlugInIdentity id = GetIdentity();
    // Plug-in record: marker, manufacturer, product and type IDs, host reference and process ID,
    // then its inputs, outputs and workers as sets.
    description.Append(static_cast<int32_t>(id.manufacturerID));
    description.Append(static_cast<int32_t>(id.productID));
    description.Append(static_cast<int32_t>(id.typeID));
    description.Append(static_cast<const void*>(id.hostReference));
    description.Append(id.processID);
    describeSet(description, inputs);
    describeSet(description, outputs);
    describeSet(description, workers);
    HostRegistryDescribeObject(this, description.Flatten());
    SendDescriptionBracket(false);
}

void CPlugIn::SendDescriptionBracket(bool begin) {
    CPlugInDescription description;
    // A one-word description marking where a run starts or ends.
    description.AppendWord(begin ? protools::kDescribeRunBegin : protools::kDescribeRunEnd);
    HostRegistryDescribeObject(this, description.Flatten());
}

int32_t CPlugIn::Reserved58(int32_t, int32_t* out) {
    if (out) *out = 0;
    return 0;
}
int32_t CPlugIn::Reserved59(int32_t a, int32_t* out) { return Reserved58(a, out); }
int32_t CPlugIn::Reserved60() { return 0; }
// Zeroes every field of the spec and reports success.
int32_t CPlugIn::Reserved61(protools::SFicPlugInSpec* plugInSpec) {
    if (plugInSpec) {
        plugInSpec->manufacturerID = 0;
        plugInSpec->productID = 0;
        plugInSpec->typeID = 0;
        plugInSpec->reserved = 0;
        plugInSpec->processID = 0;
    }
    return 0;
}
int32_t CPlugIn::Reserved62(int32_t* out) {
    if (out) *out = 0;
    // The output is zeroed before kNoCodeGroup is returned.
    return kNoCodeGroup;
}

// No plug-in here names a fallback owner, whose default objects these
// lookups would hand out.
CPlugInPort* CPlugIn::GetFallbackPort() { throw kNoFallback; }
// Like GetFallbackPort, these throw kNoFallback as an int16_t.
CPlugInData* CPlugIn::GetFallbackDataBlock() { throw kNoFallback; }
CPlugInWorker* CPlugIn::GetFallbackWorker() { throw kNoFallback; }

bool CPlugIn::CanChangeNumInputs() { return false; }
bool CPlugIn::CanChangeNumOutputs() { return false; }
// The number is passed on as asked; 0 makes the port take the number after the current count.
CPlugInPort* CPlugIn::NewInput(int32_t number) { return new CPlugInInput(this, number); }
CPlugInPort* CPlugIn::NewOutput(int32_t number) { return new CPlugInOutput(this, number); }
