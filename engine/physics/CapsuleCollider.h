#pragma once

#include "engine/physics/CenteredCollider.h"

namespace engine {

// A capsule of `radius` and `height` (end to end, caps included) along the
// object's axis `direction`, centred at `center`. The height scales with that
// axis, the radius with the larger of the other two.
class CapsuleCollider : public CenteredCollider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    CapsuleAxis Direction() const { return direction; }
    void SetDirection(CapsuleAxis value);

    template <class V>
    void Fields(V& v) {
        CenteredCollider::Fields(v);
        v.Field("radius", radius);
        v.Field("height", height);
        v.Field("direction", direction);
    }

protected:
    std::optional<ColliderGeometry> MakeGeometry(Vector3 scale) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis direction = CapsuleAxis::Y;
};

} // namespace engine
