#include "engine/vehicle/WheelCollider.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/WheelCast.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

namespace {

// The most the tyre gives at this slip, as a coefficient of the load: the
// curve's peak while the slip has not passed it (the tyre holds), else the
// curve's value (it slides).
float GripAt(const FrictionCurve& curve, float slip) {
    if (std::fabs(slip) * std::max(curve.stiffness, 1e-4f) <= curve.peakSlip) return curve.Peak();
    return std::fabs(curve.Evaluate(slip));
}

} // namespace

float WheelCollider::Rpm() const { return angularVelocity * 60.0f / (2.0f * Mathf::PI); }

void WheelCollider::SpinFree(float dt) {
    const float inertia = std::max(Inertia(), 1e-4f);
    angularVelocity += motorTorque / inertia * dt;
    // The brake slows the spin down to zero and no further.
    const float brakeStep = std::max(brakeTorque, 0.0f) / inertia * dt;
    if (std::fabs(angularVelocity) <= brakeStep)
        angularVelocity = 0.0f;
    else
        angularVelocity -= std::copysign(brakeStep, angularVelocity);
}

void WheelCollider::AddSkidPoint(Vector3 point) {
    if (skidPoints.size() >= MaxSkidPoints) skidPoints.erase(skidPoints.begin());
    skidPoints.push_back(point);
}

void WheelCollider::PlaceVisual(Vector3 up, float drop) {
    if (!visual) return;
    const Transform& self = GetTransform();
    visual->SetPosition(self.Position() - up * drop);
    visual->SetRotation(Quaternion::AngleAxis(steerAngle, up) * self.Rotation() * Quaternion::Euler(spinAngle, 0, 0));
}

void WheelCollider::Simulate(float dt, Rigidbody& body, float massShare) {
    if (dt <= 0.0f) return;
    const Transform& self = GetTransform();
    const Vector3 up = self.Up();
    const Quaternion steerRotation = Quaternion::AngleAxis(steerAngle, up);
    const Vector3 forward = steerRotation * self.Forward();
    const float travel = std::max(suspensionDistance, 0.0f);

    forwardForce = 0.0f;
    sideForce = 0.0f;
    skidding = false;
    grounded = CastWheel(WheelCastShape::Sphere, self.Position(), steerRotation * self.Rotation(), radius, width,
                         -up, travel, layerMask, &body, hit);
    if (!grounded) {
        compression = 0.0f;
        lastCompression = -1.0f;
        load = 0.0f;
        SpinFree(dt);
        spinAngle = std::fmod(spinAngle + angularVelocity * Mathf::Rad2Deg * dt, 360.0f);
        PlaceVisual(up, travel);
        return;
    }

    // Suspension: spring on the compression, damper on its rate (none on the
    // first contact, which has no rate yet). It only pushes.
    compression = travel - hit.distance;
    const float rate = lastCompression < 0.0f ? 0.0f : (compression - lastCompression) / dt;
    lastCompression = compression;
    load = std::max(0.0f, spring * compression + damper * rate);

    // The tyre's frame on the ground.
    const Vector3 normal = hit.normal;
    Vector3 along = forward - normal * Vector3::Dot(forward, normal);
    if (along.SqrMagnitude() < 1e-8f) along = self.Forward();
    along = along.Normalized();
    const Vector3 side = Vector3::Cross(normal, along);
    Vector3 velocity = body.GetPointVelocity(hit.point);
    if (hit.rigidbody) velocity = velocity - hit.rigidbody->GetPointVelocity(hit.point);
    const float vLong = Vector3::Dot(velocity, along);
    const float vLat = Vector3::Dot(velocity, side);
    const Vector3 gravity = Physics::Gravity();
    const float share = std::max(massShare, 0.0f);

    // Sideways: hold the contact still (this step's sliding and gravity's
    // pull along the axle) as far as the grip allows.
    const float lateralSlip = vLat / std::max(std::fabs(vLong), 1.0f);
    const float sideLimit = load * GripAt(sidewaysFriction, lateralSlip);
    const float sideWanted = -share * (vLat / dt + Vector3::Dot(gravity, side));
    float fy = std::clamp(sideWanted, -sideLimit, sideLimit);

    // Forward: the motor pushes; a brake holds the contact still up to its
    // torque; otherwise the wheel rolls against its rolling resistance.
    const float driveForce = motorTorque / std::max(radius, 1e-3f);
    const float brakeLimit = std::max(brakeTorque, 0.0f) / std::max(radius, 1e-3f);
    float fx = driveForce;
    bool brakeHolds = true;
    if (brakeLimit > 0.0f) {
        const float holdWanted = -share * (vLong / dt + Vector3::Dot(gravity, along));
        fx += std::clamp(holdWanted, -brakeLimit, brakeLimit);
        brakeHolds = std::fabs(holdWanted) <= brakeLimit;
    } else if (std::fabs(vLong) > 0.05f) {
        fx -= std::copysign(rollingResistance * load, vLong);
    }
    const float longSlip = brakeLimit > 0.0f && !brakeHolds && std::fabs(vLong) > 0.5f ? 1.0f : 0.0f;
    const float forwardLimit = load * (longSlip > 0.0f ? GripAt(forwardFriction, 1.0f) : forwardFriction.Peak());

    // Friction ellipse: both directions together cannot pass their limits.
    const float ex = forwardLimit > 0.0f ? fx / forwardLimit : 0.0f;
    const float ey = sideLimit > 0.0f ? fy / sideLimit : 0.0f;
    const float ellipse = ex * ex + ey * ey;
    bool saturated = false;
    if (ellipse > 1.0f) {
        const float scale = 1.0f / std::sqrt(ellipse);
        fx *= scale;
        fy *= scale;
        saturated = true;
    }
    if (forwardLimit <= 0.0f) fx = 0.0f;
    forwardForce = fx;
    sideForce = fy;
    // One force for spring and tyre; a dynamic ground body takes the reaction.
    const Vector3 force = up * load + along * fx + side * fy;
    body.AddForceAtPosition(force, hit.point);
    if (hit.rigidbody && hit.rigidbody.Get() != &body) hit.rigidbody->AddForceAtPosition(-force, hit.point);

    // Spin: rolling with the ground, spinning up when the motor has more than
    // the tyre can pass, stopped when the brake has locked a sliding wheel.
    const float rolling = vLong / std::max(radius, 1e-3f);
    const bool wheelspin = saturated && std::fabs(driveForce) > std::fabs(fx) && brakeLimit <= 0.0f;
    if (wheelspin) {
        const float excess = (motorTorque - fx * radius) / std::max(Inertia(), 1e-4f) * dt;
        const float from = motorTorque > 0.0f ? std::max(angularVelocity, rolling) : std::min(angularVelocity, rolling);
        angularVelocity = std::clamp(from + excess, rolling - 200.0f, rolling + 200.0f);
    } else if (longSlip > 0.0f) {
        angularVelocity = 0.0f;
    } else {
        angularVelocity = rolling;
    }
    spinAngle = std::fmod(spinAngle + angularVelocity * Mathf::Rad2Deg * dt, 360.0f);

    const bool sliding = std::fabs(vLat) > 0.5f && std::fabs(sideWanted) > sideLimit;
    skidding = longSlip > 0.0f || wheelspin || sliding;
    if (skidding && drawSkidMarks) AddSkidPoint(hit.point);
    PlaceVisual(up, hit.distance);
}

} // namespace engine::vehicle
