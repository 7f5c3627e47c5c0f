/*
 * Turns scene JSON into ready-made point lists between take-order and turn-in zones. ReadScene
 * walks a scene's object tree and gathers navigation nodes, zones and hand-laid paths into a
 * SceneFacts, which can build up over several scenes; AddPlannedZones then fills in planned zones
 * that the gathered facts lack, so it belongs after the scenes are read. PlannedPairs supplies the
 * source and destination keys, and Bake matches them to zones, taking a hand-laid path where one
 * fits and asking FindRoute for a path over the node graph otherwise. Pairs without a matching
 * zone end up as warnings, not entries.
 */
#include "tools/routebake/RouteBaker.h"

#include "game/orders/OrdersDataModel.h"
#include "tools/worldgen/OrderPlan.h"
#include "tools/worldgen/ZonePlan.h"

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <set>

namespace routebake {

using engine::Vector3;
using json = nlohmann::json;

namespace {

Vector3 ReadVector(const json& v, Vector3 fallback) {
    if (!v.is_object()) return fallback;
    return {v.value("x", fallback.x), v.value("y", fallback.y), v.value("z", fallback.z)};
}

// Builds the object's transform relative to its parent. Missing parts fall back to no offset, no
// rotation and a scale of 1, and a scale that gives only some axes keeps 1 on the others.
engine::Matrix4x4 LocalMatrix(const json& object) {
    Vector3 position = object.contains("position") ? ReadVector(object["position"], {}) : Vector3();
    engine::Quaternion rotation = engine::Quaternion::Identity();
    if (auto r = object.find("rotation"); r != object.end() && r->is_object())
        rotation = {r->value("x", 0.0f), r->value("y", 0.0f), r->value("z", 0.0f), r->value("w", 1.0f)};
    // Read after the quaternion on purpose: when an object has both, "euler" wins.
    if (auto e = object.find("euler"); e != object.end()) rotation = engine::Quaternion::Euler(ReadVector(*e, {}));
    Vector3 scale = object.contains("scale") ? ReadVector(object["scale"], {1, 1, 1}) : Vector3(1, 1, 1);
    return engine::Matrix4x4::TRS(position, rotation, scale);
}

// One scene's objects, flattened: world position, children, and its
// components' references still as scene ids.
struct SceneReader {
    // Neighbours are kept as ids until the whole scene is read, because a node may refer to one
    // that comes later in the tree.
    struct PendingNode {
        size_t node;
        std::vector<int> neighborIds;
    };
    struct PendingPath {
        HandPath path;
        std::vector<int> pointIds;
        int objectId = 0;
        bool collectChildren = false;
    };
    // An id of 0 stands for "no id" throughout and is never stored. Objects and components share
    // this map, so a path's control point may refer to either.
    std::map<int, Vector3> positionById;         // object and component ids
    std::map<int, std::vector<int>> childrenById; // object id: child object ids
    // The value is an index into SceneFacts::nodes, not into this scene's own nodes, so it stays
    // right when earlier scenes have already added some.
    std::map<int, size_t> nodeByComponentId;
    std::vector<PendingNode> nodes;
    std::vector<PendingPath> paths;

    // Walks the tree depth first, handing each object's world matrix down so that a child's
    // position includes every transform above it. The parentId of root objects is 0, which keeps
    // them out of childrenById.
    void Objects(const json& list, const engine::Matrix4x4& parent, SceneFacts& facts, int parentId) {
        if (!list.is_array()) return;
        for (const json& object : list) {
            if (!object.is_object()) continue;
            const engine::Matrix4x4 world = parent * LocalMatrix(object);
            // The world matrix applied to the origin gives the object's own position.
            const Vector3 position = world.MultiplyPoint3x4({});
            const int id = object.value("id", 0);
            if (id) positionById[id] = position;
            if (parentId && id) childrenById[parentId].push_back(id);
            if (auto components = object.find("components"); components != object.end() && components->is_array())
                for (const json& component : *components) Component(component, object, id, position, facts);
            if (auto children = object.find("children"); children != object.end()) Objects(*children, world, facts, id);
        }
    }

    void Component(const json& component, const json& object, int objectId, Vector3 position, SceneFacts& facts) {
        if (!component.is_object()) return;
        const int id = component.value("id", 0);
        // Recorded before the type and fields are looked at, so components of any type can serve
        // as path points.
        if (id) positionById[id] = position;
        const std::string type = component.value("type", "");
        const json fields = component.value("fields", json::object());
        if (!fields.is_object()) return;
        if (type == "NavigationPointMapNode") {
            const size_t index = facts.nodes.size();
            facts.nodes.push_back({object.value("name", ""), position, {}});
            if (id) nodeByComponentId[id] = index;
            PendingNode pending{index, {}};
            if (auto n = fields.find("neighbors"); n != fields.end() && n->is_array())
                for (const json& ref : *n)
                    if (ref.is_number_integer()) pending.neighborIds.push_back(ref.get<int>());
            nodes.push_back(std::move(pending));
        } else if (type == "TakeOrderZoneView" || type == "TurnInOrderZoneView") {
            // Fetched as raw JSON and checked afterwards, since asking value() for a string throws
            // when the field holds another type.
            const json zoneId = fields.value("ZoneId", json());
            if (zoneId.is_string() && !zoneId.get<std::string>().empty())
                facts.zones.push_back({type, zoneId.get<std::string>(), position});
        } else if (type == "NavigationSplinePath") {
            PendingPath pending;
            pending.path.sourceZoneId = fields.value("sourceZoneId", "");
            pending.path.destinationZoneId = fields.value("destinationZoneId", "");
            pending.objectId = objectId;
            pending.collectChildren = fields.value("autoCollectChildren", false);
            if (auto points = fields.find("controlPoints"); points != fields.end() && points->is_array())
                for (const json& ref : *points)
                    if (ref.is_number_integer()) pending.pointIds.push_back(ref.get<int>());
            paths.push_back(std::move(pending));
        }
    }

    // Turns the stored ids into node indices and positions. It must run after Objects has covered
    // the whole scene. References to unknown ids and a node's links to itself are dropped, and
    // links stay one-way: A listing B does not make B list A.
    void Resolve(SceneFacts& facts) {
        for (const PendingNode& pending : nodes)
            for (int ref : pending.neighborIds)
                if (auto found = nodeByComponentId.find(ref); found != nodeByComponentId.end() && found->second != pending.node)
                    facts.nodes[pending.node].neighbors.push_back(static_cast<int>(found->second));
        for (PendingPath& pending : paths) {
            std::vector<int> ids = pending.pointIds;
            // Collected children replace the listed control points entirely, in the order the
            // children appear in the scene. An object without children gives an empty list.
            if (pending.collectChildren) ids = childrenById[pending.objectId];
            for (int ref : ids)
                if (auto found = positionById.find(ref); found != positionById.end()) pending.path.points.push_back(found->second);
            // A path needs two points to have any length, so one with fewer is left out and Bake
            // searches the graph for that pair instead.
            if (pending.path.points.size() >= 2) facts.paths.push_back(std::move(pending.path));
        }
    }
};

// Accepts the key itself or a zone id that the orders data resolves to that key, so one key can
// cover several zone ids.
bool NamesSource(const std::string& zoneId, const std::string& key) {
    return zoneId == key || game::OrdersDataModel::ResolveOrderConfigSourceKey(zoneId) == key;
}

bool NamesDestination(const std::string& zoneId, const std::string& key) {
    return zoneId == key || game::OrdersDataModel::ResolveOrderConfigDestKey(zoneId) == key;
}

// Drops points that repeat the one before.
void AppendPoint(std::vector<Vector3>& points, Vector3 p) {
    if (!points.empty() && Vector3::Distance(points.back(), p) < 0.5f) return;
    points.push_back(p);
}

} // namespace

// Each scene gets its own reader, so equal ids in two scenes don't mix, while the results are
// appended to the shared facts.
void RouteBaker::ReadScene(const json& scene, SceneFacts& facts) {
    if (!scene.is_object()) return;
    SceneReader reader;
    const size_t firstNode = facts.nodes.size();
    (void)firstNode;
    reader.Objects(scene.value("objects", json::array()), engine::Matrix4x4::Identity(), facts, 0);
    reader.Resolve(facts);
}

// Zones already in facts keep their position; a planned zone is added only when no zone has both
// its type and its id. The plan holds just x and z, so the height comes from the callback.
void RouteBaker::AddPlannedZones(SceneFacts& facts, const std::function<float(float x, float z)>& height) {
    for (const worldgen::ZonePlan::Zone& zone : worldgen::ZonePlan::Zones()) {
        if (zone.kind != worldgen::ZonePlan::Kind::TakeOrder && zone.kind != worldgen::ZonePlan::Kind::TurnIn) continue;
        const std::string type = worldgen::ZonePlan::KindName(zone.kind);
        const bool placed = std::any_of(facts.zones.begin(), facts.zones.end(),
                                        [&](const ZoneSpot& z) { return z.type == type && z.zoneId == zone.id; });
        if (!placed) facts.zones.push_back({type, zone.id, {zone.x, height(zone.x, zone.z), zone.z}});
    }
}

// Lists each source and destination pair once, in the order it first appears in the plan. Orders
// with an empty end are skipped.
std::vector<std::pair<std::string, std::string>> RouteBaker::PlannedPairs() {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::set<std::pair<std::string, std::string>> seen;
    for (const worldgen::OrderPlan::Order& order : worldgen::OrderPlan::Orders()) {
        std::pair<std::string, std::string> pair{order.source, order.destination};
        if (pair.first.empty() || pair.second.empty() || !seen.insert(pair).second) continue;
        // The set holds its own copy by now, so the pair can be moved.
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

// Finds the shortest way from one zone to the other over the graph, with both zones added as
// temporary nodes. It returns at least two points, and usedFallback tells the caller that an end
// lay far from the graph or that no connection was found.
std::vector<Vector3> RouteBaker::FindRoute(const std::vector<GraphNode>& nodes, Vector3 from, Vector3 to,
                                           bool& usedFallback, std::string& fallbackNode) {
    usedFallback = false;
    fallbackNode.clear();
    std::vector<Vector3> route;
    const int n = static_cast<int>(nodes.size());
    // The two zones take the indices just past the real nodes: with 10 nodes, start is 10 and goal
    // is 11. Arrays indexed by node therefore have n + 2 slots.
    const int start = n, goal = n + 1;
    auto at = [&](int i) { return i == start ? from : i == goal ? to : nodes[static_cast<size_t>(i)].position; };
    // Reach is measured without height, so a zone above or below a node still joins it.
    auto flat = [](Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); };

    // The zones' joins to the graph.
    std::vector<std::vector<int>> extra(static_cast<size_t>(n) + 2);
    for (int end : {start, goal}) {
        int nearest = -1;
        float nearestDistance = std::numeric_limits<float>::infinity();
        for (int i = 0; i < n; ++i) {
            const float d = flat(at(end), at(i));
            if (d < nearestDistance) nearestDistance = d, nearest = i;
            // Every node in reach is joined, not just the nearest, so the search can choose the
            // one that gives the shortest whole route. Joins go both ways.
            if (d <= JoinReach) extra[static_cast<size_t>(end)].push_back(i), extra[static_cast<size_t>(i)].push_back(end);
        }
        // With no node in reach, the nearest one is joined anyway. The check for distance keeps it
        // from being added twice.
        if (nearest >= 0 && nearestDistance > JoinReach) {
            extra[static_cast<size_t>(end)].push_back(nearest);
            extra[static_cast<size_t>(nearest)].push_back(end);
        }
        if (nearest >= 0 && nearestDistance > FarFromGraph) {
            usedFallback = true;
            // The start is handled first, so its node's name is kept when both ends are far away.
            if (fallbackNode.empty()) fallbackNode = nodes[static_cast<size_t>(nearest)].name;
        }
    }
    // Zones close together may skip the graph, and with no nodes at all this link is the only way
    // to the goal.
    if (flat(from, to) <= DirectReach || n == 0) {
        extra[static_cast<size_t>(start)].push_back(goal);
        extra[static_cast<size_t>(goal)].push_back(start);
    }

    // A* over the graph with the zones added, by length on the ground.
    std::vector<float> cost(static_cast<size_t>(n) + 2, std::numeric_limits<float>::infinity());
    std::vector<int> previous(static_cast<size_t>(n) + 2, -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    cost[static_cast<size_t>(start)] = 0.0f;
    // Entries are ordered by cost so far plus the straight distance left, and std::greater puts
    // the smallest on top.
    open.push({Vector3::Distance(from, to), start});
    while (!open.empty()) {
        const auto [estimate, current] = open.top();
        open.pop();
        if (current == goal) break;
        // A node is pushed again whenever a cheaper way to it turns up, and the older entry stays
        // in the queue. Subtracting the distance left recovers the cost at the time of pushing: an
        // entry pushed at 12 is skipped once the node's cost is 9. The small margin absorbs float
        // rounding from adding and subtracting.
        if (estimate - Vector3::Distance(at(current), to) > cost[static_cast<size_t>(current)] + 1e-3f) continue;
        auto relax = [&](int next) {
            const float c = cost[static_cast<size_t>(current)] + Vector3::Distance(at(current), at(next));
            if (c < cost[static_cast<size_t>(next)]) {
                cost[static_cast<size_t>(next)] = c;
                previous[static_cast<size_t>(next)] = current;
                open.push({c + Vector3::Distance(at(next), to), next});
            }
        };
        // The zones have no entry in nodes, so their links come from extra alone. Neighbour
        // indices outside the graph are ignored.
        if (current < n)
            for (int next : nodes[static_cast<size_t>(current)].neighbors)
                if (next >= 0 && next < n) relax(next);
        for (int next : extra[static_cast<size_t>(current)]) relax(next);
    }
    if (previous[static_cast<size_t>(goal)] < 0) {
        // Not connected: straight from one zone to the other.
        usedFallback = true;
        previous[static_cast<size_t>(goal)] = start;
    }
    std::vector<int> order;
    // Walks back from the goal. The start's cost of 0 can't be improved, so its previous stays -1
    // and ends the loop.
    for (int i = goal; i >= 0; i = previous[static_cast<size_t>(i)]) order.push_back(i);
    std::reverse(order.begin(), order.end());
    for (int i : order) {
        // Long legs (a zone off the tracks) get points of their own, so the
        // line laid on the ground follows its bumps.
        if (!route.empty()) {
            // Copied by value, because appending to route may move its storage.
            const Vector3 a = route.back(), b = at(i);
            // A leg of 2.5 times MaxLeg gives 3 pieces, so points are added at one and two thirds;
            // the end itself is appended after the loop.
            const int pieces = static_cast<int>(std::ceil(flat(a, b) / MaxLeg));
            for (int k = 1; k < pieces; ++k) AppendPoint(route, Vector3::Lerp(a, b, static_cast<float>(k) / pieces));
        }
        AppendPoint(route, at(i));
    }
    // Zones closer than the spacing AppendPoint keeps would leave a single point, so both ends are
    // put back.
    if (route.size() < 2) route = {from, to};
    return route;
}

// Makes entries for each pair from the first matching source zone to every matching turn-in zone.
// A pair lacking either end only adds warnings.
std::vector<game::RoutePointsEntry> RouteBaker::Bake(const SceneFacts& facts,
                                                     const std::vector<std::pair<std::string, std::string>>& pairs,
                                                     std::vector<std::string>& warnings) {
    std::vector<game::RoutePointsEntry> entries;
    std::set<std::pair<std::string, std::string>> written;
    // The first entry for a source and destination wins; later ones with the same ids are dropped.
    auto write = [&](game::RoutePointsEntry entry) {
        if (!written.insert({entry.sourceZoneId, entry.destinationZoneId}).second) return;
        entries.push_back(std::move(entry));
    };
    for (const auto& [sourceKey, destinationKey] : pairs) {
        const ZoneSpot* source = nullptr;
        for (const ZoneSpot& zone : facts.zones)
            if (zone.type == "TakeOrderZoneView" && NamesSource(zone.zoneId, sourceKey)) {
                source = &zone;
                break;
            }
        std::vector<const ZoneSpot*> destinations;
        for (const ZoneSpot& zone : facts.zones)
            if (zone.type == "TurnInOrderZoneView" && NamesDestination(zone.zoneId, destinationKey))
                destinations.push_back(&zone);
        if (!source) warnings.push_back("no take-order zone for \"" + sourceKey + "\"");
        if (destinations.empty()) warnings.push_back("no turn-in zone for \"" + destinationKey + "\"");
        if (!source || destinations.empty()) continue;

        for (const ZoneSpot* destination : destinations) {
            game::RoutePointsEntry entry;
            entry.sourceZoneId = sourceKey;
            entry.destinationZoneId = destination->zoneId;
            // The first path that fits both ends is used with its points as they are, and the
            // entry's fallback fields keep their defaults.
            const HandPath* hand = nullptr;
            for (const HandPath& path : facts.paths)
                if (NamesSource(path.sourceZoneId, sourceKey) &&
                    (path.destinationZoneId == destination->zoneId || NamesDestination(path.destinationZoneId, destinationKey))) {
                    hand = &path;
                    break;
                }
            if (hand)
                entry.points = hand->points;
            else
                entry.points = FindRoute(facts.nodes, source->position, destination->position, entry.usedNearestFallback,
                                         entry.fallbackNodeName);
            // Copied before the entry is moved away. The first destination is also stored under
            // the plain key, so a lookup by key works too: key "K" with zones "K1" and "K2" gives
            // entries for K1, K and K2.
            game::RoutePointsEntry byKey = entry;
            write(std::move(entry));
            if (destination == destinations.front() && destination->zoneId != destinationKey) {
                byKey.destinationZoneId = destinationKey;
                write(std::move(byKey));
            }
        }
    }
    return entries;
}

} // namespace routebake
