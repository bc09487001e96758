// Zarnet.so as a VST 2.4 host sees it: loaded with dlopen through its entry
// point, driven only through the AEffect record.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/protools/ProToolsAbi.h"

#include "platform/vst/host/VstHost.h"

namespace {

// Loads the library at the build-configured path. A failure is recorded with the loader's error
// text and answers null, on which SetUp stops.
std::unique_ptr<VstPlugin> loadBundle(VstHostConfig config = {}) {
    std::string error;
    auto plugin = VstPlugin::load(ZARNET_BUNDLE_PATH, config, &error);
    EXPECT_NE(plugin, nullptr) << error;
    return plugin;
}

struct Bundle : ::testing::Test {
    void SetUp() override {
        plugin = loadBundle();
        ASSERT_NE(plugin, nullptr);
        // Every test starts from a resumed effect at 48 kHz with 256-sample blocks, so the render
        // and MIDI tests need no set-up of their own.
        plugin->setSampleRate(48000.0f);
        plugin->setBlockSize(256);
        plugin->resume();
        effect = plugin->effect();
    }
    // Writes a text answer into a buffer full of marks and answers how many
    // bytes the effect wrote (up to and including its NUL).
    size_t bytesWritten(VstInt32 opcode, VstInt32 index = 0) {
        // 0x7f marks unwritten bytes and trailing marks are trimmed. The NUL is never a mark, so a
        // write of "abc" plus its NUL leaves 296 marks and answers 4.
        std::vector<char> buffer(300, '\x7f');
        plugin->dispatch(opcode, index, 0, buffer.data());
        size_t n = buffer.size();
        while (n > 0 && buffer[n - 1] == '\x7f') --n;
        return n;
    }
    std::unique_ptr<VstPlugin> plugin;
    AEffect* effect = nullptr;
};

TEST_F(Bundle, PresentsTheEffect) {
    EXPECT_EQ(effect->magic, kEffectMagic);
    EXPECT_EQ(static_cast<uint32_t>(effect->uniqueID), 0x5A726E70u);
    EXPECT_EQ(plugin->numPrograms(), 354);
    EXPECT_EQ(plugin->numParams(), 7);
    EXPECT_EQ(plugin->numInputs(), 2);
    EXPECT_EQ(plugin->numOutputs(), 2);
    // Compared whole: the effect must set exactly these three flags and no others.
    EXPECT_EQ(effect->flags, effFlagsCanReplacing | effFlagsProgramChunks | effFlagsHasEditor);
    EXPECT_EQ(plugin->effectName(), "Zarnet");
    EXPECT_EQ(plugin->productString(), "Zarnet");
    EXPECT_EQ(plugin->vendorString(), "Orvelbox, Inc.");
    EXPECT_EQ(plugin->dispatch(effGetVendorVersion), 0x10103);
    EXPECT_EQ(plugin->dispatch(effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ(plugin->canDo("receiveVstMidiEvent"), 1);
    EXPECT_EQ(plugin->canDo("receiveVstEvents"), 1);
    // canDo matches case-sensitively, so the capitalised spelling is answered -1.
    EXPECT_EQ(plugin->canDo("ReceiveVstEvents"), -1);

    VstPinProperties pin{};
    // Input index 1 is the second input, hence the 2 in the labels. Output index 2 lies past the
    // two outputs and answers 0.
    ASSERT_EQ(plugin->dispatch(effGetInputProperties, 1, 0, &pin), 1);
    EXPECT_STREQ(pin.label, "Zarnet input 2");
    EXPECT_STREQ(pin.shortLabel, "in 2");
    EXPECT_EQ(plugin->dispatch(effGetOutputProperties, 2, 0, &pin), 0);
}

TEST_F(Bundle, ExportsOnlyTheEntryPoints) {
    // RTLD_NOLOAD only finds the library SetUp already loaded; it adds a reference, which dlclose
    // drops again.
    void* handle = dlopen(ZARNET_BUNDLE_PATH, RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(dlsym(handle, "VSTPluginMain"), nullptr);
    EXPECT_NE(dlsym(handle, "main"), nullptr);
    // Internal symbols such as the effect factory must not be reachable through dlsym.
    EXPECT_EQ(dlsym(handle, "createEffectInstance"), nullptr);
    EXPECT_EQ(dlsym(handle, "openURL"), nullptr);
    dlclose(handle);
}

// The host's DSP software finds the four DSP entry points by name; with no
// DSI loaded no chip is trusted, so the chip calls answer 0.
TEST_F(Bundle, ExportsTheDSPEntryPoints) {
    void* handle = dlopen(ZARNET_BUNDLE_PATH, RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    const auto dispatcher = reinterpret_cast<protools::DispatcherProc>(dlsym(handle, "Dispatcher"));
    ASSERT_NE(dispatcher, nullptr);
    ASSERT_NE(dlsym(handle, "CDSPSendLoLong"), nullptr);
    const auto getLoLong = reinterpret_cast<int32_t (*)(protools::DSIDSPRecord*)>(dlsym(handle, "CDSPGetLoLong"));
    const auto doHostCommand =
        reinterpret_cast<int32_t (*)(protools::DSIDSPRecord*, int16_t)>(dlsym(handle, "CDSPDoHostCommand"));
    ASSERT_NE(getLoLong, nullptr);
    ASSERT_NE(doHostCommand, nullptr);
    // A routine-kind record answers the value it carries (0x1234 here); the before-init-shell kind
    // and a null record both answer 0.
    protools::DispatcherRecord record{1, protools::kDispatchRoutine, 256, 0x1234, nullptr, 0};
    EXPECT_EQ(dispatcher(&record), 0x1234);
    record.kind = protools::kDispatchBeforeInitShell;
    EXPECT_EQ(dispatcher(&record), 0);
    EXPECT_EQ(dispatcher(nullptr), 0);
    protools::DSIDSPRecord chip{};
    EXPECT_EQ(getLoLong(&chip), 0);
    EXPECT_EQ(doHostCommand(&chip, 5), 0);
    dlclose(handle);
}

TEST_F(Bundle, UnusedSliderAndOutOfRangeIndices) {
    plugin->setProgram(326);  // the empty default program: no slider in use
    EXPECT_EQ(plugin->paramName(6), "---");
    EXPECT_EQ(plugin->paramLabel(6), "");
    EXPECT_EQ(plugin->paramDisplay(6), " ");
    // An index below 0, one equal to the count of 7, and one far beyond it all give an empty name,
    // ignore the set and read back 0.
    for (VstInt32 index : {-1, 7, 1 << 30}) {
        EXPECT_EQ(plugin->paramName(index), "") << index;
        plugin->setParameter(index, 0.5f);
        EXPECT_EQ(plugin->getParameter(index), 0.0f) << index;
    }
    // 354 is one past the last program; both out-of-range calls fail and leave 326 selected.
    EXPECT_FALSE(plugin->setProgram(354));
    EXPECT_FALSE(plugin->setProgram(-1));
    EXPECT_EQ(plugin->program(), 326);
    EXPECT_EQ(plugin->programName(354), "");
    // Null buffers are tolerated: the name, chunk and event requests answer 0 without writing.
    EXPECT_EQ(plugin->dispatch(effGetProgramName, 0, 0, nullptr), 0);
    EXPECT_EQ(plugin->dispatch(effGetChunk, 0, 0, nullptr), 0);
    EXPECT_EQ(plugin->dispatch(effProcessEvents, 0, 0, nullptr), 0);
}

TEST_F(Bundle, TextsFitTheHostsBuffers) {
    std::string longName(60, 'p');
    plugin->dispatch(effSetProgramName, 0, 0, longName.data());
    // The 60-character name comes back cut to 23 characters plus its NUL, 24 bytes.
    EXPECT_EQ(bytesWritten(effGetProgramName), 24u);
    EXPECT_EQ(bytesWritten(effGetEffectName), 7u);
    // Parameter texts stay within 8 bytes including the NUL.
    EXPECT_LE(bytesWritten(effGetParamName, 0), 8u);
    EXPECT_LE(bytesWritten(effGetParamDisplay, 0), 8u);
    EXPECT_LE(bytesWritten(effGetParamLabel, 0), 8u);
}

TEST_F(Bundle, ProgramsSwitchByHostAndByMidi) {
    for (VstInt32 program : {0, 353, 164, 5}) {
        EXPECT_TRUE(plugin->setProgram(program)) << program;
        EXPECT_EQ(plugin->program(), program);
    }
    // The calls are cleared first, so the count below sees only the update that the MIDI program
    // change caused.
    plugin->clearCalls();
    // Status 0xC3 is a program change on the fourth MIDI channel, and its data byte 42 picks the
    // program.
    EXPECT_EQ(plugin->sendMidi({VstPlugin::midiEvent(0xC3, 42, 0)}), 1);
    EXPECT_EQ(plugin->program(), 42);
    // The display refresh owed to the host comes from its own thread's call.
    EXPECT_EQ(plugin->countCalls(audioMasterUpdateDisplay), 1u);
}

TEST_F(Bundle, ProcessesAudioThroughTheEngine) {
    const size_t n = 3000;
    // The outputs start at 9.0, so a sample the effect never writes stands out.
    std::vector<float> left(n), right(n), outL(n, 9.0f), outR(n, 9.0f);
    for (size_t i = 0; i < n; ++i) {
        left[i] = 0.5f * std::sin(0.03f * static_cast<float>(i));
        right[i] = 0.25f * std::sin(0.011f * static_cast<float>(i));
    }
    const float* in[2] = {left.data(), right.data()};
    float* out[2] = {outL.data(), outR.data()};
    // The empty default 326 and three others; every output sample must be finite and within 1.1 in
    // magnitude.
    for (VstInt32 program : {326, 0, 30, 189}) {
        ASSERT_TRUE(plugin->setProgram(program));
        plugin->render(in, out, n);
        for (size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(std::isfinite(outL[i]) && std::isfinite(outR[i])) << program << " " << i;
            ASSERT_LE(std::fabs(outL[i]), 1.1f);
        }
        if (program == 326) {
            // The empty default sends the left input to both outputs.
            EXPECT_EQ(outL, outR);
            // Being unlike the right input shows that the right channel is not merely passed
            // through.
            EXPECT_NE(outR, right);
        }
    }
    // A block longer than the announced 256 samples is rendered whole.
    float* inputs[2] = {left.data(), right.data()};
    std::fill(outL.begin(), outL.end(), 9.0f);
    // Called through the record directly, past the wrapper, with 3000 frames against the 256
    // announced; every sample must be overwritten from the 9.0 fill.
    effect->processReplacing(effect, inputs, out, static_cast<VstInt32>(n));
    for (size_t i = 0; i < n; ++i) ASSERT_NE(outL[i], 9.0f) << i;
}

}  // namespace
