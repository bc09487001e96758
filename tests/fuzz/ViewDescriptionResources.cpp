// The plug-in resources the view-description, item-list and window fuzzers
// read through: string lists with escapes and quotes, a version, the plates'
// patterns, a picture with its mask and an item list for nested lists.
#include "platform/protools/ProToolsAbi.h"

namespace {

// 'STR#' 128: count 3 (host byte order), then length-prefixed strings.
constexpr unsigned char kStrings[] = {3, 0, 5, 'f', 'i', 'r', 's', 't', 8, 's', 'e', 'c', '\\', 't', 'o', 'n', 'd',
                                      6, 's', 'a', 'y', ' ', '"', 'x'};
// 'vers' 1: numbers, region, short and long texts.
constexpr unsigned char kVersion[] = {1, 2, 0x80, 0, 0, 0, 3, '1', '.', '2', 5, '1', '.', '2', '.', '3'};
// 'ppat': 1 x 1 pixel each.
constexpr unsigned char kPattern1001[] = {1, 0, 1, 0, 0xFF, 0x00, 0x00, 0xFF};
constexpr unsigned char kPattern1002[] = {1, 0, 1, 0, 0xFF, 0x00, 0xFF, 0x00};
// 'PICT': the frame (top, left, bottom, right), then 1 x 2 pixels.
constexpr unsigned char kPicture[] = {0, 0, 0, 0, 1, 0, 2, 0, 0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF};
// 'DITL' 128: two items (count - 1 = 1), a user item and a picture item of
// 'PICT' 200, host byte order.
constexpr unsigned char kItemList[] = {1, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 10, 0, 0, 0,
                                       0, 0, 0, 0, 10, 0, 0, 0, 20, 0, 10, 0, 64, 2, 200, 0};
constexpr mac::ResourceEntry kEntries[] = {
    {fourCC("STR#"), 128, nullptr, kStrings, sizeof kStrings},
    {fourCC("vers"), 1, nullptr, kVersion, sizeof kVersion},
    {fourCC("ppat"), 1001, nullptr, kPattern1001, sizeof kPattern1001},
    {fourCC("ppat"), 1002, nullptr, kPattern1002, sizeof kPattern1002},
    {fourCC("PICT"), 200, nullptr, kPicture, sizeof kPicture},
    {fourCC("PICT"), 10200, nullptr, kPicture, sizeof kPicture},
    {fourCC("DITL"), 128, nullptr, kItemList, sizeof kItemList},
};

}  // namespace

// Writable: the window fuzzer puts its input's resources in front of these
// while it runs one.
extern "C" __attribute__((visibility("default"))) mac::ResourceTable ZarnetResourceTable = {
    mac::kResourceTableMagic, sizeof kEntries / sizeof kEntries[0], kEntries};
