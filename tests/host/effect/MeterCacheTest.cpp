// The meter cache: refresh pacing on the test clock, peaks held between
// readers, real-time refresh only after a render, clearing, meter lookup.
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "host/effect/MeterCache.h"
#include "platform/mac/MacToolbox.h"
#include "platform/protools/ProToolsAbi.h"

namespace {

// The test clock: SetUp resets it to 1000 and installs testTick as the tick source, and each test
// moves it by hand to decide when the cache may refresh again.
uint32_t gTick = 1000;
uint32_t testTick() { return gTick; }

// A process's meter source: values and clips set by the test, each refresh
// counted; the meters-updated flag is the real one a render would raise.
class MeterSourceDouble : public IMeterSource {
public:
    // Answers false without touching key while hasType is false, which lets a test check that the
    // cache keeps the type key it already had.
    bool GetMeterTypeKey(int32_t* key) override {
        if (!hasType) return false;
        *key = typeKey;
        return true;
    }
    // Copies at most min(count, 3) values and clips, and counts every call in updates, so a test
    // can tell a real refresh from a value served out of the cache's records.
    void UpdateMeters(int32_t* values, uint8_t* clips, int32_t count) override {
        ++updates;
        for (int32_t i = 0; i < count && i < static_cast<int32_t>(source.size()); ++i) {
            values[i] = source[static_cast<size_t>(i)];
            clips[i] = sourceClips[static_cast<size_t>(i)];
        }
    }
    // Take clears the flag; after a refresh the test expects Peek to answer false.
    bool TakeMetersUpdated() override { return rendered.Take(); }

    bool hasType = true;
    int32_t typeKey = protools::kTypeKeyAudioSuite;
    std::array<int32_t, 3> source{};
    std::array<uint8_t, 3> sourceClips{};
    // Raised by a render, or by the test standing in for one; with the RTAS type key the cache
    // refreshes only after it is raised.
    CMetersUpdatedFlag rendered;
    int updates = 0;
};

class MeterCacheTest : public testing::Test {
protected:
    // The old tick source is kept so that TearDown can put it back; otherwise later tests would
    // still read this fixture's clock.
    void SetUp() override {
        gTick = 1000;
        previous = mac::setTickSource(&testTick);
    }
    void TearDown() override { mac::setTickSource(previous); }

    // A cache with three meters L, R, L bound to the double.
    void bind(int32_t key = protools::kTypeKeyAudioSuite) {
        // Meters are numbered from 1, so the kinds come out as 1:L, 2:R, 3:L; the type codes 'a',
        // 'b' and 'c' let GetMeter show which record it returned.
        source.typeKey = key;
        cache.AddMeter("Left", 'L', 'a');
        cache.AddMeter("Right", 'R', 'b');
        cache.AddMeter("Left 2", 'L', 'c');
        cache.SetProcess(&source);
    }
    int32_t readOne(int8_t reader, int32_t index) {
        // Starts at -1 so a test can see that the cache wrote an answer, including an answer of 0.
        int32_t out = -1;
        cache.ReadMeters(reader, values.data(), clips.data(), 3, index, &out, false);
        return out;
    }
    void readAll(int8_t reader) {
        cache.ReadMeters(reader, values.data(), clips.data(), 3, CMeterCache::kAllMeters, nullptr, false);
    }

    mac::TickSource previous = nullptr;
    MeterSourceDouble source;
    CMeterCache cache;
    std::array<int32_t, 3> values{};
    std::array<uint8_t, 3> clips{};
};

TEST_F(MeterCacheTest, WithoutMetersEveryCountIsZeroAndReadsAnswerZero) {
    cache.SetProcess(&source);
    EXPECT_EQ(cache.GetNumMeters(), 0);
    for (char kind : {'L', 'R', '\0', 'x'}) EXPECT_EQ(cache.CountMetersOfType(kind), 0) << kind;
    EXPECT_EQ(cache.FindMeterOfType('L', 1), 0);
    EXPECT_EQ(cache.GetMeter(1), nullptr);

    // The product's processes have no meter slots at all: null arrays.
    for (int32_t index : {0, 1, 54, -2}) {
        int32_t out = -1;
        cache.ReadMeters(CMeterCache::kProcessReader, nullptr, nullptr, 0, index, &out, false);
        EXPECT_EQ(out, 0) << index;
    }
    EXPECT_EQ(source.updates, 0);
    // No expectation follows: these calls pass by returning with null arrays and a count of 0, one
    // reading every meter and one with the clear flag set.
    cache.ReadMeters(CMeterCache::kProcessReader, nullptr, nullptr, 0, CMeterCache::kAllMeters, nullptr, false);
    cache.ReadMeters(CMeterCache::kProcessReader, nullptr, nullptr, 0, 0, nullptr, true);
}

// FindMeterOfType(kind, n) answers the number of the nth meter of that kind, or 0 when there is
// none; with L, R, L the second L is meter 3, and n = 0 also answers 0.
TEST_F(MeterCacheTest, FindsMetersByKind) {
    bind();
    EXPECT_EQ(cache.CountMetersOfType('L'), 2);
    EXPECT_EQ(cache.CountMetersOfType('R'), 1);
    EXPECT_EQ(cache.FindMeterOfType('L', 1), 1);
    EXPECT_EQ(cache.FindMeterOfType('L', 2), 3);
    EXPECT_EQ(cache.FindMeterOfType('L', 3), 0);
    EXPECT_EQ(cache.FindMeterOfType('R', 1), 2);
    EXPECT_EQ(cache.FindMeterOfType('L', 0), 0);
    ASSERT_NE(cache.GetMeter(3), nullptr);
    EXPECT_EQ(cache.GetMeter(3)->typeCode, 'c');
    EXPECT_EQ(cache.GetMeter(4), nullptr);
}

TEST_F(MeterCacheTest, IndexOutsideTheMetersAnswersZeroAndReadsNothing) {
    bind();
    source.source = {50, 60, 70};
    // The extremes show that no index, however far out of range, reaches a meter or triggers a
    // refresh; index 2 then reads 60 with a single refresh.
    for (int32_t index : {0, 4, 54, -2, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(readOne(CMeterCache::kProcessReader, index), 0) << index;
    }
    EXPECT_EQ(source.updates, 0);
    EXPECT_EQ(readOne(CMeterCache::kProcessReader, 2), 60);
    EXPECT_EQ(source.updates, 1);
}

// A refresh needs at least two ticks since the last one. The refresh at 1000 reads 50; reads at
// 1000 and 1001 are served the held 50 even though the source now holds 80; at 1002 the cache
// refreshes and reads 80.
TEST_F(MeterCacheTest, ReadsWithinTwoTicksShareOneRefresh) {
    bind();
    source.source = {50, 0, 0};
    EXPECT_EQ(readOne(101, 1), 50);
    source.source = {80, 0, 0};
    EXPECT_EQ(readOne(101, 1), 50);   // same tick: held value
    gTick += 1;
    EXPECT_EQ(readOne(101, 1), 50);   // one tick later: still held
    readAll(101);
    EXPECT_EQ(values[0], 50);
    EXPECT_EQ(source.updates, 1);
    gTick += 1;
    EXPECT_EQ(readOne(101, 1), 80);
    EXPECT_EQ(source.updates, 2);
}

// The tick gap is taken with unsigned wrap-around: from 0xFFFFFFFF to 0 is one tick, so 10 is
// still held, and to 1 is two ticks, so the cache refreshes and reads 20.
TEST_F(MeterCacheTest, PacingHoldsAcrossTheTickCounterWrapping) {
    bind();
    gTick = 0xFFFFFFFFu;
    source.source = {10, 0, 0};
    EXPECT_EQ(readOne(101, 1), 10);
    source.source = {20, 0, 0};
    gTick = 0;   // one tick later, wrapped
    EXPECT_EQ(readOne(101, 1), 10);
    gTick = 1;   // two ticks later
    EXPECT_EQ(readOne(101, 1), 20);
    EXPECT_EQ(source.updates, 2);
}

// When reader 7 forces a refresh, it is first served the peak held for the previous reader (50),
// and held becomes the fresh value (30), which reader 7 sees on its next refresh.
TEST_F(MeterCacheTest, AnotherReaderSeesThePeakHeldForIt) {
    bind();
    source.source = {50, 5, 0};
    EXPECT_EQ(readOne(101, 1), 50);
    source.source = {30, 5, 0};
    gTick += 2;
    EXPECT_EQ(readOne(7, 1), 50);   // held peak of reader 101
    ASSERT_NE(cache.GetMeter(1), nullptr);
    EXPECT_EQ(cache.GetMeter(1)->held, 30);
    gTick += 2;
    EXPECT_EQ(readOne(7, 1), 30);

    // Reading every meter passes held peaks on the same way.
    source.source = {90, 40, 0};
    gTick += 2;
    readAll(7);
    source.source = {10, 45, 0};
    gTick += 2;
    readAll(101);
    EXPECT_EQ(values[0], 90);
    EXPECT_EQ(values[1], 45);   // fresh value higher than the one held
    EXPECT_EQ(cache.GetMeter(1)->held, 10);
}

// With a single reader there is no peak to hand over, so each refresh serves the fresh values even
// when they are lower than before.
TEST_F(MeterCacheTest, OneReaderAlwaysSeesFreshValues) {
    bind();
    source.source = {50, 20, 0};
    readAll(101);
    source.source = {30, 10, 0};
    gTick += 2;
    readAll(101);
    EXPECT_EQ(values[0], 30);
    EXPECT_EQ(values[1], 10);
    source.source = {25, 10, 0};
    gTick += 2;
    EXPECT_EQ(readOne(101, 1), 25);
}

TEST_F(MeterCacheTest, RealTimeMetersRefreshOnlyAfterARender) {
    // With the RTAS key nothing is read from the source until a render raises the flag; until then
    // the answer is the record's starting 0.
    bind(protools::kTypeKeyRTAS);
    source.source = {40, 0, 0};
    EXPECT_EQ(readOne(101, 1), 0);   // nothing rendered yet: the held 0
    EXPECT_EQ(source.updates, 0);

    source.rendered.Set();
    gTick += 2;
    EXPECT_EQ(readOne(101, 1), 40);
    EXPECT_FALSE(source.rendered.Peek());   // the refresh took the flag

    source.source = {70, 0, 0};
    // A thousand ticks with no render still give no refresh, so 40 stays even though the source
    // now holds 70.
    gTick += 1000;
    EXPECT_EQ(readOne(101, 1), 40);
    readAll(101);
    EXPECT_EQ(values[0], 40);
    EXPECT_EQ(source.updates, 1);

    // The render runs on its own thread and only raises the flag.
    std::thread render([&] { source.rendered.Set(); });
    render.join();
    EXPECT_EQ(readOne(101, 1), 70);

    // An AudioSuite process refreshes on time alone.
    MeterSourceDouble offline;
    // This cache's source keeps the default AudioSuite key and never raises its flag, yet the
    // first read returns 33.
    CMeterCache offlineCache;
    offlineCache.AddMeter("Left", 'L', 'a');
    offlineCache.SetProcess(&offline);
    offline.source = {33, 0, 0};
    int32_t out = 0;
    offlineCache.ReadMeters(101, values.data(), clips.data(), 3, 1, &out, false);
    EXPECT_EQ(out, 33);
}

// SetProcess takes the type key from a process that reports one; the untyped process leaves the
// earlier RTAS key in place.
TEST_F(MeterCacheTest, TheTypeKeyComesFromTheProcessWhenItHasAType) {
    source.typeKey = protools::kTypeKeyRTAS;
    cache.SetProcess(&source);
    EXPECT_EQ(cache.TypeKey(), protools::kTypeKeyRTAS);
    MeterSourceDouble untyped;
    untyped.hasType = false;
    cache.SetProcess(&untyped);
    EXPECT_EQ(cache.TypeKey(), protools::kTypeKeyRTAS);
}

TEST_F(MeterCacheTest, AClearZeroesHeldValuesAndClips) {
    bind();
    source.source = {50, 60, 70};
    source.sourceClips = {1, 0, 1};
    readAll(101);
    EXPECT_EQ(clips[0], 1);
    EXPECT_EQ(cache.GetMeter(3)->clip, 1);

    int32_t scratch = 0;
    // The clearing call counts as a refresh even within the same tick, which is why updates
    // reaches 2; the readAll that follows in that tick is served from the zeroed records.
    cache.ReadMeters(101, values.data(), clips.data(), 3, 0, &scratch, true);
    EXPECT_EQ(source.updates, 2);
    readAll(101);   // same tick: served from the records
    EXPECT_EQ(values, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(clips, (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(source.updates, 2);
}

TEST_F(MeterCacheTest, MetersBeyondTheCallersSlotsAreServedButNeverWritten) {
    bind();
    source.source = {50, 60, 70};
    std::array<int32_t, 2> small{};
    std::array<uint8_t, 2> smallClips{};
    int32_t out = -1;
    // A count of 1 gives the cache one slot, so only small[0] receives a value. Meter 3 is still
    // refreshed and answered through out with its held 0, and small[1] stays untouched.
    cache.ReadMeters(101, small.data(), smallClips.data(), 1, 3, &out, false);
    EXPECT_EQ(out, 0);   // meter 3 has no slot: its held value
    EXPECT_EQ(small[0], 50);
    EXPECT_EQ(small[1], 0);
    EXPECT_EQ(source.updates, 1);
}

}  // namespace
