#pragma once

#include "tools/worldgen/WorldGenerator.h"

#include "engine/render/RgbaImage.h"

namespace worldgen {

// A top-down map of the world: ground types shaded by the relief, water,
// trees, rocks, buildings, car pads and the chunk grid. One pixel per height
// sample; +X to the right, +Z up.
class WorldPreview {
public:
    static engine::RgbaImage Render(const GeneratedWorld& world);
};

} // namespace worldgen
