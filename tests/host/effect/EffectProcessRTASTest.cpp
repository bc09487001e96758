// The real-time effect process: its connection tables, bypass flag and
// formats, the adaptor its type builds for every new process, and its
// render callback driven by the simulated host's real-time engine on the
// engine's own thread.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

#include "host/core/ProcessGroupInterface.h"
#include "host/effect/EffectProcessEntryList.h"
#include "host/effect/EffectProcessRTAS.h"
#include "host/effect/EffectType.h"
#include "host/process/PluginControls.h"
#include "tests/host/effect/AdaptorFixture.h"

namespace {

using protools::HostConnection;
using protools::RTASCustomData;

// Control 1 the master bypass, control 2 a level. Renders each output from
// the input of the same number times `gain`; remembers what the last block
// received (read on the main thread after the engine's hand-over).
class GainProcess : public CEffectProcessRTAS {
public:
    // The slot count set here takes effect at Initialize; a later SetConnectionCount is ignored.
    // Control 2 is a level control whose values never touch the bypass.
    explicit GainProcess(int32_t slots = kDefaultConnectionCount) {
        AddControl(new CPluginControl_OnOff(static_cast<int32_t>(kBypassControlID), "Master Bypass\nMBypass", 0,
                                            true));
        AddControl(new CPluginControl_LinearLevel(2, "Level", 0.0, 1.0, 0.001, 0.5, true, &gUnitPrefixes[5],
                                                  &gUnitPrefixes[5]));
        SetMasterBypassControl(1);
        SetConnectionCount(slots);
    }
    // Pointers and frames are recorded before the possible throw, so a failing block is still
    // observed. inputsSeen reads three inputs, matching the extra-input layout.
    void RenderAudio(float** inputs, float** outputs, int32_t frames) override {
        ++renders;
        renderThread = std::this_thread::get_id();
        framesSeen = frames;
        for (int i = 0; i < 3; ++i) inputsSeen[i] = inputs[i];
        for (int k = 0; k < 2; ++k) outputsSeen[k] = outputs[k];
        if (throws) throw std::runtime_error("render failed");
        // Output k is input k times `gain`, over the frames the callback chose.
        for (int k = 0; k < GetNumOutputChannels(); ++k) {
            for (int32_t i = 0; i < frames; ++i) outputs[k][i] = gain * inputs[k][i];
        }
    }

    float gain = 0.25f;
    bool throws = false;
    int renders = 0;
    int32_t framesSeen = -1;
    float* inputsSeen[3] = {};
    float* outputsSeen[2] = {};
    std::thread::id renderThread;
};

// An effect process of neither real-time nor offline kind.
class PlainProcess : public CEffectProcess {};

class RTASProcessTest : public AdaptorTest {
protected:
    void SetUp() override {
        AdaptorTest::SetUp();
        type.SetNames("Gain");
        type.SetStemFormats(1, 1, 0);
        type.SetHostReference(&hostReferenceWord);
        // The factory reads `slots` when each process is created, so a test changes it before
        // calling create().
        type.SetProcessFactory([this](CEffectType*) { return process = new GainProcess(slots); });
    }
    void TearDown() override {
        engine.stop();
        type.DeleteAllProcesses();
        AdaptorTest::TearDown();
    }

    GainProcess& create() {
        EXPECT_EQ(type.CreateProcess(&id), 0);
        return *process;
    }
    void connectToEngine() { AdaptorTest::connectToEngine(*process, process->Adaptor(), id); }
    // The adaptor's host storage, seen as the render record the callback receives; RenderRecord()
    // is checked against it.
    RTASCustomData& shared() {
        return *static_cast<RTASCustomData*>(process->Adaptor()->CustomData().HostStorage());
    }

    int32_t slots = CEffectProcessRTAS::kDefaultConnectionCount;
    StandaloneRTASType type;
    GainProcess* process = nullptr;
    int32_t id = 0;
};

TEST_F(RTASProcessTest, ConnectionTablesCheckPortsAndOccupancy) {
    GainProcess& p = create();
    uint8_t flag = 0x55;
    EXPECT_EQ(p.IsOutputFree(1, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p.IsInputConnected(1, &flag), 0);
    EXPECT_EQ(flag, 0);
    // For ports 0, 49 and -1, the connection queries fail with -7106 and leave the flag alone.
    // IsOutputFree still succeeds and writes 0, so an invalid port reads as not free.
    for (int32_t port : {0, 49, -1}) {
        flag = 0x55;
        EXPECT_EQ(p.IsInputConnected(port, &flag), -7106) << port;
        EXPECT_EQ(p.IsOutputConnected(port, &flag), -7106) << port;
        EXPECT_EQ(flag, 0x55) << port;
        EXPECT_EQ(p.IsOutputFree(port, &flag), 0) << port;
        EXPECT_EQ(flag, 0) << port;
        EXPECT_EQ(p.ConnectInput(port, 1), -7106) << port;
        EXPECT_EQ(p.DisconnectOutput(port), -7106) << port;
    }

    HostConnection a{}, b{};
    const auto A = reinterpret_cast<intptr_t>(&a), B = reinterpret_cast<intptr_t>(&b);
    EXPECT_EQ(p.ConnectInput(3, A), 0);
    EXPECT_EQ(p.ConnectInput(3, B), -7100);
    // Port 3 lives in slot index 2 of the input table.
    EXPECT_EQ(p.InputConnections()[2], &a);
    EXPECT_EQ(p.IsInputConnected(3, &flag), 0);
    EXPECT_EQ(flag, 1);
    // Connecting a null handle clears the slot, so the disconnect after it finds the slot empty.
    EXPECT_EQ(p.ConnectInput(3, 0), 0);   // a null connection clears
    EXPECT_EQ(p.InputConnections()[2], nullptr);
    EXPECT_EQ(p.DisconnectInput(3), -7107);

    EXPECT_EQ(p.ConnectOutput(2, A), 0);
    EXPECT_EQ(p.ConnectOutput(2, B), -7101);
    EXPECT_EQ(p.IsOutputFree(2, &flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(p.IsOutputConnected(2, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p.DisconnectOutput(2), 0);
    EXPECT_EQ(p.DisconnectOutput(2), -7107);
    EXPECT_EQ(p.OutputConnections()[1], nullptr);
}

TEST_F(RTASProcessTest, TheExtraInputPortRaisesAndLowersTheStateFlag) {
    // Option 5 makes port 3 the extra input. Connecting it raises the state flag even when the
    // connect fails with -7100, and disconnecting it lowers the flag.
    type.AddOption(5);   // stereo: the extra input is port 3
    GainProcess& p = create();
    ASSERT_EQ(p.ExtraInputNumber(), 3);
    HostConnection a{}, b{};
    EXPECT_EQ(p.ConnectInput(2, reinterpret_cast<intptr_t>(&a)), 0);
    EXPECT_EQ(p.StateFlag(), 0);
    EXPECT_EQ(p.ConnectInput(3, reinterpret_cast<intptr_t>(&a)), 0);
    EXPECT_EQ(p.StateFlag(), 1);
    p.ClearStateFlag();
    EXPECT_EQ(p.ConnectInput(3, reinterpret_cast<intptr_t>(&b)), -7100);
    EXPECT_EQ(p.StateFlag(), 1);   // raised even though the slot was taken
    EXPECT_EQ(p.DisconnectInput(3), 0);
    EXPECT_EQ(p.StateFlag(), 0);
}

TEST_F(RTASProcessTest, BypassFollowsOnlyTheBypassControlsSign) {
    GainProcess& p = create();
    const struct {
        int32_t index;
        int32_t value;
        bool bypassed;
    } cases[] = {{1, 0x7FFFFFFF, true}, {2, 0, true},  {1, 0, false},       {2, 0x7FFFFFFF, false},
                 {1, 1, true},          {1, -1, false}, {1, 5, true}, {1, INT_MIN, false}};
    for (const auto& c : cases) {
        p.ApplyControlValue(c.index, c.value);
        EXPECT_EQ(p.Bypassed(), c.bypassed) << c.index << " " << c.value;
    }
    // The bypass control still stores the raw value, here INT_MIN.
    EXPECT_EQ(p.GetControl(1)->GetValue(), INT_MIN);   // the base still applies it
}

TEST_F(RTASProcessTest, ConnectionCountIsFixedByInitialize) {
    slots = 16;
    GainProcess& p = create();
    EXPECT_EQ(p.ConnectionCount(), 16);
    uint8_t flag = 0;
    // With 16 slots, port 16 is valid and port 17 answers -7106, even after
    // SetConnectionCount(48).
    EXPECT_EQ(p.IsInputConnected(16, &flag), 0);
    EXPECT_EQ(p.IsInputConnected(17, &flag), -7106);
    p.SetConnectionCount(48);
    EXPECT_EQ(p.ConnectionCount(), 16);
    EXPECT_EQ(p.IsOutputConnected(17, &flag), -7106);
}

TEST_F(RTASProcessTest, FormatDelayAndPluginStringFive) {
    GainProcess& p = create();
    protools::SFicConnectionFormat format{};
    format.hostField = 0x1234;
    // The default format keeps the host's field and fills fields 2, 4 and 6 and a 44100 rate. A
    // zero rate or a field4 of 1 is rejected with -7104.
    EXPECT_EQ(p.GetDefaultConnectionFormat(7, 8, reinterpret_cast<char*>(&format)), 0);
    EXPECT_EQ(format.hostField, 0x1234);
    EXPECT_EQ(format.field2, 1);
    EXPECT_EQ(format.field4, 2);
    EXPECT_EQ(format.field6, 1);
    EXPECT_EQ(format.sampleRate, 44100.0f);
    EXPECT_EQ(p.CheckConnectionFormat(0, 0, reinterpret_cast<char*>(&format)), 0);
    format.sampleRate = 0.0f;
    EXPECT_EQ(p.CheckConnectionFormat(0, 0, reinterpret_cast<char*>(&format)), -7104);
    format.sampleRate = 48000.0f;
    format.field4 = 1;
    EXPECT_EQ(p.CheckConnectionFormat(0, 0, reinterpret_cast<char*>(&format)), -7104);

    int16_t delay = 99;
    EXPECT_EQ(p.GetDelaySamples(&delay), 0);
    EXPECT_EQ(delay, 0);
    unsigned char text[256] = {4, 'a', 'b', 'c', 'd'};
    // Unlike the offline process, string 5 answers 0 here and leaves the text as it was.
    EXPECT_EQ(p.GetPluginString(5, text), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "abcd");
}

TEST_F(RTASProcessTest, AProcessOfAnotherKindIsCreatedWithoutAnAdaptor) {
    PlainProcess* plain = nullptr;
    type.SetProcessFactory([&](CEffectType*) { return plain = new PlainProcess; });
    int32_t plainID = 0;
    // The type answers -77 for a process it cannot adapt, yet the process stays listed under its
    // ID and no adaptor objects are created.
    EXPECT_EQ(type.CreateProcess(&plainID), -77);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(type.GetProcessByID(plainID), plain);
    EXPECT_EQ(registry.liveObjects(), 0);
}

TEST_F(RTASProcessTest, TheAdaptorIsNamedByTheHostReferenceAndProcessIDAndGoesWithUninitialize) {
    GainProcess& p = create();
    ASSERT_NE(p.Adaptor(), nullptr);
    EXPECT_EQ(p.Adaptor()->InputPortCount(), 2);
    EXPECT_EQ(p.Adaptor()->OutputPortCount(), 2);
    // The adaptor is registered under the host reference word and the process ID, in the last two
    // fields of the key.
    EXPECT_EQ(registry.findPlugIn({0, 0, 0, hostReferenceWord, id}), p.Adaptor());
    EXPECT_GT(registry.liveObjects(), 0);
    // Uninitialize frees the adaptor and the connection tables, and every registry object with
    // them.
    p.Uninitialize();
    EXPECT_EQ(p.Adaptor(), nullptr);
    EXPECT_EQ(p.InputConnections(), nullptr);
    EXPECT_EQ(registry.liveObjects(), 0);
}

TEST_F(RTASProcessTest, RendersAGainOnTheEngineThreadInBlocksOf32) {
    GainProcess& p = create();
    connectToEngine();
    engine.renderBlock(64);
    EXPECT_EQ(p.renders, 1);
    EXPECT_NE(p.renderThread, std::this_thread::get_id());
    // renderBlock(64) still hands the process 32 frames, so sample 32 of output 2 stays 0.0.
    EXPECT_EQ(p.framesSeen, 32);   // the host's count is not used
    EXPECT_EQ(engine.outputBuffer(0)[31], 0.25f * 32.0f);
    EXPECT_EQ(engine.outputBuffer(1)[0], 0.25f * 2.0f);
    EXPECT_EQ(engine.outputBuffer(1)[32], 0.0f);
    EXPECT_TRUE(p.MetersUpdatedFlag().Take());
    // The callback hands the process the adaptor's own record and the engine's context.
    EXPECT_EQ(p.RenderRecord(), &shared());
    EXPECT_EQ(p.RenderContext(), engine.context());

    // A throwing block: every output reads the replacement buffer and the
    // meters are not flagged; the next block is fine.
    p.throws = true;
    engine.renderBlock(32);
    EXPECT_TRUE(outputsRedirected());
    EXPECT_FALSE(p.MetersUpdatedFlag().Peek());
    p.throws = false;
    p.gain = 2.0f;
    // With gain 2, input 1's 4.0 at sample 3 becomes 8.0, and the output points at the engine's
    // own buffer again.
    engine.renderBlock(32);
    EXPECT_EQ(engine.outputPointer(0), engine.outputBuffer(0));
    EXPECT_EQ(engine.outputBuffer(0)[3], 8.0f);
    EXPECT_TRUE(p.MetersUpdatedFlag().Take());
    EXPECT_EQ(p.renders, 3);
}

// A gain process whose stem list holds mono, stereo and 5.1 stems, an empty
// stem, and a stem it refuses to describe.
class StemProcess : public GainProcess {
public:
    // The fifth stem (index 4) refuses to be described.
    static constexpr int32_t kRefused = 4;
    // First channels run consecutively from 2: the stems start at 2, 3, 5, 7 and 13. The kind-0
    // stem is the empty one.
    StemProcess() {
        const struct {
            int32_t kind, format, channels;
        } stems[] = {{1, 0, 1}, {2, 1, 2}, {0, 1, 2}, {1, 6, 6}, {1, 1, 2}};
        int32_t first = 2;
        for (const auto& s : stems) {
            protools::SFicPlugInStemInfo info{};
            info.kind = s.kind;
            info.firstChannel = first;
            info.secondValue = s.format;
            EntryList().Add(std::make_unique<CEffectStemEntry>(info, s.channels));
            first += s.channels;
        }
    }
    int32_t GetStemInfo(int32_t index, protools::SFicPlugInStemInfo* info) override {
        return index == kRefused ? -7000 : GainProcess::GetStemInfo(index, info);
    }
};

TEST_F(RTASProcessTest, StemsTheProcessDescribesAddTheirChannelsAsPorts) {
    // Option 41 makes the adaptor add the stems' channels to its ports.
    type.AddOption(41);
    type.SetProcessFactory([this](CEffectType*) { return process = new StemProcess; });
    GainProcess& p = create();
    ASSERT_NE(p.Adaptor(), nullptr);
    // Two stereo ports plus 1 + 2 + 6 stem channels; the empty and the
    // refused stems add nothing.
    EXPECT_EQ(p.Adaptor()->OutputPortCount(), 11);
    EXPECT_EQ(p.Adaptor()->InputPortCount(), 11);

    // Each stem is read at its own place in the list.
    int32_t words[3] = {1, 0, 0};
    EXPECT_EQ(p.GetAdaptedStemInfo(0, words), 0);
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[2], 0);
    int32_t empty[3] = {1, 0, 0};
    EXPECT_EQ(p.GetAdaptedStemInfo(2, empty), 0);
    EXPECT_EQ(empty[0], 0);
    int32_t refused[3] = {1, 0, 0};
    EXPECT_EQ(p.GetAdaptedStemInfo(StemProcess::kRefused, refused), -7000);
}

TEST_F(RTASProcessTest, ExtraInputAndHostFrameCountShapeTheBlock) {
    type.AddOption(5);
    GainProcess& p = create();
    connectToEngine();
    ASSERT_EQ(engine.inputCount(), 3);
    // With option 5 the engine offers 3 inputs, while the record counts 2 regular inputs and names
    // 3 as the extra input.
    ASSERT_EQ(shared().inputCount, 2);
    ASSERT_EQ(shared().extraInputNumber, 3);
    engine.renderBlock(48);
    // All three engine input buffers and both output buffers are handed to the process directly.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.inputsSeen[i], engine.inputBuffer(i)) << i;
    for (int k = 0; k < 2; ++k) EXPECT_EQ(p.outputsSeen[k], engine.outputBuffer(k)) << k;
    EXPECT_EQ(p.framesSeen, 32);

    // Setting the record's useHostFrameCount makes the host's 48 frames replace the fixed 32.
    shared().useHostFrameCount = 1;
    engine.renderBlock(48);
    EXPECT_EQ(p.framesSeen, 48);
    engine.renderBlock(0);
    // Blocks of 0 and -3 frames never reach the process, so `renders` stays at 2.
    engine.renderBlock(-3);
    EXPECT_EQ(p.renders, 2);   // no frames, no render
}

TEST_F(RTASProcessTest, RecordsThatAreNotALiveAdaptorsOrOverflowTheTablesRenderNothing) {
    GainProcess& p = create();
    connectToEngine();
    // With the engine stopped, the callback is driven directly on this thread using the engine's
    // record and context.
    engine.stop();
    protools::RenderWord* record = engine.record();
    protools::RenderWord* context = engine.context();

    // Custom data the host made up, naming the process: refused.
    RTASCustomData forged = shared();
    const protools::RenderWord real = record[protools::kRenderCustomDataWord];
    record[protools::kRenderCustomDataWord] = reinterpret_cast<protools::RenderWord>(&forged);
    CEffectProcessRTAS::RenderCallback(record, context);
    record[protools::kRenderCustomDataWord] = real;
    CEffectProcessRTAS::RenderCallback(nullptr, context);
    EXPECT_EQ(p.renders, 0);

    // Counts beyond the ports and tables: the outputs read the replacement.
    shared().inputCount = 100;
    CEffectProcessRTAS::RenderCallback(record, context);
    EXPECT_EQ(p.renders, 0);
    EXPECT_EQ(*reinterpret_cast<float**>(record[5]), engine.replacementBuffer());
    shared().inputCount = 2;
    // 49 outputs exceed the 48-slot table and are refused in the same way; restoring 2 renders
    // again.
    shared().outputCount = 49;
    CEffectProcessRTAS::RenderCallback(record, context);
    EXPECT_EQ(p.renders, 0);
    shared().outputCount = 2;
    CEffectProcessRTAS::RenderCallback(record, context);
    EXPECT_EQ(p.renders, 1);

    // After Uninitialize the record is stale.
    p.Uninitialize();
    // After Uninitialize the same record no longer names a live adaptor, so nothing renders.
    CEffectProcessRTAS::RenderCallback(record, context);
    EXPECT_EQ(p.renders, 1);
}

}  // namespace
