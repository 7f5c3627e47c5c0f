#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` at `center`, in the object's frame; scaled by the
// object's largest scale axis.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v.Field("center", center);
        v.Field("radius", radius);
    }

protected:
    std::optional<ColliderGeometry> MakeGeometry(Vector3 scale) const override;
    Vector3 Offset() const override { return center; }

private:
    Vector3 center;
    float radius = 0.5f;
};

} // namespace engine
