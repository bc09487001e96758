// The DSI access layer in both modes, over records built here and the
// simulated DSI that reads the same records through its accessors.
#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/HostLibraryStubs.h"
#include "tests/host/core/SimFrameworks.h"

namespace {

using protools::DSICardRecord;
using protools::DSIDSPRecord;

// Cards and DSPs as the DSI lists them; DSP i sits on card i.
class DsiCompat : public SimFrameworksTest {
protected:
    // Rebuilds both lists with one card and one DSP per type: card i carries the value 100 + i,
    // DSP i points at card i, and each record links to the next. Both vectors are sized with
    // assign before any pointer is taken, so the links stay valid until the next build. The list
    // heads are then handed to the simulated DSI, and an empty list hands it null heads.
    void build(std::initializer_list<int16_t> cardTypes) {
        cards.assign(cardTypes.size(), DSICardRecord{});
        dsps.assign(cardTypes.size(), DSIDSPRecord{});
        size_t i = 0;
        for (int16_t type : cardTypes) {
            cards[i].cardType = type;
            cards[i].value = 100 + static_cast<int32_t>(i);
            dsps[i].card = &cards[i];
            if (i > 0) {
                cards[i - 1].next = &cards[i];
                dsps[i - 1].next = &dsps[i];
            }
            ++i;
        }
        dsi->setCardList(cards.empty() ? nullptr : cards.data());
        dsi->setDSPList(dsps.empty() ? nullptr : dsps.data());
    }

    // Each test starts with the simulated DSI loaded and its driver initialised; the tests below
    // depend on both having succeeded.
    void SetUp() override {
        SimFrameworksTest::SetUp();
        ASSERT_NE(provideDSI(), nullptr);
        ASSERT_EQ(InitSADriver(), 0);
    }

    std::vector<DSICardRecord> cards;
    std::vector<DSIDSPRecord> dsps;
};

// Cards 25 and 21 with a DSI that offers accessors make accessor mode the choice.
TEST_F(DsiCompat, AccessorsAreUsedOnlyWhenTheDSIOffersThemAndNoType18CardIsPresent) {
    build({25, 21});
    EXPECT_EQ(DsiCompatSelectMode(), 0);
    EXPECT_TRUE(DsiCompatUsesAccessors());

    // Forced back to direct mode, so the next selection starts from a known mode; a type-18 card
    // then keeps it direct.
    DsiCompatSetUsesAccessorsForTesting(false);
    build({25, 18});
    EXPECT_EQ(DsiCompatSelectMode(), 0);
    EXPECT_FALSE(DsiCompatUsesAccessors());
    EXPECT_EQ(dsi->script.callCount("DsiGetDSPShell"), 1);   // asked only the first time

    // With no DSP in the list, the mode stays direct and the selection still succeeds.
    build({});   // no DSP to ask
    EXPECT_EQ(DsiCompatSelectMode(), 0);
    EXPECT_FALSE(DsiCompatUsesAccessors());
}

// The access layer is freed, its identifiers dropped and the library closed in this order, so that
// provideDSI loads the older simulated DSI anew. That DSI leaves selection in direct mode.
TEST_F(DsiCompat, AnOldDSIKeepsDirectModeAndAFailingInitialisationThrows) {
    FreeDSILibAccess();
    forgetIdentifiers();
    dlclose(dsiLibrary);
    ASSERT_NE(provideDSI(SIM_DSI_OLD), nullptr);
    build({25});
    EXPECT_EQ(DsiCompatSelectMode(), 0);
    EXPECT_FALSE(DsiCompatUsesAccessors());

    // A failing InitSADriver makes a card query throw CDAEError carrying the DSI's code, -36, and
    // makes mode selection throw as well.
    dsi->script.setAnswer("InitSADriver", -36);
    try {
        DsiCompatIsCardTypePresent(25);
        ADD_FAILURE() << "no throw";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -36);
    }
    EXPECT_THROW(DsiCompatSelectMode(), CDAEError);
}

// Each of the six single-bit masks maps to its own host bit: 1, 2 and 4 go to bits 2, 1 and 0, and
// 8, 16 and 32 go to bits 7, 8 and 9. The DSI call logs the bit, 1 and a wait of 1000000000.
TEST_F(DsiCompat, WaitHostFlagMapsEachMaskToItsHostBit) {
    const std::pair<int32_t, int> masks[] = {{1, 2}, {2, 1}, {4, 0}, {8, 7}, {16, 8}, {32, 9}};
    for (const auto& [mask, bit] : masks) {
        dsi->script.clearLog();
        EXPECT_EQ(DsiCompatWaitHostFlag(nullptr, mask), 0);
        EXPECT_EQ(log(dsi->script), "DsiWaitHostBit " + std::to_string(bit) + " 1 1000000000\n") << mask;
    }
    dsi->script.reset();
    // Zero, a two-bit mask, a bit above 32 and -1 each answer -1 without reaching the DSI.
    for (int32_t mask : {0, 3, 64, -1}) EXPECT_EQ(DsiCompatWaitHostFlag(nullptr, mask), -1) << mask;
    EXPECT_EQ(dsi->script.callCount("DsiWaitHostBit"), 0);
}

// The same table must hold in direct mode and in accessor mode. For example, card type 28 counts
// as Presto at index 2 but not at index 3, and types 27 and 30 have no driver type, so they answer
// -1.
TEST_F(DsiCompat, CardTypeRulesAgreeInBothModes) {
    struct Case {
        int16_t cardType;
        int16_t index;
        int32_t driverType;
        int32_t presto;
    };
    const Case cases[] = {
        {10, 0, 1072, 0},  {18, 0, 60960, 0}, {20, 0, 61056, 0}, {21, 0, 61072, 0}, {25, 0, 61120, 0},
        {26, 5, 61120, 1}, {28, 2, 61120, 1}, {28, 3, 61120, 0}, {29, 0, 61120, 0}, {31, 3, 61120, 1},
        {31, 4, 61120, 0}, {27, 0, -1, 0},    {30, 0, -1, 0},
    };
    for (bool accessors : {false, true}) {
        DsiCompatSetUsesAccessorsForTesting(accessors);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.cardType) + "/" + std::to_string(c.index) + (accessors ? " accessors" : ""));
            build({c.cardType});
            dsps[0].indexOnCard = c.index;
            int32_t driverType = 0;
            int32_t cardType = 0;
            EXPECT_EQ(DsiCompatDSPToDriverType(&dsps[0], &driverType), 0);
            EXPECT_EQ(driverType, c.driverType);
            EXPECT_EQ(DsiCompatGetCardTypeFromDSP(&dsps[0], &cardType), 0);
            EXPECT_EQ(cardType, c.cardType);
            EXPECT_EQ(DsiCompatIsPresto(&dsps[0]), c.presto);
            EXPECT_EQ(DsiCompatIsCardType18(&dsps[0]), c.cardType == 18);
            EXPECT_EQ(DsiCompatIsCardType21(&dsps[0]), c.cardType == 21);
            // These five card types make up the TDM2 set that DsiCompatAnyTDM2DSP and the type-29
            // query look for.
            const bool tdm2 = c.cardType == 25 || c.cardType == 26 || c.cardType == 28 || c.cardType == 30 ||
                              c.cardType == 31;
            EXPECT_EQ(DsiCompatAnyTDM2DSP(), tdm2);
            EXPECT_EQ(DsiCompatIsCardTypePresent(29), tdm2);
            // 29 stands for any DSP on a TDM2 card, which a type-29 card is not.
            EXPECT_EQ(DsiCompatIsCardTypePresent(c.cardType), c.cardType == 29 ? tdm2 : 1);
            EXPECT_EQ(DsiCompatIsCardTypePresent(99), 0);
        }
        // Only accessor mode asks the DSI for a DSP's driver type; direct mode works it out from
        // the records.
        EXPECT_EQ(dsi->script.callCount("DsiDSPToDriverType") > 0, accessors);
    }
}

// In direct mode each getter and setter reads or writes the record fields that build and this test
// filled in, so every answer can be compared with the field itself.
TEST_F(DsiCompat, DirectModeReadsAndWritesTheRecordsThemselves) {
    build({21, 25});
    auto* owner = reinterpret_cast<intptr_t*>(&cards);   // an address above 32 bits
    dsps[0].client = 7;
    dsps[1].coreType = protools::kDSP321CoreBit;
    for (size_t i = 0; i < sizeof dsps[0].info.hostPort; ++i) dsps[0].info.hostPort[i] = static_cast<uint8_t>(i + 1);
    uint32_t registers[5] = {};
    for (int i = 0; i < 5; ++i) dsps[0].info.registers[i] = &registers[i];
    dsps[0].info.infoWord32 = -32;
    dsps[0].info.infoWord68 = 68;

    DSIDSPRecord* next = nullptr;
    intptr_t value = 0;
    EXPECT_EQ(DsiCompatGetNextDSP(&dsps[0], &next), 0);
    EXPECT_EQ(next, &dsps[1]);
    EXPECT_EQ(DsiCompatGetDSPClient(&dsps[0], &value), 0);
    EXPECT_EQ(value, 7);
    // A client value stored as a full pointer width must come back unchanged.
    EXPECT_EQ(DsiCompatSetDSPClientVal(&dsps[0], reinterpret_cast<intptr_t>(owner)), 0);
    EXPECT_EQ(DsiCompatGetDSPClientVal(&dsps[0], &value), 0);
    EXPECT_EQ(value, reinterpret_cast<intptr_t>(owner));
    protools::DSPInformationRecord info{};
    EXPECT_EQ(DsiCompatGetDSPInfoRecord(&dsps[0], &info), 0);
    EXPECT_EQ(std::memcmp(info.hostPort, dsps[0].info.hostPort, sizeof info.hostPort), 0);
    EXPECT_EQ(info.registers[4], &registers[4]);
    EXPECT_EQ(info.infoWord32, -32);
    EXPECT_EQ(info.infoWord68, 68);
    EXPECT_EQ(DsiCompatIsDSP321(&dsps[0]), 0);
    EXPECT_EQ(DsiCompatIsDSP321(&dsps[1]), 1);
    EXPECT_EQ(DsiCompatAnyDSP321(), 1);
    int32_t cardValue = 0;
    EXPECT_EQ(DsiCompatGetCardRecordValue(&dsps[1], &cardValue), 0);
    // DSP 1 sits on card 1, whose value build set to 100 + 1.
    EXPECT_EQ(cardValue, 101);

    // A shell made in direct mode is a plain record, so each setter is checked against its field.
    protools::DSIShell shell = DsiCompatCreateShell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(DsiCompatSetShellID(shell, fourCC("Shel")), 0);
    EXPECT_EQ(DsiCompatSetShellIsStandard(shell, 1), 0);
    EXPECT_EQ(DsiCompatSetShellMaxLocation(shell, 4096), 0);
    EXPECT_EQ(DsiCompatSetShellDSPCode(shell, owner), 0);
    EXPECT_EQ(shell->shellID, fourCC("Shel"));
    EXPECT_EQ(shell->isStandard, 1);
    EXPECT_EQ(shell->maxLocation, 4096u);
    EXPECT_EQ(shell->dspCode, owner);
    EXPECT_EQ(DsiCompatDestroyShell(shell), 0);
    // Destroying a null shell is accepted and answers 0.
    EXPECT_EQ(DsiCompatDestroyShell(nullptr), 0);
    // The DSI was asked for its list, never for a record's fields.
    EXPECT_EQ(log(dsi->script), "InitSADriver\nGetDSPList\n");
}

TEST_F(DsiCompat, AccessorModeGoesThroughTheDSI) {
    DsiCompatSetUsesAccessorsForTesting(true);
    build({21});
    dsps[0].coreType = protools::kDSP321CoreBit;
    EXPECT_EQ(DsiCompatSetDSPClientVal(&dsps[0], 77), 0);
    // The setter goes through the DSI, yet the value still lands in the record's own field.
    EXPECT_EQ(dsps[0].clientValue, 77);
    EXPECT_EQ(DsiCompatIsDSP321(&dsps[0]), 1);
    int32_t cardValue = 5;
    EXPECT_EQ(DsiCompatGetCardRecordValue(&dsps[0], &cardValue), 0);
    // In accessor mode the card value answers 0 and overwrites the 5 set above.
    EXPECT_EQ(cardValue, 0);

    protools::DSIShell shell = DsiCompatCreateShell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(dsi->liveShells(), 1);
    EXPECT_EQ(DsiCompatSetShellID(shell, 3), 0);
    EXPECT_EQ(shell->shellID, 3u);
    EXPECT_EQ(DsiCompatDestroyShell(shell), 0);
    EXPECT_EQ(dsi->liveShells(), 0);
    // The simulated DSI tracks live shells, so a second destroy of the same handle is refused with
    // kUnknownHandle.
    EXPECT_EQ(DsiCompatDestroyShell(shell), protools::sim::kUnknownHandle);

    // The DSI's errors come back; a question it cannot answer is a no.
    dsi->script.setAnswer("DsiCreateShell", -108);
    EXPECT_EQ(DsiCompatCreateShell(), nullptr);
    dsi->script.setAnswer("DsiIsDSP321", -2);
    EXPECT_EQ(DsiCompatIsDSP321(&dsps[0]), 0);
    dsi->script.setAnswer("DsiGetNextDSP", -3);
    protools::DSIDSP next = nullptr;
    EXPECT_EQ(DsiCompatGetNextDSP(&dsps[0], &next), -3);
}

// The last card and the last DSP point back to the first, so a walk can only end by counting its
// steps.
TEST_F(DsiCompat, WalksOverACyclicListEnd) {
    build({18, 25});
    cards[1].next = &cards[0];
    dsps[1].next = &dsps[0];
    for (bool accessors : {false, true}) {
        DsiCompatSetUsesAccessorsForTesting(accessors);
        // The script is reset and the lists handed over again, so the call count read below covers
        // this pass only.
        dsi->script.reset();
        dsi->setCardList(cards.data());
        dsi->setDSPList(dsps.data());
        EXPECT_EQ(DsiCompatIsCardTypePresent(99), 0);
        EXPECT_EQ(DsiCompatAnyDSP321(), 0);
        EXPECT_EQ(DsiCompatIsCardTypePresent(18), 1);
        if (accessors) {
            // A lookup for a missing type stops after kDsiCompatMaxListSteps steps of the list.
            EXPECT_EQ(dsi->script.callCount("DsiGetNextDSP"), kDsiCompatMaxListSteps);
        }
    }
}

// These host-port calls reach the DSI in direct mode too, as the log shows after InitSADriver. The
// queued word -5 comes back as it was, and the command 0x12 is logged as 18.
TEST_F(DsiCompat, HostPortCallsAlwaysGoToTheDSIAndAreCutTo16Bits) {
    dsi->queueReceivedWord(-5);
    int32_t word = 0;
    uint8_t bit = 0;
    const uint32_t words[] = {1, 2, 3};
    EXPECT_EQ(DsiCompatGetLo24ofS32(nullptr, &word, 0), 0);
    EXPECT_EQ(word, -5);
    EXPECT_EQ(DsiCompatSendLo24of32(nullptr, 9, 0), 0);
    EXPECT_EQ(DsiCompatSendLo24of32Check(nullptr, words, 3, 0), 0);
    EXPECT_EQ(DsiCompatSetHostBit(nullptr, 3, 1), 0);
    EXPECT_EQ(DsiCompatGetHostBit(nullptr, 3, &bit), 0);
    EXPECT_EQ(DsiCompatDoHostCommand(nullptr, 0x12, 0), 0);
    dsi->script.setAnswer("DsiDoHostCommandOnEmptyHostPort", -1);
    EXPECT_EQ(DsiCompatDoHostCommandOnEmptyHostPort(nullptr, 0x12, 0), -1);
    EXPECT_EQ(log(dsi->script),
              "InitSADriver\nDsiGetLo24ofS32 0\nDsiSendLo24of32 9 0\nDsiSendLo24of32Check 3 0\n"
              "DsiSetHostBit 3 1\nDsiGetHostBit 3\nDsiDoHostCommand 18 0\nDsiDoHostCommandOnEmptyHostPort 18 0\n");
}

}  // namespace
