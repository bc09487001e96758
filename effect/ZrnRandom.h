// The effect's own random numbers. A plug-in shares the C library's
// generator with its host and every other plug-in in the process, so it
// never seeds or draws from it; each instance keeps this one instead.
// Any thread may draw (the state advances atomically); it never allocates
// or locks.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

class ZrnRandom {
public:
    // Seeded from the system's entropy source, mixed with the clock and the
    // instance's address so that two instances made at once differ even
    // where that source is missing.
    ZrnRandom() : state(initialSeed(this)) {}
    explicit ZrnRandom(uint64_t seed) : state(seed) {}

    // Restarts the sequence; two generators given one seed draw alike.
    void reseed(uint64_t seed) { state.store(seed, std::memory_order_relaxed); }

    // 31 random bits, 0 to 2^31 - 1 (the range the randomize button and the
    // chunk's random byte were designed around).
    uint32_t next31() { return static_cast<uint32_t>(next64() >> 33); }
    // A float in [0, 1].
    float nextUnit() { return static_cast<float>(next31()) * 0x1p-31f; }

private:
    // SplitMix64: a Weyl sequence through a strong mixing function, so each
    // draw is one atomic add.
    uint64_t next64() {
        uint64_t z = state.fetch_add(kGolden, std::memory_order_relaxed) + kGolden;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    static uint64_t initialSeed(const void* self) {
        uint64_t seed = static_cast<uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        seed ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(self)) * kGolden;
        try {
            std::random_device device;
            seed ^= (static_cast<uint64_t>(device()) << 32) | device();
        } catch (...) {
            // No entropy source: the clock and the address still differ.
        }
        return seed;
    }

    static constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
    std::atomic<uint64_t> state;
};
