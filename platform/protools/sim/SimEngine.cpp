// The simulated engine framework: servers, objects, critical sections, a
// gestalt table and the automation service (names, listeners, token queues),
// enough for the plug-in's group and processes to start, stop and exchange
// automation tokens. Its direct MIDI client service lives in SimMidiClient.cpp.
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/protools/sim/SimScript.h"

using namespace protools;
using namespace protools::sim;

namespace {

// Simulates the engine framework with one process-wide Engine reached through engine(), whose
// mutex guards every table. Servers, objects and critical sections are heap Handles kept in a set,
// so each pointer passed in is checked against that set and its kind before use. Gestalt selectors
// answer from a map that restoreDefaults refills, and most exported calls first go through called
// so a test script can log them and force an error. The automation service keeps a name tree,
// listener settings on listener-type objects, a log of every routed token and per-task queues.
// route copies a token into the queue of each matching listener's task, FicSDSGetTokenAndTaskVal
// hands the front copy out in a fresh block, and FicSDSDoneWithToken frees it.
struct Handle {
    enum Kind { kServer, kObject, kSection } kind;
    // Object type as passed to FicNewObject; servers and sections keep 0. A listener is an object
    // whose type equals kListenerType.
    int16_t type = 0;
    // Critical sections: a recursive lock with its owner and depth, so that
    // a leave by a thread that does not hold it is refused, not undefined.
    std::recursive_mutex mutex;
    std::thread::id owner;
    // Counts nested entries by the owning thread; FicDeleteCriticalSection refuses a section while
    // this is above zero.
    int32_t depth = 0;
    // Listeners: their settings, and their place in making order.
    ListenerSettings listener{};
    // Taken from handlesMade, starting at 1. The handle set is ordered by address, not by
    // creation, so listenersInOrder sorts on this.
    uint64_t madeAt = 0;
};

struct Name {
    // The parent's ID; the root entry alone keeps parent 0 and empty text.
    int32_t parent;
    std::string text;
};

// A token copy waiting in a task object's queue.
struct Delivery {
    // The listener whose settings matched, kept so that forgetObject can drop its deliveries when
    // that listener is deleted.
    Handle* listener;
    void* taskValue;
    std::vector<unsigned char> bytes;
};

struct Engine {
    std::mutex lock;   // guards the tables below, never held while waiting for a section
    std::set<Handle*> handles;
    // Selector to result code and answer; the answer is handed out only when the result is 0.
    std::map<uint32_t, std::pair<int16_t, intptr_t>> gestalt;
    // Never reset, so creation numbers keep rising across restoreDefaults.
    uint64_t handlesMade = 0;

    SDSState sdsState = SDSState::Offered;
    std::map<int32_t, Name> names;
    // Name IDs are not reused until clearService resets the counter.
    int32_t nextNameID = kRootNameID + 1;
    std::map<Handle*, std::deque<Delivery>> queues;   // by task object
    // Every routed token, in order, whether or not any listener matched it.
    std::vector<std::vector<unsigned char>> tokenLog;
    // Tokens handed out: each is a block of exactly the token's size, so a
    // reader that goes past the size touches memory it does not own.
    std::set<unsigned char*> outstanding;

    // Live handles are left alone, so objects and listeners survive a reset. Outstanding token
    // blocks are freed, so any token pointer a caller still holds stops being valid.
    void clearService() {
        sdsState = SDSState::Offered;
        names.clear();
        names[kRootNameID] = {0, ""};
        nextNameID = kRootNameID + 1;
        queues.clear();
        tokenLog.clear();
        for (unsigned char* token : outstanding) delete[] token;
        outstanding.clear();
    }
    // A test that unloads the library gets back what live handles held.
    ~Engine() {
        for (Handle* handle : handles) delete handle;
        for (unsigned char* token : outstanding) delete[] token;
    }
};

Engine& engine() {
    // A function-local static, so the engine is built on first use by any entry point.
    static Engine instance;
    return instance;
}

Handle* liveHandle(void* pointer, Handle::Kind kind) {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    auto* handle = static_cast<Handle*>(pointer);
    // Membership is checked before the pointer is read, so a stale pointer or one of the wrong
    // kind gives null.
    return e.handles.count(handle) && handle->kind == kind ? handle : nullptr;
}

void* newHandle(Handle::Kind kind, int16_t type) {
    // Fields in declared order: kind, type, mutex, owner, depth, listener settings, madeAt.
    auto* handle = new Handle{kind, type, {}, {}, 0, {}, 0};
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    handle->madeAt = ++e.handlesMade;
    e.handles.insert(handle);
    return handle;
}

bool tryEnter(Handle* section) {
    // A recursive mutex also lets the thread that already holds it succeed here, so depth can
    // climb past 1.
    if (!section->mutex.try_lock()) return false;
    section->owner = std::this_thread::get_id();
    ++section->depth;
    return true;
}

class SimHostServices final : public HostServices {
public:
    // Answers 1 unless a script says otherwise.
    int32_t ServicesAvailable() override { return called("ServicesAvailable", {}, 1); }
    uint8_t TryEnterCriticalSection(CriticalSection section) override {
        called("TryEnterCriticalSection", {});
        Handle* handle = liveHandle(section, Handle::kSection);
        // The call is logged even for a dead handle; 1 means the section is now held by this
        // thread.
        return handle && tryEnter(handle) ? 1 : 0;
    }
};

SimHostServices gHostServices;

// Reached through the "prec" gestalt answer as a function address; answers 24 unless scripted.
int16_t enginePrecision() { return static_cast<int16_t>(called("EnginePrecision", {}, 24)); }

void restoreDefaults() {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    // The whole gestalt table is replaced, so selectors a test set or removed come back to their
    // defaults. Two answers are addresses: the host services object and enginePrecision.
    e.clearService();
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
    // Adds the selector or overwrites its earlier result and answer.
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
    // -1 for a dead handle or for one that is not an object.
    return handle ? handle->type : -1;
}


// ---- Automation service ------------------------------------------------------

void setSDSState(SDSState state) {
    // Locks the engine itself, and std::mutex is not recursive, so callers use it before they take
    // the lock.
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    e.sdsState = state;
}

bool sdsOffered() {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    return e.sdsState == SDSState::Offered;
}

// Logs a call of the service and answers its scripted result, kNotOffered
// while the service is off, else 0 (go on with the work).
int16_t sdsCall(const char* function, std::initializer_list<int64_t> arguments) {
    // While the service is off, the default result is kNotOffered, which is nonzero, so each
    // caller returns it at once. A script can still override either default.
    const int32_t scripted = called(function, arguments, sdsOffered() ? 0 : kNotOffered);
    return static_cast<int16_t>(scripted);
}

// Texts from the caller are read up to 255 characters.
std::string nameText(const char* text) {
    if (!text) return {};
    // Reads at most 255 characters, so two texts that differ only after that many compare equal.
    return std::string(text, strnlen(text, 255));
}

// Parent 0 stands for the root. Caller holds the lock.
int32_t parentFor(int32_t parentID) { return parentID == 0 ? kRootNameID : parentID; }

int32_t findName(const Engine& e, int32_t parentID, const std::string& text) {
    // The root is the empty name under 0; everything else hangs from an ID.
    if (parentID == 0 && text.empty()) return kRootNameID;
    const int32_t parent = parentFor(parentID);
    for (const auto& [id, name] : e.names) {
        // A linear scan over all names; 0 means not found.
        if (id != kRootNameID && name.parent == parent && name.text == text) return id;
    }
    return 0;
}

void freeNameTree(Engine& e, int32_t nameID) {
    // Children are collected first because erasing from the map while walking it would break the
    // walk; descendants go before their parent.
    std::vector<int32_t> children;
    for (const auto& [id, name] : e.names) {
        if (id != kRootNameID && name.parent == nameID) children.push_back(id);
    }
    for (int32_t child : children) freeNameTree(e, child);
    e.names.erase(nameID);
}

// Copies at most capacity - 1 characters and always terminates the text: "volume" with capacity 4
// gives "vol". False for an unknown ID.
bool nameInfo(int32_t nameID, int32_t* parentID, char* text, int32_t capacity) {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    const auto found = e.names.find(nameID);
    if (found == e.names.end()) return false;
    if (parentID) *parentID = found->second.parent;
    if (text && capacity > 0) {
        const size_t length = std::min(found->second.text.size(), static_cast<size_t>(capacity - 1));
        std::memcpy(text, found->second.text.data(), length);
        text[length] = '\0';
    }
    return true;
}

int32_t liveNames() {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    return static_cast<int32_t>(e.names.size());
}

std::vector<Handle*> listenersInOrder(const Engine& e) {
    std::vector<Handle*> listeners;
    for (Handle* handle : e.handles) {
        if (handle->kind == Handle::kObject && handle->type == kListenerType) listeners.push_back(handle);
    }
    // Creation order makes routing and listenerAt index the same way: the listener made first is
    // index 0.
    std::sort(listeners.begin(), listeners.end(), [](Handle* a, Handle* b) { return a->madeAt < b->madeAt; });
    return listeners;
}

bool listenerAt(int32_t index, EngineObject* listener, ListenerSettings* settings) {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    const std::vector<Handle*> listeners = listenersInOrder(e);
    // Out-of-range indexes, negative ones included, return false and leave both outputs untouched.
    if (index < 0 || static_cast<size_t>(index) >= listeners.size()) return false;
    if (listener) *listener = listeners[static_cast<size_t>(index)];
    if (settings) *settings = listeners[static_cast<size_t>(index)]->listener;
    return true;
}

// Logs the token and queues a copy for every matching listener.
int16_t route(const void* token) {
    if (!token) return kBadToken;
    SDSToken header;
    // Only the header is read first, to learn the size; the size must cover at least the header
    // and at most kSDSReceivedMaxSize, else the token is refused before it is logged.
    std::memcpy(&header, token, kSDSTokenHeaderSize);
    if (header.size < kSDSTokenHeaderSize || header.size > kSDSReceivedMaxSize) return kBadToken;
    const auto* bytes = static_cast<const unsigned char*>(token);
    // The copy is made before the engine lock is taken, from exactly header.size bytes.
    std::vector<unsigned char> copy(bytes, bytes + header.size);
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    e.tokenLog.push_back(copy);
    for (Handle* listener : listenersInOrder(e)) {
        const ListenerSettings& settings = listener->listener;
        // Only the name ID, type and subtype must match exactly; goal, flags, protocol and
        // manufacturer are not consulted.
        if (settings.nameID != header.targetNameID || settings.type != header.type ||
            settings.subtype != header.subtype) {
            continue;
        }
        auto* task = static_cast<Handle*>(settings.task);
        // A listener whose task was deleted or was never set to a live object is skipped without
        // an error.
        if (!e.handles.count(task) || task->kind != Handle::kObject) continue;
        // Each matching listener queues its own copy: two listeners sharing one task put two
        // entries in that task's queue.
        e.queues[task].push_back({listener, settings.taskValue, copy});
    }
    return 0;
}

int16_t injectToken(const void* token) {
    // Not passed to called, so while the service is off a script cannot change the kNotOffered
    // answer, unlike FicSDSDispatchToken.
    if (!sdsOffered()) return kNotOffered;
    return route(token);
}

int32_t tokenCount() {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    return static_cast<int32_t>(e.tokenLog.size());
}

int32_t tokenAt(int32_t index, void* bytes, int32_t capacity) {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    if (index < 0 || static_cast<size_t>(index) >= e.tokenLog.size()) return -1;
    const std::vector<unsigned char>& token = e.tokenLog[static_cast<size_t>(index)];
    // Copies no more than capacity bytes but returns the full size, so a 40-byte token read into
    // 16 bytes fills 16 and returns 40.
    if (bytes && capacity > 0) std::memcpy(bytes, token.data(), std::min(token.size(), static_cast<size_t>(capacity)));
    return static_cast<int32_t>(token.size());
}

int32_t pendingTokens(EngineObject task) {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    const auto found = e.queues.find(static_cast<Handle*>(task));
    // 0 also for a task that has never had a queue.
    return found == e.queues.end() ? 0 : static_cast<int32_t>(found->second.size());
}

int32_t outstandingTokens() {
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    return static_cast<int32_t>(e.outstanding.size());
}

// Drops what waits for a listener or in a task object's queue when it goes.
// Caller holds the lock.
void forgetObject(Engine& e, Handle* object) {
    // First the object's own queue as a task, then its deliveries as a listener in the other
    // queues; blocks already handed out stay outstanding.
    e.queues.erase(object);
    for (auto& [task, queue] : e.queues) {
        queue.erase(std::remove_if(queue.begin(), queue.end(),
                                   [object](const Delivery& d) { return d.listener == object; }),
                    queue.end());
    }
}

// Logs a listener call, then changes the settings of a live listener.
template <typename Change>
int16_t updateListener(const char* function, EngineObject listener, std::initializer_list<int64_t> logged,
                       Change change) {
    // The call is logged first, so it shows up even for a bad handle, and a scripted error returns
    // before the handle is checked.
    if (const int16_t error = sdsCall(function, logged)) return error;
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    auto* handle = static_cast<Handle*>(listener);
    // Only a live object of listener type is accepted; a task object passed here gets
    // kUnknownHandle.
    if (!e.handles.count(handle) || handle->kind != Handle::kObject || handle->type != kListenerType) {
        return kUnknownHandle;
    }
    change(handle->listener);
    return 0;
}

}  // namespace

ZRN_SIM_EXPORT const EngineControl* ZarnetSimEngineControl() {
    // Runs once, and restoreDefaults runs before the table exists, so the gestalt table and the
    // root name are ready on first use.
    static const EngineControl control = [] {
        restoreDefaults();
        return EngineControl{scriptControl(restoreDefaults),
                             setGestalt,
                             removeGestalt,
                             liveHandles,
                             objectType,
                             setSDSState,
                             nameInfo,
                             liveNames,
                             listenerAt,
                             injectToken,
                             tokenCount,
                             tokenAt,
                             pendingTokens,
                             outstandingTokens};
    }();
    return &control;
}

ZRN_SIM_EXPORT int16_t FicMain() { return static_cast<int16_t>(called("FicMain", {})); }
ZRN_SIM_EXPORT uint8_t FicIsAlive() {
    // FicIsAlive may be the first entry point used, so this builds the default state first.
    ZarnetSimEngineControl();   // the service's state
    Engine& e = engine();
    bool alive = true;
    {
        std::lock_guard<std::mutex> guard(e.lock);
        // Only NotAlive makes the default answer 0; a script can still override it.
        alive = e.sdsState != SDSState::NotAlive;
    }
    return static_cast<uint8_t>(called("FicIsAlive", {}, alive ? 1 : 0));
}

ZRN_SIM_EXPORT int16_t FicGestalt(uint32_t selector, intptr_t* answer) {
    // A scripted error returns before the table is searched, so answer stays untouched.
    if (const int32_t error = called("FicGestalt", {selector})) return static_cast<int16_t>(error);
    ZarnetSimEngineControl();   // the default table
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    const auto found = e.gestalt.find(selector);
    if (found == e.gestalt.end()) return kUnknownSelector;
    // The entry stays in the table but is hidden while the state is GestaltRefused.
    if (selector == fourCC("hsds") && e.sdsState == SDSState::GestaltRefused) return kUnknownSelector;
    // After setGestalt(selector, -5, 7), the call returns -5 and leaves *answer untouched.
    if (found->second.first == 0 && answer) *answer = found->second.second;
    return found->second.first;
}

ZRN_SIM_EXPORT EngineServer FicNewServer() {
    if (called("FicNewServer", {}) != 0) return nullptr;
    return newHandle(Handle::kServer, 0);
}

ZRN_SIM_EXPORT EngineObject FicNewObject(EngineServer server, int16_t type) {
    // Logged first, then the server is checked; a dead server gives null.
    if (called("FicNewObject", {type}) != 0 || !liveHandle(server, Handle::kServer)) return nullptr;
    return newHandle(Handle::kObject, type);
}

ZRN_SIM_EXPORT int16_t FicFindStandardType(EngineServer server, int16_t standardType) {
    if (const int32_t error = called("FicFindStandardType", {standardType})) return static_cast<int16_t>(error);
    if (!liveHandle(server, Handle::kServer)) return kUnknownHandle;
    // Only these two standard types map; any other gives kUnknownSelector.
    if (standardType == kStandardTypeListener) return kListenerType;
    if (standardType == kStandardTypeEngineObject) return kEngineObjectType;
    return kUnknownSelector;
}

ZRN_SIM_EXPORT int16_t FicDelete(void* serverOrObject) {
    if (const int32_t error = called("FicDelete", {})) return static_cast<int16_t>(error);
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    auto* handle = static_cast<Handle*>(serverOrObject);
    // Sections are refused here; they go through FicDeleteCriticalSection.
    if (!e.handles.count(handle) || handle->kind == Handle::kSection) return kUnknownHandle;
    // Queues are purged before the handle is freed, so none still holds the pointer. Objects made
    // from a deleted server stay live.
    forgetObject(e, handle);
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
    // Refused while any thread holds the section, so a held lock is never destroyed.
    if (!e.handles.count(handle) || handle->kind != Handle::kSection || handle->depth != 0) return kUnknownHandle;
    e.handles.erase(handle);
    delete handle;
    return 0;
}

// Entering and leaving are not logged: the audio side's try-enter and the
// main thread's enter may race, and a log would order them arbitrarily.
ZRN_SIM_EXPORT int16_t FicEnterCriticalSection(CriticalSection section) {
    // liveHandle has already dropped the engine lock, so a thread blocked below never holds it.
    Handle* handle = liveHandle(section, Handle::kSection);
    if (!handle) return kUnknownHandle;
    // Blocks until free; the owning thread may re-enter.
    handle->mutex.lock();
    handle->owner = std::this_thread::get_id();
    ++handle->depth;
    return 0;
}

ZRN_SIM_EXPORT int16_t FicLeaveCriticalSection(CriticalSection section) {
    Handle* handle = liveHandle(section, Handle::kSection);
    // Refused when the section is not held or another thread holds it, and the mutex is not
    // touched.
    if (!handle || handle->depth == 0 || handle->owner != std::this_thread::get_id()) return kUnknownHandle;
    // The owner is cleared only on the last leave of a nested run.
    if (--handle->depth == 0) handle->owner = {};
    handle->mutex.unlock();
    return 0;
}

ZRN_SIM_EXPORT int16_t FicCreatePlugInSpec(uint32_t manufacturerID, uint32_t productID, uint32_t typeID,
                                           SFicPlugInSpec* plugInSpec) {
    if (const int32_t error = called("FicCreatePlugInSpec", {manufacturerID, productID, typeID})) {
        return static_cast<int16_t>(error);
    }
    // A null record still logs the call before it is refused.
    if (!plugInSpec) return kUnknownHandle;
    // The engine's own part: a mark, the three codes and the process ID word
    // the caller had in the record during the call, the rest cleared.
    std::memset(plugInSpec->engine, 0, sizeof plugInSpec->engine);
    // Five 32-bit words, 20 bytes, go at the start of the cleared engine block. processID is a
    // separate field, so the memset above has not changed it.
    const uint32_t words[] = {fourCC("SimS"), manufacturerID, productID, typeID,
                              static_cast<uint32_t>(plugInSpec->processID)};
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

// ---- Automation service (SDS) ---------------------------------------------

ZRN_SIM_EXPORT int16_t FicSDSReserveName(int32_t parentNameID, const char* name, int32_t* nameID) {
    // The service check and the log come before the lock, since sdsOffered takes it.
    if (const int16_t error = sdsCall("FicSDSReserveName", {parentNameID})) return error;
    if (!name || !nameID) return kNoSuchName;
    const std::string text = nameText(name);
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    // The parent must exist; parent 0 means the root.
    if (!e.names.count(parentFor(parentNameID))) return kNoSuchName;
    // The same text twice under one parent gives kNameTaken, and no ID is spent.
    if (findName(e, parentNameID, text) != 0) return kNameTaken;
    const int32_t id = e.nextNameID++;
    e.names[id] = {parentFor(parentNameID), text};
    *nameID = id;
    return 0;
}

// With a text: frees the child of that name; without: the name itself.
ZRN_SIM_EXPORT int16_t FicSDSFreeName(int32_t nameID, const char* name) {
    if (const int16_t error = sdsCall("FicSDSFreeName", {nameID})) return error;
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    // The root can never be freed. A listener set to a freed ID keeps that ID in its settings.
    const int32_t target = name ? findName(e, nameID, nameText(name)) : nameID;
    if (target == kRootNameID || !e.names.count(target)) return kNoSuchName;
    // The whole subtree goes: freeing "a" also frees "a/b" and "a/b/c".
    freeNameTree(e, target);
    return 0;
}

ZRN_SIM_EXPORT int16_t FicSDSGetNameId(int32_t parentNameID, const char* name, int32_t* nameID) {
    if (const int16_t error = sdsCall("FicSDSGetNameId", {parentNameID})) return error;
    if (!nameID) return kNoSuchName;
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    // A null name reads as empty text, so parent 0 with no name returns the root's ID.
    const int32_t id = findName(e, parentNameID, nameText(name));
    if (id == 0) return kNoSuchName;
    *nameID = id;
    return 0;
}

ZRN_SIM_EXPORT int16_t FicSDSSetListenerName(EngineObject listener, int32_t nameID, int32_t extra) {
    return updateListener("FicSDSSetListenerName", listener, {nameID, extra}, [&](ListenerSettings& settings) {
        settings.nameID = nameID;
        settings.nameExtra = extra;
    });
}

// Each generated setter logs the value, then stores it in one settings field of a live listener.
#define ZRN_SIM_LISTENER_VALUE(name, field)                                                            \
    ZRN_SIM_EXPORT int16_t name(EngineObject listener, uint32_t value) {                               \
        return updateListener(#name, listener, {value}, [&](ListenerSettings& s) { s.field = value; }); \
    }
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerType, type)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerSubType, subtype)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerGoal, goal)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerCriticalFlag, criticalFlag)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerLatestFlag, latestFlag)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerProtocol, protocol)
ZRN_SIM_LISTENER_VALUE(FicSDSSetListenerManufacturer, manufacturer)
#undef ZRN_SIM_LISTENER_VALUE

// The task and its value are addresses: logged without them.
ZRN_SIM_EXPORT int16_t FicSDSSetListenerTask(EngineObject listener, EngineObject task) {
    return updateListener("FicSDSSetListenerTask", listener, {},
                          [&](ListenerSettings& settings) { settings.task = task; });
}

ZRN_SIM_EXPORT int16_t FicSDSSetListenerTaskVal(EngineObject listener, void* taskValue) {
    return updateListener("FicSDSSetListenerTaskVal", listener, {},
                          [&](ListenerSettings& settings) { settings.taskValue = taskValue; });
}

// Logged with the target, type and subtype.
ZRN_SIM_EXPORT int16_t FicSDSDispatchToken(SDSToken* token) {
    // A null token is still logged, with zeros, and route then answers kBadToken.
    const int64_t target = token ? token->targetNameID : 0;
    const int64_t type = token ? token->type : 0;
    const int64_t subtype = token ? token->subtype : 0;
    if (const int16_t error = sdsCall("FicSDSDispatchToken", {target, type, subtype})) return error;
    return route(token);
}

ZRN_SIM_EXPORT int16_t FicSDSGetTokenAndTaskVal(EngineObject object, int32_t cursor, void** taskValue,
                                                SDSToken** token) {
    // The cursor is only logged; the front of the queue is always taken.
    if (const int16_t error = sdsCall("FicSDSGetTokenAndTaskVal", {cursor})) return error;
    if (!taskValue || !token) return kUnknownHandle;
    *taskValue = nullptr;
    *token = nullptr;
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    auto* handle = static_cast<Handle*>(object);
    if (!e.handles.count(handle) || handle->kind != Handle::kObject) return kUnknownHandle;
    const auto queue = e.queues.find(handle);
    // An empty or missing queue returns 0 with both outputs null, so the caller must test the
    // token for null.
    if (queue == e.queues.end() || queue->second.empty()) return 0;
    Delivery delivery = std::move(queue->second.front());
    queue->second.pop_front();
    // A fresh block of exactly the token's size, recorded as outstanding until
    // FicSDSDoneWithToken.
    auto* copy = new unsigned char[delivery.bytes.size()];
    std::memcpy(copy, delivery.bytes.data(), delivery.bytes.size());
    e.outstanding.insert(copy);
    *taskValue = delivery.taskValue;
    *token = reinterpret_cast<SDSToken*>(copy);
    return 0;
}

ZRN_SIM_EXPORT int16_t FicSDSDoneWithToken(SDSToken* token) {
    if (const int16_t error = sdsCall("FicSDSDoneWithToken", {})) return error;
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    auto* bytes = reinterpret_cast<unsigned char*>(token);
    // Accepts only blocks handed out and not yet returned; a second return of the same token gives
    // kUnknownHandle.
    if (!e.outstanding.erase(bytes)) return kUnknownHandle;
    delete[] bytes;
    return 0;
}
