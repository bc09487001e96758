/*
 * Builds the table of host-callable routines, one entry per selector from the HostRoutines.def
 * rows, and the shared path that runs them against gProcessGroup. Ordinary rows instantiate
 * GroupRoutine, which checks arguments, converts them into an argument packet and calls
 * InvokeGroupFunc. Hand-written Special rows first regroup their arguments into specifier records
 * on the stack; stub rows answer 0 without touching the group. InvokeGroupFunc can take the
 * group's critical section and a DispatchScopeGuard, and every call runs inside barrier, so
 * exceptions become error codes. Static assertions tie the rows to selector order and the
 * hand-written routines to the signatures their rows list.
 */
#include "host/core/HostRoutines.h"

#include <new>
#include <tuple>
#include <type_traits>

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "platform/protools/RoutineKinds.h"

// Routines that reach the group check this before building a packet; stubs do not, so they still
// answer 0 when no group exists.
CProcessGroupInterface* gProcessGroup = nullptr;
int32_t gDispatchGuardFlag = 0;

namespace {

using namespace protools;
using namespace protools::routine;
using Group = CProcessGroupInterface;

// The exception barrier around anything that may throw on the way to the group.
template <typename Call>
int32_t barrier(Call&& call) {
    // Maps std::bad_alloc to kDAEOutOfMemory, a CDAEError to its own code and anything else to
    // kDAEUnexpected, so a throw always comes back as a code.
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return kDAEOutOfMemory;
    } catch (const CDAEError& error) {
        return error.code;
    } catch (...) {
        return kDAEUnexpected;
    }
}

}  // namespace

int32_t InvokeGroupFunctionSafely(SGenFuncRetLong& packet) {
    // This inner barrier catches the operation's exceptions inside any guard and lock, so the
    // guard is destroyed and the section left on the normal path even when the operation throws.
    return barrier([&] { return packet.Execute(); });
}

int32_t InvokeGroupFunc(SGenFuncRetLong& packet, bool guard, bool lock) {
    Group* const group = gProcessGroup;
    // Checked before the outer barrier, so no lock or guard is taken when there is no group.
    if (!group) return kDAENoGroup;
    // Entering or leaving may throw in a derived group: that too ends here.
    return barrier([&] {
        // The level is read once into locked, so entering and leaving stay paired even if
        // SetDispatchLocking changes the level during the call.
        const bool locked = lock && gDispatchLockingLevel.load(std::memory_order_relaxed) != 0;
        if (locked) group->EnterCriticalSection();
        int32_t result;
        // The guard covers only the operation and is destroyed before the critical section is
        // left.
        if (guard) {
            DispatchScopeGuard scope(gDispatchGuardFlag);
            result = InvokeGroupFunctionSafely(packet);
        } else {
            result = InvokeGroupFunctionSafely(packet);
        }
        if (locked) group->LeaveCriticalSection();
        return result;
    });
}

namespace {

// Always answers true at any level; the other two compare the current level. For example, level 99
// locks Above98 rows but not Above99 rows. InvokeGroupFunc still skips the lock when the level is
// 0.
bool wantsLock(Lock rule) {
    const int32_t level = gDispatchLockingLevel.load(std::memory_order_relaxed);
    switch (rule) {
        case Lock::Above98: return level > 98;
        case Lock::Above99: return level > 99;
        case Lock::Always: break;
    }
    return true;
}

// The first refusal among the arguments, 0 when all may be passed on.
template <typename... K>
int32_t refusalOf(typename K::Host... args) {
    // The fold runs left to right and the ternary stops asking once refused is non-zero, so only
    // the first refusing argument's code is kept and later refusal checks are not run.
    int32_t refused = 0;
    ((refused = refused != 0 ? refused : K::refusal(args)), ...);
    return refused;
}

// Only run reads these rules, for the hand-written rows. Ordinary rows take theirs as template
// arguments, and the stub and unmapped entries only keep each index equal to its selector.
struct RoutineRule {
    Lock lock;
    Guard guard;
};

// Each row's lock and guard rule, by selector.
constexpr RoutineRule kRules[kSelectorCount] = {
#define ZRN_ROUTINE(selector, operation, lock, guard, ...) {Lock::lock, Guard::guard},
#define ZRN_SPECIAL ZRN_ROUTINE
#define ZRN_VALUE ZRN_ROUTINE
#define ZRN_STUB(selector, ...) {Lock::Always, Guard::None},
#define ZRN_UNMAPPED(selector) {Lock::Always, Guard::None},
#include "platform/protools/HostRoutines.def"
#undef ZRN_ROUTINE
#undef ZRN_SPECIAL
#undef ZRN_VALUE
#undef ZRN_STUB
#undef ZRN_UNMAPPED
};

// The rows must come in selector order, one per selector.
constexpr int kRowSelectors[] = {
#define ZRN_ROUTINE(selector, ...) selector,
#define ZRN_SPECIAL ZRN_ROUTINE
#define ZRN_VALUE ZRN_ROUTINE
#define ZRN_STUB ZRN_ROUTINE
#define ZRN_UNMAPPED(selector) selector,
#include "platform/protools/HostRoutines.def"
#undef ZRN_ROUTINE
#undef ZRN_SPECIAL
#undef ZRN_VALUE
#undef ZRN_STUB
#undef ZRN_UNMAPPED
};
// Row i must carry selector i, and there must be exactly kSelectorCount rows, so kRules, kKinds
// and kRoutines can be indexed by selector directly. A row out of order or a skipped selector
// fails the build.
constexpr bool rowsInSelectorOrder() {
    for (int i = 0; i < static_cast<int>(sizeof kRowSelectors / sizeof kRowSelectors[0]); ++i) {
        if (kRowSelectors[i] != i) return false;
    }
    return sizeof kRowSelectors / sizeof kRowSelectors[0] == kSelectorCount;
}
static_assert(rowsInSelectorOrder());

// ROUTINE, SPECIAL and VALUE rows all count as Implemented; only STUB and UNMAPPED rows differ.
constexpr RoutineKind kKinds[kSelectorCount] = {
#define ZRN_ROUTINE(selector, ...) RoutineKind::Implemented,
#define ZRN_SPECIAL ZRN_ROUTINE
#define ZRN_VALUE ZRN_ROUTINE
#define ZRN_STUB(selector, ...) RoutineKind::Stub,
#define ZRN_UNMAPPED(selector) RoutineKind::Unmapped,
#include "platform/protools/HostRoutines.def"
#undef ZRN_ROUTINE
#undef ZRN_SPECIAL
#undef ZRN_VALUE
#undef ZRN_STUB
#undef ZRN_UNMAPPED
};

// Runs a hand-written routine's packet under its row's rules.
template <int Selector>
int32_t run(SGenFuncRetLong& packet) {
    // The rule is read at compile time from the selector's own row, so a hand-written routine
    // takes the lock and guard that its .def row lists.
    constexpr RoutineRule rule = kRules[Selector];
    return InvokeGroupFunc(packet, rule.guard == Guard::Open, wantsLock(rule.lock));
}

// An ordinary row: the arguments in the host's order, converted by kind.
template <auto Member, Lock L, Guard G, typename... K>
int32_t GroupRoutine(typename K::Host... args) {
    // An ordinary row needs a group even when every argument would be accepted, and refusals are
    // checked before any argument is converted.
    if (!gProcessGroup) return kDAENoGroup;
    if (const int32_t refused = refusalOf<K...>(args...)) return refused;
    // The packet type follows from the kinds' Op types, and each host argument passes through its
    // kind's convert in host order.
    typename PacketFor<typename K::Op...>::type packet(Member, K::convert(args)...);
    return InvokeGroupFunc(packet, G == Guard::Open, wantsLock(L));
}

// Stubs touch nothing, except the one with arguments (selector 98), which
// clears the byte its last argument points to.
template <typename... K>
int32_t StubRoutine(typename K::Host... args) {
    // Refusals are checked before the write through the last argument; a stub never consults
    // gProcessGroup.
    if constexpr (sizeof...(K) > 0) {
        if (const int32_t refused = refusalOf<K...>(args...)) return refused;
        *std::get<sizeof...(K) - 1>(std::forward_as_tuple(args...)) = 0;
    }
    return kDAENoErr;
}

// ---- hand-written rows ---------------------------------------------------

int32_t Special14(HostCallbackProc procedure) {
    // In the base group, InstallHostCallbackProc stores into the process-wide gHostCallbackProc,
    // so the procedure is not tied to this group object.
    if (!gProcessGroup) return kDAENoGroup;
    S1ArgGroupFunc<HostCallbackProc> packet(&Group::InstallHostCallbackProc, procedure);
    return run<14>(packet);
}

int32_t Special38(void* reference) {
    if (!gProcessGroup) return kDAENoGroup;
    // The reference is kept on the group and copied into the payloads of host requests 10, 11 and
    // 17.
    S1ArgGroupFunc<void*> packet(&Group::SetHostReference, reference);
    return run<38>(packet);
}

// The operation takes the host's second and third arguments first.
int32_t Special59(uint32_t first, uint32_t typeID, uint32_t processID, uint32_t fourth, int16_t* out) {
    if (!gProcessGroup) return kDAENoGroup;
    // A null out is refused here because the packet passes it straight to the operation.
    if (!out) return kRefuseNull;
    // Host order (first, typeID, processID, fourth) becomes (typeID, processID, first, fourth);
    // typeID stays unsigned and the other three go through I32::convert.
    S5ArgGroupFunc<uint32_t, int32_t, int32_t, int32_t, int16_t*> packet(
        &Group::HandleSelector59, U32::convert(typeID), I32::convert(processID), I32::convert(first),
        I32::convert(fourth), out);
    return run<59>(packet);
}

// The value routines hand the host the operation's value, 0 on any error.
template <int Selector>
intptr_t valueRoutine(int32_t (Group::*adapter)(uint32_t, int32_t, int32_t, intptr_t*), uint32_t typeID,
                      uint32_t processID, uint32_t index) {
    // Value routines answer the value itself, not an error code, so a missing group and a failing
    // operation both read as 0 to the host.
    if (!gProcessGroup) return 0;
    intptr_t value = 0;
    S4ArgGroupFunc<uint32_t, int32_t, int32_t, intptr_t*> packet(adapter, U32::convert(typeID),
                                                                 I32::convert(processID), I32::convert(index), &value);
    // For example, if the adapter throws, barrier answers a non-zero code and the host gets 0
    // instead of whatever value holds.
    return run<Selector>(packet) == kDAENoErr ? value : 0;
}
intptr_t Special73(uint32_t typeID, uint32_t processID, uint32_t index) {
    return valueRoutine<73>(&Group::GetTDMAutoElems, typeID, processID, index);
}
intptr_t Special74(uint32_t typeID, uint32_t processID, uint32_t index) {
    return valueRoutine<74>(&Group::HandleSelector74, typeID, processID, index);
}

// Specifier rows: the leading arguments become a record on this stack.
int32_t Special90(uint32_t typeID, uint32_t processID, uint32_t index, uint32_t value, char* text, uint32_t width) {
    if (!gProcessGroup) return kDAENoGroup;
    // text is refused when null because the packet hands it to the operation as the output buffer.
    if (!text) return kRefuseNull;
    // The record lives in this frame and the packet carries its address, so it is valid only for
    // the duration of this call.
    Group::SControlSpecifier control{typeID, I32::convert(processID), I32::convert(index)};
    S4ArgGroupFunc<Group::SControlSpecifier*, int32_t, char*, int32_t> packet(
        static_cast<int32_t (Group::*)(Group::SControlSpecifier*, int32_t, char*, int32_t)>(&Group::GetValueString),
        &control, I32::convert(value), text, I32::convert(width));
    return run<90>(packet);
}

int32_t Special96(uint32_t typeID, uint32_t processID, uint32_t a, uint32_t b, uint32_t c, int16_t* out) {
    if (!gProcessGroup) return kDAENoGroup;
    if (!out) return kRefuseNull;
    // The host words a, b and c are narrowed to int16 into the record's values array in that
    // order, and the group's adapter unpacks them again.
    Group::SParamSpecifier param{typeID, I32::convert(processID), {I16::convert(a), I16::convert(b), I16::convert(c)}};
    S2ArgGroupFunc<Group::SParamSpecifier*, int16_t*> packet(
        static_cast<int32_t (Group::*)(Group::SParamSpecifier*, int16_t*)>(&Group::HandleSelector96), &param, out);
    return run<96>(packet);
}

int32_t Special97(uint32_t typeID, uint32_t processID, uint32_t a, uint32_t b, uint32_t c, uint32_t d, char* text) {
    if (!gProcessGroup) return kDAENoGroup;
    if (!text) return kRefuseNull;
    Group::SParamSpecifier param{typeID, I32::convert(processID), {I16::convert(a), I16::convert(b), I16::convert(c)}};
    // d travels outside the record as its own int16 argument, after the three packed values.
    S3ArgGroupFunc<Group::SParamSpecifier*, int16_t, char*> packet(
        static_cast<int32_t (Group::*)(Group::SParamSpecifier*, int16_t, char*)>(&Group::HandleSelector97), &param,
        I16::convert(d), text);
    return run<97>(packet);
}

int32_t Special121(uint32_t typeID, uint32_t processID, uint32_t tableType, uint32_t perPage, uint32_t page,
                   uint32_t position) {
    if (!gProcessGroup) return kDAENoGroup;
    // There is no null check because every argument is a number; tableType is passed unconverted,
    // while the other three are narrowed to int16.
    Group::SProcessSpecifier process{typeID, I32::convert(processID)};
    S5ArgGroupFunc<Group::SProcessSpecifier*, uint32_t, int16_t, int16_t, int16_t> packet(
        static_cast<int32_t (Group::*)(Group::SProcessSpecifier*, uint32_t, int16_t, int16_t, int16_t)>(
            &Group::GetControlForPage),
        &process, tableType, I16::convert(perPage), I16::convert(page), I16::convert(position));
    return run<121>(packet);
}

int32_t Special131(uint32_t typeID, uint32_t processID, uint32_t index, char* name, uint32_t length,
                   uint32_t tableType, int16_t* flag) {
    if (!gProcessGroup) return kDAENoGroup;
    // Both outputs are required; either one being null refuses the whole call.
    if (!name || !flag) return kRefuseNull;
    Group::SControlSpecifier control{typeID, I32::convert(processID), I32::convert(index)};
    S5ArgGroupFunc<Group::SControlSpecifier*, char*, int32_t, uint32_t, int16_t*> packet(
        static_cast<int32_t (Group::*)(Group::SControlSpecifier*, char*, int32_t, uint32_t, int16_t*)>(
            &Group::GetControlNameOfLength),
        &control, name, I32::convert(length), tableType, flag);
    return run<131>(packet);
}

// (a, b, c, d): input channels, output channels, input format, output format.
int32_t Special138(SFicPlugInSpec* plugInSpec, uint32_t kind, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    if (!gProcessGroup) return kDAENoGroup;
    if (!plugInSpec) return kRefuseNull;
    // Each stem record is built from the format first and the channel count second, so a pairs
    // with c for the input and b pairs with d for the output.
    Group::SStemSpecifier input{I32::convert(c), I32::convert(a)};
    Group::SStemSpecifier output{I32::convert(d), I32::convert(b)};
    S4ArgGroupFunc<SFicPlugInSpec*, int32_t, Group::SStemSpecifier*, Group::SStemSpecifier*> packet(
        static_cast<int32_t (Group::*)(SFicPlugInSpec*, int32_t, Group::SStemSpecifier*, Group::SStemSpecifier*)>(
            &Group::FindTypeForStems),
        plugInSpec, I32::convert(kind), &input, &output);
    return run<138>(packet);
}

int32_t Special175(uint32_t typeID, uint32_t processID, uint32_t index, char* text, int32_t* value) {
    if (!gProcessGroup) return kDAENoGroup;
    // Both addresses are required; either one being null refuses the call before any packet is
    // built.
    if (!text || !value) return kRefuseNull;
    Group::SControlSpecifier control{typeID, I32::convert(processID), I32::convert(index)};
    S3ArgGroupFunc<Group::SControlSpecifier*, char*, int32_t*> packet(
        static_cast<int32_t (Group::*)(Group::SControlSpecifier*, char*, int32_t*)>(&Group::GetValueFromString),
        &control, text, value);
    return run<175>(packet);
}

// Each hand-written routine has the host-side type its row lists.
template <typename Result, typename... K>
using RoutineType = Result (*)(typename K::Host...);
#define ZRN_ROUTINE(...)
// Each SPECIAL or VALUE row's hand-written function must have exactly the host signature that its
// kinds describe, with ErrorResult or ValueResult as the result, so a mismatch on either side
// fails the build.
#define ZRN_SPECIAL(selector, operation, lock, guard, ...) \
    static_assert(std::is_same_v<decltype(&Special##selector), RoutineType<ErrorResult, __VA_ARGS__>>);
#define ZRN_VALUE(selector, operation, lock, guard, ...) \
    static_assert(std::is_same_v<decltype(&Special##selector), RoutineType<ValueResult, __VA_ARGS__>>);
#define ZRN_STUB(...)
#define ZRN_UNMAPPED(...)
#include "platform/protools/HostRoutines.def"
#undef ZRN_ROUTINE
#undef ZRN_SPECIAL
#undef ZRN_VALUE
#undef ZRN_STUB
#undef ZRN_UNMAPPED

template <typename F>
HostRoutine asRoutine(F function) {
    // Every entry is stored as the single HostRoutine pointer type, so each must be called back
    // through its own real signature.
    return reinterpret_cast<HostRoutine>(function);
}

// Unmapped selectors hold null, which GetRoutineDescriptor reports as unknown; __VA_OPT__ drops
// the comma for an ordinary row with no argument kinds.
const HostRoutine kRoutines[kSelectorCount] = {
#define ZRN_ROUTINE(selector, operation, lock, guard, ...) \
    asRoutine(&GroupRoutine<&Group::operation, Lock::lock, Guard::guard __VA_OPT__(, ) __VA_ARGS__>),
#define ZRN_SPECIAL(selector, ...) asRoutine(&Special##selector),
#define ZRN_VALUE ZRN_SPECIAL
#define ZRN_STUB(selector, ...) asRoutine(&StubRoutine<__VA_ARGS__>),
#define ZRN_UNMAPPED(selector) nullptr,
#include "platform/protools/HostRoutines.def"
#undef ZRN_ROUTINE
#undef ZRN_SPECIAL
#undef ZRN_VALUE
#undef ZRN_STUB
#undef ZRN_UNMAPPED
};

}  // namespace

int32_t GetRoutineDescriptor(uint32_t selector, HostRoutine* routine) {
    if (!routine) return kDAENilValue;
    *routine = nullptr;
    // routine is already null at this point, so a failed lookup leaves null behind. For example,
    // selector 500 or an unmapped selector answers kDAEUnknownSelector with null stored.
    if (selector >= kSelectorCount || !kRoutines[selector]) return kDAEUnknownSelector;
    *routine = kRoutines[selector];
    return kDAENoErr;
}

RoutineKind GetRoutineKind(uint32_t selector) {
    // A selector past the table reads as Unmapped instead of indexing out of range.
    return selector < kSelectorCount ? kKinds[selector] : RoutineKind::Unmapped;
}

namespace {
// Held exactly as given: neither accessor retains or releases the bundle.
mac::CFBundleRef gPlugInBundleRef = nullptr;
}

// Setting null makes the next opening UsePlugInResourceFile throw.
void SetPlugInBundleRef(mac::CFBundleRef bundle) { gPlugInBundleRef = bundle; }
mac::CFBundleRef GetPlugInBundleRef() { return gPlugInBundleRef; }
