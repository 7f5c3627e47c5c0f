#pragma once

#include "tools/worldgen/Occupancy.h"
#include "tools/worldgen/WorldLayout.h"
#include "tools/worldgen/WorldPlan.h"
#include "tools/worldgen/WorldTerrain.h"

#include "engine/math/Random.h"

#include <cstdint>
#include <vector>

namespace worldgen {

// Places the world's things on the terrain, deterministically: every choice
// comes from a random source seeded by the world seed and the grid cell, so
// the result does not depend on the order of the work. Call the steps in the
// order below; each keeps clear of what the earlier ones placed.
class ObjectPlacer {
public:
    // Buildings level the terrain under them, so the placer changes it.
    ObjectPlacer(const WorldPlan& plan, WorldTerrain& terrain);

    // The start base: car pads, buildings, its fence and the gate sign.
    StartBase PlaceStartBase(std::vector<PlacedObject>& props);
    // Mud on the roads and in the low ground, snow on the far hills.
    std::vector<MudPatch> PlaceMudPatches();
    // Field fences along the roads, a shed per field, signs at junctions and the ford.
    std::vector<PlacedObject> PlaceRoadsideProps();
    std::vector<PlacedObject> PlaceRocks();
    std::vector<PlacedObject> PlaceTrees();
    // A hamlet by the road in a field away from the base: houses, a barn, a
    // shed and a water tower (ObjectPlacerCover.cpp).
    std::vector<PlacedObject> PlaceVillage();
    // Grass tufts in meadows and along the verges, bushes at the edges of the
    // woods: drawn only, no colliders, nothing else keeps clear of them.
    std::vector<PlacedObject> PlaceGroundCover() const;

    // Object kinds and their colliders in the object's own frame.
    static ColliderShape ColliderFor(const std::string& kind);

private:
    template <class Fn>
    void ForEachCell(double cellSize, uint64_t feature, Fn fn);
    engine::Random RandomFor(uint64_t feature, int64_t a, int64_t b) const;
    // Open ground: inside the world, off roads, base and water, not taken.
    bool IsClear(double x, double z, double radius) const;
    bool TryAddPatch(std::vector<MudPatch>& out, const char* kind, double x, double z, double sizeX, double sizeZ,
                     double yaw);
    PlacedObject Make(const std::string& kind, double x, double z, double yaw, double scale, double lift) const;
    // Lowest ground under a box prop's footprint, so no corner floats.
    float LowestUnder(double x, double z, double yaw, double sizeX, double sizeZ) const;
    // Metres around a building's yard over which the ground eases back to its own slope.
    static constexpr double PadSkirt = 5.0;
    void AddBox(std::vector<PlacedObject>& out, const std::string& kind, double x, double z, double yaw);

    const WorldPlan& plan;
    WorldTerrain& terrain;
    Occupancy occupancy;
    Noise meadows;
};

} // namespace worldgen
