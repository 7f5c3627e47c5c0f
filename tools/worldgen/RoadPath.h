#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace worldgen {

// A road as a dense polyline (about one point every 2 m) through a few
// control points on the XZ plane (Vector2.y holds z).
class RoadPath {
public:
    explicit RoadPath(const std::vector<engine::Vector2>& controlPoints);

    const std::vector<engine::Vector2>& Points() const { return points; }
    // Unit direction of travel at a point index.
    engine::Vector2 Direction(size_t index) const;

private:
    std::vector<engine::Vector2> points;
};

} // namespace worldgen
