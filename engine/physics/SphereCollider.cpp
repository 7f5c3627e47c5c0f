/*
 * Sizes the sphere for the physics shape; a new radius is stored before ShapeChanged() is called.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

std::optional<ColliderGeometry> SphereCollider::MakeGeometry(Vector3 scale) const {
    return SphereGeometry{radius * std::max({scale.x, scale.y, scale.z})};
}

} // namespace engine
