#pragma once

#include "tools/worldgen/WorldLayout.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace worldgen {

// The four scenes of one chunk, in the engine's scene-file format:
//   "Chunk_NN"       the terrain: a root at the heightfield's origin on layer 8
//                    ("Ground") with a TerrainCollider and the drawn Terrain
//   "Chunk_NN_Dirt"  a root holding "Dirts", one deformable surface per mud or
//                    snow patch on layer 10 ("Mud"), see GroundPaintSurfaces
//   "Chunk_NN_Trees" one object per tree with its capsule on layer 9 ("Anchor"),
//                    and the grass and bushes (drawn only)
//   "Chunk_NN_Env"   rocks on layer 9 and props on layer 0, each with its
//                    collider, and the chunk's water on layer 4 ("Water")
// Placed things are children of a root at the world origin, so their local
// pose is their world pose; each carries its collider. Kinds drawn many times
// (trees, bushes, grass, rocks, fences) are drawn by one MeshInstances group
// per kind; the rest (buildings, signs) by their generated mesh as a child.
class ChunkScenes {
public:
    struct SceneFile {
        std::string name;
        nlohmann::ordered_json json;
    };
    static std::vector<SceneFile> Build(const ChunkLayout& chunk);

    static nlohmann::ordered_json Terrain(const ChunkLayout& chunk);
    static nlohmann::ordered_json Dirt(const ChunkLayout& chunk);
    static nlohmann::ordered_json Trees(const ChunkLayout& chunk);
    static nlohmann::ordered_json Environment(const ChunkLayout& chunk);
};

} // namespace worldgen
