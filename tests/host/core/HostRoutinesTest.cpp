// The routine table as the host reads it, the routines' argument handling,
// the exception barrier and the dispatch locking rules. Routines are called
// through the simulated host's typed calls, against a recording group.
#include "host/core/HostRoutines.h"

#include <gtest/gtest.h>

#include "platform/protools/host/RoutineCalls.h"
#include "tests/host/core/RecordingGroup.h"

namespace {

namespace calls = protools::host::calls;
using protools::HostRoutine;

// Looks up the routine for Call's selector the way the host does, then invokes it through
// Call::call with the arguments as given. The table lookup and the routine are thus exercised
// together.
template <typename Call, typename... Args>
auto callRoutine(Args... args) {
    HostRoutine routine = nullptr;
    EXPECT_EQ(GetRoutineDescriptor(Call::selector, &routine), 0);
    return Call::call(routine, args...);
}

TEST(RoutineTable, SelectorsOutsideTheTableOrUnmappedAnswerUnknownSelectorAndNoRoutine) {
    // 176 lies past the selectors counted below, 11 and 174 are unmapped rows, and 0xFFFFFFFF is
    // the largest selector. The routine starts non-null to show that each refusal also clears it.
    for (uint32_t selector : {176u, 11u, 174u, 0xFFFFFFFFu}) {
        HostRoutine routine = reinterpret_cast<HostRoutine>(1);
        EXPECT_EQ(GetRoutineDescriptor(selector, &routine), -9007) << selector;
        EXPECT_EQ(routine, nullptr) << selector;
    }
    // A null destination for the routine is refused with -7053 rather than written through.
    EXPECT_EQ(GetRoutineDescriptor(0, nullptr), -7053);
}

// Every selector is counted under its kind. A lookup succeeds exactly when the kind is not
// Unmapped, and a routine is handed out exactly when the lookup succeeds.
TEST(RoutineTable, CountsAndTheStubsAndUnmappedSelectorsNamedByTheHost) {
    int implemented = 0, stubs = 0, unmapped = 0;
    for (uint32_t selector = 0; selector < protools::kSelectorCount; ++selector) {
        HostRoutine routine = nullptr;
        const int32_t result = GetRoutineDescriptor(selector, &routine);
        switch (GetRoutineKind(selector)) {
            case RoutineKind::Implemented: ++implemented; break;
            case RoutineKind::Stub: ++stubs; break;
            case RoutineKind::Unmapped: ++unmapped; break;
        }
        EXPECT_EQ(result == 0, GetRoutineKind(selector) != RoutineKind::Unmapped) << selector;
        EXPECT_EQ(routine != nullptr, result == 0) << selector;
    }
    // The stub and unmapped lists below are 18 and 10 selectors long, matching these counts, so
    // each list names every selector of its kind.
    EXPECT_EQ(implemented, 148);
    EXPECT_EQ(stubs, 18);
    EXPECT_EQ(unmapped, 10);
    // Written out independently of the row list.
    for (uint32_t s : {43u, 56u, 57u, 58u, 76u, 77u, 78u, 83u, 84u, 98u, 112u, 113u, 114u, 115u, 116u, 117u, 118u,
                       119u}) {
        EXPECT_EQ(GetRoutineKind(s), RoutineKind::Stub) << s;
    }
    for (uint32_t s : {11u, 13u, 21u, 26u, 34u, 60u, 61u, 106u, 107u, 174u}) {
        EXPECT_EQ(GetRoutineKind(s), RoutineKind::Unmapped) << s;
    }
}

// Stubs need no group. Stub43 answers 0, and Stub98 writes 0 to its byte but refuses a null byte
// with -7053.
TEST(RoutineTable, StubsAnswerZeroWithoutAGroupAndStub98ClearsItsByte) {
    ASSERT_EQ(gProcessGroup, nullptr);
    EXPECT_EQ(callRoutine<calls::Stub43>(), 0);
    uint8_t byte = 0xAB;
    EXPECT_EQ(callRoutine<calls::Stub98>(1u, 2u, 3u, &byte), 0);
    EXPECT_EQ(byte, 0);
    EXPECT_EQ(callRoutine<calls::Stub98>(1u, 2u, 3u, static_cast<uint8_t*>(nullptr)), -7053);
}

// A missing group makes a routine answer -7003 without touching its out-value, so count stays 7.
// GetTDMAutoElems returns a value rather than a status, and gives 0.
TEST(RoutineTable, WithoutAGroupARoutineAnswersNoGroupAndCallsNothing) {
    ASSERT_EQ(gProcessGroup, nullptr);
    int16_t count = 7;
    EXPECT_EQ(callRoutine<calls::CountTypes>(&count), -7003);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(callRoutine<calls::GetTDMAutoElems>(1u, 2u, 3u), 0);
    char text[8] = "x";
    EXPECT_EQ(callRoutine<calls::GetValueString>(1u, 2u, 3u, 4u, text, 5u), -7003);
}

// Null out-pointers are refused: most with -7053, and HandleSelector166 and HandleSelector167 with
// -9013.
TEST(RoutineTable, NullAddressesAreRefusedUnlessNullMeansSomething) {
    WithRecordingGroup with;
    EXPECT_EQ(callRoutine<calls::CountTypes>(static_cast<int16_t*>(nullptr)), -7053);
    EXPECT_EQ(callRoutine<calls::GetControlName>(1u, 2u, 3u, static_cast<char*>(nullptr)), -7053);
    EXPECT_EQ(callRoutine<calls::HandleSelector166>(1u, 2u, static_cast<char*>(nullptr), static_cast<int32_t*>(nullptr)),
              -9013);
    EXPECT_EQ(callRoutine<calls::HandleSelector167>(1u, 2u, static_cast<int32_t*>(nullptr)), -9013);
    EXPECT_EQ(callRoutine<calls::FindTypeForStems>(static_cast<protools::SFicPlugInSpec*>(nullptr), 0u, 1u, 2u, 3u, 4u),
              -7053);
    // UpdateView's rectangle may be null: the operation gets it.
    EXPECT_EQ(callRoutine<calls::UpdateView>(1u, 2u, static_cast<mac::Rect*>(nullptr)), 0);
    EXPECT_EQ(with.group.lastRect, nullptr);
}

// Each Throw kind is checked through a routine with no arguments and one with three. The results
// are 0 for no throw, -9006 for out of memory, -7126 for a DAE error and -7401 for anything else.
TEST(ExceptionBarrier, EachKindOfExceptionBecomesItsCode) {
    WithRecordingGroup with;
    const struct {
        RecordingGroup::Throw what;
        int32_t code;
    } cases[] = {{RecordingGroup::Throw::Nothing, 0},
                 {RecordingGroup::Throw::OutOfMemory, -9006},
                 {RecordingGroup::Throw::DAEError, -7126},
                 {RecordingGroup::Throw::Other, -7401}};
    for (const auto& c : cases) {
        with.group.toThrow = c.what;
        EXPECT_EQ(callRoutine<calls::HandleSelector75>(), c.code);
        EXPECT_EQ(callRoutine<calls::SetNumInputs>(1u, 2u, 3u), c.code);
    }
    // The lock taken around a throwing operation is given back.
    EXPECT_EQ(with.group.depth, 0);
}

TEST(ExceptionBarrier, ValueRoutinesAnswerTheValueOrZeroWhenTheOperationThrows) {
    WithRecordingGroup with;
    // HandleSelector74 returns the group's pointer-sized answer, here the address of depth,
    // unchanged. A throw turns both value routines' answers into 0.
    EXPECT_EQ(callRoutine<calls::HandleSelector74>(1u, 2u, 3u), reinterpret_cast<intptr_t>(&with.group.depth));
    EXPECT_EQ(callRoutine<calls::GetTDMAutoElems>(1u, 2u, 3u), RecordingGroup::kWideValue);
    with.group.toThrow = RecordingGroup::Throw::DAEError;
    EXPECT_EQ(callRoutine<calls::HandleSelector74>(1u, 2u, 3u), 0);
    EXPECT_EQ(callRoutine<calls::GetTDMAutoElems>(1u, 2u, 3u), 0);
}

// Read by column: HandleSelector75 takes the lock only at level 100, UpdateView at 99 and 100, and
// SetNumInputs at 98, 99 and 100; at level 0 none does. Depth returning to 0 shows every enter was
// matched by a leave.
TEST(DispatchLocking, LevelDecidesWhichRoutinesTakeTheGroupsCriticalSection) {
    WithRecordingGroup with;
    const struct {
        int32_t level;
        int updateViewEnters;
        int selector75Enters;
        int setNumInputsEnters;
    } cases[] = {{99, 1, 0, 1}, {100, 1, 1, 1}, {98, 0, 0, 1}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        gDispatchLockingLevel = c.level;
        with.group.enters = with.group.leaves = 0;
        callRoutine<calls::UpdateView>(1u, 2u, static_cast<mac::Rect*>(nullptr));
        EXPECT_EQ(with.group.enters, c.updateViewEnters) << c.level;
        with.group.enters = 0;
        callRoutine<calls::HandleSelector75>();
        EXPECT_EQ(with.group.enters, c.selector75Enters) << c.level;
        with.group.enters = 0;
        callRoutine<calls::SetNumInputs>(1u, 2u, 3u);
        EXPECT_EQ(with.group.enters, c.setNumInputsEnters) << c.level;
        EXPECT_EQ(with.group.depth, 0) << c.level;
    }
}

TEST(ArgumentPackets, WordsAreCutToTheirDeclaredWidthWithOrWithoutSign) {
    WithRecordingGroup with;
    // Each word is cut to its declared width. The first is kept as unsigned 32 bits, 4294967295.
    // The second, read as signed 32 bits, is -2. The third keeps only its low 16 bits, 0xFFFF,
    // which as signed is -1.
    callRoutine<calls::SetNumInputs>(0xFFFFFFFFu, 0xFFFFFFFEu, 0x1234FFFFu);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{0xFFFFFFFF, -2, -1}));
    // Only the low byte survives here. 0xFF from 0xABCDEFFF is 255 when unsigned, while 0x80 from
    // 0x180 below is -128 when signed.
    callRoutine<calls::HandleSelector143>(1u, 2u, 3u, 0xABCDEFFFu);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{255}));
    int32_t count = 0;
    callRoutine<calls::GetNumMetersOfType>(1u, 2u, 0x180u, &count);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{-128}));
    EXPECT_EQ(count, 5);
    callRoutine<calls::SetBypass>(1u, 2u, 3u, 0x100u);   // a flag: any non-zero word is 1
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{1}));
}

TEST(ArgumentPackets, FiveAndSixArgumentPacketsCallTheirOwnMemberWithEveryArgument) {
    WithRecordingGroup with;
    int32_t meter = 0;
    // The group's fixed outputs, 77 and 66, show that the out-pointers reach the member along with
    // all four or five words.
    EXPECT_EQ(callRoutine<calls::GetIndexedMeterOfType>(11u, 12u, 13u, 14u, &meter), 0);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{11, 12, 13, 14}));
    EXPECT_EQ(meter, 77);
    int32_t out = 0;
    EXPECT_EQ(callRoutine<calls::HandleSelector156>(21u, 22u, 23u, 24u, 25u, &out), 0);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{21, 22, 23, 24, 25}));
    EXPECT_EQ(out, 66);
}

TEST(ArgumentPackets, ReorderedAndSpecifierRowsHandOnTheirArgumentsInTheOperationsOrder) {
    WithRecordingGroup with;
    int16_t out = 0;
    // The host passes 1, 2, 3, 4 but the operation receives 2, 3, 1, 4, so this row reorders its
    // words; the group writes 9 through the pointer.
    callRoutine<calls::HandleSelector59>(1u, 2u, 3u, 4u, &out);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{2, 3, 1, 4}));
    EXPECT_EQ(out, 9);

    protools::SFicPlugInSpec plugInSpec{};
    // Input {format 3, channels 2}, output {format 4, channels 4}.
    callRoutine<calls::FindTypeForStems>(&plugInSpec, 7u, 2u, 4u, 3u, 4u);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{7, 2, 4, 3, 4}));

    char text[4] = "";
    // 0xFFFFFFFF arrives as -1, and the 'v' written into text shows the buffer pointer and the
    // trailing 9 also reach the group.
    callRoutine<calls::GetValueString>(5u, 6u, 7u, 0xFFFFFFFFu, text, 9u);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{5, 6, 7, -1, 9}));
    EXPECT_EQ(text[0], 'v');

    char format[4] = "";
    // 0xFFFF and 0x8000 are read as signed 16-bit values, -1 and -32768, while the other words
    // pass unchanged.
    callRoutine<calls::HandleSelector97>(1u, 2u, 0xFFFFu, 3u, 4u, 0x8000u, format);
    EXPECT_EQ(with.group.args, (std::vector<int64_t>{1, 2, -1, 3, 4, -32768}));
}

TEST(ArgumentPackets, CallbackAndHostReferenceReachTheGroup) {
    WithRecordingGroup with;
    auto callback = [](int16_t, ComponentRecord*, char**) -> int16_t { return 0; };
    // The unary plus turns the captureless lambda into the function pointer the routine takes. The
    // callback is then read back through the static GetHostCallbackProc, not through the group.
    EXPECT_EQ(callRoutine<calls::InstallHostCallbackProc>(+callback), 0);
    EXPECT_EQ(CProcessGroupInterface::GetHostCallbackProc(), +callback);
    int reference = 0;
    EXPECT_EQ(callRoutine<calls::SetHostReference>(static_cast<void*>(&reference)), 0);
    EXPECT_EQ(with.group.GetHostReference(), &reference);
}

}  // namespace
