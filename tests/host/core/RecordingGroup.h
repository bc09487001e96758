// A group for the routine tests: records the arguments its operations get,
// counts critical-section entries, and can be told to throw.
#pragma once

#include <cstdint>
#include <new>
#include <vector>

#include "host/core/DAEError.h"
#include "host/core/HostRoutines.h"
#include "host/core/ProcessGroupInterface.h"

// Each recording override replaces args instead of appending, so only the latest call is visible.
// Output pointers get fixed marker values (5, 77, 66, 9, 'v') that a test can look for.
class RecordingGroup : public CProcessGroupInterface {
public:
    // Selects what respond does. Only UpdateView, HandleSelector75, SetNumInputs, HandleSelector74
    // and GetTDMAutoElems call respond; the other overrides return 0 and cannot throw.
    enum class Throw { Nothing, OutOfMemory, DAEError, Other };

    int32_t GetIndexedTypeIDs(int32_t, uint32_t*, uint32_t*, uint32_t*) override { return 0; }

    // Raises both the nesting depth and the total entry count, then returns 0.
    int32_t EnterCriticalSection() override { return ++depth, ++enters, 0; }
    // Counts every leave, but depth never drops below zero and the remaining depth is returned, so
    // an unbalanced leave returns 0.
    int32_t LeaveCriticalSection() override {
        ++leaves;
        if (depth > 0) --depth;
        return depth;
    }

    int32_t UpdateView(uint32_t, int32_t, Rect* area) override {
        // Stores the pointer itself. The field starts at the non-null marker 1, so a test can tell
        // a forwarded null apart from no call at all.
        lastRect = area;
        return respond();
    }
    int32_t HandleSelector75() override { return respond(); }
    int32_t SetNumInputs(uint32_t typeID, int32_t processID, int16_t count) override {
        // The values are widened to int64 so one vector can hold any mix of argument types.
        args = {typeID, processID, count};
        return respond();
    }
    int32_t HandleSelector143(uint32_t, int32_t, int32_t, uint8_t b) override {
        args = {b};
        return 0;
    }
    int32_t GetNumMetersOfType(uint32_t, int32_t, int8_t type, int32_t* count) override {
        args = {type};
        *count = 5;
        return 0;
    }
    int32_t SetBypass(uint32_t, int32_t, int32_t, uint8_t bypass) override {
        args = {bypass};
        return 0;
    }
    int32_t GetIndexedMeterOfType(uint32_t typeID, int32_t processID, int8_t type, int32_t index,
                                  int32_t* meter) override {
        args = {typeID, processID, type, index};
        *meter = 77;
        return 0;
    }
    int32_t HandleSelector156(uint32_t typeID, int32_t processID, int32_t a, int32_t b, int32_t c,
                              int32_t* out) override {
        args = {typeID, processID, a, b, c};
        *out = 66;
        return 0;
    }
    int32_t HandleSelector59(uint32_t typeID, int32_t processID, int32_t first, int32_t fourth,
                             int16_t* out) override {
        args = {typeID, processID, first, fourth};
        *out = 9;
        return 0;
    }
    int32_t FindTypeForStems(SFicPlugInSpec*, int32_t kind, int32_t a, int32_t b, int32_t c, int32_t d) override {
        args = {kind, a, b, c, d};
        return 0;
    }
    int32_t GetValueString(uint32_t typeID, int32_t processID, int32_t index, int32_t value, char* text,
                           int32_t width) override {
        args = {typeID, processID, index, value, width};
        // Writes only the first character, as a marker.
        text[0] = 'v';
        return 0;
    }
    int32_t HandleSelector97(uint32_t typeID, int32_t processID, int16_t a, int16_t b, int16_t c, int16_t d,
                             char*) override {
        args = {typeID, processID, a, b, c, d};
        return 0;
    }
    intptr_t HandleSelector74(uint32_t, int32_t, int32_t) override {
        respond();
        // Returns the address of its own depth field as a pointer-sized value.
        return reinterpret_cast<intptr_t>(&depth);
    }
    // A value wider than 32 bits, so a cut would show.
    intptr_t GetTDMAutoElems(uint32_t, int32_t, int32_t) override { return respond() + kWideValue; }
    // 0x123456789 needs 33 bits. respond returns 0, so GetTDMAutoElems returns exactly this value
    // unless it throws.
    static constexpr intptr_t kWideValue = 0x123456789;

    using CProcessGroupInterface::FindTypeForStems;
    using CProcessGroupInterface::GetTDMAutoElems;
    using CProcessGroupInterface::GetValueString;
    using CProcessGroupInterface::HandleSelector74;
    using CProcessGroupInterface::HandleSelector97;

    // Throws std::bad_alloc, a CDAEError with a fixed code, or a plain int that is neither of
    // those, as toThrow selects; otherwise returns 0.
    int32_t respond() {
        switch (toThrow) {
            case Throw::OutOfMemory: throw std::bad_alloc();
            case Throw::DAEError: throw CDAEError(-7126);
            case Throw::Other: throw 42;
            case Throw::Nothing: break;
        }
        return 0;
    }

    Throw toThrow = Throw::Nothing;
    int32_t depth = 0;
    int enters = 0;
    int leaves = 0;
    // Non-null marker that UpdateView replaces with whatever area it receives.
    Rect* lastRect = reinterpret_cast<Rect*>(1);
    // Replaced, not appended to, by each recording call.
    std::vector<int64_t> args;
};

// Installs a RecordingGroup as the global group for one test.
class WithRecordingGroup {
public:
    // Points gProcessGroup at the member group and resets the dispatch locking level, so each test
    // starts from the default.
    WithRecordingGroup() {
        gProcessGroup = &group;
        gDispatchLockingLevel = kDefaultDispatchLockingLevel;
    }
    // Clears gHostCallbackProc as well as the group and the locking level, so the next test starts
    // with no group and no callback.
    ~WithRecordingGroup() {
        gProcessGroup = nullptr;
        gDispatchLockingLevel = kDefaultDispatchLockingLevel;
        gHostCallbackProc = nullptr;
    }
    // Lives exactly as long as this guard, which is the only span in which gProcessGroup refers to
    // it.
    RecordingGroup group;
};
