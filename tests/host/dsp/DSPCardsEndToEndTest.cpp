// DSP cards end to end: the group's real factory makes the DSP object for a
// chip the simulated DSP manager's type is handed by the host (PtModule's
// scripted requests give out the simulated DSI's record), programs it, and
// a process placed on it, connected, disconnected and deleted leaves its
// messages in the chip's transcript; a chip of each family, in both modes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <typeinfo>

#include "host/core/DigiLibAccess.h"
#include "host/core/DsiCompat.h"
#include "host/dsp/DSPChips.h"
#include "tests/host/dsp/ChipStepping.h"
#include "tests/host/dsp/DSPFixture.h"

namespace {

using protools::host::PtModule;

struct Card {
    const char* name;
    int16_t cardType;
    int16_t indexOnCard;
    uint32_t coreType;
    const std::type_info* made;
    int32_t messageCommand;   // host command 13 as the chip takes it
    int32_t initCommand;      // host command 0
    int32_t startCommand;     // host command 1
    int32_t portBase;
    int32_t nullInput;
    int32_t nullOutput;
};

void PrintTo(const Card& card, std::ostream* out) { *out << card.name; }

const Card kCards[] = {
    {"Type18", 18, 0, 0, &typeid(CProcessDSP), 31, 18, 19, 65472, 63, 63},
    {"Onyx", 21, 0, 0, &typeid(COnyxChipDSP), 142, 116, 118, 8389056, 63, 63},
    {"Presto", 26, 1, 0, &typeid(CPrestoChipDSP), 174, 148, 150, 8394752, 511, 510},
    {"DSP321", 28, 3, protools::kDSP321CoreBit, &typeid(C321ChipDSP), 71, 58, 59, 8394752, 511, 510},
};

class DSPCardsEndToEnd : public DSPFixture, public ::testing::WithParamInterface<std::tuple<Card, bool>> {
protected:
    void SetUp() override {
        DSPFixture::SetUp();
        initializeDSPGroup();
        ASSERT_EQ(LoadDAELibAccess(), 0);
        const Card& c = card();
        cardRecord = {nullptr, c.cardType, 0};
        chip.card = &cardRecord;
        chip.indexOnCard = c.indexOnCard;
        chip.coreType = c.coreType;
        chip.shell = &standard;
        dsi->setCardList(&cardRecord);
        dsi->setDSPList(&chip);
        dsi->setShellList(&standard);
        DsiCompatSetUsesAccessorsForTesting(std::get<1>(GetParam()));
        dspGroup->realFactory = true;
        dspGroup->codeResourceID = 2000;
        manager->installManager(true);
        stepping = std::make_unique<ChipStepping>(dsi);
    }
    void TearDown() override {
        stepping.reset();
        DSPFixture::TearDown();
    }

    const Card& card() const { return std::get<0>(GetParam()); }
    // What the chip took since the last look.
    std::string events() {
        const std::string all = dsi->transcript(&chip);
        const std::string since = all.substr(mark);
        mark = all.size();
        return chipEvents(since);
    }
    // One message as the chip takes it.
    std::string message(std::initializer_list<int32_t> words) {
        std::string text = "command " + std::to_string(card().messageCommand);
        for (int32_t word : words) text += " word " + std::to_string(word & 0xFFFFFF);
        return text;
    }

    protools::DSICardRecord cardRecord{};
    protools::DSIShellRecord standard{};
    protools::DSIDSPRecord chip{};
    size_t mark = 0;
    std::unique_ptr<ChipStepping> stepping;
};

TEST_P(DSPCardsEndToEnd, AProcessPlacedConnectedAndDeletedSpeaksToItsChip) {
    const Card& c = card();
    // The host hands out the chip, its driver value, a port pair and a port.
    PtModule::setRequestValues(10, {reinterpret_cast<intptr_t>(&chip), 0x77});
    PtModule::setRequestValues(15, {0x99});
    PtModule::setRequestValues(12, {5, 6});
    PtModule::setRequestValues(19, {7});
    typeA->setupMode = 2;
    typeA->properties[35] = 1;

    int32_t id = 0;
    ASSERT_EQ(typeA->CreateProcess(&id), 0);   // registered with the DSP manager
    TestDSPProcess* process = typeA->Process(id);
    ASSERT_NE(process, nullptr);

    // Placing: the type loads the chip through the factory's object.
    IProcessType2* typeFace = typeA;
    CProcessDSP* dsp = nullptr;
    ASSERT_EQ(typeFace->FindOrLoadDSPGuarded(&dsp), 0);
    ASSERT_NE(dsp, nullptr);
    EXPECT_TRUE(typeid(*dsp) == *c.made) << typeid(*dsp).name();
    EXPECT_EQ(dsp->GetDSP(), &chip);
    EXPECT_EQ(dsp->GetDriverValue(), 0x99);
    EXPECT_EQ(chip.clientValue, reinterpret_cast<intptr_t>(dsp));
    EXPECT_EQ(chip.shell, dsp->GetShell());
    int16_t first = 0, second = 0;
    dsp->GetPortPair(&first, &second);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 6);
    EXPECT_EQ(events(), message({8, -1, -1, 5 + c.portBase, 6 + c.portBase}) + " " +
                            message({7, -1, -1, 7 + c.portBase}));

    IProcess2* face = process;
    ASSERT_EQ(face->ActivateWithBarrier(dsp), 0);
    EXPECT_EQ(process->GetInstanceIndex(), 1);
    EXPECT_EQ(dsp->GetUseCount(), 1);
    const int32_t typeIndex = typeA->Index();

    // Connecting and disconnecting: the type and instance index, the host's
    // input or output number and port.
    process->ConnectInput(1, 9);
    process->ConnectOutput(2, 3);
    process->DisconnectInput(1);
    process->DisconnectOutput(2);
    EXPECT_EQ(events(), message({1, typeIndex, 1, 1, 9 + c.portBase}) + " " +
                            message({2, typeIndex, 1, 2, 3 + c.portBase}) + " " +
                            message({1, typeIndex, 1, 1, c.nullInput + c.portBase}) + " " +
                            message({2, typeIndex, 1, 2, c.nullOutput + c.portBase}));

    // The host's DSP software reaches the object through the chip: the
    // shell's request to start, and an exported entry point.
    using ShellRoutine = int16_t (*)(protools::DSIDSP);
    const auto startShell = reinterpret_cast<ShellRoutine>(CDSP::GetShellHostCallback(267));
    ASSERT_NE(startShell, nullptr);
    EXPECT_EQ(startShell(&chip), 0);
    CDSPSendLoLong(&chip, 0x123456);
    EXPECT_EQ(events(), "command " + std::to_string(c.startCommand) + " word 1193046");

    // Deleting: the last process gone, the shell is initialised again, and
    // the group gives the chip back to the DSI's standard shell.
    ASSERT_EQ(dspGroup->DeleteProcess(kDSPTypeA, id), 0);
    EXPECT_EQ(events(), "command " + std::to_string(c.initCommand));
    EXPECT_TRUE(dspGroup->DSPList()->empty());
    EXPECT_EQ(chip.clientValue, 0);
    EXPECT_EQ(chip.shell, &standard);
    EXPECT_EQ(typeA->Processes().size(), 0u);
    // Direct mode went through the registers: the command vector byte of the
    // byte-wide port, or the command register of the 32-bit one.
    if (!std::get<1>(GetParam())) {
        const std::string all = dsi->transcript(&chip);
        EXPECT_TRUE(all.find("write 7 ") != std::string::npos || all.find("register 2 ") != std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFamilyBothModes, DSPCardsEndToEnd,
                         ::testing::Combine(::testing::ValuesIn(kCards), ::testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Accessor" : "Direct");
                         });

}  // namespace
