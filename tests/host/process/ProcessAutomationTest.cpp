// The process with the simulated host engine's automation service: names,
// listeners, the tokens it sends and the tokens its idle call serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/HostRoutines.h"
#include "platform/mac/MacToolbox.h"
#include "tests/host/core/SimFrameworks.h"
#include "tests/host/process/ProcessFixture.h"

namespace {

using namespace processtest;
using namespace protools;

// A token as the engine logged it.
struct Sent {
    // The header is copied from the token's first kSDSTokenHeaderSize bytes; bytes keeps the whole
    // token for reading fields past it.
    SDSToken header{};
    std::vector<unsigned char> bytes;

    template <typename T>
    T at(size_t offset) const {
        // A field that does not lie wholly inside the token reads as zero instead of past the
        // vector, so a short token fails the field checks.
        T value{};
        if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
};

// The clock the process reads while idling. When gTicksAdvance is set, each read returns the tick
// and then moves it on by one; otherwise it stays still.
inline uint32_t gTicks = 1000;
inline bool gTicksAdvance = false;
uint32_t testTicks() { return gTicksAdvance ? gTicks++ : gTicks; }

class Automation : public SimFrameworksTest {
protected:
    // The engine object is what the processes reach the engine through. The fixture makes it,
    // resets the creation count the instance names are numbered by, and swaps in the test clock,
    // keeping the old source for TearDown.
    void SetUp() override {
        SimFrameworksTest::SetUp();
        ASSERT_NE(provideEngine(), nullptr);
        ASSERT_EQ(LoadDAELibAccess(), 0);
        gCustomViewDisabled = true;
        gProcessCreationCount = 0;
        gEngineServer = FicNewServer();
        gEngineObject = FicNewObject(gEngineServer,
                                     static_cast<int16_t>(FicFindStandardType(gEngineServer, kStandardTypeEngineObject)));
        ASSERT_NE(gEngineObject, nullptr);
        gTicks = 1000;
        gTicksAdvance = false;
        previousTicks = mac::setTickSource(&testTicks);
    }
    void TearDown() override {
        // Processes are uninitialized before the checks so their names and listeners are gone.
        // After that exactly one live name, no listener and no unreleased token may remain.
        for (auto& process : processes) process->Uninitialize();
        processes.clear();
        for (EngineObject object : extraObjects) FicDelete(object);
        EXPECT_EQ(engine->liveNames(), 1) << "names left behind";
        EXPECT_FALSE(engine->listenerAt(0, nullptr, nullptr)) << "listeners left behind";
        EXPECT_EQ(engine->outstandingTokens(), 0) << "tokens not released";
        FicDelete(gEngineObject);
        FicDelete(gEngineServer);
        gEngineObject = nullptr;
        gEngineServer = nullptr;
        gCustomViewDisabled = false;
        mac::setTickSource(previousTicks);
        SimFrameworksTest::TearDown();
    }

    // A process made as its type would make it, counted as the group counts.
    TestProcess* make() {
        auto process = std::make_unique<TestProcess>();
        process->Initialize();
        ++gProcessCreationCount;
        processes.push_back(std::move(process));
        return processes.back().get();
    }

    std::vector<Sent> sentSince(int32_t first) {
        std::vector<Sent> sent;
        for (int32_t i = first; i < engine->tokenCount(); ++i) {
            Sent token;
            // tokenAt with a null buffer gives the token's size, which sizes the second call that
            // copies it.
            token.bytes.resize(static_cast<size_t>(engine->tokenAt(i, nullptr, 0)));
            engine->tokenAt(i, token.bytes.data(), static_cast<int32_t>(token.bytes.size()));
            std::memcpy(&token.header, token.bytes.data(), kSDSTokenHeaderSize);
            sent.push_back(token);
        }
        return sent;
    }

    static int32_t nameOf(CProcess* process, int32_t index) {
        // Index 0 asks for the instance name and other indices for control names. The id comes
        // back in a pointer and is cast down, with 0 meaning no name.
        void* id = nullptr;
        if (index == 0) {
            process->GetProcessNameId(&id);
        } else {
            process->GetControlNameId(index, &id);
        }
        return static_cast<int32_t>(reinterpret_cast<intptr_t>(id));
    }

    std::string nameText(int32_t id, int32_t* parent = nullptr) {
        char text[256] = {};
        EXPECT_TRUE(engine->nameInfo(id, parent, text, sizeof text)) << id;
        return text;
    }

    // The task value of a control's listeners.
    void* taskValueOf(CProcess* process, int32_t index) {
        const int32_t name = nameOf(process, index);
        sim::ListenerSettings settings{};
        // Walks the listeners until listenerAt reports none. The three listeners of a control
        // share one task value, so the first match is enough.
        for (int32_t i = 0; engine->listenerAt(i, nullptr, &settings); ++i) {
            if (settings.nameID == name) return settings.taskValue;
        }
        return nullptr;
    }

    // An extra listener delivering `type`/`subtype` tokens for a name to the
    // processes' task.
    void listen(int32_t name, uint32_t type, uint32_t subtype, void* taskValue) {
        // Extra listeners are kept so that TearDown deletes them before it checks for leftovers.
        EngineObject listener = FicNewObject(gEngineServer,
                                             static_cast<int16_t>(FicFindStandardType(gEngineServer, kStandardTypeListener)));
        extraObjects.push_back(listener);
        FicSDSSetListenerName(listener, name, 0);
        FicSDSSetListenerType(listener, type);
        FicSDSSetListenerSubType(listener, subtype);
        FicSDSSetListenerTaskVal(listener, taskValue);
        FicSDSSetListenerTask(listener, gEngineObject);
    }

    void inject(int32_t target, uint32_t type, uint32_t subtype, uint16_t size,
                std::vector<std::pair<size_t, int32_t>> words32 = {},
                std::vector<std::pair<size_t, int16_t>> words16 = {}, const char* text = nullptr) {
        // The buffer is zero-filled, so fields not given read 0 and the copied text, which has no
        // terminator of its own, ends in one. The size given is only what the header declares, so
        // a token can claim fewer bytes than its fields need.
        unsigned char bytes[kSDSReceivedMaxSize] = {};
        const SDSToken header = makeSDSToken(target, type, subtype, size);
        std::memcpy(bytes, &header, kSDSTokenHeaderSize);
        for (auto [offset, value] : words32) std::memcpy(bytes + offset, &value, sizeof value);
        for (auto [offset, value] : words16) std::memcpy(bytes + offset, &value, sizeof value);
        if (text) std::memcpy(bytes + kSDSHighlightTextOffset, text, std::strlen(text));
        ASSERT_EQ(engine->injectToken(bytes), 0);
    }

    std::vector<std::unique_ptr<TestProcess>> processes;
    std::vector<EngineObject> extraObjects;
    mac::TickSource previousTicks = nullptr;
};

TEST_F(Automation, WithoutTheEngineObjectNothingIsAskedOfTheEngine) {
    // The object is taken away here and restored at the end, because TearDown deletes it.
    EngineObject object = gEngineObject;
    gEngineObject = nullptr;
    engine->script.clearLog();
    TestProcess process;
    process.Initialize();
    EXPECT_EQ(process.automated(), 0);
    // Without the object no names are reserved, values are stored directly, and nothing shows in
    // the engine's log or token list.
    EXPECT_EQ(nameOf(&process, 2), 0);
    EXPECT_EQ(process.SetControlValue(2, 6), 0);
    int32_t value = 0;
    process.GetControlValue(2, &value);
    EXPECT_EQ(value, 6);
    process.DoIdle();
    process.Uninitialize();
    EXPECT_EQ(engine->script.log(), std::string());
    EXPECT_EQ(engine->tokenCount(), 0);
    gEngineObject = object;
}

TEST_F(Automation, EachInstanceReservesItsNameAndOneNamePerControlUnderIt) {
    TestProcess* first = make();
    const int32_t instance = nameOf(first, 0);
    ASSERT_NE(instance, 0);
    int32_t parent = 0;
    // The instance name hangs under the root and is numbered by gProcessCreationCount.
    EXPECT_EQ(nameText(instance, &parent), "Plug-Ins/Undefined BaseName/Inst0");
    EXPECT_EQ(parent, sim::kRootNameID);
    for (int32_t index = 1; index <= 4; ++index) {
        char automationName[32];
        first->GetControlAutomationName(index, automationName);
        EXPECT_EQ(nameText(nameOf(first, index), &parent), automationName);
        EXPECT_EQ(parent, instance);
    }
    // There are four controls, so index 5 has no name; asking for index 0 again gives the same id.
    EXPECT_EQ(nameOf(first, 5), 0);
    EXPECT_EQ(nameOf(first, 0), instance);

    make();
    TestProcess* third = make();
    EXPECT_EQ(nameText(nameOf(third, 0)), "Plug-Ins/Undefined BaseName/Inst2");

    // Naming again frees the control names and the old instance name first.
    const int32_t before = engine->liveNames();
    EXPECT_EQ(third->RegisterInstanceName(nullptr), 0);
    // Net four fewer: the four control names and the old instance name are freed and only the new
    // instance name is reserved. It is numbered 3 now that three processes exist.
    EXPECT_EQ(engine->liveNames(), before - 4);
    EXPECT_EQ(nameText(nameOf(third, 0)), "Plug-Ins/Undefined BaseName/Inst3");
}

TEST_F(Automation, EveryControlGetsAValueARequestAndASetListenerWithTheirSettings) {
    engine->script.clearLog();
    TestProcess* process = make();
    struct Expected {
        uint32_t type, subtype;
    };
    // Listener k of control i is number (i - 1) * 3 + k, in this order of kinds. All three carry
    // the same task record, naming the process and the control's 1-based index.
    const Expected kinds[] = {{kSDSCurrentValue, kSDSControlValue},
                              {kSDSGetValue, kSDSControlValue},
                              {kSDSSetValue, kSDSControlHighlight}};
    void* previousTask = nullptr;
    for (int32_t index = 1; index <= 4; ++index) {
        for (int32_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "control " << index << " listener " << k);
            EngineObject listener = nullptr;
            sim::ListenerSettings settings{};
            ASSERT_TRUE(engine->listenerAt((index - 1) * 3 + k, &listener, &settings));
            EXPECT_EQ(engine->objectType(listener), sim::kListenerType);
            EXPECT_EQ(settings.nameID, nameOf(process, index));
            EXPECT_EQ(settings.nameExtra, 0);
            EXPECT_EQ(settings.type, kinds[k].type);
            EXPECT_EQ(settings.subtype, kinds[k].subtype);
            EXPECT_EQ(settings.goal, 0u);
            EXPECT_EQ(settings.criticalFlag, 0u);
            EXPECT_EQ(settings.latestFlag, 1u);
            EXPECT_EQ(settings.task, gEngineObject);
            EXPECT_EQ(settings.protocol, kSDSProtocol);
            EXPECT_EQ(settings.manufacturer, kSDSManufacturer);
            ASSERT_NE(settings.taskValue, nullptr);
            const auto* record = static_cast<const CProcess::STaskRecord*>(settings.taskValue);
            EXPECT_EQ(record->process, process);
            EXPECT_EQ(record->index, index);
            if (k > 0) {
                EXPECT_EQ(settings.taskValue, previousTask);
            }
            previousTask = settings.taskValue;
        }
    }
    // Four controls with three listeners each make twelve and no more.
    EXPECT_FALSE(engine->listenerAt(12, nullptr, nullptr));

    // The settings of a listener are made in this order, right after it.
    std::vector<std::string> calls;
    std::istringstream log(engine->script.log());
    // Each log line starts with the call's name. After the first FicNewObject, the next ten calls
    // must be these settings in this order.
    for (std::string line; std::getline(log, line);) calls.push_back(line.substr(0, line.find(' ')));
    const auto made = std::find(calls.begin(), calls.end(), "FicNewObject");
    ASSERT_NE(made, calls.end());
    const std::vector<std::string> expected = {
        "FicSDSSetListenerName",       "FicSDSSetListenerType",       "FicSDSSetListenerSubType",
        "FicSDSSetListenerGoal",       "FicSDSSetListenerCriticalFlag", "FicSDSSetListenerLatestFlag",
        "FicSDSSetListenerTaskVal",    "FicSDSSetListenerTask",       "FicSDSSetListenerProtocol",
        "FicSDSSetListenerManufacturer"};
    ASSERT_GE(calls.end() - made, 11);
    EXPECT_EQ(std::vector<std::string>(made + 1, made + 11), expected);
}

TEST_F(Automation, NestedTouchesSendOneBeginAndOneEnd) {
    TestProcess* process = make();
    const int32_t start = engine->tokenCount();
    EXPECT_EQ(process->BeginControlTouch(3), 0);
    EXPECT_EQ(process->BeginControlTouch(3), 0);
    EXPECT_EQ(process->EndControlTouch(3), 0);
    EXPECT_EQ(process->EndControlTouch(3), 0);
    // An end without a begin and indices outside the controls send nothing.
    EXPECT_EQ(process->EndControlTouch(3), 0);
    for (int32_t index : {0, 5, -1}) {
        EXPECT_EQ(process->BeginControlTouch(index), 0);
        EXPECT_EQ(process->EndControlTouch(index), 0);
    }

    // Three tokens are sent: the outer begin, then a touch notice to the root name, then the outer
    // end. The inner begin and end, the unmatched end and the indices outside 1..4 send nothing.
    const std::vector<Sent> sent = sentSince(start);
    ASSERT_EQ(sent.size(), 3u);
    const int32_t control = nameOf(process, 3);
    int32_t root = 0;
    // The root's id is what FicSDSGetNameId gives for an empty path under 0.
    ASSERT_EQ(FicSDSGetNameId(0, "", &root), 0);
    struct Expected {
        int32_t target;
        uint32_t subtype;
        uint16_t size;
        int16_t on;
    };
    const Expected expected[] = {{control, kSDSControlTouch, 44, 1},
                                 {root, kSDSTouchNotice, 38, 0},
                                 {control, kSDSControlTouch, 44, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SDSToken& token = sent[i].header;
        EXPECT_EQ(token.targetNameID, expected[i].target);
        EXPECT_EQ(token.senderNameID, expected[i].target);
        EXPECT_EQ(token.type, kSDSSetValue);
        EXPECT_EQ(token.subtype, expected[i].subtype);
        EXPECT_EQ(token.manufacturer, fourCC("DGDN"));
        EXPECT_EQ(token.protocol, fourCC("Ctrl"));
        EXPECT_EQ(token.zero1, 0);
        EXPECT_EQ(token.zero2, 0);
        EXPECT_EQ(token.size, expected[i].size);
        // Touch tokens are 44 bytes: a 16-bit flag at 38 (1 to begin, 0 to end) and a 32-bit 1 at
        // 40. The 38-byte notice carries only the header.
        if (expected[i].size == 44) {
            EXPECT_EQ(sent[i].at<int16_t>(38), expected[i].on);
            EXPECT_EQ(sent[i].at<int32_t>(40), 1);
        }
    }
}

TEST_F(Automation, ASetValueAsksTheEngineAndTheAppliedValueIsAnnounced) {
    TestProcess* process = make();
    int32_t before = 0;
    process->GetControlValue(2, &before);
    const int32_t start = engine->tokenCount();
    // A set only asks the engine. It is framed by a touch and its release, with the touch notice
    // after the touch and the value in a 42-byte set-value token at offset 38. The stored value
    // and the update list do not change.
    EXPECT_EQ(process->SetControlValue(2, -424242), 0);
    int32_t after = 0;
    process->GetControlValue(2, &after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(process->updates.empty());

    std::vector<Sent> sent = sentSince(start);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].header.subtype, kSDSControlTouch);
    EXPECT_EQ(sent[1].header.subtype, kSDSTouchNotice);
    EXPECT_EQ(sent[2].header.type, kSDSSetValue);
    EXPECT_EQ(sent[2].header.subtype, kSDSControlValue);
    EXPECT_EQ(sent[2].header.size, 42);
    EXPECT_EQ(sent[2].header.targetNameID, nameOf(process, 2));
    EXPECT_EQ(sent[2].at<int32_t>(38), -424242);
    EXPECT_EQ(sent[3].header.subtype, kSDSControlTouch);
    EXPECT_EQ(sent[3].at<int16_t>(38), 0);

    // The host applies it: stored, passed on, announced.
    const int32_t applied = engine->tokenCount();
    // Applying stores the value, reports the control to the process's update, and announces it as
    // a current-value token.
    EXPECT_EQ(process->ApplyControlValue(2, -424242), 0);
    process->GetControlValue(2, &after);
    EXPECT_EQ(after, -424242);
    EXPECT_EQ(process->updates, std::vector<int32_t>{2});
    sent = sentSince(applied);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.type, kSDSCurrentValue);
    EXPECT_EQ(sent[0].header.subtype, kSDSControlValue);
    EXPECT_EQ(sent[0].header.targetNameID, nameOf(process, 2));
    EXPECT_EQ(sent[0].at<int32_t>(38), -424242);

    // Index 0: nothing stored or sent, but a change counted.
    const int32_t changes = process->changeCount();
    // Index 0 stores and sends nothing but still bumps the change count.
    EXPECT_EQ(process->ApplyControlValue(0, 5), 0);
    EXPECT_EQ(process->changeCount(), changes + 1);
    EXPECT_EQ(engine->tokenCount(), applied + 1);
    // Outside the controls a set does nothing.
    EXPECT_EQ(process->SetControlValue(5, 1), 0);
    EXPECT_EQ(engine->tokenCount(), applied + 1);
}

TEST_F(Automation, AControlAddedAfterInitializeHasNoNameAndIsSetDirectly) {
    TestProcess* process = make();
    // Added after Initialize, the fifth control gets no name and no listeners.
    process->AddControl(new CPluginControl_Discrete(fourCC("Late"), "Late", 0, 9, 0, true));
    EXPECT_EQ(nameOf(process, 5), 0);
    const int32_t start = engine->tokenCount();
    // With no name to ask the engine about, the set is stored at once and no token is sent, not
    // even a touch.
    EXPECT_EQ(process->SetControlValue(5, 77), 0);
    int32_t value = 0;
    process->GetControlValue(5, &value);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(engine->tokenCount(), start);
    EXPECT_EQ(process->BeginControlTouch(5), 0);
    EXPECT_EQ(engine->tokenCount(), start);
}

TEST_F(Automation, TheIdleCallServesTheTokensOfEveryProcess) {
    TestProcess* p = make();
    TestProcess* q = make();
    p->ApplyControlValue(3, 31337);
    const int32_t start = engine->tokenCount();
    const int32_t idles = engine->script.callCount("FicPersonalityDoIdle");

    // A value request for P's control 3, served in Q's idle call.
    inject(nameOf(p, 3), kSDSGetValue, kSDSControlValue, 38);
    q->DoIdle();
    std::vector<Sent> sent = sentSince(start + 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.type, kSDSCurrentValue);
    EXPECT_EQ(sent[0].header.subtype, kSDSControlValue);
    EXPECT_EQ(sent[0].header.targetNameID, nameOf(p, 3));
    EXPECT_EQ(sent[0].at<int32_t>(38), 31337);
    // There is one FicPersonalityDoIdle per idle call, and every token taken was released.
    EXPECT_EQ(engine->script.callCount("FicPersonalityDoIdle"), idles + 1);
    EXPECT_EQ(engine->outstandingTokens(), 0);

    // The value notices the process sent itself came back as refreshes.
    EXPECT_EQ(p->refreshes, (std::vector<int32_t>{3, 3}));
    p->refreshes.clear();

    // A value notice refreshes the control's view; a highlight request
    // reaches the control's process with its fields.
    inject(nameOf(p, 2), kSDSCurrentValue, kSDSControlValue, 42, {{38, 5}});
    // The highlight fields are the 16-bit on flag at 38, second at 40, first at 54, and the text
    // at its offset. 56 bytes cover them all, and 42 bytes cover a value notice.
    inject(nameOf(p, 4), kSDSSetValue, kSDSControlHighlight, 56, {}, {{38, 1}, {40, 22}, {54, 33}}, "twelve chars");
    q->DoIdle();
    EXPECT_EQ(p->refreshes, std::vector<int32_t>{2});
    ASSERT_EQ(p->highlights.size(), 1u);
    EXPECT_EQ(p->highlights[0].index, 4);
    EXPECT_EQ(p->highlights[0].on, 1);
    EXPECT_EQ(p->highlights[0].first, 33);
    EXPECT_EQ(p->highlights[0].second, 22);
    EXPECT_EQ(p->highlights[0].text, "twelve chars");
    // Only the target's process sees the highlight, not the idling one.
    EXPECT_TRUE(q->highlights.empty());

    // Tokens too short for what they carry are released unhandled.
    inject(nameOf(p, 2), kSDSCurrentValue, kSDSControlValue, 41);
    // Sizes one short (41 and 55) leave refreshes and highlights as they were, yet the tokens are
    // still taken and released.
    inject(nameOf(p, 4), kSDSSetValue, kSDSControlHighlight, 55);
    q->DoIdle();
    EXPECT_EQ(p->refreshes.size(), 1u);
    EXPECT_EQ(p->highlights.size(), 1u);
    EXPECT_EQ(engine->pendingTokens(gEngineObject), 0);
    EXPECT_EQ(engine->outstandingTokens(), 0);
}

TEST_F(Automation, OtherTokensGoToTheIdlingProcessAndStrangeTaskValuesAreDropped) {
    TestProcess* p = make();
    TestProcess* q = make();
    // P's own record, but on a set-value/control-value listener, a kind none of P's listeners
    // take, so such a token goes to the idling process.
    listen(nameOf(p, 2), kSDSSetValue, kSDSControlValue, taskValueOf(p, 2));
    int notARecord = 0;
    // An address that is no task record, and below it one inside P's records but not at a record's
    // start: both are dropped.
    listen(nameOf(p, 3), kSDSSetValue, kSDSControlValue, &notARecord);
    // Inside P's records but not at one.
    listen(nameOf(p, 1), kSDSSetValue, kSDSControlValue, static_cast<char*>(taskValueOf(p, 1)) + 1);

    inject(nameOf(p, 2), kSDSSetValue, kSDSControlValue, 42, {{38, 9}});
    inject(nameOf(p, 3), kSDSSetValue, kSDSControlValue, 42, {{38, 9}});
    inject(nameOf(p, 1), kSDSSetValue, kSDSControlValue, 42, {{38, 9}});
    q->DoIdle();
    // Only the token with the real record is handed on, and it goes to Q, the process that idles.
    ASSERT_EQ(q->handedTokens.size(), 1u);
    EXPECT_EQ(q->handedTokens[0], std::make_pair(kSDSSetValue, kSDSControlValue));
    EXPECT_TRUE(p->handedTokens.empty());
    EXPECT_EQ(engine->pendingTokens(gEngineObject), 0);
    EXPECT_EQ(engine->outstandingTokens(), 0);

    // Once a process is gone, its records are no longer task records.
    void* record = taskValueOf(p, 2);
    p->Uninitialize();
    processes.erase(processes.begin());
    // The freed record's address on a fresh listener is no longer recognised, so the token is
    // dropped and Q's count stays 1.
    listen(4242, kSDSSetValue, kSDSControlValue, record);
    inject(4242, kSDSSetValue, kSDSControlValue, 42);
    q->DoIdle();
    EXPECT_EQ(q->handedTokens.size(), 1u);
}

TEST_F(Automation, TheIdleCallTakesNoTokensAfterTwoTicks) {
    TestProcess* process = make();
    for (int i = 0; i < 3; ++i) inject(nameOf(process, 2), kSDSCurrentValue, kSDSControlValue, 42);
    // Each look at the clock moves it one tick: one token fits.
    gTicksAdvance = true;
    process->DoIdle();
    EXPECT_EQ(engine->pendingTokens(gEngineObject), 2);
    // Each read of the clock costs one tick, so one token is served before the two-tick limit and
    // two stay queued. FicPersonalityDoIdle still runs once.
    EXPECT_EQ(engine->script.callCount("FicPersonalityDoIdle"), 1);
    // A still clock: the rest is served.
    gTicksAdvance = false;
    process->DoIdle();
    EXPECT_EQ(engine->pendingTokens(gEngineObject), 0);
}

TEST_F(Automation, FailuresOfTheEngineFailInitialize) {
    engine->script.setAnswerForCall("FicSDSReserveName", 3, -48);   // the second control's name
    auto process = std::make_unique<TestProcess>();
    try {
        process->Initialize();
        FAIL() << "the engine's refusal was lost";
    } catch (const CDAEError& error) {
        // The engine's code comes through unchanged, and Uninitialize after the failure frees the
        // names already reserved, leaving one.
        EXPECT_EQ(error.code, -48);
    }
    process->Uninitialize();
    EXPECT_EQ(engine->liveNames(), 1);

    // The fifth FicNewObject from here gets the answer 1 instead of an object, and Initialize
    // reports that with -7053.
    engine->script.setAnswerForCall("FicNewObject", engine->script.callCount("FicNewObject") + 5, 1);
    auto second = std::make_unique<TestProcess>();
    try {
        second->Initialize();
        FAIL() << "a missing listener was not noticed";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -7053);
    }
    second->Uninitialize();
}

// ---- through the group, as the host creates processes ------------------------

constexpr uint32_t kMakingTypeID = fourCC("MkTy");

// A type that makes test processes as the framework's types do: set up,
// initialised, and destroyed again when initialising fails.
class MakingType : public CProcessType {
public:
    int32_t GetTypeID(uint32_t* typeID) override {
        *typeID = kMakingTypeID;
        return 0;
    }
    int32_t GetNumInputs(int32_t, int16_t* count) override {
        *count = 2;
        return 0;
    }
    int32_t GetNumOutputs(int32_t, int16_t* count) override {
        *count = 2;
        return 0;
    }
    // The process gets its type, index and ID before Initialize. On failure it is uninitialized,
    // deleted and the error is rethrown to the group; only a process that initialized is added and
    // uses up an ID.
    int32_t NewProcess(int32_t* processID) override {
        auto* process = new TestProcess;
        process->SetProcessType(this);
        process->SetTypeIndex(Index());
        process->SetProcessID(nextID);
        try {
            process->Initialize();
        } catch (...) {
            process->Uninitialize();
            delete process;
            throw;
        }
        AddProcess(process);
        *processID = nextID++;
        return 0;
    }
    int16_t nextID = 1;
};

class MakingGroup : public CProcessGroup {
public:
    int32_t GetIndexedTypeIDs(int32_t, uint32_t*, uint32_t*, uint32_t*) override { return 0; }
    int32_t GetProductName(char* name, int32_t) override {
        name[0] = 0;
        return 0;
    }
    // There is one type, so each kMakingTypeID request reaches MakingType.
    void CreateProcessTypes() override { AddProcessType(new MakingType); }
};

class Creation : public SimFrameworksTest {
protected:
    // A bundle is set as the plug-in's bundle, and gProcessGroup points at the group, before the
    // group initializes.
    void SetUp() override {
        SimFrameworksTest::SetUp();
        ASSERT_NE(provideEngine(), nullptr);
        ASSERT_NE(provideDSI(), nullptr);
        mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(TEST_BUNDLE_A);
        bundle = mac::CFBundleCreate(nullptr, url);
        mac::CFRelease(url);
        ASSERT_NE(bundle, nullptr);
        SetPlugInBundleRef(bundle);
        gCustomViewDisabled = true;
        group = new MakingGroup;
        gProcessGroup = group;
        group->Initialize();
    }
    void TearDown() override {
        // The group goes first, while the bundle is still set, and the bundle ref is cleared
        // before the bundle is released.
        delete group;
        gProcessGroup = nullptr;
        gCustomViewDisabled = false;
        SetPlugInBundleRef(nullptr);
        mac::CFRelease(bundle);
        SimFrameworksTest::TearDown();
    }

    std::string instanceName(int32_t processID) {
        void* id = nullptr;
        // The group finds the process by type ID and process ID, and the name id comes back as a
        // pointer.
        EXPECT_EQ(group->GetProcessNameId(kMakingTypeID, processID, &id), 0);
        char text[256] = {};
        engine->nameInfo(static_cast<int32_t>(reinterpret_cast<intptr_t>(id)), nullptr, text, sizeof text);
        return text;
    }

    mac::CFBundleRef bundle = nullptr;
    MakingGroup* group = nullptr;
};

TEST_F(Creation, InstancesAreNumberedBySuccessfulCreationsOnly) {
    int32_t first = 0, second = 0, third = 0, failed = 0;
    ASSERT_EQ(group->CreateProcess(kMakingTypeID, &first), 0);
    // The first creation made the engine object.
    ASSERT_NE(gEngineObject, nullptr);
    EXPECT_EQ(instanceName(first), "Plug-Ins/Undefined BaseName/Inst0");
    ASSERT_EQ(group->CreateProcess(kMakingTypeID, &second), 0);
    // The engine refuses the next instance name: that creation fails.
    engine->script.setAnswerForCall("FicSDSReserveName", engine->script.callCount("FicSDSReserveName") + 1, -48);
    // The failed creation used no instance number: the third process is Inst2 and the creation
    // count is 3.
    EXPECT_THROW(group->CreateProcess(kMakingTypeID, &failed), CDAEError);
    ASSERT_EQ(group->CreateProcess(kMakingTypeID, &third), 0);
    EXPECT_EQ(instanceName(third), "Plug-Ins/Undefined BaseName/Inst2");
    EXPECT_EQ(gProcessCreationCount, 3);

    // A value request for the second process's control, served in the first's idle call.
    void* control = nullptr;
    ASSERT_EQ(group->GetControlNameId(kMakingTypeID, second, 2, &control), 0);
    const SDSToken request = makeSDSToken(static_cast<int32_t>(reinterpret_cast<intptr_t>(control)), kSDSGetValue,
                                          kSDSControlValue, kSDSTokenHeaderSize);
    ASSERT_EQ(engine->injectToken(&request), 0);
    const int32_t start = engine->tokenCount();
    mac::EventRecord event{};
    // The request for the second process's control is answered during the first process's idle
    // event, with one current-value token.
    EXPECT_EQ(group->DoIdleEvent(kMakingTypeID, first, &event), 0);
    ASSERT_EQ(engine->tokenCount(), start + 1);
    unsigned char answer[kSDSValueTokenSize] = {};
    engine->tokenAt(start, answer, sizeof answer);
    SDSToken header;
    std::memcpy(&header, answer, kSDSTokenHeaderSize);
    EXPECT_EQ(header.type, kSDSCurrentValue);
    EXPECT_EQ(header.targetNameID, request.targetNameID);

    // Deleting every process leaves no name and no listener behind.
    for (int32_t id : {first, second, third}) EXPECT_EQ(group->DeleteProcess(kMakingTypeID, id), 0);
    // Deleting the last process also deleted the engine object.
    EXPECT_EQ(gEngineObject, nullptr);
    EXPECT_EQ(engine->liveNames(), 1);
    EXPECT_FALSE(engine->listenerAt(0, nullptr, nullptr));
    EXPECT_EQ(engine->liveHandles(), 1);   // the critical section
}

// Editors frame their clicks with the host's touch and release: one touch
// and one release per click, the values in between asked of the engine.
TEST_F(Automation, AnEditorsClickTouchesTheControlOnceAndReleasesOnlyItsOwnTouch) {
    // Custom views load their patterns from the plug-in's resources when made, so the bundle is
    // set for the window's lifetime.
    PlugInBundleScope bundle;
    TestProcess* process = make();
    GainSliderWindow window;
    window.control->AttachToProcess(process, 3, true);
    // Starting from 0 gives the slider a known value.
    process->ApplyControlValue(3, 0);
    window.slider->UpdateFromControl();
    const int32_t control = nameOf(process, 3);

    int32_t start = engine->tokenCount();
    window.dragThumbUp(10);
    std::vector<Sent> sent = sentSince(start);
    std::vector<int16_t> touches;
    std::vector<int32_t> values;
    for (const Sent& token : sent) {
        // Touch tokens are counted only for this control's name; set-value tokens carry the value
        // at offset 38.
        if (token.header.subtype == kSDSControlTouch && token.header.targetNameID == control) {
            touches.push_back(token.at<int16_t>(38));
        }
        if (token.header.type == kSDSSetValue && token.header.subtype == kSDSControlValue) {
            values.push_back(token.at<int32_t>(38));
        }
    }
    // The whole drag gives one touch and one release, with the release last and one value sent
    // between them.
    EXPECT_EQ(touches, (std::vector<int16_t>{1, 0}));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().header.subtype, kSDSControlTouch);
    EXPECT_EQ(values, std::vector<int32_t>{429496729});
    // The engine has the value: it comes back when the host applies it.
    int32_t value = -1;
    process->GetControlValue(3, &value);
    // The drag only asked the engine, so the stored value is still 0.
    EXPECT_EQ(value, 0);

    // Option-click: the default, between one touch and one release.
    start = engine->tokenCount();
    window.mouse.push({1, 1}, false);
    // An option-click sends the control's default instead of a dragged value, in the order touch,
    // notice, value, release.
    window.slider->Click(GainSliderWindow::event({1, 1}, mac::optionKey));
    sent = sentSince(start);
    int32_t fallback = 0;
    process->GetControlDefaultValue(3, &fallback);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].at<int16_t>(38), 1);
    EXPECT_EQ(sent[2].header.subtype, kSDSControlValue);
    EXPECT_EQ(sent[2].at<int32_t>(38), fallback);
    EXPECT_EQ(sent[3].header.subtype, kSDSControlTouch);
    EXPECT_EQ(sent[3].at<int16_t>(38), 0);

    // While something else holds the control, an event that is no
    // mouse-down neither touches nor releases it: the other touch stays.
    EXPECT_EQ(process->BeginControlTouch(3), 0);
    start = engine->tokenCount();
    window.slider->Click(GainSliderWindow::event({1, 1}, 0, mac::mouseUp));
    // The mouse-up neither touches nor releases, so only the test's own EndControlTouch then sends
    // the one release.
    EXPECT_EQ(engine->tokenCount(), start);
    EXPECT_EQ(process->EndControlTouch(3), 0);
    sent = sentSince(start);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.subtype, kSDSControlTouch);
    EXPECT_EQ(sent[0].at<int16_t>(38), 0);
}

}  // namespace
