#pragma once

#include "engine/math/Vector3.h"

#include <span>

namespace engine {

class PhysicsBody;
class PhysicsCollider;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;          // from collider B towards collider A
    float separation = 0.0f; // negative while penetrating
    float impulse = 0.0f;    // along the normal, applied in the last step
};

// The two colliders of a contact, A having the lower id. Valid only during the
// callback that receives it.
struct ContactPair {
    PhysicsCollider* colliderA = nullptr;
    PhysicsCollider* colliderB = nullptr;
    PhysicsBody* bodyA = nullptr; // null for a collider without a body
    PhysicsBody* bodyB = nullptr;
    // Where the colliders touch (overlap, for triggers); empty when the contact ends.
    std::span<const ContactPoint> points;
    Vector3 impulse;          // total impulse applied to A in the last step
    Vector3 relativeVelocity; // velocity of A minus velocity of B before the step
};

} // namespace engine
