// A bundle with compiled-in resources, built twice: map "A" and map "B"
// (TEST_MAP_B) hold different resources so tests can tell the maps apart.
#include "platform/protools/ProToolsAbi.h"

namespace {

constexpr unsigned char kMeters[] = "\x06Meters";
constexpr unsigned char kMetersLower[] = "\x06meters";
constexpr unsigned char kPage[] = "\x04Page";
constexpr unsigned char kOnlyB[] = "\x05Only\xa5";   // Mac Roman bullet

#ifndef TEST_MAP_B
constexpr unsigned char kMetersData[] = {1, 2, 3};
constexpr unsigned char kLowerData[] = {9};
constexpr unsigned char kPageData[] = {0xff, 0xfe, 0x00, 0x07};
constexpr mac::ResourceEntry kEntries[] = {
    {fourCC("TEXT"), 128, kMeters, kMetersData, sizeof kMetersData},
    {fourCC("TEXT"), 129, kMetersLower, kLowerData, sizeof kLowerData},
    {fourCC("PgTL"), 1000, kPage, kPageData, sizeof kPageData},
    {fourCC("TEXT"), 130, nullptr, nullptr, 0},
};
#else
constexpr unsigned char kMetersData[] = {42};
constexpr unsigned char kOnlyData[] = {7, 7};
constexpr mac::ResourceEntry kEntries[] = {
    {fourCC("TEXT"), 200, kMeters, kMetersData, sizeof kMetersData},
    {fourCC("BkCS"), 201, kOnlyB, kOnlyData, sizeof kOnlyData},
};
#endif

}  // namespace

extern "C" __attribute__((visibility("default"))) const mac::ResourceTable ZarnetResourceTable = {
    mac::kResourceTableMagic, sizeof kEntries / sizeof kEntries[0], kEntries};

extern "C" __attribute__((visibility("default"))) int zarnetTestBundleFunction() {
#ifndef TEST_MAP_B
    return 1;
#else
    return 2;
#endif
}
