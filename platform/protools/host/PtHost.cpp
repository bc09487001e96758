#include "platform/protools/host/PtHost.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>

#include "platform/mac/MacBundles.h"
#include "platform/mac/MacHandles.h"
#include "platform/protools/HostFrameworks.h"

namespace protools::host {

namespace {

struct CallbackScript {
    std::mutex mutex;
    std::map<int16_t, int16_t> answers;
    std::vector<HostRequestRecord> log;
    IHostObjectRegistry* registry = nullptr;
};
CallbackScript& script() {
    static CallbackScript instance;
    return instance;
}

constexpr const char* kFrameworks[][2] = {
    {"zarnet_sim_engine.so", kDAEBundleIdentifier},
    {"zarnet_sim_dsi.so", kDSIBundleIdentifier},
    {"zarnet_sim_dspmanager.so", kDSPManagerBundleIdentifier},
};

}  // namespace

int16_t PtModule::HostCallback(int16_t request, ComponentRecord*, char** parameters) {
    CallbackScript& s = script();
    std::lock_guard<std::mutex> lock(s.mutex);
    HostRequestRecord record{request, {}};
    // Request 18 passes an address, not a handle: it is never read as one.
    if (request == kRequestHostRegistry) {
        s.log.push_back(std::move(record));
        const auto answer = s.answers.find(request);
        if (answer != s.answers.end()) return answer->second;
        if (!s.registry) return kNoRegistry;
        if (parameters) *reinterpret_cast<IHostObjectRegistry**>(parameters) = s.registry;
        return 0;
    }
    if (parameters && mac::IsValidHandle(parameters)) {
        const int64_t size = mac::GetHandleSize(parameters);
        const auto* bytes = reinterpret_cast<const uint8_t*>(*parameters);
        if (bytes && size > 0) record.payload.assign(bytes, bytes + size);
    }
    s.log.push_back(std::move(record));
    const auto answer = s.answers.find(request);
    if (answer != s.answers.end()) return answer->second;
    return 0;
}

void PtModule::serveRegistry(IHostObjectRegistry* registry) {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().registry = registry;
}

void PtModule::setRequestAnswer(int16_t request, int16_t answer) {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().answers[request] = answer;
}

void PtModule::clearScript() {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().answers.clear();
    script().log.clear();
}

std::vector<HostRequestRecord> PtModule::requests() {
    std::lock_guard<std::mutex> lock(script().mutex);
    return script().log;
}

std::unique_ptr<PtModule> PtModule::load(const std::string& path, const PtHostOptions& options, std::string* error) {
    auto fail = [&](const std::string& message) -> std::unique_ptr<PtModule> {
        if (error) *error = message;
        return nullptr;
    };
    std::unique_ptr<PtModule> module(new PtModule);
    if (!options.frameworksFolder.empty()) {
        for (const auto& framework : kFrameworks) {
            const std::string library = options.frameworksFolder + "/" + framework[0];
            void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) return fail("cannot load framework " + library + ": " + dlerror());
            module->frameworks.push_back(handle);
            mac::setBundleIdentifierLibrary(framework[1], library.c_str());
        }
    }

    mac::CFURLRef url = mac::CFURLCreateWithFileSystemPath(path.c_str());
    module->moduleBundle = url ? mac::CFBundleCreate(nullptr, url) : nullptr;
    mac::CFRelease(url);
    if (!module->moduleBundle || !mac::CFBundleLoadExecutable(module->moduleBundle)) {
        const char* reason = dlerror();
        return fail("cannot load " + path + (reason ? std::string(": ") + reason : std::string()));
    }
    auto newEntry = reinterpret_cast<NewMachOPlugInProc>(
        mac::CFBundleGetFunctionPointerForName(module->moduleBundle, "NewMachOPlugIn"));
    auto closeEntry = reinterpret_cast<CloseMachOPlugInProc>(
        mac::CFBundleGetFunctionPointerForName(module->moduleBundle, "CloseMachOPlugIn"));
    auto* descriptor = static_cast<GetRoutineDescriptorProc*>(
        mac::CFBundleGetDataPointerForName(module->moduleBundle, kRoutineDescriptorSymbol));
    if (!newEntry || !closeEntry || !descriptor || !*descriptor) {
        return fail(path + " has no Pro Tools entry points");
    }

    module->newResult = newEntry(module->moduleBundle);
    module->closeEntry = closeEntry;
    for (uint32_t selector = 0; selector < kSelectorCount; ++selector) {
        module->descriptorResults[selector] = (*descriptor)(selector, &module->routines[selector]);
    }
    if (module->newResult == 0) {
        if (options.installCallback) module->call<calls::InstallHostCallbackProc>(&PtModule::HostCallback);
        if (options.setHostReference) module->call<calls::SetHostReference>(module->hostReference());
    }
    return module;
}

PtModule::~PtModule() {
    if (closeEntry) closeEntry();
    // The module released its own reference; ours is the last and unloads it.
    mac::CFRelease(moduleBundle);
    for (const auto& framework : kFrameworks) mac::setBundleIdentifierLibrary(framework[1], nullptr);
    for (void* handle : frameworks) dlclose(handle);
}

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
