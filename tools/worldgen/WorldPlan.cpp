#include "tools/worldgen/WorldPlan.h"

#include "tools/worldgen/Shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldgen {

using engine::Vector2;

namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

double AreaWeight(const std::vector<PlanArea>& areas, double x, double z) {
    double w = 0.0;
    for (const PlanArea& a : areas) {
        double d = std::hypot(x - a.x, z - a.z);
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

    Vector2 gate{baseCenter.x, baseCenter.y - BaseHalfSize().y};
    // The main road leaves the base gate, fords the river and climbs into the far hills.
    roads.emplace_back(std::vector<Vector2>{gate, {238, 1260}, {212, 1185}, {226, 1100}, {286, 1030}, {300, 950},
                                            {272, 860}, {258, 775}, {262, 690}, {276, 610}, {338, 530},
                                            {398, 440}, {392, 340}, {322, 255}, {268, 170}, {290, 90}, {322, 44}});
    // West branch into the fields; east track through the big forest; far-east climb.
    roads.emplace_back(std::vector<Vector2>{{226, 1100}, {160, 1060}, {100, 985}, {78, 890}, {96, 800}});
    roads.emplace_back(std::vector<Vector2>{{300, 950}, {380, 930}, {470, 880}, {560, 850}});
    roads.emplace_back(std::vector<Vector2>{{392, 340}, {470, 300}, {540, 220}, {590, 150}});

    forests = {{90, 1200, 80, 0.75},  {520, 960, 125, 0.9}, {130, 560, 130, 0.9}, {470, 240, 110, 0.75},
               {230, 120, 90, 0.6},   {380, 870, 60, 0.55}, {560, 640, 70, 0.6}};
    fields = {{470, 1180, 110, 1.0}, {110, 980, 90, 1.0}, {540, 520, 85, 1.0}};
    bog = {86, 1318, 62, 1.0};
}

double WorldPlan::RiverCenterZ(double x) const {
    return 740.0 + 45.0 * std::sin(Tau * x / 420.0 + 0.6) + 20.0 * std::sin(Tau * x / 170.0 + 1.9);
}

double WorldPlan::RiverDistance(double x, double z) const {
    double slope = 45.0 * Tau / 420.0 * std::cos(Tau * x / 420.0 + 0.6) +
                   20.0 * Tau / 170.0 * std::cos(Tau * x / 170.0 + 1.9);
    double estimate = std::abs(z - RiverCenterZ(x)) / std::sqrt(1.0 + slope * slope);
    if (estimate > 120.0) return estimate;
    // Near the river, search the centre line: coarse, then fine around the best.
    auto distanceAt = [&](double cx) { return std::hypot(x - cx, z - RiverCenterZ(cx)); };
    double best = distanceAt(x), bestX = x;
    for (int i = -40; i <= 40; ++i) {
        double cx = x + 3.0 * i, d = distanceAt(cx);
        if (d < best) best = d, bestX = cx;
    }
    double around = bestX;
    for (int i = -12; i <= 12; ++i) {
        double cx = around + 0.25 * i, d = distanceAt(cx);
        if (d < best) best = d;
    }
    return best;
}

double WorldPlan::BaseDistance(double x, double z) const {
    double dx = std::max(0.0, std::abs(x - baseCenter.x) - BaseHalfSize().x);
    double dz = std::max(0.0, std::abs(z - baseCenter.y) - BaseHalfSize().y);
    return std::hypot(dx, dz);
}

double WorldPlan::Farness(double z) const {
    return SmoothStep(settings.WorldLength() - 110.0, 180.0, z);
}

double WorldPlan::FieldWeight(double x, double z) const { return AreaWeight(fields, x, z); }

double WorldPlan::TreeDensity(double x, double z) const {
    double patchy = Clamp(0.8 + 0.5 * noise.Fractal(x / 45.0 + 51.0, z / 45.0 - 23.0, 3), 0.0, 1.0);
    double forest = AreaWeight(forests, x, z) * patchy;
    return std::max(forest, 0.035) * (1.0 - FieldWeight(x, z)) * (1.0 - BogWeight(x, z));
}

double WorldPlan::Detail(double x, double z) const { return noise.Fractal(x / 28.0 - 71.0, z / 28.0 + 5.0, 3); }

double WorldPlan::NaturalHeight(double x, double z) const {
    double amplitude = Lerp(9.0, 56.0, Farness(z)) * Lerp(1.0, 0.3, FieldWeight(x, z));
    double rolling = 0.5 + 0.5 * noise.Fractal(x / 240.0, z / 240.0, 5);
    double ridge = 1.0 - std::abs(noise.Fractal(x / 330.0 + 31.7, z / 330.0 - 12.9, 4));
    double hills = amplitude * (0.75 * rolling * rolling + 0.45 * std::pow(ridge, 4.0) * rolling);
    double h = 12.0 + hills + 0.7 * Detail(x, z) + Rim(x, z);
    // The bog: a shallow basin of soft ground.
    double d = std::hypot(x - bog.x, z - bog.z);
    return Lerp(h, WaterLevel + 2.5 + 0.4 * Detail(x, z), SmoothStep(bog.radius, bog.radius * 0.5, d));
}

double WorldPlan::Rim(double x, double z) const {
    double edge = std::min({x, z, settings.WorldWidth() - x, settings.WorldLength() - z});
    return 8.0 * SmoothStep(32.0, 0.0, edge);
}

double WorldPlan::BogWeight(double x, double z) const {
    return SmoothStep(bog.radius * 0.8, bog.radius * 0.4, std::hypot(x - bog.x, z - bog.z));
}

} // namespace worldgen
