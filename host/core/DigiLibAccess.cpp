/*
 * Finds each host framework as a bundle at run time and fills a table of function addresses from a
 * compile-time list of names. Each access class supplies a name table that pairs a slot with a
 * length-prefixed name. Load finds and loads the bundle through FindBundle, then ResolveFunction
 * asks GetFunctionName for each slot's name and stores the bundle's address for it. The load and
 * free functions keep one access object per framework in a global, built on the first successful
 * load and deleted on free. The DSP manager's interface is cached in a file-local pointer that
 * FreeDSPMgrLibAccess clears.
 */
#include "host/core/DigiLibAccess.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/PStrings.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacResources.h"

namespace {

// A function name as a length-prefixed constant, built at compile time.
template <size_t N>
struct FixedName {
    char text[N];
    constexpr FixedName(const char (&literal)[N]) { std::copy_n(literal, N, text); }
};

template <FixedName Name>
constexpr auto makePascalName() {
    // sizeof counts the literal's terminating NUL, so "FicMain" (8 bytes) gives length 7 and an
    // 8-byte array holding 7 followed by the seven characters, with no NUL.
    constexpr size_t length = sizeof(Name.text) - 1;
    // The length must fit in the single prefix byte.
    static_assert(length <= 255);
    std::array<unsigned char, length + 1> out{};
    out[0] = static_cast<unsigned char>(length);
    for (size_t i = 0; i < length; ++i) out[i + 1] = static_cast<unsigned char>(Name.text[i]);
    return out;
}

template <FixedName Name>
inline constexpr auto kPascalName = makePascalName<Name>();

// Only the names the plug-in calls are listed; every other slot stays empty.
#define ZRN_NAME_ENTRY(name, slot) {slot, kPascalName<#name>.data()},

constexpr FrameworkFunctionName kDAENames[] = {ZRN_DAE_FUNCTIONS(ZRN_NAME_ENTRY)};
// Slot 0 also carries InitSADriver's name, so slots 0 and 1 both resolve to the same exported
// function.
constexpr FrameworkFunctionName kDSINames[] = {
    {kSlotInitSADriverFirst, kPascalName<"InitSADriver">.data()},
    ZRN_DSI_FUNCTIONS(ZRN_NAME_ENTRY)};
constexpr FrameworkFunctionName kDSPManagerNames[] = {ZRN_DSP_MANAGER_FUNCTIONS(ZRN_NAME_ENTRY)};

#undef ZRN_NAME_ENTRY

// The bundle identifiers are kept in the same length-prefixed form, and FindBundle turns them back
// into C strings.
constexpr auto kDAEIdentifier = kPascalName<FixedName(protools::kDAEBundleIdentifier)>;
constexpr auto kDSIIdentifier = kPascalName<FixedName(protools::kDSIBundleIdentifier)>;
constexpr auto kDSPManagerIdentifier = kPascalName<FixedName(protools::kDSPManagerBundleIdentifier)>;

// Reads the length byte and then that many characters, so no NUL is needed; a null pointer gives
// an empty string.
std::string cString(const unsigned char* pascal) {
    return pascal ? std::string(reinterpret_cast<const char*>(pascal + 1), pascal[0]) : std::string();
}

template <typename Access>
int32_t loadAccess(Access*& global) {
    // A call made while an object already exists answers success without loading again.
    if (global) return kDAENoErr;
    auto* access = new Access;
    // The global points at the object before Load runs and is reset to null if Load fails, so a
    // failed load keeps nothing and the next call builds a new object.
    global = access;
    const int16_t error = access->Load();
    if (error != kDAENoErr) {
        delete access;
        global = nullptr;
        return error;
    }
    return kDAENoErr;
}

template <typename Access>
void freeAccess(Access*& global) {
    delete global;
    global = nullptr;
}

protools::IDSPManager* gDSPManagerInterface = nullptr;

}  // namespace

CDAELibAccess* gDAELibAccess = nullptr;
CDSILibAccess* gDSILibAccess = nullptr;
CDSPMgrLibAccess* gDSPMgrLibAccess = nullptr;

// The array is value-initialised to nulls and has at least one element, so a count of zero or less
// still allocates; GetSlot and ResolveFunction check slot numbers against slotCount.
UDigiLibAccess::UDigiLibAccess(int32_t count, const unsigned char* bundleIdentifier)
    : identifier(bundleIdentifier), slotCount(count), slots(new void*[count > 0 ? count : 1]()) {}

UDigiLibAccess::~UDigiLibAccess() {
    delete[] slots;
    // Only a bundle that this object loaded is stored in bundle, so it is unloaded and released
    // exactly once, here.
    if (bundle) {
        mac::CFBundleUnloadExecutable(bundle);
        mac::CFRelease(bundle);
        bundle = nullptr;
    }
}

// Answers with the first entry whose slot matches; a null name only tests whether the entry
// exists.
int16_t UDigiLibAccess::FindFunctionName(const FrameworkFunctionName* table, size_t count, int32_t slot,
                                         unsigned char* name) {
    for (size_t i = 0; i < count; ++i) {
        if (table[i].slot == slot) {
            if (name) CopyPString(table[i].name, name);
            return 0;
        }
    }
    return -1;
}

int16_t UDigiLibAccess::Load() {
    // The current resource file is saved first and made current again once all slots are filled.
    const mac::ResFileRefNum savedResources = mac::CurResFile();
    const int16_t error = FindBundle();
    if (error != kDAENoErr) return error;
    // Every slot is cleared before filling, so ResolveFunction, which skips slots already set,
    // looks each one up again; its result is ignored, and missing names leave their slots null.
    std::fill_n(slots, slotCount, nullptr);
    for (int32_t slot = 0; slot < slotCount; ++slot) ResolveFunction(slot);
    mac::UseResFile(savedResources);
    return kDAENoErr;
}

int16_t UDigiLibAccess::FindBundle() {
    const std::string wanted = cString(identifier);
    int16_t error = kDAEFrameworkNotLoadable;
    // A bundle the system already knows by this identifier is retained before its executable is
    // loaded, because the Get call gives no ownership; the retain is dropped again if loading
    // fails.
    if (mac::CFBundleRef known = mac::CFBundleGetBundleWithIdentifier(wanted.c_str())) {
        mac::CFRetain(known);
        if (mac::CFBundleLoadExecutable(known)) {
            bundle = known;
            return kDAENoErr;
        }
        mac::CFRelease(known);
    }
    // Only the engine is also looked for on disk: beside the host program,
    // then among the system's frameworks.
    if (wanted != protools::kDAEBundleIdentifier) return error;
    mac::CFURLRef hostFolder = mac::copyHostApplicationFolderURL();
    // The host's folder is tried first, and the system frameworks folder is tried only when that
    // attempt returns any error.
    error = LoadFrameworkFolder(hostFolder);
    mac::CFRelease(hostFolder);
    if (error == kDAENoErr) return error;
    mac::CFURLRef systemFolder = mac::copySystemFrameworksFolderURL();
    error = LoadFrameworkFolder(systemFolder);
    mac::CFRelease(systemFolder);
    return error;
}

int16_t UDigiLibAccess::LoadFrameworkFolder(mac::CFURLRef folder) {
    mac::CFURLRef location =
        folder ? mac::CFURLCreateCopyAppendingPathComponent(folder, protools::kDAEFrameworkFolderName) : nullptr;
    // CFURLGetFSRef fails when nothing exists at the path, and that case is reported as not found
    // rather than not loadable.
    if (!location || !mac::CFURLGetFSRef(location, nullptr)) {
        mac::CFRelease(location);
        return kDAEFrameworkNotFound;
    }
    mac::CFBundleRef created = mac::CFBundleCreate(nullptr, location);
    mac::CFRelease(location);
    if (!created) return kDAEFrameworkNotLoadable;
    if (!mac::CFBundleLoadExecutable(created)) {
        mac::CFRelease(created);
        return kDAEFrameworkNotLoadable;
    }
    // The created bundle's reference passes to this object, and the destructor releases it.
    bundle = created;
    return kDAENoErr;
}

int16_t UDigiLibAccess::ResolveFunction(int32_t slot) {
    if (slot < 0 || slot >= slotCount) return kDAEUnknownSelector;
    // A slot that is already filled is kept without a new lookup.
    if (slots[slot]) return kDAENoErr;
    unsigned char name[256];
    // A slot missing from the name table answers kDAEUnknownSelector without consulting the
    // bundle.
    if (GetFunctionName(slot, name) != 0) return kDAEUnknownSelector;
    void* address = mac::CFBundleGetFunctionPointerForName(bundle, cString(name).c_str());
    if (!address) {
        ReportMissingFunction(name);
        return kDAEUnknownSelector;
    }
    slots[slot] = address;
    return kDAENoErr;
}

void UDigiLibAccess::ReportMissingFunction(const unsigned char*) {}

void* UDigiLibAccess::GetSlot(int32_t slot) const {
    return slot >= 0 && slot < slotCount ? slots[slot] : nullptr;
}

CDAELibAccess::CDAELibAccess() : UDigiLibAccess(kDAESlotCount, kDAEIdentifier.data()) {}
CDSILibAccess::CDSILibAccess() : UDigiLibAccess(kDSISlotCount, kDSIIdentifier.data()) {}
CDSPMgrLibAccess::CDSPMgrLibAccess() : UDigiLibAccess(kDSPManagerSlotCount, kDSPManagerIdentifier.data()) {}

int16_t CDAELibAccess::GetFunctionName(int32_t slot, unsigned char* name) const {
    return FindFunctionName(kDAENames, std::size(kDAENames), slot, name);
}

int16_t CDSILibAccess::GetFunctionName(int32_t slot, unsigned char* name) const {
    return FindFunctionName(kDSINames, std::size(kDSINames), slot, name);
}

int16_t CDSPMgrLibAccess::GetFunctionName(int32_t slot, unsigned char* name) const {
    return FindFunctionName(kDSPManagerNames, std::size(kDSPManagerNames), slot, name);
}

int32_t LoadDAELibAccess() { return loadAccess(gDAELibAccess); }
int32_t LoadDSILibAccess() { return loadAccess(gDSILibAccess); }
int32_t LoadDSPMgrLibAccess() { return loadAccess(gDSPMgrLibAccess); }

// The host services object is forgotten before the engine is freed, because it was obtained
// through the engine's gestalt.
int32_t FreeDAELibAccess() {
    ForgetHostServices();
    freeAccess(gDAELibAccess);
    return kDAENoErr;
}

int32_t FreeDSILibAccess() {
    freeAccess(gDSILibAccess);
    return kDAENoErr;
}

int32_t FreeDSPMgrLibAccess() {
    gDSPManagerInterface = nullptr;
    freeAccess(gDSPMgrLibAccess);
    return kDAENoErr;
}

protools::IDSPManager* GetDSPManagerInterface() {
    if (gDSPManagerInterface) return gDSPManagerInterface;
    protools::FrameworkUnknown* manager = GetDSPManager();
    if (!manager) return nullptr;
    void* face = nullptr;
    // A non-negative result counts as success. The interface reference is released at once, so the
    // cache holds no reference of its own; the manager reference is released in every case.
    if (manager->QueryInterface(protools::IID_DSPManager, &face) >= 0) {
        gDSPManagerInterface = static_cast<protools::IDSPManager*>(face);
        if (gDSPManagerInterface) gDSPManagerInterface->Release();
    }
    manager->Release();
    return gDSPManagerInterface;
}
