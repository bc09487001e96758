// The simulated engine's automation service as the plug-in reaches it, through
// its own stubs: the name tree, listeners and their settings, the routing of
// tokens into per-task queues, and the service switched off.
#include <cstring>
#include <vector>

#include "host/core/HostLibraryStubs.h"
#include "tests/host/core/SimFrameworks.h"

namespace {

using namespace protools;
using protools::sim::kRootNameID;

// Loads the simulated engine, makes the plug-in's engine access ready and creates one server.
// Every object created through newObject is deleted in TearDown before the server is.
class SdsService : public SimFrameworksTest {
protected:
    void SetUp() override {
        SimFrameworksTest::SetUp();
        ASSERT_NE(provideEngine(), nullptr);
        // LoadDAELibAccess must run after provideEngine has made the engine's identifier known;
        // the matching FreeDAELibAccess runs in the base TearDown.
        ASSERT_EQ(LoadDAELibAccess(), 0);
        server = FicNewServer();
        ASSERT_NE(server, nullptr);
    }
    void TearDown() override {
        // Objects are deleted before the server that made them. A test that deletes an object
        // itself erases it from objects so it is not deleted twice.
        for (EngineObject object : objects) FicDelete(object);
        if (server) FicDelete(server);
        SimFrameworksTest::TearDown();
    }

    EngineObject newObject(int16_t standardType) {
        // Resolves the standard type to this server's type number first, then records the object
        // for cleanup.
        EngineObject object = FicNewObject(server, static_cast<int16_t>(FicFindStandardType(server, standardType)));
        objects.push_back(object);
        return object;
    }

    // A listener with the settings a process gives its control listeners.
    EngineObject newListener(int32_t nameID, uint32_t type, uint32_t subtype, EngineObject task, void* taskValue) {
        // Sets the name with an extra of 0, plus type, subtype, task value and task; goal, both
        // flags, protocol and manufacturer are left unset.
        EngineObject listener = newObject(kStandardTypeListener);
        EXPECT_EQ(FicSDSSetListenerName(listener, nameID, 0), 0);
        EXPECT_EQ(FicSDSSetListenerType(listener, type), 0);
        EXPECT_EQ(FicSDSSetListenerSubType(listener, subtype), 0);
        EXPECT_EQ(FicSDSSetListenerTaskVal(listener, taskValue), 0);
        EXPECT_EQ(FicSDSSetListenerTask(listener, task), 0);
        return listener;
    }

    static SDSToken valueToken(int32_t target, uint32_t type, int32_t value) {
        // The value is copied byte by byte to kSDSValueOffset inside the token, so it lands at
        // that offset regardless of how SDSToken declares its fields.
        SDSToken token = makeSDSToken(target, type, kSDSControlValue, kSDSValueTokenSize);
        std::memcpy(reinterpret_cast<unsigned char*>(&token) + kSDSValueOffset, &value, sizeof value);
        return token;
    }

    EngineServer server = nullptr;
    std::vector<EngineObject> objects;
};

// Name IDs form a tree. A parent of 0 means the root, reserving an existing child fails with
// kNameTaken, and an unknown parent gives kNoSuchName.
TEST_F(SdsService, NamesFormATreeUnderTheEmptyRootName) {
    int32_t root = 0;
    // The empty name under 0 resolves to the root ID.
    EXPECT_EQ(FicSDSGetNameId(0, "", &root), 0);
    EXPECT_EQ(root, kRootNameID);

    int32_t instance = 0, gain = 0, again = 0, found = 0;
    ASSERT_EQ(FicSDSReserveName(0, "Plug-Ins/Test/Inst0", &instance), 0);
    ASSERT_EQ(FicSDSReserveName(instance, "Gain", &gain), 0);
    EXPECT_NE(instance, gain);
    EXPECT_NE(instance, kRootNameID);
    EXPECT_EQ(FicSDSReserveName(instance, "Gain", &again), sim::kNameTaken);
    // kRootNameID and 0 name the same parent, so this path is already taken.
    EXPECT_EQ(FicSDSReserveName(kRootNameID, "Plug-Ins/Test/Inst0", &again), sim::kNameTaken);   // 0 is the root
    // The empty name under the root is the root itself, so it cannot be reserved.
    EXPECT_EQ(FicSDSReserveName(0, "", &again), sim::kNameTaken);
    EXPECT_EQ(FicSDSReserveName(987654, "Orphan", &again), sim::kNoSuchName);
    EXPECT_EQ(FicSDSGetNameId(instance, "Gain", &found), 0);
    EXPECT_EQ(found, gain);
    EXPECT_EQ(FicSDSGetNameId(instance, "Mix", &found), sim::kNoSuchName);

    int32_t parent = -1;
    char text[8];
    // An 8-byte buffer receives at most 7 characters plus a terminator, so the path
    // "Plug-Ins/Test/Inst0" comes back as "Plug-In".
    ASSERT_TRUE(engine->nameInfo(instance, &parent, text, sizeof text));
    EXPECT_EQ(parent, kRootNameID);
    EXPECT_STREQ(text, "Plug-In");   // cut to the capacity
    // The root, instance and Gain are the three live names.
    EXPECT_EQ(engine->liveNames(), 3);

    // A child by its text, then a name by its ID with what is left below it.
    int32_t mix = 0;
    ASSERT_EQ(FicSDSReserveName(instance, "Mix", &mix), 0);
    EXPECT_EQ(FicSDSFreeName(instance, "Gain"), 0);
    EXPECT_FALSE(engine->nameInfo(gain, nullptr, nullptr, 0));
    EXPECT_EQ(FicSDSFreeName(instance, "Gain"), sim::kNoSuchName);
    // The ID here is instance, so Mix goes along with it.
    EXPECT_EQ(FicSDSFreeName(instance, nullptr), 0);
    EXPECT_FALSE(engine->nameInfo(mix, nullptr, nullptr, 0));
    // Of the root, instance, Gain and Mix, only the root survives.
    EXPECT_EQ(engine->liveNames(), 1);
    EXPECT_EQ(FicSDSFreeName(kRootNameID, nullptr), sim::kNoSuchName);   // the root stays
    // IDs are not reused.
    int32_t later = 0;
    ASSERT_EQ(FicSDSReserveName(0, "Plug-Ins/Test/Inst0", &later), 0);
    // The new ID is larger than mix, the largest ID given out before.
    EXPECT_GT(later, mix);
}

// Each of the ten listener setters stores its value on the engine's listener object, and
// listenerAt reads the values back by listener index.
TEST_F(SdsService, ListenersAreEngineObjectsKeepingTheirTenSettings) {
    EXPECT_EQ(FicFindStandardType(server, kStandardTypeListener), sim::kListenerType);
    EngineObject task = newObject(kStandardTypeEngineObject);
    EngineObject listener = newObject(kStandardTypeListener);
    int taskRecord = 0;
    EXPECT_EQ(FicSDSSetListenerName(listener, 42, 7), 0);
    EXPECT_EQ(FicSDSSetListenerType(listener, kSDSGetValue), 0);
    EXPECT_EQ(FicSDSSetListenerSubType(listener, kSDSControlValue), 0);
    EXPECT_EQ(FicSDSSetListenerGoal(listener, 3), 0);
    EXPECT_EQ(FicSDSSetListenerCriticalFlag(listener, 4), 0);
    EXPECT_EQ(FicSDSSetListenerLatestFlag(listener, 1), 0);
    EXPECT_EQ(FicSDSSetListenerTaskVal(listener, &taskRecord), 0);
    EXPECT_EQ(FicSDSSetListenerTask(listener, task), 0);
    EXPECT_EQ(FicSDSSetListenerProtocol(listener, kSDSProtocol), 0);
    EXPECT_EQ(FicSDSSetListenerManufacturer(listener, kSDSManufacturer), 0);

    EngineObject seen = nullptr;
    sim::ListenerSettings settings{};
    // Index 0 counts listeners only, so the task object made first is skipped.
    ASSERT_TRUE(engine->listenerAt(0, &seen, &settings));
    EXPECT_EQ(seen, listener);
    EXPECT_EQ(settings.nameID, 42);
    EXPECT_EQ(settings.nameExtra, 7);
    EXPECT_EQ(settings.type, kSDSGetValue);
    EXPECT_EQ(settings.subtype, kSDSControlValue);
    EXPECT_EQ(settings.goal, 3u);
    EXPECT_EQ(settings.criticalFlag, 4u);
    EXPECT_EQ(settings.latestFlag, 1u);
    EXPECT_EQ(settings.taskValue, &taskRecord);
    EXPECT_EQ(settings.task, task);
    EXPECT_EQ(settings.protocol, kSDSProtocol);
    EXPECT_EQ(settings.manufacturer, kSDSManufacturer);
    EXPECT_FALSE(engine->listenerAt(1, nullptr, nullptr));   // the task object is no listener

    // Settings are refused on anything but a live listener.
    EXPECT_EQ(FicSDSSetListenerType(task, kSDSGetValue), sim::kUnknownHandle);
    // The server handle and a null handle are refused in the same way as a non-listener object.
    EXPECT_EQ(FicSDSSetListenerName(server, 1, 0), sim::kUnknownHandle);
    EXPECT_EQ(FicSDSSetListenerTask(nullptr, task), sim::kUnknownHandle);
}

// A dispatched token is queued once for each listener that matches on name ID, type and subtype,
// in the queue of that listener's task, but the engine logs it only once.
TEST_F(SdsService, TokensReachEveryMatchingListenerInTheQueueOfItsTask) {
    EngineObject taskA = newObject(kStandardTypeEngineObject);
    EngineObject taskB = newObject(kStandardTypeEngineObject);
    int recordA = 0, recordB = 0, recordOther = 0;
    newListener(10, kSDSCurrentValue, kSDSControlValue, taskA, &recordA);
    newListener(10, kSDSGetValue, kSDSControlValue, taskA, &recordOther);   // other type
    newListener(11, kSDSCurrentValue, kSDSControlValue, taskA, &recordOther);   // other name
    EngineObject listenerB = newListener(10, kSDSCurrentValue, kSDSControlValue, taskB, &recordB);

    SDSToken token = valueToken(10, kSDSCurrentValue, -77);
    ASSERT_EQ(FicSDSDispatchToken(&token), 0);
    // Only the first of taskA's three listeners matches, so taskA and taskB each get one entry
    // while the log holds a single copy.
    EXPECT_EQ(engine->pendingTokens(taskA), 1);
    EXPECT_EQ(engine->pendingTokens(taskB), 1);
    EXPECT_EQ(engine->tokenCount(), 1);
    unsigned char logged[64] = {};
    // tokenAt copies the bytes and returns the logged size; an index past the end of the log
    // returns -1.
    EXPECT_EQ(engine->tokenAt(0, logged, sizeof logged), kSDSValueTokenSize);
    EXPECT_EQ(std::memcmp(logged, &token, kSDSValueTokenSize), 0);
    EXPECT_EQ(engine->tokenAt(1, logged, sizeof logged), -1);

    void* taskValue = nullptr;
    SDSToken* received = nullptr;
    // Dequeuing returns the token together with the task value of the listener it was queued for.
    // The token stays outstanding until FicSDSDoneWithToken is called.
    ASSERT_EQ(FicSDSGetTokenAndTaskVal(taskA, 0, &taskValue, &received), 0);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(taskValue, &recordA);
    EXPECT_EQ(std::memcmp(received, &token, kSDSValueTokenSize), 0);
    EXPECT_EQ(engine->outstandingTokens(), 1);
    // The queue is empty now: no token, and still no error.
    SDSToken* none = reinterpret_cast<SDSToken*>(&token);
    // On an empty queue both outputs are cleared; none starts as a non-null marker to show this.
    EXPECT_EQ(FicSDSGetTokenAndTaskVal(taskA, 0, &taskValue, &none), 0);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(taskValue, nullptr);
    EXPECT_EQ(FicSDSDoneWithToken(received), 0);
    // Returning the same token a second time fails with kUnknownHandle.
    EXPECT_EQ(FicSDSDoneWithToken(received), sim::kUnknownHandle);
    EXPECT_EQ(engine->outstandingTokens(), 0);

    // What waits for a deleted listener goes with it.
    ASSERT_EQ(FicDelete(listenerB), 0);
    // Removed from objects so TearDown does not delete it again.
    std::erase(objects, listenerB);
    EXPECT_EQ(engine->pendingTokens(taskB), 0);

    // Sizes below the header or beyond the engine's limit are refused unlogged.
    for (const uint16_t size : {uint16_t{37}, uint16_t{kSDSReceivedMaxSize + 1}}) {
        // Each bad size is patched into an otherwise valid value token: 37 is below the header
        // size, and the other is one byte over kSDSReceivedMaxSize.
        SDSToken bad = valueToken(10, kSDSCurrentValue, 1);
        bad.size = size;
        EXPECT_EQ(FicSDSDispatchToken(&bad), sim::kBadToken);
    }
    EXPECT_EQ(FicSDSDispatchToken(nullptr), sim::kBadToken);
    EXPECT_EQ(engine->tokenCount(), 1);
    // A handle that is not a task object is refused when dequeuing.
    EXPECT_EQ(FicSDSGetTokenAndTaskVal(server, 0, &taskValue, &received), sim::kUnknownHandle);
}

// injectToken puts bytes into the engine as if the engine had produced them, without a
// FicSDSDispatchToken call. The declared size decides how many bytes are logged and delivered.
TEST_F(SdsService, InjectedTokensAreRoutedAndLoggedAsTheirSizeSays) {
    EngineObject task = newObject(kStandardTypeEngineObject);
    int record = 0;
    newListener(20, kSDSSetValue, kSDSControlHighlight, task, &record);
    // A highlight request that claims only 40 of its bytes travels as 40.
    unsigned char bytes[kSDSHighlightTokenSize] = {};
    SDSToken header = valueToken(20, kSDSSetValue, 0);
    header.subtype = kSDSControlHighlight;
    // Declares 40 bytes. Only the header is copied into bytes, and the rest stays zero.
    header.size = 40;
    std::memcpy(bytes, &header, kSDSTokenHeaderSize);
    ASSERT_EQ(engine->injectToken(bytes), 0);
    // No dispatch call is recorded, which shows that injection bypasses the plug-in's dispatch
    // stub.
    EXPECT_EQ(engine->script.callCount("FicSDSDispatchToken"), 0);
    EXPECT_EQ(engine->tokenAt(0, nullptr, 0), 40);
    void* taskValue = nullptr;
    SDSToken* received = nullptr;
    ASSERT_EQ(FicSDSGetTokenAndTaskVal(task, 0, &taskValue, &received), 0);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->size, 40);
    EXPECT_EQ(taskValue, &record);
    EXPECT_EQ(FicSDSDoneWithToken(received), 0);
}

// setSDSState makes the service unavailable in one of two ways: the gestalt selector is refused
// while the engine stays alive, or the gestalt answers but the engine reports not alive. In both
// states the SDS calls return kNotOffered.
TEST_F(SdsService, SwitchedOffTheServiceRefusesAndTheEngineSaysSo) {
    intptr_t answer = 0;
    // A working service answers the hsds gestalt with 0 and reports alive.
    EXPECT_EQ(FicGestalt(fourCC("hsds"), &answer), 0);
    EXPECT_EQ(FicIsAlive(), 1);

    engine->setSDSState(sim::SDSState::GestaltRefused);
    EXPECT_EQ(FicGestalt(fourCC("hsds"), &answer), sim::kUnknownSelector);
    EXPECT_EQ(FicIsAlive(), 1);
    int32_t id = 0;
    EXPECT_EQ(FicSDSReserveName(0, "X", &id), sim::kNotOffered);
    SDSToken token = valueToken(kRootNameID, kSDSSetValue, 1);
    EXPECT_EQ(FicSDSDispatchToken(&token), sim::kNotOffered);
    // Injection is refused as well, and no token reaches the log.
    EXPECT_EQ(engine->injectToken(&token), sim::kNotOffered);
    EXPECT_EQ(engine->tokenCount(), 0);

    engine->setSDSState(sim::SDSState::NotAlive);
    EXPECT_EQ(FicGestalt(fourCC("hsds"), &answer), 0);
    EXPECT_EQ(FicIsAlive(), 0);
    EXPECT_EQ(FicSDSGetNameId(0, "", &id), sim::kNotOffered);

    // A reset offers the service again.
    engine->script.reset();
    // The reset restores the default state: alive, with the service offered.
    EXPECT_EQ(FicIsAlive(), 1);
    EXPECT_EQ(FicSDSGetNameId(0, "", &id), 0);
}

}  // namespace
