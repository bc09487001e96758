// The simulated engine's direct MIDI client service: registrations make
// client objects that a test (or the simulated host) feeds with packets,
// block by block, and whose nodes it can read back.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/protools/sim/SimScript.h"

using namespace protools;
using namespace protools::sim;

namespace {

// State of one node of a client. `queued` collects packets from queuePacket until nextBlock. From
// then on `delivered` holds them, and its storage backs the node's packet buffer entry, so it must
// not be resized while that entry points at it.
struct Node {
    bool open = false;
    int32_t flags = 0;
    int32_t extra = 0;
    int32_t channel = 0;
    std::string name;
    std::vector<MIDIPacket> queued;     // for the next block
    std::vector<MIDIPacket> delivered;  // this block's, read through the buffer
};

class SimMIDIClient;

// Process-wide state shared by registration, the control table and every client. Tempo is atomic,
// so GetTempo and setTempo use it without taking the lock.
struct Service {
    std::mutex lock;   // guards everything here and every client's nodes
    std::set<int32_t> acceptedVersions;
    bool registerWithoutClient = false;
    std::atomic<double> tempo{120.0};
    std::vector<std::unique_ptr<SimMIDIClient>> clients;   // in registration order
};

Service& service() {
    static Service instance;
    return instance;
}

// Channel slots run from 0 up to, but not including, kAllChannelNode. That last slot is reached
// only through OpenAllChannelNode, so the channel-node calls never open, close, name or re-channel
// it.
bool validChannelSlot(int32_t slot) { return slot >= 0 && slot < kAllChannelNode; }

class SimMIDIClient final : public DirectMIDIClient {
public:
    // Builds the buffer table: entry 0 is null and entry n+1 points at node n's buffer, which is
    // the indexing deliver and setRawPacketBuffer use. Every buffer starts zeroed, with count 0
    // and no packets, until the first block.
    explicit SimMIDIClient(const MIDIClientInfo& registration) : info(registration) {
        table[0] = nullptr;   // entry 0 is not used
        for (int32_t entry = 1; entry < kMIDIPacketBufferEntries; ++entry) table[entry] = &buffers[entry];
        packetBuffers = table;
    }

    int16_t OpenChannelNode(int32_t channelSlot, const char* name, int32_t flags, int32_t extra) override {
        // Each call is logged with its number arguments. A nonzero scripted answer is returned in
        // place of the whole operation, so the node is not touched.
        if (const int32_t answer = called("OpenChannelNode", {channelSlot, flags, extra})) {
            return static_cast<int16_t>(answer);
        }
        std::lock_guard<std::mutex> guard(service().lock);
        // Opening a slot that is already open fails with kUnknownHandle and leaves that node as it
        // was.
        if (!validChannelSlot(channelSlot) || nodes[channelSlot].open) return kUnknownHandle;
        Node& node = nodes[channelSlot];
        // Starting from a fresh Node drops any packets, channel and name left over from an earlier
        // opening of this slot.
        node = Node{};
        node.open = true;
        node.flags = flags;
        node.extra = extra;
        // The name is cut to at most 255 characters; a null name leaves it empty.
        if (name) node.name.assign(name, strnlen(name, 255));
        return 0;
    }

    int16_t OpenAllChannelNode(int32_t flags) override {
        if (const int32_t answer = called("OpenAllChannelNode", {flags})) return static_cast<int16_t>(answer);
        std::lock_guard<std::mutex> guard(service().lock);
        Node& node = nodes[kAllChannelNode];
        if (node.open) return kUnknownHandle;
        node = Node{};
        node.open = true;
        node.flags = flags;
        return 0;
    }

    int16_t CloseChannelNode(int32_t channelSlot) override {
        if (const int32_t answer = called("CloseChannelNode", {channelSlot})) return static_cast<int16_t>(answer);
        std::lock_guard<std::mutex> guard(service().lock);
        if (!validChannelSlot(channelSlot)) return kUnknownHandle;
        // Closing a node that is not open is no error: nothing is left to close.
        nodes[channelSlot] = Node{};
        // Must follow the reset above: the entry would otherwise still point into the `delivered`
        // vector that the reset just discarded.
        setBuffer(1 + channelSlot, 0, nullptr);
        return 0;
    }

    void NameChannelNode(int32_t channelSlot, const char* name) override {
        // Only the slot is logged, not the name. A null name clears the stored name.
        if (called("NameChannelNode", {channelSlot}) != 0) return;
        std::lock_guard<std::mutex> guard(service().lock);
        if (!validChannelSlot(channelSlot) || !nodes[channelSlot].open) return;
        nodes[channelSlot].name.assign(name ? name : "", name ? strnlen(name, 255) : 0);
    }

    void GetTempo(double* beatsPerMinute) override {
        // Not logged, not scriptable and takes no lock. After each restore it reads 120 until
        // setTempo changes it.
        if (beatsPerMinute) *beatsPerMinute = service().tempo.load();
    }

    void SetNodeChannel(int32_t channelSlot, uint8_t channel) override {
        if (called("SetNodeChannel", {channelSlot, channel}) != 0) return;
        std::lock_guard<std::mutex> guard(service().lock);
        if (!validChannelSlot(channelSlot) || !nodes[channelSlot].open) return;
        nodes[channelSlot].channel = channel;
    }

    // The service's lock is held by the callers of the members below.
    void setBuffer(int32_t entry, int32_t count, MIDIPacket* packets) {
        buffers[entry].count = count;
        buffers[entry].packets = packets;
    }

    // Runs once per block for every client, from nextBlock. Each node's queued packets become its
    // delivered ones, and entry 1+n points at them, or gets count 0 and null when none came. For
    // example, two packets queued to node 3 give entry 4 a count of 2. The swap hands the old
    // delivered storage to `queued`, which clear() empties, so the last block's packets are gone.
    void deliver() {
        for (int32_t n = 0; n < kMIDINodeCount; ++n) {
            Node& node = nodes[n];
            node.delivered.swap(node.queued);
            node.queued.clear();
            const bool any = !node.delivered.empty();
            setBuffer(1 + n, static_cast<int32_t>(node.delivered.size()), any ? node.delivered.data() : nullptr);
        }
    }

    // Public so the service functions below can read and change nodes under the service lock.
    MIDIClientInfo info;
    Node nodes[kMIDINodeCount];

private:
    MIDIPacketBuffer buffers[kMIDIPacketBufferEntries] = {};
    MIDIPacketBuffer* table[kMIDIPacketBufferEntries];
};

// The lock is held by the caller.
SimMIDIClient* liveClient(Service& s, DirectMIDIClient* client) {
    for (const auto& live : s.clients) {
        if (static_cast<DirectMIDIClient*>(live.get()) == client) return live.get();
    }
    return nullptr;
}

// Clearing `clients` destroys every client object, so pointers handed out earlier no longer match
// liveClient.
void restoreDefaults() {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    s.acceptedVersions = {1, 2, 3, 4, 5, 6, 7};
    s.registerWithoutClient = false;
    s.tempo = 120.0;
    s.clients.clear();
}

// A library loaded fresh starts from the defaults, and every reset of the
// engine's script restores them.
[[maybe_unused]] const bool gDefaultsInstalled = [] {
    restoreDefaults();
    addResetHook(restoreDefaults);
    return true;
}();

// With a null list, or a count of zero or less, the set stays empty and every registration gets
// kVersionNotOffered. Duplicates collapse into one entry.
void setAcceptedVersions(const int32_t* versions, int32_t count) {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    s.acceptedVersions.clear();
    if (!versions) return;
    for (int32_t i = 0; i < count; ++i) s.acceptedVersions.insert(versions[i]);
}

// When on, registration answers 0 but creates no client and writes nothing to firstNode.
void setRegisterWithoutClient(bool on) {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    s.registerWithoutClient = on;
}

void setTempo(double beatsPerMinute) { service().tempo = beatsPerMinute; }

int32_t clientCount() {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    return static_cast<int32_t>(s.clients.size());
}

// Index follows registration order; an index out of range gives null.
DirectMIDIClient* clientAt(int32_t index) {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    if (index < 0 || index >= static_cast<int32_t>(s.clients.size())) return nullptr;
    return s.clients[static_cast<size_t>(index)].get();
}

bool clientInfo(DirectMIDIClient* client, MIDIClientInfo* info) {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    SimMIDIClient* live = liveClient(s, client);
    if (!live || !info) return false;
    *info = live->info;
    return true;
}

bool nodeInfo(DirectMIDIClient* client, int32_t node, MIDINodeInfo* info) {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    SimMIDIClient* live = liveClient(s, client);
    if (!live || !info || node < 0 || node >= kMIDINodeCount) return false;
    const Node& n = live->nodes[node];
    *info = MIDINodeInfo{n.open, n.flags, n.extra, n.channel, {}, static_cast<int32_t>(n.queued.size())};
    std::strncpy(info->name, n.name.c_str(), sizeof info->name - 1);
    return true;
}

uint32_t openNodes(DirectMIDIClient* client) {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    SimMIDIClient* live = liveClient(s, client);
    uint32_t bits = 0;
    // Bit n is set for each open node n; an unknown client gives 0.
    for (int32_t n = 0; live && n < kMIDINodeCount; ++n) {
        if (live->nodes[n].open) bits |= 1u << n;
    }
    return bits;
}

int16_t queuePacket(DirectMIDIClient* client, int32_t node, const MIDIPacket* packet) {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    SimMIDIClient* live = liveClient(s, client);
    // Packets go only to open nodes and wait in `queued` until the next nextBlock.
    if (!live || !packet || node < 0 || node >= kMIDINodeCount || !live->nodes[node].open) return kUnknownHandle;
    live->nodes[node].queued.push_back(*packet);
    return 0;
}

void nextBlock() {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    for (const auto& client : s.clients) client->deliver();
}

// Entry e addresses node e-1. With packets, the entry points at that node's `delivered` storage,
// given one default packet when empty so that data() is not null. The count is stored as given,
// whatever the vector holds.
int16_t setRawPacketBuffer(DirectMIDIClient* client, int32_t entry, int32_t count, bool withPackets) {
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    SimMIDIClient* live = liveClient(s, client);
    if (!live || entry < 1 || entry >= kMIDIPacketBufferEntries) return kUnknownHandle;
    Node& node = live->nodes[entry - 1];
    if (withPackets && node.delivered.empty()) node.delivered.resize(1);
    live->setBuffer(entry, count, withPackets ? node.delivered.data() : nullptr);
    return 0;
}

}  // namespace

ZRN_SIM_EXPORT const MIDIClientControl* ZarnetSimMIDIClientControl() {
    // Built once; every call returns the same table.
    static const MIDIClientControl control{setAcceptedVersions, setRegisterWithoutClient, setTempo,
                                           clientCount, clientAt, clientInfo, nodeInfo, openNodes,
                                           queuePacket, nextBlock, setRawPacketBuffer};
    return &control;
}

ZRN_SIM_EXPORT int16_t FicRegisterDirectMIDIClient(int32_t clientVersion, void* firstNode,
                                                   SFicPlugInSpec* plugInSpec, void* secondNode) {
    // The version is logged; a nonzero scripted answer returns without registering.
    if (const int32_t answer = called("FicRegisterDirectMIDIClient", {clientVersion})) {
        return static_cast<int16_t>(answer);
    }
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    // The checks run in order: version first, then registerWithoutClient, then a null firstNode.
    if (!s.acceptedVersions.count(clientVersion)) return kVersionNotOffered;
    if (s.registerWithoutClient) return 0;
    if (!firstNode) return kUnknownHandle;
    MIDIClientInfo info{clientVersion, plugInSpec != nullptr, {}, firstNode, secondNode};
    if (plugInSpec) info.plugInSpec = *plugInSpec;
    s.clients.push_back(std::make_unique<SimMIDIClient>(info));
    DirectMIDIClient* client = s.clients.back().get();
    // Writes the client pointer's bytes into caller memory at firstNode, which must hold at least
    // a pointer. The pointer stays usable until unregistration or a reset destroys the client.
    std::memcpy(firstNode, &client, sizeof client);
    return 0;
}

ZRN_SIM_EXPORT int16_t FicUnRegisterDirectMIDIClient(void* client) {
    if (const int32_t answer = called("FicUnRegisterDirectMIDIClient", {})) return static_cast<int16_t>(answer);
    Service& s = service();
    std::lock_guard<std::mutex> guard(s.lock);
    // Compared as void*, the same address that registration wrote to firstNode.
    const auto found = std::find_if(s.clients.begin(), s.clients.end(), [client](const auto& live) {
        return static_cast<void*>(static_cast<DirectMIDIClient*>(live.get())) == client;
    });
    if (found == s.clients.end()) return kUnknownHandle;
    // Erasing destroys the client and its nodes, so the host's buffer pointers into them must no
    // longer be read.
    s.clients.erase(found);
    return 0;
}
