/*
 * Switches every talker or listener port of one conversant off or back on through its connections
 * API, and undoes part of the run on failure. Each public walk picks an operation and its opposite
 * and hands them to talkers or listeners. Those call walkRun over the run's ports, then undoRun
 * with the opposite operation when the answer is not success. The only state shared is the
 * SConversantInfo passed in.
 */
#include "host/dsp/Conversant.h"

#include <algorithm>
#include <cstdint>

#include "host/core/DAEError.h"

namespace {

using PortOperation = int32_t (SFicConnectionsAPI::*)(protools::SFicPlugInSpec*, int16_t);

// Ports are 16-bit: no run is longer than that many.
constexpr int64_t kMaxRunLength = INT16_MAX;

// The i-th port of a run; a run that starts below 0 never uses port 0.
int16_t portAt(int32_t first, int64_t index) {
    // Example: first -2 gives -2, -1, then 0 becomes 1, so port 0 is stepped over.
    int64_t port = first + index;
    if (first < 0 && port >= 0) ++port;
    return static_cast<int16_t>(port);
}

// The engine's "unchanged" answer is folded into success here, so neither walkRun nor undoRun
// treats it as a failure.
int32_t call(SConversantInfo& info, PortOperation operation, int16_t port) {
    const int32_t status = (info.connections->*operation)(&info.plugInSpec, port);
    return status == kConversantPortUnchanged ? kDAENoErr : status;
}

// lastPort and tried are set before the skip test, so a skipped port still counts as tried.
struct RunResult {
    int32_t status = kDAENoErr;
    int32_t lastPort = 0;   // the number of the last port tried (0 when none)
    int64_t tried = 0;
};

RunResult walkRun(SConversantInfo& info, int32_t first, int32_t count, PortOperation operation, bool skip) {
    RunResult run;
    // A count below 1 makes the loop run zero times, leaving status at success.
    const int64_t length = std::min<int64_t>(count, kMaxRunLength);
    for (int64_t i = 0; i < length; ++i) {
        const int16_t port = portAt(first, i);
        run.lastPort = port;
        run.tried = i + 1;
        if (skip && info.IsListenerSkipped(port)) continue;
        run.status = call(info, operation, port);
        // The first failing port ends the walk, and run keeps that port and how many ports were
        // reached.
        if (run.status != kDAENoErr) break;
    }
    return run;
}

// Switches back the run's first n ports, n being the port number the walk
// stopped at, bounded by the ports it tried.
void undoRun(SConversantInfo& info, int32_t first, const RunResult& run, PortOperation undo) {
    // Example: first 1, count 5, failure at index 2 (port 3): lastPort 3, tried 3, so ports 1, 2
    // and 3 are switched back. A negative lastPort makes n negative and nothing is undone. The
    // undo results are ignored.
    const int64_t n = std::min<int64_t>(run.lastPort, run.tried);
    for (int64_t i = 0; i < n; ++i) call(info, undo, portAt(first, i));
}

int32_t talkers(SConversantInfo& info, PortOperation operation, PortOperation undo) {
    if (!info.connections) return kDAENilValue;
    const RunResult run = walkRun(info, info.firstTalkerPort, info.talkerCount, operation, false);
    if (run.status != kDAENoErr) undoRun(info, info.firstTalkerPort, run, undo);
    return run.status;
}

int32_t listeners(SConversantInfo& info, PortOperation operation, PortOperation undo, bool skip) {
    if (!info.connections) return kDAENilValue;
    const RunResult run = walkRun(info, info.firstListenerPort, info.listenerCount, operation, skip);
    int32_t status = run.status;
    // The extra port is taken only after the whole run succeeded, and it is called directly rather
    // than through call.
    if (status == kDAENoErr && info.extraListenerFlag == 1 && info.extraListenerPort > 0) {
        const int32_t extra = (info.connections->*operation)(&info.plugInSpec,
                                                              static_cast<int16_t>(info.extraListenerPort));
        if (extra == kConversantPortUnchanged) return kDAENoErr;
        status = extra;
    }
    // A failing extra port undoes the run through its own lastPort and tried, and the extra port
    // itself is not undone.
    if (status != kDAENoErr) undoRun(info, info.firstListenerPort, run, undo);
    return status;
}

}  // namespace

int32_t DeactivateTalkers(SConversantInfo& info) {
    return talkers(info, &SFicConnectionsAPI::DeactivateTalker, &SFicConnectionsAPI::ReactivateTalker);
}

int32_t ReactivateTalkers(SConversantInfo& info) {
    return talkers(info, &SFicConnectionsAPI::ReactivateTalker, &SFicConnectionsAPI::DeactivateTalker);
}

int32_t DeactivateListeners(SConversantInfo& info) {
    return listeners(info, &SFicConnectionsAPI::DeactivateListener, &SFicConnectionsAPI::ReactivateListener, false);
}

int32_t ReactivateListeners(SConversantInfo& info) {
    // Only this walk passes skip, so reactivating consults IsListenerSkipped, while its undo pass
    // does not.
    return listeners(info, &SFicConnectionsAPI::ReactivateListener, &SFicConnectionsAPI::DeactivateListener, true);
}
