#include "engine/render/TerrainBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace engine;

namespace {

float Sum(const TerrainWeights& w) { return std::accumulate(w.begin(), w.end(), 0.0f); }

struct BlendCase {
    const char* what;
    TerrainBlendInput in;
    TerrainWeights expected;
};

// The terrain's layers as each rule moves them: authored weights first,
// wetness, height, steepness, then the ground map churning base and track
// into wet ground. Snow: high ground from 40 m, full at 50 m.
TEST(TerrainBlend, EachRuleMovesItsShareAndTheWeightsSumToOne) {
    TerrainBlendSettings s;
    s.highStart = 40.0f;
    s.highFull = 50.0f;
    const float cos60 = 0.5f;  // a 60 degree face: steepness 0.5
    const BlendCase cases[] = {
        {"plain grass", {Color(1, 0, 0, 0), 0.0f, 1.0f, 0.0f, 1.0f}, {1, 0, 0, 0, 0}},
        {"authored weights normalised", {Color(2, 2, 0, 0), 0.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 0.5f, 0, 0, 0}},
        {"nothing authored reads as base", {Color(0, 0, 0, 0), 0.0f, 1.0f, 0.0f, 1.0f}, {1, 0, 0, 0, 0}},
        {"a wet track is mud", {Color(0, 1, 0, 0), 1.0f, 1.0f, 0.0f, 1.0f}, {0, 0, 0, 0, 1}},
        {"half wet", {Color(0, 1, 0, 0), 0.5f, 1.0f, 0.0f, 1.0f}, {0, 0.5f, 0, 0, 0.5f}},
        {"high flat grass is snow", {Color(1, 0, 0, 0), 0.0f, 1.0f, 60.0f, 1.0f}, {0, 0, 0, 1, 0}},
        {"halfway up the snow line", {Color(1, 0, 0, 0), 0.0f, 1.0f, 45.0f, 1.0f}, {0.5f, 0, 0, 0.5f, 0}},
        {"a cliff is rock, high or low", {Color(1, 0, 0, 0), 0.0f, cos60, 60.0f, 1.0f}, {0, 0, 1, 0, 0}},
        {"a steep mud bank is rock", {Color(0, 1, 0, 0), 1.0f, cos60, 0.0f, 1.0f}, {0, 0, 1, 0, 0}},
        {"churned grass is mud", {Color(1, 0, 0, 0), 0.0f, 1.0f, 0.0f, 0.0f}, {0, 0, 0, 0, 1}},
        {"half churned track", {Color(0, 1, 0, 0), 0.0f, 1.0f, 0.0f, 0.5f}, {0, 0.5f, 0, 0, 0.5f}},
        {"trodden snow stays snow", {Color(0, 0, 0, 1), 0.0f, 1.0f, 0.0f, 0.0f}, {0, 0, 0, 1, 0}},
        {"bad numbers fall back", {Color(NAN, 1, 0, 0), NAN, NAN, NAN, INFINITY}, {0, 1, 0, 0, 0}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TerrainWeights w = TerrainBlend::Weights(c.in, s);
        EXPECT_NEAR(Sum(w), 1.0f, 1e-5f);
        for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.expected[i], 1e-4f) << "layer " << i;
    }
}

// Steepness blends in between its start and full values and never undoes
// itself: rock only grows as the ground tilts; gentle ground has none.
TEST(TerrainBlend, RockGrowsSmoothlyWithSteepness) {
    const TerrainBlendSettings s;
    float last = -1.0f;
    for (int degrees = 0; degrees <= 90; degrees += 2) {
        const float ny = std::cos(static_cast<float>(degrees) * 3.14159265f / 180.0f);
        const float rock = TerrainBlend::Weights({Color(1, 0, 0, 0), 0.0f, ny, 0.0f, 1.0f}, s)[2];
        EXPECT_GE(rock, last - 1e-6f) << degrees;
        if (degrees <= 35) {
            EXPECT_EQ(rock, 0.0f) << degrees;
        }
        if (degrees >= 52) {
            EXPECT_EQ(rock, 1.0f) << degrees;
        }
        last = rock;
    }
}

} // namespace
