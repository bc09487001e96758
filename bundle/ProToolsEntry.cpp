// The module's Pro Tools part: the product's group, which the Pro Tools
// entry points create, and the module's resources (the control page table
// of the real-time types).
#include "bundle/ZarnetPageTables.h"
#include "host/process/PlugInEntry.h"
#include "platform/protools/ProToolsAbi.h"
#include "protools/OrvelboxGroup.h"

CProcessGroupInterface* createProcessGroupInstance() { return COrvelboxGroup::Create(); }

namespace {

// The resource names are length-prefixed.
constexpr unsigned char kPageTableName[] = "\x0EMonoPageTables";
static_assert(sizeof kPageTableName - 2 == sizeof kZarnetPageTableResourceName - 1);

const mac::ResourceEntry kEntries[] = {
    {fourCC("PgTL"), 1000, kPageTableName, reinterpret_cast<const unsigned char*>(kZarnetPageTable),
     sizeof kZarnetPageTable},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const mac::ResourceTable ZarnetResourceTable = {
    mac::kResourceTableMagic, sizeof kEntries / sizeof kEntries[0], kEntries};
