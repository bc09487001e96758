/*
 * Runs one plug-in worker's render callback on a thread of its own, one block at a time. prepare
 * takes the plug-in's first worker, and the storage of that worker's first data block, from the
 * registry. It lays out the render record and the context around buffers the engine owns. start
 * launches run; each renderBlock sets blockPending under the mutex and waits until run clears it.
 * stop sets stopping, wakes the thread and joins it.
 */
#include "platform/protools/host/PtRealtime.h"

#include <algorithm>

namespace protools::host {

RealtimeEngine::~RealtimeEngine() { stop(); }

bool RealtimeEngine::prepare(const HostRegistry& registry, void* plugIn, int32_t maxFrames) {
    // Stopping first keeps the render thread from touching the vectors that are replaced below.
    stop();
    const DescribedPlugIn* described = registry.plugIn(plugIn);
    if (!described || described->workers.empty() || maxFrames <= 0) return false;
    const DescribedWorker* worker = registry.worker(described->workers.front());
    if (!worker || !worker->callback || worker->dataBlocks.empty()) return false;
    void* storage = registry.storageOf(worker->dataBlocks.front());
    if (!storage) return false;

    maxBlock = maxFrames;
    const size_t samples = static_cast<size_t>(maxFrames);
    inputs = std::vector<Port>(worker->inputs.size());
    outputs = std::vector<Port>(worker->outputs.size());
    for (Port& port : inputs) port.samples.assign(samples, 0.0f);
    for (Port& port : outputs) port.samples.assign(samples, 0.0f);
    replacement.assign(samples, 0.0f);

    // Port words hold the address of each Port's pointer field, not of its buffer, so the callback
    // can point an output elsewhere. One input and two outputs give kRenderFirstPortWord + 3
    // words.
    recordWords.assign(kRenderFirstPortWord + inputs.size() + outputs.size(), 0);
    recordWords[kRenderCustomDataWord] = reinterpret_cast<RenderWord>(storage);
    size_t word = kRenderFirstPortWord;
    for (Port& port : inputs) {
        port.pointer = port.samples.data();
        recordWords[word++] = reinterpret_cast<RenderWord>(&port.pointer);
    }
    for (Port& port : outputs) {
        port.pointer = port.samples.data();
        recordWords[word++] = reinterpret_cast<RenderWord>(&port.pointer);
    }
    std::fill(contextWords.begin(), contextWords.end(), 0);
    contextWords[kContextFailBufferWord] = reinterpret_cast<RenderWord>(replacement.data());
    renderCallback = worker->callback;
    blocks = 0;
    return true;
}

void RealtimeEngine::start() {
    // A second start while a thread runs does nothing; the flags are reset under the lock before
    // the new thread can read them.
    if (thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = false;
        blockPending = false;
    }
    thread = std::thread([this] { run(); });
}

void RealtimeEngine::renderBlock(int32_t frames) {
    if (!thread.joinable() || !renderCallback) return;
    std::unique_lock<std::mutex> lock(mutex);
    // Pointers the callback moved during the previous block are reset before this one.
    for (Port& port : inputs) port.pointer = port.samples.data();
    for (Port& port : outputs) port.pointer = port.samples.data();
    // Frames are clamped to maxBlock because each buffer holds only that many samples.
    contextWords[kContextFramesWord] = std::min(frames, maxBlock);
    blockPending = true;
    handOver.notify_all();
    // The wait releases the mutex until run clears blockPending, so only one block is in flight at
    // a time.
    handOver.wait(lock, [this] { return !blockPending; });
}

void RealtimeEngine::stop() {
    if (!thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    handOver.notify_all();
    thread.join();
}

void RealtimeEngine::run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        handOver.wait(lock, [this] { return blockPending || stopping; });
        // A stop request wins over a pending block.
        if (stopping) return;
        // The main thread waits for the block, so nothing else touches
        // the record, the context or the buffers meanwhile; the lock is
        // let go so the callback runs as it would in a real engine.
        lock.unlock();
        renderCallback(recordWords.data(), contextWords.data());
        lock.lock();
        ++blocks;
        blockPending = false;
        handOver.notify_all();
    }
}

}  // namespace protools::host
