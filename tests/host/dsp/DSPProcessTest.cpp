// The DSP-capable process: its identity and interfaces, placing it on a DSP
// and taking it off again with the engine's connection calls, its identity record for
// the engine, and its connection commands.
#include <gtest/gtest.h>

#include <cstring>

#include "host/core/DigiLibAccess.h"
#include "host/process/ConnectionsAPI.h"
#include "tests/host/dsp/DSPFixture.h"

namespace {

using protools::DSIDSPRecord;

// Each test gets the DSP group set up, the DAE library access loaded, a fresh process of typeA and
// a DSP bound to `record`. The engine log starts empty, so tests can compare exact engine call
// sequences.
class DSPProcessTest : public DSPFixture {
protected:
    void SetUp() override {
        DSPFixture::SetUp();
        initializeDSPGroup();
        // A fatal assertion here ends SetUp early, and gtest then skips the test body, so no test
        // runs with a null `process` or `dsp`.
        ASSERT_EQ(LoadDAELibAccess(), 0);
        process = newProcess(typeA);
        ASSERT_NE(process, nullptr);
        // The 0x1234 given here is what a later activation reports as GetActivationInfo1.
        dsp = addDSP(&record, 0x1234);
        // Engine calls made while setting up are dropped, so checks such as the exact string at
        // the end of the first activation test see only the test's own calls. The DSP log is not
        // cleared, which is why it already holds "Attach" when a test begins.
        engine->script.clearLog();
    }
    // The engine manages connections ('cmvc' 1).
    void engineManagesConnections() { engine->setGestalt(fourCC("cmvc"), 0, 1); }

    // Value-initialised. Its address is what the process reports as attached or assigned reference
    // and, cut to 32 bits, as activation info 2.
    DSIDSPRecord record{};
    TestDSPProcess* process = nullptr;
    TestDSP* dsp = nullptr;
};

// Before any activation the process has no instance (index -1), no DSP of any kind, and is
// inactive. Usage reads 100, and both first ports are 1.
TEST_F(DSPProcessTest, NewProcessHasNothingOfADSP) {
    EXPECT_EQ(process->GetInstanceIndex(), -1);
    EXPECT_EQ(process->GetDSP(), nullptr);
    EXPECT_EQ(process->GetDSPObject(), nullptr);
    EXPECT_EQ(process->GetAttachedDSPRef(), nullptr);
    EXPECT_EQ(process->GetAssignedDSPRef(), nullptr);
    EXPECT_EQ(process->IsActive(), 0);
    EXPECT_EQ(process->GetDSPUsage(), 100);
    EXPECT_EQ(process->GetReservedZero(), 0);
    EXPECT_EQ(process->GetDSPType(), typeA);
    EXPECT_EQ(process->GetFirstTalkerPort(), 1);
    EXPECT_EQ(process->GetFirstListenerPort(), 1);
}

// QueryInterface for either process interface hands back the same pointer and adds one reference,
// so each pass releases once to keep the count balanced.
TEST_F(DSPProcessTest, InterfaceQueries) {
    IProcess2* face = process;
    for (const DOA::IID& iid : {IID_IProcess, IID_IProcess2}) {
        void* object = nullptr;
        const int32_t before = process->RefCount();
        EXPECT_EQ(face->QueryInterface(iid, &object), 0);
        EXPECT_EQ(object, face);
        EXPECT_EQ(process->RefCount(), before + 1);
        face->Release();
    }
    void* object = nullptr;
    EXPECT_EQ(face->QueryInterface(DOA::IID_IUnknown, &object), 0);
    // IUnknown answers with the nondelegating unknown rather than the IProcess2 pointer, so it is
    // released through NondelegatingRelease.
    EXPECT_EQ(object, static_cast<DOA::INondelegatingUnknown*>(process));
    process->NondelegatingRelease();
    for (const DOA::IID& iid : {IID_IProcessGroup, IID_IProcessType, IID_IProcessType2}) {
        // `object` is preset to a non-null value to show that a refused query writes null through
        // the out pointer.
        object = face;
        EXPECT_EQ(face->QueryInterface(iid, &object), DOA::kNoInterface);
        EXPECT_EQ(object, nullptr);
    }
    // A null out pointer is refused with kNullPointer before any interface is looked up.
    EXPECT_EQ(face->QueryInterface(IID_IProcess2, nullptr), DOA::kNullPointer);
    // Every successful query above was released, so only the process's own reference is left.
    EXPECT_EQ(process->RefCount(), 1);
}

TEST_F(DSPProcessTest, AssignedReferenceAndPrecision) {
    EXPECT_EQ(process->SetAssignedDSPRef(&record), 0);
    EXPECT_EQ(process->GetAssignedDSPRef(), &record);
    process->ClearAssignedDSPRef();
    EXPECT_EQ(process->GetAssignedDSPRef(), nullptr);
    // Precision comes from the engine's 'prec' gestalt: 24 with the fixture's engine, and 0 both
    // when the gestalt is absent and when it is set to 0.
    EXPECT_EQ(process->GetEnginePrecision(), 24);
    engine->removeGestalt(fourCC("prec"));
    EXPECT_EQ(process->GetEnginePrecision(), 0);
    engine->setGestalt(fourCC("prec"), 0, 0);
    EXPECT_EQ(process->GetEnginePrecision(), 0);
}

TEST_F(DSPProcessTest, QueriesOfTheTypeAnswerZeroWithoutOne) {
    EXPECT_EQ(process->QueryTypeForProcess(5), 0);
    EXPECT_EQ(process->QueryTypeFlag(), 1);   // code 21: the group's base answer
    // With the type cleared, the flag query drops from the group's answer of 1 to 0, and the
    // per-process query stays 0.
    process->SetDSPType(nullptr);
    EXPECT_EQ(process->QueryTypeFlag(), 0);
    EXPECT_EQ(process->QueryTypeForProcess(5), 0);
}

// Without the 'cmvc' gestalt set, ActivateWithBarrier only asks that gestalt. The exact log shows
// no preparation and no listener or talker calls.
TEST_F(DSPProcessTest, ActivationWithoutConnectionManagementTouchesNoConnections) {
    EXPECT_EQ(process->ActivateWithBarrier(dsp), 0);
    EXPECT_TRUE(process->IsActive());
    EXPECT_EQ(process->GetDSP(), dsp);
    EXPECT_EQ(process->GetAttachedDSPRef(), &record);
    EXPECT_EQ(dsp->GetUseCount(), 1);
    EXPECT_EQ(process->GetActivationInfo1(), 0x1234);
    // Activation info 2 is the attached record's address truncated to int32.
    EXPECT_EQ(process->GetActivationInfo2(), static_cast<int32_t>(reinterpret_cast<intptr_t>(&record)));
    // Activation gives the process instance index 1, replacing the -1 of a new process.
    EXPECT_EQ(process->GetInstanceIndex(), 1);
    EXPECT_EQ(engineLog(), "FicGestalt 1668118115\n");
}

// When the engine manages connections, Activate checks the preparation status, opens a preparation
// with 1, reactivates listeners, then talkers 1 and 2, and closes the preparation with 0, all in
// one preparation.
TEST_F(DSPProcessTest, ActivationReactivatesListenersThenTalkersInOnePreparation) {
    engineManagesConnections();
    process->connected = {2};
    EXPECT_EQ(process->Activate(dsp), 0);
    EXPECT_TRUE(process->IsActive());
    const std::string log = engineLog();
    const std::string expected =
        "FicGestalt 1668118115\nFicPrepareForConnectionsStatus\nFicPrepareForConnections 1\n";
    EXPECT_EQ(log.substr(0, expected.size()), expected);
    EXPECT_NE(log.find("FicReactivateListener 1\nFicCreatePlugInSpec"), std::string::npos);   // input 2 is connected
    // Port 2 is in `connected`, so it is skipped while listeners are reactivated.
    EXPECT_EQ(log.find("FicReactivateListener 2"), std::string::npos);
    EXPECT_NE(log.find("FicReactivateTalker 1\nFicReactivateTalker 2\nFicPrepareForConnections 0\n"),
              std::string::npos);
}

TEST_F(DSPProcessTest, ActivationInsideARunningPreparationLeavesItAlone) {
    engineManagesConnections();
    // A status of 1 means a preparation is already running. Activate then neither opens nor closes
    // one, so the plain prepare call never appears.
    engine->script.setAnswer("FicPrepareForConnectionsStatus", 1);
    EXPECT_EQ(process->Activate(dsp), 0);
    EXPECT_EQ(engine->script.callCount("FicPrepareForConnections"), 0);
}

TEST_F(DSPProcessTest, FailedTalkersUndoTheWholeActivation) {
    engineManagesConnections();
    // The second FicReactivateTalker call, the one for port 2, answers -9.
    engine->script.setAnswerForCall("FicReactivateTalker", 2, -9);
    // The error is returned as it stands, and every effect of the activation is rolled back: not
    // active, no DSP, no use on it, both activation infos cleared.
    EXPECT_EQ(process->Activate(dsp), -9);
    EXPECT_FALSE(process->IsActive());
    EXPECT_EQ(process->GetDSP(), nullptr);
    EXPECT_EQ(dsp->GetUseCount(), 0);
    EXPECT_EQ(process->GetActivationInfo1(), 0);
    EXPECT_EQ(process->GetActivationInfo2(), 0);
    const std::string log = engineLog();
    // The talker walk undid its first port, the listeners went off again,
    // and the preparation this activation opened was closed.
    EXPECT_NE(log.find("FicReactivateTalker 2\nFicDeactivateTalker 1\n"), std::string::npos);
    EXPECT_NE(log.find("FicDeactivateListener 1\nFicDeactivateListener 2\n"), std::string::npos);
    // The last engine call is the closing of the preparation, even on this failure path.
    EXPECT_EQ(log.substr(log.size() - std::strlen("FicPrepareForConnections 0\n")), "FicPrepareForConnections 0\n");
}

// Unlike a failure of the walks, a refused preparation used to leave the DSP
// attached to an inactive process; it is undone the same way.
TEST_F(DSPProcessTest, RefusedPreparationLeavesNoUseOnTheDSP) {
    engineManagesConnections();
    // The preparation itself is refused, so Activate returns -31 before any listener is touched.
    engine->script.setAnswer("FicPrepareForConnections", -31);
    EXPECT_EQ(process->Activate(dsp), -31);
    EXPECT_FALSE(process->IsActive());
    // No use is left on the DSP even though activation got as far as attaching it.
    EXPECT_EQ(dsp->GetUseCount(), 0);
    EXPECT_EQ(process->GetActivationInfo1(), 0);
    EXPECT_EQ(engine->script.callCount("FicReactivateListener"), 0);
}

TEST_F(DSPProcessTest, ActivationWithoutDSPObjectIsRefused) {
    // A null DSP object is refused with kDAENilValue, and the process stays inactive.
    EXPECT_EQ(process->ActivateWithBarrier(nullptr), kDAENilValue);
    EXPECT_FALSE(process->IsActive());
}

TEST_F(DSPProcessTest, DeactivationDisconnectsAndLetsTheDSPGo) {
    engineManagesConnections();
    ASSERT_EQ(process->Activate(dsp), 0);
    engine->script.clearLog();
    // Deactivate wraps talker and listener deactivation in a preparation, then lets the DSP go and
    // clears both activation infos.
    EXPECT_EQ(process->Deactivate(), 0);
    EXPECT_FALSE(process->IsActive());
    EXPECT_EQ(process->GetDSP(), nullptr);
    EXPECT_EQ(dsp->GetUseCount(), 0);
    EXPECT_EQ(process->GetActivationInfo1(), 0);
    EXPECT_EQ(process->GetActivationInfo2(), 0);
    const std::string log = engineLog();
    EXPECT_NE(log.find("FicPrepareForConnections 1\n"), std::string::npos);
    EXPECT_NE(log.find("FicDeactivateTalker 2\n"), std::string::npos);
    EXPECT_NE(log.find("FicDeactivateListener 2\n"), std::string::npos);
    // Closing the preparation is the last engine call.
    EXPECT_EQ(log.substr(log.size() - std::strlen("FicPrepareForConnections 0\n")), "FicPrepareForConnections 0\n");
}

TEST_F(DSPProcessTest, FailedDeactivationReactivatesTheTalkersAndStaysActive) {
    engineManagesConnections();
    ASSERT_EQ(process->Activate(dsp), 0);
    engine->script.clearLog();
    // Listener deactivation fails after the talkers are already off.
    engine->script.setAnswer("FicDeactivateListener", -12);
    // The failure code is returned. The talkers are switched back on, and the process keeps its
    // DSP, its activity and its single use.
    EXPECT_EQ(process->Deactivate(), -12);
    EXPECT_TRUE(process->IsActive());
    EXPECT_EQ(process->GetDSP(), dsp);
    EXPECT_EQ(dsp->GetUseCount(), 1);
    const std::string log = engineLog();
    EXPECT_NE(log.find("FicReactivateTalker 1\nFicReactivateTalker 2\n"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - std::strlen("FicPrepareForConnections 0\n")), "FicPrepareForConnections 0\n");
}

// AttachDSP adds a use to the DSP it is given and releases the use of the current one only when
// given null.
TEST_F(DSPProcessTest, AttachingCountsUses) {
    TestDSP other;
    process->AttachDSP(&record, dsp);
    EXPECT_EQ(dsp->GetUseCount(), 1);
    // Attaching over an existing DSP adds one use to `other` but leaves the first DSP's count at
    // 1.
    process->AttachDSP(nullptr, &other);   // over the first: nothing taken from it
    EXPECT_EQ(dsp->GetUseCount(), 1);
    EXPECT_EQ(other.GetUseCount(), 1);
    // Attaching null takes `other`'s use away and clears the process's DSP.
    process->AttachDSP(nullptr, nullptr);
    EXPECT_EQ(other.GetUseCount(), 0);
    EXPECT_EQ(process->GetDSP(), nullptr);
}

TEST_F(DSPProcessTest, UninitializeTakesTheLastUseAndStopsTheDSP) {
    process->AttachDSP(&record, dsp);
    // Uninitialize drops the only use. Reaching zero makes the DSP log InitShell. The attached
    // reference stays `record`, and only the DSP pointer is cleared.
    process->Uninitialize();
    EXPECT_EQ(dsp->GetUseCount(), 0);
    EXPECT_EQ(process->GetDSP(), nullptr);
    EXPECT_EQ(process->GetAttachedDSPRef(), &record);
    // "Attach" was logged when the fixture added the DSP.
    EXPECT_EQ(dspLog, "Attach\nInitShell\n");
    dspLog.clear();
    process->Uninitialize();   // without a DSP: only the base's tear-down
    EXPECT_EQ(dspLog, "");
    EXPECT_EQ(dsp->GetUseCount(), 0);
    // Of two processes on one DSP only the last to let it go initialises it.
    TestDSPProcess* other = newProcess(typeA);
    process->AttachDSP(&record, dsp);
    other->AttachDSP(&record, dsp);
    // One of two uses goes: the count drops to 1 and nothing is logged.
    process->ReleaseDSP();
    EXPECT_EQ(dsp->GetUseCount(), 1);
    EXPECT_EQ(dspLog, "");
    other->ReleaseDSP();
    EXPECT_EQ(dsp->GetUseCount(), 0);
    EXPECT_EQ(other->GetDSP(), nullptr);
    // The second release takes the count to zero, so InitShell appears exactly once.
    EXPECT_EQ(dspLog, "InitShell\n");
}

TEST_F(DSPProcessTest, ConnectionCommandsGoToTheDSP) {
    EXPECT_EQ(process->ConnectInput(1, 7), 0);   // no DSP: nothing to tell
    EXPECT_EQ(dspLog, "Attach\n");
    process->AttachDSP(&record, dsp);
    // Each command below carries the type's index, this instance index 3, the port and, for
    // connects, the peer.
    process->SetInstanceIndex(3);
    EXPECT_EQ(process->ConnectInput(1, 7), 0);
    EXPECT_EQ(process->ConnectOutput(2, 8), 0);
    EXPECT_EQ(process->DisconnectInput(1), 0);
    EXPECT_EQ(process->DisconnectOutput(2), 0);
    const std::string index = std::to_string(typeA->Index());
    EXPECT_EQ(dspLog, "Attach\nConnect-input " + index + " 3 1 7\nConnect-output " + index +
                                    " 3 2 8\nDisconnect-input " + index + " 3 1\nDisconnect-output " + index +
                                    " 3 2\n");
}

// For the mixer's manufacturer and product, FillPlugInSpec sets a mark in the fifth engine word.
// With another manufacturer that word stays 0, while the process ID is still filled in.
TEST_F(DSPProcessTest, PlugInSpecOfTheHostsMixerCarriesTheMarkDuringTheEngineCall) {
    dspGroup->manufacturer = fourCC("Digi");
    dspGroup->product = fourCC("Mixr");
    protools::SFicPlugInSpec plugInSpec{};
    process->FillPlugInSpec(&plugInSpec);
    uint32_t engineWords[5];
    // The engine bytes are copied out to be read as 32-bit words.
    std::memcpy(engineWords, plugInSpec.engine, sizeof engineWords);
    EXPECT_EQ(engineWords[4], 0x87654321u);
    EXPECT_EQ(plugInSpec.processID, process->GetProcessID());
    EXPECT_EQ(plugInSpec.manufacturerID, fourCC("Digi"));
    EXPECT_EQ(plugInSpec.productID, fourCC("Mixr"));
    EXPECT_EQ(plugInSpec.typeID, kDSPTypeA);

    dspGroup->manufacturer = fourCC("Zrnt");
    // The spec is reset so the zero check below cannot pass on a leftover value.
    plugInSpec = {};
    process->FillPlugInSpec(&plugInSpec);
    std::memcpy(engineWords, plugInSpec.engine, sizeof engineWords);
    EXPECT_EQ(engineWords[4], 0u);
    EXPECT_EQ(plugInSpec.processID, process->GetProcessID());
}

// SConversantInfoFromCDSPProcess takes the counts from the process and the extra listener port
// from property 5 of the type. A positive property gives flag 1 and that port, and a negative one
// gives flag 0 and port 0.
TEST_F(DSPProcessTest, ConversantInfoDescribesTheProcess) {
    process->inputs = 3;
    process->outputs = 1;
    typeA->properties[5] = 6;
    SConversantInfoFromCDSPProcess info(*process);
    EXPECT_EQ(info.listenerCount, 3);
    EXPECT_EQ(info.talkerCount, 1);
    EXPECT_EQ(info.firstListenerPort, 1);
    EXPECT_EQ(info.firstTalkerPort, 1);
    EXPECT_EQ(info.extraListenerFlag, 1);
    EXPECT_EQ(info.extraListenerPort, 6);
    EXPECT_EQ(info.plugInSpec.typeID, kDSPTypeA);
    EXPECT_EQ(info.connections, &gConnectionsAPI);
    // `connected` is set after `info` was built, yet it is seen, so IsListenerSkipped reads the
    // process's set when called.
    process->connected = {2};
    EXPECT_EQ(info.IsListenerSkipped(2), 1);
    EXPECT_EQ(info.IsListenerSkipped(1), 0);

    typeA->properties[5] = -4;
    SConversantInfoFromCDSPProcess negative(*process);
    EXPECT_EQ(negative.extraListenerFlag, 0);
    EXPECT_EQ(negative.extraListenerPort, 0);

    // With a count error, building the info and the talker walk throw CDAEError. Activate catches
    // it, returns -21 and leaves no use on the DSP.
    process->countError = -21;
    EXPECT_THROW(SConversantInfoFromCDSPProcess failing(*process), CDAEError);
    EXPECT_THROW(process->ReactivateTalkers(), CDAEError);
    engineManagesConnections();
    EXPECT_EQ(process->Activate(dsp), -21);
    EXPECT_EQ(dsp->GetUseCount(), 0);
}

}  // namespace
