/*
 * Extracts the planes of a view volume from a matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    Frustum f;
    auto row = [&](int r) { return Vector4(m.m[r][0], m.m[r][1], m.m[r][2], m.m[r][3]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A point is inside when -w <= x <= w; x + w >= 0 is row 3 plus row 0 times the point, and the
    // other planes follow alike.
    f.planes[0] = r3 + r0;
    f.planes[1] = r3 - r0;
    f.planes[2] = r3 + r1;
    f.planes[3] = r3 - r1;
    f.planes[4] = r3 + r2;
    f.planes[5] = r3 - r2;
    for (Vector4& p : f.planes) {
        float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Scaling to a unit normal makes w a true distance without changing any sign.
        if (length > 0.0f) p = p * (1.0f / length);
    }
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
        // The box corner furthest along the plane's normal.
        Vector3 far(p.x >= 0 ? b.center.x + b.extents.x : b.center.x - b.extents.x,
                    p.y >= 0 ? b.center.y + b.extents.y : b.center.y - b.extents.y,
                    p.z >= 0 ? b.center.z + b.extents.z : b.center.z - b.extents.z);
        // If even this corner is outside, the whole box is. A box outside near a frustum corner
        // may still pass.
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.0f) return false;
    }
    return true;
}

} // namespace engine
