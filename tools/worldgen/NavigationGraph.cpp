/*
 * Builds a waypoint graph from the planned roads in three passes over one shared node list. The
 * first lays a chain of nodes along each road, the second ties road ends to nearby nodes of other
 * roads, and the third adds the start base. Links are indices into the list, so nodes are appended
 * and may be moved, but must not be removed or reordered. The second pass needs the chains of all
 * roads, which is why it waits for the first to finish.
 */
#include "tools/worldgen/NavigationGraph.h"

#include <algorithm>
#include <cmath>

namespace worldgen {

using engine::Vector2;

namespace {

// Links both ways and skips a link that is already there. Two roads that meet end to end find each
// other from both sides, and without the check each would list the other twice.
void Join(std::vector<NavigationNode>& nodes, int a, int b) {
    if (a == b) return;
    auto& na = nodes[static_cast<size_t>(a)].neighbors;
    auto& nb = nodes[static_cast<size_t>(b)].neighbors;
    if (std::find(na.begin(), na.end(), b) == na.end()) na.push_back(b);
    if (std::find(nb.begin(), nb.end(), a) == nb.end()) nb.push_back(a);
}

// Height is left out, so reach is measured on the map even where the ground is steep.
float FlatDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

std::vector<NavigationNode> NavigationGraph::Build(const WorldPlan& plan, const WorldTerrain& terrain) {
    std::vector<NavigationNode> nodes;
    auto add = [&](Vector2 p) {
        // The plan's points are flat, with world z in y; the height comes from the terrain as it
        // stands at this call.
        nodes.push_back({{p.x, terrain.Height(p.x, p.y), p.y}, {}});
        return static_cast<int>(nodes.size() - 1);
    };
    // Each road's nodes, first to last.
    std::vector<std::vector<int>> roadNodes;
    for (const RoadPath& road : plan.Roads()) {
        const auto& points = road.Points();
        std::vector<int> ids;
        if (points.empty()) {
            // The empty entry keeps roadNodes in step with plan.Roads().
            roadNodes.push_back(ids);
            continue;
        }
        ids.push_back(add(points.front()));
        float along = 0.0f;
        for (size_t i = 1; i < points.size(); ++i) {
            // Length since the last node, measured along the road's points. With points 6 m apart
            // it runs 6, 12, 18 and places a node at 18 m, so the spacing is NodeSpacing or
            // somewhat more.
            along += Vector2::Distance(points[i - 1], points[i]);
            const bool last = i + 1 == points.size();
            // The last stretch is kept unless it is very short.
            if ((along >= NodeSpacing && !last) || (last && along > NodeSpacing * 0.25f)) {
                ids.push_back(add(points[i]));
                along = 0.0f;
            } else if (last) {
                // A remainder of 4 m or less gets no node of its own; the previous node moves to
                // the road's end instead. The chain thus still reaches the end, which the junction
                // search starts from.
                nodes[static_cast<size_t>(ids.back())].position = {points[i].x, terrain.Height(points[i].x, points[i].y),
                                                                     points[i].y};
            }
        }
        for (size_t i = 1; i < ids.size(); ++i) Join(nodes, ids[i - 1], ids[i]);
        roadNodes.push_back(std::move(ids));
    }
    // Junctions: each road's ends to the nearest node of another road.
    for (size_t r = 0; r < roadNodes.size(); ++r) {
        if (roadNodes[r].empty()) continue;
        // A road with a single node is searched twice, and Join drops the repeat.
        for (int end : {roadNodes[r].front(), roadNodes[r].back()}) {
            int best = -1;
            // Starting at the reach makes it the limit: a node exactly 30 m away is not joined,
            // and best stays -1 if none is nearer.
            float bestDistance = JunctionReach;
            for (size_t other = 0; other < roadNodes.size(); ++other) {
                if (other == r) continue;
                for (int id : roadNodes[other]) {
                    const float d = FlatDistance(nodes[static_cast<size_t>(end)].position, nodes[static_cast<size_t>(id)].position);
                    if (d < bestDistance) bestDistance = d, best = id;
                }
            }
            if (best >= 0) Join(nodes, end, best);
        }
    }
    // The start base: its middle, joined to the nearest road node (the gate).
    if (!nodes.empty()) {
        // The middle is the last node added, so the loop below stops before it and cannot pick it
        // as its own gate. No reach applies here: the base is joined however far the nearest road
        // node is.
        const int middle = add(plan.BaseCenter());
        int gate = 0;
        float nearest = 1e30f;
        for (int i = 0; i < middle; ++i) {
            const float d = FlatDistance(nodes[static_cast<size_t>(i)].position, nodes[static_cast<size_t>(middle)].position);
            if (d < nearest) nearest = d, gate = i;
        }
        Join(nodes, middle, gate);
    }
    return nodes;
}

} // namespace worldgen
