// How long a test waits for a state it needs (a window to show, a child
// program to answer) before it fails: a safety net for something that never
// gets there, never a pace, so a loaded machine does not fail a test that
// would have passed.
#pragma once

#include <chrono>

constexpr std::chrono::seconds kWaitBound{60};
