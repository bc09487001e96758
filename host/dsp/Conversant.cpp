#include "host/dsp/Conversant.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/core/DAEError.h"

namespace {

using PortOperation = int32_t (SFicConnectionsAPI::*)(protools::SFicPlugInSpec*, int16_t);

// The ports a walk visits: the counted run from the first port, then the
// extra listener port when asked for.
std::vector<int16_t> portsOf(int32_t first, int32_t count, bool withExtra, int32_t extra) {
    // Ports are 16-bit: no conversant has more than that many.
    const int64_t bounded = std::min<int64_t>(count, INT16_MAX);
    std::vector<int16_t> ports;
    for (int64_t i = 0; i < bounded; ++i) ports.push_back(static_cast<int16_t>(first + i));
    if (withExtra) ports.push_back(static_cast<int16_t>(extra));
    return ports;
}

int32_t walk(SConversantInfo& info, const std::vector<int16_t>& ports, PortOperation operation,
             PortOperation undo, bool skipConnected) {
    if (!info.connections) return kDAENilValue;
    std::vector<int16_t> done;
    for (const int16_t port : ports) {
        if (skipConnected && info.IsInputConnected(port)) continue;
        const int32_t result = (info.connections->*operation)(&info.plugInSpec, port);
        if (result != kDAENoErr && result != kConversantPortUnchanged) {
            for (auto it = done.rbegin(); it != done.rend(); ++it) (info.connections->*undo)(&info.plugInSpec, *it);
            return result;
        }
        done.push_back(port);
    }
    return kDAENoErr;
}

std::vector<int16_t> talkerPorts(const SConversantInfo& info) {
    return portsOf(info.firstTalkerPort, info.talkerCount, false, 0);
}
std::vector<int16_t> listenerPorts(const SConversantInfo& info) {
    return portsOf(info.firstListenerPort, info.listenerCount, info.extraListenerFlag != 0, info.extraListenerPort);
}

}  // namespace

int32_t DeactivateTalkers(SConversantInfo& info) {
    return walk(info, talkerPorts(info), &SFicConnectionsAPI::DeactivateTalker,
                &SFicConnectionsAPI::ReactivateTalker, false);
}

int32_t ReactivateTalkers(SConversantInfo& info) {
    return walk(info, talkerPorts(info), &SFicConnectionsAPI::ReactivateTalker,
                &SFicConnectionsAPI::DeactivateTalker, false);
}

int32_t DeactivateListeners(SConversantInfo& info) {
    return walk(info, listenerPorts(info), &SFicConnectionsAPI::DeactivateListener,
                &SFicConnectionsAPI::ReactivateListener, false);
}

int32_t ReactivateListeners(SConversantInfo& info) {
    return walk(info, listenerPorts(info), &SFicConnectionsAPI::ReactivateListener,
                &SFicConnectionsAPI::DeactivateListener, true);
}
