/*
 * Generates repeatable random numbers from four 32-bit words of state. Seed fills them from two
 * splitmix64 draws, and the public draws go through NextUInt, which advances the state, so results
 * depend on the order of calls.
 */
#include "engine/math/Random.h"

namespace engine {

namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
} // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s[0] = static_cast<uint32_t>(a);
    s[1] = static_cast<uint32_t>(a >> 32);
    s[2] = static_cast<uint32_t>(b);
    s[3] = static_cast<uint32_t>(b >> 32);
    // From an all-zero state the generator would return 0 forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

uint32_t Random::NextUInt() {
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below; the order of these updates defines the sequence.
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// Keeps 24 bits, which a float holds exactly, so the largest result stays below 1.
float Random::NextFloat() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

double Random::NextDouble() {
    // 27 high and 26 low bits make the 53 a double can hold.
    uint64_t hi = NextUInt() >> 5, lo = NextUInt() >> 6;
    return static_cast<double>(hi * 67108864ull + lo) * (1.0 / 9007199254740992.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Inclusive of both ends: draw on 2^24 + 1 steps.
    double t = static_cast<double>(NextUInt() % 16777217u) / 16777216.0;
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span between two ints can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

int Random::Next(int n) { return n > 0 ? Range(0, n) : 0; }

Random& Random::Shared() {
    static Random r(0x5EEDull);
    return r;
}

} // namespace engine
