/*
 * Manages the engine's owned memory and starting state. The constructor allocates a zeroed delay
 * memory and the pitch tracker's sum scratch, and sets the limiter up for 44.1 kHz. setBlockSize
 * reallocates every per-sample buffer together. clear zeroes the row buffers and the delay memory;
 * restart only rewinds and flags the shared state.
 */
#include "engine/ZrnEngine.h"

#include <cmath>
#include <cstring>

ZrnEngine::ZrnEngine(ZrnEngineState* s)
    : delayMemory(new float[kDelayMemoryAlloc]()),
      state(s),
      amdfSums(new float[kMaxAmdfLag + 1]) {
    limiterThreshold.store(0.7f, std::memory_order_relaxed);
    attackTime = 0.001f;
    releaseTime = 0.5f;
    // Coefficients computed in double, kept as float.
    attackCoef = static_cast<float>(std::exp(-1.0 / (44100.0 * static_cast<double>(attackTime))));
    attackComplement = 1.0f - attackCoef;
    releaseCoef = static_cast<float>(std::exp(-1.0 / (44100.0 * static_cast<double>(releaseTime))));
    limiterEnvelope = 0.0f;
    peak = 0.0f;
    limiterGain = 1.0f;
    // Half a second at 44.1 kHz.
    holdLength = 22050;
    holdCounter = 22050;
    clipMax = 1.1f;
    clipMin = -1.1f;
}

ZrnEngine::~ZrnEngine() { freeRowBuffers(); }

void ZrnEngine::freeRowBuffers() {
    for (auto& row : rowBuffers) {
        for (float*& buffer : row) {
            delete[] buffer;
            buffer = nullptr;
        }
    }
}

bool ZrnEngine::setBlockSize(int n) {
    if (n <= 0 || n == blockSize) return false;
    blockSize = n;
    freeRowBuffers();
    for (auto& row : rowBuffers) {
        for (float*& buffer : row) buffer = new float[static_cast<size_t>(n)];
    }
    const size_t perRow = static_cast<size_t>(kNumRows) * kNumChannels * static_cast<size_t>(n);
    sourceValues.reset(new double[perRow]);
    delayTimes.reset(new float[perRow]);
    delayReads.reset(new float[perRow]);
    readSafeFrom.reset(new int32_t[static_cast<size_t>(n)]);
    // Pending delay crossfades are dropped along with the old buffers.
    for (auto& changed : delayChanged) changed.store(0, std::memory_order_relaxed);
    std::memset(delayChangedPrev, 0, sizeof(delayChangedPrev));
    return true;
}

void ZrnEngine::clear() {
    if (blockSize > 0) {
        for (auto& row : rowBuffers) {
            for (float* buffer : row) {
                // Row buffers stay nullptr until the first accepted setBlockSize.
                if (buffer) std::memset(buffer, 0, sizeof(float) * static_cast<size_t>(blockSize));
            }
        }
    }
    std::memset(delayMemory.get(), 0, sizeof(float) * kDelayMemoryAlloc);
}

void ZrnEngine::restart() {
    if (!state) return;
    // The caller clears the rest of the state.
    state->writePos = 0;
    state->resetRequest = 1;
}
