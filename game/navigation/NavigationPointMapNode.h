#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

// One waypoint of the navigation graph along the world's tracks, with the
// waypoints reachable from it. The route baking tool searches this graph;
// nothing in play reads it.
class NavigationPointMapNode : public engine::Component {
public:
    // Draw the graph in debug views; shared by every node.
    static inline bool DebugDraw = true;

    int32_t nodeId = 0;
    std::vector<engine::Ref<NavigationPointMapNode>> neighbors;

    template <class V>
    void Fields(V& v) {
        v.Field("nodeId", nodeId);
        v.Field("neighbors", neighbors);
    }

    void SetNodeId(int32_t id) { nodeId = id; }
    void SetNeighbors(std::vector<engine::Ref<NavigationPointMapNode>> list) { neighbors = std::move(list); }
    std::vector<engine::Ref<NavigationPointMapNode>>& GetNeighbors() { return neighbors; }
    const std::vector<engine::Ref<NavigationPointMapNode>>& GetNeighbors() const { return neighbors; }
};

} // namespace game
