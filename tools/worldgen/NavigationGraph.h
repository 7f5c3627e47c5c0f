#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldgen/WorldPlan.h"
#include "tools/worldgen/WorldTerrain.h"

#include <vector>

namespace worldgen {

// The waypoints of the world's tracks that the route baking tool searches: a
// node every NodeSpacing metres along each road, on the ground, joined to
// its neighbours along the road; where a road ends on or near another the two
// are joined, and the start base's middle is joined to its gate.
class NavigationGraph {
public:
    static constexpr float NodeSpacing = 16.0f;
    // Road ends this close to a node of another road are joined to it.
    static constexpr float JunctionReach = 30.0f;

    static std::vector<NavigationNode> Build(const WorldPlan& plan, const WorldTerrain& terrain);
};

} // namespace worldgen
