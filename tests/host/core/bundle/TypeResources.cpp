// A bundle whose resources are named after plug-in types: tables for the
// base type's ID "swCl", one whose name differs from it only in case, one
// under another name, a table for the test type "TyA_", and a DSP program
// ('SACD' 2000) for the DSP object tests.
#include "platform/protools/ProToolsAbi.h"

namespace {

constexpr unsigned char kSwCl[] = "\x04swCl";
constexpr unsigned char kSwClUpper[] = "\x04SWCL";
constexpr unsigned char kOther[] = "\x05Other";
constexpr unsigned char kTypeA[] = "\x04TyA_";

constexpr unsigned char kPageTable[] = {0x00, 0x04, 0x00, 0x02};
constexpr unsigned char kUpperData[] = {1};
constexpr unsigned char kControlTable[] = {7, 7, 7};
constexpr unsigned char kOtherData[] = {2};
constexpr unsigned char kAbcdData[] = {0xAB};
constexpr unsigned char kTypeAData[] = {5, 6};
constexpr unsigned char kDSPProgram[] = {0x0C, 0x00, 0x40};

constexpr mac::ResourceEntry kEntries[] = {
    {fourCC("PgTL"), 1000, kSwCl, kPageTable, sizeof kPageTable},
    {fourCC("MkTL"), 1001, kSwClUpper, kUpperData, sizeof kUpperData},
    {fourCC("PcTL"), 1002, kSwCl, kControlTable, sizeof kControlTable},
    {fourCC("FrTL"), 1003, kOther, kOtherData, sizeof kOtherData},
    {fourCC("ABCD"), 1004, kSwCl, kAbcdData, sizeof kAbcdData},
    {fourCC("PgTL"), 1005, kTypeA, kTypeAData, sizeof kTypeAData},
    {fourCC("SACD"), 2000, nullptr, kDSPProgram, sizeof kDSPProgram},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const mac::ResourceTable ZarnetResourceTable = {
    mac::kResourceTableMagic, sizeof kEntries / sizeof kEntries[0], kEntries};
