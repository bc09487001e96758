/*
 * Drives one process of a loaded module offline. connect asks the process for its input and output
 * counts, builds one Port per channel (a connection record plus a pass buffer) and hands each
 * record to the module by address. render then feeds the signal through those buffers in passes of
 * at most passFrames, and measures each pass by how much selector 105 raised the running count.
 * disconnect, which the destructor and a failed connect also run, releases only the ports marked
 * connected, so the Port vectors must stay as they are between connect and disconnect.
 */
#include "platform/protools/host/PtOffline.h"

#include <algorithm>

namespace protools::host {

namespace {

// Reinterprets a signed process or port number as the unsigned word the typed calls take, keeping
// its bits: -1 becomes 0xFFFFFFFF.
uint32_t word(int32_t value) { return static_cast<uint32_t>(value); }

}  // namespace

OfflineDriver::OfflineDriver(const PtModule& module, uint32_t typeID, int32_t processID, OfflineOptions options)
    : module(module), typeID(typeID), processID(processID), options(options) {
    // The member copy is corrected after initialisation: a passFrames of 0 or below becomes 1, so
    // every pass can offer at least one frame.
    this->options.passFrames = std::max(options.passFrames, 1);
}

OfflineDriver::~OfflineDriver() { disconnect(); }

int32_t OfflineDriver::connect() {
    // Lets connect be called again: ports left from an earlier connection are released before
    // their vectors are replaced.
    disconnect();
    int16_t inCount = 0, outCount = 0;
    if (const int32_t r = module.call<calls::GetNumInputs>(typeID, word(processID), &inCount)) return r;
    if (const int32_t r = module.call<calls::GetNumOutputs>(typeID, word(processID), &outCount)) return r;
    const auto frames = static_cast<size_t>(options.passFrames);
    // A negative channel count from the module gives no ports rather than a huge size.
    inputs = std::vector<Port>(static_cast<size_t>(std::max<int16_t>(inCount, 0)));
    outputs = std::vector<Port>(static_cast<size_t>(std::max<int16_t>(outCount, 0)));
    if (!inputs.empty()) {
        inputs[0].record.setting1 = options.setting1;
        inputs[0].record.setting2 = options.setting2;
    }

    int32_t result = 0;
    // Ports are numbered from 1, and the loops stop at the first failure, so later ports stay
    // unconnected and disconnect skips them.
    for (size_t i = 0; i < inputs.size() && result == 0; ++i) {
        inputs[i].samples.assign(frames, 0.0f);
        result = module.call<calls::ConnectInput>(typeID, word(processID), word(static_cast<int32_t>(i) + 1),
                                                  reinterpret_cast<intptr_t>(&inputs[i].record));
        inputs[i].connected = result == 0;
    }
    for (size_t k = 0; k < outputs.size() && result == 0; ++k) {
        outputs[k].samples.assign(frames, 0.0f);
        result = module.call<calls::ConnectOutput>(typeID, word(processID), word(static_cast<int32_t>(k) + 1),
                                                   reinterpret_cast<intptr_t>(&outputs[k].record));
        outputs[k].connected = result == 0;
    }
    // Selector 101 is sent only after every port connected.
    if (result == 0) result = module.call<calls::HandleSelector101>(typeID, word(processID));
    if (result != 0) disconnect();
    return result;
}

int32_t OfflineDriver::render(const std::vector<std::vector<float>>& input, std::vector<std::vector<float>>& output) {
    // The connection state is judged by the first input, or by the first output when there are no
    // inputs; a process with neither never counts as connected.
    const bool connected = !inputs.empty() ? inputs[0].connected : !outputs.empty() && outputs[0].connected;
    if (!connected || input.size() != inputs.size()) return kOfflineBadSignal;
    // An empty signal passes the checks and renders nothing: it answers 0 with empty output
    // channels.
    const size_t total = input.empty() ? 0 : input[0].size();
    for (const auto& channel : input) {
        if (channel.size() != total) return kOfflineBadSignal;
    }
    output.assign(outputs.size(), std::vector<float>(total, 0.0f));

    size_t done = 0;
    while (done < total) {
        // With total 10000 and passFrames 4096, full passes give 4096, 4096 and then 1808 frames.
        const size_t pass = std::min(total - done, static_cast<size_t>(options.passFrames));
        for (size_t i = 0; i < inputs.size(); ++i) {
            std::copy_n(input[i].begin() + static_cast<std::ptrdiff_t>(done), pass, inputs[i].samples.begin());
            inputs[i].record.buffer = inputs[i].samples.data();
            inputs[i].record.frames = static_cast<int32_t>(pass);
        }
        for (Port& port : outputs) {
            std::fill(port.samples.begin(), port.samples.end(), 0.0f);
            port.record.buffer = port.samples.data();
            port.record.frames = 0;
        }
        // A pass that renders fewer frames than it was offered leaves done short, and the next
        // pass offers the input again from there.
        const int32_t before = count;
        ++passCount;
        if (const int32_t r = module.call<calls::HandleSelector105>(typeID, word(processID), &count)) return r;
        const int64_t rendered = static_cast<int64_t>(count) - before;
        // No progress would make the loop run forever, and more than the pass would copy frames
        // that were never offered.
        if (rendered <= 0 || rendered > static_cast<int64_t>(pass)) return kOfflineStalled;
        for (size_t k = 0; k < outputs.size(); ++k) {
            std::copy_n(outputs[k].samples.begin(), rendered, output[k].begin() + static_cast<std::ptrdiff_t>(done));
        }
        done += static_cast<size_t>(rendered);
    }
    return 0;
}

int32_t OfflineDriver::disconnect() {
    int32_t result = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        // Every connected port is disconnected even after an error; only the first nonzero result
        // is answered.
        if (!inputs[i].connected) continue;
        const int32_t r =
            module.call<calls::DisconnectInput>(typeID, word(processID), word(static_cast<int32_t>(i) + 1));
        if (result == 0) result = r;
        inputs[i].connected = false;
    }
    for (size_t k = 0; k < outputs.size(); ++k) {
        if (!outputs[k].connected) continue;
        const int32_t r =
            module.call<calls::DisconnectOutput>(typeID, word(processID), word(static_cast<int32_t>(k) + 1));
        if (result == 0) result = r;
        outputs[k].connected = false;
    }
    return result;
}

}  // namespace protools::host
