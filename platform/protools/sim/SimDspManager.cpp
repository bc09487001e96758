// The simulated DSP manager framework: no manager unless a test installs
// one; the installed manager logs every operation and keeps a reference count.
#include <atomic>
#include <cstring>

#include "platform/protools/sim/SimScript.h"

using namespace protools;
using namespace protools::sim;

namespace {

// Stands in for the DSP manager: GetDSPManager hands out the one process-wide FakeManager only
// after a test has installed it through the control table, and adds a reference each time. Every
// interface method passes through called, which logs the call and answers its scripted result. The
// reference count is only a tally: it rises and falls but never frees the object, so a test reads
// it through managerReferences to check that the plug-in balanced its references. restoreDefaults
// uninstalls the manager and clears the allocated reference and the last interface seen.
constexpr FrameworkIID kIUnknown = {{0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

bool sameIID(const FrameworkIID& a, const FrameworkIID& b) { return std::memcmp(a.bytes, b.bytes, 16) == 0; }

class FakeManager final : public IDSPManager {
public:
    int32_t QueryInterface(const FrameworkIID& iid, void** object) override {
        const int32_t result = called("QueryInterface", {});
        // With no out pointer, a scripted error is passed through and success becomes -1, and the
        // count is left alone.
        if (!object) return result < 0 ? result : -1;
        *object = nullptr;
        if (result < 0) return result;
        // Any IID other than the manager's or kIUnknown is refused with this fixed code and leaves
        // the count unchanged.
        if (!sameIID(iid, IID_DSPManager) && !sameIID(iid, kIUnknown)) return static_cast<int32_t>(0x80004002u);
        ++references;
        *object = static_cast<IDSPManager*>(this);
        return 0;
    }
    uint32_t AddRef() override {
        called("AddRef", {});
        return static_cast<uint32_t>(++references);
    }
    uint32_t Release() override {
        called("Release", {});
        // Reaching zero frees nothing.
        return static_cast<uint32_t>(--references);   // the library owns the object
    }
    int32_t RegisterProcess(void* process) override { return given(process, "RegisterProcess"); }
    int32_t UnregisterProcess(void* process) override { return given(process, "UnregisterProcess"); }
    int32_t StartProcess(void* process) override { return given(process, "StartProcess"); }
    int32_t StopProcess(void* process) override { return given(process, "StopProcess"); }
    int32_t AllocateDSPReference(void* group, intptr_t* reference) override {
        // Cleared first, so a failed or scripted-error call leaves the caller holding 0.
        if (reference) *reference = 0;
        const int32_t result = given(group, "AllocateDSPReference");
        // The test's value goes out only on success: after setAllocatedReference(7) and a 0
        // result, *reference is 7.
        if (result == 0 && reference) *reference = allocatedReference;
        return result;
    }
    int32_t ReleaseDSPReference(intptr_t reference) override {
        return called("ReleaseDSPReference", {reference});
    }

    std::atomic<int32_t> references{0};
    std::atomic<bool> installed{false};
    std::atomic<intptr_t> allocatedReference{0};
    std::atomic<void*> lastInterface{nullptr};

private:
    // Records the pointer the plug-in passed, which tests read back through lastInterface.
    int32_t given(void* object, const char* operation) {
        lastInterface = object;
        return called(operation, {});
    }
};

FakeManager gManager;

void installManager(bool present) {
    gManager.installed = present;
    // An installed manager starts at 1: GetDSPManager raises it to 2, and a matching Release
    // brings it back to 1.
    gManager.references = present ? 1 : 0;
}

int32_t managerReferences() { return gManager.references; }

void setAllocatedReference(intptr_t reference) { gManager.allocatedReference = reference; }
void* lastInterface() { return gManager.lastInterface; }

void restoreDefaults() {
    installManager(false);
    gManager.allocatedReference = 0;
    gManager.lastInterface = nullptr;
}

}  // namespace

ZRN_SIM_EXPORT const DSPManagerControl* ZarnetSimDSPManagerControl() {
    static const DSPManagerControl control{scriptControl(restoreDefaults), installManager, managerReferences,
                                           setAllocatedReference, lastInterface};
    return &control;
}

ZRN_SIM_EXPORT FrameworkUnknown* GetDSPManager() {
    called("GetDSPManager", {});
    // The call is logged even when no manager is installed, and the count is not touched.
    if (!gManager.installed) return nullptr;
    ++gManager.references;
    return &gManager;
}
