// The DSP-capable group and type: process IDs and creation through the DSP
// manager, the sweep of unused DSP objects, usage and capacity, instance
// numbering, DSP references and DSP objects found, loaded and freed, the
// faces the DSP manager calls, and initialisation and termination.
#include <gtest/gtest.h>

#include <cstring>

#include "host/core/DigiLibAccess.h"
#include "tests/host/dsp/DSPFixture.h"

namespace {

using protools::DSIDSPRecord;
using protools::host::PtModule;

// Fixture for the DSP group and its types: each test starts with the group initialised and the DAE
// library access loaded. It also holds a card record carrying code 21, a DSP record on that card,
// and a second DSP record with no card at all.
class DSPGroupTypeTest : public DSPFixture {
protected:
    // The order matters: the base fixture builds the group and its two types, the group is
    // initialised, and only then is the library access loaded. A non-zero load result stops the
    // test here.
    void SetUp() override {
        DSPFixture::SetUp();
        initializeDSPGroup();
        ASSERT_EQ(LoadDAELibAccess(), 0);
    }
    // The manager, asked for its interface once (which is then kept).
    void installManager() {
        manager->installManager(true);
        ASSERT_NE(GetDSPManagerInterface(), nullptr);
        // Clearing the script log leaves only the calls the test itself causes, so the later log
        // comparisons start from nothing.
        manager->script.clearLog();
    }
    // Collects the number of each host request PtModule has recorded, in the order the requests
    // were made.
    std::vector<int16_t> requestNumbers() {
        std::vector<int16_t> numbers;
        for (const auto& request : PtModule::requests()) numbers.push_back(request.request);
        return numbers;
    }
    // The budget word of a DSP's information record, for its capacity.
    static void setBudget(DSIDSPRecord& dsp, int32_t budget) { dsp.info.infoWord68 = budget; }

    // The 21 here is the card code that TypeIDAndGroupFlag reads back as group flag 1.
    protools::DSICardRecord card{nullptr, 21, 0};
    DSIDSPRecord record{nullptr, 0, 0, &card, 0, nullptr, {}, 0};
    // No card and a zero budget, so this record never fits a process and shows up in no usage sum.
    DSIDSPRecord other{};
};

// ---- process IDs and creation ----------------------------------------------------------

TEST_F(DSPGroupTypeTest, ProcessIDsAreTheSmallestFreeOnes) {
    // A fresh type hands out 1, 2 and 3 in turn.
    int32_t id = 0;
    for (int32_t expected : {1, 2, 3}) {
        EXPECT_EQ(typeA->NewProcess(&id), 0);
        EXPECT_EQ(id, expected);
    }
    // The qualified call runs the base deletion, which needs no DSP manager. Once 2 is freed, the
    // next process takes 2 again rather than 4.
    EXPECT_EQ(typeA->CProcessType::DeleteProcess(2), 0);
    EXPECT_EQ(typeA->NewProcess(&id), 0);
    EXPECT_EQ(id, 2);

    // Live IDs 2 and 1, in that order.
    EXPECT_EQ(typeB->NewProcess(&id), 0);
    EXPECT_EQ(typeB->NewProcess(&id), 0);
    // For typeB, IDs 1 and 2 are made, then 1 is freed and taken again. The list reads {2, 1}, so
    // the reused ID goes to the end and the list keeps creation order. The next free ID is then 3.
    EXPECT_EQ(typeB->CProcessType::DeleteProcess(1), 0);
    EXPECT_EQ(typeB->NewProcess(&id), 0);
    EXPECT_EQ(typeB->ProcessIDs(), (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(typeB->NewProcess(&id), 0);
    EXPECT_EQ(id, 3);
}

TEST_F(DSPGroupTypeTest, NewProcessSetsTheProcessUpInOrder) {
    log.clear();
    // The selector is handed to the type before the process exists. The new process receives it
    // last, after Initialize and the sample rate.
    typeA->HandleSelector125(9);
    TestDSPProcess* process = newProcess(typeA);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->GetDSPType(), typeA);
    EXPECT_EQ(process->type, typeA);
    EXPECT_EQ(process->sampleRate, typeA->StoredSampleRate());
    // The process takes its ID third, so the first two lines carry the 0 it was made with.
    EXPECT_EQ(log, (RecordingProcess::Log{"0:SetProcessType", "0:SetTypeIndex " + std::to_string(typeA->Index()),
                                          "1:Initialize", "1:SetSampleRate 44100", "1:HandleSelector125"}));
}

TEST_F(DSPGroupTypeTest, NoProcessObjectOrAFailedSetUpLeavesTheListAsItWas) {
    newProcess(typeA);
    // A factory that answers null makes NewProcess return kDAENilValue. The list keeps only
    // process 1.
    typeA->factoryAnswersNull = true;
    int32_t id = 0;
    EXPECT_EQ(typeA->NewProcess(&id), kDAENilValue);
    EXPECT_EQ(typeA->ProcessIDs(), (std::vector<int16_t>{1}));

    typeA->factoryAnswersNull = false;
    // A failing Initialize is thrown as a CDAEError that carries the process's own code. Before
    // the half-made process 2 is destroyed it is sent selector 144, and it is never added to the
    // list.
    typeA->initializeError = -44;
    log.clear();
    try {
        typeA->NewProcess(&id);
        ADD_FAILURE() << "the failed set-up was not thrown on";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -44);
    }
    EXPECT_EQ(typeA->ProcessIDs(), (std::vector<int16_t>{1}));
    EXPECT_EQ(log.back(), "2:destroyed");
    EXPECT_NE(std::find(log.begin(), log.end(), "2:HandleSelector144"), log.end());
}

TEST_F(DSPGroupTypeTest, CreationRegistersAndStartsWithTheDSPManager) {
    int32_t id = 0;
    // Without a DSP manager, creation returns kDAENoDSPManager and does not keep the process it
    // made.
    EXPECT_EQ(typeA->CreateProcess(&id), kDAENoDSPManager);
    EXPECT_TRUE(typeA->Processes().empty());   // nothing the host does not know of stays

    installManager();
    EXPECT_EQ(typeA->CreateProcess(&id), 0);
    EXPECT_EQ(manager->script.log(), std::string("RegisterProcess\nStartProcess\n"));
    // On success the manager is sent RegisterProcess and then StartProcess, and it is handed the
    // new process's IProcess2 face.
    EXPECT_EQ(manager->lastInterface(), static_cast<IProcess2*>(typeA->Process(id)));

    manager->script.clearLog();
    // If StartProcess fails, the process is unregistered again and torn down with selector 144.
    // The start's own code, -70, is returned and the list falls back to {1}.
    manager->script.setAnswer("StartProcess", -70);
    log.clear();
    EXPECT_EQ(typeA->CreateProcess(&id), -70);
    EXPECT_EQ(manager->script.log(), std::string("RegisterProcess\nStartProcess\nUnregisterProcess\n"));
    EXPECT_EQ(typeA->ProcessIDs(), (std::vector<int16_t>{1}));
    EXPECT_NE(std::find(log.begin(), log.end(), "2:HandleSelector144"), log.end());

    manager->script.clearLog();
    manager->script.setAnswer("StartProcess", 0);
    // If registration fails, nothing else is sent to the manager: no start and no unregister. The
    // registration's code is returned.
    manager->script.setAnswer("RegisterProcess", -71);
    EXPECT_EQ(typeA->CreateProcess(&id), -71);
    EXPECT_EQ(manager->script.log(), std::string("RegisterProcess\n"));
    EXPECT_EQ(typeA->ProcessIDs(), (std::vector<int16_t>{1}));
}

TEST_F(DSPGroupTypeTest, DeletionClearsTheParentSpecStopsAndUnregisters) {
    TestDSPProcess* process = newProcess(typeA);
    // Without a manager, deletion throws and the process stays in the list.
    EXPECT_THROW(typeA->DeleteProcess(process->GetProcessID()), CDAEError);
    ASSERT_EQ(typeA->Processes().size(), 1u);

    installManager();
    // Filling the parent spec with 0xEE first means the all-zero comparison below can only pass if
    // deletion cleared every byte.
    std::memset(&TestDSPProcess::lastParentSpec, 0xEE, sizeof(protools::SFicPlugInSpec));
    TestDSP* dsp = addDSP(&record);
    process->AttachDSP(&record, dsp);
    EXPECT_EQ(typeA->DeleteProcess(process->GetProcessID()), 0);
    // Deletion with a manager sends StopProcess and then UnregisterProcess, in that order.
    EXPECT_EQ(manager->script.log(), std::string("StopProcess\nUnregisterProcess\n"));
    EXPECT_TRUE(typeA->Processes().empty());
    // The whole record, the engine's part included, was cleared.
    const protools::SFicPlugInSpec zero{};
    EXPECT_EQ(std::memcmp(&TestDSPProcess::lastParentSpec, &zero, sizeof zero), 0);
    // Still used when its freeing was tried; the process's tear-down took the use.
    ASSERT_EQ(dspGroup->DSPList()->size(), 1u);
    EXPECT_EQ(dsp->GetUseCount(), 0);
}

// ---- the group's sweep of DSP objects -----------------------------------------------------

TEST_F(DSPGroupTypeTest, DeleteProcessSweepsUnusedDSPObjects) {
    installManager();
    int32_t id = 0;
    // With no DSP objects in the list, the group's deletion simply returns the type's answer. An
    // ID the type never gave out returns kDAEUnknownProcess.
    ASSERT_EQ(dspGroup->CreateProcess(kDSPTypeA, &id), 0);
    EXPECT_EQ(dspGroup->DeleteProcess(kDSPTypeA, id), 0);   // empty list: the base answer
    EXPECT_EQ(dspGroup->DeleteProcess(kDSPTypeA, 42), kDAEUnknownProcess);

    const int liveBefore = TestDSP::liveObjects();
    TestDSP* unused = addDSP(&record);
    TestDSP* used = addDSP(&other);
    // Of the two objects, only the one whose use count is zero is swept. It gets Release and is
    // then deleted, so exactly one more object than before is left alive.
    used->AddUse();
    ASSERT_EQ(dspGroup->CreateProcess(kDSPTypeA, &id), 0);
    dspLog.clear();
    EXPECT_EQ(dspGroup->DeleteProcess(kDSPTypeA, id), 0);
    EXPECT_EQ(dspLog, "Release\nDeleted\n");
    EXPECT_EQ(*dspGroup->DSPList(), (DSPObjectList{used}));
    EXPECT_EQ(TestDSP::liveObjects(), liveBefore + 1);
    (void)unused;

    used->RemoveUse();
    // Two removals from a count of 1 leave it at -1. The sweep then returns
    // kDAEDSPUseCountNegative, releases nothing, and both objects stay in the list.
    used->RemoveUse();   // -1
    addDSP(&record);
    ASSERT_EQ(dspGroup->CreateProcess(kDSPTypeA, &id), 0);
    dspLog.clear();
    EXPECT_EQ(dspGroup->DeleteProcess(kDSPTypeA, id), kDAEDSPUseCountNegative);
    EXPECT_EQ(dspLog, "");
    EXPECT_EQ(dspGroup->DSPList()->size(), 2u);
}

// ---- usage, capacity, numbering ---------------------------------------------------------------

TEST_F(DSPGroupTypeTest, UsagePercentSumsTheLoadsOnOneDSP) {
    // A record with no DSP object reads 0%.
    EXPECT_EQ(dspGroup->GetDSPUsagePercent(&record), 0);
    TestDSP* dsp = addDSP(&record);
    std::vector<TestDSPProcess*> processes = {newProcess(typeA), newProcess(typeA), newProcess(typeB)};
    for (TestDSPProcess* process : processes) process->AttachDSP(&record, dsp);
    // With their default loads, the three attached processes sum to 100 on this record. The other
    // record, with no processes, stays at 0.
    EXPECT_EQ(dspGroup->GetDSPUsagePercent(&record), 100);
    EXPECT_EQ(dspGroup->GetDSPUsagePercent(&other), 0);
    processes[0]->load = 20.4;
    processes[1]->load = 30.3;
    processes[2]->AttachDSP(nullptr, nullptr);
    // Only attached processes count. Once the third is detached, 20.4 + 30.3 = 50.7 reads as 51.
    EXPECT_EQ(dspGroup->GetDSPUsagePercent(&record), 51);

    int16_t percent = -1;
    // Code 4 writes the percentage as an int16_t to the address it is given. Code 1 writes a
    // length-prefixed name. Every other code shown returns -1, and code 4 with a null address
    // returns kDAENilValue.
    EXPECT_EQ(dspGroup->GetDSPCodeInfo(&record, 4, reinterpret_cast<intptr_t>(&percent)), 0);
    EXPECT_EQ(percent, 51);
    char name[16] = {};
    EXPECT_EQ(dspGroup->GetDSPCodeInfo(&record, 1, reinterpret_cast<intptr_t>(name)), 0);
    EXPECT_EQ(std::string(name + 1, static_cast<unsigned char>(name[0])), "DSP Tester");
    for (int16_t code : {0, 2, 3, 5}) EXPECT_EQ(dspGroup->GetDSPCodeInfo(&record, code, 0), -1);
    EXPECT_EQ(dspGroup->GetDSPCodeInfo(&record, 4, 0), kDAENilValue);
    // The free function answers through gProcessGroup. With that null it returns
    // kDAENoDSPCodeGroup, and the global is put back so later tests find the group.
    EXPECT_EQ(GroupGetDSPCodeInfo(&record, 4, reinterpret_cast<intptr_t>(&percent)), 0);
    gProcessGroup = nullptr;
    EXPECT_EQ(GroupGetDSPCodeInfo(&record, 4, reinterpret_cast<intptr_t>(&percent)), kDAENoDSPCodeGroup);
    gProcessGroup = dspGroup;
}

TEST_F(DSPGroupTypeTest, CapacityFollowsTheBudgetAndTheRate) {
    setBudget(record, 960000);
    // Half of 960000 is 480000, and 480000 / 44100 truncates to 10.
    EXPECT_EQ(dspGroup->GetDSPCapacity(&record), 10);   // 480000 / 44100
    // A zero rate gives a capacity of 0 rather than a division by it, and then nothing fits.
    dspGroup->SetSampleRate(0);
    EXPECT_EQ(dspGroup->GetDSPCapacity(&record), 0);
    EXPECT_FALSE(typeA->FitsOnDSP(&record));
    dspGroup->SetSampleRate(44100);
    EXPECT_TRUE(typeA->FitsOnDSP(&record));
    // The other record has budget 0, so nothing fits on it even at 44100.
    EXPECT_FALSE(typeA->FitsOnDSP(&other));
}

TEST_F(DSPGroupTypeTest, RenumberingFollowsRunsOfOneDSP) {
    std::vector<TestDSPProcess*> processes;
    // Each process is given the reference it is activated on.
    for (int32_t reference : {0xA, 0xA, 0xB, 0xA}) {
        processes.push_back(newProcess(typeA));
        processes.back()->SetActivationInfo2(reference);
    }
    typeA->RenumberInstances();
    std::vector<int16_t> indices;
    for (TestDSPProcess* process : processes) indices.push_back(process->GetInstanceIndex());
    // Numbering counts within each unbroken run of one reference and restarts at 1 when the
    // reference changes. So A, A, B, A gives 1, 2, 1, 1, and the fourth is not 3.
    EXPECT_EQ(indices, (std::vector<int16_t>{1, 2, 1, 1}));
}

// ---- the type's ID and the group flag ---------------------------------------------------------

class PlainDSPType : public CDSPProcessType {
public:
    // A bare DSP type that only reports one input and one output. Everything else, the type ID
    // included, comes from CDSPProcessType.
    int32_t GetNumInputs(int32_t, int16_t* count) override {
        *count = 1;
        return 0;
    }
    int32_t GetNumOutputs(int32_t, int16_t* count) override {
        *count = 1;
        return 0;
    }
};

TEST_F(DSPGroupTypeTest, TypeIDAndGroupFlag) {
    PlainDSPType plain;
    uint32_t id = 0;
    // Both faces report the type ID "swDS". The IProcessType2 face refuses a null output with
    // kDAENilValue.
    EXPECT_EQ(static_cast<CProcessType&>(plain).GetTypeID(&id), 0);
    EXPECT_EQ(id, fourCC("swDS"));
    id = 0;
    EXPECT_EQ(static_cast<IProcessType2&>(plain).GetTypeID(&id), 0);
    EXPECT_EQ(id, fourCC("swDS"));
    EXPECT_EQ(static_cast<IProcessType2&>(plain).GetTypeID(nullptr), kDAENilValue);

    // With only the card code 21 to go on, the flag is 1. Once an object sits on a record marked
    // with the 321-core bit, it reads 0.
    EXPECT_EQ(typeA->GetGroupFlag(), 1);   // code 21
    addDSP(&other);
    record.coreType = protools::kDSP321CoreBit;
    addDSP(&record);
    EXPECT_EQ(typeA->GetGroupFlag(), 0);   // code 29
}

// ---- references --------------------------------------------------------------------------------

TEST_F(DSPGroupTypeTest, ReferencesAreFoundOrAllocatedThroughTheManager) {
    DSPReference reference = &other;
    // Without a manager, no reference is found, and the caller's reference is reset to null rather
    // than left as it was.
    EXPECT_EQ(typeA->FindOrAllocateRef(&reference), kDAENoDSPReference);   // no manager: no reference
    EXPECT_EQ(reference, nullptr);

    installManager();
    manager->setAllocatedReference(reinterpret_cast<intptr_t>(&record));
    // The budget is sized so that the record has room at 44100 Hz for a type with one output.
    setBudget(record, 44100 * 2 * 4);
    typeA->outputs = 1;
    EXPECT_EQ(typeA->FindOrAllocateRef(&reference), 0);
    EXPECT_EQ(reference, &record);
    EXPECT_EQ(*dspGroup->AllocatedRefList(), (DSPReferenceList{&record}));
    // The first call allocates the reference through the manager, which is handed the group's
    // IProcessGroup face, and the reference is added to the allocated list.
    EXPECT_EQ(manager->lastInterface(), static_cast<IProcessGroup*>(dspGroup));
    // Room left on it: found, not allocated again.
    EXPECT_EQ(typeA->FindOrAllocateRef(&reference), 0);
    // A second call finds the reference already in the list, so AllocateDSPReference has still
    // been called only once.
    EXPECT_EQ(manager->script.callCount("AllocateDSPReference"), 1);
    // A process assigned to it fills its one output.
    newProcess(typeB)->SetAssignedDSPRef(&record);
    manager->setAllocatedReference(reinterpret_cast<intptr_t>(&other));
    EXPECT_EQ(typeA->FindOrAllocateRef(&reference), 0);
    EXPECT_EQ(reference, &other);

    // Given back unless a process is assigned to it.
    EXPECT_EQ(typeA->ReleaseRefIfUnassigned(&record), 0);
    EXPECT_EQ(manager->script.callCount("ReleaseDSPReference"), 0);
    EXPECT_EQ(typeA->ReleaseRefIfUnassigned(&other), 0);
    EXPECT_EQ(manager->script.callCount("ReleaseDSPReference"), 1);
    EXPECT_EQ(*dspGroup->AllocatedRefList(), (DSPReferenceList{&record}));

    manager->script.setAnswer("AllocateDSPReference", -61);
    // A failure from the manager is returned unchanged. A zero reference with a zero answer
    // returns kDAENoDSPReference instead.
    EXPECT_EQ(typeA->AllocateRef(&reference), -61);
    manager->script.setAnswer("AllocateDSPReference", 0);
    manager->setAllocatedReference(0);
    EXPECT_EQ(typeA->AllocateRef(&reference), kDAENoDSPReference);
}

// ---- loading and freeing DSPs ----------------------------------------------------------------

TEST_F(DSPGroupTypeTest, LoadingAsksTheHostAndSetsTheDSPUp) {
    // Scripted host answers. Request 10 returns the reference and a second word. Request 15
    // returns the driver value that the object keeps. Requests 12 and 19 return the two port
    // numbers and the single port number.
    PtModule::setRequestValues(10, {reinterpret_cast<intptr_t>(&record), 0x77});
    PtModule::setRequestValues(15, {0x99});
    PtModule::setRequestValues(12, {11, 12});
    PtModule::setRequestValues(19, {13});
    typeA->setupMode = 2;
    typeA->properties[35] = 1;
    CProcessDSP* dsp = nullptr;
    EXPECT_EQ(typeA->FindOrLoadDSPGuarded(&dsp), 0);
    ASSERT_NE(dsp, nullptr);
    EXPECT_EQ(dsp->GetDSP(), &record);
    EXPECT_EQ(dsp->GetDriverValue(), 0x99);
    EXPECT_EQ(*dspGroup->DSPList(), (DSPObjectList{dsp}));
    EXPECT_EQ(*dspGroup->LoadedRefList(), (DSPReferenceList{&record}));
    EXPECT_EQ(dspLog, "Attach\nLoadCode 0\nPortPair 11 12\nSinglePort 13\n");
    // The host sees the requests in the order 10, 15, 13, 12, 19. Request 13 comes before the port
    // set-up.
    EXPECT_EQ(requestNumbers(), (std::vector<int16_t>{10, 15, 13, 12, 19}));
    const auto requests = PtModule::requests();
    protools::HostRequestWords3 announce{};
    // Request 13's payload carries the reference, the driver value 0x99 and a fixed third word.
    std::memcpy(&announce, requests[2].payload.data(), sizeof announce);
    EXPECT_EQ(announce.a, reinterpret_cast<intptr_t>(&record));
    EXPECT_EQ(announce.b, 0x99);
    EXPECT_EQ(announce.c, 0x5E11);
    protools::HostRequestWords4 setUp{};
    std::memcpy(&setUp, requests[3].payload.data(), sizeof setUp);
    EXPECT_EQ(setUp.a, reinterpret_cast<intptr_t>(&record));

    // Freed once no process uses it: released, deleted, the reference given back.
    PtModule::clearScript();
    // Freeing an unused object sends requests 14, 20 and 11, and leaves both the object list and
    // the loaded-reference list empty.
    EXPECT_EQ(typeA->FreeDSPGuarded(dsp), 0);
    EXPECT_TRUE(dspGroup->DSPList()->empty());
    EXPECT_TRUE(dspGroup->LoadedRefList()->empty());
    EXPECT_EQ(requestNumbers(), (std::vector<int16_t>{14, 20, 11}));
}

TEST_F(DSPGroupTypeTest, AFailedLoadLeavesNothingAndGivesTheReferenceBackOnce) {
    PtModule::setRequestValues(10, {reinterpret_cast<intptr_t>(&record), 0x77});
    PtModule::setRequestAnswer(13, -88);
    const int liveBefore = TestDSP::liveObjects();
    // The output starts out holding garbage, so the check below shows that a failed load resets it
    // to null.
    CProcessDSP* dsp = reinterpret_cast<CProcessDSP*>(&other);
    // A failure on request 13 comes after the object was attached. The object is then released and
    // deleted, and request 11 gives the reference back once.
    EXPECT_EQ(typeA->FindOrLoadDSPGuarded(&dsp), -88);
    EXPECT_EQ(dsp, nullptr);
    EXPECT_TRUE(dspGroup->DSPList()->empty());
    EXPECT_TRUE(dspGroup->LoadedRefList()->empty());
    EXPECT_EQ(TestDSP::liveObjects(), liveBefore);
    EXPECT_EQ(dspLog, "Attach\nRelease\nDeleted\n");
    EXPECT_EQ(requestNumbers(), (std::vector<int16_t>{10, 15, 13, 11}));

    // The real factory refuses a chip it does not know (no host error);
    // the reference goes back before any object was announced.
    PtModule::clearScript();
    protools::DSICardRecord unknownCard{nullptr, 10, 0};
    DSIDSPRecord unknown{nullptr, 0, 0, &unknownCard, 0, nullptr, {}, 0};
    PtModule::setRequestValues(10, {reinterpret_cast<intptr_t>(&unknown), 0x77});
    // The group's real factory is used. Card code 10 makes it refuse the chip with kDAEUnexpected,
    // without ever sending request 13.
    dspGroup->realFactory = true;
    EXPECT_EQ(typeA->FindOrLoadDSPGuarded(&dsp), kDAEUnexpected);
    EXPECT_EQ(requestNumbers(), (std::vector<int16_t>{10, 15, 11}));
    EXPECT_TRUE(dspGroup->DSPList()->empty());
    // A chip it knows gets its object, which fails for want of DSP code
    // (the group names resource 0) and is given up again.
    PtModule::clearScript();
    PtModule::setRequestValues(10, {reinterpret_cast<intptr_t>(&record), 0x77});
    // On a known chip the object is made and announced with request 13. Loading code then fails
    // with kDAEMissingDSPCode, and the reference goes back with request 11.
    EXPECT_EQ(typeA->FindOrLoadDSPGuarded(&dsp), kDAEMissingDSPCode);
    EXPECT_EQ(requestNumbers(), (std::vector<int16_t>{10, 15, 13, 11}));
    EXPECT_TRUE(dspGroup->DSPList()->empty());
    EXPECT_TRUE(dspGroup->LoadedRefList()->empty());

    // No reference from the host.
    PtModule::clearScript();
    // With no scripted answer, request 10 returns no reference, and the load returns
    // kDAENoDSPReference. An error answer to request 10 is returned as it is.
    EXPECT_EQ(typeA->FindOrLoadDSPGuarded(&dsp), kDAENoDSPReference);
    PtModule::setRequestAnswer(10, -5);
    EXPECT_EQ(typeA->FindOrLoadDSPGuarded(&dsp), -5);
}

TEST_F(DSPGroupTypeTest, FreeingSparesUsedAndForeignObjects) {
    TestDSP* dsp = addDSP(&record);
    dsp->AddUse();
    // FreeDSP returns 0 for an object still in use but leaves it in the list.
    EXPECT_EQ(typeA->FreeDSP(dsp), 0);
    EXPECT_EQ(dspGroup->DSPList()->size(), 1u);
    EXPECT_FALSE(typeA->IsDSPUnused(dsp));
    TestDSP foreign;
    // An object not in the group's list, and a null pointer, both return kDAENilValue, and no host
    // request is made for either.
    EXPECT_EQ(typeA->FreeDSPGuarded(&foreign), kDAENilValue);
    EXPECT_EQ(typeA->FreeDSPGuarded(nullptr), kDAENilValue);
    EXPECT_TRUE(PtModule::requests().empty());
}

// ---- the faces the DSP manager calls ------------------------------------------------------

TEST_F(DSPGroupTypeTest, FacesRefuseNullOutputs) {
    IProcessGroup* groupFace = typeA->GetProcessGroup();
    ASSERT_EQ(groupFace, static_cast<IProcessGroup*>(dspGroup));
    void* object = nullptr;
    // The IProcessGroup query returns the same pointer. The Release that follows balances the
    // reference the query took. A face the group does not have returns DOA::kNoInterface.
    EXPECT_EQ(groupFace->QueryInterface(IID_IProcessGroup, &object), 0);
    EXPECT_EQ(object, groupFace);
    groupFace->Release();
    EXPECT_EQ(groupFace->QueryInterface(IID_IProcess2, &object), DOA::kNoInterface);

    int32_t answer = -1;
    uint32_t value = 0;
    // For code 21 the group answers 1 and writes 27 to the value. A null in either output returns
    // kDAENilValue.
    EXPECT_EQ(groupFace->HandleSelector136(21, &answer, 1, &value), 0);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(value, 27u);
    EXPECT_EQ(groupFace->HandleSelector136(21, nullptr, 1, &value), kDAENilValue);
    EXPECT_EQ(groupFace->HandleSelector136(21, &answer, 1, nullptr), kDAENilValue);
    EXPECT_EQ(groupFace->HandleSelector35(nullptr, nullptr), kDAENilValue);
    // Selector 35 needs only its first output. It writes 0 there and accepts a null second output.
    EXPECT_EQ(groupFace->HandleSelector35(&answer, nullptr), 0);
    EXPECT_EQ(answer, 0);

    IProcessType2* typeFace = typeA;
    for (const DOA::IID& iid : {IID_IProcessType, IID_IProcessType2}) {
        EXPECT_EQ(typeFace->QueryInterface(iid, &object), 0);
        EXPECT_EQ(object, typeFace);
        typeFace->Release();
    }
    // With code 29, the type face answers 0.
    EXPECT_EQ(typeFace->HandleSelector136(29, &answer, 1, &value), 0);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(typeFace->HandleSelector35(nullptr, nullptr), kDAENilValue);
    // A null output returns kDAEUnexpected for the reference and name calls, and kDAENilValue for
    // loading. None of these null cases reaches the host.
    EXPECT_EQ(typeFace->FindOrAllocateRef(nullptr), kDAEUnexpected);
    EXPECT_EQ(typeFace->GetTypeNameGuarded(31, nullptr), kDAEUnexpected);
    EXPECT_EQ(typeFace->FindOrLoadDSPGuarded(nullptr), kDAENilValue);
    char name[32] = {};
    EXPECT_EQ(typeFace->GetTypeNameGuarded(31, name), 0);
    // A type that gives no name writes the length-prefixed "Unnamed".
    EXPECT_EQ(std::string(name + 1, static_cast<unsigned char>(name[0])), "Unnamed");
    EXPECT_TRUE(PtModule::requests().empty());
}

TEST_F(DSPGroupTypeTest, ActivationInfoReportsTheAssignedReference) {
    TestDSPProcess* process = newProcess(typeA);
    process->SetAssignedDSPRef(&record);
    process->SetActivationInfo1(5);
    int32_t first = -3, second = 0x47892354;
    // The second output gets the assigned reference, cut to 32 bits. While it held a non-zero
    // value on entry, the first output was left at -3.
    EXPECT_EQ(dspGroup->GetActivationInfo(&first, &second, kDSPTypeA, process->GetProcessID(), 0), 0);
    EXPECT_EQ(first, -3);
    EXPECT_EQ(second, static_cast<int32_t>(reinterpret_cast<intptr_t>(&record)));
    second = 0;
    // When the second output holds 0 on entry, the first output gets the activation value 5.
    EXPECT_EQ(dspGroup->GetActivationInfo(&first, &second, kDSPTypeA, process->GetProcessID(), 0), 0);
    EXPECT_EQ(first, 5);
}

// ---- initialisation and termination ---------------------------------------------------------

TEST_F(DSPGroupTypeTest, InitializeSharesTheListsWithTheTypes) {
    // After Initialize, each type holds the very same list objects as the group, not copies of
    // them.
    EXPECT_EQ(typeA->GetDSPList(), dspGroup->DSPList());
    EXPECT_EQ(typeB->GetLoadedRefList(), dspGroup->LoadedRefList());
    EXPECT_EQ(typeB->GetAllocatedRefList(), dspGroup->AllocatedRefList());
    EXPECT_EQ(typeA->GetDSPGroup(), dspGroup);
}

TEST_F(DSPGroupTypeTest, TerminateTakesTheProcessesBeforeTheirDSPs) {
    const int liveBefore = TestDSP::liveObjects();
    TestDSP* dsp = addDSP(&record);
    newProcess(typeA)->AttachDSP(&record, dsp);
    newProcess(typeB)->AttachDSP(&record, dsp);
    dspLog.clear();
    dspGroup->Terminate();
    // Both processes are torn down before the shared object, so its single Release and deletion
    // come after InitShell. Every list pointer is then null.
    EXPECT_EQ(dspLog, "InitShell\nRelease\nDeleted\n");
    EXPECT_EQ(TestDSP::liveObjects(), liveBefore);
    EXPECT_EQ(dspGroup->DSPList(), nullptr);
    EXPECT_EQ(dspGroup->LoadedRefList(), nullptr);
    EXPECT_EQ(dspGroup->AllocatedRefList(), nullptr);
    EXPECT_EQ(dspGroup->ProcessTypes(), nullptr);
}

// A fixture that does not initialise the group, so a test can run Initialize itself.
class DSPGroupInitializeTest : public DSPFixture {};

TEST_F(DSPGroupInitializeTest, AnUninitialisableDSIFailsInitializeAndFreesTheLists) {
    // With the DSI driver refusing to initialise, Initialize throws the driver's code and leaves
    // none of its three lists behind.
    dsi->script.setAnswer("InitSADriver", -5);
    try {
        dspGroup->Initialize();
        ADD_FAILURE() << "Initialize went through";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -5);
    }
    EXPECT_EQ(dspGroup->DSPList(), nullptr);
    EXPECT_EQ(dspGroup->LoadedRefList(), nullptr);
    EXPECT_EQ(dspGroup->AllocatedRefList(), nullptr);
    // Its types were never made: the fixture still owns them.
    delete typeA;
    delete typeB;
}

}  // namespace
