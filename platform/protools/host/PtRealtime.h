// The simulated host's real-time engine for one plug-in the registry knows.
// From the plug-in's description it builds what its worker's render
// callback receives: the render record (word 2 the storage of the worker's
// first data block, then the address of each port's buffer pointer, inputs
// then outputs in the worker's order) and the render context (word 3 a
// replacement buffer, 21 a count, 22 the frame count). It owns one
// connection record and one buffer per port, for a test to hand to the
// plug-in's connection calls.
//
// The callback runs on the engine's own render thread: the main thread
// hands over one block at a time and waits for it. Runs can be started and
// stopped repeatedly. Set-up calls belong to the main thread while no run
// is going.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/protools/ProToolsAbi.h"
#include "platform/protools/host/PtRegistry.h"

namespace protools::host {

class RealtimeEngine {
public:
    RealtimeEngine() = default;
    ~RealtimeEngine();
    RealtimeEngine(const RealtimeEngine&) = delete;
    RealtimeEngine& operator=(const RealtimeEngine&) = delete;

    // Builds the render of `plugIn` for blocks of up to `maxFrames`; false
    // when the registry lacks its description, a worker or its data block.
    bool prepare(const HostRegistry& registry, void* plugIn, int32_t maxFrames);

    int32_t inputCount() const { return static_cast<int32_t>(inputs.size()); }
    int32_t outputCount() const { return static_cast<int32_t>(outputs.size()); }
    HostConnection* inputConnection(int32_t index) { return &inputs[index].connection; }
    HostConnection* outputConnection(int32_t index) { return &outputs[index].connection; }
    float* inputBuffer(int32_t index) { return inputs[index].samples.data(); }
    float* outputBuffer(int32_t index) { return outputs[index].samples.data(); }
    // Where the host reads an output after the block: its own buffer, or
    // wherever the plug-in pointed it (the replacement buffer on failure).
    float* outputPointer(int32_t index) const { return outputs[index].pointer; }
    float* replacementBuffer() { return replacement.data(); }
    RenderWord* record() { return recordWords.data(); }
    RenderWord* context() { return contextWords.data(); }
    void setCount(int32_t count) { contextWords[kContextCountWord] = count; }
    RenderCallback callback() const { return renderCallback; }

    // Starts the render thread (nothing when one runs).
    void start();
    // Renders one block of `frames` on the render thread and waits for it:
    // output pointers are reset to the engine's buffers, the context gets
    // the frame count, the worker's callback is called once.
    void renderBlock(int32_t frames);
    // Ends the run; the thread is joined.
    void stop();
    bool running() const { return thread.joinable(); }
    int32_t blocksRendered() const { return blocks; }

private:
    struct Port {
        HostConnection connection{};
        std::vector<float> samples;
        float* pointer = nullptr;   // the host's buffer pointer for the port
    };
    void run();

    std::vector<Port> inputs, outputs;
    std::vector<float> replacement;
    std::vector<RenderWord> recordWords;
    std::vector<RenderWord> contextWords = std::vector<RenderWord>(kRenderContextWords, 0);
    RenderCallback renderCallback = nullptr;
    int32_t maxBlock = 0;

    std::thread thread;
    std::mutex mutex;
    std::condition_variable handOver;
    bool blockPending = false;
    bool stopping = false;
    int32_t blocks = 0;
};

}  // namespace protools::host
