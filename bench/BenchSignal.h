// The busy stereo input every benchmark renders: two sines a little apart
// with some deterministic noise, so that delays, filters and trackers all
// have work to do.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

inline void fillBenchInput(std::vector<float>& left, std::vector<float>& right, uint32_t seed) {
    for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 8) * (1.0f / 16777216.0f) - 0.5f;
        left[i] = 0.5f * std::sin(0.0627f * static_cast<float>(i)) + 0.1f * noise;
        right[i] = 0.5f * std::sin(0.0411f * static_cast<float>(i)) - 0.1f * noise;
    }
}
