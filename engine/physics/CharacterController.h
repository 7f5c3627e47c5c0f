#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>

namespace engine {

class PhysicsCollider;
class PhysicsSystem;

// Which sides a Move touched something on.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

// A walking capsule that moves only when told to: Move sweeps it through the
// solid colliders of the world and slides it along what it meets (collide and
// slide by convex sweeps). It is not a body: nothing pushes it, it pushes
// nothing, and queries do not see it. Triggers and the colliders of its own
// object and children are passed through.
//
// Across, it sweeps the capsule without its lowest stepOffset, so steps and
// bumps lower than that pass under it, then stands on the highest walkable
// ground that rays under its foot find (up to stepOffset higher, or a step
// lower when it stood on the ground). Faces steeper than slopeLimit (tree
// trunks, rock walls, steep banks) are never stood on, so they stop it like
// walls and are never climbed a step at a time. Falling, it lands on walkable
// ground by the same rays and slides down anything steeper by capsule sweeps.
// Rays keep its feet above the ground it finds, so it does not drop through
// the seam between two terrain pieces; a teleport, or a move that began
// inside something, first pushes it out of what it overlaps.
class CharacterController : public Component {
public:
    // The capsule in the object's frame (its axis along the object's y, not
    // turned with the object): radius, height end to end, centre.
    float radius = 0.3f;
    float height = 1.8f;
    Vector3 center{0.0f, 0.9f, 0.0f};
    // Steepest walkable slope, degrees; tallest step climbed, metres.
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    // Gap kept between the capsule and what it touches, metres.
    float skinWidth = 0.02f;
    // Layers it collides with.
    uint32_t collisionMask = AllLayers;

    template <class V>
    void Fields(V& v) {
        v.Field("radius", radius);
        v.Field("height", height);
        v.Field("center", center);
        v.Field("slopeLimit", slopeLimit);
        v.Field("stepOffset", stepOffset);
        v.Field("skinWidth", skinWidth);
        v.Field("collisionMask", collisionMask);
    }

    // Moves the object by motion as far as the world lets it. A disabled
    // controller (or one outside a physics world) moves the object freely.
    CollisionFlags Move(Vector3 motion);

    // The last Move ended standing on walkable ground.
    bool IsGrounded() const { return grounded; }
    CollisionFlags LastFlags() const { return flags; }
    // How far the Moves of the last frame that moved carried it, per second of that frame.
    Vector3 Velocity() const { return velocity; }

    // The walkable-ground test: a surface whose normal is within slopeLimit of up.
    bool IsWalkable(Vector3 normal) const;

private:
    struct Sweep {
        bool hit = false;
        float distance = 0.0f;
        Vector3 normal;
        PhysicsCollider* collider = nullptr;
    };

    // The highest walkable ground under the capsule's foot, from rays
    // between `above` over the feet and `below` under them.
    struct Support {
        bool found = false;
        float height = 0.0f;
        bool steepAbove = false; // a face too steep to stand on, above the feet
    };
    Support Probe(PhysicsSystem& system, Vector3 feet, float above, float below) const;

    Vector3 CapsuleCenter(Vector3 feet) const { return feet + Vector3(0.0f, 0.5f * height, 0.0f); }
    // Closest hit of the capsule at feet swept along unit dir over distance;
    // touching contacts that do not face the motion are passed.
    Sweep Cast(PhysicsSystem& system, Vector3 feet, Vector3 dir, float distance, bool raised = false) const;
    // Slides along what it meets; returns the feet's end position.
    Vector3 SlideHorizontal(PhysicsSystem& system, Vector3 feet, Vector3 motion, CollisionFlags& out,
                            bool raised) const;
    // How far the raised capsule's bottom sits above the feet.
    float Lift() const;
    Vector3 MoveVertical(PhysicsSystem& system, Vector3 feet, float dy, CollisionFlags& out, bool& onGround) const;
    Vector3 Depenetrate(PhysicsSystem& system, Vector3 feet) const;
    Vector3 KeepAboveGround(PhysicsSystem& system, Vector3 feet, bool& onGround) const;
    bool Accept(const PhysicsCollider& collider) const;

    bool grounded = false;
    // Where the last Move left it, and whether a cast then started inside something.
    bool placed = false;
    Vector3 leftAt;
    bool overlapped = false;
    mutable bool touching = false;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 velocity;
    Vector3 frameStart;
    int64_t frame = -1;
};

} // namespace engine
