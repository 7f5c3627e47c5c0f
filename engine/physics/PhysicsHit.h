#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a Physics query. A default record (no collider) stands for
// "nothing was hit". The references read empty once their target is
// destroyed, so a hit may be kept.
struct PhysicsHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    // Meshes with texture coordinates and terrains; (0, 0) elsewhere.
    Vector2 textureCoord;
    // Triangle of a mesh hit, -1 for other shapes.
    int triangleIndex = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's attached Rigidbody, if any
    Ref<Transform> transform;  // of that Rigidbody, else of the collider
};

// How far a query's shape overlaps a collider: moving the shape by direction
// x depth separates them (direction unit, depth >= 0); point is the deepest
// point on the collider. Valid while the collider lives.
struct ColliderPenetration {
    Collider* collider = nullptr;
    Vector3 direction;
    float depth = 0.0f;
    Vector3 point;
};

} // namespace engine
