/*
 * Serves classic Resource Manager calls from resource tables that bundles export under a known
 * symbol. Opening a bundle's map validates its table, keeps one bundle reference, gives the map a
 * new reference number and makes it current. Lookups search the current map's entries; the first
 * use of an entry copies its bytes into a handle that stays attached to the map. That handle lives
 * until ReleaseResource disposes it, DetachResource hands it to the caller, or closing the map
 * disposes every handle still attached. The open maps, the current map and the last error are
 * shared by every call in this copy.
 */
#include "platform/mac/MacResources.h"

#include <cstring>
#include <vector>

#include "platform/mac/MacBundles.h"

namespace mac {

namespace {

struct OpenMap {
    ResFileRefNum refNum;
    CFBundleRef bundle;            // one reference held while open
    const ResourceEntry* entries;
    uint32_t count;
    std::vector<Handle> handles;   // per entry: the attached handle or null
};

// Open maps, oldest first.
std::vector<OpenMap>& maps() {
    static std::vector<OpenMap> instance;
    return instance;
}
// 0 means no map is current; reference numbers given out are always 1 or more.
ResFileRefNum current = 0;
ResFileRefNum lastRefNum = 0;
OSErr lastError = 0;

OpenMap* findMap(ResFileRefNum refNum) {
    for (OpenMap& map : maps()) {
        if (map.refNum == refNum) return &map;
    }
    return nullptr;
}

OpenMap* currentMap() {
    OpenMap* map = current > 0 ? findMap(current) : nullptr;
    // Each lookup through here sets the error that ResError reports, so a later success clears an
    // earlier failure.
    lastError = map ? 0 : resFNotFound;
    return map;
}

ResFileRefNum nextRefNum() {
    for (;;) {
        // Numbers run from 1 up to INT16_MAX and then start at 1 again, skipping any still used by
        // an open map.
        lastRefNum = lastRefNum >= INT16_MAX ? 1 : static_cast<ResFileRefNum>(lastRefNum + 1);
        if (!findMap(lastRefNum)) return lastRefNum;
    }
}

bool sameName(const unsigned char* stored, const unsigned char* wanted) {
    if (!stored) return false;
    // The lengths are compared first, so memcmp only runs over a length both names share. An entry
    // without a name never matches.
    return stored[0] == wanted[0] && std::memcmp(stored + 1, wanted + 1, wanted[0]) == 0;
}

// The handle of entry `index` of `map`, made from the table's bytes on first use.
Handle attach(OpenMap& map, uint32_t index) {
    Handle& handle = map.handles[index];
    if (!handle) {
        const ResourceEntry& entry = map.entries[index];
        // An entry without data gets a zero-length handle rather than failing.
        const uint32_t length = entry.data ? entry.length : 0;
        handle = NewHandle(length);
        if (!handle) {
            lastError = static_cast<OSErr>(memFullErr);
            return nullptr;
        }
        if (length > 0) std::memcpy(*handle, entry.data, length);
    }
    lastError = 0;
    return handle;
}

// The map a handle is attached to and its entry there; nullptr (resNotFound)
// for any other handle.
OpenMap* attachedMap(Handle resource, uint32_t* index) {
    // This searches every open map, not only the current one, so a handle from any map is found.
    lastError = resNotFound;
    if (!resource) return nullptr;
    for (OpenMap& map : maps()) {
        for (uint32_t i = 0; i < map.count; ++i) {
            if (map.handles[i] == resource) {
                *index = i;
                lastError = 0;
                return &map;
            }
        }
    }
    return nullptr;
}

}  // namespace

ResFileRefNum CFBundleOpenBundleResourceMap(CFBundleRef bundle) {
    const auto* table = static_cast<const ResourceTable*>(
        CFBundleGetDataPointerForName(bundle, kResourceTableSymbol));
    // The count limit and the entries check come before anything else reads the table, so a bad
    // table opens nothing and answers -1.
    if (!table || table->magic != kResourceTableMagic || table->count > kMaxResourceEntries ||
        (table->count > 0 && !table->entries)) {
        lastError = resFNotFound;
        return -1;
    }
    OpenMap map{nextRefNum(), bundle, table->entries, table->count, {}};
    map.handles.assign(table->count, nullptr);
    // The map keeps its own reference so the bundle, and the table inside it, stay alive until the
    // map is closed.
    CFRetain(bundle);
    maps().push_back(std::move(map));
    current = lastRefNum;
    lastError = 0;
    return current;
}

void CFBundleCloseBundleResourceMap(CFBundleRef bundle, ResFileRefNum refNum) {
    std::vector<OpenMap>& open = maps();
    for (auto it = open.begin(); it != open.end(); ++it) {
        // Both the number and the bundle must match, so closing with the wrong bundle leaves the
        // map open and reports resFNotFound.
        if (it->refNum != refNum || it->bundle != bundle) continue;
        for (Handle handle : it->handles) {
            if (handle) DisposeHandle(handle);
        }
        CFRelease(it->bundle);
        open.erase(it);
        // When the current map closes, the newest map still open becomes current, or none (0) if
        // no map is left.
        if (current == refNum) current = open.empty() ? 0 : open.back().refNum;
        lastError = 0;
        return;
    }
    lastError = resFNotFound;
}

ResFileRefNum CurResFile() { return current; }

void UseResFile(ResFileRefNum refNum) {
    if (findMap(refNum)) {
        current = refNum;
        lastError = 0;
    } else {
        lastError = resFNotFound;
    }
}

OSErr ResError() { return lastError; }

Handle Get1NamedResource(ResType type, const unsigned char* name) {
    OpenMap* map = currentMap();
    if (!map) return nullptr;
    if (!name) {
        lastError = static_cast<OSErr>(paramErr);
        return nullptr;
    }
    for (uint32_t i = 0; i < map->count; ++i) {
        if (map->entries[i].type == type && sameName(map->entries[i].name, name)) return attach(*map, i);
    }
    lastError = resNotFound;
    return nullptr;
}

Handle Get1Resource(ResType type, ResID id) {
    OpenMap* map = currentMap();
    if (!map) return nullptr;
    for (uint32_t i = 0; i < map->count; ++i) {
        if (map->entries[i].type == type && map->entries[i].id == id) return attach(*map, i);
    }
    lastError = resNotFound;
    return nullptr;
}

Handle GetResource(ResType type, ResID id) {
    OpenMap* map = currentMap();
    if (!map) return nullptr;
    // The current map first, then the maps opened before it, newest first.
    std::vector<OpenMap>& open = maps();
    // The pointer difference gives the current map's index, and the loop counts m down to 0. Maps
    // opened after the current one are never searched.
    for (size_t m = static_cast<size_t>(map - open.data()) + 1; m-- > 0;) {
        OpenMap& searched = open[m];
        for (uint32_t i = 0; i < searched.count; ++i) {
            if (searched.entries[i].type == type && searched.entries[i].id == id) return attach(searched, i);
        }
    }
    lastError = resNotFound;
    return nullptr;
}

void LoadResource(Handle resource) {
    uint32_t index = 0;
    // Only sets ResError (0 for an attached handle, resNotFound otherwise); an attached handle
    // already holds its bytes.
    attachedMap(resource, &index);
}

int16_t Count1Resources(ResType type) {
    OpenMap* map = currentMap();
    if (!map) return 0;
    int32_t count = 0;
    for (uint32_t i = 0; i < map->count; ++i) {
        if (map->entries[i].type == type) ++count;
    }
    // The count is capped at INT16_MAX so it fits the return type.
    return static_cast<int16_t>(count > INT16_MAX ? INT16_MAX : count);
}

Handle Get1IndResource(ResType type, int16_t index) {
    OpenMap* map = currentMap();
    if (!map) return nullptr;
    int32_t seen = 0;
    // The index counts from 1 among this type's entries, in table order. An index below 1 finds
    // nothing.
    if (index >= 1) {
        for (uint32_t i = 0; i < map->count; ++i) {
            if (map->entries[i].type == type && ++seen == index) return attach(*map, i);
        }
    }
    lastError = resNotFound;
    return nullptr;
}

void GetResInfo(Handle resource, ResID* id, ResType* type, unsigned char* name) {
    uint32_t index = 0;
    OpenMap* map = attachedMap(resource, &index);
    if (!map) return;
    const ResourceEntry& entry = map->entries[index];
    if (id) *id = entry.id;
    if (type) *type = entry.type;
    if (name) {
        // The name is a length-prefixed string; `name` receives up to 256 bytes, and an entry
        // without a name gives length 0.
        const unsigned char length = entry.name ? entry.name[0] : 0;
        name[0] = length;
        if (length > 0) std::memcpy(name + 1, entry.name + 1, length);
    }
}

void ReleaseResource(Handle resource) {
    uint32_t index = 0;
    OpenMap* map = attachedMap(resource, &index);
    if (!map) return;
    DisposeHandle(resource);
    // Clearing the slot makes the next lookup build a new handle from the table's bytes.
    map->handles[index] = nullptr;
}

void DetachResource(Handle resource) {
    uint32_t index = 0;
    OpenMap* map = attachedMap(resource, &index);
    if (!map) return;
    // The handle now belongs to the caller: closing the map will not dispose it, and the next
    // lookup builds a new one.
    map->handles[index] = nullptr;
}

void GetIndString(unsigned char* text, ResID listID, int16_t index) {
    if (!text) return;
    text[0] = 0;
    // Only the current map is searched, and the list handle stays attached to that map.
    Handle list = Get1Resource(fourCC("STR#"), listID);
    const int64_t size = GetHandleSize(list);
    if (!list || size < 2 || index < 1) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(*list);
    uint16_t count = 0;
    std::memcpy(&count, bytes, sizeof count);
    if (index > count) return;
    int64_t at = 2;
    // The list is a 2-byte count followed by length-prefixed strings. Example: for the strings
    // "ab" and "c" with index 2, `at` moves from 2 to 5, and the 2 bytes from there are copied.
    for (int16_t i = 1; i < index; ++i) {
        if (at >= size) return;
        at += 1 + bytes[at];
    }
    // The whole chosen string must lie inside the handle, or `text` stays empty.
    if (at >= size || at + 1 + bytes[at] > size) return;
    std::memcpy(text, bytes + at, static_cast<size_t>(1 + bytes[at]));
}

}  // namespace mac
