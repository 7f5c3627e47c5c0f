/*
 * Holds a component's physics settings and passes them, with forces and poses, to a simulated body
 * that exists only part of the time. Setters store the value first and then forward it if there is
 * a body, so ApplySettings can later push the whole stored set. Velocities, forces and moves have
 * no stored copy, so without a body they are dropped. Reads prefer the body's answer and fall back
 * to the stored value, the transform or zero.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/object/StoreSystems.h"

namespace engine {

void Rigidbody::OnEnable() {
    if (PhysicsSystem* system = SystemOf<PhysicsSystem>(*this)) system->Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsSystem* system = SystemOf<PhysicsSystem>(*this)) system->Remove(*this);
}

// Uses the stored system pointer instead of a lookup: it is set only while in the simulation, so
// changes made outside it are ignored here.
void Rigidbody::OnTransformChanged(Transform&) {
    if (system) system->Moved(*this);
}

// Needs a body: the pointer is used unchecked.
void Rigidbody::ApplySettings() {
    body->SetType(Type());
    body->SetMass(mass);
    body->SetDrag(drag);
    body->SetAngularDrag(angularDrag);
    body->SetUseGravity(useGravity);
    body->SetInterpolated(interpolation == RigidbodyInterpolation::Interpolate);
    body->SetDetectionMode(collisionDetectionMode);
    body->SetConstraints(constraints);
    // An unset centre is pushed as a reset, otherwise a centre given to the body earlier would
    // stay in force.
    if (centerOfMass) body->SetCenterOfMass(*centerOfMass);
    else body->ResetCenterOfMass();
}

// The body receives the clamped field, not the argument: 0 or -5 reaches it as 1e-7.
void Rigidbody::SetMass(float value) {
    mass = value < 1e-7f ? 1e-7f : value;
    if (body) body->SetMass(mass);
}

void Rigidbody::SetDrag(float value) {
    drag = value;
    if (body) body->SetDrag(value);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = value;
    if (body) body->SetAngularDrag(value);
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (body) body->SetUseGravity(value);
}

void Rigidbody::SetKinematic(bool value) {
    // Must come before the call below, because Type() derives the body type from this field.
    isKinematic = value;
    if (body) body->SetType(Type());
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation value) {
    interpolation = value;
    if (body) body->SetInterpolated(value == RigidbodyInterpolation::Interpolate);
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode value) {
    collisionDetectionMode = value;
    if (body) body->SetDetectionMode(value);
}

void Rigidbody::SetConstraints(BodyConstraints value) {
    constraints = value;
    if (body) body->SetConstraints(value);
}

Vector3 Rigidbody::CenterOfMass() const {
    if (body) return body->CenterOfMass();
    // Without a body the colliders are not consulted, so an unset centre reads as the object's
    // origin.
    return centerOfMass.value_or(Vector3{});
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass = local;
    if (body) body->SetCenterOfMass(local);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass.reset();
    if (body) body->ResetCenterOfMass();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (body) return body->WorldCenterOfMass();
    return GetTransform().TransformPoint(centerOfMass.value_or(Vector3{}));
}

Vector3 Rigidbody::Velocity() const { return body ? body->Velocity() : Vector3{}; }

void Rigidbody::SetVelocity(Vector3 value) {
    if (body) body->SetVelocity(value);
}

Vector3 Rigidbody::AngularVelocity() const { return body ? body->AngularVelocity() : Vector3{}; }

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (body) body->SetAngularVelocity(radiansPerSecond);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return body ? body->PointVelocity(worldPoint) : Vector3{};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (body) body->AddForce(force, mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // Turns the force by the body's simulated rotation, not the transform's, which may show an
    // interpolated pose. With the body turned 180 degrees about Y, (0, 0, 10) is applied as (0, 0,
    // -10).
    if (body) body->AddForce(body->Rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (body) body->AddForceAtPosition(force, worldPoint, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (body) body->AddTorque(torque, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Returning early also leaves moveRequested alone, so the flag is raised only when a body has
    // received a target.
    if (!body) return;
    body->MovePosition(position);
    moveRequested = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!body) return;
    body->MoveRotation(rotation);
    moveRequested = true;
}

bool Rigidbody::IsSleeping() const { return body && body->IsSleeping(); }

void Rigidbody::Sleep() {
    if (body) body->Sleep();
}

void Rigidbody::WakeUp() {
    if (body) body->WakeUp();
}

Vector3 Rigidbody::Position() const { return body ? body->Position() : GetTransform().Position(); }

Quaternion Rigidbody::Rotation() const { return body ? body->Rotation() : GetTransform().Rotation(); }

void Rigidbody::SetPosition(Vector3 value) {
    Transform& t = GetTransform();
    t.SetPosition(value);
    if (!body) return;
    body->SetPosition(value);
    // Read after the transform write, so that the count includes it. If the write takes the count
    // from 7 to 8, storing 8 marks the body as in line, while 7 would make this teleport look like
    // a change still to be taken over.
    seenChange = t.ChangeCount();
}

void Rigidbody::SetRotation(Quaternion value) {
    Transform& t = GetTransform();
    t.SetRotation(value);
    if (!body) return;
    body->SetRotation(value);
    seenChange = t.ChangeCount();
}

} // namespace engine
