#pragma once

#include "tools/worldgen/WorldGenerator.h"

#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace worldgen {

// The water surfaces of a chunk as one mesh in world space: the river's
// open water at the water level, and puddles lying in the lowest part of
// some mud patches. Each vertex's colour alpha is the water's depth there
// (metres over 4, 0..1), which the water shader turns into its tint and
// opacity.
class WaterMeshes {
public:
    // "water/<chunk>": the mesh asset of a chunk's water.
    static std::string MeshName(const ChunkLayout& chunk);
    // True when the chunk has any water to draw.
    static bool HasWater(const ChunkLayout& chunk);
    // Null when the chunk has none.
    static std::shared_ptr<engine::Mesh> Build(const ChunkLayout& chunk, const engine::HeightfieldData& world,
                                               float waterLevel);
    static bool Write(const GeneratedWorld& world, const std::string& folder);
    // Which of the chunk's mud patches hold a puddle.
    static bool HasPuddle(const MudPatch& patch, int index);
    static constexpr float DepthScale = 4.0f;
};

} // namespace worldgen
