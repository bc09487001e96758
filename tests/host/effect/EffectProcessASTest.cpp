// The offline effect process: its fixed connection tables, selectors 101,
// 104 and 105, plug-in string 5, and the adaptor a real-time type gives it,
// through which the simulated host's real-time engine renders it with the
// adaptor's default render callbacks.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

#include "host/core/DAEError.h"
#include "host/effect/EffectProcessAS.h"
#include "host/effect/EffectType.h"
#include "host/process/PluginControls.h"
#include "tests/host/effect/AdaptorFixture.h"

namespace {

using protools::HostConnection;

// Control 1 the master bypass. Renders each connected output from the
// input of the same number times `gain`, over input 1's pending frames, and
// answers those frames, or `answer` when it is set. Remembers what it saw.
class OfflineGainProcess : public CEffectProcessAS {
public:
    // Control 1 is registered as an on/off control and then named the master bypass, so
    // ApplyControlValue(1, v) is what flips Bypassed() in the selector tests below.
    OfflineGainProcess() {
        AddControl(new CPluginControl_OnOff(static_cast<int32_t>(kBypassControlID), "Master Bypass\nMBypass", 0,
                                            true));
        SetMasterBypassControl(1);
    }
    // Frames come from input 1 (slot 0), so a missing input 1 means nothing is written. An output
    // whose same-numbered input is missing is filled with zeros. The return value is what selector
    // 105 adds to the host's count.
    int32_t RenderAudio(bool bypassed) override {
        ++renders;
        bypassSeen = bypassed;
        // The render is counted before the throw, so a throwing block still shows up in `renders`
        // even though no audio was written.
        if (throws) throw std::runtime_error("render failed");
        const HostConnection* first = GetInputConnection(0);
        const int32_t frames = first ? first->frames : 0;
        for (uint32_t k = 0; k < static_cast<uint32_t>(GetNumOutputChannels()); ++k) {
            HostConnection* out = GetOutputConnection(k);
            const HostConnection* in = GetInputConnection(k);
            for (int32_t i = 0; out && i < frames; ++i) out->buffer[i] = in ? gain * in->buffer[i] : 0.0f;
        }
        // `answer` defaults to -1, which means "return the frames". The selector-105 cases set it
        // to fix the amount added, for example 128.
        return answer >= 0 ? answer : frames;
    }
    // Records the count as it arrives, before the base adds the render's result. INT_MIN stands
    // for a null pointer. The engine tests read this to see the count the callback passed: 0 by
    // default, or 500 after setCount.
    int32_t HandleSelector105(int32_t* count) override {
        countSeen = count ? *count : INT_MIN;
        return CEffectProcessAS::HandleSelector105(count);
    }
    // A non-zero `outputsAnswer` is returned without touching *count. A non-negative `outputs`
    // overrides the type's output count; the selector-101 test sets it to 3 so that port 4 lies
    // beyond it.
    int32_t GetNumOutputs(int16_t* count) override {
        if (outputsAnswer != 0) return outputsAnswer;
        return outputs >= 0 ? (*count = outputs, 0) : CEffectProcessAS::GetNumOutputs(count);
    }
    // With no rewrite, the base hook answers and the host's text stays as it was. With a rewrite,
    // the C string is copied here, and GetPluginString(5, ...) hands it back length-prefixed, as
    // the test reads it.
    int32_t GetPluginString5(char* text) override {
        if (!rewrite) return CEffectProcessAS::GetPluginString5(text);
        std::strcpy(text, rewrite);
        return 0;
    }

    float gain = 0.5f;
    int32_t answer = -1;
    bool throws = false;
    int16_t outputs = -1;        // -1: the type's count
    int32_t outputsAnswer = 0;   // non-zero: GetNumOutputs fails with it
    // Null keeps the base hook's answer for plug-in string 5.
    const char* rewrite = nullptr;
    // These three fields are written by RenderAudio and HandleSelector105, possibly on the
    // engine's thread, and are only read back by the tests.
    int renders = 0;
    bool bypassSeen = false;
    int32_t countSeen = INT_MIN;
};

// An offline type outside a module: it has no resources to preload.
class StandaloneASType : public CEffectTypeAS {
public:
    // An offline type with its own type and product four-character codes.
    StandaloneASType() : CEffectTypeAS(fourCC("ZeAS"), fourCC("ZePr"), 8192) {}
    // Empty, so creating processes of this type needs no module resources.
    void PreloadResources() override {}
};

class ASProcessTest : public AdaptorTest {
protected:
    // Both types get the same names, stem formats and factory, so the same process class can be
    // made through either. The factory stores each new process in `process` for create() to
    // return. Only the real-time type gets the host reference, which names its adaptor in the
    // registry.
    void SetUp() override {
        AdaptorTest::SetUp();
        for (CEffectType* type : {static_cast<CEffectType*>(&offlineType), static_cast<CEffectType*>(&realTimeType)}) {
            type->SetNames("Gain");
            type->SetStemFormats(1, 1, 0);
            type->SetProcessFactory([this](CEffectType*) { return process = new OfflineGainProcess; });
        }
        realTimeType.SetHostReference(&hostReferenceWord);
    }
    void TearDown() override {
        // The engine stops before the processes are deleted, so no further block reaches a process
        // being torn down.
        engine.stop();
        offlineType.DeleteAllProcesses();
        realTimeType.DeleteAllProcesses();
        AdaptorTest::TearDown();
    }

    // Returns the process the factory just built; `id` receives the ID the type assigned to it.
    OfflineGainProcess& create(CEffectType& type) {
        EXPECT_EQ(type.CreateProcess(&id), 0);
        return *process;
    }
    // `missingInputs` lists the input numbers the fixture leaves unconnected; the property-38 test
    // passes {2}.
    void connectToEngine(std::initializer_list<int32_t> missingInputs = {}) {
        AdaptorTest::connectToEngine(*process, process->Adaptor(), id, missingInputs);
    }

    StandaloneASType offlineType;
    StandaloneRTASType realTimeType;
    OfflineGainProcess* process = nullptr;
    int32_t id = 0;
};

TEST_F(ASProcessTest, FixedTablesOf48FromConstruction) {
    OfflineGainProcess fresh;   // tables exist and are empty before Initialize
    EXPECT_EQ(fresh.GetInputConnection(0), nullptr);
    EXPECT_EQ(fresh.GetOutputConnection(47), nullptr);

    OfflineGainProcess& p = create(offlineType);
    HostConnection first{}, last{}, other{};
    // Connections travel as intptr_t handles. Ports are 1-based, so port 1 fills slot 0 and port
    // 48 fills slot 47, as the case table reads back.
    ASSERT_EQ(p.ConnectInput(1, reinterpret_cast<intptr_t>(&first)), 0);
    ASSERT_EQ(p.ConnectInput(48, reinterpret_cast<intptr_t>(&last)), 0);
    ASSERT_EQ(p.ConnectOutput(48, reinterpret_cast<intptr_t>(&other)), 0);
    const struct {
        uint32_t index;
        HostConnection* input;
        HostConnection* output;
    } cases[] = {{0, &first, nullptr}, {47, &last, &other}, {48, nullptr, nullptr}, {UINT32_MAX, nullptr, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(p.GetInputConnection(c.index), c.input) << c.index;
        EXPECT_EQ(p.GetOutputConnection(c.index), c.output) << c.index;
    }
    // -1 converted to uint32_t is UINT32_MAX, so this is the same out-of-range case reached by
    // conversion.
    EXPECT_EQ(p.GetInputConnection(static_cast<uint32_t>(-1)), nullptr);

    // The connection rules are the real-time process's, over 48 slots.
    uint8_t flag = 0x55;
    // Ports 0 and 49 fall outside 1..48 and get -7106; a failed query leaves the caller's flag
    // untouched, still 0x55.
    EXPECT_EQ(p.ConnectInput(49, reinterpret_cast<intptr_t>(&other)), -7106);
    EXPECT_EQ(p.ConnectOutput(49, reinterpret_cast<intptr_t>(&other)), -7106);
    EXPECT_EQ(p.ConnectInput(0, reinterpret_cast<intptr_t>(&other)), -7106);
    EXPECT_EQ(p.IsInputConnected(49, &flag), -7106);
    EXPECT_EQ(flag, 0x55);
    // An occupied input answers -7100 and an occupied output answers -7101; neither slot is
    // replaced.
    EXPECT_EQ(p.ConnectInput(1, reinterpret_cast<intptr_t>(&other)), -7100);
    EXPECT_EQ(p.ConnectOutput(48, reinterpret_cast<intptr_t>(&first)), -7101);
    // Port 2 was never connected, so it reads as free (1).
    EXPECT_EQ(p.IsOutputFree(2, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p.DisconnectOutput(48), 0);
    // The second disconnect finds the slot already empty and answers -7107; slot 47 then reads as
    // null.
    EXPECT_EQ(p.DisconnectOutput(48), -7107);
    EXPECT_EQ(p.GetOutputConnection(47), nullptr);
}

TEST_F(ASProcessTest, Selectors105And104AddToTheHostsCount) {
    OfflineGainProcess& p = create(offlineType);
    const struct {
        int32_t start;
        int32_t rendered;
        int32_t after;
    } cases[] = {{100, 128, 228}, {-50, 20, -30}, {INT_MAX, 1, INT_MIN}};
    for (const auto& c : cases) {
        p.answer = c.rendered;
        int32_t count = c.start;
        EXPECT_EQ(p.HandleSelector105(&count), 0);
        EXPECT_EQ(count, c.after) << c.start << " + " << c.rendered;
    }
    // Each of the three 105 calls rendered exactly once, with bypass off.
    EXPECT_EQ(p.renders, 3);
    EXPECT_FALSE(p.bypassSeen);

    int32_t count = 100;
    // Selector 104 answers 0 and leaves the count at 100.
    EXPECT_EQ(p.HandleSelector104(&count), 0);
    EXPECT_EQ(count, 100);

    // The bypass control's sign reaches the render as its flag.
    p.ApplyControlValue(1, 0x7FFFFFFF);
    EXPECT_TRUE(p.Bypassed());
    EXPECT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_TRUE(p.bypassSeen);
    p.ApplyControlValue(1, -1);
    EXPECT_FALSE(p.Bypassed());
}

TEST_F(ASProcessTest, ANullCountIsRefusedAndNothingRenders) {
    OfflineGainProcess& p = create(offlineType);
    // A null count is refused with -7053 by both selectors before any render happens.
    EXPECT_EQ(p.HandleSelector105(nullptr), -7053);
    EXPECT_EQ(p.HandleSelector104(nullptr), -7053);
    EXPECT_EQ(p.renders, 0);
}

TEST_F(ASProcessTest, Selector101CopiesInputOnesSettingsToTheConnectedOutputs) {
    OfflineGainProcess& p = create(offlineType);
    p.outputs = 3;
    HostConnection input{}, out1{}, out3{}, out4{};
    input.setting1 = 11;
    input.setting2 = -22;
    // The value 7 is distinctive, so an output that was not written still shows it.
    out1.setting1 = out3.setting1 = out4.setting1 = 7;
    ASSERT_EQ(p.ConnectOutput(1, reinterpret_cast<intptr_t>(&out1)), 0);
    ASSERT_EQ(p.ConnectOutput(3, reinterpret_cast<intptr_t>(&out3)), 0);
    ASSERT_EQ(p.ConnectOutput(4, reinterpret_cast<intptr_t>(&out4)), 0);   // beyond the output count

    EXPECT_EQ(p.HandleSelector101(), 0);   // input 1 not connected: nothing changes
    EXPECT_EQ(out1.setting1, 7);
    EXPECT_EQ(out3.setting2, 0);

    ASSERT_EQ(p.ConnectInput(1, reinterpret_cast<intptr_t>(&input)), 0);
    // Input 1's setting1 and setting2 reach outputs 1 and 3; port 2 is unconnected and is skipped.
    EXPECT_EQ(p.HandleSelector101(), 0);
    for (const HostConnection* out : {&out1, &out3}) {
        EXPECT_EQ(out->setting1, 11);
        EXPECT_EQ(out->setting2, -22);
    }
    // Port 4 is connected but lies beyond the output count of 3, so it keeps its 7.
    EXPECT_EQ(out4.setting1, 7);

    p.outputsAnswer = -7055;   // the output count fails: thrown to the host's barrier
    // The failed output count surfaces as a thrown CDAEError carrying -7055, not as a return
    // value.
    try {
        p.HandleSelector101();
        ADD_FAILURE() << "no error thrown";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -7055);
    }
}

TEST_F(ASProcessTest, PluginStringFiveAnswersItsHooksResult) {
    OfflineGainProcess& p = create(offlineType);
    // The text is preset to a length-prefixed "abcd". With no rewrite, the base hook answers -7000
    // and the text comes back unchanged.
    unsigned char text[256] = {4, 'a', 'b', 'c', 'd'};
    EXPECT_EQ(p.GetPluginString(5, text), -7000);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "abcd");
    p.rewrite = "Gain offline";
    EXPECT_EQ(p.GetPluginString(5, text), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "Gain offline");
}

TEST_F(ASProcessTest, AnOfflineTypesProcessHasNoAdaptorAndLeavesNothingInTheRegistry) {
    OfflineGainProcess& p = create(offlineType);
    // A process of an offline type gets no adaptor and reports type key 1, against 3 for the
    // real-time type.
    EXPECT_EQ(p.Adaptor(), nullptr);
    EXPECT_EQ(p.TypeKeyOfProcess(), 1);
    EXPECT_EQ(offlineType.DeleteProcess(id), 0);
    // Neither creating nor deleting it produced any registry event.
    EXPECT_TRUE(registry.events().empty());
}

TEST_F(ASProcessTest, ARealTimeTypesProcessRendersThroughTheDefaultCallback) {
    OfflineGainProcess& p = create(realTimeType);
    ASSERT_NE(p.Adaptor(), nullptr);
    EXPECT_EQ(p.TypeKeyOfProcess(), 3);
    connectToEngine();
    // Without option 38, the adaptor installs the default callback.
    EXPECT_EQ(engine.callback(), &DefaultRenderCallback);
    engine.renderBlock(64);
    EXPECT_EQ(p.renders, 1);
    // The default callback passes a count of 0 to selector 105.
    EXPECT_EQ(p.countSeen, 0);
    // renderBlock(64) still gives input 1 only 32 pending frames. The default callback leaves
    // output 1's frame count at 0, whereas the tolerant callback sets it.
    EXPECT_EQ(engine.inputConnection(1)->frames, 32);
    EXPECT_EQ(engine.outputConnection(0)->frames, 0);
    // Read back through the 0.5 gain, these show the engine's input 1 holding 32.0 at sample 31
    // and input 2 holding 2.0 at sample 0.
    EXPECT_EQ(engine.outputBuffer(0)[31], 0.5f * 32.0f);
    EXPECT_EQ(engine.outputBuffer(1)[0], 0.5f * 2.0f);
    EXPECT_TRUE(p.MetersUpdatedFlag().Take());

    // A throwing render, then a missing output: every output reads the
    // replacement buffer, and the second does not reach the process.
    p.throws = true;
    engine.renderBlock(32);
    EXPECT_TRUE(outputsRedirected());
    p.throws = false;
    ASSERT_EQ(p.DisconnectOutput(2), 0);
    engine.renderBlock(32);
    EXPECT_TRUE(outputsRedirected());
    // The throwing block counted as a render; the block after output 2 was disconnected did not
    // reach the process.
    EXPECT_EQ(p.renders, 2);

    // The adaptor leaves the registry with the process.
    engine.stop();
    // The adaptor's objects stay live after the engine stops and leave only when the process is
    // deleted.
    EXPECT_GT(registry.liveObjects(), 0);
    EXPECT_EQ(realTimeType.DeleteProcess(id), 0);
    EXPECT_EQ(registry.liveObjects(), 0);
}

TEST_F(ASProcessTest, WithProperty38TheTolerantCallbackSkipsMissingConnections) {
    // Option 38 makes the adaptor install the tolerant callback.
    realTimeType.AddOption(38);
    OfflineGainProcess& p = create(realTimeType);
    connectToEngine({2});
    EXPECT_EQ(engine.callback(), &TolerantRenderCallback);
    engine.setCount(500);
    engine.renderBlock(32);
    EXPECT_EQ(p.renders, 1);
    // The count set on the engine, 500, reaches selector 105 unchanged.
    EXPECT_EQ(p.countSeen, 500);
    EXPECT_EQ(engine.outputConnection(0)->frames, 32);
    EXPECT_EQ(engine.outputConnection(1)->frames, 32);
    EXPECT_EQ(engine.outputBuffer(0)[3], 0.5f * 4.0f);
    // Input 2 is missing, so RenderAudio wrote zeros, and output 2 keeps pointing at its own
    // buffer rather than the replacement.
    EXPECT_EQ(engine.outputBuffer(1)[3], 0.0f);   // its input is missing
    EXPECT_EQ(engine.outputPointer(1), engine.outputBuffer(1));

    // Without output 1 the process is not called at all.
    ASSERT_EQ(p.DisconnectOutput(1), 0);
    // With output 1 gone, the tolerant callback skips the process entirely and redirects the
    // outputs.
    engine.renderBlock(32);
    EXPECT_EQ(p.renders, 1);
    EXPECT_TRUE(outputsRedirected());
}

}  // namespace
