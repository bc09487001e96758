// The mouse as tracking loops poll it, the tick clock Delay waits on, and
// the display devices, headless.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"

namespace {

using namespace mac;

// The window's global top-left is v 100, h 50 and its local origin is (10, 20), so local h =
// global h - 50 + 10 and local v = global v - 100 + 20.
struct MouseFixture : ::testing::Test {
    void SetUp() override {
        // On the screen at h 50, v 100; local (0, 0) moved to (10, 20).
        const Rect bounds{100, 50, 300, 250};
        ASSERT_EQ(CreateNewWindow(0, &bounds, &window), 0);
        SetPort(GetWindowPort(window));
        SetOrigin(10, 20);
        // Keeps the previous source so TearDown can restore it.
        previous = setMouseSource(&script);
    }
    void TearDown() override {
        setMouseSource(previous);
        // Each StillDown consumes one sample, so this drains the script until the button reads up.
        while (StillDown()) {}  // nothing held into the next test
        DisposeWindow(window);
    }
    WindowRef window = nullptr;
    ScriptedMouse script;
    MouseSource* previous = nullptr;
};

TEST_F(MouseFixture, ADragReadsBackSampleBySampleInLocalCoordinates) {
    // Points are {v, h} in global coordinates: {110, 60} reads locally as h 60-50+10 = 20, v
    // 110-100+20 = 30.
    script.push(Point{110, 60}, true);
    script.push(Point{115, 70}, true, shiftKey);
    // Global h 40, v 90 maps to local h 0, v 10; being outside the window does not stop it from
    // being read.
    script.push(Point{90, 40}, true, cmdKey | optionKey);   // outside the window: still read
    // The release ends the loop; its point, h 80-50+10 = 40 and v 120-100+20 = 40, becomes the
    // current mouse position.
    script.push(Point{120, 80}, false);
    script.push(Point{130, 90}, true);                      // after the release: a later press

    struct Read {
        int16_t h, v;
        uint32_t modifiers;
    };
    const std::vector<Read> expected = {
        {20, 30, btnState}, {30, 35, btnState | shiftKey}, {0, 10, btnState | cmdKey | optionKey}};
    std::vector<Read> seen;
    // Each pass takes one held sample; GetMouse and GetCurrentKeyModifiers then read that sample.
    while (StillDown()) {
        Point pt{};
        GetMouse(&pt);
        seen.push_back({pt.h, pt.v, GetCurrentKeyModifiers()});
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].h, expected[i].h) << i;
        EXPECT_EQ(seen[i].v, expected[i].v) << i;
        EXPECT_EQ(seen[i].modifiers, expected[i].modifiers) << i;
    }
    // The release's own point is where the mouse now is.
    Point pt{};
    GetMouse(&pt);
    EXPECT_EQ(pt.h, 40);
    EXPECT_EQ(pt.v, 40);
    EXPECT_FALSE(Button());
    EXPECT_EQ(GetCurrentKeyModifiers(), 0u);
    // The press after the release is still unread.
    EXPECT_EQ(script.pending(), 1u);

    // A null event carries the global point and the modifiers.
    EXPECT_TRUE(StillDown());
    EventRecord event{};
    EXPECT_FALSE(EventAvail(0xFFFF, &event));
    EXPECT_EQ(event.where.h, 90);
    EXPECT_EQ(event.where.v, 130);
    EXPECT_EQ(event.modifiers, btnState);
}

TEST_F(MouseFixture, AScriptEndingWithTheButtonHeldEndsThePress) {
    for (int i = 0; i < 3; ++i) script.push(Point{int16_t(110 + i), 60}, true);
    int passes = 0;
    while (StillDown() && passes < 100) ++passes;
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(StillDown());
    EXPECT_FALSE(Button());
    Point pt{};
    GetMouse(&pt);   // stays at the last sample
    EXPECT_EQ(pt.h, 20);
    // The last sample is v 112, h 60, which is local h 20, v 112-100+20 = 32.
    EXPECT_EQ(pt.v, 32);
}

TEST_F(MouseFixture, WithoutASourceTheButtonIsUpAndTheMouseGlobalWithoutAPort) {
    script.push(Point{110, 60}, true);
    ASSERT_TRUE(StillDown());
    setMouseSource(nullptr);
    EXPECT_FALSE(StillDown());
    // With no port there is nothing to convert to, so GetMouse returns the global point h 60, v
    // 110.
    SetPort(nullptr);
    Point pt{};
    GetMouse(&pt);
    EXPECT_EQ(pt.h, 60);
    EXPECT_EQ(pt.v, 110);
}

struct ClockFixture : ::testing::Test {
    // Restores the real clock so later tests never run on a frozen tick count.
    void TearDown() override { useRealClock(); }
};

TEST_F(ClockFixture, TheTestClockMovesOnlyWhenTestsOrDelayAdvanceIt) {
    useTestClock(1000);
    EXPECT_EQ(TickCount(), 1000u);
    EXPECT_EQ(TickCount(), 1000u);
    advanceTestClock(5);
    EXPECT_EQ(TickCount(), 1005u);
    uint32_t final = 0;
    const auto before = std::chrono::steady_clock::now();
    // A scroll paced by 10-tick pauses, a hundred times over: no waiting.
    for (int i = 0; i < 100; ++i) Delay(10, &final);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_EQ(final, 2005u);
    EXPECT_EQ(TickCount(), 2005u);
    // A zero delay with no result pointer is accepted and moves nothing.
    Delay(0, nullptr);
    EXPECT_EQ(TickCount(), 2005u);
    // The count wraps as the real one does.
    useTestClock(0xFFFFFFFEu);
    // 0xFFFFFFFE + 3 wraps modulo 2^32 to 1.
    Delay(3, &final);
    EXPECT_EQ(final, 1u);
}

TEST_F(ClockFixture, DelaySleepsOnTheRealClockAndNotUnderAnotherSource) {
    useRealClock();
    uint32_t final = 0;
    const uint32_t start = TickCount();
    auto before = std::chrono::steady_clock::now();
    Delay(6, &final);
    // Six ticks at 60 per second are 100 ms; 99 leaves room for rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(99));
    EXPECT_GE(final - start, 6u);

    setTickSource([]() -> uint32_t { return 42; });
    before = std::chrono::steady_clock::now();
    // A source stuck at 42 never advances, so Delay returns without sleeping the 600 ticks and
    // reports 42.
    Delay(600, &final);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_EQ(final, 42u);
}

std::vector<Rect> listedDevices() {
    std::vector<Rect> out;
    // The cap of 16 keeps a looping device list from hanging the test.
    for (GDHandle d = GetDeviceList(); d && out.size() < 16; d = GetNextDevice(d)) out.push_back((*d)->gdRect);
    return out;
}

bool same(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

struct DeviceFixture : ::testing::Test {
    void TearDown() override { setDisplayDevices(nullptr, 0); }
};

TEST_F(DeviceFixture, HeadlessThereIsOneDeviceAndTheDesktopIsItsBounds) {
    const std::vector<Rect> listed = listedDevices();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(same(listed[0], Rect{0, 0, 768, 1024}));
    EXPECT_EQ(GetMainDevice(), GetDeviceList());
    Rect gray{};
    GetRegionBounds(GetGrayRgn(), &gray);
    EXPECT_TRUE(same(gray, Rect{0, 0, 768, 1024}));
    EXPECT_EQ(regionRects(GetGrayRgn()).size(), 1u);
}

TEST_F(DeviceFixture, DevicesATestSetsComeBackInOrder) {
    // Rects are {top, left, bottom, right}: 1280×1024 on the right, an empty one, 1280×800 at the
    // origin, and 800×600 above, from h 200 to 1000.
    const Rect set[] = {{0, 1280, 1024, 2560}, {0, 0, 0, 0}, {0, 0, 800, 1280}, {-600, 200, 0, 1000}};
    setDisplayDevices(set, 4);
    const std::vector<Rect> listed = listedDevices();
    ASSERT_EQ(listed.size(), 3u);   // the empty one is left out
    EXPECT_TRUE(same(listed[0], set[0]));
    EXPECT_TRUE(same(listed[1], set[2]));
    EXPECT_TRUE(same(listed[2], set[3]));
    EXPECT_TRUE(same((*GetMainDevice())->gdRect, set[0]));
    // The desktop is the union, an L-shaped set, not its bounds.
    Rect gray{};
    GetRegionBounds(GetGrayRgn(), &gray);
    EXPECT_TRUE(same(gray, Rect{-600, 0, 1024, 2560}));
    EXPECT_EQ(regionArea(GetGrayRgn()), int64_t{1280} * 1024 + 1280 * 800 + 800 * 600);
    // v 900, h 100 lies inside the bounds but below the 800-high device, left of the 1280 one and
    // under the top one.
    EXPECT_FALSE(PtInRgn(Point{900, 100}, GetGrayRgn()));

    // Handles from before a change lead nowhere.
    const GDHandle old = GetDeviceList();
    setDisplayDevices(set + 2, 1);
    // After setDisplayDevices, a handle from the previous list has no next device.
    EXPECT_EQ(GetNextDevice(old), nullptr);
    EXPECT_EQ(GetNextDevice(nullptr), nullptr);
    ASSERT_EQ(listedDevices().size(), 1u);
    // A list holding only an empty rect falls back to the default 1024×768 device.
    setDisplayDevices(set + 1, 1);   // only an empty one: the default again
    ASSERT_EQ(listedDevices().size(), 1u);
    EXPECT_TRUE(same(listedDevices()[0], Rect{0, 0, 768, 1024}));
}

}  // namespace
