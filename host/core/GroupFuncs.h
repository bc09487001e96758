// Argument packets: a host routine puts the operation it calls (a pointer to
// a member of the group interface) and its arguments into one of these, on
// its own stack, and runs it through the exception barrier. Execute applies
// the member to the group gProcessGroup names at the time of the call.
// Nothing here allocates.
#pragma once

#include <cstdint>

#include "host/core/ProcessGroupInterface.h"

struct SGenFuncRetLong {
    virtual int32_t Execute() = 0;

protected:
    ~SGenFuncRetLong() = default;   // packets live on the stack, never deleted through here
};

struct S0ArgGroupFunc : SGenFuncRetLong {
    using Member = int32_t (CProcessGroupInterface::*)();
    explicit S0ArgGroupFunc(Member m) : member(m) {}
    int32_t Execute() override { return (gProcessGroup->*member)(); }
    Member member;
};

template <typename T1>
struct S1ArgGroupFunc : SGenFuncRetLong {
    using Member = int32_t (CProcessGroupInterface::*)(T1);
    S1ArgGroupFunc(Member m, T1 v1) : member(m), a1(v1) {}
    int32_t Execute() override { return (gProcessGroup->*member)(a1); }
    Member member;
    T1 a1;
};

template <typename T1, typename T2>
struct S2ArgGroupFunc : SGenFuncRetLong {
    using Member = int32_t (CProcessGroupInterface::*)(T1, T2);
    S2ArgGroupFunc(Member m, T1 v1, T2 v2) : member(m), a1(v1), a2(v2) {}
    int32_t Execute() override { return (gProcessGroup->*member)(a1, a2); }
    Member member;
    T1 a1;
    T2 a2;
};

template <typename T1, typename T2, typename T3>
struct S3ArgGroupFunc : SGenFuncRetLong {
    using Member = int32_t (CProcessGroupInterface::*)(T1, T2, T3);
    S3ArgGroupFunc(Member m, T1 v1, T2 v2, T3 v3) : member(m), a1(v1), a2(v2), a3(v3) {}
    int32_t Execute() override { return (gProcessGroup->*member)(a1, a2, a3); }
    Member member;
    T1 a1;
    T2 a2;
    T3 a3;
};

template <typename T1, typename T2, typename T3, typename T4>
struct S4ArgGroupFunc : SGenFuncRetLong {
    using Member = int32_t (CProcessGroupInterface::*)(T1, T2, T3, T4);
    S4ArgGroupFunc(Member m, T1 v1, T2 v2, T3 v3, T4 v4) : member(m), a1(v1), a2(v2), a3(v3), a4(v4) {}
    int32_t Execute() override { return (gProcessGroup->*member)(a1, a2, a3, a4); }
    Member member;
    T1 a1;
    T2 a2;
    T3 a3;
    T4 a4;
};

// Five and six arguments extend the four- and five-argument packets: they
// keep the inherited argument fields, add their last argument and a member
// of their own; the inherited members stay null and are never called.
template <typename T1, typename T2, typename T3, typename T4, typename T5>
struct S5ArgGroupFunc : S4ArgGroupFunc<T1, T2, T3, T4> {
    using Base = S4ArgGroupFunc<T1, T2, T3, T4>;
    using Member5 = int32_t (CProcessGroupInterface::*)(T1, T2, T3, T4, T5);
    S5ArgGroupFunc(Member5 m, T1 v1, T2 v2, T3 v3, T4 v4, T5 v5) : Base(nullptr, v1, v2, v3, v4), member5(m), a5(v5) {}
    int32_t Execute() override { return (gProcessGroup->*member5)(this->a1, this->a2, this->a3, this->a4, a5); }
    Member5 member5;
    T5 a5;
};

template <typename T1, typename T2, typename T3, typename T4, typename T5, typename T6>
struct S6ArgGroupFunc : S5ArgGroupFunc<T1, T2, T3, T4, T5> {
    using Base = S5ArgGroupFunc<T1, T2, T3, T4, T5>;
    using Member6 = int32_t (CProcessGroupInterface::*)(T1, T2, T3, T4, T5, T6);
    S6ArgGroupFunc(Member6 m, T1 v1, T2 v2, T3 v3, T4 v4, T5 v5, T6 v6)
        : Base(nullptr, v1, v2, v3, v4, v5), member6(m), a6(v6) {}
    int32_t Execute() override {
        return (gProcessGroup->*member6)(this->a1, this->a2, this->a3, this->a4, this->a5, a6);
    }
    Member6 member6;
    T6 a6;
};

// The packet type for an argument list.
template <typename... T>
struct PacketFor;
template <>
struct PacketFor<> { using type = S0ArgGroupFunc; };
template <typename T1>
struct PacketFor<T1> { using type = S1ArgGroupFunc<T1>; };
template <typename T1, typename T2>
struct PacketFor<T1, T2> { using type = S2ArgGroupFunc<T1, T2>; };
template <typename T1, typename T2, typename T3>
struct PacketFor<T1, T2, T3> { using type = S3ArgGroupFunc<T1, T2, T3>; };
template <typename T1, typename T2, typename T3, typename T4>
struct PacketFor<T1, T2, T3, T4> { using type = S4ArgGroupFunc<T1, T2, T3, T4>; };
template <typename T1, typename T2, typename T3, typename T4, typename T5>
struct PacketFor<T1, T2, T3, T4, T5> { using type = S5ArgGroupFunc<T1, T2, T3, T4, T5>; };
template <typename T1, typename T2, typename T3, typename T4, typename T5, typename T6>
struct PacketFor<T1, T2, T3, T4, T5, T6> { using type = S6ArgGroupFunc<T1, T2, T3, T4, T5, T6>; };

// The exception barrier: the packet's answer, or for an exception -9006
// (allocation failure), the CDAEError's code, or -7401 (anything else).
// Nothing escapes, nothing is logged.
int32_t InvokeGroupFunctionSafely(SGenFuncRetLong& packet);
