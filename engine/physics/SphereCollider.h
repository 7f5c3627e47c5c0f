#pragma once

#include "engine/physics/CenteredCollider.h"

namespace engine {

// A sphere of `radius` at `center`, in the object's frame; scaled by the
// object's largest scale axis.
class SphereCollider : public CenteredCollider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    template <class V>
    void Fields(V& v) {
        CenteredCollider::Fields(v);
        v.Field("radius", radius);
    }

protected:
    std::optional<ColliderGeometry> MakeGeometry(Vector3 scale) const override;

private:
    float radius = 0.5f;
};

} // namespace engine
