// The table slot of a virtual member function, for tests that pin the
// order of operations a host calls by slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Itanium C++ ABI: a pointer to a virtual member holds 1 + the slot's byte
// offset in the table.
template <typename F>
size_t slotOf(F function) {
    uintptr_t raw = 0;
    std::memcpy(&raw, &function, sizeof raw);
    return (raw - 1) / sizeof(void*);
}
