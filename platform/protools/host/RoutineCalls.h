// The simulated host's typed calls: one type per row of the routine table
// (platform/protools/HostRoutines.def), named after its operation (stubs:
// Stub<selector>), that casts the routine the plug-in handed out to the
// row's own type and calls it with the row's argument kinds.
#pragma once

#include <cstdint>

#include "platform/protools/ProToolsAbi.h"
#include "platform/protools/RoutineKinds.h"

namespace protools::host {

enum class RowKind : uint8_t { Implemented, Stub, Unmapped };

template <uint32_t Selector, typename Result, typename... K>
struct TypedCall {
    static constexpr uint32_t selector = Selector;
    using Routine = Result (*)(typename K::Host...);
    static Result call(HostRoutine routine, typename K::Host... args) {
        return reinterpret_cast<Routine>(routine)(args...);
    }
};

namespace calls {
using namespace protools::routine;
#define ZRN_ROUTINE(selector, operation, lock, guard, ...) \
    using operation = TypedCall<selector, ErrorResult __VA_OPT__(, ) __VA_ARGS__>;
#define ZRN_SPECIAL ZRN_ROUTINE
#define ZRN_VALUE(selector, operation, lock, guard, ...) using operation = TypedCall<selector, ValueResult, __VA_ARGS__>;
#define ZRN_STUB(selector, ...) using Stub##selector = TypedCall<selector, ErrorResult __VA_OPT__(, ) __VA_ARGS__>;
#define ZRN_UNMAPPED(selector)
#include "platform/protools/HostRoutines.def"
#undef ZRN_ROUTINE
#undef ZRN_SPECIAL
#undef ZRN_VALUE
#undef ZRN_STUB
#undef ZRN_UNMAPPED
}  // namespace calls

// What the table says of each selector, as the host expects it.
inline constexpr RowKind kRowKinds[kSelectorCount] = {
#define ZRN_ROUTINE(selector, ...) RowKind::Implemented,
#define ZRN_SPECIAL ZRN_ROUTINE
#define ZRN_VALUE ZRN_ROUTINE
#define ZRN_STUB(selector, ...) RowKind::Stub,
#define ZRN_UNMAPPED(selector) RowKind::Unmapped,
#include "platform/protools/HostRoutines.def"
#undef ZRN_ROUTINE
#undef ZRN_SPECIAL
#undef ZRN_VALUE
#undef ZRN_STUB
#undef ZRN_UNMAPPED
};

}  // namespace protools::host
