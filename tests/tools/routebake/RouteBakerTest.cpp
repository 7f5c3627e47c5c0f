#include "tools/routebake/RouteBaker.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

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
    const json orders = json::parse(R"({"Orders": [
        {"OrderId": "a", "SourceZoneId": "pz_loc_main_base", "DestinationZoneId": "dz_loc_mountain_edge"},
        {"OrderId": "b", "SourceZoneId": "pz_loc_main_base", "DestinationZoneId": "dz_loc_mountain_edge"},
        {"OrderId": "c", "SourceZoneId": "Base_Zone2", "DestinationZoneId": "dz_loc_spur"},
        {"OrderId": "d", "SourceZoneId": "loc_nowhere", "DestinationZoneId": "dz_loc_spur"},
        {"OrderId": "e", "SourceZoneId": "pz_loc_main_base"}]})");
    const auto pairs = RouteBaker::ReadPairs(orders);
    ASSERT_EQ(pairs.size(), 3u) << "repeated and incomplete pairs are dropped";

    std::vector<std::string> warnings;
    const auto entries = RouteBaker::Bake(Facts(), pairs, warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("loc_nowhere"), std::string::npos);

    std::set<std::string> keys;
    for (const auto& e : entries) keys.insert(e.sourceZoneId + "|" + e.destinationZoneId);
    EXPECT_EQ(keys, (std::set<std::string>{"pz_loc_main_base|Delivery_Zone4", "pz_loc_main_base|Delivery_Zone5",
                                           "pz_loc_main_base|dz_loc_mountain_edge", "Base_Zone2|dz_loc_spur"}));

    // Over the road, not across the lake: zone, nodes 0 1 2 3, zone.
    const auto& toEdge = entries[0];
    EXPECT_EQ(toEdge.destinationZoneId, "Delivery_Zone4");
    ASSERT_EQ(toEdge.points.size(), 6u);
    testsupport::ExpectNear(toEdge.points.front(), {5, 10, -5});
    testsupport::ExpectNear(toEdge.points[2], {0, 11, 150});
    testsupport::ExpectNear(toEdge.points[4], {150, 13, 300});
    testsupport::ExpectNear(toEdge.points.back(), {160, 13, 300}, 1e-3f);
    EXPECT_FALSE(toEdge.usedNearestFallback);
    // The spur's zone takes the branch at node 1.
    const auto& spur = entries.back();
    ASSERT_EQ(spur.points.size(), 5u);
    testsupport::ExpectNear(spur.points[3], {-150, 9, 150});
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
    EXPECT_EQ(route.size(), 2u);
    route = RouteBaker::FindRoute({}, {0, 0, 0}, {500, 0, 500}, fallback, node);
    EXPECT_EQ(route.size(), 2u);
}

// The build bakes the cache from the generated world scene; whatever it holds
// is well-formed: two or more points each, and keys that are pairs of ids.
TEST(RouteBaker, TheBuiltCacheIsWellFormed) {
    std::ifstream in(std::string(OFFROAD_GENERATED_CONTENT_DIR) + "/navigation/RoutePointCache.json");
    ASSERT_TRUE(in.good());
    const json cache = json::parse(in, nullptr, false);
    ASSERT_TRUE(cache.is_object());
    ASSERT_TRUE(cache["entries"].is_array());
    for (const json& entry : cache["entries"]) {
        EXPECT_FALSE(entry["sourceZoneId"].get<std::string>().empty());
        EXPECT_FALSE(entry["destinationZoneId"].get<std::string>().empty());
        EXPECT_GE(entry["points"].size(), 2u);
    }
}
