/*
 * Builds the Zarnet plug-in group: the constructor sets manufacturer, product and one group
 * option, and CreateEffectTypes makes one effect type per row of kTypes, in table order. A row's
 * kind picks the offline or real-time type class, its option list and its process factory, and
 * only real-time rows get the page-table name. Each type then goes through AddEffectType, which
 * gives qualifying real-time types the group's host reference word before adding it.
 */
#include "protools/OrvelboxGroup.h"

#include <memory>

#include "host/effect/EffectType.h"
#include "protools/OrvelboxProcess.h"

namespace {

constexpr int32_t kProperty21Value = 8192;
constexpr int32_t kProperty32Value = 6;
constexpr int32_t kGroupOption = 14;
// Host stem formats.
constexpr int32_t kMono = 0;
constexpr int32_t kStereo = 1;

enum class Kind { Offline, RealTime };

struct TypeRow {
    uint32_t typeID;
    Kind kind;
    const char* names;
    int32_t inputFormat;
    int32_t outputFormat;
};

// Row order is the order the types are added to the group.
constexpr TypeRow kTypes[] = {
    {fourCC("AsMo"), Kind::Offline, "Zarnet 1 ch", kMono, kMono},
    {fourCC("AsSt"), Kind::Offline, "Zarnet 2 ch", kStereo, kStereo},
    {fourCC("Mono"), Kind::RealTime, "Zarnet\nZarneta", kMono, kMono},
    {fourCC("Ster"), Kind::RealTime, "Zarnet\nZarneta", kStereo, kStereo},
    {fourCC("MoSt"), Kind::RealTime, "Zarnet\nZarneta", kMono, kStereo},
};

constexpr int32_t kOfflineOptions[] = {8, 39};
// Options are added in the order listed.
constexpr int32_t kRealTimeOptions[] = {8, 48, 39, 7};

}  // namespace

// The caller receives the raw pointer from new.
CProcessGroupInterface* COrvelboxGroup::Create() { return new COrvelboxGroup; }

COrvelboxGroup::COrvelboxGroup() {
    SetManufacturer("Orvelbox\nOrvelbox\n", kOrvelboxManufacturerID);
    SetProduct("Zarnet\nZarneta\nZrn", kZarnetProductNumber);
    AddOption(kGroupOption);
}

COrvelboxGroup::~COrvelboxGroup() = default;

void COrvelboxGroup::CreateEffectTypes() {
    for (const TypeRow& row : kTypes) {
        // The unique_ptr frees the type if any set-up call throws before release.
        std::unique_ptr<CEffectType> type;
        if (row.kind == Kind::RealTime) {
            type = std::make_unique<CEffectTypeRTAS>(row.typeID, kZarnetProductCode, kProperty21Value);
        } else {
            type = std::make_unique<CEffectTypeAS>(row.typeID, kZarnetProductCode, kProperty21Value);
        }
        type->SetNames(row.names);
        type->SetSelector32Value(kProperty32Value);
        if (row.kind == Kind::RealTime) {
            for (int32_t option : kRealTimeOptions) type->AddOption(option);
            type->SetPageTableName(kZarnetPageTableName);
        } else {
            for (int32_t option : kOfflineOptions) type->AddOption(option);
        }
        type->SetStemFormats(row.inputFormat, row.outputFormat, 0);
        type->SetProcessFactory(row.kind == Kind::RealTime ? &COrvelboxProcessRTAS::Create
                                                           : &COrvelboxProcessAS::Create);
        // From here the group owns the type, also when adding it throws.
        AddEffectType(type.release());
    }
}

void COrvelboxGroup::AddEffectType(CEffectType* type) {
    int32_t key = 0;
    type->GetTypeKey(&key);
    // Only a key of exactly 3 on an object that really is a CEffectTypeRTAS gets the host
    // reference; other types are added unchanged.
    if (key == 3) {
        if (auto* realTime = dynamic_cast<CEffectTypeRTAS*>(type)) realTime->SetHostReference(HostReferenceWord());
    }
    AddProcessType(type);
}
