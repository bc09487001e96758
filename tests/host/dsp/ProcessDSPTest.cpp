// The process DSP and the chip classes on the simulated DSI's chips, in both
// access modes: the shell messages word by word, replies, state upload, the
// time of day, the critical section and transactions from two threads, the
// 32-bit host port of the Onyx and Presto chips, and the DSP321's flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/core/DAEError.h"
#include "host/core/DigiLibAccess.h"
#include "host/core/DsiCompat.h"
#include "host/core/ProcessGroupInterface.h"
#include "host/dsp/DSPChips.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacToolbox.h"
#include "tests/host/core/SimFrameworks.h"
#include "tests/host/dsp/ChipStepping.h"

namespace {

using protools::DSIDSPRecord;

enum Chip { kType18, kOnyx, kPresto, kDSP321, kChipCount };

// One chip of each family: a type-18 card, a type-21 card, a Presto (type
// 26) and a DSP321 (fourth chip of a type-28 card); every chip runs the
// DSI's standard shell.
class ChipTest : public SimFrameworksTest {
protected:
    // Builds four cards and four chips as two singly linked lists, each chip pointing at its own
    // card and all sharing the one standard shell. The lists go to the simulated DSI before
    // ChipStepping is built on it, and the debug strings are emptied so each test sees only its
    // own.
    void SetUp() override {
        SimFrameworksTest::SetUp();
        ASSERT_NE(provideEngine(), nullptr);
        ASSERT_NE(provideDSI(), nullptr);
        ASSERT_EQ(LoadDAELibAccess(), 0);
        ASSERT_EQ(LoadDSILibAccess(), 0);
        const int16_t cardTypes[kChipCount] = {18, 21, 26, 28};
        for (int i = 0; i < kChipCount; ++i) {
            // Each card's first field links to the next card, and the last card links to null. The
            // type comes from cardTypes in Chip order, so kDSP321 sits on the type-28 card.
            cards[i] = {i + 1 < kChipCount ? &cards[i + 1] : nullptr, cardTypes[i], 0};
            chips[i].card = &cards[i];
            chips[i].next = i + 1 < kChipCount ? &chips[i + 1] : nullptr;
            chips[i].shell = &standard;
        }
        // Only the DSP321 gets a nonzero index on its card and the DSP321 core bit; the other
        // three chips keep the zeroed defaults.
        chips[kDSP321].indexOnCard = 3;
        chips[kDSP321].coreType = protools::kDSP321CoreBit;
        dsi->setCardList(cards);
        dsi->setDSPList(chips);
        dsi->setShellList(&standard);
        stepping = std::make_unique<ChipStepping>(dsi);
        mac::clearShownDebugStrings();
    }
    void TearDown() override {
        // The stepping helper was built from dsi, so it is released before the base tear-down
        // runs.
        stepping.reset();
        SimFrameworksTest::TearDown();
    }

    // Flips the global DsiCompat mode: true sends chip traffic through the DSI's accessor calls,
    // false through direct register access.
    void useAccessors(bool accessors) { DsiCompatSetUsesAccessorsForTesting(accessors); }
    // An initialised object of class T on `chip`, the logs emptied.
    template <typename T = CProcessDSP>
    std::unique_ptr<T> on(Chip chip) {
        // Initialize must return 0. Clearing the call log and moving the chip's mark to the end of
        // its transcript makes later callLog and events report only what the test itself caused,
        // not the initialisation traffic.
        auto object = std::make_unique<T>();
        EXPECT_EQ(object->Initialize(&chips[chip]), 0);
        dsi->script.clearLog();
        marks[chip] = transcript(chip).size();
        return object;
    }
    std::string transcript(Chip chip) { return dsi->transcript(&chips[chip]); }
    // What the chip took and gave since the last look.
    std::string events(Chip chip) {
        // Reads the whole transcript, keeps the part after the chip's mark, then moves the mark to
        // the end, so two calls in a row give an empty second result.
        const std::string all = transcript(chip);
        const std::string since = all.substr(marks[chip]);
        marks[chip] = all.size();
        return chipEvents(since);
    }
    // The chip answers `replies` to the message that ends in `after`: queued
    // now in accessor mode, once the chip saw the message in direct mode.
    void answer(Chip chip, const std::string& after, std::vector<int32_t> replies) {
        // In accessor mode the replies wait in the DSI's queue in order, so they must be queued
        // before the call that reads them. In direct mode the stepping helper holds them until the
        // transcript ends in `after`.
        if (DsiCompatUsesAccessors()) {
            for (int32_t reply : replies) dsi->queueReply(&chips[chip], reply);
        } else {
            stepping->answerAfter(&chips[chip], after, std::move(replies));
        }
    }
    std::string callLog() { return dsi->script.log(); }

    protools::DSICardRecord cards[kChipCount]{};
    protools::DSIShellRecord standard{};
    DSIDSPRecord chips[kChipCount]{};
    // Per chip, how much of the transcript events has already reported.
    size_t marks[kChipCount]{};
    std::unique_ptr<ChipStepping> stepping;
};

// ---- the shell messages, in both modes -------------------------------------------------------

class ProcessDSPMessages : public ChipTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ChipTest::SetUp();
        useAccessors(GetParam());
    }
};

// Each case makes one call on the type-18 chip and compares what the chip saw. Negative arguments
// arrive as 24-bit words, so -1 is 16777215 and -2 is 16777214.
TEST_P(ProcessDSPMessages, EachMessageIsOneCommandWithItsWords) {
    auto dsp = on(kType18);
    struct Case {
        const char* name;
        std::function<void(CProcessDSP&)> send;
        const char* events;
    };
    const Case cases[] = {
        {"DisconnectInput", [](CProcessDSP& d) { d.DisconnectInput(3, 4, 5); },
         "command 31 word 1 word 3 word 4 word 5 word 65535"},
        {"DisconnectOutput", [](CProcessDSP& d) { d.DisconnectOutput(3, 4, 5); },
         "command 31 word 2 word 3 word 4 word 5 word 65535"},
        {"ConnectInput", [](CProcessDSP& d) { EXPECT_EQ(d.ConnectInput(-1, 2, 3, 9), 0); },
         "command 31 word 1 word 16777215 word 2 word 3 word 65481"},
        {"ConnectOutput", [](CProcessDSP& d) { EXPECT_EQ(d.ConnectOutput(1, 2, 4, -1024), 0); },
         "command 31 word 2 word 1 word 2 word 4 word 64448"},
        {"SendMessage3", [](CProcessDSP& d) { d.SendMessage3(7, -2, 9); },
         "command 31 word 3 word 7 word 16777214 word 9"},
        {"SendMessage4", [](CProcessDSP& d) { d.SendMessage4(1, 2, 3); }, "command 31 word 4 word 1 word 2 word 3"},
        {"SendFlagMessage6 set", [](CProcessDSP& d) { d.SendFlagMessage6(1, 2, 2); },
         "command 31 word 6 word 1 word 2 word 16777215"},
        {"SendFlagMessage6 clear", [](CProcessDSP& d) { d.SendFlagMessage6(1, 2, 0); },
         "command 31 word 6 word 1 word 2 word 0"},
        {"SendFlagMessage7", [](CProcessDSP& d) { d.SendFlagMessage7(5, 6, 1); },
         "command 31 word 7 word 5 word 6 word 16777215"},
        {"SetSinglePort", [](CProcessDSP& d) { d.SetSinglePort(7); },
         "command 31 word 7 word 16777215 word 16777215 word 65479"},
        {"SetPortPair", [](CProcessDSP& d) { d.SetPortPair(5, -1024); },
         "command 31 word 8 word 16777215 word 16777215 word 65477 word 64448"},
        {"SendMessage14", [](CProcessDSP& d) { d.SendMessage14(); },
         "command 31 word 14 word 16777215 word 16777215"},
        {"InitShell", [](CProcessDSP& d) { EXPECT_EQ(d.InitShell(), 0); }, "command 18"},
        {"StartShell", [](CProcessDSP& d) { EXPECT_EQ(d.StartShell(), 0); }, "command 19"},
        {"QueryMessage15 without b", [](CProcessDSP& d) {
             // A negative third argument sends nothing and leaves the result at its old value of
             // 77.
             uint32_t result = 77;
             d.QueryMessage15(1, 2, -1, &result);
             EXPECT_EQ(result, 77u);
         }, ""},
        {"GetCurrentTimeOfDay without result", [](CProcessDSP& d) { d.GetCurrentTimeOfDay(nullptr); }, ""},
    };
    int16_t first = 0, second = 0;
    // Before any port message the pair reads as -1, -1.
    dsp->GetPortPair(&first, &second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    for (const Case& c : cases) {
        c.send(*dsp);
        EXPECT_EQ(events(kType18), c.events) << c.name;
    }
    // After SetSinglePort(7) and then SetPortPair(5, -1024), the pair holds the SetPortPair
    // values.
    dsp->GetPortPair(&first, &second);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, -1024);
    // Only direct mode has raw register writes in the transcript.
    if (!GetParam()) {
        EXPECT_NE(transcript(kType18).find("write 7 159"), std::string::npos);
    }
}

// SendMessage11 first asks with message 12 and sends message 11 only when the reply is not
// negative. Its first argument goes out as two words: 16777215 then 16777214 for -2, and 0 then
// 256 for 256.
TEST_P(ProcessDSPMessages, RepliesAreReadAndJoined) {
    auto dsp = on(kType18);
    const std::string query12 = "command 31 word 12 word 16777215 word 16777215";
    answer(kType18, query12, {5});
    EXPECT_EQ(dsp->SendMessage11(-2, 3, 4), 0);
    EXPECT_EQ(events(kType18), query12 + " reply 5 command 31 word 11 word 16777215 word 16777215 word 4 word 3 "
                                         "word 16777215 word 16777214");
    answer(kType18, query12, {0});
    EXPECT_EQ(dsp->SendMessage11(256, 3, 4), 0);
    EXPECT_NE(events(kType18).find("word 3 word 0 word 256"), std::string::npos);
    // The chip says it cannot take message 11.
    answer(kType18, query12, {-1});
    // A reply of -1 gives kDAEDSPMessageRefused, and the events end at the reply, so message 11 is
    // never sent.
    EXPECT_EQ(dsp->SendMessage11(256, 3, 4), kDAEDSPMessageRefused);
    EXPECT_EQ(events(kType18), query12 + " reply -1");

    answer(kType18, "word 13 word 1 word 2", {42});
    // QueryMessage13 returns the chip's single reply as it is.
    EXPECT_EQ(dsp->QueryMessage13(1, 2), 42);
    events(kType18);
    answer(kType18, "word 15 word 16777215 word 16777215 word 1", {8, 9});
    // SendMessage15 reads two replies after its message.
    dsp->SendMessage15(7);
    EXPECT_EQ(events(kType18), "command 31 word 15 word 16777215 word 16777215 word 1 reply 8 reply 9");

    const std::string timeOfDay = "command 31 word 16 word 16777215 word 16777215";
    uint32_t time = 0;
    answer(kType18, timeOfDay, {1, 16});
    dsp->GetCurrentTimeOfDay(&time);
    // The time of day joins two replies, the first as the high part times 2^24: 1 and 16 give
    // 16777216 + 16 = 16777232.
    EXPECT_EQ(time, 16777232u);
    EXPECT_TRUE(mac::shownDebugStrings().empty());
    answer(kType18, timeOfDay, {-1, 16});
    dsp->GetCurrentTimeOfDay(&time);
    // A negative high reply is still joined: -1 and 16 give 0xFF000000 + 16 = 4278190096, and
    // exactly one debug string is shown.
    EXPECT_EQ(time, 4278190096u);
    EXPECT_EQ(mac::shownDebugStrings(),
              std::vector<std::string>{"CProcessDSP::GetCurrentTimeOfDay TODHi is negative!;g"});
    events(kType18);

    // Two transfers in one transaction: a and b cut to 16 bits, then whole.
    answer(kType18, "word 15 word 74565 word 3 word 0", {2, 0x1000005});
    uint32_t result = 0;
    // 0x12345 is 74565; cut to 16 bits it is 0x2345 = 9029, the word in the first transfer.
    dsp->QueryMessage15(0, 0x12345, 3, &result);
    EXPECT_EQ(events(kType18), "command 31 word 15 word 9029 word 3 command 31 word 15 word 74565 word 3 word 0 "
                               "reply 2 reply 16777221");
    // The result joins reply 2 as the high part with the low 24 bits of 0x1000005, which is 5.
    EXPECT_EQ(result, 2u * 16777216u + 5u);
    answer(kType18, "word 0 word 16777215 word 16777215", {6});
    // QueryShell returns the reply to message 0, and then sends message 0 once more.
    EXPECT_EQ(dsp->QueryShell(), 6);
    EXPECT_EQ(events(kType18), "command 31 word 0 word 16777215 word 16777215 reply 6 command 31 word 0 "
                               "word 16777215 word 16777215");
}

// A handle of `sizeBytes` bytes (the words' size by default) holding `words`.
mac::Handle handleOf(std::vector<uint32_t> words, int64_t sizeBytes = -1) {
    // A negative sizeBytes means the words' own size, four bytes each.
    const int64_t size = sizeBytes < 0 ? static_cast<int64_t>(words.size() * 4) : sizeBytes;
    mac::Handle handle = mac::NewHandleClear(size);
    // Copies no more than the handle holds, so a short handle keeps only its first words.
    // NewHandleClear zeroes any bytes beyond the words.
    std::memcpy(*handle, words.data(), static_cast<size_t>(std::min<int64_t>(size, words.size() * 4)));
    return handle;
}

TEST_P(ProcessDSPMessages, StateDataArrivesWholeOrNotAtAll) {
    auto dsp = on(kType18);
    mac::Handle state = handleOf({100, 101, 102, 103});
    // Twelve bytes, one word short of the count of 4 used below.
    mac::Handle shortState = handleOf({100, 101, 102}, 12);
    mac::Handle second = handleOf({200, 201});
    // Four bytes, one word short of the count of 2 passed as the fourth argument.
    mac::Handle shortSecond = handleOf({200}, 4);
    const char* refusals[] = {"CProcessDSP::SetStateData anXStateMem == NULL.",
                              "CProcessDSP::SetStateData anXStateMem valid, but too small!",
                              "CProcessDSP::SetStateData anYStateMem == NULL.",
                              "CProcessDSP::SetStateData anYStateMem valid, but too small!"};
    struct Case {
        mac::Handle state;
        uint32_t count;
        mac::Handle second;
        const char* text;
    };
    const Case cases[] = {
        {nullptr, 4, second, refusals[0]},
        {shortState, 4, second, refusals[1]},
        // A count whose byte size wraps in 32 bits (to 4) is still too large.
        {state, 0x40000001u, second, refusals[1]},
        {state, 4, nullptr, refusals[2]},
        {state, 4, shortSecond, refusals[3]},
    };
    // Every refusal returns kDSPStateMemoryError, shows exactly one debug string and sends nothing
    // to the chip.
    for (const Case& c : cases) {
        mac::clearShownDebugStrings();
        EXPECT_EQ(dsp->SetStateData(c.state, c.count, c.second, 2, 11, 12, 13, 14, 15), kDSPStateMemoryError);
        EXPECT_EQ(mac::shownDebugStrings(), std::vector<std::string>{c.text});
        EXPECT_EQ(events(kType18), "");
    }
    EXPECT_EQ(dsp->SetStateData(state, 4, second, 2, 11, 12, 13, 14, 15), 0);
    // Message 9 carries 14, 15 and 13, then the count 4 and 12 with the four X words, then the
    // count 2 and 11 with the two Y words.
    EXPECT_EQ(events(kType18), "command 31 word 9 word 14 word 15 word 13 word 4 word 12 word 100 word 101 word 102 "
                               "word 103 word 2 word 11 word 200 word 201");
    // The handles are disposed by hand after the last call that reads them.
    for (mac::Handle handle : {state, shortState, second, shortSecond}) mac::DisposeHandle(handle);
}

// Runs each test twice, once with false (named Direct) and once with true (named Accessor).
INSTANTIATE_TEST_SUITE_P(BothModes, ProcessDSPMessages, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Accessor" : "Direct"; });

// ---- the transaction ----------------------------------------------------------------------------

TEST_F(ChipTest, TheEngineGivesTheCriticalSectionUnlessItsServicesRefuse) {
    // liveHandles counts the engine's open handles; the critical section accounts for one.
    const int32_t before = engine->liveHandles();
    {
        auto dsp = on(kType18);
        EXPECT_TRUE(dsp->HasCriticalSection());
        EXPECT_EQ(engine->liveHandles(), before + 1);
        // Held again by the same thread; the second finds the chip busy.
        EXPECT_EQ(dsp->Lock(), 1);
        EXPECT_EQ(dsp->Lock(), 0);
        dsp->Unlock();
        dsp->Unlock();
        EXPECT_EQ(dsp->Synchronize(), 0);
    }
    // Destroying the object gives the critical section's handle back.
    EXPECT_EQ(engine->liveHandles(), before);
    // With ServicesAvailable answering 0, the object has no critical section and takes no handle,
    // yet Lock still returns 1 and Synchronize 0.
    engine->script.setAnswer("ServicesAvailable", 0);
    auto refused = on(kType18);
    EXPECT_FALSE(refused->HasCriticalSection());
    EXPECT_EQ(engine->liveHandles(), before);
    EXPECT_EQ(refused->Lock(), 1);
    refused->Unlock();
    EXPECT_EQ(refused->Synchronize(), 0);
}

// A group that answers questions about the DSP code.
class CodeInfoGroup final : public CProcessGroupInterface {
public:
    int32_t GetIndexedTypeIDs(int32_t, uint32_t*, uint32_t*, uint32_t*) override { return 0; }
    // Answers selector 4 with 0x10033 and every other selector with -1.
    int32_t GetDSPCodeInfo(void*, int16_t selector, intptr_t) override { return selector == 4 ? 0x10033 : -1; }
};

TEST_F(ChipTest, CodeInfoComesFromTheGroupFirst) {
    useAccessors(true);
    auto dsp = on(kType18);
    CProcessGroupInterface* previous = gProcessGroup;
    // With no group, the call goes to the DSI's SGetDSPCodeInfo and returns its answer, -3 here.
    gProcessGroup = nullptr;
    dsi->script.setAnswer("SGetDSPCodeInfo", -3);
    EXPECT_EQ(dsp->GetDSPCodeInfo(4, 0), -3);
    EXPECT_EQ(callLog(), "SGetDSPCodeInfo 4\n");
    CodeInfoGroup group;
    gProcessGroup = &group;
    dsi->script.clearLog();
    // 0x10033 keeps only its low 16 bits, 0x33, and the DSI is not asked at all.
    EXPECT_EQ(dsp->GetDSPCodeInfo(4, 0), 0x33);   // cut to 16 bits
    EXPECT_EQ(callLog(), "");
    // Restores the global so later tests see the group they started with.
    gProcessGroup = previous;
}

// ---- the chip classes --------------------------------------------------------------------------

class ChipClasses : public ChipTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ChipTest::SetUp();
        useAccessors(GetParam());
    }
};

// Host command 5 reaches the chip as each family's own command: 126, 158 or 63. In direct mode the
// Onyx and Presto write one more than that to register 2, and the DSP321 writes 191, which is 63 +
// 128, to address 7.
TEST_P(ChipClasses, HostCommandsCarryEachFamilysBase) {
    const bool accessors = GetParam();
    struct Case {
        Chip chip;
        std::function<std::unique_ptr<CProcessDSP>()> make;
        int32_t accessorCommand;   // host command 5 as the DSI gets it
        std::string directWrite;   // what direct mode writes
    };
    const Case cases[] = {
        {kOnyx, [this] { return std::unique_ptr<CProcessDSP>(on<COnyxChipDSP>(kOnyx)); }, 126, "register 2 127"},
        {kPresto, [this] { return std::unique_ptr<CProcessDSP>(on<CPrestoChipDSP>(kPresto)); }, 158,
         "register 2 159"},
        {kDSP321, [this] { return std::unique_ptr<CProcessDSP>(on<C321ChipDSP>(kDSP321)); }, 63, "write 7 191"},
    };
    for (const Case& c : cases) {
        auto dsp = c.make();
        EXPECT_EQ(dsp->DoHostCommand(5), 0);
        EXPECT_EQ(events(c.chip), "command " + std::to_string(c.accessorCommand));
        if (accessors) {
            // The accessor log shows DsiDoHostCommand with the family's command and 1000000000 as
            // its second argument.
            EXPECT_EQ(callLog(), "DsiDoHostCommand " + std::to_string(c.accessorCommand) + " 1000000000\n");
        } else {
            EXPECT_NE(transcript(c.chip).find(c.directWrite + "\n"), std::string::npos) << transcript(c.chip);
        }
    }
}

TEST_P(ChipClasses, MessagesUseEachFamilysPortsAndCommands) {
    auto presto = on<CPrestoChipDSP>(kPresto);
    presto->DisconnectInput(1, 2, 3);
    presto->DisconnectOutput(1, 2, 3);
    // Presto messages use command 174, and the last word is the port address base 8394752 plus 511
    // (8395263) or plus 510 (8395262).
    EXPECT_EQ(events(kPresto), "command 174 word 1 word 1 word 2 word 3 word 8395263 "
                               "command 174 word 2 word 1 word 2 word 3 word 8395262");
    EXPECT_EQ(presto->GetPortAddressBase(), 8394752);
    auto onyx = on<COnyxChipDSP>(kOnyx);
    onyx->ConnectInput(1, 2, 3, 4);
    EXPECT_EQ(onyx->InitShell(), 0);
    // Onyx messages use command 142 and its InitShell sends 116; the DSP321 uses 71 for messages
    // and 59 for StartShell.
    EXPECT_EQ(events(kOnyx), "command 142 word 1 word 1 word 2 word 3 word 8389060 command 116");
    auto dsp321 = on<C321ChipDSP>(kDSP321);
    dsp321->DisconnectInput(1, 2, 3);
    EXPECT_EQ(dsp321->StartShell(), 0);
    EXPECT_EQ(events(kDSP321), "command 71 word 1 word 1 word 2 word 3 word 8395263 command 59");
    // Replies through the 32-bit port.
    answer(kOnyx, "command 142 word 12 word 16777215 word 16777215", {-1});
    EXPECT_EQ(onyx->SendMessage11(1, 2, 3), kDAEDSPMessageRefused);
    const uint32_t words[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(onyx->SendWords(words, 8), 0);
    EXPECT_EQ(events(kOnyx), "command 142 word 12 word 16777215 word 16777215 reply -1 word 1 word 2 word 3 word 4 "
                             "word 5 word 6 word 7 word 8");
}

TEST_P(ChipClasses, EveryWordArrivesWhateverTheOneBefore) {
    // Words that repeat the last one, or that a register may hold already.
    const uint32_t words[] = {1, 0xA5A5A5A5u, 165, 2, 2, 0xA5A5A5A5u};
    const std::string expected = "word 1 word 10855845 word 165 word 2 word 2 word 10855845";
    struct Case {
        Chip chip;
        std::function<std::unique_ptr<CProcessDSP>()> make;
    };
    const Case cases[] = {
        {kOnyx, [this] { return std::unique_ptr<CProcessDSP>(on<COnyxChipDSP>(kOnyx)); }},
        {kPresto, [this] { return std::unique_ptr<CProcessDSP>(on<CPrestoChipDSP>(kPresto)); }},
        {kDSP321, [this] { return std::unique_ptr<CProcessDSP>(on<C321ChipDSP>(kDSP321)); }},
        {kType18, [this] { return on(kType18); }},
    };
    for (const Case& c : cases) {
        auto dsp = c.make();
        for (const uint32_t word : words) EXPECT_EQ(dsp->SendWord(word), 0) << word;
        EXPECT_EQ(events(c.chip), expected) << c.chip;
    }
}

TEST_P(ChipClasses, WaitHostStatusOnlyAsksTheLowByte) {
    auto onyx = on<COnyxChipDSP>(kOnyx);
    // Accessor mode gives -1 and direct mode kDAEHostPortTimedOut.
    EXPECT_EQ(onyx->WaitHostStatus(256), GetParam() ? -1 : kDAEHostPortTimedOut);
    if (!GetParam()) {
        // An object never initialised on a chip reports kDAEHostPortNoDSP.
        COnyxChipDSP unattached;
        EXPECT_EQ(unattached.WaitHostStatus(1), kDAEHostPortNoDSP);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, ChipClasses, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Accessor" : "Direct"; });

// Logs which words wait for the port and which are only tried.
class SendLoggingOnyx : public COnyxChipDSP {
public:
    int32_t SendWord(uint32_t word) override {
        log += "send ";
        return COnyxChipDSP::SendWord(word);
    }
    int32_t TrySendWord(uint32_t word) override {
        log += "try ";
        return COnyxChipDSP::TrySendWord(word);
    }
    // With roomToSend false, CanSendWord reports 0 without asking the chip.
    int32_t CanSendWord() override { return roomToSend ? COnyxChipDSP::CanSendWord() : 0; }
    std::string log;
    bool roomToSend = true;
};

TEST_F(ChipTest, OnyxSendsTheThirdAndEverySixthWordWaitingAndNeverDropsOne) {
    auto onyx = on<SendLoggingOnyx>(kOnyx);
    const uint32_t words[] = {11, 12, 13, 14, 15, 16, 17, 18};
    EXPECT_EQ(onyx->SendWords(words, 8), 0);
    // Of eight words, the third and the eighth are sent waiting and the rest only tried.
    EXPECT_EQ(onyx->log, "try try send try try try try send ");
    const std::string all = "word 11 word 12 word 13 word 14 word 15 word 16 word 17 word 18";
    EXPECT_EQ(events(kOnyx), all);
    onyx->log.clear();
    EXPECT_EQ(onyx->SendWords(words, 1), 0);
    // A single word is sent waiting.
    EXPECT_EQ(onyx->log, "send ");
    EXPECT_EQ(events(kOnyx), "word 11");
    // A port without room at the moment of trying: the word waits instead.
    onyx->log.clear();
    onyx->roomToSend = false;
    EXPECT_EQ(onyx->SendWords(words, 8), 0);
    // Each tried word that finds no room is then sent waiting, so all eight still arrive, in
    // order.
    EXPECT_EQ(onyx->log, "try send try send send try send try send try send try send send ");
    EXPECT_EQ(events(kOnyx), all);
}

TEST_F(ChipTest, OnyxReceiveSignExtendsFromBit23) {
    auto onyx = on<COnyxChipDSP>(kOnyx);
    // 8388608 is 0x800000, with bit 23 set, so it comes back as 8388608 - 16777216 = -8388608.
    // 8388607 has bit 23 clear and stays as it is.
    dsi->queueReply(&chips[kOnyx], 8388608);
    EXPECT_EQ(onyx->ReceiveWord(), -8388608);
    dsi->queueReply(&chips[kOnyx], 8388607);
    EXPECT_EQ(onyx->ReceiveWord(), 8388607);
    // Polling: the register as it is, and nothing when no word is there.
    dsi->queueReply(&chips[kOnyx], 8388608);
    uint8_t success = 0;
    // TryReceiveWord returns the register without sign extension.
    EXPECT_EQ(onyx->TryReceiveWord(&success), 8388608);
    EXPECT_EQ(success, 1);
    for (int i = 0; i < 4; ++i) onyx->HostPortPause();
    // With no word queued it returns -1 and sets success to 0.
    EXPECT_EQ(onyx->TryReceiveWord(&success), -1);
    EXPECT_EQ(success, 0);
}

TEST_F(ChipTest, OnyxCommandNeverTakenIsReported) {
    auto onyx = on<COnyxChipDSP>(kOnyx);
    // A stalled chip never takes a host command.
    dsi->setStalled(&chips[kOnyx], true);
    EXPECT_EQ(onyx->DoHostCommand(5), kDAEHostPortTimedOut);
    // The write of 127 to register 2 happened, even though the chip never took the command.
    EXPECT_NE(transcript(kOnyx).find("register 2 127\n"), std::string::npos);
    // The command still pending, the next one is not written at all.
    EXPECT_EQ(onyx->DoHostCommand(6), kDAEHostPortTimedOut);
    // 129 would be command 6's write, and it is absent.
    EXPECT_EQ(transcript(kOnyx).find("register 2 129"), std::string::npos);
    // Sends time out as well, receives give -1, and the chip takes nothing.
    EXPECT_EQ(onyx->SendWord(1), kDAEHostPortTimedOut);
    EXPECT_EQ(onyx->ReceiveWord(), -1);
    EXPECT_EQ(events(kOnyx), "");
    dsi->setStalled(&chips[kOnyx], false);
    onyx->HostPortPause();
    // Once unstalled, one pause lets the chip take the pending command, 126.
    EXPECT_EQ(events(kOnyx), "command 126");
}

TEST_F(ChipTest, OnyxHostFlagsInTheControlRegister) {
    auto onyx = on<COnyxChipDSP>(kOnyx);
    uint32_t* registers = dsi->chipRegisters(&chips[kOnyx]);
    // TestHostFlags(24) returns 1 only when bits 8 and 16 are both set: 56 has both, while 32 has
    // neither.
    const std::pair<uint32_t, int32_t> cases[] = {{0, 0}, {8, 0}, {16, 0}, {24, 1}, {56, 1}, {32, 0}};
    for (const auto& [control, expected] : cases) {
        registers[0] = control;
        EXPECT_EQ(onyx->TestHostFlags(24), expected) << control;
    }
    registers[0] = 0;
    onyx->SetHostFlag0();
    onyx->SetHostFlag();
    // SetHostFlag0 sets bit 8 and SetHostFlag bit 16, giving 8 + 16 = 24. ClearHostFlag0 then
    // leaves 16.
    EXPECT_EQ(registers[0], 24u);
    EXPECT_EQ(onyx->IsHostFlagSet(), 1);
    EXPECT_EQ(onyx->IsHostFlag2Set(), 0);
    onyx->ClearHostFlag0();
    EXPECT_EQ(registers[0], 16u);
    EXPECT_EQ(onyx->IsHostFlag0Set(), 0);
    // DSP flags and bit 6 are the status register's.
    registers[1] |= 8 | 32 | 64;
    // Bit 8 gives IsDSPFlagSet and bit 32 IsDSPFlag2Set. IsStatusFlag6Set returns the bit's value,
    // 64, rather than 1, and IsDSPFlag1Set stays 0.
    EXPECT_EQ(onyx->IsDSPFlagSet(), 1);
    EXPECT_EQ(onyx->IsDSPFlag1Set(), 0);
    EXPECT_EQ(onyx->IsDSPFlag2Set(), 1);
    EXPECT_EQ(onyx->IsStatusFlag6Set(), 64);
}

TEST_F(ChipTest, OnyxFlagsThroughTheDSIInAccessorMode) {
    useAccessors(true);
    auto onyx = on<COnyxChipDSP>(kOnyx);
    DSIDSPRecord* chip = &chips[kOnyx];
    // Host flags 0 and 1 are the DSI's host bits 4 and 5 (set until cleared).
    EXPECT_EQ(onyx->TestHostFlags(24), 1);
    onyx->ClearHostFlag0();
    EXPECT_EQ(dsi->hostBit(chip, 4), 0);
    EXPECT_EQ(onyx->TestHostFlags(24), 0);
    // SetHostFlags(8) sets host bit 4 again, so both bits are set once more.
    onyx->SetHostFlags(8);
    EXPECT_EQ(onyx->TestHostFlags(24), 1);
    EXPECT_EQ(onyx->TestHostFlags(64), 0);   // no host bit for it
    onyx->ClearHostFlag();
    EXPECT_EQ(dsi->hostBit(chip, 5), 0);
    EXPECT_EQ(onyx->IsHostFlagSet(), 0);
    EXPECT_EQ(onyx->IsDSPFlagSet(), 1);
    EXPECT_EQ(onyx->CanSendWord(), 1);
    EXPECT_EQ(onyx->IsStatusFlag6Set(), 0);
    EXPECT_EQ(onyx->SetLeftRightBit(1), 0);
    dsi->script.clearLog();
    // TrySendWord returns 1 after a single DsiSendLo24of32 call; on a stalled chip it returns 0.
    EXPECT_EQ(onyx->TrySendWord(9), 1);
    EXPECT_EQ(callLog(), "DsiSendLo24of32 9 0\n");
    dsi->setStalled(chip, true);
    EXPECT_EQ(onyx->TrySendWord(9), 0);
}

TEST_F(ChipTest, OnyxMemoryBitsGoToTheShellOfTheirSpace) {
    useAccessors(true);
    auto onyx = on<COnyxChipDSP>(kOnyx);
    // Space 3 makes no DSI call and still returns 0.
    EXPECT_EQ(onyx->SetMemoryBits(3, 10, 3), 0);
    EXPECT_EQ(callLog(), "");
    EXPECT_EQ(onyx->SetMemoryBits(0, 10, 3), 0);
    EXPECT_EQ(onyx->WriteMemoryWord(1, 10, 7), 0);
    EXPECT_EQ(onyx->ClearMemoryBits(2, 10, 3), 0);
    // Spaces 0, 1 and 2 go to the X, Y and P shells. The arguments are the address, the bits to
    // clear and the bits to set: writing 7 clears all 32 bits (4294967295) and then sets 7.
    EXPECT_EQ(callLog(), "SChangeXBits 10 0 3\nSChangeYBits 10 4294967295 7\nSChangePBits 10 3 0\n");
    dsi->script.setAnswer("SChangeYBits", -9);
    // The shell's error code is passed back unchanged.
    EXPECT_EQ(onyx->WriteMemoryWord(1, 10, 7), -9);
}

TEST_F(ChipTest, DSP321FlagsAreDSIHostBits) {
    auto dsp321 = on<C321ChipDSP>(kDSP321);
    DSIDSPRecord* chip = &chips[kDSP321];
    // The DSP321's host flag is the DSI's host bit 5, and its DSP flag reads host bit 7.
    dsp321->ClearHostFlag();
    EXPECT_EQ(dsi->hostBit(chip, 5), 0);
    EXPECT_EQ(dsp321->IsHostFlagSet(), 0);
    dsp321->SetHostFlag();
    EXPECT_EQ(dsi->hostBit(chip, 5), 1);
    EXPECT_EQ(dsp321->IsHostFlagSet(), 1);
    DsiCompatSetHostBit(chip, 7, 0);
    EXPECT_EQ(dsp321->IsDSPFlagSet(), 0);
    DsiCompatSetHostBit(chip, 7, 1);
    EXPECT_EQ(dsp321->IsDSPFlagSet(), 1);
    // The generic face does nothing; a value is only kept.
    CGenericDSP generic;
    generic.SetHostFlag();
    EXPECT_EQ(generic.IsHostFlagSet(), 0);
    generic.SetExtraValue(-5);
    EXPECT_EQ(generic.GetExtraValue(), -5);
}

// ---- two threads on one chip (run under ThreadSanitizer) ------------------------------------------

class DSPMessageThreads : public ChipTest {};

// Both threads send their messages to one chip in direct mode, where each
// word is three register writes: the critical section keeps every message
// whole in what the chip saw.
TEST_F(DSPMessageThreads, TwoThreadsNeverInterleaveTheirMessages) {
    auto dsp = on(kType18);
    constexpr int kMessages = 200;
    std::atomic<int> ready{0};
    // The ready counter is a start barrier: each thread spins until both have counted themselves
    // in.
    const auto send = [&](int16_t a) {
        // Both start together, so that their messages overlap in time.
        ready.fetch_add(1);
        while (ready.load() < 2) std::this_thread::yield();
        for (int i = 0; i < kMessages; ++i) dsp->ConnectInput(a, static_cast<int16_t>(a + 1), 3, 4);
    };
    std::thread first(send, int16_t{10});
    std::thread second(send, int16_t{20});
    first.join();
    second.join();
    const std::string one = "command 31 word 1 word 10 word 11 word 3 word 65476";
    const std::string other = "command 31 word 1 word 20 word 21 word 3 word 65476";
    // The trailing space lets the last message match the same pattern as the others.
    std::string seen = events(kType18) + " ";
    int ones = 0, others = 0;
    // Strips one whole message at a time from the front; anything else there means words from the
    // two threads were mixed.
    while (!seen.empty()) {
        if (seen.rfind(one + " ", 0) == 0) {
            ++ones;
            seen.erase(0, one.size() + 1);
        } else if (seen.rfind(other + " ", 0) == 0) {
            ++others;
            seen.erase(0, other.size() + 1);
        } else {
            ADD_FAILURE() << "interleaved at: " << seen.substr(0, 200);
            break;
        }
    }
    // All 200 messages from each thread must arrive whole.
    EXPECT_EQ(ones, kMessages);
    EXPECT_EQ(others, kMessages);
}

}  // namespace
