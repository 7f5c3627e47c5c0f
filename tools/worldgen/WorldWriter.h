#pragma once

#include "tools/worldgen/WorldGenerator.h"

#include <string>

namespace worldgen {

// Writes a generated world into a content folder:
//   terrain/Chunk_NN.height, terrain/Chunk_NN.ground  (engine/physics formats)
//   world/layout.json, world/world-map.png
//   scenes/Chunk_NN.json and its layers _Dirt, _Trees, _Env (see ChunkScenes)
//   scenes/GameWorld.json (see WorldScene)
class WorldWriter {
public:
    // Logs an error and returns false when a file cannot be written.
    static bool Write(const GeneratedWorld& world, const std::string& folder);
};

} // namespace worldgen
