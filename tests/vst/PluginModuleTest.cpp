// The test effect loaded as a real plug-in module through the host library:
// what a VST 2.4 host sees of the record, the entry points and the
// dispatcher.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/vst/host/VstHost.h"
#include "tests/vst/plugin/TestEffectIds.h"

namespace {

// Loads the test effect with the given host settings. A failed load is recorded as a non-fatal
// failure carrying the loader's error text, and the null pointer is still returned, so each caller
// must add its own ASSERT before using it.
std::unique_ptr<VstPlugin> loadTestEffect(const VstHostConfig& config = {}) {
    std::string error;
    auto plugin = VstPlugin::load(TEST_EFFECT_PATH, config, &error);
    EXPECT_TRUE(plugin) << error;
    return plugin;
}

// Each test gets a freshly loaded effect. SetUp stops the test when loading fails, so e is only
// ever taken from a live plugin.
struct ModuleFixture : ::testing::Test {
    void SetUp() override {
        plugin = loadTestEffect();
        ASSERT_TRUE(plugin);
        e = plugin->effect();
    }
    // Sends the test effect's vendor-specific opcode with the probe id as index. The answer is
    // whatever counter or last-seen value the effect keeps for that probe, read through the
    // ordinary dispatcher.
    VstIntPtr probe(TestProbe what, void* ptr = nullptr) {
        return plugin->dispatch(effVendorSpecific, what, 0, ptr);
    }
    std::unique_ptr<VstPlugin> plugin;
    // Raw record of the loaded effect. Calling its entry points directly skips the host wrapper,
    // so the tests reach the effect's own checks.
    AEffect* e = nullptr;
};

// A host buffer whose bytes past the answer must stay untouched.
struct Canary {
    // Value for bytes nobody wrote. A stray write changes one of them unless it happens to write
    // this same byte.
    static constexpr unsigned char kFill = 0xA5;
    Canary() { std::memset(bytes, kFill, sizeof bytes); }
    char* text() { return reinterpret_cast<char*>(bytes); }
    // Length of the text, and whether everything after its NUL is untouched.
    std::size_t length() const {
        // strnlen bounds the scan to the buffer, so text with no NUL reports 512 instead of
        // reading past the end.
        return strnlen(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    // Called with the answer's length + 1 it covers every byte after the terminating NUL; for
    // "Gain" that is bytes 5 to 511.
    bool untouchedFrom(std::size_t from) const {
        for (std::size_t i = from; i < sizeof bytes; ++i)
            if (bytes[i] != kFill) return false;
        return true;
    }
    // 512 bytes is more than any limit these tests check, so an overlong write lands inside the
    // buffer where it can be seen.
    unsigned char bytes[512];
};

TEST_F(ModuleFixture, RecordCarriesMagicCountsFlagsAndIdentity) {
    EXPECT_EQ(e->magic, 0x56737450);
    EXPECT_EQ(e->numPrograms, 3);
    EXPECT_EQ(e->numParams, 2);
    EXPECT_EQ(e->numInputs, 2);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->uniqueID, kTestUniqueID);
    EXPECT_EQ(e->initialDelay, kTestInitialDelay);
    EXPECT_EQ(e->flags, effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks);
    EXPECT_NE(e->processReplacing, nullptr);
    EXPECT_NE(e->processDoubleReplacing, nullptr);
    EXPECT_NE(e->setParameter, nullptr);
    EXPECT_NE(e->getParameter, nullptr);
    EXPECT_NE(e->object, nullptr);
    // The probe counts effOpen calls, so a host that opened twice would answer 2.
    EXPECT_EQ(probe(kProbeOpens), 1);  // the host sent effOpen once
    EXPECT_EQ(plugin->dispatch(effGetVstVersion), 2400);
    EXPECT_EQ(plugin->dispatch(effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ(plugin->dispatch(effGetVendorVersion), kTestVendorVersion);
    EXPECT_EQ(plugin->dispatch(effGetTailSize), kTestTailSize);
    EXPECT_EQ(plugin->vendorString(), "Zarnet Tests");
    EXPECT_EQ(plugin->productString(), "Test Effect");
    EXPECT_EQ(plugin->canDo("receiveVstMidiEvent"), 1);
    // The plural spelling has the supported string as a prefix, so answering -1 shows the match is
    // on the whole string.
    EXPECT_EQ(plugin->canDo("receiveVstMidiEvents"), -1);
    // The effect asked the host for its version before it was made.
    ASSERT_FALSE(plugin->calls().empty());
    // calls() logs host callbacks in order, so front() is the very first request the effect made.
    EXPECT_EQ(plugin->calls().front().opcode, audioMasterVersion);
}

// With a version answer of 0 the effect's entry hands back no record, and the load fails with an
// error naming the refusal.
TEST(PluginModule, RefusedWhenTheHostAnswersVersionZero) {
    VstHostConfig old;
    old.versionAnswer = 0;
    std::string error;
    EXPECT_FALSE(VstPlugin::load(TEST_EFFECT_PATH, old, &error));
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
}

TEST(PluginModule, LoadFailuresAreReported) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Three failures: a module whose entry refuses, a path that does not exist, and a real shared
    // library (the C math library) that exports neither entry symbol.
    const Case cases[] = {
        {REFUSING_EFFECT_PATH, "refused"},
        {TEST_WORK_DIR "/no-such-plugin.so", "cannot load"},
        {"libm.so.6", "neither VSTPluginMain nor main"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(VstPlugin::load(c.path, {}, &error)) << c.path;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.path << ": " << error;
    }
}

TEST(PluginModule, ExportsOnlyTheEntryPoints) {
    // nm prints one defined dynamic symbol per line as address, type and name. Lines that do not
    // parse as three fields are skipped by the count check on sscanf.
    std::string command = std::string("nm -D --defined-only '") + TEST_EFFECT_PATH + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> symbols;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        char address[64], type[8], name[512];
        if (std::sscanf(line, "%63s %7s %511s", address, type, name) == 3) symbols.insert(name);
    }
    // A zero status from pclose means nm itself succeeded. A missing nm or an unreadable module
    // fails here instead of leaving an empty set.
    ASSERT_EQ(pclose(pipe), 0);
    // Set equality: any extra exported symbol, or either entry missing, fails.
    EXPECT_EQ(symbols, (std::set<std::string>{"VSTPluginMain", "main"}));
}

TEST(PluginModule, MainIsTheSameEntryForOldHosts) {
    // Opens the module without VstPlugin so the legacy entry is called the way an old host would
    // call it.
    void* lib = dlopen(TEST_EFFECT_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr);
    auto legacy = reinterpret_cast<VstPluginMainProc>(dlsym(lib, "main"));
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy(nullptr), nullptr);  // no host callback, no effect
    AEffect* effect = legacy(&VstPlugin::hostCallback);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->magic, kEffectMagic);
    EXPECT_EQ(effect->uniqueID, kTestUniqueID);
    // This record came from raw calls, so the test closes it itself before dlclose unloads the
    // code behind its dispatcher.
    EXPECT_EQ(effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f), 1);
    dlclose(lib);
}

// Each text opcode writes into a fresh canary. The answer must be the expected text, cut to the
// interface's limit, and nothing after its NUL may change.
TEST_F(ModuleFixture, TextAnswersStopAtThePublishedLimits) {
    struct Case {
        VstInt32 opcode;
        VstInt32 index;
        std::string expected;
    };
    const std::string longProgram = kTestLongProgramName;
    const std::string longEffect = kTestLongEffectName;
    const Case cases[] = {
        {effGetEffectName, 0, longEffect.substr(0, kVstMaxEffectNameLen)},
        {effGetProgramName, 0, "Unity"},
        {effGetProgramNameIndexed, 2, longProgram.substr(0, kVstMaxProgNameLen)},
        {effGetParamName, 0, "Gain"},
        {effGetParamName, 1, std::string(kTestLongParamName).substr(0, kVstMaxParamStrLen)},
        {effGetParamLabel, 0, "x"},
        {effGetParamDisplay, 0, "1.000"},
        {effGetParamDisplay, 1, "straight"},
        {effGetVendorString, 0, "Zarnet Tests"},
    };
    for (const Case& c : cases) {
        Canary buffer;
        EXPECT_EQ(plugin->dispatch(c.opcode, c.index, 0, buffer.text()), 1) << c.opcode;
        EXPECT_EQ(std::string(buffer.text(), buffer.length()), c.expected) << c.opcode;
        // size() + 1 skips the text and its terminator; for "Unity" bytes 6 onward must still hold
        // the fill.
        EXPECT_TRUE(buffer.untouchedFrom(c.expected.size() + 1)) << c.opcode;
    }
    // A host name longer than the effect's text reaches it cut, with nothing
    // written past the effect's buffer.
    VstHostConfig chatty;
    // A 200-character vendor, far longer than kVstMaxVendorStrLen.
    chatty.vendor = std::string(200, 'v');
    auto other = loadTestEffect(chatty);
    ASSERT_TRUE(other);
    // The buffer is exactly kVstMaxVendorStrLen bytes, the size an effect's own buffer has under
    // the limit.
    char vendor[kVstMaxVendorStrLen] = {};
    // The probe answers the length of the host vendor the effect received: kVstMaxVendorStrLen -
    // 1, the most that fits before the NUL.
    EXPECT_EQ(other->dispatch(effVendorSpecific, kProbeHostVendor, 0, vendor),
              kVstMaxVendorStrLen - 1);
    // Checked after the overlong vendor went through; it must still answer 1.
    EXPECT_EQ(other->dispatch(effVendorSpecific, kProbeVendorGuard), 1);
    // The same probe on the default-config plugin gets the six-character default vendor.
    EXPECT_EQ(probe(kProbeHostVendor, vendor), 6);
    EXPECT_STREQ(vendor, "Zarnet");
}

TEST_F(ModuleFixture, NullPointersAndBadIndicesAnswerZero) {
    struct Case {
        VstInt32 opcode;
        VstInt32 index;
        VstIntPtr value;
    };
    // Every opcode that needs a pointer, sent with none.
    const Case nullPointer[] = {
        {effSetProgramName, 0, 0},     {effGetProgramName, 0, 0},
        {effGetParamLabel, 0, 0},      {effGetParamDisplay, 0, 0},
        {effGetParamName, 0, 0},       {effEditGetRect, 0, 0},
        {effEditOpen, 0, 0},           {effGetChunk, 0, 0},
        {effSetChunk, 0, 16},          {effProcessEvents, 0, 0},
        {effString2Parameter, 0, 0},   {effGetProgramNameIndexed, 0, 0},
        {effGetInputProperties, 0, 0}, {effGetOutputProperties, 0, 0},
        {effGetEffectName, 0, 0},      {effGetVendorString, 0, 0},
        {effGetProductString, 0, 0},   {effCanDo, 0, 0},
    };
    // A dispatcher that dereferenced the null pointer would crash the whole test process rather
    // than fail one case.
    for (const Case& c : nullPointer)
        EXPECT_EQ(plugin->dispatch(c.opcode, c.index, c.value, nullptr), 0) << c.opcode;

    // Valid targets, so the bad-index cases test only the index check and never hit the null
    // check.
    char text[512];
    VstPinProperties pin;
    const Case badIndex[] = {
        {effGetParamName, -1, 0},          {effGetParamName, 2, 0},
        {effGetParamDisplay, 1000, 0},     {effGetParamLabel, 2, 0},
        {effCanBeAutomated, 2, 0},         {effGetProgramNameIndexed, 3, 0},
        {effGetProgramNameIndexed, -1, 0},
    };
    for (const Case& c : badIndex) {
        // Refilled before each case, so text[0] still being 0x11 shows this case wrote nothing.
        std::memset(text, 0x11, sizeof text);
        EXPECT_EQ(plugin->dispatch(c.opcode, c.index, c.value, text), 0)
            << c.opcode << " " << c.index;
        EXPECT_EQ(text[0], 0x11) << c.opcode;
    }
    // numInputs and numOutputs are 2, so the valid pin indices are 0 and 1.
    EXPECT_EQ(plugin->dispatch(effGetInputProperties, 2, 0, &pin), 0);
    EXPECT_EQ(plugin->dispatch(effGetOutputProperties, -1, 0, &pin), 0);
    // Index 1 answers 1, which shows that index 2 above was refused for its range, not because the
    // opcode is unsupported.
    EXPECT_EQ(plugin->dispatch(effCanBeAutomated, 1), 1);

    // Programs: out of range leaves the current one.
    ASSERT_TRUE(plugin->setProgram(1));
    // 1 << 40 truncated to 32 bits is 0, a valid program, so the effect has to check the full
    // pointer-sized value.
    for (VstIntPtr bad : {VstIntPtr{3}, VstIntPtr{-1}, VstIntPtr{1} << 40})
        EXPECT_EQ(plugin->dispatch(effSetProgram, 0, bad), 0);
    EXPECT_EQ(plugin->program(), 1);

    // Rate and block size that cannot be meant change nothing.
    plugin->setSampleRate(48000.0f);
    plugin->setBlockSize(256);
    EXPECT_EQ(plugin->dispatch(effSetSampleRate, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(plugin->dispatch(effSetSampleRate, 0, 0, nullptr, -44100.0f), 0);
    EXPECT_EQ(plugin->dispatch(effSetSampleRate, 0, 0, nullptr, NAN), 0);
    EXPECT_EQ(plugin->dispatch(effSetBlockSize, 0, 0), 0);
    // 1 << 33 truncates to 0 the same way, so only a full-width check refuses it.
    EXPECT_EQ(plugin->dispatch(effSetBlockSize, 0, VstIntPtr{1} << 33), 0);
    // The probes still report 48000 and 256, so none of the refused values was stored.
    EXPECT_EQ(probe(kProbeSampleRate), 48000);
    EXPECT_EQ(probe(kProbeBlockSize), 256);

    // Unknown and private opcodes.
    EXPECT_EQ(plugin->dispatch(-5, 0, 0, text), 0);
    EXPECT_EQ(plugin->dispatch(5000, 0, 0, text), 0);
}

TEST_F(ModuleFixture, PinPropertiesAreTerminatedAndBounded) {
    VstPinProperties pin;
    // With a 0x33 fill, STREQ passes only if the effect wrote the label together with its
    // terminator.
    std::memset(&pin, 0x33, sizeof pin);
    ASSERT_EQ(plugin->dispatch(effGetInputProperties, 1, 0, &pin), 1);
    EXPECT_STREQ(pin.label, "Test input 2");
    EXPECT_STREQ(pin.shortLabel, "in 2");
    EXPECT_EQ(pin.flags, kVstPinIsActive);
    // An effect that fills every byte of the labels still hands out
    // terminated texts.
    ASSERT_EQ(plugin->dispatch(effGetOutputProperties, 0, 0, &pin), 1);
    // For output 0 the effect fills the labels completely. A length of sizeof - 1 shows the last
    // byte still ends up as the NUL.
    EXPECT_EQ(strnlen(pin.label, sizeof pin.label), sizeof pin.label - 1);
    EXPECT_EQ(strnlen(pin.shortLabel, sizeof pin.shortLabel), sizeof pin.shortLabel - 1);
    EXPECT_EQ(pin.flags, kVstPinIsActive | kVstPinIsStereo);
}

TEST_F(ModuleFixture, ParametersReachTheEffectOnlyInRangeAndFinite) {
    plugin->setParameter(0, 0.25f);
    EXPECT_FLOAT_EQ(plugin->getParameter(0), 0.25f);
    // Direct calls with index 2, index -1, NaN and infinity each must leave the stored 0.25 as it
    // was.
    e->setParameter(e, 2, 0.9f);
    e->setParameter(e, -1, 0.9f);
    e->setParameter(e, 0, NAN);
    e->setParameter(e, 0, INFINITY);
    EXPECT_FLOAT_EQ(plugin->getParameter(0), 0.25f);
    // Reads outside the two parameters answer 0 rather than any stored value.
    EXPECT_EQ(e->getParameter(e, 2), 0.0f);
    EXPECT_EQ(e->getParameter(e, -7), 0.0f);
    // The display shows twice the stored value: 0.25 gives "0.500".
    EXPECT_EQ(plugin->paramDisplay(0), "0.500");
}

TEST_F(ModuleFixture, ProgramsByIndexAndName) {
    EXPECT_EQ(plugin->programName(1), "Half Gain");
    EXPECT_EQ(plugin->findProgram("Half Gain"), 1);
    // The match ignores case but needs the whole name: "half gain" finds 1, "Half" finds nothing.
    EXPECT_EQ(plugin->findProgram("half gain"), 1);
    EXPECT_EQ(plugin->findProgram("Half"), -1);
    // Names the interface cut short are found by their whole text.
    EXPECT_EQ(plugin->findProgram(kTestLongProgramName), 2);
    EXPECT_EQ(plugin->findParameter(kTestLongParamName), 1);
    EXPECT_EQ(plugin->findParameter("gain"), 0);
    // "Gains" fails, so a name that merely begins with a parameter's name does not match.
    EXPECT_EQ(plugin->findParameter("Gains"), -1);
    EXPECT_TRUE(plugin->setProgram(2));
    char name[] = "Renamed By The Host";
    // effSetProgramName renames the current program, so program 0 is selected first.
    ASSERT_TRUE(plugin->setProgram(0));
    EXPECT_EQ(plugin->dispatch(effSetProgramName, 0, 0, name), 1);
    Canary buffer;
    plugin->dispatch(effGetProgramName, 0, 0, buffer.text());
    EXPECT_STREQ(buffer.text(), "Renamed By The Host");
}

TEST_F(ModuleFixture, ChunksRoundTripAndBadOnesAreRefused) {
    plugin->setParameter(0, 0.75f);
    ASSERT_TRUE(plugin->setProgram(2));
    void* data = nullptr;
    // The effect hands back a pointer to its own bytes. They are copied into saved at once, and
    // the second instance reads only that copy.
    VstIntPtr size = plugin->dispatch(effGetChunk, 1, 0, &data);
    ASSERT_GT(size, 0);
    ASSERT_NE(data, nullptr);
    std::vector<unsigned char> saved(static_cast<unsigned char*>(data),
                                     static_cast<unsigned char*>(data) + size);

    auto other = loadTestEffect();
    ASSERT_TRUE(other);
    // A fresh instance restores both the program and parameter 0 from the chunk.
    EXPECT_EQ(other->dispatch(effSetChunk, 1, size, saved.data()), 1);
    EXPECT_EQ(other->program(), 2);
    EXPECT_FLOAT_EQ(other->getParameter(0), 0.75f);

    // A size of 0, a negative size, 1 << 32 (0 when truncated to 32 bits) and one byte short are
    // each refused. The program stays 2, so a refused chunk changes nothing.
    EXPECT_EQ(other->dispatch(effSetChunk, 1, 0, saved.data()), 0);
    EXPECT_EQ(other->dispatch(effSetChunk, 1, -4, saved.data()), 0);
    EXPECT_EQ(other->dispatch(effSetChunk, 1, VstIntPtr{1} << 32, saved.data()), 0);
    EXPECT_EQ(other->dispatch(effSetChunk, 1, size - 1, saved.data()), 0);
    EXPECT_EQ(other->program(), 2);
}

TEST_F(ModuleFixture, MidiEventsReachTheEffectAndAutomationReachesTheHost) {
    // 0xB3 is controller 7 with value 127, 0xC0 a program change to 1, and 0x90 a note on. The
    // results: program 1, parameter 0 at 127/127 = 1.0, and that change reported back to the host.
    EXPECT_EQ(
        plugin->sendMidi({VstPlugin::midiEvent(0xB3, 7, 127), VstPlugin::midiEvent(0xC0, 1, 0),
                          VstPlugin::midiEvent(0x90, 60, 100)}),
        1);
    EXPECT_EQ(probe(kProbeMidiEvents), 3);
    EXPECT_EQ(probe(kProbeLastStatus), 0x90);
    EXPECT_EQ(plugin->program(), 1);
    EXPECT_FLOAT_EQ(plugin->getParameter(0), 1.0f);
    // Exactly one automation, parameter 0 at 1.0; the program change added none.
    ASSERT_EQ(plugin->automations().size(), 1u);
    EXPECT_EQ(plugin->automations()[0].first, 0);
    EXPECT_FLOAT_EQ(plugin->automations()[0].second, 1.0f);

    // A list with a null entry or a negative count is refused as a whole.
    VstMidiEvent ev = VstPlugin::midiEvent(0xC0, 2, 0);
    VstEvents list{};
    list.numEvents = 2;
    list.events[0] = reinterpret_cast<VstEvent*>(&ev);
    list.events[1] = nullptr;
    // The first entry would select program 2, but the null second entry refuses the whole list, so
    // program 1 remains.
    EXPECT_EQ(plugin->dispatch(effProcessEvents, 0, 0, &list), 0);
    list.numEvents = -1;
    EXPECT_EQ(plugin->dispatch(effProcessEvents, 0, 0, &list), 0);
    // Neither refused list reached the event counter, which stays at 3.
    EXPECT_EQ(probe(kProbeMidiEvents), 3);
    EXPECT_EQ(plugin->program(), 1);
    // An empty list is a list.
    EXPECT_EQ(plugin->sendMidi({}), 1);
}

TEST_F(ModuleFixture, ProcessingRunsInHostBlocksWithTempo) {
    plugin->config().tempo = 135.5;
    plugin->setSampleRate(48000.0f);
    plugin->setBlockSize(64);
    plugin->resume();
    EXPECT_EQ(probe(kProbeResumes), 1);
    // Program 1 halves the gain; parameter 1 at 1.0 swaps the channels.
    ASSERT_TRUE(plugin->setProgram(1));  // half gain
    plugin->setParameter(1, 1.0f);       // swap channels

    // In 64-frame blocks, 150 frames go out as 64, 64 and 22, so the last block the effect sees
    // has 150 - 128 = 22 frames.
    constexpr std::size_t kFrames = 150;
    std::vector<float> inL(kFrames), inR(kFrames), outL(kFrames, 9.0f), outR(kFrames, 9.0f);
    for (std::size_t i = 0; i < kFrames; ++i) {
        inL[i] = 0.001f * static_cast<float>(i);
        inR[i] = -0.5f;
    }
    const float* ins[] = {inL.data(), inR.data()};
    float* outs[] = {outL.data(), outR.data()};
    plugin->queueMidi(0x90, 64, 1, 500);  // delta beyond the block is clamped into it
    plugin->render(ins, outs, kFrames);
    for (std::size_t i = 0; i < kFrames; ++i) {
        // The left output is the swapped right input halved, -0.5 × 0.5 = -0.25; the right output
        // is the left ramp halved.
        ASSERT_FLOAT_EQ(outL[i], -0.25f) << i;
        ASSERT_FLOAT_EQ(outR[i], inL[i] * 0.5f) << i;
    }
    EXPECT_EQ(probe(kProbeLastFrames), 150 - 128);
    EXPECT_EQ(probe(kProbeTempoMilli), 135500);
    // The queued note is delivered once, not once per block.
    EXPECT_EQ(probe(kProbeMidiEvents), 1);
    EXPECT_DOUBLE_EQ(plugin->samplePosition(), 150.0);
    // Time info of the last block, which starts at frame 128: 128 / 48000 s × 135.5 / 60 beats per
    // second is about 0.00602 beats.
    EXPECT_DOUBLE_EQ(plugin->timeInfo().ppqPos, 128.0 / 48000.0 * 135.5 / 60.0);

    // No frames, or no channel list, never reaches the effect.
    e->processReplacing(e, const_cast<float**>(ins), outs, 0);
    e->processReplacing(e, nullptr, outs, 16);
    e->processReplacing(e, const_cast<float**>(ins), nullptr, 16);
    EXPECT_EQ(probe(kProbeLastFrames), 150 - 128);

    // A host without tempo, and one without time info at all.
    plugin->config().tempo = 0.0;
    plugin->processBlock(const_cast<float**>(ins), outs, 32);
    // With tempo 0 the effect reports -1, as it also does when no time info is given.
    EXPECT_EQ(probe(kProbeTempoMilli), -1);
    plugin->config().tempo = 90.0;
    plugin->config().provideTimeInfo = false;
    plugin->processBlock(const_cast<float**>(ins), outs, 32);
    EXPECT_EQ(probe(kProbeTempoMilli), -1);
    // Three requests from the 150-frame render and one from each 32-frame block make 5, even when
    // no time info was provided.
    EXPECT_EQ(plugin->countCalls(audioMasterGetTime), 5u);

    plugin->suspend();
    EXPECT_EQ(probe(kProbeSuspends), 1);
}

TEST_F(ModuleFixture, EditorOpcodesReachTheEditor) {
    ERect* rect = nullptr;
    // The effect fills in a pointer to its own rectangle; nothing is allocated by the host.
    ASSERT_EQ(plugin->dispatch(effEditGetRect, 0, 0, &rect), 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, kTestEditorWidth);
    EXPECT_EQ(rect->bottom - rect->top, kTestEditorHeight);
    int window = 0;
    // Opening with no window pointer answers 0.
    EXPECT_EQ(plugin->dispatch(effEditOpen, 0, 0, nullptr), 0);
    EXPECT_EQ(plugin->dispatch(effEditOpen, 0, 0, &window), 1);
    EXPECT_EQ(plugin->dispatch(effEditIdle), 1);
    EXPECT_EQ(plugin->dispatch(effEditIdle), 1);
    EXPECT_EQ(probe(kProbeEditorIdles), 2);
    EXPECT_EQ(plugin->dispatch(effEditClose), 1);
    // Closing the effect with its editor still open is clean as well.
    EXPECT_EQ(plugin->dispatch(effEditOpen, 0, 0, &window), 1);
}

}  // namespace
