#include "host/effect/HostRegistry.h"

#include "host/core/FrameworkUtilities.h"
#include "host/core/ProcessGroupInterface.h"

namespace {

protools::IHostObjectRegistry* gHostRegistry = nullptr;
bool gHostRegistryRefused = false;

// The registry, fetched on first need; null while there is none.
protools::IHostObjectRegistry* registry() {
    if (gHostRegistry) return gHostRegistry;
    if (gHostRegistryRefused) return nullptr;
    const protools::HostCallbackProc procedure = gHostCallbackProc.load(std::memory_order_relaxed);
    if (!procedure) return nullptr;
    // The request passes the address of our pointer where a parameter
    // handle would go; the host writes its registry there.
    const int16_t answer =
        procedure(protools::kRequestHostRegistry, nullptr, reinterpret_cast<char**>(&gHostRegistry));
    if (answer != 0 || !gHostRegistry) {
        gHostRegistry = nullptr;
        gHostRegistryRefused = true;
    }
    return gHostRegistry;
}

}  // namespace

int32_t HostRegistryObjectCreated(void* object, int8_t kind) {
    protools::IHostObjectRegistry* host = registry();
    return host ? host->ObjectCreated(object, kind) : 0;
}

int32_t HostRegistryObjectDeleted(void* object) {
    protools::IHostObjectRegistry* host = registry();
    return host ? host->ObjectDeleted(object) : 0;
}

int32_t HostRegistryDescribeObject(void* object, protools::FlatDescription* description) {
    protools::IHostObjectRegistry* host = registry();
    return host ? host->DescribeObject(object, description) : 0;
}

void ForgetHostRegistry() {
    gHostRegistry = nullptr;
    gHostRegistryRefused = false;
}

namespace {
// The registry belongs to the host of one load; a later load fetches its own.
[[maybe_unused]] const bool gHostRegistryTeardown = RegisterUnloadTeardown(&ForgetHostRegistry);
}  // namespace
