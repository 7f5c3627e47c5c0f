/*
 * Builds capsule geometry from the scaled radius and height, and reports each change through
 * ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis value) {
    direction = value;
    ShapeChanged();
}

std::optional<ColliderGeometry> CapsuleCollider::MakeGeometry(Vector3 scale) const {
    int axis = AxisIndex(direction);
    // For axis 1 and scale (2, 3, 1), across is 2: radius 0.5 becomes 1 and height 2 becomes 6.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return CapsuleGeometry{radius * across, height * scale[axis], direction};
}

} // namespace engine
