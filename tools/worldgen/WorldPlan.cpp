/*
 * Lays out the fixed shape of the world and answers point queries about it in world metres. The
 * constructor sets the base, roads, forests, fields and bog, then tabulates the river line. After
 * that the queries are const and depend on nothing but that data and the seeded noise.
 * NaturalHeight combines Farness, FieldWeight, Detail and Rim into a terrain height, while
 * TreeDensity uses the same fields and bog to thin out the trees.
 */
#include "tools/worldgen/WorldPlan.h"

#include "tools/worldgen/Shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldgen {

using engine::Vector2;

namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// Takes the strongest area rather than the sum, so overlapping areas never exceed the largest
// strength. The SmoothStep edges run from outside to inside: a radius of 80 gives 0 at 80 m and
// full strength within 32 m.
double AreaWeight(const std::vector<PlanArea>& areas, double x, double z) {
    double w = 0.0;
    for (const PlanArea& a : areas) {
        double d = std::sqrt((x - a.x) * (x - a.x) + (z - a.z) * (z - a.z));
        w = std::max(w, a.strength * SmoothStep(a.radius, a.radius * 0.4, d));
    }
    return w;
}

} // namespace

WorldPlan::WorldPlan(const WorldSettings& settings_) : settings(settings_), noise(settings_.seed) {
    int row = settings.startChunkIndex / settings.chunksPerRow;
    int column = settings.startChunkIndex % settings.chunksPerRow;
    baseCenter = {(static_cast<float>(column) + 0.5f) * settings.chunkSize,
                  (static_cast<float>(row) + 0.5f) * settings.chunkSize - 8.0f};

    // Vector2 holds world X and Z here, so y is Z. Only the gate follows the settings; the other
    // waypoints are fixed metres and must be laid again if the start chunk or chunk size changes.
    Vector2 gate{baseCenter.x, baseCenter.y - BaseHalfSize().y};
    // The main road leaves the base gate, fords the river and climbs into the far hills.
    roads.emplace_back(std::vector<Vector2>{gate, {238, 1260}, {212, 1185}, {226, 1100}, {286, 1030}, {300, 950},
                                            {272, 860}, {258, 775}, {262, 690}, {276, 610}, {338, 530},
                                            {398, 440}, {392, 340}, {322, 255}, {268, 170}, {290, 90}, {322, 44}});
    // West branch into the fields; east track through the big forest; far-east climb.
    roads.emplace_back(std::vector<Vector2>{{226, 1100}, {160, 1060}, {100, 985}, {78, 890}, {96, 800}});
    // Starts on a waypoint of the main road, as the other two branches do, so the tracks meet;
    // move both together.
    roads.emplace_back(std::vector<Vector2>{{300, 950}, {380, 930}, {470, 880}, {560, 850}});
    roads.emplace_back(std::vector<Vector2>{{392, 340}, {470, 300}, {540, 220}, {590, 150}});
    // Short tracks off the main road below the gate: east across the field to
    // the farm's yard and barn, west to the mud spot at the bog's edge.
    roads.emplace_back(std::vector<Vector2>{{239, 1278}, {290, 1266}, {350, 1246}, {410, 1218}, {448, 1192}, {462, 1184}});
    roads.emplace_back(std::vector<Vector2>{{239, 1290}, {200, 1293}, {160, 1294}, {127, 1291}});

    // Each entry is x, z, radius, strength.
    forests = {{90, 1200, 80, 0.75},  {520, 960, 125, 0.9}, {130, 560, 130, 0.9}, {470, 240, 110, 0.75},
               {230, 120, 90, 0.6},   {380, 870, 60, 0.55}, {560, 640, 70, 0.6}};
    fields = {{470, 1180, 110, 1.0}, {110, 980, 90, 1.0}, {540, 520, 85, 1.0}};
    bog = {86, 1318, 62, 1.0};

    // The table runs 200 m past both sides of the world. RiverDistance turns x into an index by
    // subtracting riverStartX, so the step must stay at 1 m.
    riverStartX = -200.0;
    for (double x = riverStartX; x <= settings.WorldWidth() + 200.0; x += 1.0)
        riverLine.emplace_back(static_cast<float>(x), static_cast<float>(RiverCenterZ(x)));
}

// Two waves of different length keep the bends uneven; the line stays between z = 675 and 805.
double WorldPlan::RiverCenterZ(double x) const {
    return 740.0 + 45.0 * std::sin(Tau * x / 420.0 + 0.6) + 20.0 * std::sin(Tau * x / 170.0 + 1.9);
}

double WorldPlan::RiverDistance(double x, double z) const {
    // The centre line is tabulated every metre; the vertical distance to it
    // bounds the true one, so only the points that close along X can be nearer.
    double fx = Clamp(x - riverStartX, 0.0, static_cast<double>(riverLine.size() - 2));
    // The clamp above leaves room for i + 1. For x = 10.25, fx is 210.25, so i = 210 and t = 0.25.
    auto i = static_cast<size_t>(fx);
    double t = fx - static_cast<double>(i);
    double vertical = std::abs(z - Lerp(riverLine[i].y, riverLine[i + 1].y, t));
    // Far away, the distance to the local segment's straight line is close enough and skips the
    // search. With a slope of 0.75, a vertical distance of 200 becomes 200 / 1.25 = 160.
    if (vertical > 150.0) return vertical / std::sqrt(1.0 + std::pow(riverLine[i + 1].y - riverLine[i].y, 2.0));
    // The margins cover truncation and the clamps keep the window inside the table. For x = 100
    // and vertical = 20, it spans indexes 279 to 322.
    auto first = static_cast<size_t>(Clamp(x - vertical - riverStartX - 1.0, 0.0, riverLine.size() - 1.0));
    auto last = static_cast<size_t>(Clamp(x + vertical - riverStartX + 2.0, 0.0, riverLine.size() - 1.0));
    double best = vertical * vertical + 1.0;
    size_t bestIndex = i;
    for (size_t k = first; k <= last; ++k) {
        double dx = x - riverLine[k].x, dz = z - riverLine[k].y;
        if (dx * dx + dz * dz < best) best = dx * dx + dz * dz, bestIndex = k;
    }
    // Refine on the two segments beside the nearest point.
    for (size_t k = bestIndex == 0 ? 0 : bestIndex - 1; k < bestIndex + 1 && k + 1 < riverLine.size(); ++k) {
        double ax = riverLine[k].x, az = riverLine[k].y;
        double bx = riverLine[k + 1].x - ax, bz = riverLine[k + 1].y - az;
        // Projects the point onto the segment and clamps to its ends. Points lie 1 m apart in X,
        // so the divisor is never zero.
        double u = Clamp(((x - ax) * bx + (z - az) * bz) / (bx * bx + bz * bz), 0.0, 1.0);
        double dx = x - (ax + u * bx), dz = z - (az + u * bz);
        best = std::min(best, dx * dx + dz * dz);
    }
    return std::sqrt(best);
}

// A point 45 m along X and 38 m along Z from the centre is 3 m and 4 m outside, so its distance is
// 5.
double WorldPlan::BaseDistance(double x, double z) const {
    double dx = std::max(0.0, std::abs(x - baseCenter.x) - BaseHalfSize().x);
    double dz = std::max(0.0, std::abs(z - baseCenter.y) - BaseHalfSize().y);
    return std::sqrt(dx * dx + dz * dz);
}

// Far means low z: 0 from 110 m before the high-z end, rising to 1 at z = 180.
double WorldPlan::Farness(double z) const {
    return SmoothStep(settings.WorldLength() - 110.0, 180.0, z);
}

double WorldPlan::FieldWeight(double x, double z) const { return AreaWeight(fields, x, z); }

double WorldPlan::TreeDensity(double x, double z) const {
    double patchy = Clamp(0.8 + 0.5 * noise.Fractal(x / 45.0 + 51.0, z / 45.0 - 23.0, 3), 0.0, 1.0);
    double forest = AreaWeight(forests, x, z) * patchy;
    // The floor of 0.035 scatters single trees outside the forests. It is applied before the field
    // and bog factors, so those can still bring the density to 0.
    return std::max(forest, 0.035) * (1.0 - FieldWeight(x, z)) * (1.0 - BogWeight(x, z));
}

double WorldPlan::Detail(double x, double z) const { return noise.Fractal(x / 28.0 - 71.0, z / 28.0 + 5.0, 3); }

double WorldPlan::NaturalHeight(double x, double z) const {
    double amplitude = Lerp(9.0, 56.0, Farness(z)) * Lerp(1.0, 0.3, FieldWeight(x, z));
    double rolling = 0.5 + 0.5 * noise.Fractal(x / 240.0, z / 240.0, 5);
    double ridge = 1.0 - std::abs(noise.Fractal(x / 330.0 + 31.7, z / 330.0 - 12.9, 4));
    // The fourth power narrows ridges to crests, and the rolling factor fades them in valleys.
    // With amplitude 56, rolling 0.5 and ridge 1, the hills are 56 * (0.1875 + 0.225) = 23.1 m.
    double hills = amplitude * (0.75 * rolling * rolling + 0.45 * std::pow(ridge, 4.0) * rolling);
    double h = 12.0 + hills + 0.7 * Detail(x, z) + Rim(x, z);
    // The bog: a shallow basin of soft ground.
    double d = std::sqrt((x - bog.x) * (x - bog.x) + (z - bog.z) * (z - bog.z));
    // Blending last lets the basin, about 8.5 m high, replace hills and rim alike.
    return Lerp(h, WaterLevel + 2.5 + 0.4 * Detail(x, z), SmoothStep(bog.radius, bog.radius * 0.5, d));
}

// Uses the nearest of the four edges: 8 m at the edge itself, 4 m at 16 m inside, nothing from 32
// m on.
double WorldPlan::Rim(double x, double z) const {
    double edge = std::min({x, z, settings.WorldWidth() - x, settings.WorldLength() - z});
    return 8.0 * SmoothStep(32.0, 0.0, edge);
}

// Starts further in than the basin in NaturalHeight (49.6 m against 62 m), so the ground is
// already easing down where the bog weight begins.
double WorldPlan::BogWeight(double x, double z) const {
    double d = std::sqrt((x - bog.x) * (x - bog.x) + (z - bog.z) * (z - bog.z));
    return SmoothStep(bog.radius * 0.8, bog.radius * 0.4, d);
}

} // namespace worldgen
