// The effect process's chunk table and stem list, and the option sets of
// effect groups and types.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "host/effect/ControlsChunk.h"
#include "host/effect/EffectChunkTable.h"
#include "host/effect/EffectProcessEntryList.h"
#include "host/effect/OptionSet.h"
#include "platform/FourCC.h"

namespace {

constexpr uint32_t kMIDI = fourCC("midi");
constexpr uint32_t kProductChunk = fourCC("Zrnp");

// Reads a length-prefixed string: byte 0 is the length and the characters follow, with no
// terminator.
std::string pascal(const unsigned char* text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

TEST(EffectChunkTable, StartsWithTheControlsChunk) {
    CEffectChunkTable table;
    // A new table holds exactly the controls chunk, at 1-based index 1, and no custom chunks.
    EXPECT_EQ(table.Count(), 1);
    EXPECT_FALSE(table.HasCustomChunks());
    uint32_t id = 0;
    ASSERT_TRUE(table.IndexedChunkID(1, false, &id));
    EXPECT_EQ(id, kControlsChunkID);
    unsigned char name[256] = {};
    ASSERT_TRUE(table.DescribeChunk(kControlsChunkID, name));
    EXPECT_EQ(pascal(name), "Complete Controls State");
    // The length byte is 23, the length of "Complete Controls State".
    EXPECT_EQ(name[0], 23);
}

TEST(EffectChunkTable, HidesTheControlsChunkWhenAsked) {
    CEffectChunkTable table;
    table.AddChunk(kMIDI, "MIDI Connection Data", CEffectChunkTable::kPlaceholderSize);
    table.AddChunk(kProductChunk, "Zarnet Controls Data", CEffectChunkTable::kPlaceholderSize);
    EXPECT_EQ(table.VisibleCount(false), 3);
    // Hiding drops the controls chunk from the count, so 3 becomes 2.
    EXPECT_EQ(table.VisibleCount(true), 2);

    struct Case { int32_t index; bool hidden; bool found; uint32_t id; };
    // With hidden set, indices shift by one: index 1 is 'midi' and index 3 is past the end.
    const Case cases[] = {
        {1, false, true, kControlsChunkID}, {2, false, true, kMIDI}, {3, false, true, kProductChunk},
        {4, false, false, 0}, {1, true, true, kMIDI}, {2, true, true, kProductChunk}, {3, true, false, 0},
        // Indices below 1 never reach into the table, hidden or not.
        {0, true, false, 0}, {0, false, false, 0}, {-1, true, false, 0}, {INT32_MAX, true, false, 0},
        {INT32_MIN, false, false, 0},
    };
    for (const Case& c : cases) {
        // The 0x20202020 sentinel shows that a failed lookup leaves the output value alone.
        uint32_t id = 0x20202020;
        EXPECT_EQ(table.IndexedChunkID(c.index, c.hidden, &id), c.found) << c.index << " " << c.hidden;
        EXPECT_EQ(id, c.found ? c.id : 0x20202020u) << c.index << " " << c.hidden;
    }
}

TEST(EffectChunkTable, ListedSizesOnlyOnceACustomChunkIsAdded) {
    CEffectChunkTable table;
    table.AddChunk(kMIDI, "MIDI Connection Data", CEffectChunkTable::kPlaceholderSize);
    int32_t size = 7;
    EXPECT_FALSE(table.HasCustomChunks());
    // While only placeholder-sized chunks exist, no size is listed and the caller's 7 is left as
    // it was.
    EXPECT_FALSE(table.ListedChunkSize(kMIDI, &size));
    EXPECT_EQ(size, 7);

    table.AddChunk(kProductChunk, "Zarnet Controls Data", 1000);
    EXPECT_TRUE(table.HasCustomChunks());
    ASSERT_TRUE(table.ListedChunkSize(kProductChunk, &size));
    // A declared 1000 lists as 1056, and once a custom chunk exists the placeholder chunk lists as
    // -96.
    EXPECT_EQ(size, 1056);
    ASSERT_TRUE(table.ListedChunkSize(kMIDI, &size));
    EXPECT_EQ(size, -96);
    EXPECT_FALSE(table.ListedChunkSize(fourCC("none"), &size));
    table.AddChunk(fourCC("big "), nullptr, INT32_MAX);
    ASSERT_TRUE(table.ListedChunkSize(fourCC("big "), &size));
    // INT32_MAX lists unchanged rather than having 56 added, so the listed size does not overflow.
    EXPECT_EQ(size, INT32_MAX);

    unsigned char name[256];
    std::memset(name, 0xAA, sizeof name);
    // An unknown ID writes nothing over the 0xAA fill; a chunk added with a null name describes as
    // length 0.
    EXPECT_FALSE(table.DescribeChunk(fourCC("none"), name));
    EXPECT_EQ(name[0], 0xAA);
    ASSERT_TRUE(table.DescribeChunk(fourCC("big "), name));
    EXPECT_EQ(name[0], 0);
}

TEST(EffectChunkTable, LongNamesAreCutTo255Characters) {
    CEffectChunkTable table;
    const std::string longName(300, 'n');
    // The 300-character name is cut to 255, so only bytes 0..255 are written and byte 256 keeps
    // its 0x5A.
    table.AddChunk(kProductChunk, longName.c_str(), 0);
    unsigned char name[257];
    name[256] = 0x5A;
    ASSERT_TRUE(table.DescribeChunk(kProductChunk, name));
    EXPECT_EQ(name[0], 255);
    EXPECT_EQ(name[255], 'n');
    EXPECT_EQ(name[256], 0x5A);
}

// Builds a stem record with a length-prefixed name; the name must be shorter than 256 characters.
protools::SFicPlugInStemInfo stem(int32_t kind, int32_t first, int32_t second, const char* name) {
    protools::SFicPlugInStemInfo info{};
    info.kind = kind;
    info.firstChannel = first;
    info.secondValue = second;
    info.name[0] = static_cast<unsigned char>(std::strlen(name));
    std::memcpy(info.name + 1, name, info.name[0]);
    return info;
}

TEST(EffectProcessEntryList, AnEmptyListLeavesRecordsAlone) {
    CEffectProcessEntryList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetExtraCount(), 0);
    protools::SFicPlugInStemInfo info = stem(9, 9, 9, "keep");
    list.GetStemInfo(0, &info);
    EXPECT_EQ(info.kind, 9);
    EXPECT_EQ(pascal(info.name), "keep");
    int32_t entry = 0, offset = 0;
    EXPECT_FALSE(list.Find(0, &entry, &offset));
    // On failure, Find writes -1 to both the entry and the offset.
    EXPECT_EQ(entry, -1);
    EXPECT_EQ(offset, -1);
    EXPECT_FALSE(list.Contains(0));
}

// Counts destructor runs, so the test can show that the list destroys the stems it owns.
int gStemsDeleted = 0;
struct CountedStem : CEffectStemEntry {
    using CEffectStemEntry::CEffectStemEntry;
    ~CountedStem() override { ++gStemsDeleted; }
};

TEST(EffectProcessEntryList, StemsReportKindsAndChannelRanges) {
    gStemsDeleted = 0;
    {
        CEffectProcessEntryList list;
        list.Add(std::make_unique<CountedStem>(stem(5, 3, 11, "Side"), 2));
        list.Add(std::make_unique<CountedStem>(stem(0, 10, 12, "Off"), 1));
        // A null entry is not stored: the count stays at 3.
        list.Add(nullptr);
        list.Add(std::make_unique<CountedStem>(stem(1, INT32_MAX, 0, "Edge"), 4));
        EXPECT_EQ(list.Count(), 3);

        protools::SFicPlugInStemInfo info = stem(-4, -4, -4, "old");
        list.GetStemInfo(0, &info);
        EXPECT_EQ(info.kind, 1);   // any kind above 1 reads as 1
        EXPECT_EQ(info.firstChannel, 3);
        EXPECT_EQ(info.secondValue, 11);
        EXPECT_EQ(pascal(info.name), "Side");

        info = stem(-4, -4, -4, "old");
        list.GetStemInfo(1, &info);
        // A stem of kind 0 has no channels; only the kind is written and the rest of the record
        // keeps its old values.
        EXPECT_EQ(info.kind, 0);   // no stem: only the kind is written
        EXPECT_EQ(info.firstChannel, -4);
        EXPECT_EQ(pascal(info.name), "old");
        // Index 3 is past the end, -1 is negative and a null record is ignored; none of them
        // changes `info`.
        list.GetStemInfo(3, &info);
        list.GetStemInfo(-1, &info);
        list.GetStemInfo(0, nullptr);
        EXPECT_EQ(info.kind, 0);

        int32_t entry = 0, offset = 0;
        // Stem "Side" covers channels 3..4 (first channel 3, two channels), so channel 4 is entry
        // 0 at offset 1. Channel 5 lies in the gap before "Off" at 10.
        EXPECT_TRUE(list.Find(4, &entry, &offset));
        EXPECT_EQ(entry, 0);
        EXPECT_EQ(offset, 1);
        EXPECT_FALSE(list.Contains(5));
        EXPECT_TRUE(list.Contains(10));
        EXPECT_FALSE(list.Contains(2));
        // A range running past the top of the channel numbers does not wrap.
        EXPECT_TRUE(list.Find(INT32_MAX, &entry, &offset));
        EXPECT_EQ(entry, 2);
        EXPECT_EQ(offset, 0);
        EXPECT_FALSE(list.Contains(INT32_MIN));
        list.SetExtraCount(2);
        EXPECT_EQ(list.GetExtraCount(), 2);
    }
    // Exactly the three stems that were stored are destroyed when the list goes out of scope.
    EXPECT_EQ(gStemsDeleted, 3);
}

TEST(OptionSet, KeepsEachSelectorOnceInOrder) {
    COptionSet options;
    EXPECT_FALSE(options.Contains(7));
    // The duplicate 7 is dropped, and iteration comes back ascending (7, 29, 30, 41), not in
    // insertion order.
    for (int32_t selector : {29, 7, 41, 7, 30}) options.Add(selector);
    EXPECT_EQ(options.Count(), 4);
    EXPECT_TRUE(options.Contains(7));
    EXPECT_FALSE(options.Contains(38));
    EXPECT_EQ(std::vector<int32_t>(options.begin(), options.end()), (std::vector<int32_t>{7, 29, 30, 41}));
}

}  // namespace
