#pragma once

// The scene of both physics benchmarks, so that the component layer's cost
// (bench_physics_components) is measured on the very world step that
// bench_physics_bodies times: a heightfield of 257 x 257 samples a metre
// apart, gently rolling, and 300 crates dropped in a grid and left to settle.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <vector>

namespace bench {

constexpr int YardSamples = 257;
// Where sample (0, 0) lies: the yard is centred on the origin.
constexpr engine::Vector3 YardOrigin{-128, 0, -128};
constexpr int Crates = 300;
constexpr engine::Vector3 CrateSize{1.0f, 0.6f, 1.4f};
constexpr float CrateMass = 20.0f;
// Steps run before timing, for the crates to come to rest.
constexpr int SettleSteps = 500;

// The heights, row by row (z outer, x inner).
inline std::vector<float> YardHeights() {
    std::vector<float> heights;
    for (int z = 0; z < YardSamples; ++z)
        for (int x = 0; x < YardSamples; ++x) heights.push_back(1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f));
    return heights;
}

inline engine::Vector3 CratePosition(int i) { return {(i % 20) * 3.0f - 30.0f, 4.0f, (i / 20) * 3.0f - 22.0f}; }
inline engine::Quaternion CrateRotation(int i) { return engine::Quaternion::Euler(0, i * 17.0f, 0); }

} // namespace bench
