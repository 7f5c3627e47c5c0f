#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths) centred at `center`, in the object's frame.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v.Field("center", center);
        v.Field("size", size);
    }

protected:
    std::optional<ColliderGeometry> MakeGeometry(Vector3 scale) const override;
    Vector3 Offset() const override { return center; }

private:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
};

} // namespace engine
