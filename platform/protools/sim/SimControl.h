// What a test (or the simulated host) uses to drive the simulated host
// frameworks: each library exports one function, under the name below,
// answering its control table. These names are in no framework name table,
// so the plug-in never binds them.
//
// Every framework call is written to the library's log, one line per call:
// the function's name, then its number arguments in decimal ("DsiSendLo24of32
// 7 1000000000"). A scripted answer replaces what a call would answer.
#pragma once

#include <cstdint>

#include "platform/protools/HostFrameworks.h"

namespace protools::sim {

// Error the simulated engine answers for services it does not offer yet
// (automation names and tokens, the direct MIDI client).
constexpr int16_t kNotOffered = -4;
// Error for a handle or record the library does not know.
constexpr int16_t kUnknownHandle = -50;
// Gestalt error for a selector with no answer.
constexpr int16_t kUnknownSelector = -5551;

struct ScriptControl {
    // Defaults back, log and call counts emptied, scripted answers dropped.
    void (*reset)();
    // The log so far; the text stays valid until the next control call.
    const char* (*log)();
    void (*clearLog)();
    // Every later call of `function` answers `result` (its work is skipped
    // when the result is an error).
    void (*setAnswer)(const char* function, int32_t result);
    // Only the call-th call (1-based, counted since the last reset) answers `result`.
    void (*setAnswerForCall)(const char* function, int32_t call, int32_t result);
    int32_t (*callCount)(const char* function);
};

// Engine. Gestalt answers by default: 'pisi' a host services object (its
// availability answer is the scripted "ServicesAvailable", default 1), 'hsds'
// 1, 'vqta' 1, 'fshw' 0, 'cmvc' 0, 'prec' a precision function answering the
// scripted "EnginePrecision" (default 24). FicFindStandardType answers
// kListenerType for 56 and kEngineObjectType for 57.
struct EngineControl {
    ScriptControl script;
    void (*setGestalt)(uint32_t selector, int16_t result, intptr_t answer);
    void (*removeGestalt)(uint32_t selector);
    // Servers, objects and critical sections made and not yet deleted.
    int32_t (*liveHandles)();
    // The type an object was made with; -1 for an unknown object.
    int32_t (*objectType)(void* object);
};
constexpr int16_t kListenerType = 1056;
constexpr int16_t kEngineObjectType = 1057;

// DSI. The lists are the caller's records; the DSI's accessors read and
// write them. DsiGetLo24ofS32 hands out the queued words in order, then 0.
struct DSIControl {
    ScriptControl script;
    void (*setCardList)(DSICardRecord* first);
    void (*setDSPList)(DSIDSPRecord* first);
    void (*setShellList)(DSIShellRecord* first);
    void (*queueReceivedWord)(int32_t word);
    // Shells made by DsiCreateShell and not yet destroyed.
    int32_t (*liveShells)();
};

// DSP manager. Without an installed manager GetDSPManager answers null. The
// manager logs its operations ("QueryInterface", "AddRef", "Release", and
// 3 to 8 by name); a scripted "QueryInterface" answer below 0 refuses.
struct DSPManagerControl {
    ScriptControl script;
    void (*installManager)(bool present);
    // The manager's reference count; the library holds one while installed.
    int32_t (*managerReferences)();
    // The reference AllocateDSPReference hands out when it succeeds (0 by default).
    void (*setAllocatedReference)(intptr_t reference);
    // The process or group interface the last of operations 3 to 7 was given.
    void* (*lastInterface)();
};

inline constexpr char kEngineControlSymbol[] = "ZarnetSimEngineControl";
inline constexpr char kDSIControlSymbol[] = "ZarnetSimDSIControl";
inline constexpr char kDSPManagerControlSymbol[] = "ZarnetSimDSPManagerControl";
using EngineControlProc = const EngineControl* (*)();
using DSIControlProc = const DSIControl* (*)();
using DSPManagerControlProc = const DSPManagerControl* (*)();

}  // namespace protools::sim

// What the libraries export is visible; everything else stays hidden.
#define ZRN_SIM_EXPORT extern "C" __attribute__((visibility("default")))
