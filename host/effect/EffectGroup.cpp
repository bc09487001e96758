/*
 * Answers the host's group-level requests for a plug-in's effect types: the manufacturer and
 * product names, a cached plug-in path, each type's IDs by index, chunk calls stamped and checked
 * against the manufacturer code, properties, and the search for a sibling type with given channel
 * counts. Chunk and property calls make their own checks and then defer to CDSPProcessGroup.
 * FindTypeForChannels turns channel counts into stem formats and hands off to FindTypeForStems,
 * which walks the types in index order.
 */
#include "host/effect/EffectGroup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/effect/EffectType.h"
#include "platform/FourCC.h"
#include "platform/mac/MacToolbox.h"

namespace {

constexpr int32_t kPropertyMIDI = 28;
constexpr int32_t kMIDIAnswer = 2;
constexpr uint32_t kMIDIQuery = fourCC("midi");
// Inputs of -3 ask for the named type's own channel counts.
constexpr int32_t kOwnChannels = -3;
// The widest name variant the plug-in path takes.
constexpr int32_t kPathNameWidth = 127;


}  // namespace

CEffectGroup::CEffectGroup() = default;
CEffectGroup::~CEffectGroup() = default;

void CEffectGroup::SetManufacturer(const char* names, uint32_t code) {
    manufacturerNames = names ? names : "";
    manufacturerCode = code;
}

void CEffectGroup::SetProduct(const char* names, int32_t number) {
    productNames = names ? names : "";
    productNumber = number;
}

void CEffectGroup::GetPlugInPath(char* path) {
    if (!path) return;
    // The path is built on the first call and cached, so names set after that no longer change it.
    if (plugInPath.empty()) {
        char manufacturer[kPathNameWidth + 1];
        char product[kPathNameWidth + 1];
        CopyTextLineToFit(manufacturer, manufacturerNames.c_str(), kPathNameWidth);
        CopyTextLineToFit(product, productNames.c_str(), kPathNameWidth);
        // Only the low byte of the product number is kept: 0x1234 gives 0x34, written as 52.
        plugInPath = std::string("Plug-Ins/") + manufacturer + "/" + product + "/" +
                     std::to_string(static_cast<uint32_t>(productNumber) & 0xFFu);
    }
    // A long path is cut to kPathCapacity - 1 characters so the terminator still fits.
    const size_t length = std::min<size_t>(plugInPath.size(), kPathCapacity - 1);
    std::memcpy(path, plugInPath.data(), length);
    path[length] = 0;
}

int32_t CEffectGroup::GetManufacturerName(int32_t maxLength, char* name) {
    if (!name) return kDAENilValue;
    CopyNameVariantToFit(manufacturerNames, maxLength, name);
    return kDAENoErr;
}

int32_t CEffectGroup::GetProductName(char* name, int32_t maxLength) {
    if (!name) return kDAENilValue;
    CopyNameVariantToFit(productNames, maxLength, name);
    return kDAENoErr;
}

int32_t CEffectGroup::GetIndexedTypeIDs(int32_t index, uint32_t* manufacturerID, uint32_t* productID,
                                        uint32_t* typeID) {
    CEffectType* type = nullptr;
    // An index outside 1 to INT16_MAX, a lookup that throws CDAEError, or a type that is not an
    // effect type all answer kNoTypeAtIndex.
    if (index >= 1 && index <= INT16_MAX) {
        try {
            type = dynamic_cast<CEffectType*>(GetProcessTypeByIndex(static_cast<int16_t>(index)));
        } catch (const CDAEError&) {
            type = nullptr;
        }
    }
    if (!type) return kNoTypeAtIndex;
    uint32_t id = 0;
    // A failed ID lookup returns before any out-parameter is written.
    if (const int32_t r = type->GetTypeID(&id)) return r;
    if (typeID) *typeID = id;
    if (productID) *productID = type->ProductCode();
    if (manufacturerID) *manufacturerID = manufacturerCode;
    return kDAENoErr;
}

int32_t CEffectGroup::GetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) {
    if (!chunk) return kDAENilValue;
    // Every outgoing chunk carries this group's version and manufacturer code, and SetChunk and
    // CompareChunk reject a chunk whose manufacturer differs.
    chunk->version = productNumber;
    chunk->manufacturerID = manufacturerCode;
    return CDSPProcessGroup::GetChunk(typeID, processID, chunkID, chunk);
}

int32_t CEffectGroup::SetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) {
    if (!chunk) return kDAENilValue;
    if (chunk->manufacturerID != manufacturerCode) return kForeignChunk;
    return CDSPProcessGroup::SetChunk(typeID, processID, chunkID, chunk);
}

int32_t CEffectGroup::CompareChunk(uint32_t typeID, int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal) {
    if (!chunk) return kDAENilValue;
    if (chunk->manufacturerID != manufacturerCode) return kForeignChunk;
    return CDSPProcessGroup::CompareChunk(typeID, processID, chunk, equal);
}

int32_t CEffectGroup::GetProperty(uint32_t typeID, int32_t property, int32_t* value) {
    if (!value) return kDAENilValue;
    if (property == kPropertyMIDI) {
        *value = static_cast<uint32_t>(*value) == kMIDIQuery ? kMIDIAnswer : 0;
        return kDAENoErr;
    }
    if (options.Contains(property)) {
        *value = 1;
        return kDAENoErr;
    }
    *value = 0;
    return CDSPProcessGroup::GetProperty(typeID, property, value);
}

int32_t CEffectGroup::FindTypeForChannels(SFicPlugInSpec* plugInSpec, int32_t inputs, int32_t outputs) {
    if (!plugInSpec) return kDAENilValue;
    auto* reference = dynamic_cast<CEffectType*>(GetProcessTypeByID(plugInSpec->typeID));
    if (!reference) return kNoMatchingType;
    int32_t key = 0;
    // With inputs of -3, the caller's outputs argument carries the type key, and the channel
    // counts come from the reference type instead.
    if (inputs == kOwnChannels) {
        key = outputs;
        inputs = reference->GetInputCountOrThrow();
        outputs = reference->GetOutputCountOrThrow();
    } else {
        reference->GetTypeKey(&key);
    }
    const auto mono = [](int32_t n) { return n == 1 || n == 2; };
    // Counts other than 1 or 2 end the call with success and leave the spec unchanged.
    if (!mono(inputs) || !mono(outputs)) return kDAENoErr;
    // Channel counts map to stem formats as count - 1: 1 gives format 0, and 2 gives format 1.
    return FindTypeForStems(plugInSpec, key, inputs, outputs, inputs - 1, outputs - 1);
}

int32_t CEffectGroup::FindTypeForStems(SFicPlugInSpec* plugInSpec, int32_t kind, int32_t inputChannels,
                                       int32_t outputChannels, int32_t inputFormat, int32_t outputFormat) {
    if (!plugInSpec) return kDAENilValue;
    if (plugInSpec->manufacturerID != manufacturerCode) return kNoMatchingType;
    auto* reference = dynamic_cast<CEffectType*>(GetProcessTypeByID(plugInSpec->typeID));
    if (!reference) return kNoMatchingType;
    const uint32_t groupCode = reference->GroupCode();
    int16_t count = 0;
    CountTypes(&count);
    // An empty group cannot match.
    if (count <= 0) return kNoMatchingType;
    for (int16_t i = 1; i <= count; ++i) {
        auto* candidate = dynamic_cast<CEffectType*>(GetProcessTypeByIndex(i));
        if (!candidate) continue;
        uint32_t candidateID = 0;
        candidate->GetTypeID(&candidateID);
        // The spec is rewritten for each candidate, so after a failed search it holds the last
        // effect type's IDs.
        plugInSpec->typeID = candidateID;
        plugInSpec->productID = candidate->ProductCode();
        int32_t candidateKey = 0;
        candidate->GetTypeKey(&candidateKey);
        const protools::SFicPlugInStemFormats& formats = candidate->StemFormats();
        bool match = candidate->GroupCode() == groupCode && candidateKey == kind &&
                     formats.formats[0] == inputFormat && formats.formats[1] == outputFormat;
        // When either format is -1, the channel counts must match as well.
        if (match && (inputFormat == -1 || outputFormat == -1)) {
            match = candidate->InputChannels() == inputChannels && candidate->OutputChannels() == outputChannels;
        }
        if (match) return kDAENoErr;
    }
    return kNoMatchingType;
}
