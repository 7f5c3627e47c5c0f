#include "tools/routebake/RouteBaker.h"

#include "tools/worldgen/OrderPlan.h"
#include "tools/worldgen/WorldPlan.h"
#include "tools/worldgen/WorldSettings.h"

#include "engine/asset/Assets.h"
#include "game/navigation/NavigationZoneRoutePointCache.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

using engine::Vector3;
using routebake::RouteBaker;
using routebake::SceneFacts;
using json = nlohmann::json;

namespace {

json Node(int index, Vector3 p, std::vector<int> neighbors) {
    json refs = json::array();
    for (int n : neighbors) refs.push_back(1001 + 2 * n);
    return {{"name", "Node_" + std::to_string(index)},
            {"id", 1000 + 2 * index},
            {"position", {{"x", p.x}, {"y", p.y}, {"z", p.z}}},
            {"components", json::array({{{"type", "NavigationPointMapNode"}, {"id", 1001 + 2 * index},
                                         {"fields", {{"nodeId", index}, {"neighbors", refs}}}}})}};
}

json Zone(const std::string& type, const std::string& id, Vector3 p) {
    return {{"name", id},
            {"position", {{"x", p.x}, {"y", p.y}, {"z", p.z}}},
            {"components", json::array({{{"type", type}, {"fields", {{"ZoneId", id}}}}})}};
}

// A road bending round a lake: 0 - 1 - 2 - 3 along x = 0 then z = 300, and a
// spur 1 - 4. The base's zones sit at the road's start, the turn-in zones
// beyond its end; the two placed under a group are found in world space.
SceneFacts Facts() {
    json graph = {{"name", "Navigation graph"},
                  {"position", {{"x", 0}, {"y", 0}, {"z", 0}}},
                  {"children", json::array({Node(0, {0, 10, 0}, {1}), Node(1, {0, 11, 150}, {0, 2, 4}),
                                            Node(2, {0, 12, 300}, {1, 3}), Node(3, {150, 13, 300}, {2}),
                                            Node(4, {-150, 9, 150}, {1})})}};
    json group = {{"name", "Turn-in zones"},
                  {"position", {{"x", 150}, {"y", 0}, {"z", 300}}},
                  {"euler", {{"x", 0}, {"y", 90}, {"z", 0}}},
                  // Local +Z turns to world +X.
                  {"children", json::array({Zone("TurnInOrderZoneView", "Delivery_Zone4", {0, 13, 10}),
                                            Zone("TurnInOrderZoneView", "Delivery_Zone5", {0, 13, 30})})}};
    json scene = {{"objects", json::array({graph, Zone("TakeOrderZoneView", "Base_Zone1", {5, 10, -5}),
                                           Zone("TakeOrderZoneView", "Base_Zone2", {-5, 10, -5}),
                                           Zone("TurnInOrderZoneView", "dz_loc_spur", {-160, 9, 150}), group})}};
    SceneFacts facts;
    RouteBaker::ReadScene(scene, facts);
    return facts;
}

// "" when the route runs from stop to stop in straight legs of at most
// MaxLeg, else what is wrong.
std::string Through(const std::vector<Vector3>& route, const std::vector<Vector3>& stops) {
    size_t at = 0;
    for (size_t s = 0; s < stops.size(); ++s) {
        while (at < route.size() && Vector3::Distance(route[at], stops[s]) > 1e-3f) {
            if (s == 0) return "does not start at the first stop";
            // Between two stops, on the straight line from one to the other.
            const Vector3 a = stops[s - 1], b = stops[s], p = route[at];
            const Vector3 d = (b - a).Normalized();
            if (Vector3::Distance(a + d * Vector3::Dot(p - a, d), p) > 1e-2f) return "leaves the leg before stop " + std::to_string(s);
            ++at;
        }
        if (at == route.size()) return "misses stop " + std::to_string(s);
    }
    if (at + 1 != route.size()) return "goes on past the last stop";
    for (size_t i = 1; i < route.size(); ++i)
        if (std::hypot(route[i].x - route[i - 1].x, route[i].z - route[i - 1].z) > RouteBaker::MaxLeg + 1e-3f)
            return "a leg longer than the limit at " + std::to_string(i);
    return "";
}

} // namespace

TEST(RouteBaker, ReadsTheGraphAndTheZonesInWorldSpace) {
    const SceneFacts facts = Facts();
    ASSERT_EQ(facts.nodes.size(), 5u);
    EXPECT_EQ(facts.nodes[1].neighbors, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(facts.nodes[3].name, "Node_3");
    ASSERT_EQ(facts.zones.size(), 5u);
    EXPECT_EQ(facts.zones[3].zoneId, "Delivery_Zone4");
    testsupport::ExpectNear(facts.zones[3].position, {160, 13, 300}, 1e-3f);
    testsupport::ExpectNear(facts.zones[4].position, {180, 13, 300}, 1e-3f);
}

TEST(RouteBaker, PairsOfTheOrdersAreBakedUnderEveryIdTheRouteLineMayAskFor) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"pz_loc_main_base", "dz_loc_mountain_edge"}, {"Base_Zone2", "dz_loc_spur"}, {"loc_nowhere", "dz_loc_spur"}};
    std::vector<std::string> warnings;
    const auto entries = RouteBaker::Bake(Facts(), pairs, warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("loc_nowhere"), std::string::npos);

    std::set<std::string> keys;
    for (const auto& e : entries) keys.insert(e.sourceZoneId + "|" + e.destinationZoneId);
    EXPECT_EQ(keys, (std::set<std::string>{"pz_loc_main_base|Delivery_Zone4", "pz_loc_main_base|Delivery_Zone5",
                                           "pz_loc_main_base|dz_loc_mountain_edge", "Base_Zone2|dz_loc_spur"}));

    // Over the road, not across the lake: zone, nodes 0 1 2 3, zone, with
    // points between the nodes so that no leg is longer than 20 m.
    const auto& toEdge = entries[0];
    EXPECT_EQ(toEdge.destinationZoneId, "Delivery_Zone4");
    EXPECT_EQ(Through(toEdge.points, {{5, 10, -5}, {0, 10, 0}, {0, 11, 150}, {0, 12, 300}, {150, 13, 300}, {160, 13, 300}}),
              "");
    EXPECT_FALSE(toEdge.usedNearestFallback);
    // The spur's zone takes the branch at node 1.
    EXPECT_EQ(Through(entries.back().points, {{-5, 10, -5}, {0, 10, 0}, {0, 11, 150}, {-150, 9, 150}, {-160, 9, 150}}),
              "");
}

TEST(RouteBaker, ZonesFarFromTheGraphOrCutOffFromItStillGetARoute) {
    SceneFacts facts = Facts();
    facts.zones.push_back({"TurnInOrderZoneView", "dz_far", {400, 0, 300}});
    bool fallback = false;
    std::string node;
    auto route = RouteBaker::FindRoute(facts.nodes, {0, 10, -5}, {400, 0, 300}, fallback, node);
    EXPECT_TRUE(fallback);
    EXPECT_EQ(node, "Node_3");
    testsupport::ExpectNear(route.back(), {400, 0, 300});
    EXPECT_GE(route.size(), 5u);

    // Two zones near each other go straight; without a graph every route is straight.
    route = RouteBaker::FindRoute(facts.nodes, {100, 0, 100}, {130, 0, 110}, fallback, node);
    EXPECT_EQ(Through(route, {{100, 0, 100}, {130, 0, 110}}), "");
    route = RouteBaker::FindRoute({}, {0, 0, 0}, {500, 0, 500}, fallback, node);
    EXPECT_EQ(Through(route, {{0, 0, 0}, {500, 0, 500}}), "");
}

// The build bakes the cache from the generated world scene and the game's
// orders: every order finds its route under the keys the route line asks
// with, each of two points or more.
TEST(RouteBaker, TheBuiltCacheHoldsARouteForEveryOrder) {
    engine::test::EngineHarness harness;
    auto cache = engine::Assets::Load<game::NavigationZoneRoutePointCache>("navigation/RoutePointCache");
    ASSERT_NE(cache, nullptr);
    const auto pairs = RouteBaker::PlannedPairs();
    ASSERT_FALSE(pairs.empty());
    std::vector<Vector3> points;
    for (const auto& [source, destination] : pairs) {
        const std::string zone = worldgen::OrderPlan::DestinationZoneOf(destination);
        ASSERT_FALSE(zone.empty()) << destination;
        for (const std::string& target : {zone, destination}) {
            EXPECT_TRUE(cache->TryGetPoints(source, target, &points)) << source << " to " << target;
            EXPECT_GE(points.size(), 2u);
        }
    }
    for (const auto& entry : cache->entries) EXPECT_GE(entry.points.size(), 2u) << entry.sourceZoneId;
}

// The farm's and the bog's routes run along their tracks: past the zones at
// either end, every point of the baked route lies on a track of the world
// plan, not across the fields.
TEST(RouteBaker, RoutesToTheFarmAndTheBogFollowTheirTracks) {
    engine::test::EngineHarness harness;
    auto cache = engine::Assets::Load<game::NavigationZoneRoutePointCache>("navigation/RoutePointCache");
    ASSERT_NE(cache, nullptr);
    const worldgen::WorldPlan plan{worldgen::WorldSettings{}};
    auto offTrack = [&](const Vector3& p) {
        float nearest = 1e30f;
        for (const auto& road : plan.Roads())
            for (const engine::Vector2& q : road.Points()) nearest = std::min(nearest, std::hypot(q.x - p.x, q.y - p.z));
        return nearest;
    };
    const std::pair<const char*, const char*> pairs[] = {
        {"pz_loc_main_base", "dz_loc_farm"}, {"loc_farm", "dz_loc_main_base"}, {"loc_farm", "dz_loc_mud_spot"}};
    std::vector<Vector3> points;
    for (const auto& [source, destination] : pairs) {
        ASSERT_TRUE(cache->TryGetPoints(source, destination, &points)) << source << " to " << destination;
        ASSERT_GE(points.size(), 4u) << source << " to " << destination;
        for (size_t i = 1; i + 1 < points.size(); ++i)
            EXPECT_LE(offTrack(points[i]), 12.0f)
                << source << " to " << destination << ", point " << i << " at " << points[i].x << ", " << points[i].z;
        // The zones themselves stand beside the tracks' ends.
        EXPECT_LE(offTrack(points.front()), 20.0f) << source;
        EXPECT_LE(offTrack(points.back()), 20.0f) << destination;
    }
}
