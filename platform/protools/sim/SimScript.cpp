/*
 * Keeps, per library, a log of calls, per-function call counts and scripted answers, all behind
 * one mutex. Every simulated function goes through called(), which appends a "name args" line,
 * counts the call and picks its answer. scriptControl records the library's onReset and returns
 * the table a test drives. Its reset clears log, counts and answers, then runs onReset followed by
 * each hook from addResetHook.
 */
#include "platform/protools/sim/SimScript.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace protools::sim {

namespace {

// For a given call number, a byCall result wins over the `always` result; with neither, the
// caller's fallback is used.
struct Answer {
    bool always = false;
    int32_t result = 0;
    std::map<int32_t, int32_t> byCall;   // call number -> result
};

struct Script {
    std::mutex lock;
    std::string log;
    // Keeps the pointer that log() returns valid after the lock is released, until the next log()
    // call overwrites it.
    std::string logCopy;   // what log() handed out last
    std::map<std::string, int32_t> calls;
    std::map<std::string, Answer> answers;
    void (*onReset)() = nullptr;
    std::vector<void (*)()> resetHooks;
};

Script& script() {
    // Destroyed when the library is unloaded, after the engine and DSI state
    // made later than it (they may log while they go).
    static Script instance;
    return instance;
}

// Example: after setAnswer("F", 5) and setAnswerForCall("F", 2, 7), call 1 gives 5, call 2 gives 7
// and call 3 gives 5. Without setAnswer, calls 1 and 3 give the fallback.
int32_t answerFor(Script& s, const std::string& name, int32_t call, int32_t fallback) {
    const auto found = s.answers.find(name);
    if (found == s.answers.end()) return fallback;
    const auto byCall = found->second.byCall.find(call);
    if (byCall != found->second.byCall.end()) return byCall->second;
    return found->second.always ? found->second.result : fallback;
}

// The hooks are copied out and run after the lock is released, so a hook can call back into this
// file without deadlocking on the same mutex. Reset keeps onReset and the hook list.
void reset() {
    void (*hook)() = nullptr;
    std::vector<void (*)()> hooks;
    {
        Script& s = script();
        std::lock_guard<std::mutex> guard(s.lock);
        s.log.clear();
        s.calls.clear();
        s.answers.clear();
        hook = s.onReset;
        hooks = s.resetHooks;
    }
    if (hook) hook();
    for (void (*extra)() : hooks) extra();
}

const char* log() {
    Script& s = script();
    std::lock_guard<std::mutex> guard(s.lock);
    s.logCopy = s.log;
    return s.logCopy.c_str();
}

// Counts and answers are kept; only the text is dropped.
void clearLog() {
    Script& s = script();
    std::lock_guard<std::mutex> guard(s.lock);
    s.log.clear();
}

void setAnswer(const char* function, int32_t result) {
    if (!function) return;
    Script& s = script();
    std::lock_guard<std::mutex> guard(s.lock);
    // Keeps any per-call answers already set for this function.
    Answer& answer = s.answers[function];
    answer.always = true;
    answer.result = result;
}

void setAnswerForCall(const char* function, int32_t call, int32_t result) {
    if (!function) return;
    Script& s = script();
    std::lock_guard<std::mutex> guard(s.lock);
    s.answers[function].byCall[call] = result;
}

int32_t callCount(const char* function) {
    if (!function) return 0;
    Script& s = script();
    std::lock_guard<std::mutex> guard(s.lock);
    const auto found = s.calls.find(function);
    return found == s.calls.end() ? 0 : found->second;
}

}  // namespace

int32_t called(const char* function, std::initializer_list<int64_t> arguments, int32_t fallback) {
    Script& s = script();
    std::lock_guard<std::mutex> guard(s.lock);
    s.log += function;
    // Appended piece by piece: no temporary string per argument (and GCC 12
    // at -O3 warns falsely about " " + std::to_string(...)).
    for (int64_t argument : arguments) {
        s.log += ' ';
        s.log += std::to_string(argument);
    }
    s.log += '\n';
    // The count is raised before the lookup, so the first call is number 1.
    const int32_t call = ++s.calls[function];
    return answerFor(s, function, call, fallback);
}

ScriptControl scriptControl(void (*onReset)()) {
    Script& s = script();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        // Replaces any earlier onReset; a single one is kept.
        s.onReset = onReset;
    }
    return {reset, log, clearLog, setAnswer, setAnswerForCall, callCount};
}

void addResetHook(void (*hook)()) {
    if (!hook) return;
    Script& s = script();
    std::lock_guard<std::mutex> guard(s.lock);
    // A hook already on the list is not added again, so repeated registration runs it once per
    // reset.
    for (void (*known)() : s.resetHooks) {
        if (known == hook) return;
    }
    s.resetHooks.push_back(hook);
}

}  // namespace protools::sim
