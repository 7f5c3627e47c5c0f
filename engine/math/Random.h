#pragma once

#include <cstdint>

namespace engine {

// A seedable random source (xoshiro128**-style state). Deterministic for a
// given seed on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull);

    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // [0, 1)
    float NextFloat();
    double NextDouble();
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [0, n) for n > 0, else 0.
    int Next(int n);

    // Process-wide source used where the game calls for "a random value".
    static Random& Shared();

private:
    uint32_t s[4];
};

} // namespace engine
