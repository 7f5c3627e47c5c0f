#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::vehicle {

// The car body as the wheels see it inside one fixed step: a private copy of
// its velocities that every tyre and spring impulse changes at once, so the
// wheels of a sub-step act on each other's results (one Gauss-Seidel pass per
// sub-step). The impulses it gathered are handed to the physics body at the
// end of the step; with gravity in the copy as well, the body's own step then
// lands where the copy did.
struct ChassisState {
    Vector3 centerOfMass;
    Vector3 velocity;
    Vector3 angularVelocity; // rad/s
    float inverseMass = 0.0f;
    Vector3 inverseInertia;       // principal
    Quaternion inertiaRotation;   // world rotation of the principal axes
    Vector3 gravity;

    Vector3 impulse;        // gathered, world
    Vector3 angularImpulse; // about the centre of mass

    Vector3 InverseInertiaTimes(Vector3 v) const {
        Vector3 local = Quaternion::Inverse(inertiaRotation) * v;
        local = {local.x * inverseInertia.x, local.y * inverseInertia.y, local.z * inverseInertia.z};
        return inertiaRotation * local;
    }
    Vector3 PointVelocity(Vector3 point) const {
        return velocity + Vector3::Cross(angularVelocity, point - centerOfMass);
    }
    // 1 / effective mass for an impulse along unit direction d at point.
    float InverseMassAt(Vector3 point, Vector3 d) const {
        Vector3 rxd = Vector3::Cross(point - centerOfMass, d);
        return inverseMass + Vector3::Dot(rxd, InverseInertiaTimes(rxd));
    }
    void ApplyImpulse(Vector3 point, Vector3 j) {
        velocity += j * inverseMass;
        Vector3 torque = Vector3::Cross(point - centerOfMass, j);
        angularVelocity += InverseInertiaTimes(torque);
        impulse += j;
        angularImpulse += torque;
    }
};

} // namespace engine::vehicle
