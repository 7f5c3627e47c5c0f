#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

// How a terrain draws one surface index of a SurfaceMap: the weights of the
// terrain shader's first four layers (r, g, b, a), a brightness for the
// second layer (uv2.x) and how much of the second layer turns into the
// fifth, the wet one (uv2.y, 0..1).
struct TerrainSurface {
    Color weights{1, 0, 0, 0};
    float brightness = 1.0f;
    float wet = 0.0f;
};

// The surfaces the terrain meshes draw, by index. The engine names none: the
// game fills the table with its own surfaces at start-up; an index nobody set
// draws as the first layer at brightness 1.
class TerrainSurfaces {
public:
    static void Set(uint8_t index, TerrainSurface surface);
    static const TerrainSurface& Get(uint8_t index);
    // Every index back to the first layer.
    static void Clear();
};

} // namespace engine
