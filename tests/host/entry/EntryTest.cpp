// The Pro Tools entry points in-process: this test binary is the module, and
// its factory makes whatever group (or failure) a test asks for.
#include <gtest/gtest.h>

#include <new>

#include "host/core/CSet.h"
#include "host/core/DAEError.h"
#include "host/core/HostRoutines.h"
#include "host/process/PlugInEntry.h"
#include "host/process/ProcessGroup.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacResources.h"

// The module's exported entry points, declared with C linkage so the tests can call this binary's
// own definitions directly.
extern "C" int32_t NewMachOPlugIn(mac::CFBundleRef bundle);
extern "C" void CloseMachOPlugIn();
extern "C" protools::GetRoutineDescriptorProc _PI_GetRoutineDescriptor;
extern "C" mac::CFBundleRef CProcessGroupGetBundleRef();
extern "C" int32_t CProcessGroupUseResourceFile();
extern "C" void CProcessGroupRestoreResourceFile(int32_t file);

namespace {

// gFactory chooses what createProcessGroupInstance and EntryGroup::Initialize do; gLiveGroups
// counts live EntryGroup objects so that TearDown can check each one was deleted.
enum class Factory { Group, InitializeFails, InitializeThrows, Null, ThrowsDAE, ThrowsWideDAE, ThrowsOutOfMemory };
Factory gFactory = Factory::Group;
int gLiveGroups = 0;

class EntryGroup : public CProcessGroupInterface {
public:
    EntryGroup() { ++gLiveGroups; }
    ~EntryGroup() override { --gLiveGroups; }
    int32_t GetIndexedTypeIDs(int32_t, uint32_t*, uint32_t*, uint32_t*) override { return 0; }
    // Throws CDAEError(-7125) or returns -7400 depending on the chosen factory; in every other
    // case it returns 0.
    int32_t Initialize() override {
        if (gFactory == Factory::InitializeThrows) throw CDAEError(-7125);
        return gFactory == Factory::InitializeFails ? -7400 : 0;
    }
};

class Entry : public ::testing::Test {
protected:
    void SetUp() override {
        // The bundle wraps this test executable, so loading finds the createProcessGroupInstance
        // defined at the end of this file.
        mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath("/proc/self/exe");
        bundle = mac::CFBundleCreate(nullptr, url);
        mac::CFRelease(url);
        ASSERT_NE(bundle, nullptr);
    }
    void TearDown() override {
        CloseMachOPlugIn();
        EXPECT_EQ(gProcessGroup, nullptr);
        EXPECT_EQ(gLiveGroups, 0);
        // A retain count of 1 means only the fixture's own reference is left, so the load's retain
        // was released.
        EXPECT_EQ(mac::CFGetRetainCount(bundle), 1);
        mac::CFRelease(bundle);
        gFactory = Factory::Group;
    }
    mac::CFBundleRef bundle = nullptr;
};

TEST_F(Entry, UnloadResetsTheSetStatistic) {
    ASSERT_EQ(NewMachOPlugIn(bundle), 0);
    gCSetStatistic.maximum = 40;
    CloseMachOPlugIn();
    EXPECT_EQ(gCSetStatistic.maximum, 0u);
}

// Each case loads and then unloads. A failing Initialize still answers 0, and an Initialize that
// throws answers -7125; both keep the group. A null group answers -7003; a thrown -7126 is passed
// through, 0x7FFFFFFF comes back as -1, and bad_alloc comes back as -7401. In every case the
// bundle is retained while loaded.
TEST_F(Entry, LoadAnswersAsTheFactoryAndInitializeDecideAndKeepsTheBundle) {
    const struct {
        Factory factory;
        int32_t answer;
        bool groupKept;
    } cases[] = {{Factory::Group, 0, true},
                 {Factory::InitializeFails, 0, true},
                 {Factory::InitializeThrows, -7125, true},
                 {Factory::Null, -7003, false},
                 {Factory::ThrowsDAE, -7126, false},
                 {Factory::ThrowsWideDAE, -1, false},
                 {Factory::ThrowsOutOfMemory, -7401, false}};
    for (const auto& c : cases) {
        gFactory = c.factory;
        EXPECT_EQ(NewMachOPlugIn(bundle), c.answer) << static_cast<int>(c.factory);
        EXPECT_EQ(gProcessGroup != nullptr, c.groupKept) << static_cast<int>(c.factory);
        EXPECT_EQ(mac::CFGetRetainCount(bundle), 2);
        EXPECT_EQ(CProcessGroupGetBundleRef(), bundle);
        CloseMachOPlugIn();
        EXPECT_EQ(gProcessGroup, nullptr);
        EXPECT_EQ(gLiveGroups, 0);
        EXPECT_EQ(mac::CFGetRetainCount(bundle), 1);
        EXPECT_EQ(CProcessGroupGetBundleRef(), nullptr);
    }
}

// The second close finds nothing left to release, so the count stays at the fixture's 1.
TEST_F(Entry, ASecondCloseReleasesNothingMore) {
    ASSERT_EQ(NewMachOPlugIn(bundle), 0);
    CloseMachOPlugIn();
    CloseMachOPlugIn();
    EXPECT_EQ(mac::CFGetRetainCount(bundle), 1);
}

TEST_F(Entry, TheDataExportHoldsTheDescriptorAndRoutinesReachTheLoadedGroup) {
    ASSERT_NE(_PI_GetRoutineDescriptor, nullptr);
    ASSERT_EQ(NewMachOPlugIn(bundle), 0);
    protools::HostRoutine routine = nullptr;
    // Routine descriptor 12 is called here as the manufacturer-name routine: it writes a
    // length-prefixed string, with the length in name[0] and the characters after it.
    ASSERT_EQ(_PI_GetRoutineDescriptor(12, &routine), 0);
    char name[256] = {};
    auto getManufacturerName = reinterpret_cast<int32_t (*)(uint32_t, char*)>(routine);
    EXPECT_EQ(getManufacturerName(255, name), 0);
    // EntryGroup sets no manufacturer, so this is the answer the loaded group gives by default.
    EXPECT_EQ(std::string(name + 1, static_cast<unsigned char>(name[0])), "Other");
    CloseMachOPlugIn();
    // After unloading the routine finds no group.
    EXPECT_EQ(getManufacturerName(255, name), -7003);
}

// This executable has no resource table, so using its resource file fails with -7400 and the use
// count stays 0.
TEST_F(Entry, TheResourceFileEntriesUseAndRestoreTheBundlesMap) {
    // This program has no resource table: the use fails and counts nothing.
    SetPlugInBundleRef(bundle);
    EXPECT_EQ(CProcessGroupUseResourceFile(), -7400);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);

    mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(TYPE_RESOURCE_BUNDLE);
    mac::CFBundleRef resources = mac::CFBundleCreate(nullptr, url);
    mac::CFRelease(url);
    ASSERT_NE(resources, nullptr);
    SetPlugInBundleRef(resources);
    const int16_t before = mac::CurResFile();
    // The use call answers the resource file that was current before and makes the bundle's map
    // current; the restore puts the earlier file back and takes the count back to 0.
    const int32_t previous = CProcessGroupUseResourceFile();
    EXPECT_EQ(previous, before);
    EXPECT_GT(mac::CurResFile(), 0);
    EXPECT_NE(mac::CurResFile(), before);
    EXPECT_EQ(gBundleResourceMapUseCount, 1);
    CProcessGroupRestoreResourceFile(previous);
    EXPECT_EQ(mac::CurResFile(), before);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
    SetPlugInBundleRef(nullptr);
    mac::CFRelease(resources);
}

}  // namespace

// Defined outside the anonymous namespace so the entry code links against it; Group,
// InitializeFails and InitializeThrows all reach the default branch and build an EntryGroup.
CProcessGroupInterface* createProcessGroupInstance() {
    switch (gFactory) {
        case Factory::Null: return nullptr;
        case Factory::ThrowsDAE: throw CDAEError(-7126);
        case Factory::ThrowsWideDAE: throw CDAEError(0x7FFFFFFF);
        case Factory::ThrowsOutOfMemory: throw std::bad_alloc();
        default: return new EntryGroup;
    }
}
