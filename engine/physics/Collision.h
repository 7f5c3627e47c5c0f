#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPair.h"

#include <span>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnCollisionEnter / Stay / Exit receive, seen from the receiving side:
// everything about "the other" collider, and contact normals pointing from
// the other collider towards the receiving one. Valid only during the call.
class Collision {
public:
    // The other side.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // null when the other collider is static
    Transform* transform = nullptr; // of the other's Rigidbody, else of its collider
    GameObject* gameObject = nullptr; // of the other collider

    // Where the two touch; empty in OnCollisionExit.
    std::span<const ContactPoint> contacts;
    // Total impulse the receiving side took in the step.
    Vector3 impulse;
    // Velocity of the receiving side minus that of the other, before the step.
    Vector3 relativeVelocity;
};

} // namespace engine
