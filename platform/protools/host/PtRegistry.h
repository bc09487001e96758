// The simulated host's object registry: what request 18 hands to a
// plug-in. It logs every creation, deletion and description, keeps what
// each object last said about itself, provides the storage of every data
// block it is told about (writing its address through the block's
// host-storage address while the block describes itself), and finds a
// plug-in by its identity.
//
// Host main thread only (as the plug-in calls it).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/protools/ProToolsAbi.h"

namespace protools::host {

// One call the registry received.
struct RegistryEvent {
    enum class What { Created, Deleted, Described };
    What what;
    void* object;
    int32_t kind;                          // Created: the object's kind
    std::vector<DescriptionWord> words;    // Described: the description
};

struct DescribedPort {
    void* owner = nullptr;
    int32_t number = 0;
    DescriptionWord format = 0;
};
struct DescribedWorker {
    RenderCallback callback = nullptr;
    std::vector<void*> dataBlocks, inputs, outputs, fourth;
    DescriptionWord userData = 0;
    DescriptionWord lastWord = 0;
};
struct DescribedData {
    DescriptionWord dataType = 0;
    int32_t length = 0;
    void** hostStorageAddress = nullptr;
};
struct DescribedPlugIn {
    DescriptionWord identity[kDescribedIdentityWords] = {};
    std::vector<void*> inputs, outputs, workers;
};

class HostRegistry final : public IHostObjectRegistry {
public:
    HostRegistry() = default;
    ~HostRegistry();
    HostRegistry(const HostRegistry&) = delete;
    HostRegistry& operator=(const HostRegistry&) = delete;

    int16_t ObjectCreated(void* object, int32_t kind) override;
    int16_t ObjectDeleted(void* object) override;
    int16_t DescribeObject(void* object, FlatDescription* description) override;

    const std::vector<RegistryEvent>& events() const { return log; }
    void clearEvents() { log.clear(); }

    // The kind an object was created with; -1 when unknown or deleted.
    int32_t kindOf(void* object) const;
    int32_t liveObjects() const { return static_cast<int32_t>(kinds.size()); }
    // What a live object last described; null when it has not.
    const DescribedPlugIn* plugIn(void* object) const;
    const DescribedPort* port(void* object) const;
    const DescribedWorker* worker(void* object) const;
    const DescribedData* data(void* object) const;
    // The storage provided for a data block (null before its description).
    void* storageOf(void* dataBlock) const;
    // The live plug-in that described itself with this identity.
    void* findPlugIn(const PlugInIdentity& identity) const;

    // Off: data blocks get no storage (the plug-in keeps its values).
    void setProvidesStorage(bool provides) { providesStorage = provides; }

    // Refuses descriptions whose words do not parse.
    static constexpr int16_t kBadDescription = -50;

private:
    void forget(void* object);
    bool parse(void* object, const std::vector<DescriptionWord>& words);

    std::vector<RegistryEvent> log;
    std::map<void*, int32_t> kinds;
    std::map<void*, DescribedPlugIn> plugIns;
    std::map<void*, DescribedPort> ports;
    std::map<void*, DescribedWorker> workers;
    std::map<void*, DescribedData> dataBlocks;
    std::map<void*, std::unique_ptr<std::max_align_t[]>> storage;
    bool providesStorage = true;
};

}  // namespace protools::host
