// A host for effect tests that needs no shared library: the effect is
// constructed in-process with a host callback that answers like a plain VST
// 2.4 host and records what the effect asks of it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "effect/AZrn.h"

struct TestHostState {
    float sampleRate = 44100.0f;
    double tempo = 120.0;
    bool tempoValid = true;
    VstTimeInfo timeInfo{};
    std::vector<std::pair<VstInt32, float>> automations;  // (index, value)
    int updateDisplayCalls = 0;
    const char* vendor = "Zarnet Test Host";
};

TestHostState& testHost();

// The callback every effect made by makeTestEffect() talks to.
VstIntPtr testHostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                           void* ptr, float opt);

// Constructs an effect, sets the rate and block size and resumes it as a host
// would before the first block.
std::unique_ptr<AZrn> makeTestEffect(float sampleRate = 44100.0f, VstInt32 blockSize = 512);

// A MIDI event of up to three bytes.
inline VstMidiEvent midiEvent(unsigned char status, unsigned char d1, unsigned char d2 = 0) {
    VstMidiEvent e{};
    e.type = kVstMidiType;
    e.byteSize = sizeof(VstMidiEvent);
    e.midiData[0] = static_cast<char>(status);
    e.midiData[1] = static_cast<char>(d1);
    e.midiData[2] = static_cast<char>(d2);
    return e;
}

// Renders `frames` samples of the given stereo input through the effect.
void renderBlock(AZrn& effect, const float* left, const float* right, float* outLeft,
                 float* outRight, VstInt32 frames);

struct EffectFixture : ::testing::Test {
    void SetUp() override {
        testHost() = TestHostState{};
        effect = makeTestEffect();
    }
    std::unique_ptr<AZrn> effect;
};
