/*
 * Shapes one height grid for the whole world and derives slopes, ground types and per-chunk
 * windows from it. The constructor runs the shaping passes in a fixed order, each editing the
 * heights left by the one before: hills and valley, roads, river channel, start base. The
 * distances to river and roads stored on the way serve the later passes, pad levelling and
 * painting. LevelPad edits heights and slopes afterwards, while PaintGround reads both, so pads
 * belong before painting. The chunk methods only copy from the grid and show its state at the time
 * of the call.
 */
#include "tools/worldgen/WorldTerrain.h"

#include "game/core/GroundTypes.h"

#include "tools/worldgen/GroundPaintSurfaces.h"
#include "tools/worldgen/Shaping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace worldgen {

using game::GroundType;
using engine::Vector2;

namespace {

constexpr double RoadBand = 7.0; // metres beside the road eased toward its level

// Two passes of a moving average along the road, so it climbs evenly.
void SmoothProfile(std::vector<float>& profile) {
    // Points averaged on each side, so up to 17 in all. Near the ends the window is cut short:
    // point 0 averages points 0 to 8. The point itself is counted too, so n is at least 1.
    const int window = 8;
    for (int pass = 0; pass < 2; ++pass) {
        // Averages go to a separate buffer, so a pass does not read values it has already
        // smoothed.
        std::vector<float> out(profile.size());
        for (size_t i = 0; i < profile.size(); ++i) {
            double sum = 0.0;
            int n = 0;
            for (int k = -window; k <= window; ++k) {
                auto j = static_cast<long>(i) + k;
                if (j < 0 || j >= static_cast<long>(profile.size())) continue;
                sum += profile[static_cast<size_t>(j)];
                ++n;
            }
            out[i] = static_cast<float>(sum / n);
        }
        profile.swap(out);
    }
}

} // namespace

// Calls fn with the row-major index and the world x and z of the sample. The grid's size and cell
// size must be set first; the same index fits the heights, slopes, distances and ground types.
template <class Fn>
void WorldTerrain::ForEachSample(Fn fn) {
    const double cell = heights.cellSize;
    for (int z = 0; z < heights.samplesZ; ++z)
        for (int x = 0; x < heights.samplesX; ++x)
            fn(static_cast<size_t>(z) * heights.samplesX + x, x * cell, z * cell);
}

// Keeps a reference to the plan, which later calls still read, so the plan must outlive this
// object.
WorldTerrain::WorldTerrain(const WorldPlan& plan_) : plan(plan_) {
    const WorldSettings& s = plan.Settings();
    heights.samplesX = s.WorldSamplesX();
    heights.samplesZ = s.WorldSamplesZ();
    heights.cellSize = s.CellSize();
    const size_t count = static_cast<size_t>(heights.samplesX) * heights.samplesZ;
    heights.heights.resize(count);
    riverDistance.resize(count);
    const double w = WorldPlan::WaterLevel;

    // Hills, pulled down into a wide valley along the river.
    ForEachSample([&](size_t i, double x, double z) {
        double d = plan.RiverDistance(x, z);
        riverDistance[i] = static_cast<float>(d);
        // The valley floor lies about 1.2 above the water, varied a little by the detail noise. It
        // takes over fully near the river and fades out by 80 metres from it.
        double floor = w + 1.2 + 0.25 * plan.Detail(x, z);
        heights.heights[i] = static_cast<float>(Lerp(plan.NaturalHeight(x, z), floor, SmoothStep(80.0, 18.0, d)));
    });

    // Roads: graded to an even climb, the ground beside them eased to their level.
    RasterRoads();
    ForEachSample([&](size_t i, double, double) {
        double d = roadDistance[i];
        // Samples that no road came near still hold a road height of 0 and a huge distance;
        // leaving here keeps them from being pulled down to 0.
        if (d >= WorldPlan::RoadHalfWidth + RoadBand) return;
        // The road's level holds in full to half a metre past its edge, then fades out across the
        // rest of the band.
        double t = SmoothStep(WorldPlan::RoadHalfWidth + RoadBand, WorldPlan::RoadHalfWidth + 0.5, d);
        heights.heights[i] = static_cast<float>(Lerp(heights.heights[i], roadHeight[i], t));
    });

    // The channel, shallow where a road fords it, with banks rising from the water.
    ForEachSample([&](size_t i, double, double) {
        double d = riverDistance[i];
        const double hw = WorldPlan::RiverHalfWidth;
        double target;
        if (d < hw) {
            // Ford depth applies up to 8 metres from a road's centre line and full river depth
            // from 22 metres on.
            double depth = Lerp(WorldPlan::FordDepth, WorldPlan::RiverDepth, SmoothStep(8.0, 22.0, roadDistance[i]));
            // A parabola across the bed: full depth at the centre line, three quarters of it
            // halfway out, and zero at the edge, where it meets the bank's ramp at water level.
            target = w - depth * (1.0 - (d / hw) * (d / hw));
        } else {
            // The bank's ramp climbs 0.35 per metre, so 10 metres past the edge the ground may
            // stand at most 3.5 above the water.
            target = w + (d - hw) * 0.35;
        }
        // Taking the minimum means this pass only lowers ground. It runs after the road pass so
        // that a road crossing the river dips into the ford instead of damming the channel.
        heights.heights[i] = std::min(heights.heights[i], static_cast<float>(target));
    });

    // The start base: exactly flat inside, easing out into the hills around it.
    ForEachSample([&](size_t i, double x, double z) {
        // Zero or less means inside the base. This pass comes last so that neither road nor river
        // can disturb the flat area.
        double d = plan.BaseDistance(x, z);
        if (d <= 0.0)
            heights.heights[i] = static_cast<float>(WorldPlan::BaseHeight);
        else if (d < WorldPlan::BaseBlend)
            heights.heights[i] = static_cast<float>(
                Lerp(heights.heights[i], WorldPlan::BaseHeight, SmoothStep(WorldPlan::BaseBlend, 0.0, d)));
    });
    heights.UpdateBounds();

    slope.resize(count);
    UpdateSlopes(0, 0, heights.samplesX - 1, heights.samplesZ - 1);

    ground.samplesX = heights.samplesX;
    ground.samplesZ = heights.samplesZ;
    ground.surfaces.assign(count, static_cast<uint8_t>(GroundType::Grass));
}

// Central differences give the gradient, and its arctangent the slope in degrees. With cells of
// 1.25, a rise of 2.5 between the two neighbours along x is a gradient of 1, or 45 degrees. The
// range is inclusive and clipped to the grid, so callers may pass bounds that run past its edges.
void WorldTerrain::UpdateSlopes(int fromX, int fromZ, int toX, int toZ) {
    for (int z = std::max(fromZ, 0); z <= std::min(toZ, heights.samplesZ - 1); ++z) {
        for (int x = std::max(fromX, 0); x <= std::min(toX, heights.samplesX - 1); ++x) {
            // On the world's border one neighbour is missing, so the difference spans one cell
            // instead of two; the divisor below follows the actual span.
            int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, heights.samplesX - 1);
            int z0 = std::max(z - 1, 0), z1 = std::min(z + 1, heights.samplesZ - 1);
            double gx = (heights.At(x1, z) - heights.At(x0, z)) / ((x1 - x0) * heights.cellSize);
            double gz = (heights.At(x, z1) - heights.At(x, z0)) / ((z1 - z0) * heights.cellSize);
            slope[static_cast<size_t>(z) * heights.samplesX + x] =
                static_cast<float>(std::atan(std::sqrt(gx * gx + gz * gz)) * 180.0 / std::numbers::pi);
        }
    }
}

// The mean is taken before any height is written, so it describes the ground as earlier pads left
// it. Ground types stay as they are, even where the slope changes.
float WorldTerrain::LevelPad(double x, double z, double yaw, double sizeX, double sizeZ, double skirt) {
    const double a = yaw * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double hx = 0.5 * sizeX, hz = 0.5 * sizeZ;
    // Outside distance of a world point from the rectangle (0 inside).
    auto outside = [&](double px, double pz) {
        const double dx = px - x, dz = pz - z;
        // Turns the world offset into the rectangle's own axes. At yaw 90 a point 3 metres along
        // world +X gets lz = 3, so it lies along the pad's own Z.
        const double lx = dx * c - dz * s, lz = dx * s + dz * c;
        return std::hypot(std::max(std::abs(lx) - hx, 0.0), std::max(std::abs(lz) - hz, 0.0));
    };
    const double cell = heights.cellSize;
    // Half the diagonal plus the skirt covers the pad at any yaw: a 6 by 8 pad with a skirt of 2
    // needs 5 + 2 = 7 metres.
    const double reach = std::hypot(hx, hz) + skirt;
    const int x0 = std::max(0, static_cast<int>(std::floor((x - reach) / cell)));
    const int x1 = std::min(heights.samplesX - 1, static_cast<int>(std::ceil((x + reach) / cell)));
    const int z0 = std::max(0, static_cast<int>(std::floor((z - reach) / cell)));
    const int z1 = std::min(heights.samplesZ - 1, static_cast<int>(std::ceil((z + reach) / cell)));
    // The mean of the ground under it, on a half-metre grid over the rectangle.
    double sum = 0.0;
    int n = 0;
    // Rounding up keeps the spacing at half a metre or less: 3.2 metres give 7 steps of about
    // 0.46. At least one step is taken, so a zero size cannot lead to a division by zero.
    const int stepsX = std::max(1, static_cast<int>(std::ceil(sizeX / 0.5))), stepsZ = std::max(1, static_cast<int>(std::ceil(sizeZ / 0.5)));
    for (int j = 0; j <= stepsZ; ++j)
        for (int i = 0; i <= stepsX; ++i) {
            const double lx = (static_cast<double>(i) / stepsX - 0.5) * sizeX, lz = (static_cast<double>(j) / stepsZ - 0.5) * sizeZ;
            // The inverse of the rotation in the lambda above, from the pad's axes back to world
            // coordinates.
            sum += Height(x + lx * c + lz * s, z - lx * s + lz * c);
            ++n;
        }
    const float level = static_cast<float>(std::round(sum / n * 100.0) / 100.0);
    for (int iz = z0; iz <= z1; ++iz)
        for (int ix = x0; ix <= x1; ++ix) {
            const size_t i = static_cast<size_t>(iz) * heights.samplesX + ix;
            const double px = ix * cell, pz = iz * cell;
            const double d = outside(px, pz);
            if (d >= skirt) continue;
            // These samples keep their height even under the pad, though they did count toward the
            // mean. The returned level therefore need not match the ground there.
            if (plan.BaseDistance(px, pz) <= 0.0 || roadDistance[i] < WorldPlan::RoadHalfWidth + 0.5) continue;
            // A cell's corner within the rectangle is exactly level; the skirt eases out.
            const double t = d <= 0.0 ? 1.0 : SmoothStep(skirt, 0.0, d);
            heights.heights[i] = static_cast<float>(Lerp(heights.heights[i], level, t));
        }
    heights.UpdateBounds();
    // A slope reads the samples on either side, so those one step outside the edited range change
    // as well.
    UpdateSlopes(x0 - 1, z0 - 1, x1 + 1, z1 + 1);
    return level;
}

// Stores for samples near a road the distance to its centre line and the smoothed road height at
// the closest point. Distances are dependable only up to the reach; farther out they may be too
// large or stay at the maximum. No heights are written here, so one road's profile does not depend
// on another's.
void WorldTerrain::RasterRoads() {
    const size_t count = heights.heights.size();
    roadDistance.assign(count, std::numeric_limits<float>::max());
    roadHeight.assign(count, 0.0f);
    const double reach = WorldPlan::RoadHalfWidth + RoadBand;
    const double cell = heights.cellSize;
    for (const RoadPath& road : plan.Roads()) {
        const auto& pts = road.Points();
        std::vector<float> profile(pts.size());
        // Road points are two-dimensional: their y is the world's z.
        for (size_t i = 0; i < pts.size(); ++i) profile[i] = Height(pts[i].x, pts[i].y);
        SmoothProfile(profile);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vector2 a = pts[i], b = pts[i + 1];
            Vector2 ab = b - a;
            // Two coinciding points would give a length of zero; the small floor avoids dividing
            // by it, and t becomes 0.
            float len2 = std::max(ab.SqrMagnitude(), 1e-6f);
            int x0 = std::max(0, static_cast<int>(std::floor((std::min(a.x, b.x) - reach) / cell)));
            int x1 = std::min(heights.samplesX - 1, static_cast<int>(std::ceil((std::max(a.x, b.x) + reach) / cell)));
            int z0 = std::max(0, static_cast<int>(std::floor((std::min(a.y, b.y) - reach) / cell)));
            int z1 = std::min(heights.samplesZ - 1, static_cast<int>(std::ceil((std::max(a.y, b.y) + reach) / cell)));
            for (int z = z0; z <= z1; ++z) {
                for (int x = x0; x <= x1; ++x) {
                    Vector2 p{static_cast<float>(x * cell), static_cast<float>(z * cell)};
                    // The closest point on the segment, as a fraction from a to b; clamping keeps
                    // it from running past either end.
                    float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
                    float d = Vector2::Distance(p, a + ab * t);
                    size_t k = static_cast<size_t>(z) * heights.samplesX + x;
                    // Where segments or roads overlap the nearest one sets the level, and on a tie
                    // the earlier one stays.
                    if (d < roadDistance[k]) {
                        roadDistance[k] = d;
                        // The climb is linear between points: with 10 at a and 12 at b, t = 0.25
                        // gives 10.5.
                        roadHeight[k] = profile[i] + (profile[i + 1] - profile[i]) * t;
                    }
                }
            }
        }
    }
}

// Positions outside the world give the closest border sample, so the index is valid for finite
// coordinates of ordinary size. With cells of 1.25, x = 3.0 is 2.4 cells and picks column 2.
size_t WorldTerrain::NearestSample(double x, double z) const {
    int ix = std::clamp(static_cast<int>(std::lround(x / heights.cellSize)), 0, heights.samplesX - 1);
    int iz = std::clamp(static_cast<int>(std::lround(z / heights.cellSize)), 0, heights.samplesZ - 1);
    return static_cast<size_t>(iz) * heights.samplesX + ix;
}

// Later rules override earlier ones: rock replaces snow, sand or road replaces both, and patches
// go over everything above water. Where patches overlap, the last in the list wins.
void WorldTerrain::PaintGround(const std::vector<MudPatch>& patches) {
    const double w = WorldPlan::WaterLevel;
    ForEachSample([&](size_t i, double x, double z) {
        double h = heights.heights[i];
        GroundType t = GroundType::Grass;
        // The edge rim does not count toward the snow line.
        if (plan.Farness(z) > 0.55 && h - plan.Rim(x, z) > WorldPlan::SnowLine + 2.5 * plan.Detail(x, z))
            t = GroundType::Snow;
        if (slope[i] > 32.0f) t = GroundType::Rock;
        // Sand is tested before the road, so a ford shows sand rather than dirt. The second
        // condition catches low ground farther out: 0.3 above the water is sand at 30 metres from
        // the river, but not at 45.
        if (riverDistance[i] < WorldPlan::RiverHalfWidth + 3.5 || (h < w + 0.4 && riverDistance[i] < 40.0))
            t = GroundType::Sand;
        else if (roadDistance[i] < WorldPlan::RoadHalfWidth || plan.BaseDistance(x, z) <= 1.0)
            t = GroundType::DirtRoad;
        ground.surfaces[i] = static_cast<uint8_t>(t);
    });
    const double cell = heights.cellSize;
    for (const MudPatch& p : patches) {
        // Patch kinds other than "Snow" are painted as mud.
        GroundType type = p.kind == "Snow" ? GroundType::Snow : GroundType::Mud;
        double yaw = p.yaw * std::numbers::pi / 180.0;
        // The patch's own axes as world x and z pairs, turned the same way as in LevelPad; size.x
        // runs along right and size.y along forward.
        double right[2] = {std::cos(yaw), -std::sin(yaw)}, forward[2] = {std::sin(yaw), std::cos(yaw)};
        double reach = 0.5 * std::hypot(p.size.x, p.size.y);
        int x0 = std::max(0, static_cast<int>(std::floor((p.position.x - reach) / cell)));
        int x1 = std::min(heights.samplesX - 1, static_cast<int>(std::ceil((p.position.x + reach) / cell)));
        int z0 = std::max(0, static_cast<int>(std::floor((p.position.z - reach) / cell)));
        int z1 = std::min(heights.samplesZ - 1, static_cast<int>(std::ceil((p.position.z + reach) / cell)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                double dx = x * cell - p.position.x, dz = z * cell - p.position.z;
                double u = dx * right[0] + dz * right[1], v = dx * forward[0] + dz * forward[1];
                if (std::abs(u) > 0.5 * p.size.x || std::abs(v) > 0.5 * p.size.y) continue;
                // The drawn patch fades out across its rim: the terrain's own
                // mud stops where the patch is half gone, so no straight edge shows.
                if (GroundPaintSurfaces::Cover(p, x * cell, z * cell) < 0.5f) continue;
                if (heights.At(x, z) < w) continue;
                ground.At(x, z) = static_cast<uint8_t>(type);
            }
        }
    }
}

// Copies a chunk's square from an array laid out like the world grid, row by row. The index is not
// checked and must be below the chunk count.
template <class T>
std::vector<T> WorldTerrain::ChunkWindow(const std::vector<T>& values, int chunkIndex) const {
    const WorldSettings& s = plan.Settings();
    // Windows start a whole number of cells apart but are one sample wider, so neighbours repeat
    // the shared edge. With 4 chunks per row and 128 cells, chunk 33 is column 1, row 8 and starts
    // at sample (128, 1024).
    int x0 = chunkIndex % s.chunksPerRow * s.CellsPerChunk(), z0 = chunkIndex / s.chunksPerRow * s.CellsPerChunk();
    std::vector<T> out;
    out.reserve(static_cast<size_t>(s.chunkSamples) * s.chunkSamples);
    for (int z = 0; z < s.chunkSamples; ++z) {
        auto rowStart = values.begin() + static_cast<long>(z0 + z) * heights.samplesX + x0;
        out.insert(out.end(), rowStart, rowStart + s.chunkSamples);
    }
    return out;
}

engine::HeightfieldData WorldTerrain::ChunkHeights(int chunkIndex) const {
    const WorldSettings& s = plan.Settings();
    engine::HeightfieldData d;
    d.samplesX = d.samplesZ = s.chunkSamples;
    d.cellSize = s.CellSize();
    // Only x and z move with the chunk; heights stay absolute, so the origin's y is 0.
    d.origin = {static_cast<float>(chunkIndex % s.chunksPerRow) * s.chunkSize, 0.0f,
                static_cast<float>(chunkIndex / s.chunksPerRow) * s.chunkSize};
    d.heights = ChunkWindow(heights.heights, chunkIndex);
    d.UpdateBounds();
    return d;
}

// Until PaintGround has run, this returns nothing but grass.
engine::SurfaceMap WorldTerrain::ChunkGround(int chunkIndex) const {
    engine::SurfaceMap m;
    m.samplesX = m.samplesZ = plan.Settings().chunkSamples;
    m.surfaces = ChunkWindow(ground.surfaces, chunkIndex);
    return m;
}

// Each strip yields at most one rectangle, from its first to its last row with a sample below the
// water level. Dry rows in between are covered too, and a fully dry strip adds nothing.
std::vector<WaterArea> WorldTerrain::ChunkWater(int chunkIndex) const {
    const WorldSettings& s = plan.Settings();
    int row = chunkIndex / s.chunksPerRow, column = chunkIndex % s.chunksPerRow;
    const int strip = 8; // cells, 10 m at the default size
    const float cell = heights.cellSize;
    const auto w = static_cast<float>(WorldPlan::WaterLevel);
    std::vector<WaterArea> areas;
    for (int sx = 0; sx < s.CellsPerChunk(); sx += strip) {
        int gx0 = column * s.CellsPerChunk() + sx;
        // Clips the last strip when the chunk's cell count is not a multiple of 8.
        int gx1 = std::min(gx0 + strip, (column + 1) * s.CellsPerChunk());
        int zMin = -1, zMax = -1;
        for (int z = row * s.CellsPerChunk(); z <= (row + 1) * s.CellsPerChunk(); ++z) {
            for (int x = gx0; x <= gx1; ++x) {
                if (heights.At(x, z) < w) {
                    if (zMin < 0) zMin = z;
                    zMax = z;
                    // One wet sample is enough to count the row.
                    break;
                }
            }
        }
        if (zMin < 0) continue;
        // One cell of margin so the surface meets the banks; clipped to the chunk.
        float chunkZ0 = static_cast<float>(row) * s.chunkSize, chunkZ1 = chunkZ0 + s.chunkSize;
        // With cells of 1.25 in row 0, wet rows 40 to 60 give z from 48.75 to 76.25.
        float z0 = std::max(chunkZ0, (zMin - 1) * cell), z1 = std::min(chunkZ1, (zMax + 1) * cell);
        float x0 = gx0 * cell, x1 = gx1 * cell;
        areas.push_back({{(x0 + x1) * 0.5f, w, (z0 + z1) * 0.5f}, {x1 - x0, z1 - z0}});
    }
    return areas;
}

} // namespace worldgen
