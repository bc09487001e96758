// The four conversions between host control values and control ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/core/ControlValueMapping.h"

namespace {

// kBottom and kTop are the ends of the host's 32-bit value range; every table below checks that
// they land on the ends of the control range, or on the far end when the range is reversed.
constexpr int32_t kBottom = INT32_MIN;
constexpr int32_t kTop = INT32_MAX;

// Host value 0 sits at the middle of the host range, so it gives 5 in 0..10 and rounds up to 1 in
// 0..1, while -1 still gives 0. A reversed range such as 10..0 sends kBottom to 10, and a range of
// one value such as 7..7 answers 7 for any input.
TEST(ControlValueMapping, IntegerRanges) {
    const struct {
        int32_t value, min, max, expected;
    } toInt[] = {
        {kBottom, 0, 10, 0}, {kTop, 0, 10, 10}, {0, 0, 10, 5}, {0, 0, 1, 1}, {-1, 0, 1, 0},
        // Reversed and degenerate ranges, and the whole 32-bit range.
        {kBottom, 10, 0, 10}, {kTop, 10, 0, 0}, {12345, 7, 7, 7},
        {kBottom, kBottom, kTop, kBottom}, {kTop, kBottom, kTop, kTop},
    };
    for (const auto& c : toInt) {
        EXPECT_EQ(LongToIntRange(c.value, c.min, c.max), c.expected) << c.value << " " << c.min << ".." << c.max;
    }
    // In the opposite direction, step 5 of 0..10 is the middle and gives host 0. The values -3 and
    // 11 lie outside 0..10 and clamp to kBottom and kTop.
    const struct {
        int32_t value, min, max, expected;
    } toLong[] = {
        {0, 0, 10, kBottom}, {10, 0, 10, kTop}, {5, 0, 10, 0}, {-3, 0, 10, kBottom}, {11, 0, 10, kTop},
        {kBottom, kBottom, kTop, kBottom}, {kTop, kBottom, kTop, kTop},
        // An empty range has no quotient; a reversed one sends values above max to the top.
        {4, 4, 4, kBottom}, {5, 10, 0, kTop},
    };
    for (const auto& c : toLong) {
        EXPECT_EQ(IntRangeToLong(c.value, c.min, c.max), c.expected) << c.value << " " << c.min << ".." << c.max;
    }
}

// Each step of a small range must survive the trip to a host value and back, so rounding in either
// conversion can never move a control by one step.
TEST(ControlValueMapping, EveryStepOfSmallRangesComesBack) {
    for (int32_t max : {1, 2, 7, 10, 127, 1000}) {
        for (int32_t i = 0; i <= max; ++i) {
            ASSERT_EQ(LongToIntRange(IntRangeToLong(i, 0, max), 0, max), i) << i << " of " << max;
        }
    }
    // Pins one exact host value, so a change in the rounding of interior steps shows up even when
    // the round trip above still passes.
    EXPECT_EQ(IntRangeToLong(3, 0, 7), -306783378);
}

TEST(ControlValueMapping, DoubleRanges) {
    // Host 0 lies 2^31 steps above kBottom out of 2^32 - 1, which gives 2^31 / (2^32 - 1) =
    // 0.50000000011641532 and not exactly 0.5.
    EXPECT_EQ(LongToDoubleRange(0, 0, 1), 0.50000000011641532);
    EXPECT_EQ(LongToDoubleRange(kBottom, 0, 1), 0.0);
    EXPECT_EQ(LongToDoubleRange(kTop, 0, 1), 1.0);
    EXPECT_EQ(LongToDoubleRange(kTop, 1, 0), 0.0);
    // An empty double range answers its only value, whatever the host value.
    EXPECT_EQ(LongToDoubleRange(123, -2.5, -2.5), -2.5);

    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value, min, max;
        int32_t expected;
    } cases[] = {
        {0, 0, 1, kBottom}, {1, 0, 1, kTop}, {0.5, 0, 1, 0}, {2, 0, 1, kTop}, {0.25, 1, 0, 1073741823},
        {-1, 0, 1, kBottom}, {2, 1, 0, kBottom}, {-1, 1, 0, kTop},
        // Values that are not finite never reach the integer conversion.
        {inf, 0, 1, kTop}, {-inf, 0, 1, kBottom}, {inf, 1, 0, kBottom},
        {std::numeric_limits<double>::quiet_NaN(), 0, 1, kBottom},
        {std::numeric_limits<double>::quiet_NaN(), 1, 0, kBottom},
        {0.5, 0.5, 0.5, kBottom},
    };
    // In the reversed range 1..0, the value 0.25 is three quarters of the way from 1 to 0, so it
    // maps above the host middle to 1073741823. Values past either end clamp to kBottom or kTop.
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleRangeToLong(c.value, c.min, c.max), c.expected) << c.value << " " << c.min << ".." << c.max;
    }
}

}  // namespace
