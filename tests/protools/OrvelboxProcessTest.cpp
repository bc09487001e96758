// The product's real-time process in-process, over a recording effect (what
// it sends the effect and when) and over the module's own effect (its
// controls and chunks as the host sees them).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/core/ControlValueMapping.h"
#include "host/core/ProcessGroup.h"
#include "host/effect/EffectType.h"
#include "host/process/PluginControls.h"
#include "platform/mac/MacToolbox.h"
#include "protools/OrvelboxProcess.h"
#include "tests/protools/ProToolsDoubles.h"

namespace {

using protools::SFicPlugInChunk;

// A real-time type outside a module: no resources to preload.
class StandaloneType : public CEffectTypeRTAS {
public:
    StandaloneType(int32_t inputFormat, int32_t outputFormat)
        : CEffectTypeRTAS(fourCC("Mono"), fourCC("ZrnQ"), 8192) {
        SetNames("Zarnet\nZarneta");
        SetStemFormats(inputFormat, outputFormat, 0);
    }
    void PreloadResources() override {}
};

std::vector<VstInt32> opcodes(const RecordingEffect& effect) {
    std::vector<VstInt32> out;
    for (const RecordedRequest& r : effect.requests) out.push_back(r.opcode);
    return out;
}

class ProductProcess : public testing::Test {
protected:
    void SetUp() override {
        previousTicks = mac::setTickSource(&clock);
        previousViews = gCustomViewDisabled;
        mac::clearShownAlerts();
    }
    void TearDown() override {
        process.reset();
        RecordingEffect::next = nullptr;
        mac::setTickSource(previousTicks);
        gCustomViewDisabled = previousViews;
    }

    // A process of a type with the given stem formats on the recording
    // effect (none: the effect cannot be made), initialised as its type
    // would; the effect's requests so far are forgotten unless asked.
    COrvelboxProcessRTAS& make(int32_t inputFormat = 0, int32_t outputFormat = 0, bool withEffect = true,
                               bool keepRequests = false) {
        type = std::make_unique<StandaloneType>(inputFormat, outputFormat);
        RecordingEffect::next = withEffect ? &effect : nullptr;
        process = std::make_unique<COrvelboxProcessRTAS>(&RecordingEffect::make);
        process->SetProcessType(type.get());
        process->SetSampleRate(48000);
        process->Initialize();
        if (!keepRequests) effect.requests.clear();
        return *process;
    }
    int32_t hostValue(int32_t index) {
        int32_t value = 0;
        process->GetControlValue(index, &value);
        return value;
    }

    static uint32_t clock() { return tick; }
    static inline uint32_t tick = 500;
    mac::TickSource previousTicks = nullptr;
    bool previousViews = false;
    RecordingEffect effect;
    std::unique_ptr<StandaloneType> type;
    std::unique_ptr<COrvelboxProcessRTAS> process;
};

TEST_F(ProductProcess, SetUpTellsTheRateBeforeOpeningAndResumingOnce) {
    make(0, 0, true, true);
    ASSERT_GE(effect.requests.size(), 3u);
    // The rate set before set-up (at construction nothing is sent yet).
    std::vector<VstInt32> sent = opcodes(effect);
    const std::vector<VstInt32> expected = {effSetSampleRate, effSetSampleRate, effOpen, effMainsChanged};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(effect.requests[1].opt, 48000.0f);
    EXPECT_EQ(effect.requests[3].value, 1);
    EXPECT_EQ(effect.count(effMainsChanged), 1);

    // A later rate change reaches the effect without a suspend and resume.
    effect.requests.clear();
    process->SetSampleRate(96000);
    EXPECT_EQ(opcodes(effect), std::vector<VstInt32>{effSetSampleRate});
    EXPECT_EQ(process->SampleRateForEffect(), 96000);
}

TEST_F(ProductProcess, DialogViewDependsOnTheOutputCount) {
    const struct {
        int32_t in, out;
        int16_t view;
    } cases[] = {{0, 0, 128}, {1, 1, 2}, {0, 1, 2}};
    for (const auto& c : cases) {
        make(c.in, c.out);
        EXPECT_EQ(process->DialogViewID(), c.view) << c.in << "/" << c.out;
    }
}

TEST_F(ProductProcess, ControlsAreTheBypassAndOneLevelPerParameter) {
    COrvelboxProcessRTAS& p = make();
    int16_t count = 0;
    p.GetNumControls(&count);
    ASSERT_EQ(count, 1 + effect.record.numParams);

    char name[32];
    int16_t flag = 0;
    p.GetControlNameOfLength(1, name, 31, 0, &flag);
    EXPECT_STREQ(name, "Master Bypass");
    p.GetControlNameOfLength(1, name, 8, 0, &flag);
    EXPECT_STREQ(name, "MastrByp");
    int32_t master = 0;
    p.GetMasterBypassControl(&master);
    EXPECT_EQ(master, 1);

    struct Expected {
        int32_t index;
        const char* name;
        uint32_t id;
        int32_t steps, kind, defaultValue;
    };
    const Expected rows[] = {
        {1, "Master Bypass", fourCC("bypa"), 2, 0, INT32_MIN},
        {2, "Parameter1", 2, 10001, 8, DoubleRangeToLong(effect.parameters[0], 0, 1)},
        {3, "Parameter2", 3, 10001, 8, DoubleRangeToLong(effect.parameters[1], 0, 1)},
        {4, "Parameter3", 4, 10001, 8, DoubleRangeToLong(effect.parameters[2], 0, 1)},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.index);
        p.GetControlNameOfLength(row.index, name, 31, 0, &flag);
        EXPECT_STREQ(name, row.name);
        uint32_t id = 0;
        int32_t steps = 0, kind = -1, defaultValue = 0;
        p.GetControlID(row.index, &id);
        p.GetControlNumSteps(row.index, &steps);
        p.GetControlKind(row.index, &kind);
        p.GetControlDefaultValue(row.index, &defaultValue);
        EXPECT_EQ(id, row.id);
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(kind, row.kind);
        EXPECT_EQ(defaultValue, row.defaultValue);
        EXPECT_EQ(hostValue(row.index), row.defaultValue);
    }

    // Past the last control: get, set and default answer 0 and touch nothing.
    int32_t untouched = 77;
    EXPECT_EQ(p.GetControlValue(5, &untouched), 0);
    EXPECT_EQ(p.GetControlDefaultValue(5, &untouched), 0);
    EXPECT_EQ(p.SetControlValue(5, 0), 0);
    EXPECT_EQ(untouched, 77);
    EXPECT_TRUE(effect.parameterWrites.empty());
}

TEST_F(ProductProcess, TheBypassControlSetsTheProductFlagAndTellsTheEffect) {
    COrvelboxProcessRTAS& p = make();
    // Host value 0 is the on state of a two-step control; the effect layer's
    // own flag reads the raw value and stays off.
    const struct {
        int32_t value;
        bool bypassed;
    } cases[] = {{INT32_MAX, true}, {INT32_MIN, false}, {0, true}, {-1, false}};
    for (const auto& c : cases) {
        effect.requests.clear();
        p.SetControlValue(1, c.value);
        EXPECT_EQ(p.ProductBypassed(), c.bypassed) << c.value;
        ASSERT_EQ(effect.count(effSetBypass), 1) << c.value;
        EXPECT_EQ(effect.requests.back().value, c.bypassed ? 1 : 0) << c.value;
    }
    p.SetControlValue(1, 0);
    EXPECT_TRUE(p.ProductBypassed());
    EXPECT_FALSE(p.Bypassed());
}

TEST_F(ProductProcess, ParameterControlsDriveTheirParameterButNotItsOwnEcho) {
    COrvelboxProcessRTAS& p = make();
    p.SetControlValue(4, DoubleRangeToLong(0.5, 0, 1));   // control 4: parameter 2
    ASSERT_EQ(effect.parameterWrites.size(), 1u);
    EXPECT_EQ(effect.parameterWrites[0].first, 2);
    EXPECT_NEAR(effect.parameterWrites[0].second, 0.5f, 1e-6f);

    // The host value the parameter already stands for (as the display update
    // after a restore sends it) leaves the parameter as it is.
    effect.parameterWrites.clear();
    effect.parameters[1] = 0.3f;
    p.SetControlValue(3, DoubleRangeToLong(0.3f, 0, 1));
    EXPECT_TRUE(effect.parameterWrites.empty());
    EXPECT_EQ(hostValue(3), DoubleRangeToLong(0.3f, 0, 1));
}

TEST_F(ProductProcess, ValueTextsJoinTheEffectsTextAndLabelWithinBounds) {
    COrvelboxProcessRTAS& p = make();
    std::string valueText = "0.50", label = "dB";
    bool nullText = false;
    std::vector<float> optsSeen;
    effect.reply = [&](const RecordedRequest& r) -> VstIntPtr {
        if (r.opcode == -11) {
            optsSeen.push_back(r.opt);
            *static_cast<const char**>(r.ptr) = nullText ? nullptr : valueText.c_str();
        }
        if (r.opcode == -12) *static_cast<const char**>(r.ptr) = label.c_str();
        return 0;
    };
    const struct {
        int32_t maxLength;
        const char* expected;
    } cases[] = {{32, "0.50dB"}, {7, "0.50dB"}, {6, "0.50d"}, {4, "0.5"}, {1, ""}};
    for (const auto& c : cases) {
        char text[40];
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(p.GetValueString(2, 0, text, c.maxLength), 0);
        EXPECT_STREQ(text, c.expected) << c.maxLength;
        for (int32_t i = static_cast<int32_t>(std::strlen(c.expected)); i < c.maxLength; ++i) {
            EXPECT_EQ(text[i], 0) << c.maxLength << " byte " << i;
        }
        EXPECT_EQ(text[c.maxLength], 'x') << c.maxLength;
    }
    ASSERT_FALSE(optsSeen.empty());
    EXPECT_EQ(optsSeen[0], 0.5f);
    EXPECT_EQ(effect.requests.back().index, 0);   // control 2 is parameter 0

    // Nothing written for the bypass, an unknown control or no room.
    char untouched[8] = "keep";
    EXPECT_EQ(p.GetValueString(1, 0, untouched, 8), 0);
    EXPECT_EQ(p.GetValueString(9, 0, untouched, 8), 0);
    EXPECT_EQ(p.GetValueString(2, 0, untouched, 0), 0);
    EXPECT_EQ(p.GetValueString(2, 0, untouched, -3), 0);
    EXPECT_STREQ(untouched, "keep");

    // The bottom host value asks for 0, not a hair below; a missing text is
    // empty; long texts are cut to 63 characters.
    optsSeen.clear();
    char text[80];
    p.GetValueString(2, INT32_MIN, text, 80);
    EXPECT_EQ(optsSeen.at(0), 0.0f);
    EXPECT_FALSE(std::signbit(optsSeen.at(0)));
    nullText = true;
    p.GetValueString(2, INT32_MAX, text, 80);
    EXPECT_STREQ(text, "dB");
    EXPECT_LE(optsSeen.at(1), 1.0f);
    nullText = false;
    valueText = std::string(60, '7');
    label = std::string(40, 'u');
    p.GetValueString(2, 0, text, 80);
    EXPECT_EQ(std::string(text), std::string(60, '7') + "uuu");
}

// A bank chunk the recording effect hands out and takes back.
class ChunkedEffect : public ProductProcess {
protected:
    void SetUp() override {
        ProductProcess::SetUp();
        bank.resize(1000);
        for (size_t i = 0; i < bank.size(); ++i) bank[i] = static_cast<unsigned char>(i * 7);
        effect.reply = [this](const RecordedRequest& r) -> VstIntPtr {
            if (r.opcode == effGetChunk) {
                *static_cast<void**>(r.ptr) = bank.data();
                return static_cast<VstIntPtr>(bank.size());
            }
            if (r.opcode == effSetChunk) {
                received.assign(static_cast<unsigned char*>(r.ptr), static_cast<unsigned char*>(r.ptr) + r.value);
                return acceptChunk ? 1 : 0;
            }
            return 0;
        };
    }
    std::vector<unsigned char> chunkBuffer(int32_t size) {
        std::vector<unsigned char> buffer(static_cast<size_t>(size), 0);
        auto* header = reinterpret_cast<SFicPlugInChunk*>(buffer.data());
        header->size = size;
        header->chunkID = fourCC("Zrnp");
        return buffer;
    }
    static SFicPlugInChunk* header(std::vector<unsigned char>& buffer) {
        return reinterpret_cast<SFicPlugInChunk*>(buffer.data());
    }

    std::vector<unsigned char> bank;
    std::vector<unsigned char> received;
    bool acceptChunk = true;
};

TEST_F(ChunkedEffect, TheEffectChunkCarriesTheBankAfterTheHeader) {
    COrvelboxProcessRTAS& p = make();
    int32_t size = 0;
    ASSERT_EQ(p.GetChunkSize(fourCC("Zrnp"), &size), 0);
    EXPECT_EQ(size, 1000 + 56);
    ASSERT_EQ(p.GetChunkSize(fourCC("Zrnp"), &size), 0);
    EXPECT_EQ(effect.count(effGetChunk), 1);   // learnt once

    std::vector<unsigned char> stored = chunkBuffer(size);
    ASSERT_EQ(p.GetChunk(fourCC("Zrnp"), header(stored)), 0);
    EXPECT_EQ(header(stored)->size, 1056);
    EXPECT_TRUE(std::equal(bank.begin(), bank.end(), stored.begin() + 56));

    ASSERT_EQ(p.SetChunk(fourCC("Zrnp"), header(stored)), 0);
    EXPECT_EQ(received, bank);
    EXPECT_EQ(effect.requests.back().index, 0);

    // A bank that grew past what the host was told is not written.
    bank.resize(1001);
    EXPECT_EQ(p.GetChunk(fourCC("Zrnp"), header(stored)), -333);
}

TEST_F(ChunkedEffect, ARestoreBeforeAnySizeRequestLearnsTheLengthFirst) {
    COrvelboxProcessRTAS& p = make();
    std::vector<unsigned char> stored = chunkBuffer(1056);
    std::memset(stored.data() + 56, 0x3C, 1000);
    ASSERT_EQ(p.SetChunk(fourCC("Zrnp"), header(stored)), 0);
    EXPECT_EQ(opcodes(effect), (std::vector<VstInt32>{effGetChunk, effSetChunk}));
    EXPECT_EQ(effect.requests.back().value, 1000);
    EXPECT_EQ(received, std::vector<unsigned char>(1000, 0x3C));
    // A longer stored body is handed over with the effect's own length.
    std::vector<unsigned char> longer = chunkBuffer(2000);
    ASSERT_EQ(p.SetChunk(fourCC("Zrnp"), header(longer)), 0);
    EXPECT_EQ(effect.requests.back().value, 1000);
}

TEST_F(ChunkedEffect, AShortOrRefusedEffectChunkIsRefused) {
    COrvelboxProcessRTAS& p = make();
    for (int32_t size : {1055, 56, 0, INT32_MIN}) {
        std::vector<unsigned char> stored = chunkBuffer(std::max(size, 56));
        header(stored)->size = size;
        EXPECT_EQ(p.SetChunk(fourCC("Zrnp"), header(stored)), -7157) << size;
    }
    EXPECT_EQ(effect.count(effSetChunk), 0);
    acceptChunk = false;
    std::vector<unsigned char> stored = chunkBuffer(1056);
    EXPECT_EQ(p.SetChunk(fourCC("Zrnp"), header(stored)), -7157);
    EXPECT_EQ(effect.count(effSetChunk), 1);
}

TEST_F(ProductProcess, TheMIDIChunkCarriesTheNodeIDEvenWhileClosed) {
    COrvelboxProcessRTAS& p = make();
    ASSERT_FALSE(p.MIDIConnection().NodeOpen());   // no engine here
    int32_t size = 0;
    ASSERT_EQ(p.GetChunkSize(fourCC("midi"), &size), 0);
    EXPECT_EQ(size, 76);
    std::vector<uint32_t> words(19, 0);
    auto* chunk = reinterpret_cast<SFicPlugInChunk*>(words.data());
    ASSERT_EQ(p.GetChunk(fourCC("midi"), chunk), 0);
    ChunkDataParser read;
    read.ParseChunk(chunk);
    int32_t nodeID = -1;
    EXPECT_TRUE(read.GetLong(kMIDINodeIDKey, &nodeID));
    EXPECT_EQ(nodeID, 0);
    EXPECT_FALSE(read.GetLong(kMIDIInstanceIDKey, &nodeID));
    // Without a node the tempo is unknown.
    int32_t tempo = 5;
    EXPECT_FALSE(p.GetTempo(&tempo));
    EXPECT_EQ(tempo, 0);
}

TEST_F(ProductProcess, TheEditorFollowsTheHostWindow) {
    COrvelboxProcessRTAS& p = make();
    ERect editorRect{10, 20, 310, 420};
    effect.rectToReport = &editorRect;
    mac::OpaqueGrafPtr port{mac::kGrafPortMagic, 0, reinterpret_cast<mac::WindowRef>(0x4A0001)};
    p.SetViewPort(&port);
    ASSERT_EQ(opcodes(effect), (std::vector<VstInt32>{effEditGetRect, effEditOpen}));
    EXPECT_EQ(effect.requests[1].ptr, port.window);
    mac::Rect area{};
    p.GetViewRect(&area);
    EXPECT_EQ(area.top, 10);
    EXPECT_EQ(area.left, 20);
    EXPECT_EQ(area.bottom, 310);
    EXPECT_EQ(area.right, 420);

    // The window goes away: a last key for the editor, then it closes.
    effect.requests.clear();
    p.SetViewPort(nullptr);
    ASSERT_EQ(opcodes(effect), (std::vector<VstInt32>{effEditKeyDown, effEditClose}));
    EXPECT_EQ(effect.requests[0].index, 50);
    EXPECT_EQ(effect.requests[0].value, 26);
    EXPECT_EQ(effect.requests[0].opt, 0.0f);
}

TEST_F(ProductProcess, TheEditorIdlesOncePerTick) {
    COrvelboxProcessRTAS& p = make();
    tick = 900;
    p.DoIdle();
    p.DoIdle();
    EXPECT_EQ(effect.count(effEditIdle), 1);
    tick = 901;
    p.DoIdle();
    EXPECT_EQ(effect.count(effEditIdle), 2);
    // A view update idles as well, and redraws the host's area first.
    mac::Rect area{1, 2, 3, 4};
    tick = 902;
    effect.requests.clear();
    p.UpdateView(&area);
    EXPECT_EQ(opcodes(effect), (std::vector<VstInt32>{-1, effEditIdle}));
    EXPECT_EQ(effect.requests[0].ptr, &area);
}

TEST_F(ProductProcess, KeysReachTheEditorTranslated) {
    COrvelboxProcessRTAS& p = make();
    effect.answer = 1;
    const struct {
        uint16_t what;
        uint32_t message;
        VstInt32 opcode;   // 0: not sent
        VstInt32 character;
        VstIntPtr virtualKey;
    } cases[] = {{3, 0x452B, effEditKeyDown, 0x2B, 35},
                 {4, 0x5432, effEditKeyUp, 0x32, 26},
                 {3, 0x0061, effEditKeyDown, 0x61, 0},
                 {5, 0x452B, 0, 0, 0}};
    for (const auto& c : cases) {
        effect.requests.clear();
        mac::EventRecord event{};
        event.what = c.what;
        event.message = c.message;
        event.modifiers = 0x0800;
        EXPECT_EQ(p.HandleKeyEvent(&event), c.opcode != 0) << c.message;
        if (c.opcode == 0) {
            EXPECT_TRUE(effect.requests.empty());
            continue;
        }
        ASSERT_EQ(effect.requests.size(), 1u);
        EXPECT_EQ(effect.requests[0].opcode, c.opcode);
        EXPECT_EQ(effect.requests[0].index, c.character);
        EXPECT_EQ(effect.requests[0].value, c.virtualKey);
        EXPECT_EQ(effect.requests[0].opt, 2048.0f);
    }
    // A key the editor does not take is not handled.
    effect.answer = 0;
    mac::EventRecord event{};
    event.what = 3;
    EXPECT_FALSE(p.HandleKeyEvent(&event));
}

TEST_F(ProductProcess, ClipLightAndPointLookupAskTheEffect) {
    COrvelboxProcessRTAS& p = make();
    uint8_t clipped = 9;
    effect.answer = 1;
    p.GetClipIndicator(&clipped);
    EXPECT_EQ(clipped, 1);
    effect.answer = 0;
    p.GetClipIndicator(&clipped);
    EXPECT_EQ(clipped, 0);

    effect.requests.clear();
    effect.answer = 4;
    int32_t index = 0;
    p.GetControlIndexFromPoint(mac::Point{30, 70}, &index);
    EXPECT_EQ(index, 6);
    ASSERT_EQ(opcodes(effect), (std::vector<VstInt32>{-2, -13}));
    EXPECT_EQ(effect.requests[0].index, 70);
    EXPECT_EQ(effect.requests[0].value, 30);
    EXPECT_EQ(effect.requests[1].opt, 30.0f);
    effect.answer = -1;
    p.GetControlIndexFromPoint(mac::Point{30, 70}, &index);
    EXPECT_EQ(index, 6);   // no slider clicked: left as it was
}

TEST_F(ProductProcess, AnEffectThatCannotBeMadeLeavesAPassThroughWithOneAlert) {
    COrvelboxProcessRTAS& p = make(0, 1, false);
    // The alert's line shows the newline as '?'.
    EXPECT_EQ(mac::shownAlerts(),
              std::vector<std::string>{"alert: Unable to load Zarnet ? you should reinstall your product"});
    EXPECT_FALSE(p.EffectLoaded());
    int16_t controls = -1;
    p.GetNumControls(&controls);
    EXPECT_EQ(controls, 0);
    int32_t chunks = 0;
    p.GetNumChunks(&chunks);
    EXPECT_EQ(chunks, 1);   // 'midi' only: 'elck' is hidden without controls
    int32_t index = 0;
    EXPECT_EQ(p.GetControlIndexFromPoint(mac::Point{3, 4}, &index), 0);
    EXPECT_EQ(index, 1);

    // Mono in, stereo out: input 1 on both outputs.
    float input[4] = {1, 2, 3, 4};
    float left[4] = {}, right[4] = {};
    float* inputs[1] = {input};
    float* outputs[2] = {left, right};
    p.RenderAudio(inputs, outputs, 4);
    EXPECT_EQ(std::vector<float>(left, left + 4), std::vector<float>(input, input + 4));
    EXPECT_EQ(std::vector<float>(right, right + 4), std::vector<float>(input, input + 4));
}

TEST_F(ProductProcess, StereoPassesEachChannelThrough) {
    COrvelboxProcessRTAS& p = make(1, 1);
    float a[3] = {1, 2, 3}, b[3] = {-1, -2, -3}, l[3] = {}, r[3] = {};
    float* inputs[2] = {a, b};
    float* outputs[2] = {l, r};
    p.RenderAudio(inputs, outputs, 3);
    EXPECT_EQ(std::vector<float>(l, l + 3), std::vector<float>(a, a + 3));
    EXPECT_EQ(std::vector<float>(r, r + 3), std::vector<float>(b, b + 3));
}

// The offline process over the recording effect.
class OfflineProductProcess : public ProductProcess {
protected:
    COrvelboxProcessAS& makeOffline(int32_t formats, bool withEffect = true) {
        offlineType = std::make_unique<CEffectTypeAS>(fourCC("AsSt"), fourCC("ZrnQ"), 8192);
        offlineType->SetNames("Zarnet 2 ch");
        offlineType->SetStemFormats(formats, formats, 0);
        RecordingEffect::next = withEffect ? &effect : nullptr;
        offline = std::make_unique<COrvelboxProcessAS>(&RecordingEffect::make);
        offline->SetProcessType(offlineType.get());
        offline->Initialize();
        effect.requests.clear();
        return *offline;
    }
    void TearDown() override {
        offline.reset();
        ProductProcess::TearDown();
    }
    std::unique_ptr<CEffectTypeAS> offlineType;
    std::unique_ptr<COrvelboxProcessAS> offline;
};

TEST_F(OfflineProductProcess, ParameterIDsStartAtZeroAndTheAlertSaysThisProduct) {
    COrvelboxProcessAS& p = makeOffline(1);
    for (int32_t index = 2; index <= 4; ++index) {
        uint32_t id = 99;
        p.GetControlID(index, &id);
        EXPECT_EQ(id, static_cast<uint32_t>(index - 2));
    }
    // Only the last clicked slider is asked for; no click is sent.
    effect.answer = 2;
    int32_t index = 0;
    p.GetControlIndexFromPoint(mac::Point{8, 9}, &index);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(opcodes(effect), std::vector<VstInt32>{-13});

    makeOffline(1, false);
    EXPECT_EQ(mac::shownAlerts(),
              std::vector<std::string>{"alert: Unable to load Zarnet ? you should reinstall this product"});
    int16_t controls = -1;
    offline->GetNumControls(&controls);
    EXPECT_EQ(controls, 0);
}

TEST_F(OfflineProductProcess, APassCopiesWhatTheRecordsHoldAndConsumesTheInput) {
    COrvelboxProcessAS& p = makeOffline(1);
    std::vector<float> a(300), b(300), left(300, 9.0f), right(300, 9.0f);
    for (size_t i = 0; i < 300; ++i) a[i] = static_cast<float>(i), b[i] = -static_cast<float>(i);
    protools::HostConnection in1{}, out1{}, out2{};
    in1.buffer = a.data();
    in1.frames = 300;
    out1.buffer = left.data();
    out2.buffer = right.data();
    ASSERT_EQ(p.ConnectInput(1, reinterpret_cast<intptr_t>(&in1)), 0);
    ASSERT_EQ(p.ConnectOutput(1, reinterpret_cast<intptr_t>(&out1)), 0);
    ASSERT_EQ(p.ConnectOutput(2, reinterpret_cast<intptr_t>(&out2)), 0);
    // Input 2 has no record: output 2 is silence as long as channel 1.
    int32_t count = 5;
    ASSERT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_EQ(count, 305);
    EXPECT_EQ(left, a);
    EXPECT_EQ(right, std::vector<float>(300, 0.0f));
    EXPECT_EQ(in1.frames, 0);
    EXPECT_EQ(out1.frames, 300);
    EXPECT_EQ(out2.frames, 300);
    EXPECT_TRUE(effect.requests.empty());

    // A consumed input renders nothing; a negative count is none.
    count = 0;
    ASSERT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_EQ(count, 0);
    in1.frames = -40;
    ASSERT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_EQ(count, 0);

    // A second input shorter than the first is not read past its count.
    protools::HostConnection in2{};
    in2.buffer = b.data();
    in2.frames = 10;
    ASSERT_EQ(p.ConnectInput(2, reinterpret_cast<intptr_t>(&in2)), 0);
    in1.frames = 20;
    std::fill(right.begin(), right.end(), 9.0f);
    ASSERT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(out2.frames, 10);
    EXPECT_EQ(std::vector<float>(right.begin(), right.begin() + 10), std::vector<float>(b.begin(), b.begin() + 10));
    EXPECT_EQ(right[10], 9.0f);

    // Without output 1 nothing is rendered.
    ASSERT_EQ(p.DisconnectOutput(1), 0);
    in1.frames = 20;
    count = 0;
    ASSERT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_EQ(count, 0);
}

// The engine's MIDI service as far as the tempo goes.
class TempoService final : public protools::DirectMIDIClient {
public:
    int16_t OpenChannelNode(int32_t, const char*, int32_t, int32_t) override { return 0; }
    int16_t OpenAllChannelNode(int32_t) override { return 0; }
    int16_t CloseChannelNode(int32_t) override { return 0; }
    void NameChannelNode(int32_t, const char*) override {}
    void GetTempo(double* beatsPerMinute) override { *beatsPerMinute = tempo; }
    void SetNodeChannel(int32_t, uint8_t) override {}
    double tempo = 120.0;
};

TEST_F(ProductProcess, TheEffectLearnsTheTempoFromTheMIDIService) {
    COrvelboxProcessRTAS& p = make();
    TempoService service;
    p.MIDIBlock().service = &service;
    const struct {
        double reported;
        bool known;
        int32_t tempo;
    } cases[] = {{120.0, true, 120}, {99.9, true, 99}, {0.5, false, 0}, {-60.0, false, 0},
                 {std::nan(""), false, 0}, {1e12, true, INT32_MAX}};
    for (const auto& c : cases) {
        service.tempo = c.reported;
        int32_t tempo = -1;
        EXPECT_EQ(p.GetTempo(&tempo), c.known) << c.reported;
        EXPECT_EQ(tempo, c.tempo) << c.reported;
    }

    // The effect's time request carries it with the process's rate.
    service.tempo = 120.0;
    auto* time = reinterpret_cast<VstTimeInfo*>(effect.host(&effect.record, audioMasterGetTime, 0, 0, nullptr, 0));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->flags, kVstTempoValid);
    EXPECT_EQ(time->tempo, 120.0);
    EXPECT_EQ(time->samplePos, 0.0);
    EXPECT_EQ(time->sampleRate, 48000.0);
    p.MIDIBlock().service = nullptr;
}

// The module's own effect behind the process.
TEST(ProductProcessOverZarnet, ShowsTheSevenParametersAndTheWholeBank) {
    const bool previousViews = gCustomViewDisabled;
    StandaloneType type(1, 1);
    auto process = std::make_unique<COrvelboxProcessRTAS>();
    process->SetProcessType(&type);
    process->Initialize();
    int16_t count = 0;
    process->GetNumControls(&count);
    ASSERT_EQ(count, 8);
    for (int32_t k = 2; k <= 8; ++k) {
        int32_t value = 0;
        process->GetControlValue(k, &value);
        EXPECT_EQ(value, DoubleRangeToLong(process->Effect().GetParameter(k - 2), 0, 1)) << k;
    }
    process->SetControlValue(5, DoubleRangeToLong(0.75, 0, 1));
    EXPECT_NEAR(process->Effect().GetParameter(3), 0.75f, 1e-4f);
    const struct {
        uint32_t id;
        int32_t size;
    } chunks[] = {{fourCC("elck"), 144}, {fourCC("midi"), 76}, {fourCC("Zrnp"), 885100}};
    for (const auto& c : chunks) {
        int32_t size = 0;
        EXPECT_EQ(process->GetChunkSize(c.id, &size), 0);
        EXPECT_EQ(size, c.size);
    }
    process.reset();
    gCustomViewDisabled = previousViews;
}

}  // namespace
