#pragma once

#include "tools/worldgen/WorldLayout.h"

#include <nlohmann/json.hpp>

#include <string>

namespace worldgen {

// The world layout as "world/layout.json": the grid, the streamer's lists,
// the start base and, per chunk, its files, scenes and placed things.
// Lengths are metres (to the centimetre), angles degrees, rotations Euler (x, y, z),
// vectors arrays [x, y, z] (or [x, z] for sizes on the ground).
//
//   Version, Seed, ChunksPerRow, ChunkRows, ChunkCount, ChunkSize, SamplesPerSide,
//   CellSize, WorldSize [x, z], WaterLevel (the river's flat surface),
//   GroundTypes: the names of the ".ground" values 0.., in order
//   StartBase: ChunkIndex, Center, Size [x, z] of the flat area,
//              CarPads [{Position, Rotation, Size [width, length]}] (cars face -Z)
//   Streaming: chunkSceneNames, treeSceneNames, environmentSceneNames,
//              dirtSceneNames, chunkCenters (y = 0), by chunk index
//   Chunks [{Index, Name, Row, Column, Center, Origin (world position of height
//            sample 0, 0), Heightfield, GroundMap (paths in the content folder),
//            DirtScene, TreeScene, EnvironmentScene, MinHeight, MaxHeight,
//            Trees, Rocks, Props: [{Kind, Position, Rotation, Scale, Collider}],
//            MudPatches: [{Kind "Mud" or "Snow", Position, Rotation, Size [x, z]}],
//            Water: [{Position (y = WaterLevel), Size [x, z]}]}]
//   Collider: {Shape "Box", Center, Size} | {Shape "Sphere", Center, Radius} |
//             {Shape "Capsule", Center, Radius, Height (along Y, caps included)},
//             in the object's own frame, before its Scale.
// Kinds: trees "Pine", "Birch"; rocks "Boulder" (Position is its centre),
// "Slab"; props "Fence", "Sign", "Shed", "Garage", "Office", "FuelStation".
class LayoutJson {
public:
    static nlohmann::ordered_json ToJson(const WorldLayout& layout);
    // The streamer's authored lists under its field names, by chunk index; the
    // centres written by point. The layout's "Streaming" and the world scene's
    // streamer both hold them.
    static nlohmann::ordered_json StreamerLists(const WorldLayout& layout, nlohmann::ordered_json (*point)(engine::Vector3));
    // Indented down to the records of one placed thing, which stay on one line each.
    static std::string Dump(const nlohmann::ordered_json& json);
};

} // namespace worldgen
