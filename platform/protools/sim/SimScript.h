// The log and scripted answers each simulated framework keeps (one copy per
// library). Calls may come from several threads; all state is locked.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/protools/sim/SimControl.h"

namespace protools::sim {

// Logs one call with its number arguments and answers the scripted result
// for it, or `fallback` when none is scripted.
int32_t called(const char* function, std::initializer_list<int64_t> arguments, int32_t fallback = 0);
// The shared part of a control table; its reset also calls `onReset`,
// which restores the library's own state.
ScriptControl scriptControl(void (*onReset)());
// A further restore that every reset runs after `onReset`, for a service
// kept in a file of its own; adding the same hook twice adds it once.
void addResetHook(void (*hook)());

}  // namespace protools::sim
