/*
 * Tests for MIDI learn: arming a slider, binding it to the first control change that arrives, and
 * driving bound sliders with later control changes. The fixture reads the learn table straight out
 * of a single-program chunk at the header's learnCC and learnChannel offsets, and sees slider
 * movements as the automation calls the test host records. bind arms a slider, sends a value-0
 * message and clears the recorded automations, so each test counts only the calls it causes
 * itself. Bindings are also checked across program switches, bank chunks and raw host MIDI events.
 */
#include <cstring>
#include <string>
#include <vector>

#include "tests/effect/EffectFixture.h"

namespace {

// Byte offsets of the controller and channel tables inside the chunk header; saved copies
// kNumSliders bytes starting at either one.
constexpr size_t kLearnAt = offsetof(ZrnChunkHeader, learnCC);
constexpr size_t kChannelAt = offsetof(ZrnChunkHeader, learnChannel);

struct MidiLearnTest : EffectFixture {
    // The learn table as the next chunk carries it.
    std::vector<unsigned char> saved(size_t at) {
        void* data = nullptr;
        // true asks for the current program's chunk, whose header already carries the learn table.
        effect->getChunk(&data, true);
        const auto* p = static_cast<const unsigned char*>(data);
        return std::vector<unsigned char>(p + at, p + at + kNumSliders);
    }
    std::vector<unsigned char> controllers() { return saved(kLearnAt); }
    std::vector<unsigned char> channels() { return saved(kChannelAt); }
    std::vector<std::pair<VstInt32, float>>& automations() { return testHost().automations; }
    void bind(int32_t slider, int32_t controller, int32_t channel = 0) {
        effect->armLearn(slider);
        // The learning message itself moves the slider and records an automation, which is cleared
        // so the caller's assertions start from an empty list.
        effect->handleMidiCC(channel, controller, 0);
        automations().clear();
    }
    // Sliders 0..4 in use, each from 0 to 100 on a row's output level.
    void useFiveSliders() {
        ZrnPreset& p = *effect->getCurrentPreset();
        for (int s = 0; s < 5; ++s) {
            std::memset(p.panel.marked[s], 0, sizeof p.panel.marked[s]);
            // Each slider drives column 25 of its own row, with factor 0.01.
            p.panel.marked[s][0] = static_cast<int16_t>(AZrn::controlNumber(s, 25));
            p.panel.linkScaling[s][0] = 0.01f;
            p.panel.sliderMin[s] = 0.0f;
            p.panel.sliderMax[s] = 100.0f;
            p.panel.sliderCurrent[s] = 50.0f;
        }
        effect->loadPreset();  // derives the (linear) curves
    }
};

TEST_F(MidiLearnTest, TheFirstControllerBindsTheArmedSliderAndMovesIt) {
    useFiveSliders();
    effect->armLearn(2);
    EXPECT_TRUE(effect->isLearnModeOn());
    EXPECT_EQ(effect->getLearnSlot(), 2);

    // Channel 3, controller 7, value 100: this binds slot 2, records channel 3, ends learn mode
    // and moves the slider at once to 100/127, about 0.787402.
    effect->handleMidiCC(3, 7, 100);
    EXPECT_FALSE(effect->isLearnModeOn());
    EXPECT_EQ(effect->getLearnSlot(), -1);
    EXPECT_EQ(controllers(), std::vector<unsigned char>({123, 123, 7, 123, 123, 123, 123}));
    EXPECT_EQ(channels(), std::vector<unsigned char>({0, 0, 3, 0, 0, 0, 0}));
    ASSERT_EQ(automations().size(), 1u);
    EXPECT_EQ(automations()[0].first, 2);
    EXPECT_EQ(automations()[0].second, 100.0f / 127.0f);
    EXPECT_NEAR(effect->getParameter(2), 0.787402f, 1e-6f);

    // Any channel drives the binding.
    automations().clear();
    // Channel 9 differs from the learned channel 3 and still drives the slider; 127 maps to 1.0,
    // the slider's max of 100, and 0 maps to its min of 0.
    effect->handleMidiCC(9, 7, 127);
    ASSERT_EQ(automations().size(), 1u);
    EXPECT_EQ(automations()[0].second, 1.0f);
    EXPECT_EQ(effect->getCurrentPreset()->panel.sliderCurrent[2], 100.0f);
    effect->handleMidiCC(0, 7, 0);
    EXPECT_EQ(effect->getCurrentPreset()->panel.sliderCurrent[2], 0.0f);
    EXPECT_EQ(channels()[2], 3) << "the channel is recorded at learning only";
}

TEST_F(MidiLearnTest, OneControllerDrivesEverySliderBoundToIt) {
    bind(2, 7);
    // Slider 4 is learned on channel 5, yet a message on channel 0 moves both bound sliders,
    // reported with 2 before 4.
    bind(4, 7, 5);
    effect->handleMidiCC(0, 7, 64);
    ASSERT_EQ(automations().size(), 2u);
    EXPECT_EQ(automations()[0].first, 2);
    EXPECT_EQ(automations()[1].first, 4);
    automations().clear();
    effect->handleMidiCC(0, 8, 64);
    EXPECT_TRUE(automations().empty());
}

TEST_F(MidiLearnTest, MessagesThatMustNotBindOrMove) {
    bind(1, 20);
    struct Case {
        int32_t channel, controller, value;
    };
    // Controller 123 is the table's "none"; the rest is outside what MIDI carries.
    const Case cases[] = {{0, 123, 64}, {0, 128, 64}, {0, -1, 64}, {16, 20, 64}, {-1, 20, 64}};
    for (const Case& c : cases) {
        effect->armLearn(2);
        effect->handleMidiCC(c.channel, c.controller, c.value);
        EXPECT_TRUE(effect->isLearnModeOn()) << c.controller;
        EXPECT_EQ(effect->getLearnSlot(), 2);
        EXPECT_TRUE(automations().empty()) << c.controller;
        // Needed because arming an already armed slider disarms it, so each case must start with
        // learn mode off.
        effect->setLearnMode(false);
    }
    EXPECT_EQ(controllers(), std::vector<unsigned char>({123, 20, 123, 123, 123, 123, 123}));

    // Values are clamped to 0..127.
    effect->handleMidiCC(0, 20, 500);
    ASSERT_EQ(automations().size(), 1u);
    EXPECT_EQ(automations()[0].second, 1.0f);
}

TEST_F(MidiLearnTest, LearnStateFollowsItsOperations) {
    enum Op { Arm, Clear, ModeOn, ModeOff, Message };
    struct Step {
        Op op;
        int32_t arg;
        bool mode;
        int32_t slot;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        unsigned char slider1Binding;  // slider 1 starts bound to controller 20
    };
    // Each step lists the learn mode and armed slot expected right after it; slider1Binding is
    // slider 1's controller once all steps have run.
    const Case cases[] = {
        {"arm twice disarms", {{Arm, 1, true, 1}, {Arm, 1, false, -1}}, 20},
        {"the arm moves", {{Arm, 1, true, 1}, {Arm, 4, true, 4}}, 20},
        {"slider 7 and -1 are not sliders", {{Arm, 7, false, -1}, {Arm, -1, false, -1}}, 20},
        {"clear while off keeps bindings", {{Clear, 0, false, -1}}, 20},
        {"clear removes the armed binding", {{Arm, 1, true, 1}, {Clear, 0, false, -1}}, 123},
        {"mode on arms nothing", {{ModeOn, 0, true, -1}, {Message, 30, false, -1}}, 20},
        {"mode on keeps the arm", {{Arm, 3, true, 3}, {ModeOn, 0, true, 3}}, 20},
        {"mode off disarms", {{Arm, 3, true, 3}, {ModeOff, 0, false, -1}}, 20},
        {"learning rebinds", {{Arm, 1, true, 1}, {Message, 30, false, -1}}, 30},
    };
    for (const Case& c : cases) {
        // Each case runs the fixture's SetUp again and binds slider 1 to controller 20, the start
        // that every slider1Binding value assumes.
        SetUp();
        bind(1, 20);
        for (const Step& s : c.steps) {
            switch (s.op) {
                case Arm: effect->armLearn(s.arg); break;
                case Clear: effect->clearLearnedSlider(); break;
                case ModeOn: effect->setLearnMode(true); break;
                case ModeOff: effect->setLearnMode(false); break;
                case Message: effect->handleMidiCC(0, s.arg, 10); break;
            }
            EXPECT_EQ(effect->isLearnModeOn(), s.mode) << c.what;
            EXPECT_EQ(effect->getLearnSlot(), s.slot) << c.what;
        }
        // 123 after clearing while slider 1 is armed, 30 after it relearns, otherwise the 20 it
        // started with.
        EXPECT_EQ(controllers()[1], c.slider1Binding) << c.what;
    }
}

TEST_F(MidiLearnTest, BindingsSurviveProgramChangesAndChunks) {
    bind(0, 1, 2);
    bind(6, 74, 15);
    // The table is identical after switching to program 9, so the bindings do not change with the
    // program.
    ASSERT_EQ(effect->switchProgram(9), 1);
    EXPECT_EQ(controllers(), std::vector<unsigned char>({1, 123, 123, 123, 123, 123, 74}));

    void* data = nullptr;
    // false takes the whole bank; loading it into a new effect carries both controller and channel
    // tables across.
    const VstInt32 size = effect->getChunk(&data, false);
    std::vector<unsigned char> bank(static_cast<unsigned char*>(data),
                                    static_cast<unsigned char*>(data) + size);
    auto other = makeTestEffect();
    ASSERT_EQ(other->setChunk(bank.data(), size, false), 1);
    effect = std::move(other);
    EXPECT_EQ(controllers(), std::vector<unsigned char>({1, 123, 123, 123, 123, 123, 74}));
    EXPECT_EQ(channels(), std::vector<unsigned char>({2, 0, 0, 0, 0, 0, 15}));

    // Through the host's MIDI events.
    VstMidiEvent cc{};
    cc.type = kVstMidiType;
    cc.byteSize = sizeof cc;
    // Status byte 0xB4 is a control change on MIDI channel 4, counting from 0.
    cc.midiData[0] = static_cast<char>(0xB4);
    cc.midiData[1] = static_cast<char>(74 | 0x80);  // the top bit is not part of the number
    cc.midiData[2] = 127;
    VstEvents events{};
    events.numEvents = 1;
    events.events[0] = reinterpret_cast<VstEvent*>(&cc);
    testHost().automations.clear();
    // Controller 74 is read from the low seven bits and drives slider 6 to 1.0, although it was
    // learned on channel 15.
    EXPECT_EQ(effect->processEvents(&events), 1);
    ASSERT_EQ(automations().size(), 1u);
    EXPECT_EQ(automations()[0], std::make_pair(VstInt32{6}, 1.0f));
}

}  // namespace
