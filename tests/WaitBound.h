// How long a test waits for a state it needs (a window to show, a child
// program to answer) before it fails: a safety net for something that never
// gets there, never a pace, so a loaded machine does not fail a test that
// would have passed.
#pragma once

#include <chrono>
#include <thread>

constexpr std::chrono::seconds kWaitBound{60};

// Asks `reached` until it answers true, every 10 ms, for at most kWaitBound;
// answers its last answer. For states another process brings about.
template <typename Reached>
bool waitUntil(Reached reached) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    while (!reached()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
