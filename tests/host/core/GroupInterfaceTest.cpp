// The group interface's own answers: its default operations, its slot
// order, the requests it sends the host and how it yields to events.
#include "host/core/ProcessGroupInterface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/core/DigiLibAccess.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacToolbox.h"
#include "tests/host/core/RecordingGroup.h"
#include "tests/host/core/SimFrameworks.h"
#include "tests/platform/protools/VirtualSlot.h"

namespace {

// Overrides only GetIndexedTypeIDs, answering 0, so every other result checked below is
// CProcessGroupInterface's own default.
class PlainGroup : public CProcessGroupInterface {
public:
    int32_t GetIndexedTypeIDs(int32_t, uint32_t*, uint32_t*, uint32_t*) override { return 0; }
};

// Pins the slot slotOf reports for a spread of operations, from Initialize at 0 up to
// GetSampleRate at 171. A change to the interface that moves any of these operations fails the
// matching line. The slots in between are not checked.
TEST(GroupInterface, OperationsSitInTheirSlots) {
    using G = CProcessGroupInterface;
    EXPECT_EQ(slotOf(&G::Initialize), 0u);
    // The cast names one exact member-pointer type, which picks the overload whose slot is
    // checked. GetControlNameOfLength, HandleSelector74 and GetValueFromString are handled the
    // same way.
    EXPECT_EQ(slotOf(static_cast<int32_t (G::*)(uint32_t, int32_t, G::Rect*)>(&G::UpdateView)), 4u);
    EXPECT_EQ(slotOf(&G::GetIndexedTypeIDs), 14u);
    EXPECT_EQ(slotOf(&G::SetHostCallbackProc), 23u);
    EXPECT_EQ(slotOf(&G::SendHostRequest10), 50u);
    EXPECT_EQ(slotOf(static_cast<int32_t (G::*)(uint32_t, int32_t, int32_t, char*, int32_t, uint32_t, int16_t*)>(
                  &G::GetControlNameOfLength)),
              61u);
    EXPECT_EQ(slotOf(static_cast<intptr_t (G::*)(uint32_t, int32_t, int32_t)>(&G::HandleSelector74)), 66u);
    EXPECT_EQ(slotOf(&G::HandleSelector72), 108u);
    EXPECT_EQ(slotOf(&G::SendHostRequest15), 109u);
    EXPECT_EQ(slotOf(static_cast<int32_t (G::*)(uint32_t, int32_t, int32_t, char*, int32_t*)>(&G::GetValueFromString)),
              133u);
    EXPECT_EQ(slotOf(&G::EnterCriticalSection), 146u);
    EXPECT_EQ(slotOf(&G::SetDispatchLocking), 150u);
    EXPECT_EQ(slotOf(&G::HandleSelector172), 168u);
    EXPECT_EQ(slotOf(&G::GetSampleRate), 171u);
}

TEST(GroupInterface, SelectorSupportAndManufacturerName) {
    PlainGroup group;
    // Both edges of the supported range are probed. -6 and 175 are accepted, while -7 and 176, one
    // step outside each end, are not; 0 is checked in between.
    for (int16_t s : {-6, 0, 175}) EXPECT_TRUE(group.IsSelectorSupported(s)) << s;
    for (int16_t s : {-7, 176}) EXPECT_FALSE(group.IsSelectorSupported(s)) << s;
    EXPECT_EQ(group.GetProductID(), 1);

    // GetManufacturerName writes a length-prefixed name, byte 0 holding the length, cut to at most
    // max characters. A max of 3 gives "Oth", 255 keeps all five letters of "Other", and 0 or a
    // negative max gives an empty name. Every call still answers 0.
    const struct {
        int32_t max;
        const char* expected;
    } cases[] = {{3, "Oth"}, {0, ""}, {255, "Other"}, {-5, ""}};
    for (const auto& c : cases) {
        char name[256];
        // A length byte left unwritten would read as 'x', that is 120 characters, and fail the
        // comparison.
        std::memset(name, 'x', sizeof name);
        EXPECT_EQ(group.GetManufacturerName(c.max, name), 0);
        // The length is read through unsigned char so that a length above 127 cannot turn negative
        // on a signed char.
        EXPECT_EQ(std::string(name + 1, static_cast<unsigned char>(name[0])), c.expected) << c.max;
    }
}

TEST(GroupInterface, DefaultsOfTheOddSlots) {
    PlainGroup group;
    // The formats start at 1, 2, 3 so the loop below shows each entry overwritten with -100, even
    // though the call answers -7110.
    protools::SFicPlugInStemFormats formats{{1, 2, 3}};
    EXPECT_EQ(group.GetStemFormats(1, 2, &formats), -7110);
    for (int32_t f : formats.formats) EXPECT_EQ(f, -100);
    EXPECT_EQ(group.Reserved37(), -7102);
    // Out-values start at 9 so the checks can tell that CompareChunk and GetValueFromString clear
    // them to 0 while answering -9007.
    uint8_t equal = 9;
    EXPECT_EQ(group.CompareChunk(1, 2, nullptr, &equal), -9007);
    EXPECT_EQ(equal, 0);
    int32_t value = 9;
    char text[] = "12";
    EXPECT_EQ(group.GetValueFromString(1, 2, 3, text, &value), -9007);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(group.FindTypeForChannels(nullptr, 1, 2), -7055);
    EXPECT_EQ(group.FindTypeForStems(nullptr, 1, 2, 3, 4, 5), -7055);
    int32_t out = 0;
    EXPECT_EQ(group.HandleSelector156(1, 2, 3, 4, 5, &out), -7304);
    // Among the defaults checked here, IsOutputFree alone answers 0, and it reports the output as
    // free.
    uint8_t free = 0;
    EXPECT_EQ(group.IsOutputFree(1, 2, 3, &free), 0);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(group.GetNumStems(1, 2, &out), -7000);

    // Sample rate and time code are kept.
    EXPECT_EQ(group.GetSampleRate(), 44100);
    // The setter's value is read straight back, replacing the default of 44100.
    group.SetSampleRate(48000);
    EXPECT_EQ(group.GetSampleRate(), 48000);
    EXPECT_EQ(group.GetTimeCodeInfoByte(), 5);
    // The 7 and the -12345 set here come back through GetTimeCodeInfoByte and GetTimeCodeInfoLong;
    // the byte moves from its default of 5.
    protools::SFicTimeCodeInfo info{7, 0, -12345};
    EXPECT_EQ(group.SetTimeCodeInfo(&info), 0);
    EXPECT_EQ(group.GetTimeCodeInfoByte(), 7);
    EXPECT_EQ(group.GetTimeCodeInfoLong(), -12345);
}

TEST(GroupInterface, Selector136AnswersOnlyCode21WithACount) {
    PlainGroup group;
    // Both outputs start non-zero so each call shows what it writes. Code 21 with a third argument
    // of 1 sets answer to 1 and value to 27. A third argument of 0, or code 20, sets answer to 0
    // and leaves value at 3.
    int32_t answer = 5;
    uint32_t value = 3;
    EXPECT_EQ(group.HandleSelector136(21, &answer, 1, &value), 0);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(value, 27u);
    value = 3;
    EXPECT_EQ(group.HandleSelector136(21, &answer, 0, &value), 0);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(value, 3u);
    EXPECT_EQ(group.HandleSelector136(20, &answer, 4, &value), 0);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(value, 3u);
}

TEST(GroupInterface, ConstructionSetsTheLockingLevelAndSetDispatchLockingChangesIt) {
    // The level is set to 5 first, so the 99 seen after construction can only have come from the
    // constructor.
    gDispatchLockingLevel = 5;
    {
        PlainGroup group;
        EXPECT_EQ(gDispatchLockingLevel.load(), 99);
        group.SetDispatchLocking(0);
        EXPECT_EQ(gDispatchLockingLevel.load(), 0);
    }
    // The level is a process-wide global, so it is put back to the default rather than left at 0
    // for later tests.
    gDispatchLockingLevel = kDefaultDispatchLockingLevel;
}

// With held = 2 the group is entered twice before yielding. YieldToEvents then makes three leaves
// and three enters, polls for events once, and ends at depth 2 again. With held = 0 there is no
// lock to give up.
TEST(GroupInterface, YieldToEventsLeavesAsDeepAsHeldPollsOnceAndReentersAsDeep) {
    for (int32_t held : {0, 2}) {
        RecordingGroup group;
        for (int32_t i = 0; i < held; ++i) group.EnterCriticalSection();
        // Counters are reset after the setup entries, so only the calls made by YieldToEvents are
        // counted.
        group.enters = group.leaves = 0;
        const uint64_t polls = mac::eventAvailPolls();
        group.YieldToEvents();
        EXPECT_EQ(mac::eventAvailPolls() - polls, 1u) << held;
        EXPECT_EQ(group.depth, held);
        // One probe in and out, then `held` leaves and enters.
        EXPECT_EQ(group.leaves, 1 + held) << held;
        EXPECT_EQ(group.enters, 1 + held) << held;
    }
}

// ---- host requests -----------------------------------------------------------

struct SeenRequest {
    int16_t request;
    std::vector<uint8_t> payload;
};
// Recorded requests and the callback's answer live in globals because the host callback is a plain
// function pointer that carries no state.
std::vector<SeenRequest> gSeen;
int16_t gAnswer = 0;

// Stands in for the host callback. It expects no component, copies every byte of the handle as
// sized by GetHandleSize, and answers whatever gAnswer holds.
int16_t recordRequest(int16_t request, ComponentRecord* component, char** handle) {
    EXPECT_EQ(component, nullptr);
    const auto* bytes = reinterpret_cast<const uint8_t*>(*handle);
    gSeen.push_back({request, std::vector<uint8_t>(bytes, bytes + mac::GetHandleSize(handle))});
    return gAnswer;
}

// Copies a recorded payload into a Payload. A size mismatch is reported by the expectation, and
// std::min keeps the copy inside both buffers even then.
template <typename Payload>
Payload payloadOf(const SeenRequest& seen) {
    Payload payload{};
    EXPECT_EQ(seen.payload.size(), sizeof payload);
    std::memcpy(&payload, seen.payload.data(), std::min(sizeof payload, seen.payload.size()));
    return payload;
}

// Each test starts with no recorded requests and a zero answer. TearDown clears gHostCallbackProc,
// where the installed callback is held, so it cannot reach the next test.
class HostRequests : public SimFrameworksTest {
protected:
    void SetUp() override {
        SimFrameworksTest::SetUp();
        gSeen.clear();
        gAnswer = 0;
    }
    void TearDown() override {
        gHostCallbackProc = nullptr;
        SimFrameworksTest::TearDown();
    }
    PlainGroup group;
};

// With no callback installed, each request answers -7175, and request 10 still zeroes both of its
// out-values.
TEST_F(HostRequests, WithoutACallbackEveryRequestFailsAndRequest10HasClearedItsAnswers) {
    intptr_t first = 5;
    int32_t second = 6;
    EXPECT_EQ(group.SendHostRequest10(&first, &second, 1, 2, 3, 4), -7175);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(group.SendHostRequest11(1, 2), -7175);
    EXPECT_EQ(group.SendHostRequest12(1, 2, 3, 4), -7175);
    EXPECT_EQ(group.SendHostRequest14(1, 2), -7175);
    EXPECT_EQ(group.SendHostRequest15(1, 2), -7175);
    EXPECT_EQ(group.SendHostRequest19(1, 2, 3), -7175);
    EXPECT_EQ(group.SendHostRequest20(1, 2), -7175);
}

TEST_F(HostRequests, PayloadsCarryTheArgumentsAndTheHostReference) {
    group.InstallHostCallbackProc(&recordRequest);
    int reference = 0;
    group.SetHostReference(&reference);
    // The callback's non-zero answer is returned unchanged by every request that reached it.
    gAnswer = -3;
    EXPECT_EQ(group.SendHostRequest11(7, 8), -3);
    EXPECT_EQ(group.SendHostRequest19(1, 2, 3), -3);
    EXPECT_EQ(group.SendHostRequest15(4, 5), -3);
    ASSERT_EQ(gSeen.size(), 3u);
    EXPECT_EQ(gSeen[0].request, 11);
    const auto release = payloadOf<protools::HostRequestReleasePayload>(gSeen[0]);
    EXPECT_EQ(release.a, 7);
    EXPECT_EQ(release.b, 8);
    EXPECT_EQ(release.hostReference, &reference);
    EXPECT_EQ(gSeen[1].request, 19);
    // Request 19 is given three words, so d, the fourth word of its payload, stays 0.
    const auto words = payloadOf<protools::HostRequestWords4>(gSeen[1]);
    EXPECT_EQ(words.c, 3);
    EXPECT_EQ(words.d, 0);
    EXPECT_EQ(gSeen[2].request, 15);

    // When the payload handle cannot be allocated, request 20 answers -7176 without calling the
    // callback, so the count stays at 3.
    mac::failNextHandleAllocations(1);
    EXPECT_EQ(group.SendHostRequest20(1, 2), -7176);
    EXPECT_EQ(gSeen.size(), 3u);
}

TEST_F(HostRequests, Request10BecomesRequest17WithTheFourValuesOnHardware) {
    group.InstallHostCallbackProc(&recordRequest);
    intptr_t first = 0;
    int32_t second = 0;
    // No engine loaded: no hardware, request 10 without the values.
    EXPECT_EQ(group.SendHostRequest10(&first, &second, 1, 2, 3, 4), 0);
    ASSERT_TRUE(provideEngine());
    ASSERT_EQ(LoadDAELibAccess(), 0);
    // A non-zero answer for this gestalt is what turns the second request 10 into request 17.
    engine->setGestalt(fourCC("fshw"), 0, 1);
    EXPECT_EQ(group.SendHostRequest10(&first, &second, 0x10001, 2, 3, 4), 0);
    // Each call sends exactly one request. The first goes as 10 with a left at 0; the second goes
    // as 17 and carries both answer addresses and all four values.
    ASSERT_EQ(gSeen.size(), 2u);
    EXPECT_EQ(gSeen[0].request, 10);
    EXPECT_EQ(payloadOf<protools::HostRequestDSPPayload>(gSeen[0]).a, 0);
    EXPECT_EQ(gSeen[1].request, 17);
    const auto payload = payloadOf<protools::HostRequestDSPPayload>(gSeen[1]);
    EXPECT_EQ(payload.firstAnswer, &first);
    EXPECT_EQ(payload.secondAnswer, &second);
    EXPECT_EQ(payload.d, 4);
    EXPECT_EQ(payload.c, 3);
    EXPECT_EQ(payload.b, 2);
    EXPECT_EQ(payload.a, 1);   // 16 bits of 0x10001
}

// Without a group, GroupGetDSPCodeInfo answers -7026. Once WithRecordingGroup installs one, the
// answer becomes -7000.
TEST(GroupInterface, DSPCodeInfoGoesToTheGroupCutTo16Bits) {
    ASSERT_EQ(gProcessGroup, nullptr);
    EXPECT_EQ(GroupGetDSPCodeInfo(nullptr, 1, 2), -7026);
    WithRecordingGroup with;
    EXPECT_EQ(GroupGetDSPCodeInfo(nullptr, 1, 2), -7000);
}

}  // namespace
