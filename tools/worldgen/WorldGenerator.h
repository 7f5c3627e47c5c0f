#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldgen/WorldSettings.h"

#include "engine/terrain/SurfaceMap.h"
#include "engine/terrain/HeightfieldData.h"

#include <vector>

namespace worldgen {

// Everything the generator makes, in memory.
struct GeneratedWorld {
    WorldLayout layout;
    std::vector<engine::HeightfieldData> chunkHeights; // one per chunk, by index
    std::vector<engine::SurfaceMap> chunkGround;    // one per chunk, by index
    engine::HeightfieldData worldHeights;             // the whole world as one field
    engine::SurfaceMap worldGround;
};

// Builds the world from its settings. The same settings give the same world,
// byte for byte, on every run.
class WorldGenerator {
public:
    static GeneratedWorld Generate(const WorldSettings& settings);
    // The chunk whose square holds the point (edges belong to the higher
    // chunk; points outside are clamped to the grid).
    static int ChunkIndexAt(const WorldSettings& settings, float x, float z);
};

} // namespace worldgen
