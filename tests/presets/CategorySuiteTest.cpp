// Checks every built factory category against the conventions that all
// factory records share. Parameterised over builtCategories().
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "patch/ZrnPreset.h"
#include "tests/presets/CategorySuite.h"

namespace {

// Fixture parameterised by one CategoryCase. Each test gets a fresh bank of 354 zero-filled
// records with the category's fill run at its table index, so every test sees that category alone
// in an otherwise empty bank. The table's first plus count has to stay within those 354 records.
class CategorySuite : public ::testing::TestWithParam<CategoryCase> {
protected:
    void SetUp() override {
        bank = zeroBank();
        // The fill's return value is kept for the first test; it stays -1 only if SetUp never
        // runs.
        returned = GetParam().fill(bank.data(), GetParam().first);
    }
    // k counts from the category's first record, 0 to count - 1; tests that walk the table's lists
    // of bank indices convert with index - first.
    const ZrnPreset& record(int k) const { return bank[GetParam().first + k]; }

    std::vector<ZrnPreset> bank;
    int32_t returned = -1;
};

// Compares byte by byte, so float bit patterns count too: a -0.0f has its sign bit set and is not
// zero here. A size of 0 gives true.
bool allZero(const void* data, size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        if (b[i] != 0) return false;
    return true;
}

// A text field holds its text, a terminator, and zeros up to its end.
// Returns the text length, or -1 when the field has no terminator or holds
// something behind it.
int textLength(const char* field, size_t size) {
    // memchr finds the first terminator, and a field with none inside its size is rejected. From
    // the terminator on, every byte must be zero. For size 8, "abc" followed by five zeros gives
    // 3, "abc", 0, 'x' and zeros gives -1, and an all-zero field gives 0.
    const void* end = std::memchr(field, 0, size);
    if (!end) return -1;
    const size_t length = static_cast<size_t>(static_cast<const char*>(end) - field);
    return allZero(field + length, size - length) ? static_cast<int>(length) : -1;
}

bool isLinkColumn(int column) {
    // The columns, within a row's 30 controls, that a slider link may reach. A control number c
    // maps to row (c - 8) / 30 and column (c - 8) % 30.
    static const std::set<int> columns = {8, 11, 13, 14, 18, 21, 25, 26};
    return columns.count(column) != 0;
}

// Besides the return value, two cases fail: a record inside the category's range that stays all
// zero, and any written record outside it. A fill must therefore write exactly count records from
// first.
TEST_P(CategorySuite, ReturnsTheIndexAfterItsRecordsAndWritesOnlyThem) {
    const CategoryCase& c = GetParam();
    EXPECT_EQ(returned, c.first + c.count);
    for (int i = 0; i < static_cast<int>(bank.size()); ++i) {
        const bool inside = i >= c.first && i < c.first + c.count;
        EXPECT_EQ(allZero(&bank[i], sizeof(ZrnPreset)), !inside) << "record " << i;
    }
}

TEST_P(CategorySuite, WritesTheSameRecordsFromAnyFirstIndex) {
    const CategoryCase& c = GetParam();
    for (int32_t start : {0, 7}) {
        // The bank here holds one record past the category. Delay's 24 records from start 7 need
        // 32 records: 7 to 30 are written, and 0 to 6 and 31 stay zero. A fill that depends on its
        // absolute index, or that writes past its range, shows up here.
        std::vector<ZrnPreset> other = zeroBank(start + c.count + 1);
        EXPECT_EQ(c.fill(other.data(), start), start + c.count);
        for (int k = 0; k < c.count; ++k)
            EXPECT_EQ(std::memcmp(&other[start + k], &record(k), sizeof(ZrnPreset)), 0)
                << "record " << k << " from index " << start;
        for (int i = 0; i < start; ++i) EXPECT_TRUE(allZero(&other[i], sizeof(ZrnPreset)));
        EXPECT_TRUE(allZero(&other[start + c.count], sizeof(ZrnPreset)));
    }
}

TEST_P(CategorySuite, HeaderValuesAndUnwrittenFields) {
    const CategoryCase& c = GetParam();
    // The only maxDelaySamples values a factory record may hold.
    static const std::set<int32_t> delayLengths = {1, 7021, 32768, 49152, 65536, 131072, 262144, 524288};
    for (int k = 0; k < c.count; ++k) {
        const ZrnPreset& p = record(k);
        const int index = c.first + k;
        // Slots holding the empty default program have their own byte-for-byte test below.
        if (contains(c.defaultRecords, index)) continue;
        SCOPED_TRACE("record " + std::to_string(index));
        EXPECT_EQ(p.version, 10);
        EXPECT_EQ(p.ZrnID, 314159265);
        // Records not listed in flags0x300 must hold 0x302.
        EXPECT_EQ(p.flags, contains(c.flags0x300, index) ? 0x300 : 0x302);
        EXPECT_EQ(p.rate, 44100);
        EXPECT_TRUE(delayLengths.count(p.maxDelaySamples)) << p.maxDelaySamples;
        EXPECT_TRUE(allZero(p.pad0, sizeof p.pad0));
        EXPECT_TRUE(allZero(p.pad1, sizeof p.pad1));
        EXPECT_TRUE(allZero(p.pad2, sizeof p.pad2));
        // Tempo-sync units and saves are left for loading to fill.
        EXPECT_TRUE(allZero(p.timeBtn, sizeof p.timeBtn));
        EXPECT_TRUE(allZero(p.TCSav, sizeof p.TCSav));
        EXPECT_TRUE(allZero(p.freqSav, sizeof p.freqSav));
        EXPECT_TRUE(allZero(p.fBtnSav, sizeof p.fBtnSav));
        EXPECT_TRUE(allZero(p.timeBtnSav, sizeof p.timeBtnSav));
    }
}

TEST_P(CategorySuite, TextsEndWithZerosAndNameTheCategory) {
    const CategoryCase& c = GetParam();
    std::set<std::string> names;
    for (int k = 0; k < c.count; ++k) {
        const ZrnPreset& p = record(k);
        if (contains(c.defaultRecords, c.first + k)) continue;
        SCOPED_TRACE("record " + std::to_string(c.first + k));
        // ASSERT ends the test at the first record whose category text has the wrong length,
        // before std::string reads the field.
        ASSERT_EQ(textLength(p.categorySav, sizeof p.categorySav), static_cast<int>(c.name.size()));
        EXPECT_EQ(std::string(p.categorySav), c.name);
        const int name = textLength(p.nameSav, sizeof p.nameSav);
        EXPECT_GE(name, 1);
        EXPECT_LE(name, 30);
        // Names must differ within one category only; the set starts empty in each test, so equal
        // names in two categories pass.
        EXPECT_TRUE(names.insert(p.nameSav).second) << "duplicate name " << p.nameSav;
        const int comment = textLength(p.panel.kCommentS, sizeof p.panel.kCommentS);
        EXPECT_GE(comment, 1);
        EXPECT_LE(comment, 159);
        // Captions may be empty (length 0) but must be terminated and zero-padded; the slider test
        // requires a non-empty caption on each used slider.
        for (int s = 0; s < kNumSliders; ++s)
            EXPECT_GE(textLength(p.panel.kDescS[s], kCaptionSize), 0) << "caption " << s;
    }
}

TEST_P(CategorySuite, RowsThatAreOffHoldZeros) {
    const CategoryCase& c = GetParam();
    for (int k = 0; k < c.count; ++k) {
        const ZrnPreset& p = record(k);
        const int index = c.first + k;
        if (contains(c.defaultRecords, index)) continue;
        int on = 0;
        for (int r = 0; r < kNumRows; ++r) {
            // ASSERT stops at the first value other than 0 or 1, since the count of rows that are
            // on and the skip below rely on it.
            ASSERT_TRUE(p.oscOn[r] == 0 || p.oscOn[r] == 1) << index << " row " << r;
            on += p.oscOn[r];
            // Rows that are on, and every row of records in rowsInFull, are exempt. rowIsAllZero
            // names the first field holding a non-zero byte.
            if (p.oscOn[r] == 1 || contains(c.rowsInFull, index)) continue;
            std::string field;
            EXPECT_TRUE(rowIsAllZero(p, r, &field)) << "record " << index << " row " << r << ": " << field;
        }
        // A record with no row on fails.
        EXPECT_GE(on, 1) << index;
    }
}

TEST_P(CategorySuite, RowsThatAreOnHoldMenuCodesAndFiniteValues) {
    const CategoryCase& c = GetParam();
    for (int k = 0; k < c.count; ++k) {
        const ZrnPreset& p = record(k);
        const int index = c.first + k;
        for (int r = 0; r < kNumRows; ++r) {
            // Unlike the tests above, this loop does not skip defaultRecords, so the empty default
            // program must also pass these checks on its rows that are on.
            if (!p.oscOn[r] && !contains(c.rowsInFull, index)) continue;
            SCOPED_TRACE("record " + std::to_string(index) + " row " + std::to_string(r));
            EXPECT_NE(waveName(p.wave[r]), nullptr) << p.wave[r];
            EXPECT_TRUE(p.process[r] == 0 || processName(p.process[r]) != nullptr) << p.process[r];
            for (int m = 0; m < 2; ++m) {
                EXPECT_NE(modName(p.mod[r][m]), nullptr) << p.mod[r][m];
                // dest is checked only where a modulation is chosen, and then must lie in 0 to 8.
                if (p.mod[r][m] != kModNone) {
                    EXPECT_TRUE(p.dest[r][m] >= 0 && p.dest[r][m] <= 8);
                }
                EXPECT_TRUE(p.chanOutBtn[r][m] == 0 || p.chanOutBtn[r][m] == 1);
            }
            // Code 2 is no item of the units menu; a few factory rows hold it, read as Hz.
            const bool code2 = contains(c.unitsCode2, index) && p.fBtn[r] == 2;
            // Codes 0, 1, 3 and 4 are accepted. Code 2 is accepted only for records listed in
            // unitsCode2, which also waives the kHzRptsS range.
            EXPECT_TRUE(p.fBtn[r] == 0 || p.fBtn[r] == 1 || p.fBtn[r] == 3 || p.fBtn[r] == 4 || code2);
            EXPECT_TRUE((p.panel.kHzRptsS[r] >= 0 && p.panel.kHzRptsS[r] <= 4) || code2);
            EXPECT_TRUE(p.note[r] >= 0 && p.note[r] <= 11);
            const float* floats[] = {&p.freq[r], &p.initPhase[r], &p.TC[r], &p.filterFreq[r],
                                     &p.filterQ[r], &p.DCoffset[r], &p.phaseDist[r], &p.quant[r],
                                     &p.power[r], &p.envFolFract[r], &p.envFolThresh[r],
                                     &p.modAmp[r][0], &p.modAmp[r][1], &p.chanOutAmp[r][0],
                                     &p.chanOutAmp[r][1], &p.accPhase[r][0], &p.accPhase[r][1]};
            // Every per-row float of a checked row must be finite; NaN or infinity fails.
            for (const float* f : floats) EXPECT_TRUE(std::isfinite(*f));
        }
    }
}

// The dry row: stereo input, process code 0, no modulation, both outputs on,
// the category's quant (0.05 unless listed) and zeros in every field but the
// output levels. A row with code 0 that the category lists is no dry row.
TEST_P(CategorySuite, DryRowsFollowTheirPattern) {
    const CategoryCase& c = GetParam();
    for (int k = 0; k < c.count; ++k) {
        const int index = c.first + k;
        for (int r = 0; r < kNumRows; ++r) {
            // A fresh copy for each row: the checked fields are cleared below so that rowIsAllZero
            // can prove the rest of the row holds zeros, while the bank stays untouched.
            ZrnPreset p = record(k);
            // Only rows that are on with process 0 count as dry; the (record, row) pairs in
            // codeZeroRowsNotDry are skipped.
            if (!p.oscOn[r] || p.process[r] != 0) continue;
            const std::pair<int, int> where{index, r};
            if (std::find(c.codeZeroRowsNotDry.begin(), c.codeZeroRowsNotDry.end(), where) !=
                c.codeZeroRowsNotDry.end())
                continue;
            SCOPED_TRACE("record " + std::to_string(index) + " row " + std::to_string(r));
            EXPECT_EQ(p.wave[r], kWaveStereoIn);
            if (contains(c.dryRowsWithProcessValue, index)) {
                // A slider also drives the row's process parameter; code 0
                // reads none of its forms, which all come from one value.
                const float v = p.filterFreq[r];
                // All four forms derive from filterFreq v. For v = 50 they are TC 2205, DCoffset
                // 0.5, phaseDist 0.5 and quant 50. Once checked, they are reset to zero and the
                // category's quant so the common checks below hold.
                EXPECT_EQ(p.TC[r], v * 0.001f * 44100.0f);
                EXPECT_EQ(p.DCoffset[r], v * 0.01f);
                EXPECT_EQ(p.phaseDist[r], v * 0.01f);
                EXPECT_EQ(p.quant[r], v);
                p.TC[r] = p.filterFreq[r] = p.DCoffset[r] = p.phaseDist[r] = 0;
                p.quant[r] = c.dryRowQuant;
            }
            EXPECT_EQ(p.quant[r], c.dryRowQuant);
            for (int m = 0; m < 2; ++m) {
                EXPECT_EQ(p.mod[r][m], kModNone);
                EXPECT_EQ(p.dest[r][m], 0);
                // The modulation amounts must hold 1 even though no modulation is chosen.
                EXPECT_EQ(p.modAmp[r][m], 1.0f);
                EXPECT_EQ(p.chanOutBtn[r][m], 1);
            }
            // Listed records may keep fBtn 1 and a positive frequency in their dry rows; both are
            // cleared once checked.
            if (contains(c.dryRowsWithFrequency, index)) {
                EXPECT_EQ(p.fBtn[r], 1);
                EXPECT_GT(p.freq[r], 0.0f);
                p.fBtn[r] = 0;
                p.freq[r] = 0;
            }
            // Everything else of the row is 0.
            p.oscOn[r] = p.wave[r] = 0;
            p.quant[r] = 0;
            for (int m = 0; m < 2; ++m) {
                p.mod[r][m] = p.chanOutBtn[r][m] = 0;
                p.modAmp[r][m] = p.chanOutAmp[r][m] = 0;
            }
            std::string field;
            EXPECT_TRUE(rowIsAllZero(p, r, &field)) << field;
        }
    }
}

TEST_P(CategorySuite, SlidersAreContiguousWithinRangeAndLinkAllowedColumns) {
    const CategoryCase& c = GetParam();
    for (int k = 0; k < c.count; ++k) {
        const ZrnPreset& p = record(k);
        const ZrnPresetPanel& panel = p.panel;
        const int index = c.first + k;
        bool ended = false;
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE("record " + std::to_string(index) + " slider " + std::to_string(s));
            // A slider is free when its first link is 0. From the first free slider on, every
            // slider must be free and hold zeros throughout.
            if (panel.marked[s][0] == 0) {
                ended = true;
                EXPECT_TRUE(allZero(panel.marked[s], sizeof panel.marked[s]));
                EXPECT_TRUE(allZero(panel.linkScaling[s], sizeof panel.linkScaling[s]));
                EXPECT_TRUE(allZero(panel.kDescS[s], kCaptionSize));
                EXPECT_EQ(panel.sliderMin[s], 0.0f);
                EXPECT_EQ(panel.sliderMax[s], 0.0f);
                EXPECT_EQ(panel.sliderCurrent[s], 0.0f);
                continue;
            }
            EXPECT_FALSE(ended) << "slider in use after a free one";
            EXPECT_LE(panel.sliderMin[s], panel.sliderCurrent[s]);
            EXPECT_LE(panel.sliderCurrent[s], panel.sliderMax[s]);
            // A used slider needs a range of non-zero width that contains its current value, plus
            // a caption.
            EXPECT_LT(panel.sliderMin[s], panel.sliderMax[s]);
            EXPECT_GT(std::strlen(panel.kDescS[s]), 0u);
            int n = 0;
            // The list ends at the first 0 or after kLinksPerSlider entries.
            while (n < kLinksPerSlider && panel.marked[s][n] != 0) {
                const int control = panel.marked[s][n];
                // Controls 8 to 247 cover rows 0 to 7 at 30 controls each. For example, 51 gives
                // row 1, column 13, and 81 gives row 2, column 13.
                EXPECT_TRUE(control >= 8 && control <= 247) << control;
                const int row = (control - 8) / 30, column = (control - 8) % 30;
                EXPECT_TRUE(isLinkColumn(column)) << "control " << control;
                if (!contains(c.linksIntoOffRows, index)) {
                    EXPECT_EQ(p.oscOn[row], 1) << "control " << control << " on a row that is off";
                }
                EXPECT_TRUE(std::isfinite(panel.linkScaling[s][n]));
                ++n;
            }
            // A full list with no end mark is allowed only for records listed in sixteenLinkLists.
            if (n == kLinksPerSlider) {
                EXPECT_TRUE(contains(c.sixteenLinkLists, index));
            }
            // Past the list's end, scalings hold 0, or 1 for onesPastListEnd records. An
            // onesInEndEntry slider keeps 1 in entry n alone: for (248, 4), entry n of slider 4
            // holds 1 and the entries after it hold 0.
            const float past = contains(c.onesPastListEnd, index) ? 1.0f : 0.0f;
            const bool oneAtEnd = std::find(c.onesInEndEntry.begin(), c.onesInEndEntry.end(),
                                            std::pair<int, int>(index, s)) != c.onesInEndEntry.end();
            for (int j = n; j < kLinksPerSlider; ++j) {
                EXPECT_EQ(panel.marked[s][j], 0) << "entry " << j;
                EXPECT_EQ(panel.linkScaling[s][j], oneAtEnd && j == n ? 1.0f : past) << "entry " << j;
            }
        }
    }
}

// A slot that holds the empty default program is that program for two
// channels at 44100 Hz with the effect's flags, byte for byte: no name, no
// category, no comment.
TEST_P(CategorySuite, DefaultSlotsHoldTheEmptyProgram) {
    const CategoryCase& c = GetParam();
    // The expected slot is built by the default writer for two channels at 44100 Hz, given flags
    // 0x300, and then compared byte for byte.
    ZrnPreset expected{};
    writeDefaultPreset(&expected, 2, 44100);
    expected.flags = 0x300;
    for (int index : c.defaultRecords)
        EXPECT_EQ(std::memcmp(&record(index - c.first), &expected, sizeof(ZrnPreset)), 0) << index;
}

TEST_P(CategorySuite, LinksIntoOffRowsOnlyWhereListed) {
    const CategoryCase& c = GetParam();
    // Each listed record must really link into a row that is off, so an exception entry that no
    // longer applies fails.
    for (int index : c.linksIntoOffRows) {
        const ZrnPreset& p = record(index - c.first);
        bool found = false;
        for (int s = 0; s < kNumSliders; ++s)
            for (int n = 0; n < kLinksPerSlider && p.panel.marked[s][n]; ++n)
                found |= p.oscOn[(p.panel.marked[s][n] - 8) / 30] == 0;
        EXPECT_TRUE(found) << index;
    }
}

TEST_P(CategorySuite, UnitsCode2AndCodeZeroRowsOnlyWhereListed) {
    const CategoryCase& c = GetParam();
    // Each record listed in unitsCode2 must hold code 2 on at least one row that is on.
    for (int index : c.unitsCode2) {
        const ZrnPreset& p = record(index - c.first);
        bool found = false;
        for (int r = 0; r < kNumRows; ++r) found |= p.oscOn[r] && p.fBtn[r] == 2;
        EXPECT_TRUE(found) << index;
    }
    // Each (record, row) pair must name a row that is on with process 0.
    for (const auto& [index, row] : c.codeZeroRowsNotDry) {
        const ZrnPreset& p = record(index - c.first);
        EXPECT_TRUE(p.oscOn[row] == 1 && p.process[row] == 0) << index << " row " << row;
    }
}

// Test names keep only the letters and digits of the category name, e.g. "Assorted FX" becomes
// AssortedFX.
std::string caseName(const ::testing::TestParamInfo<CategoryCase>& info) {
    std::string name;
    for (char ch : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

// One instance per table entry, under the prefix Factory.
INSTANTIATE_TEST_SUITE_P(Factory, CategorySuite, ::testing::ValuesIn(builtCategories()), caseName);

}  // namespace
