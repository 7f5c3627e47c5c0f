#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Frustum.h"

#include <cstdint>

namespace engine {

class Camera;

// What one camera sees this frame, as renderers need it to cull and to build
// camera-facing geometry.
struct RenderView {
    const Camera* camera = nullptr;
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 position;
    Vector3 forward;
    Vector3 up;
    Vector3 right;
    Frustum frustum;
    uint32_t cullingMask = 0xFFFFFFFFu;
    // Scales the distances at which detail drops (the quality level's).
    float detailScale = 1.0f;
};

} // namespace engine
