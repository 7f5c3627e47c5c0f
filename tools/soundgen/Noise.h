#pragma once

#include "engine/math/Random.h"

#include <cstdint>

namespace soundgen {

// Seeded white noise and uniform draws; the same seed gives the same sound everywhere.
class Noise {
public:
    explicit Noise(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    uint32_t Next() { return static_cast<uint32_t>(engine::SplitMix64(state) >> 32); }
    // [0, 1)
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // [-1, 1)
    float White() { return Unit() * 2.0f - 1.0f; }
    int Index(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint64_t state;
};

} // namespace soundgen
