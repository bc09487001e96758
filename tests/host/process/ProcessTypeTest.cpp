// The process type: finding and destroying processes, broadcasts, its
// defaults, the resource cache with its ages, and the MIDI client wrappers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/host/process/GroupFixture.h"

namespace {

// A type of the base class's own ID 'swCl'.
class BaseType : public TestType {
public:
    explicit BaseType(RecordingProcess::Log* log) : TestType(0, 0, log) {}
    int32_t GetTypeID(uint32_t* typeID) override { return CProcessType::GetTypeID(typeID); }
};

// A host-facing object that owns a process and counts its releases.
class Owner : public protools::IACFUnknown {
public:
    int32_t QueryInterface(const uint8_t*, void**) override { return -1; }
    uint32_t AddRef() override { return static_cast<uint32_t>(++references); }
    uint32_t Release() override { return static_cast<uint32_t>(--references); }
    int references = 1;
};

class ProcessTypeTest : public GroupFixture {
protected:
    // A type outside a group: its processes go the way the group lets them
    // go before it deletes a type.
    void TearDown() override {
        type.DeleteAllProcesses();
        GroupFixture::TearDown();
    }
    BaseType type{&log};
};

TEST_F(ProcessTypeTest, UnknownProcessIDsAnswerTheErrorOrZero) {
    type.Adopt(3);
    for (int32_t id : {0, -5, 4}) {
        SCOPED_TRACE(id);
        int32_t value = 9;
        EXPECT_EQ(type.GetControlValue(id, 1, &value), -7126);
        EXPECT_EQ(type.GetNumControlPages(id, fourCC("PgTL"), 4), 0);
        EXPECT_EQ(type.GetTDMAutoElems(id, 1), 0);
        EXPECT_EQ(type.GetActivationInfo1(id, &value), -7126);
        EXPECT_EQ(type.GetActivationInfo2(id, &value), -7126);
        EXPECT_EQ(type.DeleteProcess(id), -7126);
        EXPECT_EQ(type.GetProcessByID(id), nullptr);
    }
    EXPECT_EQ(type.CountProcesses(), 1);
}

TEST_F(ProcessTypeTest, BroadcastsReachEveryProcessAndAnswerTheFirstError) {
    RecordingProcess* three = type.Adopt(3);
    RecordingProcess* seven = type.Adopt(7);
    EXPECT_EQ(type.SetSampleRate(48000), 0);
    EXPECT_EQ(type.StoredSampleRate(), 48000);
    EXPECT_EQ(three->sampleRate, 48000);
    EXPECT_EQ(seven->sampleRate, 48000);

    three->script("SetSampleRate 44100", -1);
    seven->script("SetSampleRate 44100", 0);
    log.clear();
    EXPECT_EQ(type.SetSampleRate(44100), -1);
    EXPECT_EQ(log, (RecordingProcess::Log{"3:SetSampleRate 44100", "7:SetSampleRate 44100"}));

    type.SetIndex(4);
    EXPECT_EQ(type.Index(), 4);
    EXPECT_EQ(three->typeIndex, 4);
    EXPECT_EQ(seven->typeIndex, 4);
    int16_t index = 0;
    EXPECT_EQ(type.GetIndex(&index), 0);
    EXPECT_EQ(index, 4);
}

TEST_F(ProcessTypeTest, ProcessesAreFoundAndDestroyedThroughTheirOwner) {
    RecordingProcess* first = type.Adopt(2);
    type.Adopt(5);
    type.Adopt(2);   // a second process with the same ID is never found
    EXPECT_EQ(type.GetProcessByID(2), first);
    first->activation1 = 31;
    int32_t value = 0;
    EXPECT_EQ(type.GetActivationInfo1(2, &value), 0);
    EXPECT_EQ(value, 31);

    log.clear();
    EXPECT_EQ(type.DeleteProcess(2), 0);
    EXPECT_EQ(log, (RecordingProcess::Log{"2:Uninitialize", "2:HandleSelector172", "2:destroyed"}));
    EXPECT_EQ(type.CountProcesses(), 2);

    // A process owned by a host object: two releases, no delete of its own.
    Owner owner;
    auto* owned = static_cast<RecordingProcess*>(type.GetProcessByID(5));
    owned->owner = &owner;
    log.clear();
    EXPECT_EQ(type.DeleteProcess(5), 0);
    EXPECT_EQ(owner.references, 0);
    EXPECT_EQ(log, (RecordingProcess::Log{"5:Uninitialize", "5:HandleSelector172"}));
    delete owned;   // what the owner's last release would do

    EXPECT_EQ(type.DeleteProcess(2), 0);
    EXPECT_EQ(type.CountProcesses(), 0);
    EXPECT_TRUE(type.Processes().empty());
}

TEST_F(ProcessTypeTest, DeleteAllProcessesGoesInListOrder) {
    type.Adopt(4);
    type.Adopt(1);
    log.clear();
    type.DeleteAllProcesses();
    EXPECT_EQ(log, (RecordingProcess::Log{"4:Uninitialize", "4:HandleSelector172", "4:destroyed", "1:Uninitialize",
                                          "1:HandleSelector172", "1:destroyed"}));
    EXPECT_EQ(type.CountProcesses(), 0);
}

TEST_F(ProcessTypeTest, DefaultsOfTheType) {
    unsigned char name[256] = {};
    type.GetTypeIDPString(name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "swCl");

    protools::SFicPlugInStemFormats formats{};
    EXPECT_EQ(type.GetStemFormats(&formats), 0);
    EXPECT_EQ(formats.formats[0], -100);
    EXPECT_EQ(formats.formats[1], -100);
    EXPECT_EQ(formats.formats[2], -100);
    type.properties[29] = 1;
    EXPECT_EQ(type.GetStemFormats(&formats), -7110);

    EXPECT_EQ(type.HandleSelector166(nullptr, nullptr), -9013);
    char text = 'x';
    int32_t second = 7;
    EXPECT_EQ(type.HandleSelector166(&text, nullptr), -9013);
    EXPECT_EQ(type.HandleSelector166(&text, &second), 0);
    EXPECT_EQ(text, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(type.HandleSelector167(nullptr), -9013);

    type.properties[21] = 0x40;
    uint32_t category = 0;
    EXPECT_EQ(type.GetPlugInCategory(1, &category), 0);
    EXPECT_EQ(category, 0x40u);
    int32_t out = 0;
    EXPECT_EQ(type.HandleSelector133(1, 0, 0, &out), 0);
    EXPECT_EQ(out, 1);
    int32_t key = -1;
    EXPECT_EQ(TestType(kTypeA, 3, &log).GetTypeKey(&key), 0);
    EXPECT_EQ(key, 3);
    EXPECT_EQ(type.GetInputCountOrThrow(), 2);

    // The creation path of the base type makes nothing.
    CProcessType& base = type;
    int32_t processID = -1;
    EXPECT_EQ(base.CProcessType::NewProcess(&processID), 0);
    EXPECT_EQ(processID, -1);
}

// ---- the resource cache --------------------------------------------------------------

constexpr uint32_t kPgTL = fourCC("PgTL");
constexpr uint32_t kMkTL = fourCC("MkTL");

std::vector<uint32_t> cachedTypes(const CProcessType& type) {
    std::vector<uint32_t> types;
    for (int32_t i = 0; i < CProcessType::kCacheEntries; ++i) types.push_back(type.CachedResourceType(i));
    return types;
}

TEST_F(ProcessTypeTest, PreloadFillsTheEntriesInOrderAndTheOldestIsReused) {
    EXPECT_EQ(cachedTypes(type), std::vector<uint32_t>(10, fourCC("----")));
    type.PreloadResources();
    EXPECT_EQ(cachedTypes(type), std::vector<uint32_t>(std::begin(CProcessType::kPreloadedResourceTypes),
                                                       std::end(CProcessType::kPreloadedResourceTypes)));
    EXPECT_EQ(type.loads[kPgTL], 1);
    // Loaded with the caller's file current before and after, and the map closed again.
    EXPECT_EQ(mac::CurResFile(), callerFile);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);

    // All ten were filled within one tick: the first entry is the oldest.
    const uint8_t* abcd = type.GetCachedResource(fourCC("ABCD"));
    ASSERT_NE(abcd, nullptr);
    EXPECT_EQ(abcd[0], 0xAB);
    EXPECT_EQ(type.CachedResourceType(0), fourCC("ABCD"));

    // The evicted table comes back into the then oldest entry.
    gTestTick = 101;
    type.GetCachedResource(fourCC("ABCD"));   // a hit makes entry 0 the newest
    gTestTick = 102;
    EXPECT_NE(type.GetCachedResource(kPgTL), nullptr);
    EXPECT_EQ(type.CachedResourceType(1), kPgTL);
    EXPECT_EQ(type.loads[kPgTL], 2);
    EXPECT_EQ(type.CachedResourceType(0), fourCC("ABCD"));
}

TEST_F(ProcessTypeTest, EqualAgesReuseTheLowerEntry) {
    type.PreloadResources();   // all at tick 100
    gTestTick = 105;
    for (int32_t entry : {0, 1, 2, 4, 5, 6, 7, 8, 9}) {
        type.GetCachedResource(CProcessType::kPreloadedResourceTypes[entry]);
    }
    // Entry 3 alone is left at tick 100.
    type.GetCachedResource(fourCC("ABCD"));
    EXPECT_EQ(type.CachedResourceType(3), fourCC("ABCD"));
    // Now all are at 105: the lowest entry goes.
    type.GetCachedResource(fourCC("Zzzz"));
    EXPECT_EQ(type.CachedResourceType(0), fourCC("Zzzz"));
}

TEST_F(ProcessTypeTest, CopiesEndInTwoZerosAndMissingResourcesStayCachedAsNull) {
    const uint8_t* table = type.GetCachedResource(kPgTL);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(type.GetCachedResourceSize(kPgTL), 4u);
    const uint8_t expected[] = {0x00, 0x04, 0x00, 0x02, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(table, expected, sizeof expected), 0);
    EXPECT_EQ(type.GetCachedResource(kPgTL), table);   // served from the cache
    EXPECT_EQ(type.loads[kPgTL], 1);

    const uint32_t missing = fourCC("DgEQ");
    EXPECT_EQ(type.GetCachedResource(missing), nullptr);
    EXPECT_EQ(type.GetCachedResource(missing), nullptr);
    EXPECT_EQ(type.loads[missing], 1);
    EXPECT_EQ(type.GetCachedResourceSize(missing), 0u);

    // Only a name equal to the type's ID counts: "SWCL" is not "swCl".
    EXPECT_EQ(type.GetCachedResource(kMkTL), nullptr);
    // Another type finds the tables under its own ID.
    TestType other(kTypeA, 0, &log);
    const uint8_t* own = other.GetCachedResource(kPgTL);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own[0], 5);
}

TEST_F(ProcessTypeTest, EntriesStampedWithTheLastTickAreTakenOnlyWhenSomeAreOlder) {
    gTestTick = UINT32_MAX;
    BaseType late(&log);
    EXPECT_EQ(late.GetCachedResource(kPgTL), nullptr);
    EXPECT_EQ(late.loads[kPgTL], 0);
    EXPECT_EQ(cachedTypes(late), std::vector<uint32_t>(10, fourCC("----")));
}

TEST_F(ProcessTypeTest, WithoutABundleTheLoadFailsAndTheEntryIsKept) {
    EXPECT_NE(type.GetCachedResource(kPgTL), nullptr);
    SetPlugInBundleRef(nullptr);
    gTestTick = 200;
    int32_t code = 0;
    try {
        type.GetCachedResource(fourCC("ABCD"));
    } catch (const CDAEError& error) {
        code = error.code;
    }
    SetPlugInBundleRef(bundle);
    EXPECT_EQ(code, -7400);
    EXPECT_EQ(type.CachedResourceType(0), kPgTL);
    EXPECT_NE(type.GetCachedResource(kPgTL), nullptr);
}

// ---- the engine's direct MIDI client service ---------------------------------------------

struct SpecFiller {
    void FillPlugInSpec(protools::SFicPlugInSpec* plugInSpec) {
        markerSeen = plugInSpec->manufacturerID;
        plugInSpec->processID = 12;
    }
    uint32_t markerSeen = 0;
};

TEST_F(ProcessTypeTest, MIDIClientRecordsAreMarkedAndFilledByTheProcess) {
    EXPECT_EQ(MIDIClientSpecTemplate().manufacturerID, fourCC("XXXX"));
    SpecFiller process;
    // The engine framework is not loaded here: the stub's answer comes back widened.
    EXPECT_EQ(RegisterDirectMIDIClient(7, &process, nullptr, nullptr), -2812);
    EXPECT_EQ(process.markerSeen, fourCC("XXXX"));
    EXPECT_EQ(RegisterDirectMIDIClient(7, nullptr, nullptr, nullptr), -2812);
    EXPECT_EQ(UnRegisterDirectMIDIClient(nullptr), -2812);
}

}  // namespace
