// The 1-based list a process keeps its controls in.
#include <gtest/gtest.h>

#include "host/core/DAEError.h"
#include "host/process/PluginControlList.h"
#include "host/process/PluginControls.h"

namespace {

// Deletion counter that each CountedControl destructor bumps. The dispose test zeroes it before
// counting, because the first test's controls are freed when that test's list goes.
int gDeleted = 0;

// Counts its deletions, made through the base class.
struct CountedControl : CPluginControl_OnOff {
    explicit CountedControl(int32_t id) : CPluginControl_OnOff(id, "Counted", 0, true) {}
    ~CountedControl() override { ++gDeleted; }
};

// Returns the code of a CDAEError that the call throws, or 0 when the call returns normally. Any
// other exception escapes and fails the test.
template <typename Call>
int32_t codeOf(Call call) {
    try {
        call();
    } catch (const CDAEError& e) {
        return e.code;
    }
    return 0;
}

TEST(PluginControlList, OneBasedIndicesAndTheirGuards) {
    CPluginControlList list;
    list.Init();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(codeOf([&] { list.Get(1); }), -7300);
    auto* first = new CountedControl(1);
    auto* second = new CountedControl(2);
    list.Add(first);
    list.Add(second);
    // A null control is refused with -7053 and is not counted, so the count stays 2.
    EXPECT_EQ(codeOf([&] { list.Add(nullptr); }), -7053);
    EXPECT_EQ(list.Count(), 2);

    EXPECT_EQ(list.Get(1), first);
    EXPECT_EQ(list.Get(2), second);
    // Zero, one past the end and both int32 extremes must all fail the same way, in Get and in
    // IsValidIndex.
    for (int32_t bad : {0, 3, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(codeOf([&] { list.Get(bad); }), -7300) << bad;
        EXPECT_FALSE(list.IsValidIndex(bad)) << bad;
    }
    EXPECT_TRUE(list.IsValidIndex(1));
    EXPECT_TRUE(list.IsValidIndex(2));
}

TEST(PluginControlList, DisposeDeletesEveryControlOnce) {
    gDeleted = 0;
    {
        CPluginControlList list;
        list.Dispose();  // empty: nothing to free
        EXPECT_EQ(list.Count(), 0);
        for (int32_t id = 1; id <= 3; ++id) list.Add(new CountedControl(id));
        list.Dispose();
        EXPECT_EQ(gDeleted, 3);
        EXPECT_EQ(list.Count(), 0);
        // A second Dispose on the emptied list deletes nothing more.
        list.Dispose();
        EXPECT_EQ(gDeleted, 3);
        // What the list still holds when it goes is deleted with it.
        list.Add(new CountedControl(4));
    }
    // Four deletions: three from the first Dispose and the one the list's destructor freed.
    EXPECT_EQ(gDeleted, 4);
}

}  // namespace
