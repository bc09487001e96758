// A simulated Pro Tools host for tests and tools: it loads the simulated
// host frameworks, opens a module with dlopen, hands it its bundle through
// NewMachOPlugIn, fetches the routines of all 176 selectors through the
// module's routine descriptor, and calls them through the typed calls of
// RoutineCalls.h. It gives the module a host callback (selector 14) whose
// answers are scripted and whose requests are logged, and a host reference
// (selector 38). Unloading calls CloseMachOPlugIn and closes the library.
//
// Automation: the processes made through createProcess are the host's; its
// serveAutomation answers the module's requests to change a control (the
// 'SETV'/'CAVL' tokens the module dispatched to the simulated engine) by
// applying the value to that control with selector 99, as the host's own
// automation does.
//
// One module at a time per process (the callback's script is global).
// Host main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/protools/host/RoutineCalls.h"
#include "platform/protools/sim/SimControl.h"

namespace protools::host {

// The answer to request 18 (the host registry) while no registry is served.
constexpr int16_t kNoRegistry = -1;

// One request the module made through the host callback.
struct HostRequestRecord {
    int16_t request;
    std::vector<uint8_t> payload;   // the parameter block as it arrived
};

struct PtHostOptions {
    // Folder of the simulated frameworks; empty: none are loaded.
    std::string frameworksFolder;
    // Install the host callback and the host reference after loading.
    bool installCallback = true;
    bool setHostReference = true;
    // File names of frameworks in that folder to leave out, as a host
    // without them would be.
    std::vector<std::string> withoutFrameworks;
};

class PtModule {
public:
    // Null with *error set when the library cannot be opened or lacks an
    // entry point. A module whose NewMachOPlugIn fails is kept (loadResult
    // tells) so a test can look at it; it is still closed on destruction.
    static std::unique_ptr<PtModule> load(const std::string& path, const PtHostOptions& options,
                                          std::string* error);
    // The framework libraries load() opens for `options`, in the order it
    // opens them: those of the folder that are not left out.
    static std::vector<std::string> frameworkLibraries(const PtHostOptions& options);
    ~PtModule();
    PtModule(const PtModule&) = delete;
    PtModule& operator=(const PtModule&) = delete;

    int32_t loadResult() const { return newResult; }
    // The descriptor's answer for a selector, and the routine (null when none).
    int32_t descriptorResult(uint32_t selector) const { return descriptorResults[selector]; }
    HostRoutine routine(uint32_t selector) const { return routines[selector]; }

    // Calls a row through its typed call; -9007 when the module gave no routine.
    template <typename Call, typename... Args>
    auto call(Args... args) const -> decltype(Call::call(nullptr, args...)) {
        const HostRoutine r = routines[Call::selector];
        if (!r) return -9007;
        return Call::call(r, args...);
    }

    // How many selectors gave a routine where the table has one (implemented
    // or stub), and how many answered -9007 where it has none; `unexpected`
    // counts the selectors that disagree with the table.
    struct Counts {
        int implemented = 0;
        int stubs = 0;
        int unmapped = 0;
        int unexpected = 0;
    };
    Counts counts() const;

    void* hostReference() { return &hostReferenceWord; }
    mac::CFBundleRef bundle() const { return moduleBundle; }

    // Selectors 19 and 20, keeping the list of the host's live processes.
    int32_t createProcess(uint32_t typeID, int32_t* processID);
    int32_t deleteProcess(uint32_t typeID, int32_t processID);
    // The simulated engine's control table; null when no frameworks were loaded.
    const sim::EngineControl* engine() const { return engineControl; }
    // Serves the engine's tokens logged since the last call: each
    // 'SETV'/'CAVL' token of at least 42 bytes whose target is the name of
    // a control of a live process (found with selectors 85, 40 and 86) has
    // its value applied with selector 99. Answers how many were applied.
    int32_t serveAutomation();

    // ---- the host callback's script and log (global) -------------------------
    static void setRequestAnswer(int16_t request, int16_t answer);
    static void clearScript();
    static std::vector<HostRequestRecord> requests();
    static int16_t HostCallback(int16_t request, ComponentRecord* component, char** parameters);
    // Request 18 writes `registry` through its parameter argument (the
    // address of the plug-in's registry pointer) and answers 0; null: the
    // request answers kNoRegistry. Not cleared by clearScript.
    static void serveRegistry(IHostObjectRegistry* registry);
    // Values the host writes through the addresses a request's parameter
    // block carries, when the request is answered 0: requests 10 and 17 the
    // DSP reference and its host value; 12 two set-up values (words 2 and 3);
    // 15 one value (word 1, as GetHostDriverValue asks); 19 one value (word
    // 2). A block too short for its addresses is left alone.
    static void setRequestValues(int16_t request, std::vector<int64_t> values);

private:
    PtModule() = default;

    void* library = nullptr;
    std::vector<void*> frameworks;
    mac::CFBundleRef moduleBundle = nullptr;
    CloseMachOPlugInProc closeEntry = nullptr;
    int32_t newResult = 0;
    int32_t descriptorResults[kSelectorCount] = {};
    HostRoutine routines[kSelectorCount] = {};
    intptr_t hostReferenceWord = 0;
    const sim::EngineControl* engineControl = nullptr;
    int32_t tokensServed = 0;
    struct LiveProcess {
        uint32_t typeID;
        int32_t processID;
    };
    std::vector<LiveProcess> processes;
};

}  // namespace protools::host
