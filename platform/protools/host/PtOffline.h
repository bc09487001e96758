// The simulated host's offline (AudioSuite) driver: renders a whole signal
// through one process of a loaded module, pass by pass, the way the host
// processes a selection.
//
//   OfflineDriver driver(module, typeID, processID);
//   driver.connect();                       // selectors 10, 17, 30, 31, then 101
//   driver.render(input, output);           // selector 105 until the input is consumed
//   driver.disconnect();                    // selectors 32, 33
//
// The driver owns one connection record per port (buffer, pending frames,
// two setting words) and one pass buffer per channel. Before each pass it
// copies the next stretch of the input (at most passFrames) into the input
// pass buffers and sets every input record's pending count to its length,
// and every output record's to 0; the process renders with selector 105 and
// the count it adds to the host's running count is the frames it rendered,
// which the driver copies from the output pass buffers and moves past.
//
// Host main thread; the module and the process must outlive the driver.
// Results are the module's host error codes (0 success) or the driver's
// own kOffline... codes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/protools/ProToolsAbi.h"
#include "platform/protools/host/PtHost.h"

namespace protools::host {

// The process rendered no frames, or more than the pass held.
constexpr int32_t kOfflineStalled = -29001;
// render before connect, or a signal whose channels do not match the
// process's inputs (or differ in length).
constexpr int32_t kOfflineBadSignal = -29002;

struct OfflineOptions {
    // Frames per pass (selector 105 call), at least 1.
    int32_t passFrames = 4096;
    // The setting words of input 1's record, which selector 101 copies to
    // the outputs.
    int32_t setting1 = 0;
    int32_t setting2 = 0;
};

class OfflineDriver {
public:
    OfflineDriver(const PtModule& module, uint32_t typeID, int32_t processID, OfflineOptions options = {});
    // Disconnects what is still connected.
    ~OfflineDriver();
    OfflineDriver(const OfflineDriver&) = delete;
    OfflineDriver& operator=(const OfflineDriver&) = delete;

    // Asks the process's channel counts, connects one record per input and
    // per output, then sends selector 101. On failure what was connected is
    // disconnected again and the first error is answered.
    int32_t connect();
    // Renders `input` (one vector per input channel, all of one length) into
    // `output` (resized to one vector per output channel of that length).
    // Frames the process did not render before an error stay 0.
    int32_t render(const std::vector<std::vector<float>>& input, std::vector<std::vector<float>>& output);
    // Disconnects every record; the first error, or 0.
    int32_t disconnect();

    int32_t inputCount() const { return static_cast<int32_t>(inputs.size()); }
    int32_t outputCount() const { return static_cast<int32_t>(outputs.size()); }
    const HostConnection& inputRecord(int32_t index) const { return inputs[static_cast<size_t>(index)].record; }
    const HostConnection& outputRecord(int32_t index) const { return outputs[static_cast<size_t>(index)].record; }
    // Selector 105 calls made, and the host's running count after them.
    int32_t passes() const { return passCount; }
    int32_t runningCount() const { return count; }

private:
    struct Port {
        HostConnection record{};
        std::vector<float> samples;
        bool connected = false;
    };

    const PtModule& module;
    uint32_t typeID;
    int32_t processID;
    OfflineOptions options;
    std::vector<Port> inputs, outputs;
    int32_t passCount = 0;
    int32_t count = 0;
};

}  // namespace protools::host
