// The product's plug-in group: the one object the Pro Tools entry creates.
// It states who we are (manufacturer "Orvelbox" 'OrvB', product "Zarnet",
// product number 1, group option 14) and lists the product's types, in this
// order:
//   'AsMo' "Zarnet 1 ch"  offline, mono
//   'AsSt' "Zarnet 2 ch"  offline, stereo
//   'Mono' "Zarnet"       real time, mono
//   'Ster' "Zarnet"       real time, stereo
//   'MoSt' "Zarnet"       real time, mono in, stereo out
// Every type carries the product code 'ZrnQ' (which settings chunks must
// carry), answers 8192 for property 21 and 6 for property 32; the real-time
// types read their control pages from the "MonoPageTables" table and learn
// the host reference from the group's selector-38 word.
//
// Host main thread.
#pragma once

#include <cstdint>

#include "host/effect/EffectGroupMIDI.h"
#include "platform/FourCC.h"

class CEffectType;
class CProcessGroupInterface;

inline constexpr uint32_t kOrvelboxManufacturerID = fourCC("OrvB");
inline constexpr uint32_t kZarnetProductCode = fourCC("ZrnQ");
inline constexpr int32_t kZarnetProductNumber = 1;
// The page-table resource every real-time type names.
inline constexpr char kZarnetPageTableName[] = "MonoPageTables";

class COrvelboxGroup : public CEffectGroupMIDI {
public:
    // The factory the module's entry calls.
    static CProcessGroupInterface* Create();

    COrvelboxGroup();
    ~COrvelboxGroup() override;

    void CreateEffectTypes() override;
    // Gives a real-time type the address of the selector-38 word, then adds it.
    void AddEffectType(CEffectType* type);
};
