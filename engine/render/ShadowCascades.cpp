#include "engine/render/ShadowCascades.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShadowQuality ShadowCascades::ForQualityLevel(int level) {
    if (level <= 0) return {};
    if (level == 1) return {2, 1024, 70.0f, 1};
    return {3, 2048, 110.0f, 4};
}

std::array<float, ShadowCascades::MaxCascades + 1> ShadowCascades::SplitDistances(float nearPlane, float farPlane,
                                                                                  int count, float lambda) {
    std::array<float, MaxCascades + 1> d{};
    count = std::clamp(count, 1, MaxCascades);
    nearPlane = std::max(nearPlane, 1e-3f);
    farPlane = std::max(farPlane, nearPlane + 1e-3f);
    lambda = std::clamp(lambda, 0.0f, 1.0f);
    d[0] = nearPlane;
    for (int i = 1; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float logCut = nearPlane * std::pow(farPlane / nearPlane, t);
        const float evenCut = nearPlane + (farPlane - nearPlane) * t;
        d[static_cast<size_t>(i)] = lambda * logCut + (1.0f - lambda) * evenCut;
    }
    d[static_cast<size_t>(count)] = farPlane;
    for (size_t i = static_cast<size_t>(count) + 1; i < d.size(); ++i) d[i] = farPlane;
    return d;
}

Matrix4x4 ShadowCascades::LightRotation(Vector3 lightDirection) {
    Vector3 forward = lightDirection.Normalized();
    if (forward.SqrMagnitude() < 1e-8f) forward = Vector3(0.0f, -1.0f, 0.0f);
    // World +Z as the map's up unless the light runs along it.
    Vector3 up = std::fabs(forward.z) > 0.99f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, 1.0f);
    Vector3 right = Vector3::Cross(up, forward).Normalized();
    up = Vector3::Cross(forward, right);
    Matrix4x4 r;
    const Vector3 rows[3] = {right, up, forward};
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] = rows[i].x;
        r.m[i][1] = rows[i].y;
        r.m[i][2] = rows[i].z;
        r.m[i][3] = 0.0f;
    }
    return r;
}

ShadowCascade ShadowCascades::Fit(Vector3 cameraPosition, Vector3 cameraForward, float fieldOfView, float aspect,
                                  float splitNear, float splitFar, Vector3 lightDirection, int resolution) {
    ShadowCascade c;
    c.splitNear = splitNear;
    c.splitFar = std::max(splitFar, splitNear + 1e-3f);
    // The smallest sphere through the slice's corners has its centre on the
    // view axis; it depends only on the lens and the split, so it keeps its
    // size while the camera turns.
    const float tanHalf = std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * Mathf::Deg2Rad * 0.5f);
    const float k2 = tanHalf * tanHalf * (1.0f + aspect * aspect);
    const float n = c.splitNear, f = c.splitFar;
    float z = 0.5f * (f + n) * (1.0f + k2);
    if (z > f) z = f;
    float radius = std::sqrt(f * f * k2 + (f - z) * (f - z));
    // Rounded up so that float noise never changes the texel size.
    radius = std::ceil(radius * 16.0f) / 16.0f;
    c.radius = radius;
    c.center = cameraPosition + cameraForward.Normalized() * z;

    c.lightRotation = LightRotation(lightDirection);
    Vector3 centre = c.lightRotation.MultiplyPoint3x4(c.center);
    // Whole texels: the map moves in steps of one texel in the sun's frame.
    const float texel = 2.0f * radius / static_cast<float>(std::max(resolution, 1));
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    const Matrix4x4 projection = Matrix4x4::Ortho(centre.x - radius, centre.x + radius, centre.y - radius,
                                                  centre.y + radius, centre.z - radius - CasterReach,
                                                  centre.z + radius);
    c.viewProjection = projection * c.lightRotation;
    return c;
}

} // namespace engine
