// The product's real-time process in-process, over a recording effect (what
// it sends the effect and when) and over the module's own effect (its
// controls and chunks as the host sees them).
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/core/ControlValueMapping.h"
#include "host/process/ProcessGroup.h"
#include "host/effect/EffectType.h"
#include "host/process/PluginControls.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"
#include "protools/OrvelboxProcess.h"
#include "tests/protools/AllocationCount.h"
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

// The engine's MIDI service: its tempo, and the packets it received for
// the node in channel slot 1 since the last block.
class MIDIService final : public protools::DirectMIDIClient {
public:
    MIDIService() {
        for (auto& entry : table) entry = &empty;
        table[1] = &firstSlot;
        packetBuffers = table;
    }
    int16_t OpenChannelNode(int32_t, const char*, int32_t, int32_t) override { return 0; }
    int16_t OpenAllChannelNode(int32_t) override { return 0; }
    int16_t CloseChannelNode(int32_t) override { return 0; }
    void NameChannelNode(int32_t, const char*) override {}
    void GetTempo(double* beatsPerMinute) override { *beatsPerMinute = tempo; }
    void SetNodeChannel(int32_t, uint8_t) override {}

    // The block's packets: (offset, status, data 1, data 2) each.
    void receive(const std::vector<std::array<int32_t, 4>>& list) {
        packets.assign(list.size(), protools::MIDIPacket{});
        for (size_t i = 0; i < list.size(); ++i) {
            packets[i].frameOffset = list[i][0];
            for (int b = 0; b < 3; ++b) packets[i].data[b] = static_cast<unsigned char>(list[i][b + 1]);
        }
        firstSlot.count = static_cast<int32_t>(packets.size());
        firstSlot.packets = packets.data();
    }

    double tempo = 120.0;
    protools::MIDIPacketBuffer firstSlot{0, nullptr};

private:
    std::vector<protools::MIDIPacket> packets;
    protools::MIDIPacketBuffer empty{0, nullptr};
    protools::MIDIPacketBuffer* table[protools::kMIDIPacketBufferEntries] = {};
};

// A real-time process whose MIDI registration goes straight to `service`.
class ProcessWithMIDI final : public COrvelboxProcessRTAS {
public:
    ProcessWithMIDI(VstEffectSource source, MIDIService* midiService)
        : COrvelboxProcessRTAS(source), service(midiService) {}
    int32_t OpenMIDINode() override {
        MIDIBlock().service = service;
        MIDIBlock().serviceVersion = 3;
        return 0;
    }

private:
    MIDIService* service;
};

// A MIDI event as the effect got it.
struct SentEvent {
    VstInt32 deltaFrames;
    int status, data1, data2;
    bool operator==(const SentEvent&) const = default;
};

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
        if (withMIDI) {
            process = std::make_unique<ProcessWithMIDI>(kRecordingEffectSource, &midi);
        } else {
            process = std::make_unique<COrvelboxProcessRTAS>(kRecordingEffectSource);
        }
        process->SetProcessType(type.get());
        process->SetSampleRate(48000);
        process->Initialize();
        if (!keepRequests) effect.requests.clear();
        return *process;
    }
    // Keeps every event list the effect gets from now on, as it stood then;
    // other requests answer `effect.answer`.
    void keepEventLists() {
        effect.reply = [this](const RecordedRequest& r) -> VstIntPtr {
            if (r.opcode != effProcessEvents) return effect.answer;
            const auto* list = static_cast<const VstEvents*>(r.ptr);
            std::vector<SentEvent> events;
            for (VstInt32 i = 0; i < list->numEvents; ++i) {
                const auto* e = reinterpret_cast<const VstMidiEvent*>(eventPointers(list)[i]);
                EXPECT_EQ(e, &process->Effect().PooledMidiEvent(i));
                EXPECT_EQ(e->type, kVstMidiType);
                EXPECT_EQ(e->byteSize, 24);
                events.push_back({e->deltaFrames, static_cast<unsigned char>(e->midiData[0]),
                                  static_cast<unsigned char>(e->midiData[1]),
                                  static_cast<unsigned char>(e->midiData[2])});
            }
            eventLists.push_back(events);
            return 1;
        };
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
    // When set, processes register their MIDI node with `midi`.
    bool withMIDI = false;
    MIDIService midi;
    std::vector<std::vector<SentEvent>> eventLists;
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
    mac::WindowRef window = nullptr;
    const mac::Rect bounds{0, 0, 300, 400};
    ASSERT_EQ(mac::CreateNewWindow(0x4A0001, &bounds, &window), 0);
    p.SetViewPort(mac::GetWindowPort(window));
    ASSERT_EQ(opcodes(effect), (std::vector<VstInt32>{effEditGetRect, effEditOpen}));
    EXPECT_EQ(effect.requests[1].ptr, reinterpret_cast<void*>(0x4A0001));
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
    mac::DisposeWindow(window);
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

    // A headless window gets a copy of the editor's picture at every idle,
    // yet the editor still idles once a tick.
    mac::WindowRef headless = nullptr;
    const mac::Rect bounds{0, 0, 20, 30};
    ASSERT_EQ(mac::CreateNewWindow(0, &bounds, &headless), 0);
    p.SetViewPort(mac::GetWindowPort(headless));
    effect.requests.clear();
    p.DoIdle();
    p.DoIdle();
    EXPECT_EQ(effect.pictures, 2);
    EXPECT_EQ(opcodes(effect), std::vector<VstInt32>{});
    tick = 903;
    p.DoIdle();
    p.DoIdle();
    EXPECT_EQ(effect.pictures, 4);
    EXPECT_EQ(opcodes(effect), std::vector<VstInt32>{effEditIdle});
    EXPECT_EQ(mac::GetWindowPixel(headless, 29, 19), effect.pictureColour);
    p.SetViewPort(nullptr);
    mac::DisposeWindow(headless);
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
    // Lit only for the effect's answer 1; every call asks again.
    const struct {
        VstIntPtr light;
        uint8_t clipped;
    } lights[] = {{1, 1}, {0, 0}, {1, 1}, {2, 0}, {-1, 0}};
    for (const auto& l : lights) {
        effect.requests.clear();
        effect.answer = l.light;
        uint8_t clipped = 9;
        EXPECT_EQ(p.GetClipIndicator(&clipped), 0);
        EXPECT_EQ(clipped, l.clipped) << l.light;
        EXPECT_EQ(opcodes(effect), std::vector<VstInt32>{-5});
    }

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
    uint8_t clipped = 9;
    EXPECT_EQ(p.GetClipIndicator(&clipped), 0);
    EXPECT_EQ(clipped, 0);

    // Mono in, stereo out: input 1 on both outputs.
    float input[4] = {1, 2, 3, 4};
    float left[4] = {}, right[4] = {};
    float* inputs[1] = {input};
    float* outputs[2] = {left, right};
    p.RenderAudio(inputs, outputs, 4);
    EXPECT_EQ(std::vector<float>(left, left + 4), std::vector<float>(input, input + 4));
    EXPECT_EQ(std::vector<float>(right, right + 4), std::vector<float>(input, input + 4));
}

// The three real-time types' channels: (inputs, outputs) in and out of the
// effect as pairs, the second pointer null for one channel.
struct RealTimeType {
    const char* name;
    int32_t inputFormat, outputFormat;
    int inputs, outputs;
};
constexpr RealTimeType kRealTimeTypes[] = {{"Mono", 0, 0, 1, 1}, {"Ster", 1, 1, 2, 2}, {"MoSt", 0, 1, 1, 2}};

// Host buffers for one block: input c holds (c + 1) * (i + 1), outputs
// start at -1.
struct HostBlock {
    explicit HostBlock(int32_t frames) {
        for (int c = 0; c < 2; ++c) {
            in[c].resize(static_cast<size_t>(frames));
            for (int32_t i = 0; i < frames; ++i) in[c][static_cast<size_t>(i)] = static_cast<float>((c + 1) * (i + 1));
            out[c].assign(static_cast<size_t>(frames), -1.0f);
            inputs[c] = in[c].data();
            outputs[c] = out[c].data();
        }
    }
    std::vector<float> in[2], out[2];
    float* inputs[2];
    float* outputs[2];
};

// The recording effect's output: 7 on every channel it is given.
void writeSevens(float**, float** outputs, VstInt32 frames) {
    for (int c = 0; c < 2; ++c) {
        if (outputs[c]) std::fill(outputs[c], outputs[c] + frames, 7.0f);
    }
}

TEST_F(ProductProcess, TheEffectRendersEachTypesChannelPairs) {
    for (const RealTimeType& t : kRealTimeTypes) {
        SCOPED_TRACE(t.name);
        COrvelboxProcessRTAS& p = make(t.inputFormat, t.outputFormat);
        std::vector<float*> seenInputs, seenOutputs;
        effect.processedFrames.clear();
        effect.onProcess = [&](float** inputs, float** outputs, VstInt32 frames) {
            seenInputs.assign(inputs, inputs + 2);
            seenOutputs.assign(outputs, outputs + 2);
            writeSevens(inputs, outputs, frames);
        };
        // The host's frame count is handed on as it is, even above the
        // effect's own block size.
        HostBlock block(1500);
        p.RenderAudio(block.inputs, block.outputs, 1500);
        EXPECT_EQ(effect.processedFrames, std::vector<VstInt32>{1500});
        const std::vector<float*> inputs = {block.inputs[0], t.inputs == 2 ? block.inputs[1] : nullptr};
        const std::vector<float*> outputs = {block.outputs[0], t.outputs == 2 ? block.outputs[1] : nullptr};
        EXPECT_EQ(seenInputs, inputs);
        EXPECT_EQ(seenOutputs, outputs);
        EXPECT_EQ(std::vector<float*>(p.InputPair(), p.InputPair() + 2), inputs);
        EXPECT_EQ(std::vector<float*>(p.OutputPair(), p.OutputPair() + 2), outputs);
        // Not bypassed: what the effect wrote stands, and nothing but audio
        // was sent (no MIDI node here).
        for (int c = 0; c < t.outputs; ++c) EXPECT_EQ(block.out[c], std::vector<float>(1500, 7.0f)) << c;
        EXPECT_EQ(effect.count(effProcessEvents), 0);
    }
}

TEST_F(ProductProcess, BypassedBlocksSendAllNotesOffAndOutputTheDryInput) {
    withMIDI = true;
    for (const RealTimeType& t : kRealTimeTypes) {
        SCOPED_TRACE(t.name);
        COrvelboxProcessRTAS& p = make(t.inputFormat, t.outputFormat);
        ASSERT_NE(p.MIDINode(), nullptr);
        keepEventLists();
        eventLists.clear();
        effect.processedFrames.clear();
        effect.onProcess = writeSevens;
        // Host value 0 is the bypass control's on state.
        p.SetControlValue(1, 0);
        ASSERT_TRUE(p.ProductBypassed());
        midi.receive({{3, 0x90, 60, 100}});
        for (int blockNumber = 0; blockNumber < 3; ++blockNumber) {
            HostBlock block(64);
            p.RenderAudio(block.inputs, block.outputs, 64);
            // The effect ran, then its output was overwritten with the dry
            // input: each channel's own when the counts agree, else input 1.
            EXPECT_EQ(effect.processedFrames.size(), static_cast<size_t>(blockNumber + 1));
            for (int c = 0; c < t.outputs; ++c) {
                EXPECT_EQ(block.out[c], block.in[t.inputs == t.outputs ? c : 0]) << blockNumber << " " << c;
            }
            // All notes off on channel 1 at the block's start, every block;
            // the node's packet is not read.
            ASSERT_EQ(eventLists.size(), static_cast<size_t>(blockNumber + 1));
            EXPECT_EQ(eventLists.back(), (std::vector<SentEvent>{{0, 0xB0, 0x7B, 0x00}})) << blockNumber;
        }

        // Bypass off: the node's packets and the effect's output again.
        p.SetControlValue(1, INT32_MIN);
        HostBlock block(64);
        p.RenderAudio(block.inputs, block.outputs, 64);
        EXPECT_EQ(eventLists.back(), (std::vector<SentEvent>{{3, 0x90, 60, 100}}));
        for (int c = 0; c < t.outputs; ++c) EXPECT_EQ(block.out[c], std::vector<float>(64, 7.0f)) << c;
        process.reset();
    }
}

TEST_F(ProductProcess, TheNodesPacketsBecomeTheBlocksEventsEvenWhenThereAreNone) {
    withMIDI = true;
    COrvelboxProcessRTAS& p = make(1, 1);
    ASSERT_NE(p.MIDINode(), nullptr);
    keepEventLists();
    // Each block's packets as the engine holds them (count and list) and the
    // events the effect gets; the engine's count is not trusted.
    struct Block {
        std::vector<std::array<int32_t, 4>> packets;
        int32_t count;   // -2: the list's own size
        bool nullPackets;
        std::vector<SentEvent> events;
    };
    const Block blocks[] = {
        {{{0, 0x90, 60, 100}, {10, 0xB0, 7, 64}, {31, 0xC2, 5, 0}},
         -2,
         false,
         {{0, 0x90, 60, 100}, {10, 0xB0, 7, 64}, {31, 0xC2, 5, 0}}},
        {{}, -2, false, {}},
        {{{5, 0x80, 60, 0}}, -7, false, {}},
        {{{5, 0x80, 60, 0}}, 1, true, {}},
        {{{31, 0x80, 60, 0}, {2, 0xE0, 0, 64}}, -2, false, {{31, 0x80, 60, 0}, {2, 0xE0, 0, 64}}},
    };
    HostBlock audio(32);
    for (size_t b = 0; b < std::size(blocks); ++b) {
        midi.receive(blocks[b].packets);
        if (blocks[b].count != -2) midi.firstSlot.count = blocks[b].count;
        if (blocks[b].nullPackets) midi.firstSlot.packets = nullptr;
        p.RenderAudio(audio.inputs, audio.outputs, 32);
        ASSERT_EQ(eventLists.size(), b + 1);
        EXPECT_EQ(eventLists[b], blocks[b].events) << b;
    }
    EXPECT_EQ(p.Effect().DroppedMidiEvents(), 0u);
    // The events go before the audio, once per block.
    EXPECT_EQ(effect.count(effProcessEvents), static_cast<int>(std::size(blocks)));
    EXPECT_EQ(effect.processedFrames.size(), std::size(blocks));
}

TEST_F(ProductProcess, PacketsBeyondTheEventPoolAreDroppedAndCounted) {
    withMIDI = true;
    COrvelboxProcessRTAS& p = make(0, 0);
    keepEventLists();
    const struct {
        int32_t packets;
        size_t sent;
        uint64_t dropped;   // in all, so far
    } blocks[] = {{600, 512, 88}, {512, 512, 88}, {513, 512, 89}, {3, 3, 89}};
    HostBlock audio(16);
    for (const auto& b : blocks) {
        std::vector<std::array<int32_t, 4>> packets;
        for (int32_t i = 0; i < b.packets; ++i) packets.push_back({i, 0x90, i & 0x7F, 1});
        midi.receive(packets);
        p.RenderAudio(audio.inputs, audio.outputs, 16);
        ASSERT_EQ(eventLists.back().size(), b.sent) << b.packets;
        // The first ones are kept, in order.
        for (size_t i = 0; i < b.sent; ++i) ASSERT_EQ(eventLists.back()[i].deltaFrames, static_cast<VstInt32>(i));
        EXPECT_EQ(p.Effect().DroppedMidiEvents(), b.dropped) << b.packets;
    }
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

TEST_F(OfflineProductProcess, WithoutAnEffectAPassCopiesWhatTheRecordsHold) {
    COrvelboxProcessAS& p = makeOffline(1, false);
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

    // A consumed input renders nothing; a negative count is none.
    count = 0;
    ASSERT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_EQ(count, 0);
    in1.frames = -40;
    ASSERT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_EQ(count, 0);

    // A second input shorter than the first: neither channel goes past it.
    protools::HostConnection in2{};
    in2.buffer = b.data();
    in2.frames = 10;
    ASSERT_EQ(p.ConnectInput(2, reinterpret_cast<intptr_t>(&in2)), 0);
    in1.frames = 20;
    std::fill(left.begin(), left.end(), 9.0f);
    std::fill(right.begin(), right.end(), 9.0f);
    ASSERT_EQ(p.HandleSelector105(&count), 0);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(out1.frames, 10);
    EXPECT_EQ(out2.frames, 10);
    EXPECT_EQ(std::vector<float>(left.begin(), left.begin() + 10), std::vector<float>(a.begin(), a.begin() + 10));
    EXPECT_EQ(std::vector<float>(right.begin(), right.begin() + 10), std::vector<float>(b.begin(), b.begin() + 10));
    EXPECT_EQ(left[10], 9.0f);
    EXPECT_EQ(right[10], 9.0f);
}

// The recording effect's offline output: each channel it is given is its
// input (the first when the second is null) times two plus one.
void doublePlusOne(float** inputs, float** outputs, VstInt32 frames) {
    for (int c = 0; c < 2; ++c) {
        if (!outputs[c]) continue;
        const float* in = inputs[c] ? inputs[c] : inputs[0];
        for (VstInt32 i = 0; i < frames; ++i) outputs[c][i] = 2.0f * in[i] + 1.0f;
    }
}

// Offline host records with their buffers: inputs hold i + 1 and -(i + 1),
// outputs start at 9.
struct OfflineRecords {
    OfflineRecords() {
        for (int c = 0; c < 2; ++c) {
            for (size_t i = 0; i < kLength; ++i) in[c][i] = (c == 0 ? 1.0f : -1.0f) * static_cast<float>(i + 1);
            out[c].assign(kLength, 9.0f);
            input[c].buffer = in[c].data();
            output[c].buffer = out[c].data();
        }
    }
    // What the recording effect makes of input c's first `frames`, then the
    // untouched 9s.
    std::vector<float> rendered(int c, int32_t frames, bool silent = false) const {
        std::vector<float> expected(kLength, 9.0f);
        for (int32_t i = 0; i < frames; ++i) {
            expected[static_cast<size_t>(i)] = silent ? 1.0f : 2.0f * in[c][static_cast<size_t>(i)] + 1.0f;
        }
        return expected;
    }
    static constexpr size_t kLength = 400;
    std::vector<float> in[2] = {std::vector<float>(kLength), std::vector<float>(kLength)};
    std::vector<float> out[2];
    protools::HostConnection input[2]{}, output[2]{};
};

TEST_F(OfflineProductProcess, TheEffectRendersBlocksOfAtMost128ThroughItsOwnBuffers) {
    const struct {
        int32_t formats;
        int32_t pending;
        std::vector<VstInt32> blocks;
    } cases[] = {{1, 300, {128, 128, 44}}, {1, 127, {127}}, {1, 128, {128}}, {1, 257, {128, 128, 1}},
                 {1, 0, {}},               {0, 200, {128, 72}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formats << " " << c.pending);
        COrvelboxProcessAS& p = makeOffline(c.formats);
        const int channels = c.formats == 1 ? 2 : 1;
        OfflineRecords records;
        for (int ch = 0; ch < channels; ++ch) {
            records.input[ch].frames = c.pending;
            ASSERT_EQ(p.ConnectInput(ch + 1, reinterpret_cast<intptr_t>(&records.input[ch])), 0);
            ASSERT_EQ(p.ConnectOutput(ch + 1, reinterpret_cast<intptr_t>(&records.output[ch])), 0);
        }
        effect.processedFrames.clear();
        std::vector<std::vector<float*>> pointers;
        effect.onProcess = [&](float** inputs, float** outputs, VstInt32 frames) {
            pointers.push_back({inputs[0], inputs[1], outputs[0], outputs[1]});
            doublePlusOne(inputs, outputs, frames);
        };
        int32_t count = 1000;
        ASSERT_EQ(p.HandleSelector105(&count), 0);
        EXPECT_EQ(count, 1000 + c.pending);
        EXPECT_EQ(effect.processedFrames, c.blocks);
        EXPECT_TRUE(effect.requests.empty());   // no events, nothing else
        for (int ch = 0; ch < channels; ++ch) {
            EXPECT_EQ(records.out[ch], records.rendered(ch, c.pending)) << ch;
            EXPECT_EQ(records.input[ch].frames, 0);
            EXPECT_EQ(records.output[ch].frames, c.pending);
        }
        // The effect works on the process's own buffers, the same each
        // block; one channel gives null second pointers.
        for (const std::vector<float*>& seen : pointers) {
            EXPECT_EQ(seen, pointers.front());
            for (int k : {0, 2}) {
                EXPECT_NE(seen[k], nullptr);
                EXPECT_NE(seen[k], records.in[0].data());
                EXPECT_NE(seen[k], records.out[0].data());
            }
            EXPECT_EQ(seen[1] == nullptr, channels == 1);
            EXPECT_EQ(seen[3] == nullptr, channels == 1);
        }
    }
}

TEST_F(OfflineProductProcess, AMissingSecondInputRendersSilenceForChannel1sCount) {
    // No record at all, and a record without a buffer (its own count does
    // not matter and it is not consumed).
    for (bool recordWithoutBuffer : {false, true}) {
        SCOPED_TRACE(recordWithoutBuffer);
        COrvelboxProcessAS& p = makeOffline(1);
        effect.onProcess = doublePlusOne;
        OfflineRecords records;
        records.input[0].frames = 300;
        records.input[1].buffer = nullptr;
        records.input[1].frames = 50;
        ASSERT_EQ(p.ConnectInput(1, reinterpret_cast<intptr_t>(&records.input[0])), 0);
        if (recordWithoutBuffer) {
            ASSERT_EQ(p.ConnectInput(2, reinterpret_cast<intptr_t>(&records.input[1])), 0);
        }
        ASSERT_EQ(p.ConnectOutput(1, reinterpret_cast<intptr_t>(&records.output[0])), 0);
        ASSERT_EQ(p.ConnectOutput(2, reinterpret_cast<intptr_t>(&records.output[1])), 0);
        int32_t count = 0;
        ASSERT_EQ(p.HandleSelector105(&count), 0);
        EXPECT_EQ(count, 300);
        EXPECT_EQ(records.out[0], records.rendered(0, 300));
        EXPECT_EQ(records.out[1], records.rendered(1, 300, true));
        EXPECT_EQ(records.output[1].frames, 300);
        EXPECT_EQ(records.input[1].frames, 50);

        // Input 1 is consumed now: the next pass renders nothing.
        effect.processedFrames.clear();
        count = 0;
        ASSERT_EQ(p.HandleSelector105(&count), 0);
        EXPECT_EQ(count, 0);
        EXPECT_TRUE(effect.processedFrames.empty());
    }
}

TEST_F(OfflineProductProcess, APassCoversTheFewestFramesPendingAmongRenderedChannels) {
    // Each case: the two inputs' pending counts, which output records exist
    // and have a buffer; then the frames rendered (and answered).
    enum Output { kNone, kNoBuffer, kWithBuffer };
    const struct {
        int32_t pending1, pending2;
        Output output1, output2;
        int32_t frames;
    } cases[] = {
        {300, 100, kWithBuffer, kWithBuffer, 100},   // a shorter second input
        {100, 300, kWithBuffer, kWithBuffer, 100},   // a shorter first input
        {-5, 100, kWithBuffer, kWithBuffer, 0},      // a negative count is none
        {50, 80, kNone, kWithBuffer, 80},            // channel 2 alone
        {50, 80, kNoBuffer, kWithBuffer, 80},        // an output without a buffer is missing
        {300, 20, kWithBuffer, kNoBuffer, 300},      // channel 1 alone
        {300, 20, kNoBuffer, kNone, 0},              // nothing to render into
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pending1 << " " << c.pending2 << " " << c.output1 << c.output2);
        COrvelboxProcessAS& p = makeOffline(1);
        effect.onProcess = doublePlusOne;
        effect.processedFrames.clear();
        OfflineRecords records;
        const int32_t pending[2] = {c.pending1, c.pending2};
        const Output outputs[2] = {c.output1, c.output2};
        for (int ch = 0; ch < 2; ++ch) {
            records.input[ch].frames = pending[ch];
            records.output[ch].frames = -1;
            if (outputs[ch] == kNoBuffer) records.output[ch].buffer = nullptr;
            ASSERT_EQ(p.ConnectInput(ch + 1, reinterpret_cast<intptr_t>(&records.input[ch])), 0);
            if (outputs[ch] != kNone) {
                ASSERT_EQ(p.ConnectOutput(ch + 1, reinterpret_cast<intptr_t>(&records.output[ch])), 0);
            }
        }
        int32_t count = 0;
        ASSERT_EQ(p.HandleSelector105(&count), 0);
        EXPECT_EQ(count, c.frames);
        int32_t rendered = 0;
        for (int32_t n : effect.processedFrames) rendered += n;
        EXPECT_EQ(rendered, c.frames);
        for (int ch = 0; ch < 2; ++ch) {
            SCOPED_TRACE(ch);
            const bool destination = outputs[ch] == kWithBuffer;
            // Rendered channels consume their input and report the frames;
            // the others are left alone.
            EXPECT_EQ(records.input[ch].frames, destination ? 0 : pending[ch]);
            EXPECT_EQ(records.output[ch].frames, destination ? c.frames : -1);
            EXPECT_EQ(records.out[ch], destination ? records.rendered(ch, c.frames) : std::vector<float>(400, 9.0f));
        }
    }
}

TEST_F(ProductProcess, TheEffectLearnsTheTempoFromTheMIDIService) {
    COrvelboxProcessRTAS& p = make();
    MIDIService service;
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

// The module's own effect behind both kinds of process: one offline pass
// of 300 frames sounds exactly like real-time blocks of 128, 128 and 44, and
// a bypassed real-time block outputs its input while the effect runs on.
TEST(ProductProcessOverZarnet, OfflinePassesSoundLikeRealTimeBlocksOf128) {
    const bool previousViews = gCustomViewDisabled;
    StandaloneType realTimeType(1, 1);
    CEffectTypeAS offlineType(fourCC("AsSt"), fourCC("ZrnQ"), 8192);
    offlineType.SetNames("Zarnet 2 ch");
    offlineType.SetStemFormats(1, 1, 0);
    auto realTime = std::make_unique<COrvelboxProcessRTAS>();
    auto offline = std::make_unique<COrvelboxProcessAS>();
    realTime->SetProcessType(&realTimeType);
    offline->SetProcessType(&offlineType);
    for (CEffectProcess* p : {static_cast<CEffectProcess*>(realTime.get()), static_cast<CEffectProcess*>(offline.get())}) {
        p->SetSampleRate(48000);
        p->Initialize();
    }
    // A program whose sound depends on where the blocks begin.
    for (VstInterface* effect : {&realTime->Effect(), &offline->Effect()}) {
        effect->Dispatch(0, effSetProgram, 0, 20, nullptr, 0.0f);
        ASSERT_EQ(effect->Dispatch(0, effGetProgram, 0, 0, nullptr, 0.0f), 20);
    }

    std::vector<float> in[2], offlineOut[2], realTimeOut[2];
    for (int c = 0; c < 2; ++c) {
        in[c].resize(300);
        for (size_t i = 0; i < 300; ++i) in[c][i] = 0.5f * std::sin(0.05f * static_cast<float>(i) * static_cast<float>(c + 1));
        offlineOut[c].assign(300, 0.0f);
        realTimeOut[c].assign(300, 0.0f);
    }
    protools::HostConnection inputs[2]{}, outputs[2]{};
    for (int c = 0; c < 2; ++c) {
        inputs[c].buffer = in[c].data();
        inputs[c].frames = 300;
        outputs[c].buffer = offlineOut[c].data();
        ASSERT_EQ(offline->ConnectInput(c + 1, reinterpret_cast<intptr_t>(&inputs[c])), 0);
        ASSERT_EQ(offline->ConnectOutput(c + 1, reinterpret_cast<intptr_t>(&outputs[c])), 0);
    }
    int32_t count = 0;
    ASSERT_EQ(offline->HandleSelector105(&count), 0);
    ASSERT_EQ(count, 300);

    for (size_t done = 0; done < 300;) {
        const size_t n = std::min<size_t>(128, 300 - done);
        float* blockIn[2] = {in[0].data() + done, in[1].data() + done};
        float* blockOut[2] = {realTimeOut[0].data() + done, realTimeOut[1].data() + done};
        realTime->RenderAudio(blockIn, blockOut, static_cast<int32_t>(n));
        done += n;
    }
    for (int c = 0; c < 2; ++c) {
        EXPECT_NE(offlineOut[c], in[c]) << c;   // the effect did something
        EXPECT_EQ(std::memcmp(offlineOut[c].data(), realTimeOut[c].data(), 300 * sizeof(float)), 0) << c;
    }

    // Bypassed (host value 0 is on): the dry input, block after block.
    realTime->SetControlValue(1, 0);
    for (int block = 0; block < 2; ++block) {
        float* blockIn[2] = {in[0].data(), in[1].data()};
        float* blockOut[2] = {realTimeOut[0].data(), realTimeOut[1].data()};
        realTime->RenderAudio(blockIn, blockOut, 300);
        for (int c = 0; c < 2; ++c) EXPECT_EQ(realTimeOut[c], in[c]) << block << " " << c;
    }
    realTime.reset();
    offline.reset();
    gCustomViewDisabled = previousViews;
}

// Neither render allocates, over the module's own effect: real-time blocks
// with MIDI, bypassed or not, and an offline pass.
TEST(ProductProcessOverZarnet, RenderingAllocatesNothing) {
    const bool previousViews = gCustomViewDisabled;
    MIDIService midi;
    StandaloneType realTimeType(1, 1);
    CEffectTypeAS offlineType(fourCC("AsSt"), fourCC("ZrnQ"), 8192);
    offlineType.SetStemFormats(1, 1, 0);
    auto realTime = std::make_unique<ProcessWithMIDI>(kModuleEffect, &midi);
    auto offline = std::make_unique<COrvelboxProcessAS>();
    realTime->SetProcessType(&realTimeType);
    offline->SetProcessType(&offlineType);
    realTime->Initialize();
    offline->Initialize();
    ASSERT_NE(realTime->MIDINode(), nullptr);
    midi.receive({{0, 0x90, 60, 100}, {10, 0xB0, 7, 64}, {31, 0x80, 60, 0}});

    std::vector<float> a(300, 0.25f), b(300, -0.25f), l(300), r(300);
    float* inputs[2] = {a.data(), b.data()};
    float* outputs[2] = {l.data(), r.data()};
    protools::HostConnection in[2]{}, out[2]{};
    for (int c = 0; c < 2; ++c) {
        in[c].buffer = inputs[c];
        out[c].buffer = outputs[c];
        ASSERT_EQ(offline->ConnectInput(c + 1, reinterpret_cast<intptr_t>(&in[c])), 0);
        ASSERT_EQ(offline->ConnectOutput(c + 1, reinterpret_cast<intptr_t>(&out[c])), 0);
    }
    // The first block of each may set things up; the counted ones follow.
    realTime->RenderAudio(inputs, outputs, 300);
    in[0].frames = in[1].frames = 300;
    offline->RenderAudio(false);

    EXPECT_EQ(allocationsIn([&] { realTime->RenderAudio(inputs, outputs, 300); }), 0u);
    realTime->SetControlValue(1, 0);
    ASSERT_TRUE(realTime->ProductBypassed());
    EXPECT_EQ(allocationsIn([&] { realTime->RenderAudio(inputs, outputs, 300); }), 0u);
    in[0].frames = in[1].frames = 300;
    int32_t rendered = 0;
    EXPECT_EQ(allocationsIn([&] { rendered = offline->RenderAudio(false); }), 0u);
    EXPECT_EQ(rendered, 300);
    // The counter does count.
    EXPECT_EQ(allocationsIn([] { ::operator delete(::operator new(16)); }), 1u);
    realTime.reset();
    offline.reset();
    gCustomViewDisabled = previousViews;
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
