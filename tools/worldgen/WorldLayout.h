#pragma once

#include "tools/worldgen/WorldSettings.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace worldgen {

// A collider in the object's own frame (the object's Scale applies on top).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    engine::Vector3 center;              // offset from the object's position
    engine::Vector3 size{1.0f, 1.0f, 1.0f}; // box edge lengths
    float radius = 0.5f;                 // sphere and capsule
    float height = 2.0f;                 // capsule, end to end along Y, caps included
};

// A tree, rock or prop. position is where the object stands (the foot of a
// trunk, the bottom centre of a box prop, the centre of a boulder); yaw turns
// it about Y in degrees.
struct PlacedObject {
    std::string kind;
    engine::Vector3 position;
    float yaw = 0.0f;
    float scale = 1.0f;
    ColliderShape collider;
    // False for ground cover (grass, bushes): drawn, no collider.
    bool solid = true;
};

// A patch of deformable ground: an oriented rectangle on the terrain,
// size.x along its own X and size.y along its own Z.
struct MudPatch {
    std::string kind; // "Mud" or "Snow"
    engine::Vector3 position;
    engine::Vector2 size;
    float yaw = 0.0f;
};

// An axis-aligned rectangle of open water at the water level.
struct WaterArea {
    engine::Vector3 position; // centre, y = water level
    engine::Vector2 size;     // x, z extents
};

struct CarPad {
    engine::Vector3 position;
    float yaw = 0.0f;
    engine::Vector2 size; // width, length
};

struct StartBase {
    int chunkIndex = 0;
    engine::Vector3 center;
    engine::Vector2 size; // x, z extents of the flat area
    std::vector<CarPad> carPads;
};

struct ChunkLayout {
    int index = 0;
    int row = 0;
    int column = 0;
    std::string name;
    std::string dirtScene;
    std::string treeScene;
    std::string environmentScene;
    // On the grid with y = 0 for every chunk, so the streamer's nearest-centre
    // test (a 3D distance) picks the chunk whose square holds the point.
    engine::Vector3 center;
    engine::Vector3 origin; // world position of height sample (0, 0)
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    std::vector<PlacedObject> trees;
    std::vector<PlacedObject> rocks;
    std::vector<PlacedObject> props;
    // Grass tufts and bushes: drawn only (not in the layout file).
    std::vector<PlacedObject> cover;
    std::vector<MudPatch> mudPatches;
    std::vector<WaterArea> water;
};

// A waypoint of the navigation graph: on the ground, with the indexes of the
// waypoints reachable from it.
struct NavigationNode {
    engine::Vector3 position;
    std::vector<int> neighbors;
};

// A zone of the world scene (ZonePlan's table) standing on the terrain.
struct PlacedZone {
    std::string id;
    std::string kind; // the zone component's type name
    engine::Vector3 position;
    float radius = 6.0f;
    int region = 0;
};

struct WorldLayout {
    WorldSettings settings;
    float waterLevel = 0.0f;
    StartBase startBase;
    std::vector<ChunkLayout> chunks;
    std::vector<NavigationNode> navigationNodes;
    std::vector<PlacedZone> zones;
};

} // namespace worldgen
