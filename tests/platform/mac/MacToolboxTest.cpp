#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace mac;

// Reads a Pascal string: the count in the first byte, then that many bytes.
std::string text(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

TEST(MacHandles, SizeLockAndFailure) {
    Handle h = NewHandleClear(10);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetHandleSize(h), 10);
    EXPECT_EQ((*h)[9], 0);
    HLock(h);
    HUnlock(h);
    HUnlock(h);   // unbalanced: harmless
    DisposeHandle(h);
    EXPECT_EQ(MemError(), 0);

    Handle empty = NewHandle(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GetHandleSize(empty), 0);
    DisposeHandle(empty);

    // One injected failure: the next allocation returns null with memFullErr, and the one after it
    // succeeds.
    failNextHandleAllocations(1);
    EXPECT_EQ(NewHandle(8), nullptr);
    EXPECT_EQ(MemError(), memFullErr);
    EXPECT_NE(h = NewHandle(8), nullptr);   // only the one failed
    DisposeHandle(h);
    EXPECT_EQ(NewHandle(-1), nullptr);

    // Resizing keeps what fits; a failed or refused resize changes nothing.
    h = NewHandle(4);
    std::memcpy(*h, "abcd", 4);
    SetHandleSize(h, 100000);
    EXPECT_EQ(MemError(), 0);
    EXPECT_EQ(GetHandleSize(h), 100000);
    EXPECT_EQ(std::string(*h, 4), "abcd");
    failNextHandleAllocations(1);
    // With a failure injected even a shrink fails, and a negative size is refused the same way, so
    // the 100000 bytes stay.
    SetHandleSize(h, 2);
    EXPECT_EQ(MemError(), memFullErr);
    SetHandleSize(h, -1);
    EXPECT_EQ(MemError(), memFullErr);
    EXPECT_EQ(GetHandleSize(h), 100000);
    SetHandleSize(h, 2);
    EXPECT_EQ(std::string(*h, 2), "ab");
    DisposeHandle(h);

    // A plain array passed as a handle gives nilHandleErr and size 0, and disposing it, or null,
    // must not crash the test.
    char* notHandle[4] = {};
    SetHandleSize(notHandle, 8);
    EXPECT_EQ(MemError(), nilHandleErr);
    EXPECT_EQ(GetHandleSize(notHandle), 0);
    EXPECT_EQ(MemError(), nilHandleErr);
    DisposeHandle(notHandle);
    DisposeHandle(nullptr);
}

TEST(MacToolbox, TicksFollowTheTestClock) {
    const uint32_t before = TickCount();
    // Static, so the lambda reads it without capturing anything.
    static uint32_t now = 0;
    const TickSource previous = setTickSource([] { return now; });
    now = 1234;
    EXPECT_EQ(TickCount(), 1234u);
    setTickSource(previous);
    // Once the previous source is back, the ticks have not gone below the reading taken before.
    EXPECT_GE(TickCount(), before);
}

TEST(MacToolbox, NoEventsArriveButPollsAreCounted) {
    const uint64_t polls = eventAvailPolls();
    EventRecord event;
    // Filled with 0x5a so the checks below show that EventAvail wrote what and message.
    std::memset(&event, 0x5a, sizeof event);
    EXPECT_FALSE(EventAvail(0, &event));
    EXPECT_FALSE(EventAvail(0xffff, nullptr));
    const uint16_t what = event.what;
    EXPECT_EQ(what, nullEvent);
    const uint32_t message = event.message;   // a packed field: read by value
    EXPECT_EQ(message, 0u);
    // Both polls are counted, including the one with a null record.
    EXPECT_EQ(eventAvailPolls(), polls + 2);
}

TEST(MacToolbox, KeysAreWhatTheTestSets) {
    KeyMap keys;
    // The 0xff fill shows that GetKeys wrote the zeros.
    std::memset(keys, 0xff, sizeof keys);
    GetKeys(keys);
    for (uint8_t byte : keys) EXPECT_EQ(byte, 0);
    KeyMap held = {};
    held[7] = 0x04;
    setKeyMap(held);
    GetKeys(keys);
    EXPECT_EQ(std::memcmp(keys, held, sizeof keys), 0);
    // Null drops the set map, so every key reads as up again.
    setKeyMap(nullptr);
    GetKeys(keys);
    EXPECT_EQ(keys[7], 0);
}

TEST(MacToolbox, AlertsAreOneLineKeptForTests) {
    clearShownAlerts();
    int16_t item = 0;
    // The five bytes are H, i, a newline, 0xA5 and '!'.
    EXPECT_EQ(StandardAlert(kAlertNoteAlert, reinterpret_cast<const unsigned char*>("\x05Hi\n\xa5!"),
                            reinterpret_cast<const unsigned char*>("\x00"), nullptr, &item),
              0);
    EXPECT_EQ(item, 1);
    // The next alerts return this value, not 0.
    setAlertResult(-128);
    EXPECT_EQ(StandardAlert(kAlertStopAlert, reinterpret_cast<const unsigned char*>("\x01X"),
                            reinterpret_cast<const unsigned char*>("\x03why"), nullptr, nullptr),
              -128);
    setAlertResult(0);
    ASSERT_EQ(shownAlerts().size(), 2u);
    EXPECT_EQ(shownAlerts()[0], "alert: Hi?" "?!");   // control and non-ASCII bytes masked
    // An empty explanation adds nothing; a non-empty one follows " -- ".
    EXPECT_EQ(shownAlerts()[1], "alert: X -- why");
    clearShownAlerts();
}

// Debugger messages go to standard error and are kept apart from alerts.
TEST(MacToolbox, DebuggerMessagesAreOneLineKeptForTests) {
    clearShownDebugStrings();
    clearShownAlerts();
    testing::internal::CaptureStderr();
    DebugStr(reinterpret_cast<const unsigned char*>("\x06TOD;g\x01"));
    DebugStr(nullptr);
    // The trailing 0x01 is masked to '?', and a null message prints empty.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DebugStr: TOD;g?\nDebugStr: \n");
    EXPECT_EQ(shownDebugStrings(), (std::vector<std::string>{"TOD;g?", ""}));
    EXPECT_TRUE(shownAlerts().empty());
    testing::internal::CaptureStderr();
    for (int i = 0; i < 70; ++i) DebugStr(reinterpret_cast<const unsigned char*>("\x01x"));
    testing::internal::GetCapturedStderr();
    // 70 messages are sent but the kept list holds 64.
    EXPECT_EQ(shownDebugStrings().size(), 64u);
    clearShownDebugStrings();
    EXPECT_TRUE(shownDebugStrings().empty());
}

TEST(MacToolbox, PascalStringConversions) {
    unsigned char s[256];
    const struct {
        int32_t number;
        const char* expected;
    } numbers[] = {{0, "0"}, {7, "7"}, {-5, "-5"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& n : numbers) {
        NumToString(n.number, s);
        EXPECT_EQ(text(s), n.expected);
    }
    const std::string longText(300, 'q');
    CopyCStringToPascal(longText.c_str(), s);
    // 300 characters do not fit a length byte, so the copy stops at 255.
    EXPECT_EQ(s[0], 255);
    CopyCStringToPascal(nullptr, s);
    EXPECT_EQ(s[0], 0);
    CopyCStringToPascal("abc", s);
    EXPECT_EQ(text(s), "abc");
}

TEST(MacToolbox, TheWindowOfAPort) {
    WindowRef window = nullptr;
    const Rect bounds{0, 0, 10, 10};
    ASSERT_EQ(CreateNewWindow(0x3a00007, &bounds, &window), 0);
    OpaqueGrafPtr port{};
    port.magic = kGrafPortMagic;
    port.window = window;
    EXPECT_EQ(GetWindowFromPort(&port), window);
    EXPECT_EQ(GetWindowFromPort(GetWindowPort(window)), window);
    EXPECT_EQ(GetWindowNativeID(GetWindowFromPort(&port)), 0x3a00007u);
    EXPECT_EQ(GetWindowFromPort(nullptr), nullptr);
    // Without kGrafPortMagic the same port no longer yields its window.
    port.magic = 0;
    EXPECT_EQ(GetWindowFromPort(&port), nullptr);
    DisposeWindow(window);
}

}  // namespace
