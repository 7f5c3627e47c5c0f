#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <optional>

namespace engine {

class PhysicsCollider;
class PhysicsSystem;
class Rigidbody;

// Base of the collider components. A collider belongs to the nearest enabled
// Rigidbody on its object or above it (several make a compound body); without
// one it is static. It is in the simulation while enabled and its object
// active, on its object's layer, at its object's pose and scale (the lossy
// scale: each axis of the shape is scaled, spheres and capsule ends by the
// largest axis). Moving, scaling or re-parenting the object, or changing its
// layer, is picked up at the next fixed step (or by Physics::SyncTransforms).
//
// Trigger colliders push nothing; they report OnTriggerEnter / Stay / Exit.
// Solid ones report OnCollisionEnter / Stay / Exit when one side is a
// dynamic body. Both go to the components of the collider's object and of its
// Rigidbody's object.
class Collider : public Component, private Transform::Observer {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& value);

    // The Rigidbody this collider moves with, or null for a static collider.
    Rigidbody* AttachedRigidbody() const { return attached; }
    // World-space bounds; empty (zero size at the origin) out of the simulation.
    Bounds GetBounds() const;
    // The point of the collider nearest to a world point (the point itself
    // inside a box, sphere or capsule; the nearest surface point of a mesh or
    // terrain). Out of the simulation the point itself.
    Vector3 ClosestPoint(Vector3 worldPoint) const;

    // The simulated collider while in the simulation, else null.
    PhysicsCollider* Simulated() const { return simulated; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("isTrigger", isTrigger);
        v.Field("material", material);
    }

protected:
    // The shape in the collider's own frame with the object's scale applied
    // (absolute values); nullopt when there is nothing to build yet (no asset).
    virtual std::optional<ColliderGeometry> MakeGeometry(Vector3 scale) const = 0;
    // Offset of the shape from the object's origin, in the object's frame before scale.
    virtual Vector3 Offset() const { return {}; }
    // Subclasses call this when their shape settings change.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    void OnTransformChanged(Transform& transform) override;

    bool isTrigger = false;
    PhysicsMaterial material;

    PhysicsCollider* simulated = nullptr;
    Rigidbody* attached = nullptr;
    PhysicsSystem* system = nullptr; // while in the simulation
    int slot = -1;           // index in the system's list of live colliders
    int movedSlot = -1;      // index in the system's list of moved colliders
    uint32_t seenChange = 0; // transform change count the collider is in line with
    Vector3 builtScale;      // the scale its shape was built with
};

} // namespace engine
