/*
 * Scales the edge lengths axis by axis into box geometry and reports size changes.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    ShapeChanged();
}

std::optional<ColliderGeometry> BoxCollider::MakeGeometry(Vector3 scale) const {
    return BoxGeometry{Vector3::Scale(size, scale)};
}

} // namespace engine
