// A process group and process types for the group and type tests, with the
// simulated host frameworks loaded, a bundle whose resource table holds
// tables named after the test types, and a clock the test sets.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "host/core/HostRoutines.h"
#include "host/core/PStrings.h"
#include "host/process/ProcessGroup.h"
#include "host/process/ProcessType.h"
#include "platform/FourCC.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacResources.h"
#include "platform/mac/MacToolbox.h"
#include "tests/host/process/RecordingProcess.h"
#include "tests/host/core/SimFrameworks.h"

// A type with its own ID and key that makes recording processes.
class TestType : public CProcessType {
public:
    TestType(uint32_t typeID, uint32_t typeKey, RecordingProcess::Log* processLog)
        : id(typeID), log(processLog) {
        SetTypeKey(typeKey);
    }

    int32_t GetTypeID(uint32_t* typeID) override {
        *typeID = id;
        return 0;
    }
    int32_t GetNumInputs(int32_t, int16_t* count) override {
        *count = inputs;
        return 0;
    }
    int32_t GetNumOutputs(int32_t, int16_t* count) override {
        *count = outputs;
        return 0;
    }
    int32_t GetProperty(int32_t selector, int32_t* value) override {
        const auto it = properties.find(selector);
        *value = it == properties.end() ? 0 : it->second;
        return 0;
    }
    // Makes a recording process with the next ID, or fails as scripted.
    int32_t NewProcess(int32_t* processID) override {
        if (throwOnNew) throw CDAEError(throwOnNew);
        if (failNew) return failNew;
        RecordingProcess* process = Adopt(nextID++);
        *processID = process->processID;
        return 0;
    }
    TypeResource LoadTypeResource(uint32_t resourceType) override {
        ++loads[resourceType];
        return CProcessType::LoadTypeResource(resourceType);
    }

    // Adds a live process with that ID as the creation path of a type does.
    RecordingProcess* Adopt(int16_t processID) {
        auto* process = new RecordingProcess(log, processID);
        AddProcess(process);
        process->SetProcessType(this);
        process->SetTypeIndex(Index());
        return process;
    }

    uint32_t id;
    RecordingProcess::Log* log;
    int16_t inputs = 2;
    int16_t outputs = 2;
    std::map<int32_t, int32_t> properties;
    int32_t failNew = 0;
    int32_t throwOnNew = 0;
    int16_t nextID = 1;
    std::map<uint32_t, int> loads;
};

// A group whose types are those the test put in `pending` before Initialize.
class TestingGroup : public CProcessGroup {
public:
    int32_t GetIndexedTypeIDs(int32_t, uint32_t*, uint32_t*, uint32_t*) override { return 0; }
    int32_t GetProductName(char* name, int32_t maxLength) override {
        static const unsigned char kName[] = "\x09Test Prod";
        SetPString(maxLength, kName, reinterpret_cast<unsigned char*>(name));
        return 0;
    }
    void CreateProcessTypes() override {
        for (TestType* type : pending) AddProcessType(type);
        pending.clear();
    }
    CProcessType* GetProcessTypeByID(uint32_t typeID) override {
        ++lookups;
        return CProcessGroup::GetProcessTypeByID(typeID);
    }
    // The order of the type IDs in the list.
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> ids;
        for (CProcessType* type : *ProcessTypes()) ids.push_back(static_cast<TestType*>(type)->id);
        return ids;
    }

    std::vector<TestType*> pending;
    int lookups = 0;
};

// The test clock: TickCount answers `gTestTick` while a fixture runs.
inline uint32_t gTestTick = 100;
inline uint32_t testTick() { return gTestTick; }

inline constexpr uint32_t kTypeA = fourCC("TyA_");
inline constexpr uint32_t kTypeB = fourCC("TyB_");
inline constexpr uint32_t kTypeC = fourCC("TyC_");
inline constexpr uint32_t kTypeD = fourCC("TyD_");
inline constexpr uint32_t kTypeE = fourCC("TyE_");
inline constexpr uint32_t kSwCl = fourCC("swCl");

class GroupFixture : public SimFrameworksTest {
protected:
    // The test clock is in place before any member of a derived fixture is
    // built, so a type made as a member stamps its cache with test ticks,
    // not with however long the binary has been running.
    GroupFixture() {
        gTestTick = 100;
        previousTicks = mac::setTickSource(&testTick);
    }
    ~GroupFixture() override { mac::setTickSource(previousTicks); }

    void SetUp() override {
        SimFrameworksTest::SetUp();
        // The group's set-up needs the DSP interface framework; the engine
        // is provided by the tests that want it.
        provideDSI();
        mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(TYPE_RESOURCE_BUNDLE);
        bundle = mac::CFBundleCreate(nullptr, url);
        mac::CFRelease(url);
        ASSERT_NE(bundle, nullptr);
        SetPlugInBundleRef(bundle);
        // A map of the caller's own, current before the group is asked for anything.
        callerFile = mac::CFBundleOpenBundleResourceMap(bundle);
        ASSERT_GT(callerFile, 0);
    }

    void TearDown() override {
        delete group;
        group = nullptr;
        gProcessGroup = nullptr;
        // A test that left the map open must not leak it into the next.
        while (gBundleResourceMapUseCount > 0) RestorePlugInResourceFile(callerFile);
        mac::CFBundleCloseBundleResourceMap(bundle, callerFile);
        SetPlugInBundleRef(nullptr);
        mac::CFRelease(bundle);
        SimFrameworksTest::TearDown();
    }

    TestType* addType(uint32_t typeID, uint32_t key) {
        auto* type = new TestType(typeID, key, &log);
        if (!group) group = new TestingGroup;
        group->pending.push_back(type);
        return type;
    }
    // Makes the group current for the host routines and initialises it.
    int32_t initialize() {
        if (!group) group = new TestingGroup;
        gProcessGroup = group;
        return group->Initialize();
    }

    TestingGroup* group = nullptr;
    RecordingProcess::Log log;
    mac::CFBundleRef bundle = nullptr;
    mac::ResFileRefNum callerFile = 0;
    mac::TickSource previousTicks = nullptr;
};
