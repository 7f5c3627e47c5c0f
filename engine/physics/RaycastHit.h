#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsBody;
class PhysicsCollider;

// One hit of a ray or sphere cast. A default record (every field zero, no
// collider) stands for "nothing was hit".
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    // Meshes with texture coordinates and heightfields; (0, 0) elsewhere.
    Vector2 textureCoord;
    // Triangle of a mesh hit, -1 for other shapes.
    int triangleIndex = 0;
    PhysicsCollider* collider = nullptr;
    PhysicsBody* body = nullptr;
};

} // namespace engine
