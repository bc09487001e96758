// One variant of an effect that the host lists on its own: one stem format
// in one plug-in kind. It holds what the product sets per variant (type ID,
// name variants, product code, stem formats and the channel counts they
// give, option selectors and a few property values, the page-table name and
// the factory of its processes), answers the host's per-type questions,
// stamps its product code into the settings chunks it hands out and refuses
// chunks of another product, and passes events to its effect processes.
//
// CEffectTypeAS (offline, key 1) and CEffectTypeRTAS (real time, key 3) fix
// the kind. Host main thread; nothing locks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/effect/OptionSet.h"
#include "host/process/DSPProcessType.h"
#include "platform/FourCC.h"
#include "platform/protools/ProToolsAbi.h"

class CEffectProcess;

// The line of `names` (variants, longest first, one per line) that fits
// `maxLength` characters, as a length-prefixed string into `name` (256 bytes).
void CopyNameVariantToFit(const std::string& names, int32_t maxLength, char* name);

class CEffectType : public CDSPProcessType {
public:
    // Makes a new process of the type (the caller owns it), or null.
    using ProcessFactory = std::function<CEffectProcess*(CEffectType*)>;

    // The group code every effect type shares; the group's type search
    // matches only types with equal group codes.
    static constexpr uint32_t kGroupCode = fourCC("grID");
    // Host error for a settings chunk of another product.
    static constexpr int32_t kForeignChunk = -7157;

    // Option 7 is set from the start.
    CEffectType(uint32_t typeID, uint32_t productCode, int32_t typeKey, int32_t property21Value);
    ~CEffectType() override;

    // ---- operations of the type's table ----------------------------------------------------
    int32_t GetTypeID(uint32_t* typeID) override;
    // The factory's process (null without a factory, which NewProcess
    // reports as -7053).
    CDSPProcess* NewProcessObject() override;

    // Adds a property selector the type answers with 1; 41 brings 30 along.
    virtual void AddOption(int32_t selector);
    // Always 0. 21 and 32 answer their values, 5 the number of the extra
    // input when the option is set (inputs + 1), any other selector 1 when
    // it is an option and 0 otherwise.
    int32_t GetProperty(int32_t selector, int32_t* value) override;
    // The name variant that fits `maxLength`, length-prefixed.
    int32_t GetTypeName(int32_t maxLength, char* name) override;
    // The channel counts the stem formats give (the process ID is not used).
    int32_t GetNumInputs(int32_t processID, int16_t* count) override;
    int32_t GetNumOutputs(int32_t processID, int16_t* count) override;
    int32_t GetStemFormats(protools::SFicPlugInStemFormats* formats) override;
    // Stamps product code, type ID, chunk ID and an empty name into the
    // header, then lets the process fill size and body.
    int32_t GetChunk(int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) override;
    // A chunk of another product code is refused before any process is
    // looked up.
    int32_t SetChunk(int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) override;
    int32_t CompareChunk(int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal) override;
    // The page-table name when one is set, else the type ID.
    void GetTypeIDPString(unsigned char* name) override;
    // To the effect process with that ID; -7126 when there is none.
    int32_t HandleEvent(int32_t processID, EventRecord* event) override;

    // ---- set up by the product --------------------------------------------------------------
    void SetNames(const char* names) { this->names = names ? names : ""; }
    // Stores the formats and adds option 29; a format of -1 leaves its
    // channel count. A format without a channel count throws CDAEError
    // -7401 (after the formats were stored).
    void SetStemFormats(int32_t inputFormat, int32_t outputFormat, int32_t third);
    void SetProcessFactory(ProcessFactory factory) { processFactory = std::move(factory); }
    void SetPageTableName(const char* name) { pageTableName = name ? name : ""; }
    void SetSelector32Value(int32_t value) { property32Value = value; }

    uint32_t ProductCode() const { return productCode; }
    uint32_t GroupCode() const { return groupCode; }
    int32_t InputChannels() const { return inputChannels; }
    int32_t OutputChannels() const { return outputChannels; }
    const protools::SFicPlugInStemFormats& StemFormats() const { return stemFormats; }
    const COptionSet& Options() const { return options; }

private:
    COptionSet options;
    std::string names;
    uint32_t typeID;
    uint32_t productCode;
    uint32_t groupCode = kGroupCode;
    int32_t property21Value;
    int32_t inputChannels = 0;
    int32_t outputChannels = 0;
    protools::SFicPlugInStemFormats stemFormats{};
    ProcessFactory processFactory;
    std::string pageTableName;
    int32_t property32Value = 1;
};

// An offline (AudioSuite) type: its processes are never registered with
// the host's DSP manager.
class CEffectTypeAS : public CEffectType {
public:
    CEffectTypeAS(uint32_t typeID, uint32_t productCode, int32_t property21Value);
    int32_t CreateProcess(int32_t* processID) override;
    int32_t DeleteProcess(int32_t processID) override;
};

// A real-time (RTAS) type: option 41 also brings 38. Each process it
// creates, real-time or offline, gets its host adaptor, named by the
// group's IDs for this type, the group's host reference and the process ID.
class CEffectTypeRTAS : public CEffectType {
public:
    CEffectTypeRTAS(uint32_t typeID, uint32_t productCode, int32_t property21Value);
    void AddOption(int32_t selector) override;
    // 0, the base's creation error, the adaptor's error, or -77 when the new
    // process is neither a real-time nor an offline effect process. The
    // process stays created in every case.
    int32_t CreateProcess(int32_t* processID) override;
    int32_t DeleteProcess(int32_t processID) override;

    // Where the group keeps its host reference; read at each creation. The
    // owning group's own word while none is set.
    void SetHostReference(void* const* word) { hostReference = word; }

private:
    void* const* hostReference = nullptr;
};
