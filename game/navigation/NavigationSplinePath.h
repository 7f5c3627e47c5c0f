#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <span>
#include <string>
#include <vector>

namespace game {

// A hand-placed route from a take-order zone to a turn-in zone: its points
// in travel order. The route baking tool prefers it to a graph search.
class NavigationSplinePath : public engine::Component {
public:
    std::string routeId;
    std::string destinationZoneId;
    std::string sourceZoneId;
    std::vector<engine::Ref<engine::Transform>> controlPoints;
    // Take the control points from the direct children.
    bool autoCollectChildren = false;

    template <class V>
    void Fields(V& v) {
        v.Field("routeId", routeId);
        v.Field("destinationZoneId", destinationZoneId);
        v.Field("sourceZoneId", sourceZoneId);
        v.Field("controlPoints", controlPoints);
        v.Field("autoCollectChildren", autoCollectChildren);
    }

    const std::string& RouteId() const { return routeId; }
    const std::string& DestinationZoneId() const { return destinationZoneId; }
    const std::string& SourceZoneId() const { return sourceZoneId; }
    std::span<const engine::Ref<engine::Transform>> ControlPoints() const { return controlPoints; }

    // At least two control points and none of them missing.
    bool IsValid() const;
    // Clears the output, then appends the world position of every control
    // point that exists, in order; nothing for a null output.
    void GetControlPointPositions(std::vector<engine::Vector3>* output) const;
    // After the settings were edited: with autoCollectChildren, the control
    // points become the direct children in child order.
    void OnSettingsEdited();
};

} // namespace game
