// The table of factory categories that the category suite checks. Every
// category that gets its programs adds one entry to builtCategories(), with
// the records the conventions name as exceptions (bank indices).
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "patch/ZrnPreset.h"

// What loading one factory record changes beyond what loading always owns
// (flags, delay split, tempo-sync saves, quantiser, phases): entered by hand
// from the catalogue, applied to the expected record.
struct LoadChange {
    int record;
    std::function<void(ZrnPreset& expected)> apply;
};

struct CategoryCase {
    std::string name;
    int32_t (*fill)(ZrnPreset* programs, int32_t firstIndex);
    int32_t first;
    int32_t count;
    std::vector<int> flags0x300 = {};           // records stored with flags 0x300, not 0x302
    std::vector<int> rowsInFull = {};           // records that write their off rows in full
    std::vector<int> onesPastListEnd = {};      // records holding 1.0 in scalings past a list's end
    std::vector<int> sixteenLinkLists = {};     // records with a slider of 16 links (no end mark)
    std::vector<int> linksIntoOffRows = {};     // records whose links reach rows that are off
    std::vector<int> dryRowsWithFrequency = {}; // dry rows that also hold fBtn 1 and a frequency
    std::vector<int> unitsCode2 = {};           // records with rows whose units hold code 2 (Hz)
    std::vector<std::pair<int, int>> codeZeroRowsNotDry = {};  // {record, row}: code 0, not a dry row
    // (record, slider) whose end entry alone holds 1.0; the entries after it hold 0
    std::vector<std::pair<int, int>> onesInEndEntry = {};
    std::vector<int> defaultRecords = {};       // slots holding the empty default program
    std::vector<int> dryRowsWithProcessValue = {}; // dry rows holding a linked process parameter
    std::vector<LoadChange> loadChanges = {};   // records that loading changes further
    float dryRowQuant = 0.05f;                  // `quant` of the dry rows as stored
};

// Test names and messages show the category by its name.
inline void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.name; }

std::vector<CategoryCase> builtCategories();

bool contains(const std::vector<int>& list, int value);

// The bank as the effect allocates it: 354 zero-filled records.
std::vector<ZrnPreset> zeroBank(int records = 354);

// Per-row fields of the record: offset of the [row] or [row][channel] array,
// element width and elements per row.
struct RowField {
    const char* name;
    size_t offset;
    size_t width;
    int perRow;
};
const std::vector<RowField>& rowFields();

bool rowIsAllZero(const ZrnPreset& p, int row, std::string* firstNonZero);
