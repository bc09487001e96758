// The plug-in's side of the host interface: the routine table the host
// reads one selector at a time through GetRoutineDescriptor, and the common
// tail of every routine. The rows are listed once, in
// platform/protools/HostRoutines.def.
//
// A routine packs its arguments into an argument packet for one operation
// of gProcessGroup and runs it through InvokeGroupFunc. A routine called
// while no group exists answers -7003 and calls nothing; an address the host
// passes as null is refused (-7053, or -9013 for selectors 166 and 167)
// unless null has a meaning for that argument. No exception reaches the host.
#pragma once

#include <cstdint>

#include "host/core/GroupFuncs.h"
#include "platform/protools/ProToolsAbi.h"

// Handed to every DispatchScopeGuard a routine opens; 0 from load on.
extern int32_t gDispatchGuardFlag;

// Runs `packet` through the barrier, inside a DispatchScopeGuard when
// `guard` is set, and inside the group's critical section when `lock` is set
// and the dispatch locking level is not 0. The group's critical section is
// left exactly when it was entered.
int32_t InvokeGroupFunc(SGenFuncRetLong& packet, bool guard, bool lock);

// Stores the selector's routine (or stub) through `routine` and answers 0;
// for a selector above 175 or an unmapped one stores null and answers -9007.
// A null `routine` answers -7053.
int32_t GetRoutineDescriptor(uint32_t selector, protools::HostRoutine* routine);

// How the table sorts the selectors.
enum class RoutineKind : uint8_t { Implemented, Stub, Unmapped };
RoutineKind GetRoutineKind(uint32_t selector);

// The plug-in's own bundle, kept from load for the rest of the program.
void SetPlugInBundleRef(mac::CFBundleRef bundle);
mac::CFBundleRef GetPlugInBundleRef();
