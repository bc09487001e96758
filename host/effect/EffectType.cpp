/*
 * Implements the effect type's answers to the host: type ID, name variant, channel counts, stem
 * formats, property values and option selectors, all read from fields the product sets before the
 * host asks. Settings chunks go to CDSPProcessType. GetChunk stamps the header before the call,
 * and SetChunk and CompareChunk first check the product code. Events go to the effect process
 * found by ID. After the base creates a process, the RTAS kind builds the identity that the
 * process's host adaptor needs; the AS kind only forwards creation and deletion.
 */
#include "host/effect/EffectType.h"

#include <algorithm>
#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/DsiCompat.h"
#include "host/core/FrameworkUtilities.h"
#include "host/effect/EffectProcess.h"
#include "host/effect/EffectProcessAS.h"
#include "host/effect/EffectProcessRTAS.h"
#include "host/process/ProcessGroup.h"
#include "platform/mac/MacToolbox.h"

namespace {

// Selectors used by AddOption, GetProperty and SetStemFormats; AddOption adds 30 along with 41,
// and the RTAS kind also adds 38.
constexpr int32_t kOptionAlways = 7;
constexpr int32_t kOptionStemFormats = 29;
constexpr int32_t kOptionBrings30 = 41;
constexpr int32_t kOptionBroughtBy41 = 30;
constexpr int32_t kOptionRealTimeBy41 = 38;
constexpr int32_t kPropertyExtraInput = 5;
constexpr int32_t kPropertyCategory21 = 21;
constexpr int32_t kPropertySelector32 = 32;
// Returned by CEffectTypeRTAS::CreateProcess when the new process is of neither effect-process
// kind.
constexpr int32_t kNotAnEffectProcess = -77;

// Card types whose presence lets a key-0 type answer property 32 with 1.
constexpr int16_t kCardDSP321 = 29;
constexpr int16_t kCardType26 = 26;
constexpr int16_t kCardType21 = 21;

}  // namespace

// maxLength is clamped to 0..255, so the fitted text stays within the 256-byte buffer and a
// one-byte length prefix; a request of 1000 is fitted to 255.
void CopyNameVariantToFit(const std::string& names, int32_t maxLength, char* name) {
    char fitted[256];
    CopyTextLineToFit(fitted, names.c_str(), std::clamp(maxLength, 0, 255));
    mac::CopyCStringToPascal(fitted, reinterpret_cast<unsigned char*>(name));
}

CEffectType::CEffectType(uint32_t typeID, uint32_t productCode, int32_t typeKey, int32_t property21Value)
    : typeID(typeID), productCode(productCode), property21Value(property21Value) {
    // The key is stored through the base; the subclasses pass the AudioSuite or RTAS key.
    SetTypeKey(static_cast<uint32_t>(typeKey));
    // Called from the constructor, so this resolves to CEffectType::AddOption even in an RTAS
    // type; 7 is not 41, so nothing more is added.
    AddOption(kOptionAlways);
}

CEffectType::~CEffectType() = default;

int32_t CEffectType::GetTypeID(uint32_t* id) {
    if (id) *id = typeID;
    return kDAENoErr;
}

CDSPProcess* CEffectType::NewProcessObject() { return processFactory ? processFactory(this) : nullptr; }

void CEffectType::AddOption(int32_t selector) {
    options.Add(selector);
    // So AddOption(41) leaves both 41 and 30 in the set; adding either again keeps one copy of
    // each.
    if (selector == kOptionBrings30) options.Add(kOptionBroughtBy41);
}

int32_t CEffectType::GetProperty(int32_t selector, int32_t* value) {
    // A null value pointer is answered with success and nothing is written.
    if (!value) return kDAENoErr;
    if (selector == kPropertyCategory21) {
        *value = property21Value;
    } else if (selector == kPropertySelector32) {
        // A nonzero key answers the stored value, which is 1 unless SetSelector32Value changed it.
        // A key-0 type answers 1 only when one of the listed cards is present; otherwise *value
        // stays as the caller set it.
        if (Key() != 0) {
            *value = property32Value;
        } else if ((DsiCompatIsCardTypePresent(kCardDSP321) && DsiCompatAnyDSP321()) ||
                   DsiCompatIsCardTypePresent(kCardType26) || DsiCompatIsCardTypePresent(kCardType21)) {
            *value = 1;
        }
    } else {
        *value = options.Contains(selector) ? 1 : 0;
    }
    // Runs after the option lookup: with option 5 set and 2 input channels, the answer becomes 3;
    // with the option unset, it stays 0.
    if (selector == kPropertyExtraInput && *value == 1) *value = inputChannels + 1;
    return kDAENoErr;
}

int32_t CEffectType::GetTypeName(int32_t maxLength, char* name) {
    if (!name) return kDAENilValue;
    CopyNameVariantToFit(names, maxLength, name);
    return kDAENoErr;
}

int32_t CEffectType::GetNumInputs(int32_t, int16_t* count) {
    // The count is narrowed to 16 bits; it stays 0 until SetStemFormats sets it.
    if (count) *count = static_cast<int16_t>(inputChannels);
    return kDAENoErr;
}

int32_t CEffectType::GetNumOutputs(int32_t, int16_t* count) {
    if (count) *count = static_cast<int16_t>(outputChannels);
    return kDAENoErr;
}

int32_t CEffectType::GetStemFormats(protools::SFicPlugInStemFormats* formats) {
    if (formats) *formats = stemFormats;
    return kDAENoErr;
}

void CEffectType::SetStemFormats(int32_t inputFormat, int32_t outputFormat, int32_t third) {
    // The option is added before the channel counts are looked up, so it stays set even when
    // GetStemFormatChannelCount throws.
    AddOption(kOptionStemFormats);
    stemFormats.formats[0] = inputFormat;
    stemFormats.formats[1] = outputFormat;
    stemFormats.formats[2] = third;
    // -1 keeps the count from an earlier call, so SetStemFormats(f, -1, x) changes only the input
    // count.
    if (inputFormat != -1) inputChannels = GetStemFormatChannelCount(inputFormat);
    if (outputFormat != -1) outputChannels = GetStemFormatChannelCount(outputFormat);
}

int32_t CEffectType::GetChunk(int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) {
    if (!chunk) return kDAENilValue;
    chunk->productID = productCode;
    chunk->typeID = typeID;
    chunk->chunkID = chunkID;
    // An empty length-prefixed name; the base and the process fill in the rest.
    chunk->name[0] = 0;
    return CDSPProcessType::GetChunk(processID, chunkID, chunk);
}

int32_t CEffectType::SetChunk(int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) {
    if (!chunk) return kDAENilValue;
    // Checked before the base looks up any process, so a chunk from another product never reaches
    // one.
    if (chunk->productID != productCode) return kForeignChunk;
    return CDSPProcessType::SetChunk(processID, chunkID, chunk);
}

int32_t CEffectType::CompareChunk(int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal) {
    if (!chunk) return kDAENilValue;
    if (chunk->productID != productCode) return kForeignChunk;
    return CDSPProcessType::CompareChunk(processID, chunk, equal);
}

void CEffectType::GetTypeIDPString(unsigned char* name) {
    if (!name) return;
    // An empty page-table name, the default, falls back to the base's type-ID string.
    if (pageTableName.empty()) {
        CDSPProcessType::GetTypeIDPString(name);
        return;
    }
    mac::CopyCStringToPascal(pageTableName.c_str(), name);
}

int32_t CEffectType::HandleEvent(int32_t processID, EventRecord* event) {
    // The cast yields null both when no process has that ID and when the process is not an effect
    // process; either case gives kDAEUnknownProcess.
    auto* process = dynamic_cast<CEffectProcess*>(GetProcessByID(processID));
    if (!process) return kDAEUnknownProcess;
    return process->HandleEvent(event);
}

// ---- the two kinds -------------------------------------------------------------------------

CEffectTypeAS::CEffectTypeAS(uint32_t typeID, uint32_t productCode, int32_t property21Value)
    : CEffectType(typeID, productCode, protools::kTypeKeyAudioSuite, property21Value) {}

// Both calls go straight to CProcessType, skipping any override between it and this class.
int32_t CEffectTypeAS::CreateProcess(int32_t* processID) { return CProcessType::CreateProcess(processID); }
int32_t CEffectTypeAS::DeleteProcess(int32_t processID) { return CProcessType::DeleteProcess(processID); }

CEffectTypeRTAS::CEffectTypeRTAS(uint32_t typeID, uint32_t productCode, int32_t property21Value)
    : CEffectType(typeID, productCode, protools::kTypeKeyRTAS, property21Value) {}

void CEffectTypeRTAS::AddOption(int32_t selector) {
    CEffectType::AddOption(selector);
    // The base call has already added 41 and 30; 38 goes through the base too, so it brings
    // nothing further.
    if (selector == kOptionBrings30) CEffectType::AddOption(kOptionRealTimeBy41);
}

int32_t CEffectTypeRTAS::DeleteProcess(int32_t processID) { return CProcessType::DeleteProcess(processID); }

int32_t CEffectTypeRTAS::CreateProcess(int32_t* processID) {
    int32_t id = 0;
    // A creation error returns before *processID is written.
    if (const int32_t r = CProcessType::CreateProcess(&id)) return r;
    if (processID) *processID = id;
    protools::PlugInIdentity identity{};
    CProcessGroup* group = Group();
    // Without a group, the identity keeps zero IDs.
    if (group) group->GetIndexedTypeIDs(Index(), &identity.manufacturerID, &identity.productID, &identity.typeID);
    // The host tells its reference to the group after the types exist, so
    // it is read through the group's word on every creation.
    void* const* reference = hostReference ? hostReference : group ? group->HostReferenceWord() : nullptr;
    // A null word, or neither a set word nor a group, gives a null host reference.
    identity.hostReference = reference ? *reference : nullptr;
    identity.processID = id;
    CProcess* process = GetProcessByID(id);
    // Offline is checked first; when neither cast matches, the process is left in place, not
    // deleted.
    if (auto* offline = dynamic_cast<CEffectProcessAS*>(process)) return offline->CreateAdaptor(identity);
    if (auto* realTime = dynamic_cast<CEffectProcessRTAS*>(process)) return realTime->CreateAdaptor(identity);
    return kNotAnEffectProcess;
}
