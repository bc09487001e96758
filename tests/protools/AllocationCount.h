// The product tests' program counts every allocation made through
// operator new, so a test can tell that a call allocated nothing.
#pragma once

#include <cstdint>

// Allocations so far, on any thread.
uint64_t allocationCount();

// How many allocations `call` made (the test runs no other thread meanwhile).
template <class Call>
uint64_t allocationsIn(const Call& call) {
    const uint64_t before = allocationCount();
    call();
    return allocationCount() - before;
}
