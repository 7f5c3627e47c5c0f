#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

// The six planes of a view volume (left, right, bottom, top, near, far), each
// (normal, distance) with the normal pointing inside.
class Frustum {
public:
    Frustum() = default;
    // From a projection times view matrix (clip space -w..w on every axis).
    static Frustum FromMatrix(const Matrix4x4& viewProjection);

    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& bounds) const;
    const Vector4& Plane(int index) const { return planes[index]; }

private:
    Vector4 planes[6];
};

} // namespace engine
