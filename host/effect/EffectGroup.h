// The plug-in as a whole on the effect layer: the one group the host entry
// creates. It carries the identity the product sets in its constructor
// (manufacturer and product name variants and codes, the product number,
// property selectors answered with 1), answers the host's identity and
// property questions with it, stamps the manufacturer into the settings
// chunks it hands out and refuses chunks of another manufacturer, finds the
// effect type for a channel or stem configuration, and builds the plug-in
// path processes use as their automation base name. The product makes its
// types in CreateEffectTypes.
//
// Host main thread; nothing locks.
#pragma once

#include <cstdint>
#include <string>

#include "host/effect/OptionSet.h"
#include "host/process/DSPProcessGroup.h"

class CEffectType;

class CEffectGroup : public CDSPProcessGroup {
public:
    // Host errors: no effect type at an index; no type for a configuration;
    // a settings chunk of another manufacturer.
    static constexpr int32_t kNoTypeAtIndex = -77;
    static constexpr int32_t kNoMatchingType = -7055;
    static constexpr int32_t kForeignChunk = -7157;
    // Capacity of GetPlugInPath's buffer.
    static constexpr int32_t kPathCapacity = 256;

    CEffectGroup();
    ~CEffectGroup() override;

    // ---- identity ---------------------------------------------------------------------------
    void SetManufacturer(const char* names, uint32_t code);
    void SetProduct(const char* names, int32_t number);
    void AddOption(int32_t selector) { options.Add(selector); }
    // "Plug-Ins/<manufacturer>/<product>/<number & 255>", built at the first
    // call and kept; into `path` of kPathCapacity bytes, terminated.
    void GetPlugInPath(char* path);

    uint32_t ManufacturerCode() const { return manufacturerCode; }
    const COptionSet& Options() const { return options; }

    // ---- operations of the group's table ----------------------------------------------------
    int32_t GetProductID() override { return productNumber; }
    int32_t GetManufacturerName(int32_t maxLength, char* name) override;
    // The manufacturer code, the product code and the type ID of the effect
    // type at 1-based `index`; -77 when there is none.
    int32_t GetIndexedTypeIDs(int32_t index, uint32_t* manufacturerID, uint32_t* productID,
                              uint32_t* typeID) override;
    int32_t HandleSelector75() override { return 3; }
    // Stamps the product number into `version` and the manufacturer code.
    int32_t GetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) override;
    // Refuse a chunk of another manufacturer before any type sees it.
    int32_t SetChunk(uint32_t typeID, int32_t processID, uint32_t chunkID, SFicPlugInChunk* chunk) override;
    int32_t CompareChunk(uint32_t typeID, int32_t processID, SFicPlugInChunk* chunk, uint8_t* equal) override;
    // The type matching the kind of the type the plug-in record names, with
    // 1 or 2 inputs and outputs; inputs -3 takes the named type's own counts
    // and `outputs` as the kind. Any other count answers 0 without a search.
    int32_t FindTypeForChannels(SFicPlugInSpec* plugInSpec, int32_t inputs, int32_t outputs) override;
    // The first effect type of the named type's group code with that key and
    // stem formats (and channel counts, when a format is -1); the record then
    // names it. -7055 when none matches.
    int32_t FindTypeForStems(SFicPlugInSpec* plugInSpec, int32_t kind, int32_t inputChannels,
                             int32_t outputChannels, int32_t inputFormat, int32_t outputFormat) override;
    // 28: 2 when *value is 'midi' on entry, else 0. An option: 1. Otherwise
    // the type's answer (-7125 for an unknown type).
    int32_t GetProperty(uint32_t typeID, int32_t property, int32_t* value) override;
    void CreateProcessTypes() override { CreateEffectTypes(); }
    int32_t GetProductName(char* name, int32_t maxLength) override;

    // Makes the product's types and adds them with AddProcessType.
    virtual void CreateEffectTypes() = 0;

private:
    std::string manufacturerNames;
    uint32_t manufacturerCode = 0;
    std::string productNames;
    int32_t productNumber = 0;
    COptionSet options;
    std::string plugInPath;
};
