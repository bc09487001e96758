/*
 * Unit tests for three host-core building blocks: the reference-counted DOA::CUnknown base, the
 * pointer set CSet<T> with its process-wide live-count statistic, and CSmartStructure records
 * built from CSmartField members. Tracked records its own destruction through a flag the test
 * owns, so each reference-count test sees exactly which release deletes the object. The
 * smart-structure tests read the global gCurrentSmartStructure. It points at the most recently
 * built structure while that structure lives, and it is null once no structure is alive.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "host/core/CSet.h"
#include "host/core/CSmartStructure.h"
#include "host/core/DOAUnknown.h"

namespace {

// Tells the test when it is deleted.
struct Tracked : DOA::CUnknown {
    // Keeps a pointer to the caller's flag, so the destructor writes to the test's local bool even
    // when the object is deleted from inside a release call.
    explicit Tracked(bool* deletedFlag) : deleted(deletedFlag) {}
    ~Tracked() override { *deleted = true; }
    // The flag must outlive the object; every test passes a local that stays in scope past the
    // final release.
    bool* deleted;
};

// A successful query writes the object as its nondelegating interface and adds a reference, so a
// fresh object at count 1 reaches 2.
TEST(CUnknown, QueryingIUnknownHandsOutTheObjectWithOneMoreReference) {
    bool deleted = false;
    auto* object = new Tracked(&deleted);
    // Starts non-null so the failing queries below prove they actively clear the output.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(object->NondelegatingQueryInterface(DOA::IID_IUnknown, &out), 0);
    EXPECT_EQ(out, static_cast<DOA::INondelegatingUnknown*>(object));
    EXPECT_EQ(object->RefCount(), 2);
    // With no outer object given, the outer unknown is the object itself.
    EXPECT_EQ(object->OuterUnknown(), object);

    // Any other 16 bytes, one differing bit at a time at both ends.
    for (int byte : {0, 8, 15}) {
        DOA::IID other = DOA::IID_IUnknown;
        // Flipping the lowest bit of byte 0, 8 or 15 gives an IID that differs from IID_IUnknown
        // in exactly one bit, so a comparison that checked only part of the 16 bytes would accept
        // one of them.
        other.bytes[byte] ^= 1;
        out = reinterpret_cast<void*>(1);
        // A mismatch returns the failure code, nulls the output and leaves the count at 2.
        EXPECT_EQ(object->NondelegatingQueryInterface(other, &out), static_cast<int32_t>(0x80004002u));
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(object->RefCount(), 2);
    }
    // A null output pointer is refused with kNullPointer and no reference is taken, as the
    // unchanged count of 2 shows.
    EXPECT_EQ(object->NondelegatingQueryInterface(DOA::IID_IUnknown, nullptr), DOA::kNullPointer);
    EXPECT_EQ(object->RefCount(), 2);

    // Each release returns the count left: going from 2 to 1 keeps the object, and going from 1 to
    // 0 runs the destructor and sets the flag.
    EXPECT_EQ(object->NondelegatingRelease(), 1u);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(object->NondelegatingRelease(), 0u);
    EXPECT_TRUE(deleted);
}

// A new object starts with one reference, so a single release deletes it without any AddRef.
TEST(CUnknown, ReleaseOfAFreshObjectDeletesIt) {
    bool deleted = false;
    auto* fresh = new Tracked(&deleted);
    EXPECT_EQ(fresh->NondelegatingRelease(), 0u);
    EXPECT_TRUE(deleted);

    bool kept = false;
    auto* object = new Tracked(&kept);
    // AddRef returns the new count, from 1 to 2.
    EXPECT_EQ(object->NondelegatingAddRef(), 2u);
    EXPECT_EQ(object->NondelegatingRelease(), 1u);
    EXPECT_FALSE(kept);
    object->NondelegatingRelease();
    EXPECT_TRUE(kept);
}

// Pins the 16-byte IID_IUnknown value byte for byte against a literal table.
TEST(CUnknown, IIDUnknownBytes) {
    const uint8_t expected[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
    EXPECT_EQ(std::memcmp(DOA::IID_IUnknown.bytes, expected, 16), 0);
}

// CSet keeps pointers in insertion order, ignores a second Add of the same pointer, and numbers
// members from 1 in GetNth.
TEST(CSet, OrderDuplicatesAndNth) {
    int a = 0, b = 0, c = 0;
    CSet<int> set;
    set.Add(&a);
    set.Add(&a);
    EXPECT_EQ(set.Count(), 1);
    set.Add(&b);
    set.Add(&c);
    EXPECT_EQ(set.GetNth(1), &a);
    EXPECT_EQ(set.GetNth(3), &c);
    // Any index outside 1..Count, including 0, negatives and both int32 extremes, yields null.
    for (int32_t n : {0, -1, 4, INT32_MIN, INT32_MAX}) EXPECT_EQ(set.GetNth(n), nullptr) << n;

    int stranger = 0;
    // Removing a pointer that is not a member changes nothing.
    set.Remove(&stranger);
    EXPECT_EQ(set.Count(), 3);
    set.Remove(&b);   // from the middle
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.GetNth(2), &c);
    EXPECT_FALSE(set.Contains(&b));
    set.Remove(&c);   // the tail: a later add goes after the head
    set.Add(&b);
    std::vector<int*> order;
    // Range-for visits members in stored order; after c is removed and b is re-added, the order is
    // a then b.
    for (int* member : set) order.push_back(member);
    EXPECT_EQ(order, (std::vector<int*>{&a, &b}));

    CSet<int> other;
    other.Add(&c);
    other.Add(&a);
    // AddAll follows the same duplicate rule: a is already present, so only c is appended and
    // becomes the third member.
    set.AddAll(other);
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(set.GetNth(3), &c);
    // Clear empties the set and resets Head to null.
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.Head(), nullptr);
    set.Add(&c);   // usable after clearing
    EXPECT_EQ(set.GetNth(1), &c);
}

// gCSetLiveCount counts live CSets of every element type, and gCSetStatistic.maximum keeps the
// highest count seen since ResetCSetStatistic.
TEST(CSet, StatisticKeepsTheMaximumOfLiveSets) {
    ResetCSetStatistic();
    // Other CSets may already exist, so all counts are checked against this baseline.
    const int32_t live = gCSetLiveCount;
    {
        auto* first = new CSet<int>;
        auto* second = new CSet<char>;
        CSet<void> third;
        delete first;
        delete second;
        EXPECT_EQ(gCSetLiveCount, live + 1);
        // Three sets were alive together at the peak, so the maximum stays at baseline plus 3 even
        // after two of them are deleted.
        EXPECT_EQ(gCSetStatistic.maximum, static_cast<uint32_t>(live + 3));
        CSet<int> fourth;
        // The new set raises the live count only to baseline plus 2, which is below the peak, so
        // the maximum holds.
        EXPECT_EQ(gCSetStatistic.maximum, static_cast<uint32_t>(live + 3));
    }
    // Leaving the block destroys third and fourth, which brings the count back to the baseline.
    EXPECT_EQ(gCSetLiveCount, live);
    EXPECT_STREQ(gCSetStatistic.name, "Maximum # of CSet<T>");
}

// A record with a byte, a double, and our pointer kind.
struct Mixed : CSmartStructure {
    // Each field's kind sets its byte width, and fields are placed back to back with no alignment
    // padding.
    CSmartField flag{SmartFieldKind::Byte};
    CSmartField value{SmartFieldKind::Double};
    CSmartField address{SmartFieldKind::Pointer};
};

// Seven host longs, as the adaptor's custom data declares them.
struct SevenLongs : CSmartStructure {
    CSmartField f0{SmartFieldKind::Long}, f1{SmartFieldKind::Long}, f2{SmartFieldKind::Long},
        f3{SmartFieldKind::Long}, f4{SmartFieldKind::Long}, f5{SmartFieldKind::Long},
        f6{SmartFieldKind::Long};
};

TEST(CSmartStructure, FieldsArePackedInDeclarationOrder) {
    Mixed mixed;
    EXPECT_EQ(mixed.flag.Offset(), 0);
    // The byte takes offset 0 with width 1, so the double starts at 1 rather than at an aligned 8,
    // and the pointer follows at 1 + 8 = 9.
    EXPECT_EQ(mixed.value.Offset(), 1);
    EXPECT_EQ(mixed.address.Offset(), 9);
    EXPECT_EQ(mixed.Length(), 9 + static_cast<int32_t>(sizeof(void*)));
    EXPECT_EQ(mixed.flag.Owner(), &mixed);

    SevenLongs longs;
    // Each long is 4 bytes wide, so f6 starts at 6 * 4 = 24 and the structure ends at 28.
    EXPECT_EQ(longs.f6.Offset(), 24);
    EXPECT_EQ(longs.Length(), 28);
    // mixed is still alive, yet the global names longs, the structure built most recently.
    EXPECT_EQ(gCurrentSmartStructure, &longs);
}

// A plain CSmartStructure has a layout but no storage: sets are dropped, and gets return fixed
// defaults of 0 for numbers, 255 for a byte and null for a pointer, also through the structure's
// own GetByte.
TEST(CSmartStructure, APlainStructureStoresNothing) {
    struct IntAndFloat : CSmartStructure {
        CSmartField i{SmartFieldKind::Int};
        CSmartField f{SmartFieldKind::Float};
    } record;
    record.i.SetInt(77);
    record.f.SetFloat(2.5f);
    EXPECT_EQ(record.i.GetInt(), 0);
    EXPECT_EQ(record.f.GetFloat(), 0.0f);
    EXPECT_EQ(record.i.GetByte(), 255);
    EXPECT_EQ(record.i.GetPointer(), nullptr);
    EXPECT_EQ(record.GetByte(nullptr), 255);
}

TEST(CSmartStructure, AFieldWithoutAStructureDeclaresNothing) {
    { Mixed gone; }
    EXPECT_EQ(gCurrentSmartStructure, nullptr);
    // A field built while no structure is current has no owner and, like a plain structure, keeps
    // no value.
    CSmartField orphan(SmartFieldKind::Int);
    EXPECT_EQ(orphan.Owner(), nullptr);
    orphan.SetInt(5);
    EXPECT_EQ(orphan.GetInt(), 0);
}

}  // namespace
