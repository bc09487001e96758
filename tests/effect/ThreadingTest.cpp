// The effect driven from three threads at once, as a host and an editor drive
// it: the audio thread renders and takes MIDI, the host's thread moves
// parameters, saves and restores chunks, switches programs and changes its
// tempo, the editor's thread edits fields, links, units and tempo sync. Run
// under ThreadSanitizer (scripts/test.sh --tsan) it finds any field written
// by two threads without an order between them; in every build it checks
// that the audio stays finite and the effect usable afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "effect/AZrn.h"
#include "patch/ModuleControls.h"
#include "tests/effect/EffectFixture.h"

namespace {

// A host whose tempo another thread may change while the audio thread reads
// it; everything else it answers is constant.
std::atomic<double> gHostTempo{120.0};

VstIntPtr threadedHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void* ptr, float) {
    switch (opcode) {
        case audioMasterVersion:
            return 2400;
        case audioMasterGetTime: {
            thread_local VstTimeInfo info{};
            info.sampleRate = 44100.0;
            info.tempo = gHostTempo.load(std::memory_order_relaxed);
            info.flags = kVstTempoValid;
            return reinterpret_cast<VstIntPtr>(&info);
        }
        case audioMasterGetSampleRate:
            return 44100;
        case audioMasterGetVendorString:
            if (ptr) std::strcpy(static_cast<char*>(ptr), "Threaded Host");
            return 1;
        default:
            return 0;
    }
}

// A small deterministic generator per thread.
struct Dice {
    uint32_t state;
    uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    float unit() { return static_cast<float>(next() & 0xFFFF) / 65535.0f; }
};

struct MidiList {
    VstEvents header;
    VstEvent* more[1];
};

void sendMidi(AZrn& effect, unsigned char status, unsigned char d1, unsigned char d2) {
    VstMidiEvent event = midiEvent(status, d1, d2);
    MidiList list{};
    list.header.numEvents = 1;
    eventPointers(&list.header)[0] = reinterpret_cast<VstEvent*>(&event);
    effect.dispatcher(effProcessEvents, 0, 0, &list.header, 0.0f);
}

#if defined(__SANITIZE_THREAD__)
constexpr int kRounds = 150;  // ThreadSanitizer runs every access slowly
#else
constexpr int kRounds = 400;
#endif

TEST(Threading, HostEditorAndAudioThreadsShareTheEffect) {
    gHostTempo.store(120.0);
    auto effect = std::make_unique<AZrn>(threadedHost);
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, 44100.0f);
    effect->dispatcher(effSetBlockSize, 0, 256, nullptr, 0.0f);
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    effect->dispatcher(effSetProgram, 0, 24, nullptr, 0.0f);  // a chorus: sliders, delays, LFOs
    effect->armLearn(2);

    std::atomic<bool> audioDone{false};
    std::atomic<bool> finite{true};

    std::thread audio([&] {
        Dice dice{1};
        std::vector<float> inL(256), inR(256), outL(256), outR(256);
        float* inputs[2] = {inL.data(), inR.data()};
        float* outputs[2] = {outL.data(), outR.data()};
        for (int round = 0; round < kRounds; ++round) {
            if (round % 40 == 7) sendMidi(*effect, 0xC0, static_cast<unsigned char>(dice.below(128)), 0);
            sendMidi(*effect, 0xB3, 7, static_cast<unsigned char>(dice.below(128)));  // learned on slider 2
            for (int n = 0; n < 256; ++n) {
                inL[static_cast<size_t>(n)] = dice.unit() - 0.5f;
                inR[static_cast<size_t>(n)] = dice.unit() - 0.5f;
            }
            effect->processReplacing(inputs, outputs, 256);
            for (int n = 0; n < 256; ++n) {
                if (!std::isfinite(outL[static_cast<size_t>(n)]) || !std::isfinite(outR[static_cast<size_t>(n)]))
                    finite.store(false);
            }
        }
        audioDone.store(true);
    });

    std::thread host([&] {
        Dice dice{2};
        std::vector<unsigned char> program, bank;
        char text[64];
        for (int round = 0; !audioDone.load() || round < kRounds; ++round) {
            effect->setParameter(dice.below(7), dice.unit());
            effect->getParameter(dice.below(7));
            effect->dispatcher(effGetParamDisplay, dice.below(7), 0, text, 0.0f);
            gHostTempo.store(90.0 + dice.below(90));
            if (round % 10 == 0) {
                void* data = nullptr;
                const auto size = effect->dispatcher(effGetChunk, 1, 0, &data, 0.0f);
                program.assign(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
                effect->dispatcher(effSetChunk, 1, static_cast<VstIntPtr>(program.size()), program.data(), 0.0f);
            }
            if (round % 50 == 25) {
                void* data = nullptr;
                const auto size = effect->dispatcher(effGetChunk, 0, 0, &data, 0.0f);
                bank.assign(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
                effect->dispatcher(effSetChunk, 0, static_cast<VstIntPtr>(bank.size()), bank.data(), 0.0f);
            }
            if (round % 60 == 30) effect->dispatcher(effSetProgram, 0, dice.below(kNumPrograms), nullptr, 0.0f);
            effect->dispatcher(effGetProgramName, 0, 0, text, 0.0f);
            if (round > 4 * kRounds) break;
        }
    });

    std::thread editor([&] {
        Dice dice{3};
        char text[AZrn::kControlTextSize];
        for (int round = 0; !audioDone.load() || round < kRounds; ++round) {
            const int row = dice.below(kNumRows);
            switch (round % 8) {
                case 0:
                    effect->controlValueChanged(row, kColumnFrequency, 0.5f + 10.0f * dice.unit());
                    break;
                case 1:
                    effect->controlValueChanged(row, kColumnParam1, 1.0f + 50.0f * dice.unit());
                    break;
                case 2:
                    effect->menuControlChanged(row, kColumnModTypeA, 1 + dice.below(16));
                    break;
                case 3:
                    effect->makeSlider(dice.below(7), AZrn::controlNumber(row, kColumnAmountA), 0.5f);
                    effect->addLink(dice.below(7), AZrn::controlNumber(row, kColumnLevelLeft), 0.5f);
                    break;
                case 4:
                    effect->unlinkControl(dice.below(7), AZrn::controlNumber(row, kColumnAmountA));
                    break;
                case 5:
                    effect->changeUnits(1, 3, row, kColumnFrequency);
                    break;
                case 6:
                    if (dice.below(2)) effect->tempoSyncOn(); else effect->tempoSyncOff();
                    break;
                default:
                    effect->getControlText(row, kColumnFrequency, text);
                    effect->getControlValue(row, kColumnParam1);
                    effect->armLearn(dice.below(7));
                    break;
            }
            if (round > 4 * kRounds) break;
        }
    });

    audio.join();
    host.join();
    editor.join();
    EXPECT_TRUE(finite.load());

    // Still whole: a program loads and renders.
    EXPECT_EQ(effect->dispatcher(effSetProgram, 0, 0, nullptr, 0.0f), 1);
    std::vector<float> in(256, 0.25f), outL(256), outR(256);
    float* inputs[2] = {in.data(), in.data()};
    float* outputs[2] = {outL.data(), outR.data()};
    effect->processReplacing(inputs, outputs, 256);
    for (float v : outL) EXPECT_TRUE(std::isfinite(v));
}

// The private value-text and label opcodes hand their text back by address.
// Two threads asking at once (a host's or wrapper's thread showing a value,
// another showing a label) each get a text no other thread writes into: the
// answer is the one for their own request, copied after the call.
TEST(Threading, ValueTextsAskedFromTwoThreadsAtOnceStayTheirOwn) {
    auto effect = std::make_unique<AZrn>(threadedHost);
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    effect->setProgram(0);  // four sliders in use, with units

    struct Ask {
        VstInt32 opcode, slider;
        float value;
    };
    // Each thread's own requests, and the texts a lone caller gets for them.
    const std::vector<Ask> asks[2] = {{{-11, 0, 0.25f}, {-12, 0, 0.0f}, {-11, 2, 0.9f}},
                                      {{-11, 1, 0.75f}, {-12, 2, 0.0f}, {-11, 3, 0.1f}}};
    std::vector<std::string> expected[2];
    for (int t = 0; t < 2; ++t) {
        for (const Ask& a : asks[t]) {
            char* text = nullptr;
            effect->dispatcher(a.opcode, a.slider, 0, &text, a.value);
            ASSERT_NE(text, nullptr);
            expected[t].emplace_back(text);
        }
    }
    ASSERT_NE(expected[0][0], expected[1][0]);

    std::atomic<int> wrong{0};
    std::atomic<int> ready{0};
    char* seen[2] = {nullptr, nullptr};
    auto asker = [&](int t) {
        ready.fetch_add(1);
        while (ready.load() < 2) std::this_thread::yield();
        for (int round = 0; round < kRounds * 10; ++round) {
            const size_t k = static_cast<size_t>(round) % asks[t].size();
            const Ask& a = asks[t][k];
            char* text = nullptr;
            effect->dispatcher(a.opcode, a.slider, 0, &text, a.value);
            if (text == nullptr || expected[t][k] != text) wrong.fetch_add(1);
            seen[t] = text;
        }
    };
    std::thread first(asker, 0), second(asker, 1);
    first.join();
    second.join();
    EXPECT_EQ(wrong.load(), 0);
    ASSERT_NE(seen[0], nullptr);
    EXPECT_NE(seen[0], seen[1]) << "both threads were answered in one buffer";
}

}  // namespace
