#pragma once

#include "engine/physics/CenteredCollider.h"

namespace engine {

// A box of `size` (full edge lengths) centred at `center`, in the object's frame.
class BoxCollider : public CenteredCollider {
public:
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

    template <class V>
    void Fields(V& v) {
        CenteredCollider::Fields(v);
        v.Field("size", size);
    }

protected:
    std::optional<ColliderGeometry> MakeGeometry(Vector3 scale) const override;

private:
    Vector3 size{1.0f, 1.0f, 1.0f};
};

} // namespace engine
