#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldgen/WorldPlan.h"

#include "engine/terrain/SurfaceMap.h"
#include "engine/terrain/HeightfieldData.h"

#include <vector>

namespace worldgen {

// The whole world's terrain as one grid of samples (chunks are windows of it,
// so neighbouring chunks share their edge samples exactly), with the distances
// to roads and river the placement needs and the ground types.
class WorldTerrain {
public:
    explicit WorldTerrain(const WorldPlan& plan);

    const engine::HeightfieldData& Heights() const { return heights; }
    const engine::SurfaceMap& Ground() const { return ground; }

    float Height(double x, double z) const {
        return heights.SampleHeight(static_cast<float>(x), static_cast<float>(z));
    }
    // Values of the nearest sample.
    float SlopeDegrees(double x, double z) const { return slope[NearestSample(x, z)]; }
    float RoadDistance(double x, double z) const { return roadDistance[NearestSample(x, z)]; }

    // Levels an oriented rectangle (centre x, z; yaw in degrees turning +Z
    // toward +X; sizeX along its own X) to the mean height under it, rounded
    // to centimetres, and eases the ground over `skirt` metres around it back
    // to its own height (never the road's surface or the start base, which
    // are graded already); the slopes follow. Returns the level's height.
    float LevelPad(double x, double z, double yaw, double sizeX, double sizeZ, double skirt);

    // Sets the ground type of every sample: the terrain's own kinds first, then
    // the mud and snow patches on top (never under water).
    void PaintGround(const std::vector<MudPatch>& patches);

    engine::HeightfieldData ChunkHeights(int chunkIndex) const;
    engine::SurfaceMap ChunkGround(int chunkIndex) const;
    // Open water of one chunk as rectangles along X strips of 10 m.
    std::vector<WaterArea> ChunkWater(int chunkIndex) const;

private:
    size_t NearestSample(double x, double z) const;
    void RasterRoads();
    // Slopes of the samples in [x0, x1] x [z0, z1] from the heights.
    void UpdateSlopes(int x0, int z0, int x1, int z1);
    template <class Fn>
    void ForEachSample(Fn fn);
    template <class T>
    std::vector<T> ChunkWindow(const std::vector<T>& values, int chunkIndex) const;

    const WorldPlan& plan;
    engine::HeightfieldData heights;
    engine::SurfaceMap ground;
    std::vector<float> slope;
    std::vector<float> roadDistance;
    std::vector<float> roadHeight;
    std::vector<float> riverDistance;
};

} // namespace worldgen
