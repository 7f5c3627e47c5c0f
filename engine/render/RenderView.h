#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Frustum.h"

#include <cstdint>

namespace engine {

class Camera;

// What renderers may still build this frame, shared by every camera of the
// frame: geometry made on demand (terrain patches) is spread over frames so
// that a chunk coming into view does not stall one of them.
struct MeshBuildBudget {
    // Vertices left this frame.
    int vertices = 0;
};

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
    // Null: build whatever is needed at once (a view made outside the frame).
    MeshBuildBudget* buildBudget = nullptr;
};

} // namespace engine
