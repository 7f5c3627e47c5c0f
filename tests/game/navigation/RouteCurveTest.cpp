#include "game/navigation/NavigationSplineController.h"
#include "game/navigation/NavigationZoneRoutePointCache.h"

#include "engine/serial/JsonSerializer.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vector3;
using game::NavigationSplineConfig;
using game::NavigationSplineController;
using game::NavigationZoneRoutePointCache;
using game::RoutePointsEntry;

namespace {

std::vector<Vector3> Curve(const std::vector<Vector3>& control, const NavigationSplineConfig* config) {
    std::vector<Vector3> out;
    NavigationSplineController::BuildCurvedPoints(control, config, out);
    return out;
}

} // namespace

// The default config has 12 + 1 samples a segment; a segment's last sample is
// the next one's first, so only the last segment adds its end point.
TEST(RouteCurve, SamplesPerSegmentAndThePointsTheCurvePassesThrough) {
    const NavigationSplineConfig config;
    const std::vector<Vector3> two{{0, 0, 0}, {10, 0, 20}};
    const auto line = Curve(two, &config);
    ASSERT_EQ(line.size(), 13u);
    testsupport::ExpectNear(line.front(), two[0]);
    testsupport::ExpectNear(line.back(), two[1]);
    for (size_t i = 1; i < line.size(); ++i) {
        // On the chord and in travel order.
        EXPECT_NEAR(line[i].x * 2.0f, line[i].z, 1e-3f) << i;
        EXPECT_GT(line[i].z, line[i - 1].z) << i;
    }

    const std::vector<Vector3> three{{0, 0, 0}, {10, 0, 10}, {10, 0, 30}};
    const auto bent = Curve(three, &config);
    ASSERT_EQ(bent.size(), 25u);
    testsupport::ExpectNear(bent[12], three[1]);
    testsupport::ExpectNear(bent.back(), three[2]);

    // One control point is the whole curve; none gives none.
    EXPECT_EQ(Curve({{1, 2, 3}}, &config).size(), 1u);
    EXPECT_TRUE(Curve({}, &config).empty());
    // Without a config: 10 samples a segment.
    EXPECT_EQ(Curve(two, nullptr).size(), 10u);
    // Fewer than 4 samples a segment are not taken.
    NavigationSplineConfig few;
    few.samplesPerSegment = 1;
    few.additionalSamplesPerSegment = -5;
    EXPECT_EQ(Curve(two, &few).size(), 4u);
}

TEST(RouteCurve, ConsecutiveSamplesClimbNoSteeperThanTheSlopeLimit) {
    NavigationSplineConfig config;
    // A wall: 10 m up over one horizontal metre, then on along the top.
    const std::vector<Vector3> wall{{0, 0, 0}, {0, 0, 10}, {0, 10, 11}, {0, 10, 20}};
    struct Case {
        float angle;
        float limit; // tan of the angle actually used
    };
    for (const Case c : {Case{35.0f, std::tan(35.0f * 3.14159265f / 180.0f)}, Case{0.0f, std::tan(3.14159265f / 180.0f)},
                         Case{120.0f, std::tan(89.0f * 3.14159265f / 180.0f)}}) {
        config.maxLineSlopeAngle = c.angle;
        const auto line = Curve(wall, &config);
        ASSERT_GT(line.size(), 30u);
        float steepest = 0.0f;
        for (size_t i = 1; i < line.size(); ++i) {
            const float h = std::hypot(line[i].x - line[i - 1].x, line[i].z - line[i - 1].z);
            if (h < 0.001f) continue;
            steepest = std::max(steepest, std::fabs(line[i].y - line[i - 1].y) / h);
        }
        EXPECT_LE(steepest, c.limit * 1.0001f) << c.angle;
        // The limit binds: the wall is steeper than any of them except 89 degrees.
        if (c.angle < 89.0f) {
            EXPECT_GT(steepest, c.limit * 0.99f) << c.angle;
        }
    }
    // 35 degrees: about 0.700 m up per horizontal metre.
    EXPECT_NEAR(std::tan(35.0f * 3.14159265f / 180.0f), 0.700f, 0.001f);
}

TEST(RouteCurve, TightnessPullsTowardsTheChordAndTheCapStopsTheCurve) {
    // A right-angle bend: Catmull-Rom swings out to the far side before the
    // corner; full tightness is the polyline.
    const std::vector<Vector3> bend{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    NavigationSplineConfig loose;
    loose.nodeFollowTightness = 0.0f;
    loose.useSmoothStepInterpolation = false;
    NavigationSplineConfig tight = loose;
    tight.nodeFollowTightness = 1.0f;
    const auto a = Curve(bend, &loose);
    const auto b = Curve(bend, &tight);
    ASSERT_EQ(a.size(), b.size());
    float looseMin = 0.0f, tightMin = 0.0f;
    for (size_t i = 0; i < a.size(); ++i) looseMin = std::min(looseMin, a[i].x), tightMin = std::min(tightMin, b[i].x);
    EXPECT_LT(looseMin, -0.5f);
    EXPECT_NEAR(tightMin, 0.0f, 1e-4f);
    // Tension 1: zero-length tangents, so the samples bunch at the control points.
    NavigationSplineConfig tense = loose;
    tense.curveTension = 1.0f;
    const auto c = Curve({{0, 0, 0}, {0, 0, 10}}, &tense);
    EXPECT_LT(c[1].z, 10.0f / 12.0f);

    // 60 control points make 700 samples; the curve stops at the cap (at least 32).
    std::vector<Vector3> long_;
    for (int i = 0; i < 60; ++i) long_.push_back({0.0f, 0.0f, i * 5.0f});
    NavigationSplineConfig capped;
    capped.maxRenderedPoints = 20;
    EXPECT_EQ(Curve(long_, &capped).size(), 32u);
    capped.maxRenderedPoints = 100;
    EXPECT_EQ(Curve(long_, &capped).size(), 100u);
}

TEST(RoutePointCache, KeysTheAliasRetryAndMissingPairs) {
    EXPECT_EQ(NavigationZoneRoutePointCache::BuildKey("pz_loc_main_base", "dz_loc_sawmill"),
              "pz_loc_main_base|dz_loc_sawmill");
    EXPECT_EQ(NavigationZoneRoutePointCache::BuildKey("", ""), "|");

    NavigationZoneRoutePointCache cache;
    std::vector<Vector3> out{{9, 9, 9}};
    EXPECT_FALSE(cache.TryGetPoints("a", "b", &out)) << "no entries";
    EXPECT_TRUE(out.empty());

    cache.entries.push_back({"pz_loc_main_base", "dz_loc_sawmill", {{1, 0, 0}, {2, 0, 0}}, false, ""});
    cache.entries.push_back({"loc_farm", "Delivery_Zone1", {{3, 0, 0}, {4, 0, 0}}, false, ""});
    cache.entries.push_back({"loc_farm", "empty", {}, false, ""});
    // A later entry with the same key replaces the earlier one.
    cache.entries.push_back({"loc_farm", "Delivery_Zone1", {{5, 0, 0}, {6, 0, 0}, {7, 0, 0}}, false, ""});
    cache.InvalidateLookup();

    struct Case {
        const char* source;
        const char* destination;
        size_t points; // 0: not found
    };
    const Case cases[] = {
        {"pz_loc_main_base", "dz_loc_sawmill", 2},
        // The zone ids of the world scene, through the orders' alias keys.
        {"Base_Zone2", "Delivery_Zone3", 2},
        {"loc_main_base", "Delivery_Zone3", 2},
        {"pz_loc_main_base", "Delivery_Zone3", 2},
        {"loc_farm", "Delivery_Zone1", 3},
        // Case matters; the reverse direction is another route.
        {"base_zone2", "Delivery_Zone3", 0},
        {"dz_loc_sawmill", "pz_loc_main_base", 0},
        {"loc_farm", "empty", 0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        const bool found = cache.TryGetPoints(c.source, c.destination, &out);
        EXPECT_EQ(found, c.points > 0) << c.source << " " << c.destination;
        EXPECT_EQ(out.size(), c.points) << c.source << " " << c.destination;
    }
    EXPECT_FALSE(cache.TryGetPoints("loc_farm", "Delivery_Zone1", nullptr));
    const RoutePointsEntry* entry = nullptr;
    EXPECT_TRUE(cache.TryGetEntry("Base_Zone1", "Delivery_Zone3", entry));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->destinationZoneId, "dz_loc_sawmill");

    // Read from its file, the lookup is made from the entries read.
    ASSERT_TRUE(engine::JsonSerializer::FromText(
                    R"({"entries": [{"sourceZoneId": "x", "destinationZoneId": "y",
                                     "points": [{"x": 0, "y": 1, "z": 2}, {"x": 3, "y": 4, "z": 5}]}]})",
                    cache)
                    .Ok());
    EXPECT_TRUE(cache.TryGetPoints("x", "y", &out));
    ASSERT_EQ(out.size(), 2u);
    testsupport::ExpectNear(out[1], {3, 4, 5});
    EXPECT_FALSE(cache.TryGetPoints("loc_farm", "Delivery_Zone1", &out));
}
