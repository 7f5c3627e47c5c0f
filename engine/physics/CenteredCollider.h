#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Base of the primitive colliders (box, sphere, capsule): a shape centred at
// `center`, in the object's frame before scale.
class CenteredCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) {
        center = value;
        ShapeChanged();
    }

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v.Field("center", center);
    }

protected:
    Vector3 Offset() const override { return center; }

private:
    Vector3 center;
};

} // namespace engine
