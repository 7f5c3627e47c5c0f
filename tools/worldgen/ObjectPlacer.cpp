/*
 * Places the start base, mud and snow patches, roadside props, rocks and trees on the terrain.
 * Each kind draws its spots from random streams keyed by feature and cell or road point, tests
 * them against the plan, the terrain and the occupancy map, and rounds what it keeps. The
 * occupancy map is shared by the Place methods: whatever is marked first holds its ground and
 * later things give way, so the order in which they are called shapes the world. AddBox also
 * levels the terrain, which changes the heights that later placements read.
 */
#include "tools/worldgen/ObjectPlacer.h"

#include "tools/worldgen/Shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldgen {

using engine::Vector2;
using engine::Vector3;

namespace {

// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr double Degrees = 180.0 / std::numbers::pi;

// Placed values are rounded to the same steps the JSON is written with, a centimetre or a tenth of
// a degree, so the layout in memory and on disk agree.
float Round(double v, double step) { return static_cast<float>(std::round(v / step) * step); }

// Yaw measured from +Z towards +X: (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) gives -90.
double Heading(Vector2 direction) { return std::atan2(direction.x, direction.y) * Degrees; }

// A quarter turn clockwise seen from above: heading +Z (0, 1), the right is +X (1, 0).
Vector2 RightOf(Vector2 direction) { return {direction.y, -direction.x}; }

// Feature ids keep the random streams of different kinds of things apart.
enum Feature : uint64_t {
    // The road's index is added to this id and to Fences, so the gap to the next id bounds how
    // many roads can have streams of their own.
    RoadPatches = 100,
    MarshPatches = 200,
    HollowPatches = 300,
    SnowPatches = 400,
    BogPatches = 450,
    Fences = 500,
    Rocks = 600,
    Trees = 700,
};

} // namespace

// The terrain is taken as non-const because AddBox reshapes it. Occupancy covers the whole world
// from the start and is empty until the Place methods mark it.
ObjectPlacer::ObjectPlacer(const WorldPlan& plan_, WorldTerrain& terrain_)
    : plan(plan_), terrain(terrain_), occupancy(plan_.Settings().WorldWidth(), plan_.Settings().WorldLength()),
      meadows(plan_.Settings().seed + 810) {}

// Shapes are given at scale 1 in the object's own frame. Boxes and capsules stand on the origin,
// with their centre at half height, while the spheres are centred on it. A name not listed gets a
// one metre cube. Box sizes also set the yard that AddBox levels, so changing one here changes the
// ground as well.
ColliderShape ObjectPlacer::ColliderFor(const std::string& kind) {
    using K = ColliderShape::Kind;
    auto box = [](float x, float y, float z) {
        return ColliderShape{K::Box, {0.0f, y * 0.5f, 0.0f}, {x, y, z}, 0.5f, 2.0f};
    };
    auto capsule = [](float radius, float height) {
        return ColliderShape{K::Capsule, {0.0f, height * 0.5f, 0.0f}, {1, 1, 1}, radius, height};
    };
    if (kind == "Pine") return capsule(0.28f, 9.0f);
    if (kind == "Birch") return capsule(0.2f, 7.5f);
    if (kind == "Boulder") return ColliderShape{K::Sphere, {}, {1, 1, 1}, 1.0f, 2.0f};
    // PlaceRocks repeats the 2.4 and 1.8 when it seats a slab, and its footprint factor comes from
    // them too; change them together.
    if (kind == "Slab") return box(2.4f, 1.2f, 1.8f);
    if (kind == "Fence") return box(4.0f, 1.2f, 0.12f);
    if (kind == "Sign") return box(0.12f, 2.2f, 1.0f);
    if (kind == "Shed") return box(6.0f, 3.5f, 5.0f);
    if (kind == "Garage") return box(26.0f, 6.0f, 12.0f);
    if (kind == "Office") return box(10.0f, 4.0f, 8.0f);
    if (kind == "FuelStation") return box(8.0f, 4.5f, 6.0f);
    if (kind == "Barn") return box(16.0f, 8.6f, 12.0f);
    if (kind == "House") return box(8.2f, 5.9f, 6.2f);
    if (kind == "WaterTower") return box(5.0f, 12.6f, 5.0f);
    if (kind == "Grass" || kind == "Bush") return ColliderShape{K::Sphere, {}, {1, 1, 1}, 0.5f, 1.0f};
    return box(1.0f, 1.0f, 1.0f);
}

// A fresh generator for each feature and cell. A cell that gives up early, or draws more numbers
// than before, does not shift the choices in any other cell.
engine::Random ObjectPlacer::RandomFor(uint64_t feature, int64_t a, int64_t b) const {
    return engine::Random(Noise::Hash(plan.Settings().seed + feature, a, b));
}

// Calls fn once per grid cell with the cell's generator and a jittered point in world metres. The
// generator has already given two numbers for the point, so fn carries on from the third.
template <class Fn>
void ObjectPlacer::ForEachCell(double cellSize, uint64_t feature, Fn fn) {
    const WorldSettings& s = plan.Settings();
    int cellsX = static_cast<int>(std::ceil(s.WorldWidth() / cellSize));
    int cellsZ = static_cast<int>(std::ceil(s.WorldLength() / cellSize));
    for (int cz = 0; cz < cellsZ; ++cz) {
        for (int cx = 0; cx < cellsX; ++cx) {
            engine::Random rng = RandomFor(feature, cx, cz);
            // Keeping to the middle 70 percent of the cell holds points of neighbouring cells at
            // least 0.3 of a cell apart: 1.8 m for the 6 m tree grid.
            double x = (cx + rng.Range(0.15f, 0.85f)) * cellSize;
            double z = (cz + rng.Range(0.15f, 0.85f)) * cellSize;
            // The cell count is rounded up, so the last cells can hang over the edge. A 100 m side
            // with 30 m cells has four columns, the last from 90 to 120 m.
            if (x >= s.WorldWidth() || z >= s.WorldLength()) continue;
            fn(rng, x, z);
        }
    }
}

// True if a circle of the given radius keeps its distance from the world's edge, base, roads,
// river and marked ground, and its centre is dry. The edge margin is a fixed 6 m to the centre,
// whatever the radius. Height is tested at the centre alone.
bool ObjectPlacer::IsClear(double x, double z, double radius) const {
    const WorldSettings& s = plan.Settings();
    const double margin = 6.0;
    if (x < margin || z < margin || x > s.WorldWidth() - margin || z > s.WorldLength() - margin) return false;
    if (plan.BaseDistance(x, z) <= radius + 4.0) return false;
    if (terrain.RoadDistance(x, z) <= WorldPlan::RoadHalfWidth + 1.0 + radius) return false;
    if (terrain.Height(x, z) < WorldPlan::WaterLevel + 0.3) return false;
    if (!occupancy.IsFree(x, z, radius)) return false;
    return plan.RiverDistance(x, z) > WorldPlan::RiverHalfWidth + 2.0 + radius;
}

// Builds the object without testing or marking the ground; callers do both where they need it. The
// lift is added to the ground height and may be negative to sink the object.
PlacedObject ObjectPlacer::Make(const std::string& kind, double x, double z, double yaw, double scale,
                                double lift) const {
    PlacedObject o;
    o.kind = kind;
    o.position.x = Round(x, 0.01);
    o.position.z = Round(z, 0.01);
    // Height is sampled at the rounded x and z, so it fits the point that is stored.
    o.position.y = Round(terrain.Height(o.position.x, o.position.z) + lift, 0.01);
    // fmod keeps the sign, so -90 stays -90 and becomes 270 on the next line.
    double y = std::fmod(yaw, 360.0);
    o.yaw = Round(y < 0.0 ? y + 360.0 : y, 0.1);
    // Rounding can reach the full turn, as 359.97 becomes 360.0, and this brings it back to 0.
    if (o.yaw >= 360.0f) o.yaw = 0.0f;
    o.scale = Round(scale, 0.01);
    o.collider = ColliderFor(kind);
    return o;
}

// Samples a three by three grid over the turned rectangle: its corners, edge middles and centre. A
// dip between those points is missed.
float ObjectPlacer::LowestUnder(double x, double z, double yaw, double sizeX, double sizeZ) const {
    double a = yaw / Degrees;
    // The rectangle's own axes on the ground: (rx, rz) along its X and (fx, fz) along its Z. At
    // yaw 0 they are +X and +Z, at 90 they are -Z and +X.
    double rx = std::cos(a), rz = -std::sin(a), fx = std::sin(a), fz = std::cos(a);
    float lowest = terrain.Height(x, z);
    for (int u = -1; u <= 1; ++u)
        for (int v = -1; v <= 1; ++v)
            lowest = std::min(lowest, terrain.Height(x + 0.5 * sizeX * u * rx + 0.5 * sizeZ * v * fx,
                                                     z + 0.5 * sizeX * u * rz + 0.5 * sizeZ * v * fz));
    return lowest;
}

// Placed without asking IsClear, so a caller that needs clear ground checks first. The height from
// Make is replaced by that of the levelled pad. A "Shed" of 6 by 5 m gets an 8 by 7 m pad.
void ObjectPlacer::AddBox(std::vector<PlacedObject>& out, const std::string& kind, double x, double z, double yaw) {
    PlacedObject o = Make(kind, x, z, yaw, 1.0, 0.0);
    // A level yard under the building (a metre wider than its walls), eased
    // into the slope around it: no wall is sunk into the hill or stands on air.
    o.position.y = Round(terrain.LevelPad(o.position.x, o.position.z, o.yaw, o.collider.size.x + 2.0,
                                          o.collider.size.z + 2.0, PadSkirt),
                         0.01);
    out.push_back(o);
    // Marks half a metre beyond each wall, less than the pad, so other things may stand on the
    // yard's rim.
    occupancy.MarkRect(o.position.x, o.position.z, o.yaw, o.collider.size.x + 1.0, o.collider.size.z + 1.0);
}

// Returns the base and adds its buildings, fence and sign to props. Positions are fixed offsets
// from the base's centre and are not tested for free ground.
StartBase ObjectPlacer::PlaceStartBase(std::vector<PlacedObject>& props) {
    StartBase base;
    Vector2 c = plan.BaseCenter(), half = plan.BaseHalfSize();
    const auto height = static_cast<float>(WorldPlan::BaseHeight);
    base.chunkIndex = plan.Settings().startChunkIndex;
    base.center = {c.x, height, c.y};
    // The plan keeps half extents, while the layout wants the full size.
    base.size = half * 2.0f;
    // Five pads in a row facing the gate (-Z), wide enough for the biggest truck.
    for (int i = 0; i < 5; ++i)
        base.carPads.push_back({{c.x + (i - 2) * 9.0f, height, c.y - 12.0f}, 180.0f, {5.0f, 9.0f}});

    AddBox(props, "Garage", c.x - 16.0, c.y + 25.0, 0.0);
    AddBox(props, "Office", c.x + 26.0, c.y + 26.0, 0.0);
    AddBox(props, "FuelStation", c.x - 32.0, c.y - 18.0, 0.0);

    // A fence just inside the edge, open at the gate where the road leaves.
    const double inset = 1.0, gateHalf = 14.0;
    double x0 = c.x - half.x + inset, x1 = c.x + half.x - inset, z0 = c.y - half.y + inset, z1 = c.y + half.y - inset;
    struct Side {
        double ax, az, bx, bz;
        bool gate;
    };
    // The sides run round the yard corner to corner, and the gate is on the -Z side, the way the
    // car pads face.
    const Side sides[] = {{x0, z0, x1, z0, true}, {x1, z0, x1, z1, false}, {x1, z1, x0, z1, false}, {x0, z1, x0, z0, false}};
    for (const Side& side : sides) {
        double length = std::hypot(side.bx - side.ax, side.bz - side.az);
        // Panels are 4 m long, and their number is rounded so that they fill the side evenly: 79 m
        // gives 20 panels, one every 3.95 m.
        int count = std::max(1, static_cast<int>(std::lround(length / 4.0)));
        // A fence's length lies along its own X while Heading turns +Z, hence the 90 degrees. A
        // side running towards +X has heading 90 and yaw 0.
        double yaw = Heading(Vector2(static_cast<float>(side.bx - side.ax), static_cast<float>(side.bz - side.az))) - 90.0;
        for (int k = 0; k < count; ++k) {
            double t = (k + 0.5) / count;
            double x = Lerp(side.ax, side.bx, t), z = Lerp(side.az, side.bz, t);
            // Tests the panel's centre. Half a panel can reach 2 m into the gap, so at least 12 m
            // stay open on either side of the middle.
            if (side.gate && std::abs(x - c.x) < gateHalf) continue;
            props.push_back(Make("Fence", x, z, yaw, 1.0, 0.0));
        }
    }
    props.push_back(Make("Sign", c.x + gateHalf + 2.0, c.y - half.y - 3.0, 90.0, 1.0, -0.1));
    return base;
}

// Adds a patch and marks its ground, or returns false and leaves both the list and the map as they
// were.
bool ObjectPlacer::TryAddPatch(std::vector<MudPatch>& out, const char* kind, double x, double z, double sizeX,
                               double sizeZ, double yaw) {
    const WorldSettings& s = plan.Settings();
    // Half the diagonal, so the circle holds the rectangle at any yaw: 12 by 16 m gives 10 m.
    double reach = 0.5 * std::hypot(sizeX, sizeZ);
    if (x < reach || z < reach || x > s.WorldWidth() - reach || z > s.WorldLength() - reach) return false;
    if (plan.BaseDistance(x, z) <= reach + 8.0) return false;
    if (!occupancy.IsFree(x, z, reach)) return false;
    double a = yaw / Degrees;
    double rx = std::cos(a), rz = -std::sin(a), fx = std::sin(a), fz = std::cos(a);
    // Dry and gentle all over: soft ground on a steep bank would be a trap, not a patch.
    for (int u = -1; u <= 1; ++u) {
        for (int v = -1; v <= 1; ++v) {
            double px = x + 0.5 * sizeX * u * rx + 0.5 * sizeZ * v * fx;
            double pz = z + 0.5 * sizeX * u * rz + 0.5 * sizeZ * v * fz;
            if (terrain.Height(px, pz) < WorldPlan::WaterLevel + 0.3 || terrain.SlopeDegrees(px, pz) > 25.0f)
                return false;
        }
    }
    MudPatch p;
    p.kind = kind;
    p.position.x = Round(x, 0.01);
    p.position.z = Round(z, 0.01);
    p.position.y = Round(terrain.Height(p.position.x, p.position.z), 0.01);
    p.size = {Round(sizeX, 0.01), Round(sizeZ, 0.01)};
    // The added turn keeps the result positive: a heading of -90 becomes 270 and then 90.
    double y = std::fmod(yaw + 360.0, 180.0); // a rectangle turned half a circle is the same rectangle
    p.yaw = Round(y, 0.1);
    // As 179.97 rounds up to 180.0, the range is closed again after rounding.
    if (p.yaw >= 180.0f) p.yaw = 0.0f;
    out.push_back(p);
    occupancy.MarkRect(p.position.x, p.position.z, p.yaw, p.size.x, p.size.y);
    return true;
}

// Runs from roads to marsh, bog, hollows and snowfields. TryAddPatch refuses marked ground, so
// where two kinds compete the earlier one wins; moving a block changes which.
std::vector<MudPatch> ObjectPlacer::PlaceMudPatches() {
    std::vector<MudPatch> patches;
    const double hw = WorldPlan::RiverHalfWidth;

    // On the roads: mud in the low stretches, snow on the far climbs.
    for (size_t r = 0; r < plan.Roads().size(); ++r) {
        const auto& pts = plan.Roads()[r].Points();
        // Tries one point in every 14, starting at the eighth, so the very start of a road stays
        // free.
        for (size_t i = 7; i < pts.size(); i += 14) {
            double x = pts[i].x, z = pts[i].y;
            if (plan.BaseDistance(x, z) < 70.0) continue;
            double river = plan.RiverDistance(x, z);
            if (river < hw + 12.0) continue; // keep the ford itself clear
            engine::Random rng = RandomFor(RoadPatches + r, static_cast<int64_t>(i), 0);
            bool snowy = plan.Farness(z) > 0.6 && terrain.Height(x, z) > WorldPlan::SnowLine - 8.0;
            // Snow has a fixed chance. Mud starts at 0.3 and rises near the river and in fields:
            // within 100 m of the river at full field weight it is 0.3 + 0.35 + 0.15 = 0.8.
            double chance = snowy ? 0.55 : 0.3 + (river < 100.0 ? 0.35 : 0.0) + 0.15 * plan.FieldWeight(x, z);
            if (rng.NextFloat() >= chance) continue;
            Vector2 dir = plan.Roads()[r].Direction(i);
            // Width, length and side are drawn in this order; swapping them gives other patches
            // for the same seed.
            double width = rng.Range(8.0f, 11.0f), length = rng.Range(12.0f, 22.0f), side = rng.Range(-1.0f, 1.0f);
            Vector2 right = RightOf(dir);
            TryAddPatch(patches, snowy ? "Snow" : "Mud", x + right.x * side, z + right.y * side, width, length,
                        Heading(dir));
        }
    }
    // Marsh on the valley floor beside the river.
    ForEachCell(30.0, MarshPatches, [&](engine::Random& rng, double x, double z) {
        double river = plan.RiverDistance(x, z);
        if (river < hw + 10.0 || river > 75.0 || terrain.SlopeDegrees(x, z) > 9.0f) return;
        if (rng.NextFloat() >= 0.7f) return;
        TryAddPatch(patches, "Mud", x, z, rng.Range(10.0f, 20.0f), rng.Range(10.0f, 20.0f), rng.Range(0.0f, 180.0f));
    });
    // The bog, soft nearly all over.
    ForEachCell(18.0, BogPatches, [&](engine::Random& rng, double x, double z) {
        if (plan.BogWeight(x, z) < 0.5 || rng.NextFloat() >= 0.85f) return;
        TryAddPatch(patches, "Mud", x, z, rng.Range(9.0f, 18.0f), rng.Range(9.0f, 18.0f), rng.Range(0.0f, 180.0f));
    });
    // Mud in the hollows of the near rows.
    ForEachCell(48.0, HollowPatches, [&](engine::Random& rng, double x, double z) {
        // Mud stops at the Farness where the snowfields below begin, so a spot can pass one of the
        // two tests but not both. The limits must move together.
        if (plan.Farness(z) > 0.6 || terrain.SlopeDegrees(x, z) > 7.0f) return;
        const double r = 18.0;
        // Compares the spot with the mean of four points 18 m away. If they average 10.2 m, the
        // spot must lie at 10.0 m or lower to count as a hollow.
        double around = (terrain.Height(x + r, z) + terrain.Height(x - r, z) + terrain.Height(x, z + r) +
                         terrain.Height(x, z - r)) * 0.25;
        if (terrain.Height(x, z) > around - 0.2) return;
        if (rng.NextFloat() >= 0.6f) return;
        TryAddPatch(patches, "Mud", x, z, rng.Range(8.0f, 16.0f), rng.Range(8.0f, 16.0f), rng.Range(0.0f, 180.0f));
    });
    // Snowfields on the gentle high ground of the far rows.
    ForEachCell(44.0, SnowPatches, [&](engine::Random& rng, double x, double z) {
        if (plan.Farness(z) <= 0.6 || terrain.Height(x, z) < WorldPlan::SnowLine - 2.0) return;
        if (terrain.SlopeDegrees(x, z) > 16.0f || rng.NextFloat() >= 0.6f) return;
        TryAddPatch(patches, "Snow", x, z, rng.Range(12.0f, 26.0f), rng.Range(12.0f, 26.0f), rng.Range(0.0f, 180.0f));
    });
    return patches;
}

// Fences come first, then sheds, then signs. Each marks its ground, so a shed or sign that would
// stand on a fence is dropped.
std::vector<PlacedObject> ObjectPlacer::PlaceRoadsideProps() {
    std::vector<PlacedObject> props;
    const auto& roads = plan.Roads();
    // Fences on both sides where a road runs through a field, with gaps.
    for (size_t r = 0; r < roads.size(); ++r) {
        const auto& pts = roads[r].Points();
        for (size_t i = 0; i < pts.size(); i += 2) {
            if (plan.FieldWeight(pts[i].x, pts[i].y) < 0.6 || plan.BaseDistance(pts[i].x, pts[i].y) < 20.0) continue;
            Vector2 dir = roads[r].Direction(i), right = RightOf(dir);
            for (int side = -1; side <= 1; side += 2) {
                // The side is part of the key, so the gaps on the left and right of a road fall
                // independently.
                engine::Random rng = RandomFor(Fences + r, static_cast<int64_t>(i), side);
                if (rng.NextFloat() >= 0.85f) continue;
                double x = pts[i].x + right.x * 7.5 * side, z = pts[i].y + right.y * 7.5 * side;
                if (!IsClear(x, z, 0.5)) continue;
                props.push_back(Make("Fence", x, z, Heading(dir) - 90.0, 1.0, -0.05));
                // Half the length of a panel, so the circle covers the fence whichever way it
                // runs.
                occupancy.MarkCircle(x, z, 2.0);
            }
        }
    }
    // A shed in each field, a little off the road nearest to its middle.
    for (const PlanArea& field : plan.Fields()) {
        Vector2 centre{static_cast<float>(field.x), static_cast<float>(field.z)}, best{};
        float bestDistance = 1e30f;
        for (const RoadPath& road : roads)
            for (Vector2 p : road.Points())
                if (Vector2::Distance(p, centre) < bestDistance) bestDistance = Vector2::Distance(p, centre), best = p;
        Vector2 away = (centre - best).Normalized();
        // A field centred exactly on a road point has no direction away from it, so the shed goes
        // towards +X.
        if (away.SqrMagnitude() == 0.0f) away = {1.0f, 0.0f};
        Vector2 spot = best + away * 18.0f;
        // The 4.5 m radius covers the shed's half diagonal of about 3.9 m. Heading(-away) turns
        // its +Z side to the road.
        if (IsClear(spot.x, spot.y, 4.5)) AddBox(props, "Shed", spot.x, spot.y, Heading(-away));
    }
    // Signs where the branches leave the main road and on both approaches to the ford.
    auto sign = [&](const RoadPath& road, size_t i) {
        Vector2 dir = road.Direction(i), p = road.Points()[i] + RightOf(dir) * 5.5f;
        if (!IsClear(p.x, p.y, 0.6)) return;
        props.push_back(Make("Sign", p.x, p.y, Heading(dir) - 90.0, 1.0, -0.1));
        occupancy.MarkCircle(p.x, p.y, 1.0);
    };
    // Road 0 is taken as the main road and the rest as branches. The sign stands at the seventh
    // point, or at the last one on a shorter road.
    for (size_t r = 1; r < roads.size(); ++r) sign(roads[r], std::min<size_t>(6, roads[r].Points().size() - 1));
    const auto& main = roads.front().Points();
    const double approach = WorldPlan::RiverHalfWidth + 18.0;
    for (size_t i = 1; i < main.size(); ++i) {
        bool before = plan.RiverDistance(main[i - 1].x, main[i - 1].y) > approach;
        bool after = plan.RiverDistance(main[i].x, main[i].y) > approach;
        // A change between neighbouring points means the road crosses the approach distance here.
        // The sign goes at whichever of the two lies farther from the river.
        if (before != after) sign(roads.front(), before ? i - 1 : i);
    }
    return props;
}

std::vector<PlacedObject> ObjectPlacer::PlaceRocks() {
    std::vector<PlacedObject> rocks;
    ForEachCell(22.0, Rocks, [&](engine::Random& rng, double x, double z) {
        // Rocks grow likelier with distance and slope. Flat ground at Farness 0 gives 0.06;
        // Farness 1 on a slope of 30 degrees or more gives 0.06 + 0.22 + 0.5 = 0.78.
        double chance = 0.06 + 0.22 * plan.Farness(z) + 0.5 * SmoothStep(14.0, 30.0, terrain.SlopeDegrees(x, z));
        if (rng.NextFloat() >= chance) return;
        bool boulder = rng.NextFloat() < 0.7f;
        double scale = boulder ? rng.Range(0.6f, 1.8f) : rng.Range(0.7f, 1.5f);
        double yaw = rng.Range(0.0f, 360.0f);
        // Radius of the circle around the rock: a boulder's is 1 m at scale 1, and half the
        // diagonal of a 2.4 by 1.8 m slab is 1.5 m.
        double footprint = boulder ? scale : 1.5 * scale;
        if (!IsClear(x, z, footprint + 0.5)) return;
        // Half buried, so they sit firmly on slopes.
        PlacedObject o = Make(boulder ? "Boulder" : "Slab", x, z, yaw, scale, boulder ? 0.55 * scale : 0.0);
        // A slab is flat underneath, so the ground at its centre would leave the downhill edge in
        // the air. It is seated on the lowest sampled ground and sunk by a quarter of its scale.
        if (!boulder)
            o.position.y = Round(LowestUnder(o.position.x, o.position.z, o.yaw, 2.4 * o.scale, 1.8 * o.scale) -
                                     0.25 * o.scale, 0.01);
        rocks.push_back(o);
        occupancy.MarkCircle(x, z, footprint + 1.0);
    });
    return rocks;
}

// Trees are tested against the occupancy map but do not mark it; the cell grid alone spaces them.
// Anything placed after them would not see them, so they belong after whatever must keep clear of
// them.
std::vector<PlacedObject> ObjectPlacer::PlaceTrees() {
    std::vector<PlacedObject> trees;
    ForEachCell(6.0, Trees, [&](engine::Random& rng, double x, double z) {
        // The density is used directly as the chance of a tree in each 6 m cell, so 0.5 fills
        // about half the cells before the other tests.
        if (rng.NextFloat() >= plan.TreeDensity(x, z)) return;
        double h = terrain.Height(x, z);
        if (terrain.SlopeDegrees(x, z) > 32.0f || h > WorldPlan::SnowLine + 14.0) return;
        bool high = plan.Farness(z) > 0.5 || h > 30.0;
        // Far or high ground is nine tenths pine, the rest six tenths birch.
        bool pine = rng.NextFloat() < (high ? 0.9f : 0.4f);
        double scale = rng.Range(0.8f, 1.25f), yaw = rng.Range(0.0f, 360.0f);
        if (!IsClear(x, z, 1.0)) return;
        // Trunks start a little below the surface so no gap shows on slopes.
        trees.push_back(Make(pine ? "Pine" : "Birch", x, z, yaw, scale, -0.15));
    });
    return trees;
}

} // namespace worldgen
