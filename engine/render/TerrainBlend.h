#pragma once

#include "engine/math/Color.h"

#include <array>

namespace engine {

// How the terrain shader mixes its five layers at a point; the shader runs
// the same steps (keep the two alike). The layers have roles, not names:
// 0 the base ground, 1 the track, 2 the steep face, 3 the high ground, 4 the
// wet ground. The authored surface weights come first, then
// - wetness turns that share of the track layer into the wet layer,
// - height above highStart (full at highFull) turns base and track into the
//   high layer, on ground no steeper than highMaxSteepness,
// - steepness (1 - the normal's y) from steepStart (full at steepFull)
//   turns everything into the steep layer,
// - the ground map (1 untouched, 0 fully churned) turns base and track into
//   the wet layer where wheels and feet worked it (high ground stays, and
//   the shader only shades it darker there).
struct TerrainBlendSettings {
    float steepStart = 0.22f;   // about 39 degrees
    float steepFull = 0.36f;    // about 50 degrees
    float highStart = 1.0e6f;   // no high ground unless a material sets it
    float highFull = 1.0e6f + 1.0f;
    float highMaxSteepness = 0.3f;
};

struct TerrainBlendInput {
    Color surface{1, 0, 0, 0};  // authored weights of layers 0..3
    float wet = 0.0f;            // 0..1 of layer 1 that is wet
    float normalY = 1.0f;        // of the surface normal
    float height = 0.0f;         // world metres
    float groundMap = 1.0f;      // "_GroundMap" texel
};

using TerrainWeights = std::array<float, 5>;

class TerrainBlend {
public:
    // Weights of layers 0..4, each 0..1, summing to 1.
    static TerrainWeights Weights(const TerrainBlendInput& in, const TerrainBlendSettings& settings = {});
    static float SmoothStep(float edge0, float edge1, float x);
};

} // namespace engine
