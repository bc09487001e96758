/*
 * Loads a plug-in bundle, and optionally the simulated host frameworks, then stands in for the
 * host that drives the plug-in. load opens the frameworks first and registers each under its
 * bundle identifier, then loads the bundle, calls NewMachOPlugIn, and asks the descriptor for
 * every selector's routine. HostCallback answers the plug-in's requests from one process-wide
 * script, which the static setters fill and requests() reads back, all under one mutex.
 * createProcess and deleteProcess keep a list of live processes, and serveAutomation walks that
 * list to apply the engine's control-value tokens.
 */
#include "platform/protools/host/PtHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/mac/MacBundles.h"
#include "platform/mac/MacHandles.h"
#include "platform/protools/HostFrameworks.h"

namespace protools::host {

namespace {

// Shared by every PtModule in the process: answers and values are keyed by request number, log
// holds each request in arrival order, and registry is what request 18 hands out.
struct CallbackScript {
    std::mutex mutex;
    std::map<int16_t, int16_t> answers;
    std::map<int16_t, std::vector<int64_t>> values;
    std::vector<HostRequestRecord> log;
    IHostObjectRegistry* registry = nullptr;
};
// Built on first use and never destroyed before exit, so a callback arriving after a module is
// gone still finds it.
CallbackScript& script() {
    static CallbackScript instance;
    return instance;
}

// Each row pairs a library file name under frameworksFolder with the bundle identifier it serves;
// load looks for engine control only in the first library opened.
constexpr const char* kFrameworks[][2] = {
    {"zarnet_sim_engine.so", kDAEBundleIdentifier},
    {"zarnet_sim_dsi.so", kDSIBundleIdentifier},
    {"zarnet_sim_dspmanager.so", kDSPManagerBundleIdentifier},
};

// A framework to open: its library's path and the bundle it stands for.
struct FrameworkLibrary {
    std::string path;
    const char* identifier;
};

// Keeps the row order and skips any row whose file name is listed in withoutFrameworks; with
// folder "/f" and "zarnet_sim_dsi.so" left out, it returns "/f/zarnet_sim_engine.so" and
// "/f/zarnet_sim_dspmanager.so".
std::vector<FrameworkLibrary> frameworksToOpen(const PtHostOptions& options) {
    std::vector<FrameworkLibrary> libraries;
    if (options.frameworksFolder.empty()) return libraries;
    const auto& left = options.withoutFrameworks;
    for (const auto& framework : kFrameworks) {
        if (std::find(left.begin(), left.end(), framework[0]) != left.end()) continue;
        libraries.push_back({options.frameworksFolder + "/" + framework[0], framework[1]});
    }
    return libraries;
}

// Writes the scripted values of `request` through the addresses its block
// carries: (word holding the address, width written) for each value.
void writeRequestValues(int16_t request, const std::vector<int64_t>& values, char* block, int64_t size) {
    // offset is where the block holds an address, and width is how many bytes are written through
    // it.
    struct Target {
        size_t offset;
        size_t width;
    };
    std::vector<Target> targets;
    // Any request not listed here writes nothing, so its scripted values are ignored.
    switch (request) {
        case 10:
        case 17:
            targets = {{offsetof(HostRequestDSPPayload, firstAnswer), sizeof(intptr_t)},
                       {offsetof(HostRequestDSPPayload, secondAnswer), sizeof(int32_t)}};
            break;
        case 12: targets = {{2 * sizeof(intptr_t), sizeof(int32_t)}, {3 * sizeof(intptr_t), sizeof(int32_t)}}; break;
        case 15: targets = {{sizeof(intptr_t), sizeof(int32_t)}}; break;
        case 19: targets = {{2 * sizeof(intptr_t), sizeof(int32_t)}}; break;
        default: return;
    }
    // Pairs targets with values up to the shorter list: extra values are dropped, and targets
    // without a value are left untouched.
    for (size_t i = 0; i < targets.size() && i < values.size(); ++i) {
        // Stops at the first address word that would run past the block; with 8-byte pointers,
        // request 19 reads bytes 16 to 24, so a 20-byte block gets nothing.
        if (static_cast<int64_t>(targets[i].offset + sizeof(void*)) > size) return;
        void* address = nullptr;
        std::memcpy(&address, block + targets[i].offset, sizeof address);
        // A null address skips only that value; later targets are still written.
        if (!address) continue;
        if (targets[i].width == sizeof(intptr_t)) {
            const intptr_t value = static_cast<intptr_t>(values[i]);
            std::memcpy(address, &value, sizeof value);
        } else {
            const int32_t value = static_cast<int32_t>(values[i]);
            std::memcpy(address, &value, sizeof value);
        }
    }
}

}  // namespace

int16_t PtModule::HostCallback(int16_t request, ComponentRecord*, char** parameters) {
    CallbackScript& s = script();
    std::lock_guard<std::mutex> lock(s.mutex);
    HostRequestRecord record{request, {}};
    // Request 18 passes an address, not a handle: it is never read as one.
    if (request == kRequestHostRegistry) {
        // The registry request is logged with an empty payload. A scripted answer takes precedence
        // over handing out the registry, and parameters is used as the slot that receives the
        // registry pointer.
        s.log.push_back(std::move(record));
        const auto answer = s.answers.find(request);
        if (answer != s.answers.end()) return answer->second;
        if (!s.registry) return kNoRegistry;
        if (parameters) *reinterpret_cast<IHostObjectRegistry**>(parameters) = s.registry;
        return 0;
    }
    // The payload is copied only from a valid handle with bytes; otherwise the logged record has
    // an empty payload.
    if (parameters && mac::IsValidHandle(parameters)) {
        const int64_t size = mac::GetHandleSize(parameters);
        const auto* bytes = reinterpret_cast<const uint8_t*>(*parameters);
        if (bytes && size > 0) record.payload.assign(bytes, bytes + size);
    }
    s.log.push_back(std::move(record));
    const auto answer = s.answers.find(request);
    const int16_t result = answer != s.answers.end() ? answer->second : 0;
    const auto values = s.values.find(request);
    // Values are written only when the answer is 0, so a scripted error leaves the plug-in's
    // outputs as they were.
    if (result == 0 && values != s.values.end() && parameters && mac::IsValidHandle(parameters)) {
        writeRequestValues(request, values->second, *parameters, mac::GetHandleSize(parameters));
    }
    return result;
}

// Replaces any earlier list for this request.
void PtModule::setRequestValues(int16_t request, std::vector<int64_t> values) {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().values[request] = std::move(values);
}

void PtModule::serveRegistry(IHostObjectRegistry* registry) {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().registry = registry;
}

void PtModule::setRequestAnswer(int16_t request, int16_t answer) {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().answers[request] = answer;
}

// Leaves the served registry in place; only serveRegistry changes it.
void PtModule::clearScript() {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().answers.clear();
    script().values.clear();
    script().log.clear();
}

// Returns a copy, so the caller reads it without holding the lock.
std::vector<HostRequestRecord> PtModule::requests() {
    std::lock_guard<std::mutex> lock(script().mutex);
    return script().log;
}

std::vector<std::string> PtModule::frameworkLibraries(const PtHostOptions& options) {
    std::vector<std::string> paths;
    for (const FrameworkLibrary& library : frameworksToOpen(options)) paths.push_back(library.path);
    return paths;
}

// Any failure returns null after destroying the partly built module, whose destructor closes the
// libraries opened so far and clears every framework's identifier.
std::unique_ptr<PtModule> PtModule::load(const std::string& path, const PtHostOptions& options, std::string* error) {
    auto fail = [&](const std::string& message) -> std::unique_ptr<PtModule> {
        if (error) *error = message;
        return nullptr;
    };
    std::unique_ptr<PtModule> module(new PtModule);
    if (!options.frameworksFolder.empty()) {
        for (const FrameworkLibrary& library : frameworksToOpen(options)) {
            void* handle = dlopen(library.path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) return fail("cannot load framework " + library.path + ": " + dlerror());
            module->frameworks.push_back(handle);
            mac::setBundleIdentifierLibrary(library.identifier, library.path.c_str());
        }
        // If the engine library was left out, the lookup runs in whichever framework opened first.
        auto engineControl = module->frameworks.empty() ? nullptr : reinterpret_cast<sim::EngineControlProc>(
            dlsym(module->frameworks.front(), sim::kEngineControlSymbol));
        module->engineControl = engineControl ? engineControl() : nullptr;
        // Starts at the engine's current token count, so tokens logged before loading are never
        // applied.
        if (module->engineControl) module->tokensServed = module->engineControl->tokenCount();
    }

    mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(path.c_str());
    module->moduleBundle = url ? mac::CFBundleCreate(nullptr, url) : nullptr;
    mac::CFRelease(url);
    if (!module->moduleBundle || !mac::CFBundleLoadExecutable(module->moduleBundle)) {
        // dlerror may have nothing to report, in which case the message ends at the path.
        const char* reason = dlerror();
        return fail("cannot load " + path + (reason ? std::string(": ") + reason : std::string()));
    }
    auto newEntry = reinterpret_cast<NewMachOPlugInProc>(
        mac::CFBundleGetFunctionPointerForName(module->moduleBundle, "NewMachOPlugIn"));
    auto closeEntry = reinterpret_cast<CloseMachOPlugInProc>(
        mac::CFBundleGetFunctionPointerForName(module->moduleBundle, "CloseMachOPlugIn"));
    auto* descriptor = static_cast<GetRoutineDescriptorProc*>(
        mac::CFBundleGetDataPointerForName(module->moduleBundle, kRoutineDescriptorSymbol));
    // The descriptor symbol is data holding a function pointer, so both the symbol and what it
    // holds must be non-null.
    if (!newEntry || !closeEntry || !descriptor || !*descriptor) {
        return fail(path + " has no Pro Tools entry points");
    }

    module->newResult = newEntry(module->moduleBundle);
    module->closeEntry = closeEntry;
    // Every selector is queried even when NewMachOPlugIn failed; counts() later checks these
    // answers.
    for (uint32_t selector = 0; selector < kSelectorCount; ++selector) {
        module->descriptorResults[selector] = (*descriptor)(selector, &module->routines[selector]);
    }
    // The module is still returned when newResult is non-zero, but without a callback or a host
    // reference installed.
    if (module->newResult == 0) {
        if (options.installCallback) module->call<calls::InstallHostCallbackProc>(&PtModule::HostCallback);
        if (options.setHostReference) module->call<calls::SetHostReference>(module->hostReference());
    }
    return module;
}

// Closes the plug-in before releasing the bundle, then clears the identifier of every row,
// including rows never opened, before closing the libraries.
PtModule::~PtModule() {
    if (closeEntry) closeEntry();
    // The module released its own reference; ours is the last and unloads it.
    mac::CFRelease(moduleBundle);
    for (const auto& framework : kFrameworks) mac::setBundleIdentifierLibrary(framework[1], nullptr);
    for (void* handle : frameworks) dlclose(handle);
}

// Implemented and stub rows expect an answer of 0 with a routine; unmapped rows expect -9007 with
// no routine; any other outcome counts as unexpected.
PtModule::Counts PtModule::counts() const {
    Counts result;
    for (uint32_t selector = 0; selector < kSelectorCount; ++selector) {
        const bool given = descriptorResults[selector] == 0 && routines[selector];
        const bool refused = descriptorResults[selector] == -9007 && !routines[selector];
        switch (kRowKinds[selector]) {
            case RowKind::Implemented: given ? ++result.implemented : ++result.unexpected; break;
            case RowKind::Stub: given ? ++result.stubs : ++result.unexpected; break;
            case RowKind::Unmapped: refused ? ++result.unmapped : ++result.unexpected; break;
        }
    }
    return result;
}

}  // namespace protools::host

namespace protools::host {

// The process is recorded only on success, but processID is written either way, with whatever id
// the call left.
int32_t PtModule::createProcess(uint32_t typeID, int32_t* processID) {
    int32_t id = 0;
    const int32_t answer = call<calls::CreateProcess>(typeID, &id);
    if (answer == 0) processes.push_back({typeID, id});
    if (processID) *processID = id;
    return answer;
}

// Removes the first matching entry whatever the call answered.
int32_t PtModule::deleteProcess(uint32_t typeID, int32_t processID) {
    const int32_t answer = call<calls::DeleteProcess>(typeID, static_cast<uint32_t>(processID));
    for (auto p = processes.begin(); p != processes.end(); ++p) {
        if (p->typeID == typeID && p->processID == processID) {
            processes.erase(p);
            break;
        }
    }
    return answer;
}

// Each token is consumed once: one that matches no control is not retried later. Returns how many
// values were applied.
int32_t PtModule::serveAutomation() {
    if (!engineControl) return 0;
    int32_t applied = 0;
    const int32_t count = engineControl->tokenCount();
    // Served 5 with a count of 2 restarts at 0 and reads tokens 0 and 1.
    if (count < tokensServed) tokensServed = 0;   // the engine's log was reset
    for (; tokensServed < count; ++tokensServed) {
        unsigned char bytes[kSDSValueTokenSize] = {};
        const int32_t size = engineControl->tokenAt(tokensServed, bytes, sizeof bytes);
        if (size < kSDSValueTokenSize) continue;
        SDSToken header;
        std::memcpy(&header, bytes, kSDSTokenHeaderSize);
        if (header.type != kSDSSetValue || header.subtype != kSDSControlValue) continue;
        int32_t value = 0;
        std::memcpy(&value, bytes + kSDSValueOffset, sizeof value);
        // Name IDs travel in pointer-sized words; the engine's are 32-bit.
        auto sameName = [&](void* word) {
            // Only the low 32 bits of the word are compared, so 0x100000007 matches name ID 7.
            return word && static_cast<int32_t>(reinterpret_cast<intptr_t>(word)) == header.targetNameID;
        };
        bool found = false;
        for (const LiveProcess& process : processes) {
            const auto id = static_cast<uint32_t>(process.processID);
            void* processName = nullptr;
            if (call<calls::GetProcessNameId>(process.typeID, id, &processName) != 0 || !processName) continue;
            int16_t controls = 0;
            if (call<calls::GetNumControls>(process.typeID, id, &controls) != 0) continue;
            // Control indices start at 1. The first matching control ends the search across all
            // processes, even when applying its value fails.
            for (int32_t index = 1; index <= controls && !found; ++index) {
                void* controlName = nullptr;
                if (call<calls::GetControlNameId>(process.typeID, id, static_cast<uint32_t>(index),
                                                  &controlName) != 0 ||
                    !sameName(controlName)) {
                    continue;
                }
                found = true;
                if (call<calls::ApplyControlValue>(process.typeID, id, static_cast<uint32_t>(index),
                                                   static_cast<uint32_t>(value)) == 0) {
                    ++applied;
                }
            }
            if (found) break;
        }
    }
    return applied;
}

}  // namespace protools::host
