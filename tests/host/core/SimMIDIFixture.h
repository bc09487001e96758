// A fixture with the simulated engine loaded and bound through the plug-in's
// library access, and the control of its direct MIDI client service.
#pragma once

#include <dlfcn.h>

#include <cstring>

#include "host/core/HostLibraryStubs.h"
#include "tests/host/core/SimFrameworks.h"

class SimMIDITest : public SimFrameworksTest {
protected:
    void SetUp() override {
        SimFrameworksTest::SetUp();
        ASSERT_NE(provideEngine(), nullptr);
        ASSERT_EQ(LoadDAELibAccess(), 0);
        auto control = reinterpret_cast<protools::sim::MIDIClientControlProc>(
            dlsym(engineLibrary, protools::sim::kMIDIClientControlSymbol));
        ASSERT_NE(control, nullptr);
        midi = control();
    }

    // Registers `block` as the plug-in's wrapper does: the block as both
    // node arguments and an identity record naming the process.
    static int32_t registerClient(int32_t version, protools::ProcessMIDIBlock* block, int32_t processID = 7) {
        protools::SFicPlugInSpec plugInSpec{};
        plugInSpec.manufacturerID = fourCC("XXXX");
        plugInSpec.processID = processID;
        return FicRegisterDirectMIDIClient(version, block, &plugInSpec, block);
    }

    static protools::MIDIPacket packet(int32_t frame, uint8_t status, uint8_t data1, uint8_t data2) {
        protools::MIDIPacket p;
        std::memset(&p, 0, sizeof p);
        p.frameOffset = frame;
        p.data[0] = status;
        p.data[1] = data1;
        p.data[2] = data2;
        return p;
    }

    protools::sim::MIDINodeInfo node(protools::DirectMIDIClient* client, int32_t index) const {
        protools::sim::MIDINodeInfo info{};
        EXPECT_TRUE(midi->nodeInfo(client, index, &info));
        return info;
    }

    int32_t calls(const char* function) const { return engine->script.callCount(function); }

    const protools::sim::MIDIClientControl* midi = nullptr;
};
