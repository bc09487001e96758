// The plug-in's three calls to the host's object registry. The registry is
// fetched once, through the host callback procedure with request 18, at the
// first call that needs it. Without a host callback nothing is fetched and
// the calls do nothing; a fetch the host refuses (an error answer or no
// object) is not tried again for the rest of the run. Every call answers
// the registry's result, or 0 when there is no registry.
//
// Host main thread only.
#pragma once

#include <cstdint>

#include "platform/protools/ProToolsAbi.h"

int32_t HostRegistryObjectCreated(void* object, int8_t kind);
int32_t HostRegistryObjectDeleted(void* object);
int32_t HostRegistryDescribeObject(void* object, protools::FlatDescription* description);

// Forgets the fetched registry and a failed fetch, so the next call asks
// again. Registered as an unload teardown (RunUnloadTeardowns); tests call
// it between cases.
void ForgetHostRegistry();
