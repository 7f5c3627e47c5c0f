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
    // World inverse inertia tensor, rows.
    Vector3 inverseInertia[3];
    Vector3 gravity;

    Vector3 impulse;        // gathered, world
    Vector3 angularImpulse; // about the centre of mass

    // From the principal inverse moments and the world rotation of their axes.
    void SetInverseInertia(Vector3 principal, Quaternion axes) {
        const Vector3 e[3] = {axes * Vector3::Right(), axes * Vector3::Up(), axes * Vector3::Forward()};
        const float d[3] = {principal.x, principal.y, principal.z};
        for (int r = 0; r < 3; ++r) {
            Vector3 row;
            for (int k = 0; k < 3; ++k) row += e[k] * (d[k] * e[k][r]);
            inverseInertia[r] = row;
        }
    }
    Vector3 InverseInertiaTimes(Vector3 v) const {
        return {Vector3::Dot(inverseInertia[0], v), Vector3::Dot(inverseInertia[1], v), Vector3::Dot(inverseInertia[2], v)};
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
