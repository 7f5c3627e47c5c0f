// The village and the ground cover: placed after the trees, from their own
// random streams, so the rest of the world does not move when they change.
#include "tools/worldgen/ObjectPlacer.h"

#include "tools/worldgen/Shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldgen {

using engine::Vector2;

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;

enum Feature : uint64_t {
    GrassTufts = 800,
    Bushes = 820,
};

double Heading(Vector2 d) { return std::atan2(d.x, d.y) * Degrees; }

} // namespace

std::vector<PlacedObject> ObjectPlacer::PlaceVillage() {
    std::vector<PlacedObject> out;
    const Vector2 base = plan.BaseCenter();
    // The field farthest from the base that a road runs near, on the near rows.
    const PlanArea* field = nullptr;
    double best = 0.0;
    for (const PlanArea& f : plan.Fields()) {
        const double d = std::hypot(f.x - base.x, f.z - base.y);
        if (plan.Farness(f.z) < 0.6 && d > best) best = d, field = &f;
    }
    if (!field) return out;
    const Vector2 centre{static_cast<float>(field->x), static_cast<float>(field->z)};
    // The road point nearest the field's middle, and the road's direction there.
    const RoadPath* road = nullptr;
    size_t at = 0;
    float nearest = 1e30f;
    for (const RoadPath& r : plan.Roads())
        for (size_t i = 0; i < r.Points().size(); ++i)
            if (float d = Vector2::Distance(r.Points()[i], centre); d < nearest) nearest = d, road = &r, at = i;
    if (!road) return out;
    struct Lot {
        const char* kind;
        float along, side, distance;
    };
    // Houses in a row facing the road, the barn and tower behind, a shed across.
    const Lot lots[] = {{"House", -22.0f, 1.0f, 12.0f}, {"House", -8.0f, 1.0f, 12.0f}, {"House", 8.0f, 1.0f, 12.0f},
                        {"Barn", 30.0f, 1.0f, 17.0f},   {"WaterTower", 14.0f, 1.0f, 30.0f},
                        {"Shed", -14.0f, -1.0f, 10.0f}, {"House", 6.0f, -1.0f, 12.0f}};
    const Vector2 p0 = road->Points()[at];
    const Vector2 dir = road->Direction(at);
    const Vector2 right{dir.y, -dir.x};
    for (const Lot& lot : lots) {
        const Vector2 away = right * lot.side;
        const Vector2 spot = p0 + dir * lot.along + away * lot.distance;
        const ColliderShape c = ColliderFor(lot.kind);
        const double radius = 0.5 * std::max(c.size.x, c.size.z);
        if (!IsClear(spot.x, spot.y, radius)) continue;
        // The front (-Z) faces the road.
        AddBox(out, lot.kind, spot.x, spot.y, Heading(away));
    }
    return out;
}

std::vector<PlacedObject> ObjectPlacer::PlaceGroundCover() const {
    std::vector<PlacedObject> cover;
    const WorldSettings& s = plan.Settings();
    auto open = [&](double x, double z, double radius) {
        const double margin = 4.0;
        if (x < margin || z < margin || x > s.WorldWidth() - margin || z > s.WorldLength() - margin) return false;
        if (plan.BaseDistance(x, z) <= radius + 2.0) return false;
        if (terrain.RoadDistance(x, z) <= WorldPlan::RoadHalfWidth + 0.6 + radius) return false;
        if (terrain.Height(x, z) < WorldPlan::WaterLevel + 0.25) return false;
        if (terrain.SlopeDegrees(x, z) > 30.0f) return false;
        return occupancy.IsFree(x, z, radius) && plan.RiverDistance(x, z) > WorldPlan::RiverHalfWidth + 1.5 + radius;
    };
    auto cells = [&](double size, uint64_t feature, auto fn) {
        const int cx = static_cast<int>(std::ceil(s.WorldWidth() / size)), cz = static_cast<int>(std::ceil(s.WorldLength() / size));
        for (int j = 0; j < cz; ++j)
            for (int i = 0; i < cx; ++i) {
                engine::Random rng = RandomFor(feature, i, j);
                const double x = (i + rng.Range(0.05f, 0.95f)) * size, z = (j + rng.Range(0.05f, 0.95f)) * size;
                if (x < s.WorldWidth() && z < s.WorldLength()) fn(rng, x, z);
            }
    };
    // Grass in drifts (a slow noise) and along the verges, thinner in the
    // woods' shade and on the snowy heights.
    cells(3.2, GrassTufts, [&](engine::Random& rng, double x, double z) {
        const double drift = SmoothStep(-0.15, 0.45, meadows.Fractal(x / 38.0, z / 38.0, 3));
        const double verge = SmoothStep(9.0, 4.5, terrain.RoadDistance(x, z));
        double chance = 0.12 + 0.5 * drift + 0.45 * verge;
        chance *= 1.0 - 0.6 * plan.TreeDensity(x, z);
        if (terrain.Height(x, z) > WorldPlan::SnowLine - 4.0 && plan.Farness(z) > 0.6) chance *= 0.2;
        if (rng.NextFloat() >= chance || !open(x, z, 0.3)) return;
        PlacedObject o = Make("Grass", x, z, rng.Range(0.0f, 360.0f), rng.Range(0.7f, 1.35f), -0.04);
        o.solid = false;
        cover.push_back(o);
    });
    // Bushes where woods thin out into open ground.
    cells(11.0, Bushes, [&](engine::Random& rng, double x, double z) {
        const double density = plan.TreeDensity(x, z);
        const double edge = SmoothStep(0.04, 0.25, density) * SmoothStep(0.9, 0.4, density);
        if (rng.NextFloat() >= 0.1 + 0.6 * edge || !open(x, z, 1.0)) return;
        PlacedObject o = Make("Bush", x, z, rng.Range(0.0f, 360.0f), rng.Range(0.7f, 1.4f), -0.1);
        o.solid = false;
        cover.push_back(o);
    });
    return cover;
}

} // namespace worldgen
