// The simulated engine framework: servers, objects, critical sections and a
// gestalt table, enough for the plug-in's group and processes to start and
// stop; its automation and MIDI services answer kNotOffered for now.
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/protools/sim/SimScript.h"

using namespace protools;
using namespace protools::sim;

namespace {

struct Handle {
    enum Kind { kServer, kObject, kSection } kind;
    int16_t type = 0;
    // Critical sections: a recursive lock with its owner and depth, so that
    // a leave by a thread that does not hold it is refused, not undefined.
    std::recursive_mutex mutex;
    std::thread::id owner;
    int32_t depth = 0;
};

struct Engine {
    std::mutex lock;   // guards the tables below, never held while waiting for a section
    std::set<Handle*> handles;
    std::map<uint32_t, std::pair<int16_t, intptr_t>> gestalt;
    // A test that unloads the library gets back what live handles held.
    ~Engine() {
        for (Handle* handle : handles) delete handle;
    }
};

Engine& engine() {
    static Engine instance;
    return instance;
}

Handle* liveHandle(void* pointer, Handle::Kind kind) {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    auto* handle = static_cast<Handle*>(pointer);
    return e.handles.count(handle) && handle->kind == kind ? handle : nullptr;
}

void* newHandle(Handle::Kind kind, int16_t type) {
    auto* handle = new Handle{kind, type, {}, {}, 0};
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    e.handles.insert(handle);
    return handle;
}

bool tryEnter(Handle* section) {
    if (!section->mutex.try_lock()) return false;
    section->owner = std::this_thread::get_id();
    ++section->depth;
    return true;
}

class SimHostServices final : public HostServices {
public:
    int32_t ServicesAvailable() override { return called("ServicesAvailable", {}, 1); }
    uint8_t TryEnterCriticalSection(CriticalSection section) override {
        called("TryEnterCriticalSection", {});
        Handle* handle = liveHandle(section, Handle::kSection);
        return handle && tryEnter(handle) ? 1 : 0;
    }
};

SimHostServices gHostServices;

int16_t enginePrecision() { return static_cast<int16_t>(called("EnginePrecision", {}, 24)); }

void restoreDefaults() {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    e.gestalt = {
        {fourCC("pisi"), {0, reinterpret_cast<intptr_t>(static_cast<HostServices*>(&gHostServices))}},
        {fourCC("hsds"), {0, 1}},
        {fourCC("vqta"), {0, 1}},
        {fourCC("fshw"), {0, 0}},
        {fourCC("cmvc"), {0, 0}},
        {fourCC("prec"), {0, reinterpret_cast<intptr_t>(&enginePrecision)}},
    };
}

void setGestalt(uint32_t selector, int16_t result, intptr_t answer) {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    e.gestalt[selector] = {result, answer};
}

void removeGestalt(uint32_t selector) {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    e.gestalt.erase(selector);
}

int32_t liveHandles() {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    return static_cast<int32_t>(e.handles.size());
}

int32_t objectType(void* object) {
    Handle* handle = liveHandle(object, Handle::kObject);
    return handle ? handle->type : -1;
}

int16_t notOffered(const char* function) { return static_cast<int16_t>(called(function, {}, kNotOffered)); }

}  // namespace

ZRN_SIM_EXPORT const EngineControl* ZarnetSimEngineControl() {
    static const EngineControl control = [] {
        restoreDefaults();
        return EngineControl{scriptControl(restoreDefaults), setGestalt, removeGestalt, liveHandles, objectType};
    }();
    return &control;
}

ZRN_SIM_EXPORT int16_t FicMain() { return static_cast<int16_t>(called("FicMain", {})); }
ZRN_SIM_EXPORT uint8_t FicIsAlive() { return static_cast<uint8_t>(called("FicIsAlive", {}, 1)); }

ZRN_SIM_EXPORT int16_t FicGestalt(uint32_t selector, intptr_t* answer) {
    if (const int32_t error = called("FicGestalt", {selector})) return static_cast<int16_t>(error);
    ZarnetSimEngineControl();   // the default table
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    const auto found = e.gestalt.find(selector);
    if (found == e.gestalt.end()) return kUnknownSelector;
    if (found->second.first == 0 && answer) *answer = found->second.second;
    return found->second.first;
}

ZRN_SIM_EXPORT EngineServer FicNewServer() {
    if (called("FicNewServer", {}) != 0) return nullptr;
    return newHandle(Handle::kServer, 0);
}

ZRN_SIM_EXPORT EngineObject FicNewObject(EngineServer server, int16_t type) {
    if (called("FicNewObject", {type}) != 0 || !liveHandle(server, Handle::kServer)) return nullptr;
    return newHandle(Handle::kObject, type);
}

ZRN_SIM_EXPORT int16_t FicFindStandardType(EngineServer server, int16_t standardType) {
    if (const int32_t error = called("FicFindStandardType", {standardType})) return static_cast<int16_t>(error);
    if (!liveHandle(server, Handle::kServer)) return kUnknownHandle;
    if (standardType == kStandardTypeListener) return kListenerType;
    if (standardType == kStandardTypeEngineObject) return kEngineObjectType;
    return kUnknownSelector;
}

ZRN_SIM_EXPORT int16_t FicDelete(void* serverOrObject) {
    if (const int32_t error = called("FicDelete", {})) return static_cast<int16_t>(error);
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    auto* handle = static_cast<Handle*>(serverOrObject);
    if (!e.handles.count(handle) || handle->kind == Handle::kSection) return kUnknownHandle;
    e.handles.erase(handle);
    delete handle;
    return 0;
}

ZRN_SIM_EXPORT CriticalSection FicCreateCriticalSection() {
    if (called("FicCreateCriticalSection", {}) != 0) return nullptr;
    return newHandle(Handle::kSection, 0);
}

ZRN_SIM_EXPORT int16_t FicDeleteCriticalSection(CriticalSection section) {
    if (const int32_t error = called("FicDeleteCriticalSection", {})) return static_cast<int16_t>(error);
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    auto* handle = static_cast<Handle*>(section);
    if (!e.handles.count(handle) || handle->kind != Handle::kSection || handle->depth != 0) return kUnknownHandle;
    e.handles.erase(handle);
    delete handle;
    return 0;
}

// Entering and leaving are not logged: the audio side's try-enter and the
// main thread's enter may race, and a log would order them arbitrarily.
ZRN_SIM_EXPORT int16_t FicEnterCriticalSection(CriticalSection section) {
    Handle* handle = liveHandle(section, Handle::kSection);
    if (!handle) return kUnknownHandle;
    handle->mutex.lock();
    handle->owner = std::this_thread::get_id();
    ++handle->depth;
    return 0;
}

ZRN_SIM_EXPORT int16_t FicLeaveCriticalSection(CriticalSection section) {
    Handle* handle = liveHandle(section, Handle::kSection);
    if (!handle || handle->depth == 0 || handle->owner != std::this_thread::get_id()) return kUnknownHandle;
    if (--handle->depth == 0) handle->owner = {};
    handle->mutex.unlock();
    return 0;
}

ZRN_SIM_EXPORT int16_t FicCreatePlugInSpec(uint32_t manufacturerID, uint32_t productID, uint32_t typeID,
                                           SFicPlugInSpec* plugInSpec) {
    if (const int32_t error = called("FicCreatePlugInSpec", {manufacturerID, productID, typeID})) {
        return static_cast<int16_t>(error);
    }
    if (!plugInSpec) return kUnknownHandle;
    // The engine's own part: a mark and the three codes, the rest cleared.
    std::memset(plugInSpec->engine, 0, sizeof plugInSpec->engine);
    const uint32_t words[] = {fourCC("SimS"), manufacturerID, productID, typeID};
    std::memcpy(plugInSpec->engine, words, sizeof words);
    return 0;
}

ZRN_SIM_EXPORT int16_t FicPrepareForConnections(void*, int16_t flag) {
    return static_cast<int16_t>(called("FicPrepareForConnections", {flag}));
}

ZRN_SIM_EXPORT uint8_t FicPrepareForConnectionsStatus(void*) {
    return static_cast<uint8_t>(called("FicPrepareForConnectionsStatus", {}));
}

ZRN_SIM_EXPORT void FicPersonalityDoIdle() { called("FicPersonalityDoIdle", {}); }

ZRN_SIM_EXPORT int16_t FicDeactivateTalker(SFicPlugInSpec*, int32_t port) {
    return static_cast<int16_t>(called("FicDeactivateTalker", {port}));
}
ZRN_SIM_EXPORT int16_t FicReactivateTalker(SFicPlugInSpec*, int32_t port) {
    return static_cast<int16_t>(called("FicReactivateTalker", {port}));
}
ZRN_SIM_EXPORT int16_t FicDeactivateListener(SFicPlugInSpec*, int32_t port) {
    return static_cast<int16_t>(called("FicDeactivateListener", {port}));
}
ZRN_SIM_EXPORT int16_t FicReactivateListener(SFicPlugInSpec*, int32_t port) {
    return static_cast<int16_t>(called("FicReactivateListener", {port}));
}

// Automation service and direct MIDI client: not offered yet.
ZRN_SIM_EXPORT int16_t FicSDSReserveName(int32_t, const char*, int32_t*) { return notOffered("FicSDSReserveName"); }
ZRN_SIM_EXPORT int16_t FicSDSFreeName(int32_t, const char*) { return notOffered("FicSDSFreeName"); }
ZRN_SIM_EXPORT int16_t FicSDSGetNameId(int32_t, const char*, int32_t*) { return notOffered("FicSDSGetNameId"); }
ZRN_SIM_EXPORT int16_t FicSDSSetListenerName(EngineObject, int32_t, int32_t) {
    return notOffered("FicSDSSetListenerName");
}
#define ZRN_SIM_LISTENER_VALUE(name) \
    ZRN_SIM_EXPORT int16_t name(EngineObject, uint32_t) { return notOffered(#name); }
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerType)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerSubType)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerGoal)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerCriticalFlag)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerLatestFlag)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerProtocol)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerManufacturer)
#undef ZRN_SIM_LISTENER_VALUE
ZRN_SIM_EXPORT int16_t FicSDSSetListenerTask(EngineObject, EngineObject) { return notOffered("FicSDSSetListenerTask"); }
ZRN_SIM_EXPORT int16_t FicSDSSetListenerTaskVal(EngineObject, void*) { return notOffered("FicSDSSetListenerTaskVal"); }
ZRN_SIM_EXPORT int16_t FicSDSDispatchToken(SDSToken*) { return notOffered("FicSDSDispatchToken"); }
ZRN_SIM_EXPORT int16_t FicSDSDoneWithToken(SDSToken*) { return notOffered("FicSDSDoneWithToken"); }
ZRN_SIM_EXPORT int16_t FicSDSGetTokenAndTaskVal(EngineObject, int32_t, void**, SDSToken**) {
    return notOffered("FicSDSGetTokenAndTaskVal");
}
