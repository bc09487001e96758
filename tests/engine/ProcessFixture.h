// A small fixture for driving the process steps of one engine directly, with
// a hand-set record and state, as the block loop would.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/ZrnEngine.h"

struct ProcessFixture : ::testing::Test {
    ZrnEngineState state{};
    ZrnPreset preset{};
    std::unique_ptr<ZrnEngine> engine;

    void SetUp() override {
        engine = std::make_unique<ZrnEngine>(&state);
        writeDefaultPreset(&preset, 2, 44100);
        engine->preset = &preset;
        engine->setBlockSize(4096);
        engine->clear();
        setRate(44100.0f);
        engine->delayMask = 1;
        engine->lineLength = 1;
        engine->blockDone = 1;
        // Steps driven one by one run outside any block: no analysis budget.
        engine->analysisBudget = INT64_MAX;
    }

    void setRate(float rate) {
        engine->sampleRate = rate;
        engine->inverseRate = 1.0f / rate;
        engine->twoOverRate = engine->inverseRate * 2.0f;
        engine->phaseFactor = engine->inverseRate * 6.2831855f;
    }

    // Row r with the given source and process, on.
    void row(int r, int wave, int process) {
        preset.oscOn[r] = 1;
        preset.wave[r] = static_cast<int16_t>(wave);
        preset.process[r] = static_cast<int16_t>(process);
    }

    // Lines of `length` samples (a power of two) for (r, 0) and (r, 1), as
    // the block preparation lays them out: slice `first` and the next.
    void giveLines(int r, int32_t length, int first = 0) {
        engine->lineLength = length;
        engine->delayMask = length - 1;
        engine->maxDelay = static_cast<float>(length) - 1.0f;
        engine->delayLines[r][0] = engine->delayMemory.get() + static_cast<size_t>(first) * length;
        engine->delayLines[r][1] = engine->delayMemory.get() + static_cast<size_t>(first + 1) * length;
    }

    // The write-position advance of the sample loop.
    void advance() {
        state.writePos += 1;
        engine->writePosF += 1.0f;
        if (state.writePos > engine->lineLength - 1) {
            state.writePos -= engine->lineLength;
            engine->writePosF = static_cast<float>(state.writePos);
        }
    }

    float step(int r, int c, uint32_t j, float M) {
        float W = 0.0f;
        return engine->processStep(r, c, j, M, W);
    }

    // Runs the process step of row r, channel 0 over `in` as one block, with
    // the loop's per-sample bookkeeping.
    std::vector<float> runBlock(int r, const std::vector<float>& in) {
        std::vector<float> out(in.size());
        const uint32_t n = static_cast<uint32_t>(in.size());
        engine->invBlockLen = 1.0f / static_cast<float>(n);
        engine->writePosF = static_cast<float>(state.writePos & engine->delayMask);
        for (uint32_t j = 0; j < n; ++j) {
            engine->samplesLeft = n - j;
            out[j] = step(r, 0, j, in[j]);
            advance();
        }
        return out;
    }
};
