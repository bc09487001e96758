// How each argument of a host routine crosses the call, for both sides of
// it: the plug-in's routines (host/core/HostRoutines.cpp) and the simulated
// host's typed calls (platform/protools/host/). HostRoutines.def names one
// kind per argument.
//
// On x86-64 the host passes every number in a 32-bit word; the routine keeps
// the low 16 or 8 bits of short and byte arguments, turns a flag word into 0
// or 1, and passes addresses and a Point unchanged. `Host` is the type the
// host calls with, `Op` the type the group operation receives, and `convert`
// goes from one to the other. `refusal` is the answer for an argument the
// routine must not pass on (0: pass it on).
#pragma once

#include <cstdint>

#include "platform/protools/ProToolsAbi.h"

namespace protools::routine {

constexpr int32_t kRefuseNull = -7053;      // a needed address is null
constexpr int32_t kRefuseNullList = -9013;  // selectors 166 and 167

template <typename HostT, typename OpT>
struct WordKind {
    using Host = HostT;
    using Op = OpT;
    static constexpr int32_t refusal(Host) { return 0; }
};

// unsigned long and long: the whole word.
struct U32 : WordKind<uint32_t, uint32_t> {
    static constexpr Op convert(Host word) { return word; }
};
struct I32 : WordKind<uint32_t, int32_t> {
    static constexpr Op convert(Host word) { return static_cast<int32_t>(word); }
};
// short, char and unsigned char: the low bits, with or without their sign.
struct I16 : WordKind<uint32_t, int16_t> {
    static constexpr Op convert(Host word) { return static_cast<int16_t>(static_cast<uint16_t>(word)); }
};
struct I8 : WordKind<uint32_t, int8_t> {
    static constexpr Op convert(Host word) { return static_cast<int8_t>(static_cast<uint8_t>(word)); }
};
struct U8 : WordKind<uint32_t, uint8_t> {
    static constexpr Op convert(Host word) { return static_cast<uint8_t>(word); }
};
// A 32-bit Boolean: any non-zero word is 1.
struct Flag : WordKind<uint32_t, uint8_t> {
    static constexpr Op convert(Host word) { return word != 0 ? 1 : 0; }
};
// A pointer-sized word the plug-in keeps without reading through it (the
// host's connection records).
struct Word : WordKind<intptr_t, intptr_t> {
    static constexpr Op convert(Host word) { return word; }
};
struct Pt : WordKind<mac::Point, mac::Point> {
    static constexpr Op convert(Host point) { return point; }
};
struct Callback : WordKind<HostCallbackProc, HostCallbackProc> {
    static constexpr Op convert(Host procedure) { return procedure; }
};

// An address the operation reads or writes through: null is refused.
template <typename T, int32_t Refusal = kRefuseNull>
struct Ptr : WordKind<T*, T*> {
    static constexpr T* convert(T* pointer) { return pointer; }
    static constexpr int32_t refusal(T* pointer) { return pointer ? 0 : Refusal; }
};
// Selectors 166 and 167 refuse a null address with an answer of their own.
template <typename T>
using ListPtr = Ptr<T, kRefuseNullList>;
// An address for which null has a meaning of its own: passed on as it is.
template <typename T>
struct NullOk : WordKind<T*, T*> {
    static constexpr T* convert(T* pointer) { return pointer; }
};

// The answer of a routine: a host error code, or for the two value routines
// (selectors 73 and 74) a pointer-sized value.
using ErrorResult = int32_t;
using ValueResult = intptr_t;

// The lock a routine asks for: always, or only above a dispatch locking level.
enum class Lock : uint8_t { Always, Above98, Above99 };
enum class Guard : uint8_t { Open, None };

}  // namespace protools::routine
