#pragma once

#include <cstdint>

namespace engine {

// splitmix64's output step: a well-mixed 64-bit value of z (a bijection).
constexpr uint64_t Mix64(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// One draw of splitmix64: steps the state by the golden-ratio increment and mixes it.
constexpr uint64_t SplitMix64(uint64_t& state) { return Mix64(state += 0x9E3779B97F4A7C15ull); }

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
