// The process group: its type list and order, forwarding to types and
// processes, broadcasts, process creation and deletion with the engine's
// server objects and the bundle's resource map, and its critical section.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "host/core/FrameworkUtilities.h"
#include "tests/host/process/GroupFixture.h"

namespace {

using Group = CProcessGroupInterface;

// Runs the call and returns the code of any CDAEError it throws, or 0 when nothing is thrown, so a
// call that merely returns an error code also yields 0. Exceptions of any other type pass through
// to the test.
int32_t thrownCode(const std::function<void()>& call) {
    try {
        call();
    } catch (const CDAEError& error) {
        return error.code;
    }
    return 0;
}

// ---- the type list ----------------------------------------------------------------

using GroupTypes = GroupFixture;

// The second argument of addType is the type's key. This test expects only the key-0 type to be
// enabled after initialize, and enabled types to be moved ahead of the rest: C (key 0) goes first,
// then A and B in the order they were added.
TEST_F(GroupTypes, EnabledTypesComeFirstAndKeepTheirOrder) {
    addType(kTypeA, 3);
    addType(kTypeB, 1);
    addType(kTypeC, 0);
    initialize();
    EXPECT_EQ(group->order(), (std::vector<uint32_t>{kTypeC, kTypeA, kTypeB}));
    for (int16_t i = 1; i <= 3; ++i) {
        // Type indexes are 1-based and follow list position, so the entry at position i - 1 must
        // report index i.
        EXPECT_EQ((*group->ProcessTypes())[i - 1]->Index(), i);
        EXPECT_EQ((*group->ProcessTypes())[i - 1]->Group(), group);
    }
    int16_t count = -1;
    EXPECT_EQ(group->CountTypes(&count), 0);
    EXPECT_EQ(count, 1);

    // Enabling key 3 adds A to the enabled count, but the order does not change because A already
    // sits right after C.
    EXPECT_EQ(group->EnableTypesWithKey(3), 0);
    EXPECT_EQ(group->order(), (std::vector<uint32_t>{kTypeC, kTypeA, kTypeB}));
    group->CountTypes(&count);
    EXPECT_EQ(count, 2);

    // No type has key 7, so nothing is enabled or moved. The call still answers 0 rather than an
    // error.
    EXPECT_EQ(group->EnableTypesWithKey(7), 0);
    EXPECT_EQ(group->order(), (std::vector<uint32_t>{kTypeC, kTypeA, kTypeB}));
    group->CountTypes(&count);
    EXPECT_EQ(count, 2);
}

// All types here have nonzero keys, so none is enabled after initialize.
TEST_F(GroupTypes, EnablingAKeyMovesItsTypesToTheFrontAndRenumbers) {
    addType(kTypeA, 1);
    addType(kTypeB, 1);
    addType(kTypeC, 3);
    addType(kTypeD, 3);
    addType(kTypeE, 3);
    initialize();
    EXPECT_EQ(group->order(), (std::vector<uint32_t>{kTypeA, kTypeB, kTypeC, kTypeD, kTypeE}));
    int16_t count = -1;
    group->CountTypes(&count);
    EXPECT_EQ(count, 0);

    // C, D and E move as a block ahead of A and B and keep their relative order. After the move
    // every type is renumbered, so A, previously index 1, becomes index 4.
    group->EnableTypesWithKey(3);
    EXPECT_EQ(group->order(), (std::vector<uint32_t>{kTypeC, kTypeD, kTypeE, kTypeA, kTypeB}));
    for (int16_t i = 1; i <= 5; ++i) EXPECT_EQ((*group->ProcessTypes())[i - 1]->Index(), i);
    EXPECT_EQ(group->GetProcessTypeByIndex(4), (*group->ProcessTypes())[3]);
    group->CountTypes(&count);
    EXPECT_EQ(count, 3);
    // Only five types exist, so index 6 is out of range and throws -7125, the same code used
    // elsewhere for an unknown type.
    EXPECT_EQ(thrownCode([&] { group->GetProcessTypeByIndex(6); }), -7125);
    // An empty group answers 0 too.
    TestingGroup empty;
    EXPECT_EQ(empty.EnableTypesWithKey(3), 0);
}

TEST_F(GroupTypes, AddingANullTypeOrBeforeInitializeIsRefused) {
    initialize();
    // A null type is refused even by an initialized group.
    EXPECT_THROW(group->AddProcessType(nullptr), CProcessGroup::AddProcessTypeEx);
    TestingGroup early;
    // A valid type is also refused when the group has not been initialized.
    EXPECT_THROW(early.AddProcessType(new TestType(kTypeA, 0, &log)), CProcessGroup::AddProcessTypeEx);
}

TEST_F(GroupTypes, ProductNameWithoutLookupAndUnknownTypes) {
    addType(kTypeC, 0);
    initialize();
    // Resetting the counter lets the test show that the product-name path below performs no lookup
    // at all.
    group->lookups = 0;
    char name[256] = {};
    // For the unknown type code, GetTypeName returns the product name. The result is a
    // length-prefixed string: name[0] holds the length and the characters follow it.
    EXPECT_EQ(group->GetTypeName(fourCC("????"), 31, name), 0);
    EXPECT_EQ(std::string(name + 1, static_cast<size_t>(name[0])), "Test Prod");
    EXPECT_EQ(group->lookups, 0);

    // The type's own default name, bounded by the length the host gives.
    EXPECT_EQ(group->GetTypeName(kTypeC, 31, name), 0);
    EXPECT_EQ(std::string(name + 1, static_cast<size_t>(name[0])), "Unnamed");
    // A maximum length of 3 cuts "Unnamed" to its first three characters and stores 3 as the
    // length byte.
    EXPECT_EQ(group->GetTypeName(kTypeC, 3, name), 0);
    EXPECT_EQ(std::string(name + 1, static_cast<size_t>(name[0])), "Unn");

    int32_t value = 5;
    // kTypeA was never added to this group. GetProperty reports that as a return value, while the
    // calls below throw the same -7125.
    EXPECT_EQ(group->GetProperty(kTypeA, 21, &value), -7125);
    EXPECT_EQ(thrownCode([&] { group->GetTypeName(kTypeA, 31, name); }), -7125);
    int16_t count = 0;
    EXPECT_EQ(thrownCode([&] { group->GetNumInputs(kTypeA, 1, &count); }), -7125);
    int32_t processID = 0;
    EXPECT_EQ(thrownCode([&] { group->DeleteProcess(kTypeA, 1); }), -7125);
    int32_t first = 0, second = 0;
    EXPECT_EQ(thrownCode([&] { group->GetActivationInfo(&first, &second, kTypeA, 1, 0); }), -7125);
    (void)processID;
}

// ---- forwarding ---------------------------------------------------------------------

// One row per group operation that ends in the process operation of the same
// name: the operation, what an unknown process answers, and the call.
struct ForwardRow {
    // The operation's name, used both for the trace and to script and match the process log.
    const char* name;
    // What the group returns when the type is known but the process ID is not.
    int64_t unknown;
    // Captureless lambda produced by ROW. Its result is widened to int64_t so that rows of every
    // return type fit in one table.
    int64_t (*call)(Group& group, uint32_t type, int32_t process);
};
// The error most operations return for an unknown process.
constexpr int64_t kCode = -7126;
// Rows using this value answer 0 for an unknown process instead of an error.
constexpr int64_t kValue = 0;
// Each ROW stringizes the operation name and calls g.op(type, process, ...). Every extra argument
// is written as {}, a value-initialized placeholder. __VA_OPT__ drops the comma when a row has no
// extra arguments, as in ActivateView.
#define ROW(op, unknown, ...)                                                     \
    ForwardRow {                                                                 \
        #op, unknown, [](Group& g, uint32_t t, int32_t p) -> int64_t {           \
            return g.op(t, p __VA_OPT__(, ) __VA_ARGS__);                        \
        }                                                                        \
    }
// The table drives the forwarding test below, one row per operation. Adding a group operation that
// forwards to a process means adding a row here with the matching number of {} arguments.
const ForwardRow kForwardRows[] = {
    ROW(UpdateView, kCode, {}),
    ROW(ClickInView, kCode, {}),
    ROW(KeyDownInView, kCode, {}, {}),
    ROW(DoIdleEvent, kCode, {}),
    ROW(GetViewRect, kCode, {}),
    ROW(SetViewPort, kCode, {}),
    ROW(SetViewOrigin, kCode, {}),
    ROW(ActivateView, kCode),
    ROW(DeactivateView, kCode),
    ROW(HandleSelector144, kCode),
    ROW(SetNumInputs, kCode, {}),
    ROW(SetNumOutputs, kCode, {}),
    ROW(IsInputConnected, kCode, {}, {}),
    ROW(IsOutputFree, kCode, {}, {}),
    ROW(IsOutputConnected, kCode, {}, {}),
    ROW(ConnectInput, kCode, {}, {}),
    ROW(ConnectOutput, kCode, {}, {}),
    ROW(DisconnectInput, kCode, {}),
    ROW(DisconnectOutput, kCode, {}),
    ROW(GetNumControls, kCode, {}),
    ROW(GetMasterBypassControl, kCode, {}),
    ROW(IsControlAutomatable, kCode, {}, {}),
    ROW(GetControlNumSteps, kCode, {}, {}),
    ROW(GetControlName, kCode, {}, {}),
    ROW(GetControlNameOfLength, kCode, {}, {}, {}, {}, {}),
    ROW(GetControlValue, kCode, {}, {}),
    ROW(SetControlValue, kCode, {}, {}),
    ROW(SetAutoTimeRampData, kCode, {}, {}),
    ROW(GetTDMAutoElems, kValue, {}),
    ROW(HandleSelector74, kValue, {}),
    ROW(GetNumControlPages, kValue, {}, {}),
    ROW(GetControlForPage, kValue, {}, {}, {}, {}),
    ROW(HasPageTable, kValue, {}, {}),
    ROW(SetBypass, kCode, {}, {}),
    ROW(GetBypass, kCode, {}, {}),
    ROW(HandleSelector50, kCode, {}, {}),
    ROW(HandleSelector52, kCode, {}, {}),
    ROW(GetBypassControlByCategory, kCode, {}, {}),
    ROW(GetNumMeters, kCode, {}),
    ROW(GetMeterValue, kCode, {}, {}),
    ROW(GetMeterName, kCode, {}, {}),
    ROW(GetMeterType, kCode, {}, {}),
    ROW(GetNumMetersOfType, kCode, {}, {}),
    ROW(GetIndexedMeterOfType, kCode, {}, {}, {}),
    ROW(GetClipIndicator, kCode, {}),
    ROW(ClearClipIndicator, kCode),
    ROW(HandleSelector160, kCode, {}, {}, {}),
    ROW(HandleSelector161, kCode, {}),
    ROW(HandleSelector162, kCode, {}, {}, {}),
    ROW(HandleSelector163, kCode),
    ROW(HandleSelector164, kCode, {}, {}),
    ROW(GetNumChunks, kCode, {}),
    ROW(GetIndexedChunkID, kCode, {}, {}),
    ROW(DescribeChunk, kCode, {}, {}),
    ROW(GetChunkSize, kCode, {}, {}),
    ROW(GetChunk, kCode, {}, {}),
    ROW(SetChunk, kCode, {}, {}),
    ROW(CompareChunk, kCode, {}, {}),
    ROW(HandleSelector165, kCode, {}),
    ROW(HandleSelector171, kCode, {}),
    ROW(GetNumControlChanges, kCode, {}),
    ROW(HandleSelector71, kCode, {}, {}),
    ROW(GetDelaySamples, kCode, {}),
    ROW(GetDelaySamplesLong, kCode, {}),
    ROW(GetPluginString, kCode, {}, {}),
    ROW(GetDefaultConnectionFormat, kCode, {}, {}, {}),
    ROW(CheckConnectionFormat, kCode, {}, {}, {}),
    ROW(HandleSelector96, kCode, {}, {}, {}, {}),
    ROW(HandleSelector97, kCode, {}, {}, {}, {}, {}),
    ROW(HandleSelector101, kCode),
    ROW(HandleSelector102, kCode, {}, {}),
    ROW(HandleSelector103, kCode, {}, {}, {}),
    ROW(HandleSelector104, kCode, {}),
    ROW(HandleSelector105, kCode, {}),
    ROW(SetControlValueRelative, kCode, {}, {}),
    ROW(GetControlStyle, kCode, {}, {}),
    ROW(GetProcessNameId, kCode, {}),
    ROW(GetControlNameId, kCode, {}, {}),
    ROW(IsControlContinuous, kCode, {}, {}),
    ROW(GetControlKind, kCode, {}, {}),
    ROW(GetValueString, kCode, {}, {}, {}, {}),
    ROW(GetValueFromString, kCode, {}, {}, {}),
    ROW(GetControlHighlight, kCode, {}, {}, {}),
    ROW(SetControlHighlight, kCode, {}, {}, {}),
    ROW(ApplyControlValue, kCode, {}, {}),
    ROW(ApplyControlValueRelative, kCode, {}, {}),
    ROW(GetControlIndexFromPoint, kCode, {}, {}),
    ROW(GetControlDefaultValue, kCode, {}, {}),
    ROW(HandleSelector156, kCode, {}, {}, {}, {}),
    ROW(HandleSelector130, kCode, {}),
    ROW(SetParentPlugInSpec, kCode, {}),
    ROW(GetParentPlugInSpec, kCode, {}),
    ROW(GetInputPortForChildPort, kCode, {}, {}, {}),
    ROW(GetOutputPortForChildPort, kCode, {}, {}, {}),
    ROW(HandleSelector143, kCode, {}, {}),
    ROW(HandleSelector151, kCode, {}, {}),
    ROW(HandleSelector152, kCode, {}, {}),
    ROW(HandleSelector153, kCode, {}),
    ROW(HandleSelector154, kCode, {}, {}),
    ROW(HandleSelector155, kCode, {}, {}),
    ROW(HandleSelector157, kCode, {}, {}),
    ROW(GetNumStems, kCode, {}),
    ROW(GetStemInfo, kCode, {}, {}),
    ROW(HandleSelector168, kCode, {}),
    ROW(HandleSelector169, kCode, {}, {}),
    ROW(HandleSelector170, kCode, {}, {}, {}),
    ROW(HandleSelector173, kCode),
    ROW(HandleSelector172, kCode, {}),
};
#undef ROW

using GroupForwarding = GroupFixture;

TEST_F(GroupForwarding, EveryPerProcessOperationReachesTheProcessAndItsAnswerComesBack) {
    TestType* type = addType(kTypeC, 0);
    initialize();
    // Process 3 is adopted but never scripted. Because of it, a call for process 7 must be
    // dispatched by ID, not just to whatever process happens to exist.
    type->Adopt(3);
    RecordingProcess* target = type->Adopt(7);
    int32_t answer = -200;
    for (const ForwardRow& row : kForwardRows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own answer (-201, -202, and so on), so a result leaking over from an
        // earlier row cannot pass the check.
        --answer;
        target->script(row.name, answer);
        log.clear();
        const int64_t result = row.call(*group, kTypeC, 7);
        // Exactly one log entry, "7:<name>", proves the call reached process 7 only and reached it
        // once.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], std::string("7:") + row.name);
        // The view port has no answer of its own.
        EXPECT_EQ(result, std::string(row.name) == "SetViewPort" ? 0 : answer);

        log.clear();
        // IDs 5, 0 and -5 are never adopted. They must return the row's unknown answer without
        // touching any process, which the empty log confirms.
        EXPECT_EQ(row.call(*group, kTypeC, 5), row.unknown);
        EXPECT_EQ(row.call(*group, kTypeC, 0), row.unknown);
        EXPECT_EQ(row.call(*group, kTypeC, -5), row.unknown);
        EXPECT_TRUE(log.empty());
        // A known process ID under a type the group lacks throws -7125 instead of returning the
        // row's unknown answer.
        EXPECT_EQ(thrownCode([&] { row.call(*group, kTypeA, 7); }), -7125);
    }
}

TEST_F(GroupForwarding, ActivationInfoAndTheDSPReferenceQuery) {
    TestType* type = addType(kTypeC, 0);
    initialize();
    RecordingProcess* process = type->Adopt(4);
    process->activation1 = 11;
    process->activation2 = 22;

    // With this particular value in second on entry, the call below leaves both outputs exactly as
    // they were and answers 0.
    int32_t first = 77, second = 0x47892354;
    EXPECT_EQ(group->GetActivationInfo(&first, &second, kTypeC, 4, 0), 0);
    EXPECT_EQ(first, 77);
    EXPECT_EQ(second, 0x47892354);

    second = 0;
    // With second cleared, the process's two activation values are copied out.
    EXPECT_EQ(group->GetActivationInfo(&first, &second, kTypeC, 4, 0), 0);
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 22);
    first = second = 9;
    // HandleSelector37 gives the same two values as GetActivationInfo for the same process.
    EXPECT_EQ(group->HandleSelector37(&first, &second, kTypeC, 4, 0), 0);
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 22);
    // An unknown process: both outputs cleared, the type's answer.
    EXPECT_EQ(group->GetActivationInfo(&first, &second, kTypeC, 9, 0), -7126);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

TEST_F(GroupForwarding, PluginStringKeyTwoFallsBackToStereoModeOnlyForTwoByTwo) {
    TestType* type = addType(kTypeC, 0);
    initialize();
    // The process fails GetPluginString with -7000, so any success seen below comes from the group
    // itself.
    type->Adopt(1)->script("GetPluginString", -7000);

    uint8_t text[256] = {};
    // Key 2 on a type with two inputs and two outputs overrides the process error. The group
    // answers 0 with the 11-character text "stereo mode", length byte first.
    EXPECT_EQ(group->GetPluginString(kTypeC, 1, 2, text), 0);
    EXPECT_EQ(text[0], 11);
    EXPECT_EQ(std::memcmp(text + 1, "stereo mode", 11), 0);

    text[0] = 0;
    // Any other key passes the process's error through and leaves the text untouched.
    EXPECT_EQ(group->GetPluginString(kTypeC, 1, 1, text), -7000);
    EXPECT_EQ(text[0], 0);
    type->inputs = 1;
    // One input breaks the two-by-two rule, so the fallback is skipped.
    EXPECT_EQ(group->GetPluginString(kTypeC, 1, 2, text), -7000);
    EXPECT_EQ(text[0], 0);
    type->inputs = 2;
    type->outputs = 1;
    // One output breaks it as well, even with two inputs restored.
    EXPECT_EQ(group->GetPluginString(kTypeC, 1, 2, text), -7000);
}

TEST_F(GroupForwarding, BroadcastsReachEveryTypeAndStoreTheirValues) {
    TestType* first = addType(kTypeA, 0);
    TestType* second = addType(kTypeB, 0);
    initialize();
    RecordingProcess* p1 = first->Adopt(1);
    RecordingProcess* p2 = second->Adopt(1);
    // The two processes fail with different codes, which shows which error the group reports.
    p1->script("SetSampleRate 48000", -1);
    p2->script("SetSampleRate 48000", -2);
    // The group answers -1, the first type's error, yet the broadcast does not stop there. Both
    // types store 48000 and the second type's process still receives the rate.
    EXPECT_EQ(group->SetSampleRate(48000), -1);
    EXPECT_EQ(group->GetSampleRate(), 48000);
    EXPECT_EQ(first->StoredSampleRate(), 48000);
    EXPECT_EQ(second->StoredSampleRate(), 48000);
    EXPECT_EQ(p2->sampleRate, 48000);

    // The group answers 0 and the second type stores 44, the second argument of the broadcast.
    EXPECT_EQ(group->HandleSelector122(3, 44), 0);
    EXPECT_EQ(second->StoredSelector122Value(), 44);
    EXPECT_EQ(group->HandleSelector125(6), 0);
    EXPECT_EQ(first->StoredSelector125Value(), 6);
    // The group keeps the first field (9) for itself, while each type stores the third (1234).
    protools::SFicTimeCodeInfo info{9, 0, 1234};
    EXPECT_EQ(group->SetTimeCodeInfo(&info), 0);
    EXPECT_EQ(group->GetTimeCodeInfoByte(), 9);
    EXPECT_EQ(second->StoredTimeCodeLong(), 1234);
    log.clear();
    p2->script("HandleSelector69", -3);
    // Only p2 fails, so its -3 comes back. The log shows each of the two processes was called once
    // for this selector and once for HandleSelector72.
    EXPECT_EQ(group->HandleSelector69(1), -3);
    EXPECT_EQ(group->HandleSelector72(1), 0);
    EXPECT_EQ(log, (RecordingProcess::Log{"1:HandleSelector69", "1:HandleSelector69", "1:HandleSelector72",
                                          "1:HandleSelector72"}));
}

// ---- the bundle's resource map ---------------------------------------------------------

using GroupResources = GroupFixture;

TEST_F(GroupResources, NestedUsesOpenTheMapOnceAndRestoreTheCallersFile) {
    ASSERT_EQ(mac::CurResFile(), callerFile);
    // The first use opens the bundle's map, makes it current and returns the file that was current
    // before, here the caller's.
    const int16_t first = UsePlugInResourceFile();
    EXPECT_EQ(first, callerFile);
    const int16_t map = gBundleResourceMapRefNum;
    EXPECT_GT(map, 0);
    EXPECT_NE(map, callerFile);
    EXPECT_EQ(mac::CurResFile(), map);

    // A nested use opens nothing new. It returns the map, which was current at that moment, and
    // raises the use count to 2.
    const int16_t second = UsePlugInResourceFile();
    EXPECT_EQ(second, map);
    EXPECT_EQ(gBundleResourceMapUseCount, 2);

    // Restoring the inner use only lowers the count; the map stays open and current.
    RestorePlugInResourceFile(second);
    EXPECT_EQ(mac::CurResFile(), map);   // still open
    EXPECT_EQ(gBundleResourceMapUseCount, 1);

    // The last restore closes the map and makes the caller's file current again.
    RestorePlugInResourceFile(first);
    EXPECT_EQ(mac::CurResFile(), callerFile);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    // Selecting the closed map's reference fails with resFNotFound, which proves the map really
    // closed.
    mac::UseResFile(map);
    EXPECT_EQ(mac::ResError(), mac::resFNotFound);   // closed

    // A restore without a use closes nothing and leaves the count at 0.
    RestorePlugInResourceFile(callerFile);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    EXPECT_EQ(mac::CurResFile(), callerFile);
}

TEST_F(GroupResources, ALastRestoreWithoutABundleClosesTheMapAndRestoresTheCallersFile) {
    ASSERT_EQ(UsePlugInResourceFile(), callerFile);
    const int16_t map = gBundleResourceMapRefNum;
    ASSERT_EQ(mac::CurResFile(), map);
    // The bundle is removed between the use and the restore.
    SetPlugInBundleRef(nullptr);
    // The restore reports the missing bundle with -7400 but still completes its cleanup: the map
    // is closed, its reference is zeroed and the caller's file is current again.
    EXPECT_EQ(thrownCode([this] { RestorePlugInResourceFile(callerFile); }), -7400);
    SetPlugInBundleRef(bundle);
    EXPECT_EQ(mac::CurResFile(), callerFile);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    EXPECT_EQ(gBundleResourceMapRefNum, 0);
    mac::UseResFile(map);
    EXPECT_EQ(mac::ResError(), mac::resFNotFound);   // not left open
    // Returns to the caller's file after the failed UseResFile probe.
    mac::UseResFile(callerFile);
}

TEST_F(GroupResources, WithoutABundleTheUseFailsAndIsNotCounted) {
    SetPlugInBundleRef(nullptr);
    // Without a bundle the use throws -7400 before counting, so the count stays 0 and needs no
    // restore.
    EXPECT_EQ(thrownCode([] { UsePlugInResourceFile(); }), -7400);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    SetPlugInBundleRef(bundle);
    mac::CFBundleRef fetched = nullptr;
    // Fetching after the bundle is set again returns the same reference.
    FetchPlugInBundleRef(&fetched);
    EXPECT_EQ(fetched, bundle);
}

// ---- processes -------------------------------------------------------------------------

class GroupProcesses : public GroupFixture {
protected:
    // Every test in this group has an engine, so process creation can set up its server objects.
    void SetUp() override {
        GroupFixture::SetUp();
        provideEngine();
    }
};

TEST_F(GroupProcesses, AFailedFirstCreationUndoesItsSetUp) {
    TestType* type = addType(kTypeC, 0);
    initialize();
    // Initialize has already made the critical section, so its handle is counted in this baseline
    // and must survive the failed creation.
    const int32_t handlesBefore = engine->liveHandles();   // the critical section
    type->failNew = -7053;
    int32_t processID = 0;
    // The type's creation failure is returned unchanged. Everything the first creation set up is
    // undone: the server objects, the engine handles, the map use, the current file and the
    // creation count.
    EXPECT_EQ(group->CreateProcess(kTypeC, &processID), -7053);
    EXPECT_EQ(gEngineServer, nullptr);
    EXPECT_EQ(gEngineObject, nullptr);
    EXPECT_EQ(engine->liveHandles(), handlesBefore);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    EXPECT_EQ(mac::CurResFile(), callerFile);
    EXPECT_EQ(gProcessCreationCount, 0);
    EXPECT_EQ(group->LiveProcessCount(), 0);

    // A creation that throws is undone the same way and the error goes on.
    type->failNew = 0;
    // A thrown error gets the same cleanup as a returned one and then propagates to the caller.
    type->throwOnNew = -7401;
    EXPECT_EQ(thrownCode([&] { group->CreateProcess(kTypeC, &processID); }), -7401);
    EXPECT_EQ(engine->liveHandles(), handlesBefore);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    EXPECT_EQ(mac::CurResFile(), callerFile);
    EXPECT_EQ(gProcessCreationCount, 0);
}

TEST_F(GroupProcesses, TheMapAndServerObjectsLiveAsLongAsProcesses) {
    addType(kTypeC, 0);
    initialize();
    int32_t first = 0, second = 0;
    ASSERT_EQ(group->CreateProcess(kTypeC, &first), 0);
    EXPECT_NE(gEngineServer, nullptr);
    EXPECT_EQ(engine->objectType(gEngineObject), protools::sim::kEngineObjectType);
    // The map stays open for the process (count 1), but the caller's file is current again once
    // creation returns.
    EXPECT_EQ(mac::CurResFile(), callerFile);   // the caller's file is current again
    EXPECT_EQ(gBundleResourceMapUseCount, 1);
    // A second process does not raise the map's use count, which stays 1 for as long as any
    // process is alive.
    ASSERT_EQ(group->CreateProcess(kTypeC, &second), 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(gProcessCreationCount, 2);
    EXPECT_EQ(group->LiveProcessCount(), 2);

    // A wrong process ID leaves everything as it was.
    EXPECT_EQ(group->DeleteProcess(kTypeC, 99), -7126);
    EXPECT_EQ(group->LiveProcessCount(), 2);
    EXPECT_EQ(gBundleResourceMapUseCount, 1);

    EXPECT_EQ(group->DeleteProcess(kTypeC, first), 0);
    // Deleting one of two processes keeps the map and the engine object.
    EXPECT_EQ(gBundleResourceMapUseCount, 1);
    EXPECT_NE(gEngineObject, nullptr);
    // Deleting the last process releases the map and both server objects. The creation count is a
    // running total and is not lowered.
    EXPECT_EQ(group->DeleteProcess(kTypeC, second), 0);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    EXPECT_EQ(gEngineServer, nullptr);
    EXPECT_EQ(gEngineObject, nullptr);
    EXPECT_EQ(mac::CurResFile(), callerFile);
    EXPECT_EQ(gProcessCreationCount, 2);

    // A later creation sets up again and keeps counting.
    int32_t third = 0;
    // Creating after everything was released opens the map and server objects again, and the count
    // continues at 3.
    ASSERT_EQ(group->CreateProcess(kTypeC, &third), 0);
    EXPECT_EQ(gProcessCreationCount, 3);
    EXPECT_NE(gEngineObject, nullptr);
}

// A host that unloads the plug-in with processes still alive: they go with
// their types, and the map they kept open closes with the group.
TEST_F(GroupProcesses, AGroupDeletedWithLiveProcessesClosesTheirMap) {
    addType(kTypeC, 0);
    initialize();
    int32_t processID = 0;
    ASSERT_EQ(group->CreateProcess(kTypeC, &processID), 0);
    ASSERT_EQ(gBundleResourceMapUseCount, 1);
    const int16_t mapFile = gBundleResourceMapRefNum;
    // The test deletes the group itself and nulls the pointer, so the fixture does not delete it a
    // second time.
    delete group;
    group = nullptr;
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    EXPECT_EQ(gBundleResourceMapRefNum, 0);
    EXPECT_EQ(mac::CurResFile(), callerFile);
    mac::UseResFile(mapFile);   // no such map any more
    // Selecting the old reference leaves some other file current, which proves the map was closed.
    EXPECT_NE(mac::CurResFile(), mapFile);
}

TEST_F(GroupProcesses, WithoutTheEngineNoProcessIsMade) {
    addType(kTypeC, 0);
    initialize();
    // The engine's entry point fails, so creation returns its -2000 and leaves no map use or
    // process behind.
    engine->script.setAnswer("FicMain", -2000);
    int32_t processID = 0;
    EXPECT_EQ(group->CreateProcess(kTypeC, &processID), -2000);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    EXPECT_EQ(group->LiveProcessCount(), 0);
}

TEST_F(GroupProcesses, WithoutTheAutomationServiceProcessesComeWithoutServerObjects) {
    addType(kTypeC, 0);
    initialize();
    // Without this gestalt entry creation still succeeds, but no server objects are made.
    engine->removeGestalt(fourCC("hsds"));
    int32_t processID = 0;
    EXPECT_EQ(group->CreateProcess(kTypeC, &processID), 0);
    EXPECT_EQ(gEngineServer, nullptr);
    EXPECT_EQ(gEngineObject, nullptr);
}

TEST_F(GroupProcesses, TheGroupGoesWithItsTypesProcessesAndEngineObjects) {
    TestType* type = addType(kTypeC, 0);
    initialize();
    int32_t processID = 0;
    ASSERT_EQ(group->CreateProcess(kTypeC, &processID), 0);
    (void)type;
    log.clear();
    delete group;
    group = nullptr;
    // Clears the global as well, so nothing later reaches the deleted group through it.
    gProcessGroup = nullptr;
    // On group deletion the live process is uninitialized first, then gets HandleSelector172, and
    // is destroyed last.
    EXPECT_EQ(log, (RecordingProcess::Log{"1:Uninitialize", "1:HandleSelector172", "1:destroyed"}));
    EXPECT_EQ(engine->liveHandles(), 0);
    EXPECT_EQ(gEngineServer, nullptr);
    EXPECT_EQ(gDAELibAccess, nullptr);
}

// ---- the critical section ----------------------------------------------------------------

using GroupCriticalSection = GroupFixture;

TEST_F(GroupCriticalSection, DepthIsCountedWithAndWithoutAHandle) {
    // Without an engine, initialize reports -7075 and no handle is created. Depth is still
    // counted: each enter returns the new depth.
    EXPECT_EQ(initialize(), -7075);   // no engine: no handle
    EXPECT_EQ(group->CriticalSectionHandle(), nullptr);
    EXPECT_EQ(group->EnterCriticalSection(), 1);
    EXPECT_EQ(group->EnterCriticalSection(), 2);
    EXPECT_EQ(group->LeaveCriticalSection(), 1);
    // Try-enter fails without a handle and leaves the depth at 1. YieldToEvents leaves it there
    // too.
    EXPECT_EQ(group->TryEnterCriticalSection(), 0);
    group->YieldToEvents();
    EXPECT_EQ(group->CriticalSectionDepth(), 1);
    EXPECT_EQ(group->DeleteCriticalSection(), 0);
}

TEST_F(GroupCriticalSection, TheEnginesSectionIsEnteredAndLeft) {
    provideEngine();
    EXPECT_EQ(initialize(), 0);
    ASSERT_NE(group->CriticalSectionHandle(), nullptr);
    EXPECT_EQ(group->EnterCriticalSection(), 1);
    EXPECT_EQ(group->EnterCriticalSection(), 2);
    EXPECT_EQ(group->LeaveCriticalSection(), 1);
    // The engine's section is held: another thread cannot enter it.
    uint8_t entered = 1;
    // The other thread calls the host services directly rather than going through the group, so
    // the result depends only on whether the engine's section is held.
    std::thread([&] { entered = GetHostServices()->TryEnterCriticalSection(group->CriticalSectionHandle()); })
        .join();
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(group->LeaveCriticalSection(), 0);
    // Once the section is fully left, try-enter succeeds and counts one level, which the leave
    // below undoes.
    EXPECT_EQ(group->TryEnterCriticalSection(), 1);
    EXPECT_EQ(group->CriticalSectionDepth(), 1);
    EXPECT_EQ(group->LeaveCriticalSection(), 0);
    // Left as often as entered, so the engine lets it be deleted.
    EXPECT_EQ(group->DeleteCriticalSection(), 0);
    EXPECT_EQ(group->CriticalSectionHandle(), nullptr);
}

TEST_F(GroupCriticalSection, UnusableServicesOrNoHandleAreReported) {
    provideEngine();
    engine->script.setAnswer("ServicesAvailable", 0);
    // When the engine reports its services unusable, initialize answers -7060 and creates no
    // handle, so try-enter fails.
    EXPECT_EQ(initialize(), -7060);
    EXPECT_EQ(group->CriticalSectionHandle(), nullptr);
    EXPECT_EQ(group->TryEnterCriticalSection(), 0);

    engine->script.setAnswer("ServicesAvailable", 1);
    // With services available but section creation failing, the group reports -7075, the same code
    // it gives when no handle can be had.
    engine->script.setAnswer("FicCreateCriticalSection", -1);
    EXPECT_EQ(group->CreateCriticalSection(), -7075);
}

}  // namespace
