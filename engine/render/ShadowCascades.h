#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

// How the sun's shadows are drawn at a quality level: no cascades is no
// shadows.
struct ShadowQuality {
    int cascades = 0;
    // Texels a side of each cascade's map.
    int resolution = 0;
    // Metres from the camera that shadows reach; they fade out before it.
    float distance = 0.0f;
    // Filter taps per shadow lookup (each a 2x2 hardware-filtered compare).
    int filterTaps = 1;
};

// One slice of the view, seen from the sun.
struct ShadowCascade {
    // World to the cascade's clip space (-1..1 on every axis).
    Matrix4x4 viewProjection;
    // The slice's range along the view, metres from the camera.
    float splitNear = 0.0f;
    float splitFar = 0.0f;
    // The sphere around the slice that the map covers (stable while the camera turns).
    Vector3 center;
    float radius = 0.0f;
    // The sun's frame: rows are its right, up and forward (the way light travels).
    Matrix4x4 lightRotation;
};

// Cascaded shadow maps for a directional light: the view from the near plane
// to the shadow distance is cut into slices (split distances between an even
// and a logarithmic cut), and each slice gets an orthographic map around its
// bounding sphere, whose centre is snapped to whole texels in the sun's frame
// so that a moving camera does not make the edges crawl.
class ShadowCascades {
public:
    static constexpr int MaxCascades = 4;
    // Metres behind each slice (toward the sun) whose objects still cast into it.
    static constexpr float CasterReach = 120.0f;

    // Low: none; Medium: two cascades of 1024; Ultra: three of 2048.
    static ShadowQuality ForQualityLevel(int level);

    // count + 1 distances from nearPlane to farPlane: d_i = lambda * log +
    // (1 - lambda) * even, the first exactly nearPlane and the last exactly farPlane.
    static std::array<float, MaxCascades + 1> SplitDistances(float nearPlane, float farPlane, int count,
                                                             float lambda = 0.75f);

    // The cascade of the slice [splitNear, splitFar] of a perspective view
    // (vertical field of view in degrees, width over height) at the camera's
    // position looking along forward, for light travelling along lightDirection.
    static ShadowCascade Fit(Vector3 cameraPosition, Vector3 cameraForward, float fieldOfView, float aspect,
                             float splitNear, float splitFar, Vector3 lightDirection, int resolution);

    // The sun's frame for a light direction (a stable up, also for light straight down).
    static Matrix4x4 LightRotation(Vector3 lightDirection);
};

} // namespace engine
