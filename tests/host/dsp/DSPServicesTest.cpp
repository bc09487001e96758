// The DSP-card services the DSP-capable classes call: DSP object
// bookkeeping, the factory's choice, the talker and listener walks, the
// engine's connection functions, the host requests about DSPs (answered by
// the simulated host) and the interface IDs.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/core/DsiCompat.h"
#include "host/core/GroupFuncs.h"
#include "host/core/HostRequests.h"
#include "host/dsp/Conversant.h"
#include "host/dsp/DSPChips.h"
#include "host/dsp/DSPServices.h"
#include "host/process/ConnectionsAPI.h"
#include "host/process/DSPInterfaces.h"
#include "platform/mac/MacHandles.h"
#include "platform/protools/host/PtHost.h"
#include "tests/host/core/SimFrameworks.h"
#include "tests/host/dsp/TestDSP.h"

namespace {

using protools::host::PtModule;

// AddUse returns the object itself, so calls chain. Initialize binds the record and resets the use
// count from 2 to 0. RemoveUse below zero goes to -1 unchecked. The driver value is stored as
// given.
TEST(DSPObject, UseCountStartsAtZeroOnAttachAndMayGoNegative) {
    TestDSP dsp;
    protools::DSIDSPRecord record{};
    EXPECT_EQ(dsp.GetDSP(), nullptr);
    EXPECT_EQ(dsp.AddUse()->AddUse(), &dsp);
    EXPECT_EQ(dsp.GetUseCount(), 2);
    EXPECT_EQ(dsp.Initialize(&record), 0);
    EXPECT_EQ(dsp.GetDSP(), &record);
    EXPECT_EQ(dsp.GetUseCount(), 0);
    dsp.RemoveUse();
    EXPECT_EQ(dsp.GetUseCount(), -1);
    dsp.SetDriverValue(-77);
    EXPECT_EQ(dsp.GetDriverValue(), -77);
}

// The factory's order: the first test that holds decides, so a type-18
// card is a plain CProcessDSP even on a chip that is also a DSP321; a chip
// no test holds is refused, and a host routine's barrier answers -7401.
TEST(DSPObject, FactoryMakesTheClassOfTheFirstTestThatHolds) {
    // `made` holds the class the factory should build, or null when the card must be refused with
    // CUnrecognizedCardType.
    struct Case {
        int16_t cardType;
        int16_t indexOnCard;
        uint32_t coreType;
        const std::type_info* made;   // null: refused
    };
    // Card type 28 depends on both chip index and core bit: index 3 with the DSP321 bit gives
    // C321ChipDSP and without it is refused, while index 2 without the bit gives CPrestoChipDSP.
    const Case cases[] = {
        {18, 0, protools::kDSP321CoreBit, &typeid(CProcessDSP)},
        {21, 0, protools::kDSP321CoreBit, &typeid(COnyxChipDSP)},
        {26, 0, protools::kDSP321CoreBit, &typeid(CPrestoChipDSP)},
        {28, 3, protools::kDSP321CoreBit, &typeid(C321ChipDSP)},
        {28, 2, 0, &typeid(CPrestoChipDSP)},
        {28, 3, 0, nullptr},
        {10, 0, 0, nullptr},
        {19, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        protools::DSICardRecord card{nullptr, c.cardType, 0};
        protools::DSIDSPRecord record{};
        // Each case builds its own card record and points the DSP record at it, so the factory
        // reads the card type through `record.card`.
        record.card = &card;
        record.indexOnCard = c.indexOnCard;
        record.coreType = c.coreType;
        SCOPED_TRACE(testing::Message() << "card type " << c.cardType << ", chip " << c.indexOnCard);
        try {
            // The unique_ptr deletes the made object. An accepted case that should have been
            // refused fails the ASSERT_NE, which leaves only this loop iteration's body.
            std::unique_ptr<CProcessDSP> made(GetNewCProcessDSP(&record));
            ASSERT_NE(c.made, nullptr) << "accepted";
            EXPECT_TRUE(typeid(*made) == *c.made) << typeid(*made).name();
            // The factory only constructs the object: no record is bound until Initialize.
            EXPECT_EQ(made->GetDSP(), nullptr);   // not initialised
        } catch (const CUnrecognizedCardType& refusal) {
            EXPECT_EQ(c.made, nullptr) << "refused";
            EXPECT_STREQ(refusal.what(), "unrecognized card type in GetNewCProcessDSP()");
        }
    }
    // The factory is called with a null record inside a group function, so the failure must pass
    // through InvokeGroupFunctionSafely.
    struct Packet final : SGenFuncRetLong {
        int32_t Execute() override {
            delete GetNewCProcessDSP(nullptr);
            return 0;
        }
    } packet;
    // The barrier turns whatever the factory raised into kDAEUnexpected instead of letting it
    // escape.
    EXPECT_EQ(InvokeGroupFunctionSafely(packet), kDAEUnexpected);
}

// ---- the walks ---------------------------------------------------------------

// A connections API that logs every port call and answers from a table
// keyed by "Operation port".
class RecordingConnections final : public SFicConnectionsAPI {
public:
    // Each port call is logged under a two-letter code ("RT", "DT", "RL", "DL") plus the port, the
    // same keys the walk cases use.
    int32_t ReactivateTalker(SFicPlugInSpec* plugInSpec, int16_t port) override {
        return call("RT", plugInSpec, port);
    }
    int32_t DeactivateTalker(SFicPlugInSpec* plugInSpec, int16_t port) override {
        return call("DT", plugInSpec, port);
    }
    int32_t ReactivateListener(SFicPlugInSpec* plugInSpec, int16_t port) override {
        return call("RL", plugInSpec, port);
    }
    int32_t DeactivateListener(SFicPlugInSpec* plugInSpec, int16_t port) override {
        return call("DL", plugInSpec, port);
    }
    // The calls that are not per port answer 0 and are not logged, so `calls` holds only port
    // operations.
    int32_t Gestalt(uint32_t, intptr_t*) override { return 0; }
    int32_t PrepareForConnections(int16_t) override { return 0; }
    uint8_t PrepareForConnectionsStatus() override { return 0; }
    int32_t CreatePlugInSpec(SFicPlugInSpec*) override { return 0; }

    std::map<std::string, int32_t> answers;
    std::vector<std::string> calls;
    // Every port call must pass the conversant's own plugInSpec, which each case sets to
    // `&info.plugInSpec`.
    const SFicPlugInSpec* expectedSpec = nullptr;

private:
    // Checks the spec, records "operation port", and answers from `answers`, or 0 when the key is
    // absent.
    int32_t call(const std::string& operation, SFicPlugInSpec* plugInSpec, int16_t port) {
        EXPECT_EQ(plugInSpec, expectedSpec);
        const std::string key = operation + " " + std::to_string(port);
        calls.push_back(key);
        const auto found = answers.find(key);
        return found == answers.end() ? 0 : found->second;
    }
};

// A port is skipped whenever it is a key in `connected`, whatever its bool value.
struct TestConversant final : SConversantInfo {
    uint8_t IsListenerSkipped(int32_t port) override { return connected.count(port) ? 1 : 0; }
    std::map<int32_t, bool> connected;
};

using Walk = int32_t (*)(SConversantInfo&);

// One walk run: the walk to call, the port layout, scripted answers keyed like
// `RecordingConnections`, the connected listeners, the expected result and the exact call
// sequence.
struct WalkCase {
    const char* name;
    Walk walk;
    int32_t first;   // first listener and first talker port
    int32_t inputs, outputs, extraFlag, extraPort;
    std::map<std::string, int32_t> answers;
    std::vector<int32_t> connected;
    int32_t result;
    std::vector<std::string> calls;
};

TEST(ConversantWalks, PortsUndoAndSkips) {
    // From these cases: -7103 counts as success, port 0 is stepped over, a count of zero or below
    // makes no calls, and the extra listener is walked only with flag exactly 1. On failure, ports
    // are switched back in order without skipping, and the extra port is never switched back. From
    // first port -1, a failure at port 2 switches back only -1 and 1. From first 5, a failure at 6
    // switches back just the two ports tried. A failure at -1 switches back nothing.
    const std::vector<WalkCase> cases = {
        {"talkers in order", DeactivateTalkers, 1, 1, 3, 0, 0, {}, {}, 0, {"DT 1", "DT 2", "DT 3"}},
        {"unchanged port counts as success", ReactivateTalkers, 1, 0, 2, 0, 0, {{"RT 1", -7103}}, {}, 0,
         {"RT 1", "RT 2"}},
        {"second failing switches back ports 1 and 2, in order", DeactivateTalkers, 1, 0, 3, 0, 0, {{"DT 2", -5}},
         {}, -5, {"DT 1", "DT 2", "RT 1", "RT 2"}},
        {"first failing switches back port 1", ReactivateTalkers, 1, 0, 2, 0, 0, {{"RT 1", -9}}, {}, -9,
         {"RT 1", "DT 1"}},
        {"a run from below 0 steps over port 0", DeactivateTalkers, -2, 0, 4, 0, 0, {}, {}, 0,
         {"DT -2", "DT -1", "DT 1", "DT 2"}},
        {"a failing negative port switches nothing back", DeactivateTalkers, -2, 0, 4, 0, 0, {{"DT -1", -4}}, {},
         -4, {"DT -2", "DT -1"}},
        {"after port 0 is stepped over, n is the port number", ReactivateTalkers, -1, 0, 3, 0, 0, {{"RT 2", -4}},
         {}, -4, {"RT -1", "RT 1", "RT 2", "DT -1", "DT 1"}},
        {"switching back stops at the ports tried", DeactivateTalkers, 5, 0, 3, 0, 0, {{"DT 6", -6}}, {}, -6,
         {"DT 5", "DT 6", "RT 5", "RT 6"}},
        {"listeners with the extra port", DeactivateListeners, 1, 2, 0, 1, 9, {}, {}, 0, {"DL 1", "DL 2", "DL 9"}},
        {"extra port ignored without its flag", DeactivateListeners, 1, 1, 0, 0, 9, {}, {}, 0, {"DL 1"}},
        {"extra port ignored with a flag other than 1", DeactivateListeners, 1, 1, 0, 2, 9, {}, {}, 0, {"DL 1"}},
        {"extra port unchanged answers 0", DeactivateListeners, 1, 2, 0, 1, 9, {{"DL 9", -7103}}, {}, 0,
         {"DL 1", "DL 2", "DL 9"}},
        {"extra port failing switches back the whole run", DeactivateListeners, 1, 2, 0, 1, 9, {{"DL 9", -3}}, {},
         -3, {"DL 1", "DL 2", "DL 9", "RL 1", "RL 2"}},
        {"reactivation skips connected inputs", ReactivateListeners, 1, 3, 0, 0, 0, {}, {2}, 0, {"RL 1", "RL 3"}},
        {"all skipped: only the extra port", ReactivateListeners, 1, 2, 0, 1, 7, {}, {1, 2, 7}, 0, {"RL 7"}},
        {"switching back does not skip", ReactivateListeners, 1, 2, 0, 1, 7, {{"RL 7", -3}}, {1}, -3,
         {"RL 2", "RL 7", "DL 1", "DL 2"}},
        {"no ports", ReactivateListeners, 1, 0, 0, 0, 0, {}, {}, 0, {}},
        {"negative count", DeactivateTalkers, 1, 0, -4, 0, 0, {}, {}, 0, {}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingConnections api;
        api.answers = c.answers;
        TestConversant info;
        // The walks must pass `info`'s own plugInSpec to every port call, which `call` checks.
        api.expectedSpec = &info.plugInSpec;
        info.connections = &api;
        info.firstListenerPort = c.first;
        info.firstTalkerPort = c.first;
        info.listenerCount = c.inputs;
        info.talkerCount = c.outputs;
        info.extraListenerFlag = c.extraFlag;
        info.extraListenerPort = c.extraPort;
        for (int32_t port : c.connected) info.connected[port] = true;
        EXPECT_EQ(c.walk(info), c.result);
        EXPECT_EQ(api.calls, c.calls);
    }
}

// With no connections API set, the walk answers kDAENilValue even though two talkers are counted.
TEST(ConversantWalks, WithoutConnectionsApiNothingIsCalled) {
    TestConversant info;
    info.talkerCount = 2;
    EXPECT_EQ(DeactivateTalkers(info), kDAENilValue);
}

// ---- the engine's connection functions -------------------------------------

class ConnectionsApiTest : public SimFrameworksTest {};

// The engine's answers are narrowed. 0x18001 keeps its low 16 bits, 0x8001, which sign-extend to
// -32767. The status 0x1A5 keeps its low byte, 0xA5. -7103 passes through unchanged.
TEST_F(ConnectionsApiTest, OperationsReachTheEngineWithSignExtendedAnswers) {
    ASSERT_NE(provideEngine(), nullptr);
    ASSERT_EQ(LoadDAELibAccess(), 0);
    protools::SFicPlugInSpec plugInSpec{};
    plugInSpec.manufacturerID = fourCC("Zrnt");
    plugInSpec.productID = fourCC("ZtPr");
    plugInSpec.typeID = fourCC("ZtTy");
    engine->script.setAnswer("FicDeactivateListener", -7103);
    engine->script.setAnswer("FicPrepareForConnectionsStatus", 0x1A5);
    engine->script.setAnswer("FicPrepareForConnections", 0x18001);   // only the low 16 bits count
    EXPECT_EQ(gConnectionsAPI.ReactivateTalker(&plugInSpec, 2), 0);
    EXPECT_EQ(gConnectionsAPI.DeactivateTalker(&plugInSpec, 3), 0);
    EXPECT_EQ(gConnectionsAPI.ReactivateListener(&plugInSpec, 4), 0);
    EXPECT_EQ(gConnectionsAPI.DeactivateListener(&plugInSpec, 5), -7103);
    EXPECT_EQ(gConnectionsAPI.PrepareForConnections(1), -32767);
    EXPECT_EQ(gConnectionsAPI.PrepareForConnectionsStatus(), 0xA5);
    intptr_t answer = -1;
    EXPECT_EQ(gConnectionsAPI.Gestalt(fourCC("cmvc"), &answer), 0);
    // The engine answers 0 for the 'cmvc' gestalt because nothing here sets it.
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(gConnectionsAPI.CreatePlugInSpec(&plugInSpec), 0);
    uint32_t engineWords[4];
    std::memcpy(engineWords, plugInSpec.engine, sizeof engineWords);
    // CreatePlugInSpec fills the engine words from the spec: word 1 holds the manufacturer and
    // word 3 the type.
    EXPECT_EQ(engineWords[1], fourCC("Zrnt"));
    EXPECT_EQ(engineWords[3], fourCC("ZtTy"));
    // A null spec is refused with kDAENilValue without reaching the engine, as the single create
    // entry in the log shows.
    EXPECT_EQ(gConnectionsAPI.CreatePlugInSpec(nullptr), kDAENilValue);
    EXPECT_EQ(log(engine->script),
              "FicReactivateTalker 2\nFicDeactivateTalker 3\nFicReactivateListener 4\nFicDeactivateListener 5\n"
              "FicPrepareForConnections 1\nFicPrepareForConnectionsStatus\nFicGestalt 1668118115\n"
              "FicCreatePlugInSpec 1517448820 1517572210 1517573241\n");
}

// With no engine provided, each call answers kDAEFrameworkNotLoaded instead of reaching an engine.
TEST(ConnectionsApi, WithoutTheEngineEveryCallAnswersTheStubError) {
    protools::SFicPlugInSpec plugInSpec{};
    EXPECT_EQ(gConnectionsAPI.ReactivateTalker(&plugInSpec, 1), kDAEFrameworkNotLoaded);
    EXPECT_EQ(gConnectionsAPI.CreatePlugInSpec(&plugInSpec), kDAEFrameworkNotLoaded);
}

// ---- host requests about DSPs, answered by the simulated host ----------------

class HostRequestTest : public SimFrameworksTest {
protected:
    // The simulated host's script is cleared on both sides, so scripted answers and recorded
    // requests never leak between tests.
    void SetUp() override {
        SimFrameworksTest::SetUp();
        PtModule::clearScript();
    }
    void TearDown() override {
        PtModule::clearScript();
        SimFrameworksTest::TearDown();
    }
    // Checks that the payload has exactly the size of `Words` before copying. On a mismatch it
    // returns zeros, so the following checks fail instead of reading past the payload.
    template <typename Words>
    static Words payloadOf(const protools::host::HostRequestRecord& record) {
        Words words{};
        EXPECT_EQ(record.payload.size(), sizeof words);
        if (record.payload.size() == sizeof words) std::memcpy(&words, record.payload.data(), sizeof words);
        return words;
    }
};

TEST_F(HostRequestTest, PayloadsAndAnswers) {
    const auto host = &PtModule::HostCallback;
    // Only request 19 is scripted to refuse. Its -12 comes back from SendHostRequest19, and the
    // others answer 0.
    PtModule::setRequestAnswer(19, -12);
    EXPECT_EQ(SendHostRequest13(host, 1, -2, 3), 0);
    EXPECT_EQ(SendHostRequest15(host, 4, 5), 0);
    EXPECT_EQ(SendHostRequest19(host, 6, 7, 0), -12);
    EXPECT_EQ(SendHostRequest20(host, 8, 9), 0);
    const auto requests = PtModule::requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].request, 13);
    // Request 13 carries its three arguments as given, including the negative -2.
    const auto w13 = payloadOf<protools::HostRequestWords3>(requests[0]);
    EXPECT_EQ(w13.a, 1);
    EXPECT_EQ(w13.b, -2);
    EXPECT_EQ(w13.c, 3);
    EXPECT_EQ(requests[1].request, 15);
    const auto w15 = payloadOf<protools::HostRequestWords2>(requests[1]);
    EXPECT_EQ(w15.a, 4);
    EXPECT_EQ(w15.b, 5);
    EXPECT_EQ(requests[2].request, 19);
    const auto w19 = payloadOf<protools::HostRequestWords4>(requests[2]);
    EXPECT_EQ(w19.a, 6);
    // Request 19 carries its third argument, 0 here, in word d.
    EXPECT_EQ(w19.d, 0);
    EXPECT_EQ(requests[3].request, 20);
    const auto w20 = payloadOf<protools::HostRequestWords4>(requests[3]);
    EXPECT_EQ(w20.b, 9);
    // Request 20 sends only two arguments, so words c and d stay 0.
    EXPECT_EQ(w20.c, 0);
    EXPECT_EQ(w20.d, 0);
}

TEST_F(HostRequestTest, WithoutProcedureOrHandleNothingIsSent) {
    // A null host procedure is refused with kDAENoHostCallback before anything is sent.
    EXPECT_EQ(SendHostRequest13(nullptr, 1, 2, 3), kDAENoHostCallback);
    EXPECT_EQ(SendHostRequest15(nullptr, 1, 2), kDAENoHostCallback);
    EXPECT_EQ(SendHostRequest19(nullptr, 1, 2, 3), kDAENoHostCallback);
    EXPECT_EQ(SendHostRequest20(nullptr, 1, 2), kDAENoHostCallback);
    // Returns the code of the CDAEError that GetHostDriverValue throws, or 0 when nothing is
    // thrown.
    const auto codeOf = [](protools::HostCallbackProc procedure) {
        try {
            GetHostDriverValue(procedure, nullptr);
        } catch (const CDAEError& error) {
            return error.code;
        }
        return 0;
    };
    EXPECT_EQ(codeOf(nullptr), -7175);
    const auto host = &PtModule::HostCallback;
    for (int request = 0; request < 5; ++request) {
        // The next handle allocation fails, so each sender answers -7176, and no request is
        // recorded, as the empty list below shows.
        mac::failNextHandleAllocations(1);
        switch (request) {
            case 0: EXPECT_EQ(SendHostRequest13(host, 1, 2, 3), -7176); break;
            case 1: EXPECT_EQ(SendHostRequest15(host, 1, 2), -7176); break;
            case 2: EXPECT_EQ(SendHostRequest19(host, 1, 2, 3), -7176); break;
            case 3: EXPECT_EQ(SendHostRequest20(host, 1, 2), -7176); break;
            default: EXPECT_EQ(codeOf(host), -7176); break;
        }
    }
    EXPECT_TRUE(PtModule::requests().empty());
}

TEST_F(HostRequestTest, HostDriverValueAsksWithTheDriverTypeOfTheCard) {
    ASSERT_NE(provideDSI(), nullptr);
    protools::DSICardRecord card{nullptr, 21, 0};
    protools::DSIDSPRecord record{};
    record.card = &card;
    // Request 15's answer is written back as the driver value.
    PtModule::setRequestValues(15, {0x4455});
    EXPECT_EQ(GetHostDriverValue(&PtModule::HostCallback, &record), 0x4455);
    // A host that answers 0 without writing leaves the answer at 0.
    PtModule::clearScript();
    // With the script cleared, the host answers 0 without writing, so the value stays at its
    // starting 0.
    EXPECT_EQ(GetHostDriverValue(&PtModule::HostCallback, &record), 0);
    // A driver type the DSI cannot tell is 0.
    DsiCompatSetUsesAccessorsForTesting(true);
    dsi->script.setAnswer("DsiDSPToDriverType", -5);
    EXPECT_EQ(GetHostDriverValue(&PtModule::HostCallback, &record), 0);
    DsiCompatSetUsesAccessorsForTesting(false);
    const auto requests = PtModule::requests();
    ASSERT_EQ(requests.size(), 2u);
    // The first request carried the driver type the DSI gives for card type 21, and the second
    // carried 0 after the DSI failed.
    EXPECT_EQ(payloadOf<protools::HostRequestWords2>(requests[0]).a, 61072);
    EXPECT_EQ(payloadOf<protools::HostRequestWords2>(requests[1]).a, 0);

    // A non-zero answer from the host is thrown as CDAEError carrying that code.
    PtModule::setRequestAnswer(15, -33);
    try {
        GetHostDriverValue(&PtModule::HostCallback, &record);
        ADD_FAILURE() << "the host's refusal was not thrown";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -33);
    }
}

// The simulated host writes scripted answers only through the addresses its
// requests carry, and only when it answers 0.
TEST_F(HostRequestTest, SimulatedHostWritesScriptedValuesThroughRequestAddresses) {
    int32_t first = 0, second = 0;
    // The scripted values are written in order through the addresses in words c and d.
    PtModule::setRequestValues(12, {0xFC00, 0x1234});
    const protools::HostRequestWords4 setUp{1, 2, reinterpret_cast<intptr_t>(&first),
                                            reinterpret_cast<intptr_t>(&second)};
    EXPECT_EQ(SendHostRequestBlock(&PtModule::HostCallback, 12, &setUp, sizeof setUp), 0);
    EXPECT_EQ(first, 0xFC00);
    EXPECT_EQ(second, 0x1234);

    int32_t one = 0;
    PtModule::setRequestValues(19, {77});
    // With answer -1 the host writes nothing, so `one` stays 0. With answer 0 the scripted 77
    // arrives.
    PtModule::setRequestAnswer(19, -1);
    EXPECT_EQ(SendHostRequest19(&PtModule::HostCallback, 1, 2, reinterpret_cast<intptr_t>(&one)), -1);
    EXPECT_EQ(one, 0);
    PtModule::setRequestAnswer(19, 0);
    EXPECT_EQ(SendHostRequest19(&PtModule::HostCallback, 1, 2, reinterpret_cast<intptr_t>(&one)), 0);
    EXPECT_EQ(one, 77);
}

// ---- the simulated DSP manager -------------------------------------------------

class SimDSPManagerTest : public SimFrameworksTest {};

// The manager hands out the scripted reference and remembers the interface pointer of its latest
// call, here `&marker`.
TEST_F(SimDSPManagerTest, AllocatesTheScriptedReferenceAndKeepsTheLastInterface) {
    ASSERT_NE(provideManager(), nullptr);
    manager->installManager(true);
    protools::IDSPManager* dspManager = GetDSPManagerInterface();
    ASSERT_NE(dspManager, nullptr);
    int marker = 0;
    intptr_t reference = -1;
    manager->setAllocatedReference(0x7700);
    EXPECT_EQ(dspManager->AllocateDSPReference(&marker, &reference), 0);
    EXPECT_EQ(reference, 0x7700);
    EXPECT_EQ(manager->lastInterface(), &marker);
    manager->script.setAnswer("AllocateDSPReference", -8);
    // On a scripted -8 the reference is reset to 0 rather than left at 0x7700.
    EXPECT_EQ(dspManager->AllocateDSPReference(&marker, &reference), -8);
    EXPECT_EQ(reference, 0);
    // RegisterProcess also counts as an interface call: `lastInterface` becomes its argument.
    EXPECT_EQ(dspManager->RegisterProcess(&reference), 0);
    EXPECT_EQ(manager->lastInterface(), &reference);
}

// ---- interface IDs ---------------------------------------------------------------

TEST(InterfaceIDs, UsualLittleEndianLayout) {
    const uint8_t group[16] = {0xA0, 0xF6, 0x1F, 0xE0, 0x65, 0x38, 0xD2, 0x11,
                               0xB4, 0xBE, 0xB8, 0x7E, 0x91, 0x8E, 0x1B, 0x5A};
    EXPECT_EQ(std::memcmp(IID_IProcessGroup.bytes, group, 16), 0);
    const uint8_t process[16] = {0x60, 0x57, 0x7F, 0x29, 0x66, 0x23, 0xD2, 0x11,
                                 0x81, 0x7A, 0x00, 0x60, 0x08, 0x9A, 0x89, 0x16};
    EXPECT_EQ(std::memcmp(IID_IProcess.bytes, process, 16), 0);
    // IProcess2 and IProcessType are checked by their first byte only.
    EXPECT_EQ(IID_IProcess2.bytes[0], 0x61);
    EXPECT_EQ(IID_IProcessType.bytes[0], 0x62);
    const uint8_t type2[16] = {0x94, 0x1C, 0x81, 0x51, 0xD1, 0x80, 0xD3, 0x11,
                               0xA4, 0xB0, 0x00, 0x60, 0x94, 0xEB, 0x6D, 0x0A};
    EXPECT_EQ(std::memcmp(IID_IProcessType2.bytes, type2, 16), 0);
}

}  // namespace
