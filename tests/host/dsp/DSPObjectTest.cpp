// DSP objects on the simulated DSI's chips, in both access modes: attaching
// and giving a chip back, programming it from a 'SACD' resource, the host
// port (the byte-wide registers the chip serves in direct mode), the shell's
// host-code routines, and the exported entry points.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/core/DAEError.h"
#include "host/core/DsiCompat.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/HostRoutines.h"
#include "host/core/ProcessGroupInterface.h"
#include "host/dsp/DSPObject.h"
#include "platform/mac/MacResources.h"
#include "tests/host/core/SimFrameworks.h"
#include "tests/host/dsp/ChipStepping.h"

namespace {

using protools::DSIDSPRecord;

// A DSP object whose settling pause steps the simulated chip (so the chip
// sees every register access in order) and counts the pauses.
class SteppedDSP : public CDSP {
public:
    // A DSP object that keeps the simulated DSI so its pauses can step the chip.
    explicit SteppedDSP(const protools::sim::DSIControl* control) : dsi(control) {}
    void HostPortPause() override {
        // The base pause runs first. Then the count goes up, the chip is stepped, and any test
        // hook runs, in that order.
        CDSP::HostPortPause();
        ++pauses;
        // Only a direct-mode object has a host port, so an accessor-mode object never steps the
        // chip here.
        if (GetHostPort()) dsi->stepChip(GetDSP());
        if (onPause) onPause();
    }
    const protools::sim::DSIControl* dsi;
    int64_t pauses = 0;
    std::function<void()> onPause;
};

// The URL is released once the bundle has been made. The caller owns the bundle it gets back,
// which TearDown releases.
mac::CFBundleRef bundleAt(const char* path) {
    mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(path);
    mac::CFBundleRef bundle = mac::CFBundleCreate(nullptr, url);
    mac::CFRelease(url);
    return bundle;
}

using GetWordRoutine = int16_t (*)(protools::DSIDSP, uint32_t, int32_t*);
using ShellRoutine = int16_t (*)(protools::DSIDSP);
using ValueRoutine = int16_t (*)(protools::DSIDSP, int32_t);
using CodeInfoRoutine = int16_t (*)(protools::DSIDSP, int32_t, intptr_t);

// Casts the address that the shell host callback hands out for a selector into the routine's own
// signature. An address of 0 means no routine exists.
template <typename Routine>
Routine routineFor(uint32_t selector) {
    return reinterpret_cast<Routine>(CDSP::GetShellHostCallback(selector));
}

// Three chips on a type-21 card, all running the DSI's standard shell; the
// plug-in's bundle holds 'SACD' 2000 and no Dispatcher.
class DSPObjectTest : public SimFrameworksTest {
protected:
    // The base framework comes up first, with the DSI and its write reports. The three chips are
    // then linked into one list on the card, each running the standard shell. The test bundle
    // becomes the plug-in's bundle, and the log is cleared so that set-up calls never show in a
    // test's log.
    void SetUp() override {
        SimFrameworksTest::SetUp();
        ASSERT_NE(provideDSI(), nullptr);
        writeReports = std::make_unique<ChipWriteReports>(dsi);
        ASSERT_EQ(LoadDSILibAccess(), 0);
        for (int i = 0; i < 3; ++i) {
            chips[i].card = &card;
            chips[i].indexOnCard = static_cast<int16_t>(i);
            chips[i].next = i < 2 ? &chips[i + 1] : nullptr;
            chips[i].shell = &standard;
        }
        dsi->setCardList(&card);
        dsi->setDSPList(chips);
        dsi->setShellList(&standard);
        bundle = bundleAt(TYPE_RESOURCE_BUNDLE);
        ASSERT_NE(bundle, nullptr);
        SetPlugInBundleRef(bundle);
        dsi->script.clearLog();
    }
    // The plug-in bundle is unset before any bundle is released. Each bundle that was opened is
    // released, and the reports go before the simulated frameworks do.
    void TearDown() override {
        SetPlugInBundleRef(nullptr);
        for (mac::CFBundleRef other : {bundle, dispatcherBundle, productBundle}) {
            if (other) mac::CFRelease(other);
        }
        writeReports.reset();
        SimFrameworksTest::TearDown();
    }

    // Switches the compatibility layer to DSI accessor calls. Without this call, objects touch the
    // host-port registers directly.
    void accessors() { DsiCompatSetUsesAccessorsForTesting(true); }
    std::string callLog() { return dsi->script.log(); }
    std::string transcript(DSIDSPRecord& chip) { return dsi->transcript(&chip); }
    // A direct-mode object on `chip`, whose register block the chip serves.
    void attach(CDSP& object, DSIDSPRecord& chip) {
        ASSERT_EQ(object.Initialize(&chip), 0);
        // The chip is handed the object's own copy of the registers, so the chip and the object
        // read and write the same bytes.
        dsi->attachHostPort(&chip, object.GetHostPort());
    }
    // Makes the bundle whose Dispatcher records its questions the plug-in's;
    // kinds 1 and 2 are answered with `answer`.
    const char* (*useRecordingDispatcher(intptr_t answer))() {
        // The recording bundle is opened only once. Each call resets its log and sets its answer,
        // and returns the function that reads the log.
        if (!dispatcherBundle) dispatcherBundle = bundleAt(DISPATCHER_BUNDLE);
        SetPlugInBundleRef(dispatcherBundle);
        reinterpret_cast<void (*)(intptr_t)>(
            mac::CFBundleGetFunctionPointerForName(dispatcherBundle, "RecordingDispatcherReset"))(answer);
        return reinterpret_cast<const char* (*)()>(
            mac::CFBundleGetFunctionPointerForName(dispatcherBundle, "RecordingDispatcherLog"));
    }

    protools::DSICardRecord card{nullptr, 21, 0};
    protools::DSIShellRecord standard{};
    DSIDSPRecord chips[3]{};
    mac::CFBundleRef bundle = nullptr;
    mac::CFBundleRef dispatcherBundle = nullptr;
    mac::CFBundleRef productBundle = nullptr;
    std::unique_ptr<ChipWriteReports> writeReports;
};

// ---- attaching and giving back ------------------------------------------------------

TEST_F(DSPObjectTest, InitializeCopiesTheRecordAndMakesTheShell) {
    chips[0].info.infoWord32 = 32;
    chips[0].info.infoWord44 = 44;
    chips[0].info.hostPort[protools::kHostPortControl] = 0x03;
    {
        // Direct mode reads the record's fields itself. That is why no DSI call is logged, and why
        // initialising costs two pauses.
        SteppedDSP direct(dsi);
        EXPECT_EQ(direct.Initialize(&chips[0]), 0);
        ASSERT_NE(direct.GetHostPort(), nullptr);
        // The object's own copy of the registers, with control bit 0 cleared.
        EXPECT_EQ(direct.GetHostPort()[protools::kHostPortControl], 0x02);
        EXPECT_EQ(chips[0].info.hostPort[protools::kHostPortControl], 0x03);
        EXPECT_EQ(direct.pauses, 2);
        EXPECT_EQ(direct.GetInfoWord32(), 32);
        EXPECT_EQ(direct.GetInfoWord44(), 44);
        EXPECT_EQ(direct.GetDSP(), &chips[0]);
        const protools::DSIShell shell = direct.GetShell();
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->shellID, fourCC("Digi"));
        EXPECT_EQ(shell->isStandard, 1);
        EXPECT_EQ(shell->dspCode, nullptr);
        EXPECT_EQ(shell->hostCodeHandler, &CDSP::GetShellHostCallback);
        EXPECT_EQ(shell->maxLocation, 0u);
        EXPECT_EQ(callLog(), "");   // the records themselves, no DSI call
    }
    accessors();
    {
        // Accessor mode keeps no register copy. It makes its shell through the DSI calls below,
        // and the shell ID is logged as the decimal value of "Digi". The shell is freed along with
        // the object, which brings the live count back to 0.
        CDSP object;
        EXPECT_EQ(object.Initialize(&chips[0]), 0);
        EXPECT_EQ(object.GetHostPort(), nullptr);
        EXPECT_EQ(object.GetInfoWord44(), 44);
        EXPECT_EQ(dsi->liveShells(), 1);
        EXPECT_EQ(callLog(),
                  "DsiGetDSPInfoRecord\nDsiGetCardTypeFromDSP\nDsiCreateShell\nDsiSetShellID 1147758441\n"
                  "DsiSetShellIsStandard 1\nDsiSetShellDSPCode\nDsiSetShellHostCodeHandler\n"
                  "DsiSetShellMaxLocation 0\n");
    }
    EXPECT_EQ(dsi->liveShells(), 0);
    // A failure anywhere in making the shell is returned by Initialize.
    dsi->script.setAnswer("DsiSetShellMaxLocation", -9);
    CDSP failing;
    EXPECT_EQ(failing.Initialize(&chips[0]), -9);
    CDSP none;
    // A null chip is accepted, and no shell is made.
    EXPECT_EQ(none.Initialize(nullptr), 0);
    EXPECT_EQ(none.GetShell(), nullptr);
}

TEST_F(DSPObjectTest, UninitializeRunsTheStandardShellWithoutClient) {
    // The chip starts with no shell and a client set. Giving it back must reinstate the standard
    // shell and clear both client fields.
    chips[0].shell = nullptr;
    chips[0].client = 5;
    chips[0].clientValue = 6;
    {
        SteppedDSP direct(dsi);
        attach(direct, chips[0]);
        const int64_t before = direct.pauses;
        EXPECT_EQ(direct.Uninitialize(), 0);
        // In direct mode, giving the chip back costs one pause, and the object still keeps its
        // chip.
        EXPECT_EQ(direct.pauses - before, 1);
        EXPECT_EQ(chips[0].shell, &standard);
        EXPECT_EQ(chips[0].client, 0);
        EXPECT_EQ(chips[0].clientValue, 0);
        EXPECT_EQ(direct.GetDSP(), &chips[0]);
        EXPECT_EQ(callLog(), "GetShellList\nDsiLoadShell\n");
    }
    accessors();
    CDSP object;
    ASSERT_EQ(object.Initialize(&chips[1]), 0);
    dsi->script.clearLog();
    // In accessor mode, host bit 10 is cleared first and bit 9 is left at 1. The standard shell is
    // then loaded and the client value cleared.
    EXPECT_EQ(object.Uninitialize(), 0);
    EXPECT_EQ(dsi->hostBit(&chips[1], 10), 0);
    EXPECT_EQ(dsi->hostBit(&chips[1], 9), 1);
    uint8_t bit = 1;
    EXPECT_EQ(DsiCompatGetHostBit(&chips[1], 10, &bit), 0);
    EXPECT_EQ(bit, 0);
    EXPECT_EQ(callLog(), "DsiSetHostBit 10 0\nGetShellList\nDsiLoadShell\nDsiSetDSPClientVal\nDsiGetHostBit 10\n");
    // If the DSI refuses to load the shell, the refusal is thrown rather than returned.
    dsi->script.setAnswer("DsiLoadShell", -3);
    try {
        object.Uninitialize();
        ADD_FAILURE() << "the DSI's refusal was not thrown";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -3);
    }
    CDSP unattached;
    EXPECT_EQ(unattached.Uninitialize(), 0);
    // A reset chip has all its host bits set again.
    EXPECT_EQ(ResetDSP(&chips[1]), 0);
    EXPECT_EQ(dsi->hostBit(&chips[1], 10), 1);
    EXPECT_EQ(dsi->hostBit(&chips[1], 11), -1);
}

// All three chips are given a client, so none is free.
TEST_F(DSPObjectTest, FindFreeDSPAnswersTheFirstChipWithoutClient) {
    CDSP object;
    for (DSIDSPRecord& chip : chips) chip.client = 1;
    EXPECT_EQ(object.FindFreeDSP(), nullptr);
    chips[2].client = 0;
    EXPECT_EQ(object.FindFreeDSP(), &chips[2]);
    accessors();
    EXPECT_EQ(object.FindFreeDSP(), &chips[2]);
    // A failure to get the DSI's chip list is thrown.
    dsi->script.setAnswer("GetDSPList", -4);
    EXPECT_THROW(object.FindFreeDSP(), CDAEError);
}

// ---- programming the chip -------------------------------------------------------------

TEST_F(DSPObjectTest, LoadDSPCodeWithoutTheResourceFailsAndKeepsTheCurrentFile) {
    accessors();
    CDSP object;
    ASSERT_EQ(object.Initialize(&chips[0]), 0);
    const mac::ResFileRefNum callerFile = mac::CFBundleOpenBundleResourceMap(bundle);
    ASSERT_GT(callerFile, 0);
    dsi->script.clearLog();
    try {
        // The bundle holds only 'SACD' 2000, so 2001 is refused with -7061. The caller's current
        // resource file is restored, and no DSI call is made.
        object.LoadDSPCode(&bundle, 2001);
        ADD_FAILURE() << "a missing 'SACD' was not refused";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -7061);
    }
    EXPECT_EQ(mac::CurResFile(), callerFile);
    EXPECT_EQ(callLog(), "");
    // Without a bundle, or without a chip, nothing is done.
    object.LoadDSPCode(nullptr, 2000);
    CDSP unattached;
    unattached.LoadDSPCode(&bundle, 2000);
    EXPECT_EQ(callLog(), "");
    EXPECT_EQ(mac::CurResFile(), callerFile);
    mac::CFBundleCloseBundleResourceMap(bundle, callerFile);
}

TEST_F(DSPObjectTest, LoadDSPCodeResetsAChipOnAnotherShellAndBecomesItsClient) {
    accessors();
    // The chip runs a shell other than the standard one, which forces a reset before the standard
    // shell is loaded.
    protools::DSIShellRecord other{};
    chips[0].shell = &other;
    CDSP object;
    ASSERT_EQ(object.Initialize(&chips[0]), 0);
    dsi->script.clearLog();
    object.LoadDSPCode(&bundle, 2000);
    // A current resource file of 0 afterwards shows that the bundle's map was closed.
    EXPECT_EQ(mac::CurResFile(), 0);
    EXPECT_EQ(callLog(),
              "DsiSetShellDSPCode\nDsiGetDSPShell\nGetShellList\nDsiSetDSPClientVal\nResetDSP\nDsiLoadShell\n"
              "DsiSetDSPClientVal\nDsiLoadShell\nDsiSetShellDSPCode\n");
    // After loading, both the chip's client and its client value hold the object's own address,
    // and the chip runs the object's shell.
    const auto self = reinterpret_cast<intptr_t>(&object);
    EXPECT_EQ(chips[0].clientValue, self);
    EXPECT_EQ(chips[0].client, self);
    EXPECT_EQ(chips[0].shell, object.GetShell());
    EXPECT_EQ(transcript(chips[0]), "reset\n");
    // The resource went with the map: the shell keeps no address of it.
    EXPECT_EQ(object.GetShell()->dspCode, nullptr);

    // On the standard shell already: no reset.
    CDSP second;
    ASSERT_EQ(second.Initialize(&chips[1]), 0);
    dsi->script.clearLog();
    // When the chip already runs the standard shell, the same sequence runs without ResetDSP, and
    // the standard shell is loaded once.
    second.LoadDSPCode(&bundle, 2000);
    EXPECT_EQ(callLog(),
              "DsiSetShellDSPCode\nDsiGetDSPShell\nGetShellList\nDsiSetDSPClientVal\nDsiLoadShell\n"
              "DsiSetShellDSPCode\n");

    // A failed reset is thrown; the map is closed all the same.
    chips[2].shell = &other;
    CDSP third;
    ASSERT_EQ(third.Initialize(&chips[2]), 0);
    // A failing reset is thrown. The map is still closed, the shell keeps no code address, and the
    // chip's client value stays 0.
    dsi->script.setAnswer("ResetDSP", -11);
    try {
        third.LoadDSPCode(&bundle, 2000);
        ADD_FAILURE() << "the failed reset was not thrown";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -11);
    }
    EXPECT_EQ(mac::CurResFile(), 0);
    EXPECT_EQ(third.GetShell()->dspCode, nullptr);
    EXPECT_EQ(chips[2].clientValue, 0);
}

// ---- the host port, direct mode ---------------------------------------------------------

TEST_F(DSPObjectTest, DirectReceiveSignExtendsTheThreeBytes) {
    SteppedDSP object(dsi);
    attach(object, chips[0]);
    // Replies are three-byte values. 0x800001 has its top bit set and reads as 0x800001 -
    // 0x1000000 = -8388607, while 0x7FFFFF stays positive.
    dsi->queueReply(&chips[0], 0x800001);
    dsi->queueReply(&chips[0], 0x7FFFFF);
    EXPECT_EQ(object.ReceiveWord(), -8388607);
    EXPECT_EQ(object.ReceiveWord(), 8388607);
    dsi->queueReply(&chips[0], 0x123456);
    dsi->queueReply(&chips[0], 0xFEDCBA);
    int32_t words[2] = {};
    EXPECT_EQ(object.ReceiveWords(words, 2), 0);
    EXPECT_EQ(words[0], 0x123456);
    // The same rule holds for a block read: 0xFEDCBA - 0x1000000 = -0x012346.
    EXPECT_EQ(words[1], -0x012346);
    EXPECT_EQ(transcript(chips[0]), "reply 8388609\nreply 8388607\nreply 1193046\nreply 16702650\n");
}

TEST_F(DSPObjectTest, DirectSendWritesHighMiddleLowAndNeverTheTopByte) {
    SteppedDSP object(dsi);
    attach(object, chips[0]);
    const int64_t before = object.pauses;
    // Of 0x12345678, the byte 0x12 is never written. 0x34, 0x56 and 0x78 go to offsets 23, 27 and
    // 31, and the chip assembles 0x345678 = 3430008. The whole send takes five pauses.
    EXPECT_EQ(object.SendWord(0x12345678), 0);
    EXPECT_EQ(transcript(chips[0]), "write 23 52\nwrite 27 86\nwrite 31 120\nword 3430008\n");
    EXPECT_EQ(object.pauses - before, 5);
}

TEST_F(DSPObjectTest, HostCommandFiveIsVector23InBothModes) {
    {
        SteppedDSP direct(dsi);
        attach(direct, chips[0]);
        // Command 5 maps to vector 23. The vector register is written as 151, which is 23 with the
        // top bit set, and the chip then takes the command.
        EXPECT_EQ(direct.DoHostCommand(5), 0);
        EXPECT_EQ(transcript(chips[0]), "write 7 151\ncommand 23\n");
        EXPECT_EQ(direct.GetHostPort()[protools::kHostPortVector], 23);   // taken by the chip
    }
    accessors();
    CDSP object;
    ASSERT_EQ(object.Initialize(&chips[1]), 0);
    dsi->script.clearLog();
    EXPECT_EQ(object.DoHostCommand(5), 0);
    EXPECT_EQ(object.DoHostCommandOnEmptyHostPort(5), 0);
    // The accessor calls are handed the same vector 23. The transcript shows that each call
    // reached the chip.
    EXPECT_EQ(callLog(), "DsiDoHostCommand 23 1000000000\nDsiDoHostCommandOnEmptyHostPort 23 1000000000\n");
    EXPECT_EQ(transcript(chips[1]), "command 23\ncommand 23\n");
}

// A chip that never takes anything: the command is written once the wait has
// polled 1,000,001 times, and the operations say they ran out.
TEST_F(DSPObjectTest, DirectWaitsThatRunOutAreReported) {
    // The vector register starts busy and the chip is stalled, so every wait polls until it runs
    // out.
    chips[0].info.hostPort[protools::kHostPortVector] = 0x80 | 9;
    dsi->setStalled(&chips[0], true);
    SteppedDSP object(dsi);
    attach(object, chips[0]);
    const int64_t before = object.pauses;
    int64_t seenAfter = 0;
    object.onPause = [&] {
        if (!seenAfter && object.GetHostPort()[protools::kHostPortVector] == 151) seenAfter = object.pauses - before;
    };
    EXPECT_EQ(object.DoHostCommand(5), kDAEHostPortTimedOut);
    // A pause, 1,000,001 polls with a pause between each two, two pauses,
    // the write, and the pause that shows it to the chip.
    EXPECT_EQ(seenAfter, 1 + 1000000 + 2 + 1);
    object.onPause = nullptr;
    // A send and a command on an empty port also run out. A receive that runs out reads -1.
    EXPECT_EQ(object.SendWord(0x010203), kDAEHostPortTimedOut);
    EXPECT_EQ(object.ReceiveWord(), -1);
    EXPECT_EQ(object.DoHostCommandOnEmptyHostPort(1), kDAEHostPortTimedOut);
    // Nothing but the vector was written, and nothing was taken.
    EXPECT_EQ(transcript(chips[0]), "write 7 151\nwrite 7 147\n");
}

TEST_F(DSPObjectTest, DirectTransfersKeepTheirOrder) {
    SteppedDSP object(dsi);
    attach(object, chips[0]);
    // The chip answers once it has the data word.
    bool answered = false;
    object.onPause = [&] {
        if (!answered && transcript(chips[0]).find("word 66051") != std::string::npos) {
            dsi->queueReply(&chips[0], 77);
            answered = true;
        }
    };
    int32_t reply = 0;
    // The command goes first, then the three data bytes, and the reply is read last, once the chip
    // has taken the word.
    EXPECT_EQ(object.HostCommandThenData(2, 1, &reply, {0x010203}), 0);
    EXPECT_EQ(reply, 77);
    EXPECT_EQ(transcript(chips[0]),
              "write 7 148\ncommand 20\nwrite 23 1\nwrite 27 2\nwrite 31 3\nword 66051\nreply 77\n");
    const uint32_t data[] = {0x040506};
    const size_t before = transcript(chips[0]).size();
    // This operation runs the other way round: the data word is written and taken first, and the
    // command follows.
    EXPECT_EQ(object.DataListThenHostCommand(3, 0, nullptr, 1, data), 0);
    EXPECT_EQ(transcript(chips[0]).substr(before),
              "write 23 4\nwrite 27 5\nwrite 31 6\nword 263430\nwrite 7 149\ncommand 21\n");
}

TEST_F(DSPObjectTest, DirectModeWithoutAChipDoesNothing) {
    SteppedDSP object(dsi);
    // An object with no chip reads -1, returns 0 for every write, leaves the reply untouched, and
    // never pauses.
    EXPECT_EQ(object.ReceiveWord(), -1);
    EXPECT_EQ(object.SendWord(1), 0);
    EXPECT_EQ(object.DoHostCommand(1), 0);
    int32_t reply = 5;
    EXPECT_EQ(object.HostCommandThenData(1, 1, &reply, {1}), 0);
    EXPECT_EQ(reply, 5);
    EXPECT_EQ(object.pauses, 0);
}

// ---- the host port, accessor mode -----------------------------------------------------------

TEST_F(DSPObjectTest, AccessorModeMakesOneDSICallPerOperation) {
    accessors();
    CDSP object;
    ASSERT_EQ(object.Initialize(&chips[0]), 0);
    dsi->script.clearLog();
    // The replies are queued before any call is made, so each receive finds its word waiting.
    for (int32_t word : {0x00FFFF, 5, 6, 7}) dsi->queueReply(&chips[0], word);
    // In accessor mode the whole 32-bit value is passed to the DSI. The simulation keeps the low
    // 24 bits, 3430008.
    EXPECT_EQ(object.SendWord(0x12345678), 0);
    // 0x00FFFF has its top bit clear, so it reads as a positive 65535.
    EXPECT_EQ(object.ReceiveWord(), 0xFFFF);
    const uint32_t words[] = {1, 2};
    EXPECT_EQ(object.SendWords(words, 2), 0);
    int32_t received[2] = {};
    EXPECT_EQ(object.ReceiveWords(received, 2), 0);
    EXPECT_EQ(received[1], 6);
    int32_t reply = 0;
    EXPECT_EQ(object.DataThenHostCommand(1, 1, &reply, {9}), 0);
    EXPECT_EQ(reply, 7);
    // The card type comes from the card record, 21. GetVersion appears in no logged DSI call.
    EXPECT_EQ(object.GetCardType(), 21);
    EXPECT_EQ(object.GetVersion(), 2);
    EXPECT_EQ(callLog(),
              "DsiSendLo24of32 305419896 1000000000\nDsiGetLo24ofS32 1000000000\nDsiSendLo24of32Check 2 2000000000\n"
              "DsiGetLo24ofS32Check 2 2000000000\nDsiDoHostCommandWithDataList 19 1 1 1\nDsiGetCardTypeFromDSP\n");
    EXPECT_EQ(transcript(chips[0]),
              "word 3430008\nreply 65535\nword 1\nword 2\nreply 5\nreply 6\nword 9\ncommand 19\nreply 7\n");
    dsi->setStalled(&chips[0], true);
    // A stalled chip makes the send return the simulation's timeout code. A failed receive reads
    // as 0 here, where direct mode reads -1.
    EXPECT_EQ(object.SendWord(1), protools::sim::kTimedOut);
    EXPECT_EQ(object.ReceiveWord(), 0);   // a call that fails reads as 0
}

TEST_F(DSPObjectTest, ShellOperationsCallTheDSIInsideTheTransaction) {
    // Counts its lock and unlock calls so the test can check that each shell call is bracketed by
    // a pair.
    struct LoggingDSP final : CDSP {
        int32_t Lock() override {
            ++locks;
            return 0;
        }
        void Unlock() override { ++unlocks; }
        int locks = 0, unlocks = 0;
    } object;
    ASSERT_EQ(object.Initialize(&chips[0]), 0);
    dsi->script.clearLog();
    int32_t word = -1;
    EXPECT_EQ(object.GetYWord(12, &word), 0);
    EXPECT_EQ(word, 0);
    EXPECT_EQ(object.ChangePBits(1, 2, 3), 0);
    dsi->script.setAnswer("SExecute", -21);
    // Even the Execute that fails unlocks, which is why there are six locks and six unlocks for
    // six operations.
    EXPECT_EQ(object.Execute(-4), -21);
    EXPECT_EQ(object.SetOutputDelay(8), 0);
    EXPECT_EQ(object.ResumeShell(), 0);
    EXPECT_EQ(object.GetDSPCodeInfo(4, 0), 0);
    EXPECT_EQ(object.locks, 6);
    EXPECT_EQ(object.unlocks, 6);
    EXPECT_EQ(callLog(),
              "SGetYWord 12\nSChangePBits 1 2 3\nSExecute -4\nSSetOutputDelay 8\nSResumeShell\nSGetDSPCodeInfo 4\n");
}

// ---- host-code routines and the exported entry points ----------------------------------------------

TEST_F(DSPObjectTest, ShellHostCallbackAnswersRoutinesForItsSelectorsOnly) {
    accessors();
    CDSP object;
    ASSERT_EQ(object.Initialize(&chips[0]), 0);
    chips[0].clientValue = reinterpret_cast<intptr_t>(&object);
    // Selectors 255, 274 and 0x10000 + 256 have no routine.
    EXPECT_EQ(CDSP::GetShellHostCallback(255), 0);
    EXPECT_EQ(CDSP::GetShellHostCallback(274), 0);
    EXPECT_EQ(CDSP::GetShellHostCallback(0x10000 + 256), 0);
    // No Dispatcher in the bundle: the routine's own address.
    const intptr_t getXWord = CDSP::GetShellHostCallback(256);
    ASSERT_NE(getXWord, 0);
    dsi->script.clearLog();
    int32_t word = -1;
    // The routine finds the chip in the DSI's list, reads the chip's client value to get the
    // object, and then calls SGetXWord on it.
    EXPECT_EQ(reinterpret_cast<GetWordRoutine>(getXWord)(&chips[0], 5, &word), 0);
    EXPECT_EQ(callLog(), "GetDSPList\nDsiGetDSPClientVal\nSGetXWord 5\n");

    // A Dispatcher is asked for the routine, with kind 0 and the selector.
    const auto dispatcherLog = useRecordingDispatcher(7);
    // With the recording Dispatcher in place, the same routine address still comes back. The log
    // shows that the Dispatcher is asked only about 256, never about 255.
    EXPECT_EQ(CDSP::GetShellHostCallback(256), getXWord);
    EXPECT_EQ(CDSP::GetShellHostCallback(255), 0);
    EXPECT_STREQ(dispatcherLog(), "0 256\n");
    // Before InitShell it is asked with kind 1; a non-zero answer stands instead.
    const auto initShell = routineFor<ShellRoutine>(266);
    dsi->script.clearLog();
    EXPECT_EQ(initShell(&chips[0]), 7);
    EXPECT_EQ(dsi->script.callCount("SInitShell"), 0);
    // After a PauseShell that succeeds, it is asked with kind 2 and answers.
    const auto pauseShell = routineFor<ShellRoutine>(268);
    // After a successful PauseShell, the Dispatcher is asked with kind 2 and its answer, 7, is
    // returned. When SPauseShell fails with -4, the Dispatcher is not asked again and -4 is
    // returned.
    EXPECT_EQ(pauseShell(&chips[0]), 7);
    dsi->script.setAnswer("SPauseShell", -4);
    EXPECT_EQ(pauseShell(&chips[0]), -4);
    EXPECT_STREQ(dispatcherLog(), "0 256\n0 266\n1\n0 268\n2\n");

    // The product's own Dispatcher hands back the routines and leaves
    // InitShell and PauseShell to run.
    productBundle = bundleAt(ZARNET_BUNDLE_PATH);
    ASSERT_NE(productBundle, nullptr);
    SetPlugInBundleRef(productBundle);
    EXPECT_EQ(CDSP::GetShellHostCallback(256), getXWord);
    dsi->script.setAnswer("SPauseShell", 0);
    dsi->script.clearLog();
    EXPECT_EQ(routineFor<ShellRoutine>(266)(&chips[0]), 0);
    EXPECT_EQ(routineFor<ShellRoutine>(268)(&chips[0]), 0);
    EXPECT_EQ(dsi->script.callCount("SInitShell"), 1);
    // The count of three includes the two earlier PauseShell calls.
    EXPECT_EQ(dsi->script.callCount("SPauseShell"), 3);
}

TEST_F(DSPObjectTest, DispatcherAnswersOnlyKindZero) {
    // A null record answers 0. For a kind-0 record, the Dispatcher returns the routine word stored
    // in the record.
    EXPECT_EQ(Dispatcher(nullptr), 0);
    protools::DispatcherRecord record{1, protools::kDispatchRoutine, 256, 0x7f0012345678, nullptr, 0};
    EXPECT_EQ(Dispatcher(&record), 0x7f0012345678);
    for (int32_t kind : {1, 2, -1, 3}) {
        record.kind = kind;
        EXPECT_EQ(Dispatcher(&record), 0) << kind;
    }
}

// A chip's client value is used only when the DSI lists the chip and the
// value is a live DSP object: anything else counts as no object.
TEST_F(DSPObjectTest, EntryPointsAndRoutinesTrustOnlyListedChipsAndLiveObjects) {
    accessors();
    CDSP object;
    ASSERT_EQ(object.Initialize(&chips[0]), 0);
    // Chip 0 has no client value yet, so there is no object to read through.
    EXPECT_EQ(CDSPGetLoLong(&chips[0]), 0);   // no client value yet
    DSIDSPRecord stray{};
    stray.clientValue = reinterpret_cast<intptr_t>(&object);
    EXPECT_EQ(CDSPDoHostCommand(&stray, 5), 0);   // not in the DSI's list
    chips[1].clientValue = 0x1234;                 // no DSP object
    CDSPSendLoLong(&chips[1], 7);
    EXPECT_EQ(CDSPGetLoLong(&chips[1]), 0);
    {
        // Once the object has been destroyed, its address no longer counts as a live object.
        CDSP gone;
        chips[2].clientValue = reinterpret_cast<intptr_t>(&gone);
    }
    EXPECT_EQ(CDSPDoHostCommand(&chips[2], 5), 0);
    int32_t word = 0;
    EXPECT_EQ(routineFor<GetWordRoutine>(256)(&chips[1], 1, &word), 0);
    EXPECT_EQ(routineFor<ValueRoutine>(270)(&stray, 1), 0);
    EXPECT_EQ(CDSPGetLoLong(nullptr), 0);
    // None of the rejected cases reached the DSI.
    for (const char* call : {"DsiGetLo24ofS32", "DsiDoHostCommand", "DsiSendLo24of32", "SGetXWord", "SSetInputDelay"}) {
        EXPECT_EQ(dsi->script.callCount(call), 0) << call;
    }

    chips[0].clientValue = reinterpret_cast<intptr_t>(&object);
    dsi->queueReply(&chips[0], 0x800000);
    // The word 0x800000 reads as -8388608. 0xABCDEF is sent as 11259375, and routine 270 ends in
    // SSetInputDelay.
    EXPECT_EQ(CDSPGetLoLong(&chips[0]), -8388608);
    EXPECT_EQ(CDSPDoHostCommand(&chips[0], 5), 0);
    CDSPSendLoLong(&chips[0], 0xABCDEF);
    EXPECT_EQ(routineFor<ValueRoutine>(270)(&chips[0], 3), 0);
    EXPECT_EQ(transcript(chips[0]), "reply 8388608\ncommand 23\nword 11259375\n");
    EXPECT_EQ(dsi->script.callCount("SSetInputDelay"), 1);
    // The lookup's own failure is the routine's answer.
    dsi->script.setAnswer("DsiGetDSPClientVal", -8);
    EXPECT_EQ(routineFor<ValueRoutine>(270)(&chips[0], 3), -8);
}

// A group that counts its critical section.
class CountingGroup final : public CProcessGroupInterface {
public:
    // A group that counts how often it enters and leaves its critical section.
    int32_t GetIndexedTypeIDs(int32_t, uint32_t*, uint32_t*, uint32_t*) override { return 0; }
    int32_t EnterCriticalSection() override {
        ++entered;
        return 0;
    }
    int32_t LeaveCriticalSection() override {
        ++left;
        return 0;
    }
    int entered = 0, left = 0;
};

// An object whose X read throws a CDAEError and whose code-information read throws a standard
// exception.
class ThrowingDSP final : public CDSP {
public:
    int32_t GetXWord(uint32_t, int32_t*) override { throw CDAEError(-5); }
    int32_t GetDSPCodeInfo(int16_t, intptr_t) override { throw std::runtime_error("no information"); }
};

TEST_F(DSPObjectTest, MemoryRoutinesHoldTheGroupWhileDispatchLockingIsOn) {
    accessors();
    ThrowingDSP object;
    ASSERT_EQ(object.Initialize(&chips[0]), 0);
    chips[0].clientValue = reinterpret_cast<intptr_t>(&object);
    CountingGroup group;
    // The two globals are saved here and restored at the end, so other tests see them unchanged.
    CProcessGroupInterface* previousGroup = gProcessGroup;
    const int32_t previousLevel = gDispatchLockingLevel.load();
    gProcessGroup = &group;
    gDispatchLockingLevel = 1;
    int32_t word = 0;
    // The CDAEError passes out of the routine, but the group is entered and left once all the
    // same.
    EXPECT_THROW(routineFor<GetWordRoutine>(256)(&chips[0], 1, &word), CDAEError);
    EXPECT_EQ(group.entered, 1);
    EXPECT_EQ(group.left, 1);
    EXPECT_EQ(routineFor<GetWordRoutine>(257)(&chips[0], 1, &word), 0);
    EXPECT_EQ(group.entered, 2);
    EXPECT_EQ(group.left, 2);
    // Routine 262 does not take the group.
    EXPECT_EQ(routineFor<ValueRoutine>(262)(&chips[0], 1), 0);   // no DSP memory: no group
    gDispatchLockingLevel = 0;
    // At locking level 0, even a memory routine leaves the group alone.
    EXPECT_EQ(routineFor<GetWordRoutine>(258)(&chips[0], 1, &word), 0);
    EXPECT_EQ(group.entered, 2);
    // Any other exception is caught and returned as -1.
    EXPECT_EQ(routineFor<CodeInfoRoutine>(273)(&chips[0], 1, 0), -1);   // any exception
    gProcessGroup = previousGroup;
    gDispatchLockingLevel = previousLevel;
}

// ---- a chip on a thread of its own (run under ThreadSanitizer) ------------------------------------

class DSPChipThreads : public DSPObjectTest {};

TEST_F(DSPChipThreads, AChipSteppedOnItsOwnThreadTakesTheCommandAndTheWord) {
    // A plain object, so no pause steps the chip. Only the chip's own thread moves it.
    CDSP object;
    attach(object, chips[0]);
    std::atomic<bool> done{false};
    std::thread chip([&] {
        while (!done.load()) dsi->stepChip(&chips[0]);
    });
    EXPECT_EQ(object.DoHostCommand(5), 0);
    EXPECT_EQ(object.SendWord(0x0A0B0C), 0);
    // The transcript is polled for up to ten seconds. "write 31 12" is the low byte, 0x0C, of the
    // sent word.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string seen;
    while (std::chrono::steady_clock::now() < deadline) {
        seen = transcript(chips[0]);
        if (seen.find("command 23") != std::string::npos && seen.find("write 31 12") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The chip thread is stopped and joined before the checks, so it no longer touches the chip
    // when the assertions run.
    done = true;
    chip.join();
    EXPECT_NE(seen.find("command 23"), std::string::npos) << seen;
    EXPECT_NE(seen.find("write 31 12"), std::string::npos) << seen;
}

}  // namespace
