#pragma once

#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace game {

// One baked route: the control points, in world space and travel order, from
// a take-order zone to a turn-in zone.
struct RoutePointsEntry {
    std::string sourceZoneId;
    std::string destinationZoneId;
    std::vector<engine::Vector3> points;
    // How the baking tool joined the zones to the graph; nothing reads them in play.
    bool usedNearestFallback = false;
    std::string fallbackNodeName;

    template <class V>
    void Fields(V& v) {
        v.Field("sourceZoneId", sourceZoneId);
        v.Field("destinationZoneId", destinationZoneId);
        v.Field("points", points);
        v.Field("usedNearestFallback", usedNearestFallback);
        v.Field("fallbackNodeName", fallbackNodeName);
    }
};

} // namespace game
