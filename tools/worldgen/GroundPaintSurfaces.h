#pragma once

#include "tools/worldgen/WorldGenerator.h"
#include "tools/worldgen/WorldLayout.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace worldgen {

// The deformable ground of the dirt scenes: each mud or snow patch is a
// surface object on layer 10 ("Mud") with
//   - a drawn mesh that lies on the terrain (3 cm above it) with the ground
//     material, its texture coordinates 0..1 across the patch, so the
//     surface's ground map covers it once, and its vertex alpha the patch's
//     Cover (the material blends, so the rim fades into the terrain);
//   - a trigger mesh collider of the same grid, the patch's depth below the
//     terrain: the terrain carries the wheels, and a probe cast down from a
//     wheel finds the mud's bottom that far below the ground it stands on,
//     with the texture coordinate of the point under it;
//   - GroundPaint (kind, depth, torque loss, resistance curve, stamp) and
//     SnowBuffer (tracks fill up again).
// Deep and sticky on the low wet ground, shallow on field tracks and in
// puddles, soft and shallower in the snow of the high part.
class GroundPaintSurfaces {
public:
    struct Tuning {
        float depth = 0.2f;              // the collider below the terrain, metres
        float maxEffectiveDepth = 0.5f;
        float maxMotorTorqueReduction = 0.5f;
        float fillTime = 1.0f;
        // Drawn with the wet mud of the low ground.
        bool wet = false;
    };
    static Tuning TuningFor(const MudPatch& patch);

    // The surface object of patch `index` of the chunk; ids from nextId.
    static nlohmann::ordered_json PatchObject(const ChunkLayout& chunk, size_t index, const std::function<int()>& nextId);
    // "dirt/<chunk>/<kind>_<index>": the drawn mesh; + "_collider" for the collider's.
    static std::string MeshName(const ChunkLayout& chunk, size_t index);
    // Writes every patch's drawn mesh (".mesh") and collider mesh (".json")
    // under root; false when a file cannot be written.
    static bool WriteMeshes(const GeneratedWorld& world, const std::string& root);

    // How much of the patch shows at a world point (x, z): 1 within it,
    // falling smoothly to 0 across a rim of a few metres whose line wanders,
    // with rounded corners, so that the patch blends into the ground around
    // it instead of ending in a straight edge. 0 outside the rectangle.
    static float Cover(const MudPatch& patch, double x, double z);
    // The width of the soft rim, metres.
    static float RimWidth(const MudPatch& patch);

    // Grid spacing of the meshes, metres.
    static constexpr float Spacing = 1.0f;
    static constexpr float LiftAboveTerrain = 0.03f;
    // Map texels a side (the pool's maps) and the stamp picture's side, for the stamp's scale.
    static constexpr int MapSide = 512;
    static constexpr int StampSide = 32;
};

} // namespace worldgen
