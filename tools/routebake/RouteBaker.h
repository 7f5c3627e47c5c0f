#pragma once

#include "game/navigation/RoutePointsEntry.h"

#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace routebake {

// What the baker reads of the scenes: the navigation graph, the take-order and
// turn-in zones and the hand-placed routes, in world space.
struct ZoneSpot {
    std::string type; // "TakeOrderZoneView" or "TurnInOrderZoneView"
    std::string zoneId;
    engine::Vector3 position;
};

struct GraphNode {
    std::string name;
    engine::Vector3 position;
    std::vector<int> neighbors; // indexes into the node list
};

struct HandPath {
    std::string sourceZoneId;
    std::string destinationZoneId;
    std::vector<engine::Vector3> points;
};

struct SceneFacts {
    std::vector<GraphNode> nodes;
    std::vector<ZoneSpot> zones;
    std::vector<HandPath> paths;
};

// Bakes the route point cache: for every pair of take-order and turn-in zone
// key the orders use, the route's control points in travel order.
//
// A pair's source key names the take-order zone whose id is the key or whose
// id the orders' alias table turns into the key (the first such zone); its
// destination key names every turn-in zone of that kind, and each gets an
// entry under its own id (and the key, when that differs, gets the first
// one's). The route is a hand-placed path for the pair when there is one,
// else the shortest way over the graph: the source zone, the graph's nodes,
// the destination zone. A zone joins the graph at its nearest node and at
// every node within JoinReach; two zones closer than DirectReach may also go
// straight from one to the other.
class RouteBaker {
public:
    static constexpr float JoinReach = 40.0f;
    static constexpr float DirectReach = 80.0f;
    // A zone farther than this from the graph is joined to its nearest node
    // regardless; the entry records it (usedNearestFallback, fallbackNodeName).
    static constexpr float FarFromGraph = 60.0f;
    // Legs longer than this are cut into pieces no longer (metres on the ground).
    static constexpr float MaxLeg = 20.0f;

    // Adds what one scene file holds (its objects' world poses composed
    // through the hierarchy; references by scene id).
    static void ReadScene(const nlohmann::json& scene, SceneFacts& facts);
    // The take-order and turn-in zones of the world's zone table that the
    // scenes did not hold, on the ground (height at x, z).
    static void AddPlannedZones(SceneFacts& facts, const std::function<float(float x, float z)>& height);
    // The distinct (source, destination) key pairs of the game's orders, in order.
    static std::vector<std::pair<std::string, std::string>> PlannedPairs();

    // Entries for the pairs; problems (a key naming no zone) go to warnings.
    static std::vector<game::RoutePointsEntry> Bake(const SceneFacts& facts,
                                                    const std::vector<std::pair<std::string, std::string>>& pairs,
                                                    std::vector<std::string>& warnings);
    // The route between two points over the graph, the end points included,
    // no leg longer than MaxLeg.
    static std::vector<engine::Vector3> FindRoute(const std::vector<GraphNode>& nodes, engine::Vector3 from,
                                                  engine::Vector3 to, bool& usedFallback, std::string& fallbackNode);
};

} // namespace routebake
