#pragma once

#include "tools/worldgen/Noise.h"
#include "tools/worldgen/RoadPath.h"
#include "tools/worldgen/WorldSettings.h"

#include "engine/math/Vector2.h"

#include <vector>

namespace worldgen {

// A round area of the plan: a forest or an open field.
struct PlanArea {
    double x = 0.0;
    double z = 0.0;
    double radius = 0.0;
    double strength = 1.0;
};

// The hand-made shape of the world that the noise fills in: the start base,
// the river crossing the world from west to east, the road network, the forests
// and open fields, the bog, the snow line. Heights are world metres.
class WorldPlan {
public:
    explicit WorldPlan(const WorldSettings& settings);

    const WorldSettings& Settings() const { return settings; }

    // River: a flat water surface over a winding channel.
    static constexpr double WaterLevel = 6.0;
    static constexpr double RiverHalfWidth = 9.0;
    static constexpr double RiverDepth = 1.6;
    static constexpr double FordDepth = 0.45;
    double RiverCenterZ(double x) const;
    // Distance on the XZ plane to the river's centre line.
    double RiverDistance(double x, double z) const;

    // Start base: a flat rectangle in the start chunk.
    static constexpr double BaseHeight = 16.0;
    static constexpr double BaseBlend = 34.0; // metres over which the terrain eases into the base
    engine::Vector2 BaseCenter() const { return baseCenter; }
    engine::Vector2 BaseHalfSize() const { return {42.0f, 34.0f}; }
    // 0 inside the base rectangle, else the distance to it.
    double BaseDistance(double x, double z) const;

    static constexpr double RoadHalfWidth = 3.0;
    const std::vector<RoadPath>& Roads() const { return roads; }

    // 0 on the rows around the start, 1 on the far rows.
    double Farness(double z) const;
    // 0..1: how much a point belongs to an open field (no trees, gentle hills).
    double FieldWeight(double x, double z) const;
    // 0..1: the chance that a tree grows in a 6 m cell around the point.
    double TreeDensity(double x, double z) const;
    const std::vector<PlanArea>& Fields() const { return fields; }
    // Ground above this (on the far rows) is snow.
    static constexpr double SnowLine = 38.0;

    // The terrain before the river, roads and base are cut into it.
    double NaturalHeight(double x, double z) const;
    // Small bumps, also used to roughen the valley floor and the snow line.
    double Detail(double x, double z) const;
    // The raise along the world's edges that keeps cars in.
    double Rim(double x, double z) const;
    // 0..1: how far a point lies inside the bog, a low basin of mud near the start.
    double BogWeight(double x, double z) const;

private:
    WorldSettings settings;
    Noise noise;
    engine::Vector2 baseCenter;
    std::vector<RoadPath> roads;
    std::vector<PlanArea> forests;
    std::vector<PlanArea> fields;
    PlanArea bog;
    std::vector<engine::Vector2> riverLine; // the centre line, one point per metre of X
    double riverStartX = 0.0;
};

} // namespace worldgen
