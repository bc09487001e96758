// The controls chunk 'elck' over a control list shaped like the product's
// process: control 1 the on/off master bypass 'bypa', then seven linear
// level controls 0.0 to 1.0 with the numeric IDs 2 to 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

#include "host/effect/ControlsChunk.h"
#include "host/process/PluginControlList.h"
#include "host/process/PluginControls.h"
#include "platform/FourCC.h"

namespace {

// The bypass ID, whose four characters are also its chunk key.
constexpr uint32_t kBypassID = fourCC("bypa");

// The fixture sets up eight controls at 1-based indices. Index 1 is the bypass; indices 2 to 8 are
// levels with defaults of 0.1 × ID, i.e. 0.2 to 0.8. Control 1 is excluded from the chunk before
// each test.
class ControlsChunkTest : public testing::Test {
protected:
    void SetUp() override {
        controls.Init();
        controls.Add(new CPluginControl_OnOff(static_cast<int32_t>(kBypassID), "Master Bypass\nMastrByp", 0, true));
        for (int32_t id = 2; id <= 8; ++id) {
            controls.Add(new CPluginControl_LinearLevel(id, "Parameter", 0.0, 1.0, 0.0001, 0.1 * id, true,
                                                        &gUnitPrefixes[5], &gUnitPrefixes[kUnitPrefixCount - 1]));
        }
        // Sets each control to its default, so each test starts from known values.
        for (int32_t i = 1; i <= controls.Count(); ++i) {
            controls.Get(i)->SetValue(controls.Get(i)->GetDefaultValue());
        }
        // Excluding index 1 succeeds because that control is discrete and has a nonzero ID.
        ASSERT_TRUE(chunk.ExcludeMasterBypass(controls, 1));
    }

    CPluginControl_Continuous& level(int32_t index) { return *AsContinuous(controls.Get(index)); }
    void setLevel(int32_t index, double value) {
        // Converts a 0.0 to 1.0 level into the control's integer host value before setting it.
        level(index).SetValue(level(index).ContinuousToControl(value));
    }

    // A chunk written from the current values.
    std::vector<uint8_t> written() {
        // GetSize sets the buffer length. The chunk ID is filled in first, and Write must return 0
        // after filling in the rest.
        std::vector<uint8_t> bytes(static_cast<size_t>(chunk.GetSize(controls)));
        auto* header = reinterpret_cast<protools::SFicPlugInChunk*>(bytes.data());
        header->chunkID = kControlsChunkID;
        EXPECT_EQ(chunk.Write(controls, header), 0);
        return bytes;
    }
    static protools::SFicPlugInChunk* header(std::vector<uint8_t>& bytes) {
        return reinterpret_cast<protools::SFicPlugInChunk*>(bytes.data());
    }

    // Restores a chunk, recording what reaches the process's setter.
    std::map<int32_t, int32_t> restore(std::vector<uint8_t>& bytes) {
        std::map<int32_t, int32_t> set;
        // The setter callback receives a control index and its new host value. It records the pair
        // and also applies it, so later reads show the restored value.
        chunk.Restore(controls, header(bytes), 1, [&](int32_t index, int32_t value) {
            set[index] = value;
            controls.Get(index)->SetValue(value);
            return 0;
        });
        return set;
    }
    bool equal(std::vector<uint8_t>& bytes) {
        // Starts at 2 so a Compare that never writes the result cannot pass as equal; only 1
        // counts as equal.
        uint8_t result = 2;
        EXPECT_EQ(chunk.Compare(controls, header(bytes), 1, &result), 0);
        return result == 1;
    }

    CPluginControlList controls;
    CControlsChunk chunk;
};

TEST(ControlsChunkKey, IsTheIDsCharactersUpToTheFirstZeroByte) {
    // The key is the ID's bytes from the high byte down, stopping at the first zero. ID 2 starts
    // with a zero byte and gives an empty key. In 0x41420043 the third byte is zero, so the last
    // byte is dropped and two characters remain. A key with no zero byte keeps all four bytes,
    // even non-printing ones.
    EXPECT_EQ(ControlsChunkKey(static_cast<int32_t>(fourCC("bypa"))), "bypa");
    EXPECT_EQ(ControlsChunkKey(2), "");
    EXPECT_EQ(ControlsChunkKey(0), "");
    EXPECT_EQ(ControlsChunkKey(0x41420043), "AB");
    EXPECT_EQ(ControlsChunkKey(static_cast<int32_t>(0xFF010203u)), "\xFF\x01\x02\x03");
}

TEST_F(ControlsChunkTest, HoldsSevenDoublesWithEmptyNamesAndNoBypass) {
    // The seven levels have numeric IDs whose keys are empty, so they are stored as unnamed
    // doubles: 4 + 7 × 12 + 56 = 144 bytes.
    EXPECT_EQ(chunk.SavableCount(controls), 7);
    EXPECT_EQ(chunk.GetSize(controls), 144);
    std::vector<uint8_t> bytes = written();
    EXPECT_EQ(header(bytes)->size, 144);
    const ChunkDataParser& parser = chunk.Parser();
    ASSERT_EQ(parser.Count(), 7);
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(parser.NameAt(i), "");
        EXPECT_EQ(parser.KindAt(i), kChunkValueDouble);
    }
    // The body: marker, then "d_" entries of 12 bytes; no "bypa" anywhere.
    EXPECT_EQ(std::memcmp(bytes.data() + 56, "\x01\x01\x01\x01", 4), 0);
    // The first entry starts with the double tag and an empty name's zero, padded to four bytes.
    EXPECT_EQ(std::memcmp(bytes.data() + 60, "d_\0\0", 4), 0);
    // The excluded bypass key appears nowhere in the chunk.
    EXPECT_EQ(std::search(bytes.begin(), bytes.end(), "bypa", "bypa" + 4), bytes.end());

    // The size is computed once: still 144 after the values change.
    for (int32_t i = 2; i <= 8; ++i) setLevel(i, 0.9);
    // The size stays 144 after the values change, because it is computed once.
    EXPECT_EQ(chunk.GetSize(controls), 144);
}

// Unnamed entries are matched to the savable controls by position. The bypass is set to INT32_MAX
// to show that the restore never touches it.
TEST_F(ControlsChunkTest, RestoresEachControlFromItsEntryInOrder) {
    const double stored[] = {0.11, 0.22, 0.33, 0.44, 0.55, 0.66, 0.77};
    for (int32_t i = 2; i <= 8; ++i) setLevel(i, stored[i - 2]);
    std::vector<uint8_t> bytes = written();
    for (int32_t i = 2; i <= 8; ++i) setLevel(i, 0.0);
    controls.Get(1)->SetValue(INT32_MAX);

    std::map<int32_t, int32_t> set = restore(bytes);
    EXPECT_EQ(set.size(), 7u);
    EXPECT_EQ(set.count(1), 0u);
    for (int32_t i = 2; i <= 8; ++i) {
        EXPECT_EQ(set[i], level(i).ContinuousToControl(stored[i - 2])) << i;
        EXPECT_NEAR(level(i).GetContinuousValue(), stored[i - 2], 1e-9) << i;
    }
    EXPECT_EQ(controls.Get(1)->GetValue(), INT32_MAX);   // the bypass is not in the chunk
}

TEST_F(ControlsChunkTest, AMissingEntryLeavesItsControl) {
    for (int32_t i = 2; i <= 8; ++i) setLevel(i, 0.5);
    std::vector<uint8_t> bytes = written();
    // Cut the last entry off: controls 2..7 come back, control 8 keeps its value.
    header(bytes)->size -= 12;
    for (int32_t i = 2; i <= 8; ++i) setLevel(i, 0.25);
    std::map<int32_t, int32_t> set = restore(bytes);
    EXPECT_EQ(set.size(), 6u);
    for (int32_t i = 2; i <= 7; ++i) EXPECT_NEAR(level(i).GetContinuousValue(), 0.5, 1e-9) << i;
    EXPECT_NEAR(level(8).GetContinuousValue(), 0.25, 1e-9);

    // A body without the marker restores nothing.
    bytes = written();
    // Offsets 56 to 59 hold the marker, so clearing byte 59 breaks it and the whole body is
    // ignored.
    bytes[59] = 0;
    EXPECT_TRUE(restore(bytes).empty());
}

TEST_F(ControlsChunkTest, StoredValuesAreMappedIntoTheControlsRange) {
    // An untrusted chunk: an out-of-range double and a NaN.
    ChunkDataParser& parser = chunk.Parser();
    // Builds a chunk by hand so stored values can lie outside the levels' 0.0 to 1.0 range.
    parser.Clear();
    parser.AddDouble("", 7.5);
    parser.AddDouble("", std::numeric_limits<double>::quiet_NaN());
    std::vector<uint8_t> bytes(static_cast<size_t>(parser.GetChunkSize()));
    ASSERT_EQ(parser.WriteChunk(header(bytes)), 0);
    header(bytes)->chunkID = kControlsChunkID;
    std::map<int32_t, int32_t> set = restore(bytes);
    ASSERT_EQ(set.size(), 2u);
    // 7.5 lies above the range and maps to the top host value, INT32_MAX; the NaN maps to
    // INT32_MIN. The two entries go to the first two savable controls, 2 and 3.
    EXPECT_EQ(set[2], INT32_MAX);
    EXPECT_EQ(set[3], INT32_MIN);
}

TEST_F(ControlsChunkTest, ComparesByValueText) {
    std::vector<uint8_t> bytes = written();
    // Compare returns 0 and sets the result to 1 when the chunk matches the current values.
    EXPECT_TRUE(equal(bytes));

    // Another chunk ID is never compared.
    header(bytes)->chunkID = fourCC("midi");
    setLevel(4, 0.9);
    EXPECT_TRUE(equal(bytes));
    header(bytes)->chunkID = kControlsChunkID;
    EXPECT_FALSE(equal(bytes));

    // A value that differs in the host value but not in its text is equal.
    setLevel(4, 0.4);
    bytes = written();
    const int32_t before = level(4).GetValue();
    level(4).SetValue(before + 1);
    char a[256] = {}, b[256] = {};
    level(4).GetValueString(a, 255, before);
    level(4).GetValueString(b, 255, before + 1);
    ASSERT_STREQ(a, b);
    EXPECT_TRUE(equal(bytes));

    // The bypass is left out of the comparison.
    controls.Get(1)->SetValue(INT32_MAX);
    EXPECT_TRUE(equal(bytes));
}

// Discrete controls with four-character IDs are stored as longs under their keys. "mode" starts at
// 2 in 0 to 5, "loop" starts on, and the bypass at index 1 is excluded.
TEST(ControlsChunk, DiscreteControlsAreStoredAsIntegersAndComparedByValue) {
    CPluginControlList controls;
    controls.Init();
    controls.Add(new CPluginControl_OnOff(static_cast<int32_t>(fourCC("bypa")), "Bypass", 0, true));
    controls.Add(new CPluginControl_Discrete(static_cast<int32_t>(fourCC("mode")), "Mode", 0, 5, 2, true));
    controls.Add(new CPluginControl_OnOff(static_cast<int32_t>(fourCC("loop")), "Loop", 1, true));
    for (int32_t i = 1; i <= controls.Count(); ++i) controls.Get(i)->SetValue(controls.Get(i)->GetDefaultValue());
    CControlsChunk chunk;
    ASSERT_TRUE(chunk.ExcludeMasterBypass(controls, 1));
    auto* mode = AsDiscrete(controls.Get(2));

    std::vector<uint8_t> bytes(static_cast<size_t>(chunk.GetSize(controls)));
    auto* header = reinterpret_cast<protools::SFicPlugInChunk*>(bytes.data());
    header->chunkID = kControlsChunkID;
    ASSERT_EQ(chunk.Write(controls, header), 0);
    ASSERT_EQ(chunk.Parser().Count(), 2);
    EXPECT_EQ(chunk.Parser().NameAt(0), "mode");
    EXPECT_EQ(chunk.Parser().KindAt(0), kChunkValueLong);
    EXPECT_EQ(chunk.Parser().NameAt(1), "loop");

    uint8_t equal = 0;
    chunk.Compare(controls, header, 1, &equal);
    EXPECT_EQ(equal, 1);
    // Discrete controls compare by value, so moving mode from 2 to 3 makes the chunk unequal.
    mode->SetValue(mode->DiscreteToControl(3));
    chunk.Compare(controls, header, 1, &equal);
    EXPECT_EQ(equal, 0);

    // Restored by key: the stored 2 comes back.
    chunk.Restore(controls, header, 1, [&](int32_t index, int32_t value) {
        controls.Get(index)->SetValue(value);
        return 0;
    });
    EXPECT_EQ(mode->GetDiscreteValue(), 2);

    // Entries under their own keys are found in any order, each once; an
    // entry of the wrong kind restores nothing.
    ChunkDataParser& parser = chunk.Parser();
    // In this chunk "loop" comes first and "mode" appears twice. Each control takes the first
    // entry with its key: mode gets 4, not 5, and loop's stored 0 becomes the host value
    // INT32_MIN.
    parser.Clear();
    parser.AddLong("loop", 0);
    parser.AddLong("mode", 4);
    parser.AddLong("mode", 5);
    std::vector<uint8_t> reordered(static_cast<size_t>(parser.GetChunkSize()));
    auto* other = reinterpret_cast<protools::SFicPlugInChunk*>(reordered.data());
    ASSERT_EQ(parser.WriteChunk(other), 0);
    std::map<int32_t, int32_t> set;
    chunk.Restore(controls, other, 1, [&](int32_t index, int32_t value) {
        set[index] = value;
        return 0;
    });
    EXPECT_EQ(set, (std::map<int32_t, int32_t>{{2, mode->DiscreteToControl(4)}, {3, INT32_MIN}}));

    parser.Clear();
    // A double stored under "mode" is the wrong kind for a discrete control, so nothing is
    // restored.
    parser.AddDouble("mode", 3.0);
    ASSERT_EQ(parser.WriteChunk(other), 0);
    set.clear();
    chunk.Restore(controls, other, 1, [&](int32_t index, int32_t value) {
        set[index] = value;
        return 0;
    });
    EXPECT_TRUE(set.empty());
}

TEST(ControlsChunk, OnlyADiscreteControlWithAnIDBecomesTheExcludedBypass) {
    CPluginControlList controls;
    controls.Init();
    controls.Add(new CPluginControl_OnOff(0, "No ID", 0, true));
    controls.Add(new CPluginControl_LinearLevel(5, "Level", 0.0, 1.0, 0.01, 0.5, true, nullptr, nullptr));
    controls.Add(new CPluginControl_OnOff(static_cast<int32_t>(fourCC("bypa")), "Bypass", 0, true));
    CControlsChunk chunk;
    // A control with ID 0, a continuous control, a missing index (4) and index 0 are all refused,
    // and none of them are recorded as excluded.
    EXPECT_FALSE(chunk.ExcludeMasterBypass(controls, 1));
    EXPECT_FALSE(chunk.ExcludeMasterBypass(controls, 2));
    EXPECT_FALSE(chunk.ExcludeMasterBypass(controls, 4));
    EXPECT_FALSE(chunk.ExcludeMasterBypass(controls, 0));
    EXPECT_EQ(chunk.ExcludedCount(), 0);
    // Only the on/off control with an ID is accepted, leaving 2 of the 3 controls savable.
    EXPECT_TRUE(chunk.ExcludeMasterBypass(controls, 3));
    EXPECT_EQ(chunk.SavableCount(controls), 2);

    // A process whose only control is the bypass has nothing to save.
    CPluginControlList bypassOnly;
    bypassOnly.Init();
    bypassOnly.Add(new CPluginControl_OnOff(static_cast<int32_t>(fourCC("bypa")), "Bypass", 0, true));
    CControlsChunk onlyBypass;
    ASSERT_TRUE(onlyBypass.ExcludeMasterBypass(bypassOnly, 1));
    EXPECT_EQ(onlyBypass.SavableCount(bypassOnly), 0);
}

TEST(ControlsChunk, StoredValueRefusesIndicesWithoutAControl) {
    CPluginControlList controls;
    controls.Init();
    controls.Add(new CPluginControl_OnOff(static_cast<int32_t>(fourCC("bypa")), "Bypass", 0, true));
    CControlsChunk chunk;
    bool found = true;
    int32_t value = 0;
    for (int32_t index : {0, 2, -1}) {
        // Only index 1 exists, so 0, 2 and -1 all return kBadControl and clear `found`.
        EXPECT_EQ(chunk.StoredValue(controls, index, &found, &value), CControlsChunk::kBadControl) << index;
        EXPECT_FALSE(found);
    }
    // With no chunk loaded, StoredValue for a real control returns 0 but finds nothing.
    chunk.Load(nullptr);
    EXPECT_EQ(chunk.StoredValue(controls, 1, &found, &value), 0);
    EXPECT_FALSE(found);
}

}  // namespace
