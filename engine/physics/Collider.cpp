/*
 * Passes a collider component's enable, disable, transform and setting changes on to the physics
 * system and its simulated collider. Trigger and material values are stored in the component
 * first, so setting them outside the simulation still keeps them.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/object/StoreSystems.h"

namespace engine {

void Collider::OnEnable() {
    if (PhysicsSystem* system = SystemOf<PhysicsSystem>(*this)) system->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* system = SystemOf<PhysicsSystem>(*this)) system->Remove(*this);
}

void Collider::OnTransformChanged(Transform&) {
    if (system) system->Moved(*this);
}

void Collider::ShapeChanged() {
    // A negative slot means the collider is not in the system's live list, so there is no entry to
    // rebuild.
    if (slot < 0) return;
    if (PhysicsSystem* system = SystemOf<PhysicsSystem>(*this)) system->Rebuild(*this);
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    if (simulated) simulated->SetTrigger(value);
}

void Collider::SetMaterial(const PhysicsMaterial& value) {
    material = value;
    if (simulated) simulated->SetMaterial(value);
}

Bounds Collider::GetBounds() const { return simulated ? simulated->WorldBounds() : Bounds(); }

Vector3 Collider::ClosestPoint(Vector3 worldPoint) const {
    return simulated ? simulated->ClosestPoint(worldPoint) : worldPoint;
}

} // namespace engine
