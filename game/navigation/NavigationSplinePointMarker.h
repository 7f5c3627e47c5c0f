/*
 * Plain data record that ties a component to a route id and a position within that route.
 */
#pragma once

#include "engine/object/Component.h"

#include <cstdint>
#include <string>

namespace game {

// One numbered point of a hand-placed route.
class NavigationSplinePointMarker : public engine::Component {
public:
    std::string routeId;
    int32_t pointIndex = 0;
    int32_t totalPoints = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("routeId", routeId);
        v.Field("pointIndex", pointIndex);
        v.Field("totalPoints", totalPoints);
    }

    const std::string& RouteId() const { return routeId; }
    int32_t PointIndex() const { return pointIndex; }
    int32_t TotalPoints() const { return totalPoints; }
    // Sets the three values together and stores them unchecked, so keeping index within total is
    // up to the caller.
    void SetData(std::string route, int32_t index, int32_t total) {
        routeId = std::move(route);
        pointIndex = index;
        totalPoints = total;
    }
};

} // namespace game
