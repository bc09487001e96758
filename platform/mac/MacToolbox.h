// Small Toolbox services: the tick clock, the event queue and key state,
// standard alerts, and Pascal-string conversions. There is no Mac event
// queue or GUI here: each call does what its callers rely on, and each has a
// test double to script it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "platform/mac/MacTypes.h"

namespace mac {

// Sixtieths of a second since the process started (wraps after ~2 years).
// Any thread; no allocation.
uint32_t TickCount();
// Test double: while a source is installed TickCount answers it. Returns the
// source installed before (nullptr: the clock).
using TickSource = uint32_t (*)();
TickSource setTickSource(TickSource source);
// A clock for tests: while it is installed TickCount answers its count,
// which only advanceTestClock and Delay move. useTestClock installs it at
// `start`; useRealClock goes back to the real clock.
void useTestClock(uint32_t start);
void advanceTestClock(uint32_t ticks);
void useRealClock();
// Waits `ticks` sixtieths of a second and sets *finalTicks (when given) to
// TickCount afterwards. Only the real clock is waited on: the test clock is
// advanced instead, and under another tick source Delay returns at once.
void Delay(uint32_t ticks, uint32_t* finalTicks);

// There are never events waiting: answers false and fills `event` (when
// given) as a null event at the current tick, with the mouse's global point
// and the modifiers of platform/mac/MacEvents.h. Every call is counted.
Boolean EventAvail(uint16_t eventMask, EventRecord* event);
// Calls of EventAvail so far (any thread).
uint64_t eventAvailPolls();

// The keys held down, one bit per key code (byte code >> 3, bit code & 7).
void GetKeys(KeyMap keys);
// Test double: the key map GetKeys reports (all up at start); null: all up.
void setKeyMap(const KeyMap keys);

// Alert kinds of StandardAlert.
constexpr int16_t kAlertStopAlert = 0;
constexpr int16_t kAlertNoteAlert = 1;
constexpr int16_t kAlertCautionAlert = 2;
constexpr int16_t kAlertPlainAlert = 3;
struct AlertStdAlertParamRec;   // options; only the defaults (null) exist here

// Shows an alert: with no GUI, one line on standard error ("alert: title --
// explanation"), non-printable characters as '?'. The line is also kept for
// tests. `itemHit` (when given) gets 1, the default button. Answers the
// result set by setAlertResult, 0 unless set.
OSErr StandardAlert(int16_t alertType, const unsigned char* error, const unsigned char* explanation,
                    const AlertStdAlertParamRec* params, int16_t* itemHit);
// Test double: the lines shown so far (oldest first, at most 64 kept) and
// the result the next alerts answer.
std::vector<std::string> shownAlerts();
void clearShownAlerts();
void setAlertResult(OSErr result);

// The debugger message call. With no debugger attached the text (a Str255)
// becomes one line on standard error ("DebugStr: text", non-printable
// characters as '?'), kept for tests like the alerts' lines (at most 64).
// Any thread. A null text shows an empty line.
void DebugStr(const unsigned char* message);
std::vector<std::string> shownDebugStrings();
void clearShownDebugStrings();

// `number` in decimal ("-" before negative numbers) as a Str255.
void NumToString(int32_t number, unsigned char* text);
// A C string as a Str255, cut at 255 characters; null gives "".
void CopyCStringToPascal(const char* source, unsigned char* destination);

// The window of a port record (selector 47); nullptr for a null or foreign port.
WindowRef GetWindowFromPort(CGrafPtr port);

}  // namespace mac
