/*
 * Implements the registry interface a plug-in calls. Each creation records an object's kind, and
 * each deletion drops everything known about that object. A description is copied into a word
 * vector, logged, and then parsed by the object's kind into one of the per-object maps. WordReader
 * walks the words in order, and its object lists carry a length prefix. A data block's description
 * also allocates zeroed storage once for that block and writes its address back through the
 * block's host-storage address.
 */
#include "platform/protools/host/PtRegistry.h"

#include <cstring>

namespace protools::host {

namespace {

// Reads words in order; every read is bounded by the description.
class WordReader {
public:
    explicit WordReader(const std::vector<DescriptionWord>& source) : words(source) {}
    bool next(DescriptionWord* word) {
        if (position >= words.size()) return false;
        *word = words[position++];
        return true;
    }
    bool objects(std::vector<void*>* list) {
        DescriptionWord count = 0;
        // The count must fit in the words left, so the reads inside the loop cannot fail: a count
        // of 3 with 2 words left is refused.
        if (!next(&count) || count < 0 || static_cast<size_t>(count) > words.size() - position) return false;
        for (DescriptionWord i = 0; i < count; ++i) {
            DescriptionWord word = 0;
            next(&word);
            list->push_back(reinterpret_cast<void*>(word));
        }
        return true;
    }
    bool atEnd() const { return position == words.size(); }

private:
    const std::vector<DescriptionWord>& words;
    size_t position = 0;
};

}  // namespace

HostRegistry::~HostRegistry() = default;

int16_t HostRegistry::ObjectCreated(void* object, int32_t kind) {
    log.push_back({RegistryEvent::What::Created, object, kind, {}});
    // Creating an object that is already known drops what it described before, so no stale
    // description survives under the new kind.
    forget(object);
    kinds[object] = kind;
    return 0;
}

int16_t HostRegistry::ObjectDeleted(void* object) {
    log.push_back({RegistryEvent::What::Deleted, object, 0, {}});
    forget(object);
    return 0;
}

void HostRegistry::forget(void* object) {
    kinds.erase(object);
    plugIns.erase(object);
    ports.erase(object);
    workers.erase(object);
    dataBlocks.erase(object);
    storage.erase(object);
}

int16_t HostRegistry::DescribeObject(void* object, FlatDescription* description) {
    std::vector<DescriptionWord> words;
    if (description && description->readPosition && description->length > 0) {
        // The length is in bytes and is divided by the word size, so a trailing partial word is
        // dropped.
        const size_t count = static_cast<size_t>(description->length) / sizeof(DescriptionWord);
        words.assign(description->readPosition, description->readPosition + count);
    }
    log.push_back({RegistryEvent::What::Described, object, 0, words});
    // The description is logged even when it fails to parse.
    return parse(object, words) ? 0 : kBadDescription;
}

bool HostRegistry::parse(void* object, const std::vector<DescriptionWord>& words) {
    WordReader reader(words);
    DescriptionWord first = 0;
    if (!reader.next(&first)) return false;
    // Run begin and end markers need no created object, but they must be the only word.
    if (first == kDescribeRunBegin || first == kDescribeRunEnd) return reader.atEnd();
    const auto found = kinds.find(object);
    if (found == kinds.end()) return false;
    const int32_t kind = found->second;

    if (first == kDescribeWorker) {
        if (kind != kRegistryKindWorker) return false;
        // The maps are written only after a full parse, so a failed description leaves the
        // object's earlier one in place.
        DescribedWorker worker;
        DescriptionWord callback = 0, sets = 0;
        // A worker reads as: the callback, a set count equal to kWorkerSetCount, four object
        // lists, then two words, with nothing after them.
        if (!reader.next(&callback) || !reader.next(&sets) || sets != kWorkerSetCount) return false;
        worker.callback = reinterpret_cast<RenderCallback>(callback);
        if (!reader.objects(&worker.dataBlocks) || !reader.objects(&worker.inputs) ||
            !reader.objects(&worker.outputs) || !reader.objects(&worker.fourth) ||
            !reader.next(&worker.userData) || !reader.next(&worker.lastWord) || !reader.atEnd()) {
            return false;
        }
        workers[object] = std::move(worker);
        return true;
    }
    if (first != kDescribeObject) return false;

    if (kind == kRegistryKindPlugIn) {
        DescribedPlugIn plugIn;
        for (DescriptionWord& word : plugIn.identity) {
            if (!reader.next(&word)) return false;
        }
        if (!reader.objects(&plugIn.inputs) || !reader.objects(&plugIn.outputs) ||
            !reader.objects(&plugIn.workers) || !reader.atEnd()) {
            return false;
        }
        plugIns[object] = std::move(plugIn);
        return true;
    }
    if (kind == kRegistryKindInput || kind == kRegistryKindOutput) {
        DescribedPort port;
        DescriptionWord owner = 0, number = 0;
        if (!reader.next(&owner) || !reader.next(&number) || !reader.next(&port.format) || !reader.atEnd()) {
            return false;
        }
        port.owner = reinterpret_cast<void*>(owner);
        port.number = static_cast<int32_t>(number);
        ports[object] = port;
        return true;
    }
    if (kind == kRegistryKindData) {
        DescribedData data;
        DescriptionWord length = 0, address = 0;
        if (!reader.next(&data.dataType) || !reader.next(&length) || !reader.next(&address) || !reader.atEnd() ||
            length < 0 || length > (1 << 20)) {
            return false;
        }
        data.length = static_cast<int32_t>(length);
        data.hostStorageAddress = reinterpret_cast<void**>(address);
        dataBlocks[object] = data;
        // With providesStorage off, or with a null address, the block is still recorded but gets
        // no storage.
        if (!providesStorage || !data.hostStorageAddress) return true;
        auto& block = storage[object];
        // Storage is allocated only once per block and reused on later descriptions, so its
        // address stays the same until the block is deleted or created again.
        if (!block) {
            // Rounds the byte length up to whole max_align_t units. If that type is 16 bytes, a
            // length of 20 gives 2 units; a length of 0 still gets 1.
            const size_t units = (static_cast<size_t>(length) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
            block.reset(new std::max_align_t[units ? units : 1]());
        }
        *data.hostStorageAddress = block.get();
        return true;
    }
    // A kind with no layout here, or one that was created but never matched above, is refused.
    return false;
}

int32_t HostRegistry::kindOf(void* object) const {
    const auto found = kinds.find(object);
    return found == kinds.end() ? -1 : found->second;
}

template <typename Map>
static const typename Map::mapped_type* lookUp(const Map& map, void* object) {
    const auto found = map.find(object);
    return found == map.end() ? nullptr : &found->second;
}

const DescribedPlugIn* HostRegistry::plugIn(void* object) const { return lookUp(plugIns, object); }
const DescribedPort* HostRegistry::port(void* object) const { return lookUp(ports, object); }
const DescribedWorker* HostRegistry::worker(void* object) const { return lookUp(workers, object); }
const DescribedData* HostRegistry::data(void* object) const { return lookUp(dataBlocks, object); }

void* HostRegistry::storageOf(void* dataBlock) const {
    const auto found = storage.find(dataBlock);
    return found == storage.end() ? nullptr : found->second.get();
}

void* HostRegistry::findPlugIn(const PlugInIdentity& identity) const {
    // Builds the words in the same order a plug-in's identity words are stored: manufacturer,
    // product, type, host reference, process. They are compared byte for byte, and the first match
    // in the map's pointer order wins.
    const DescriptionWord wanted[kDescribedIdentityWords] = {
        static_cast<int32_t>(identity.manufacturerID), static_cast<int32_t>(identity.productID),
        static_cast<int32_t>(identity.typeID), reinterpret_cast<DescriptionWord>(identity.hostReference),
        identity.processID};
    for (const auto& [object, plugIn] : plugIns) {
        if (std::memcmp(plugIn.identity, wanted, sizeof wanted) == 0) return object;
    }
    return nullptr;
}

}  // namespace protools::host
