/*
 * Stands in for Toolbox services with no Mac event queue or GUI, keeping their state in file-scope
 * globals with one mutex per concern. TickCount calls an installed function pointer, or else
 * counts sixtieths on the steady clock from process start. The test clock is one such source, and
 * Delay checks which source is installed to decide whether to advance it, sleep, or return.
 * EventAvail counts its calls and always answers a null event, and GetKeys copies the map
 * setKeyMap stores. StandardAlert and DebugStr each print a line to standard error and keep their
 * newest 64 lines for tests to read and clear.
 */
#include "platform/mac/MacToolbox.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/mac/MacEvents.h"

namespace mac {

namespace {

// Initialised during static initialisation, so ticks count from about program start on a clock
// that never goes backwards.
const auto processStart = std::chrono::steady_clock::now();
// Null selects the steady-clock count; any other value is called by TickCount instead.
std::atomic<TickSource> tickSource{nullptr};
std::atomic<uint64_t> polls{0};
std::atomic<uint32_t> testTicks{0};

// Installed by useTestClock; Delay recognises it by comparing function addresses.
uint32_t testClock() { return testTicks.load(std::memory_order_relaxed); }

std::mutex keyMutex;
// Zero-initialised, so every key reads as up until setKeyMap runs.
KeyMap heldKeys{};

std::mutex alertMutex;
std::deque<std::string> alertLog;
// Shared cap for the alert and debug logs: the push that makes 65 lines drops the oldest.
constexpr size_t kMaxAlertLog = 64;
// Read and written only under alertMutex.
OSErr alertResult = 0;

void appendPrintable(std::string& line, const unsigned char* text) {
    if (!text) return;
    for (int i = 1; i <= text[0]; ++i) {
        const unsigned char c = text[i];
        line += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
}

}  // namespace

uint32_t TickCount() {
    if (TickSource source = tickSource.load(std::memory_order_acquire)) return source();
    const auto elapsed = std::chrono::steady_clock::now() - processStart;
    // Truncates to whole sixtieths: 1.5 s is 1,500,000 microseconds, and 1,500,000 * 60 /
    // 1,000,000 gives 90 ticks. The uint32_t cast then wraps the count.
    const auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * 60 / 1000000;
    return static_cast<uint32_t>(ticks);
}

// Returns the previous source so a caller can put it back.
TickSource setTickSource(TickSource source) { return tickSource.exchange(source); }

// The count is set before the source is installed, so the first TickCount under it already reads
// start.
void useTestClock(uint32_t start) {
    testTicks.store(start, std::memory_order_relaxed);
    setTickSource(testClock);
}

// Moves the count even while the test clock is not installed.
void advanceTestClock(uint32_t ticks) { testTicks.fetch_add(ticks, std::memory_order_relaxed); }

void useRealClock() { setTickSource(nullptr); }

void Delay(uint32_t ticks, uint32_t* finalTicks) {
    const TickSource source = tickSource.load(std::memory_order_acquire);
    // Three cases: the test clock is advanced, the real clock (null) is slept on, and any other
    // source returns at once without waiting.
    if (source == testClock) {
        advanceTestClock(ticks);
    } else if (!source) {
        // Sleep to the deadline on the steady clock the ticks are counted on.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(int64_t{ticks} * 1000000 / 60);
        // The deadline is worked out in 64 bits so large tick counts cannot overflow: 60 ticks
        // give 1,000,000 microseconds.
        std::this_thread::sleep_until(until);
    }
    // Read after the wait, so under the test clock it already includes the advance.
    if (finalTicks) *finalTicks = TickCount();
}

Boolean EventAvail(uint16_t, EventRecord* event) {
    // Counted whether or not an event record is given.
    polls.fetch_add(1, std::memory_order_relaxed);
    if (event) {
        *event = EventRecord{};
        event->what = nullEvent;
        // The record was zeroed first, so message stays 0.
        event->when = TickCount();
        event->where = currentGlobalMouse();
        event->modifiers = static_cast<uint16_t>(GetCurrentKeyModifiers());
    }
    // Always false, whatever the mask.
    return false;
}

uint64_t eventAvailPolls() { return polls.load(std::memory_order_relaxed); }

void GetKeys(KeyMap keys) {
    if (!keys) return;
    std::lock_guard<std::mutex> guard(keyMutex);
    std::memcpy(keys, heldKeys, sizeof(KeyMap));
}

void setKeyMap(const KeyMap keys) {
    std::lock_guard<std::mutex> guard(keyMutex);
    // A null map clears every key instead of copying.
    if (keys) {
        std::memcpy(heldKeys, keys, sizeof(KeyMap));
    } else {
        std::memset(heldKeys, 0, sizeof(KeyMap));
    }
}

OSErr StandardAlert(int16_t, const unsigned char* error, const unsigned char* explanation,
                    const AlertStdAlertParamRec*, int16_t* itemHit) {
    std::string line = "alert: ";
    appendPrintable(line, error);
    // A missing or zero-length explanation drops the separator, so the line is just "alert:
    // title".
    if (explanation && explanation[0] > 0) {
        line += " -- ";
        appendPrintable(line, explanation);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    // Reports 1 whatever the alert type.
    if (itemHit) *itemHit = 1;
    std::lock_guard<std::mutex> guard(alertMutex);
    alertLog.push_back(line);
    // Keeps the newest kMaxAlertLog lines.
    if (alertLog.size() > kMaxAlertLog) alertLog.pop_front();
    return alertResult;
}

std::vector<std::string> shownAlerts() {
    std::lock_guard<std::mutex> guard(alertMutex);
    // Copied under the lock, so the returned vector does not change with later alerts.
    return {alertLog.begin(), alertLog.end()};
}

void clearShownAlerts() {
    std::lock_guard<std::mutex> guard(alertMutex);
    alertLog.clear();
}

void setAlertResult(OSErr result) {
    std::lock_guard<std::mutex> guard(alertMutex);
    alertResult = result;
}

// Debugger messages keep their own lines, apart from the alerts'.
namespace {
std::mutex debugMutex;
std::deque<std::string> debugLog;
}  // namespace

void DebugStr(const unsigned char* message) {
    std::string text;
    // A null message leaves text empty and prints "DebugStr: ".
    appendPrintable(text, message);
    std::fprintf(stderr, "DebugStr: %s\n", text.c_str());
    std::lock_guard<std::mutex> guard(debugMutex);
    debugLog.push_back(text);
    if (debugLog.size() > kMaxAlertLog) debugLog.pop_front();
}

std::vector<std::string> shownDebugStrings() {
    std::lock_guard<std::mutex> guard(debugMutex);
    return {debugLog.begin(), debugLog.end()};
}

void clearShownDebugStrings() {
    std::lock_guard<std::mutex> guard(debugMutex);
    debugLog.clear();
}

void NumToString(int32_t number, unsigned char* text) {
    if (!text) return;
    char digits[16];
    // snprintf returns the characters written, without the NUL. Every int32_t fits the 16-byte
    // buffer: -2147483648 is 11 characters. For -42, length is 3 and text becomes 3, '-', '4',
    // '2'.
    const int length = std::snprintf(digits, sizeof digits, "%d", static_cast<int>(number));
    text[0] = static_cast<unsigned char>(length);
    // No NUL is written; the length byte alone bounds the string.
    std::memcpy(text + 1, digits, static_cast<size_t>(length));
}

void CopyCStringToPascal(const char* source, unsigned char* destination) {
    if (!destination) return;
    // strnlen stops at 255, so the length fits the length byte: a longer source is cut, and a null
    // source gives 0.
    const size_t length = source ? strnlen(source, 255) : 0;
    destination[0] = static_cast<unsigned char>(length);
    // memmove tolerates overlapping source and destination. It is skipped for length 0, so a null
    // source is never read.
    if (length > 0) std::memmove(destination + 1, source, length);
}

WindowRef GetWindowFromPort(CGrafPtr port) {
    // Rejects null and any record whose first field is not kGrafPortMagic; the window pointer it
    // holds is returned as stored.
    return port && port->magic == kGrafPortMagic ? port->window : nullptr;
}

}  // namespace mac
