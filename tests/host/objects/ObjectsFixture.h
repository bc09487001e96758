// A registry-serving host and a process double for the plug-in object
// tests: the host callback is the simulated host's, answering request 18
// with a registry the test can read, and the process double renders a gain
// from its input connections to its output connections.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "host/core/ProcessGroupInterface.h"
#include "host/effect/AdaptorPlugIn.h"
#include "host/effect/HostRegistry.h"
#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtRegistry.h"

class TestAdaptedProcess : public IAdaptorProcess {
public:
    // Both connection tables are sized to slots and start out empty; AdaptedConnectionCount
    // reports the size of the input table.
    explicit TestAdaptedProcess(int32_t slots = 48) : inTable(slots, nullptr), outTable(slots, nullptr) {}

    CProcess* AdaptedProcessPart() override { return reinterpret_cast<CProcess*>(&processPart); }
    // Writes a length-prefixed name cut to room characters, so "Stereo" with room 4 becomes length
    // 4 followed by "Ster"; a nonzero nameResult is returned before anything is written.
    int32_t GetAdaptedTypeName(unsigned char* text, int16_t room) override {
        if (nameResult != 0) return nameResult;
        const size_t length = name.size() < static_cast<size_t>(room) ? name.size() : static_cast<size_t>(room);
        text[0] = static_cast<unsigned char>(length);
        std::copy(name.begin(), name.begin() + static_cast<long>(length), text + 1);
        return 0;
    }
    // A selector with no entry in properties answers 0.
    int32_t GetAdaptedTypeProperty(int32_t selector) override {
        const auto found = properties.find(selector);
        return found == properties.end() ? 0 : found->second;
    }
    int16_t GetAdaptedNumInputs() override { return inputs; }
    int16_t GetAdaptedNumOutputs() override { return outputs; }
    int32_t GetAdaptedNumStems() override { return static_cast<int32_t>(stems.size()); }
    int32_t GetAdaptedStemInfo(int32_t index, int32_t words[3]) override {
        // A stem whose first word is negative answers -1 and leaves words unwritten.
        if (stems[static_cast<size_t>(index)][0] < 0) return -1;
        for (int i = 0; i < 3; ++i) words[i] = stems[static_cast<size_t>(index)][static_cast<size_t>(i)];
        return 0;
    }
    protools::HostConnection** AdaptedInputConnections() override { return inTable.data(); }
    protools::HostConnection** AdaptedOutputConnections() override { return outTable.data(); }
    int32_t AdaptedConnectionCount() override { return static_cast<int32_t>(inTable.size()); }

    // Output k gets input k (or the last input) times `gain`, for the
    // frames of input 1's connection.
    int32_t RenderAdaptedBlock(int32_t* count) override {
        // The thread, count and render tally are recorded, and onRender is run, before throws or
        // result can fail the block, so a failing block still counts as a render.
        renderThread = std::this_thread::get_id();
        ++renders;
        countSeen = *count;
        if (onRender) onRender();
        if (throws) throw std::runtime_error("render failed");
        if (result != 0) return result;
        const protools::HostConnection* first = inTable[0];
        // Input 1's frame count sets the length of every output; with no input 1 connection no
        // samples are written.
        const int32_t frames = first ? first->frames : 0;
        framesSeen = frames;
        for (int16_t k = 0; k < outputs; ++k) {
            protools::HostConnection* out = outTable[static_cast<size_t>(k)];
            // Outputs beyond the inputs reuse the last input: with one input and two outputs,
            // output 2 reads input 1.
            const protools::HostConnection* in = inTable[static_cast<size_t>(k < inputs ? k : inputs - 1)];
            // An output is skipped when either side lacks a connection or a buffer.
            if (!out || !out->buffer || !in || !in->buffer) continue;
            for (int32_t i = 0; i < frames; ++i) out->buffer[i] = gain * in->buffer[i];
        }
        return 0;
    }
    void SetAdaptedMetersUpdated() override { metersUpdated = true; }

    int processPart = 0;
    std::string name = "Stereo";
    int32_t nameResult = 0;
    std::map<int32_t, int32_t> properties;
    int16_t inputs = 2, outputs = 2;
    std::vector<std::array<int32_t, 3>> stems;
    std::vector<protools::HostConnection*> inTable, outTable;
    float gain = 0.5f;
    bool throws = false;
    int32_t result = 0;
    void (*onRender)() = nullptr;
    // Written on the render thread, read after the block's hand-over.
    int renders = 0;
    int32_t countSeen = -1;
    int32_t framesSeen = -1;
    bool metersUpdated = false;
    std::thread::id renderThread;
};

class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cached registry is forgotten and the script cleared before the registry is served
        // and the callback installed, so request 18 reaches this test's registry; TearDown undoes
        // these steps in reverse order.
        ForgetHostRegistry();
        protools::host::PtModule::clearScript();
        protools::host::PtModule::serveRegistry(&registry);
        gHostCallbackProc.store(&protools::host::PtModule::HostCallback);
    }
    void TearDown() override {
        gHostCallbackProc.store(nullptr);
        protools::host::PtModule::serveRegistry(nullptr);
        protools::host::PtModule::clearScript();
        ForgetHostRegistry();
    }

    // Counts only the recorded requests with code 18, the registry request.
    int registryRequests() const {
        int count = 0;
        for (const auto& request : protools::host::PtModule::requests()) count += request.request == 18;
        return count;
    }

    protools::PlugInIdentity identity{0x5A726E74u, 0x5A726E50u, 0x5A725354u, &hostReferenceWord, 7};
    intptr_t hostReferenceWord = 0x1234;
    protools::host::HostRegistry registry;
};
