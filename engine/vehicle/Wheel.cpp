#include "engine/vehicle/Wheel.h"

#include "engine/vehicle/ChassisState.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

namespace {
constexpr float RadToRpm = 60.0f / (2.0f * 3.14159265f);
constexpr float RadToDeg = 180.0f / 3.14159265f;
// Below this ground speed the slips are measured against it, so they stay finite at rest.
constexpr float SlipReferenceSpeed = 1.0f;
// Below this contact speed the tyre can hold like static friction.
constexpr float StaticSpeed = 1.0f;
} // namespace

float Wheel::Rpm() const { return angularVelocity * RadToRpm; }

void Wheel::SetMotorTorque(float value) {
    motorTorqueMultiplier = std::abs(lastPowertrainTorque) > 1e-4f ? value / lastPowertrainTorque : 1.0f;
}

float Wheel::CouplingInverseInertia() const {
    float inertia = Inertia();
    if (grounded) {
        // A gripping tyre ties the wheel to its share of the car; a spinning one does not.
        const float peak = std::max(forwardFriction.peakSlip, 1e-3f) / std::max(forwardFriction.stiffness, 1e-3f);
        const float grip = std::clamp(2.0f - std::abs(slipRatio) / peak, 0.0f, 1.0f);
        inertia += grip * massShare * radius * radius;
    }
    return 1.0f / std::max(inertia, 1e-4f);
}

void Wheel::BeginStep(float, Vector3 up, Vector3 forward, const ChassisState&, float share) {
    axisUp = up;
    massShare = share;
    forwardImpulse = sideImpulse = loadImpulse = torqueSum = 0.0f;
    groundImpulse = Vector3::Zero();
    groundVelocity = Vector3::Zero();
    if (!grounded) {
        warmX = warmY = 0.0f;
        contactForward = forward;
        contactSide = Vector3::Cross(up, forward);
        return;
    }
    const Vector3 n = hit.normal;
    Vector3 f = Vector3::ProjectOnPlane(forward, n);
    if (f.SqrMagnitude() < 1e-8f) f = Vector3::ProjectOnPlane(Vector3::Cross(Vector3::Cross(n, forward), n), n);
    contactForward = f.Normalized();
    contactSide = Vector3::Cross(n, contactForward);
    // Grip grows less than the load above the tyre's rating.
    loadScale = 1.0f;
}

void Wheel::SubstepBegin(float h, ChassisState& chassis, float driveTorque, float brakeCapacity) {
    const float inertia = std::max(Inertia(), 1e-3f);
    brakeHold = brakeCapacity;
    brakeTorque = brakeCapacity;
    angularVelocity += h * driveTorque / inertia;
    torqueSum += driveTorque;
    substepNormal = 0.0f;
    if (!grounded) return;
    const Vector3 n = hit.normal;
    const Vector3 p = hit.point;
    // Spring and damper along the ground normal; none from a wall beside the wheel.
    const float facing = std::clamp(Vector3::Dot(n, axisUp), 0.0f, 1.0f);
    const Vector3 vrel = chassis.PointVelocity(p) - groundVelocity;
    const float vn = Vector3::Dot(vrel, n);
    const float kn = std::max(chassis.InverseMassAt(p, n), 1e-9f);
    const float spring = (preload + springRate * compression) * facing;
    const float damper = (vn < 0.0f ? damperBump : damperRebound) * -vn * facing;
    // The damper never reverses the motion it brakes within a sub-step.
    const float damperLimit = std::abs(vn) / kn / h;
    const float normalForce = spring + std::clamp(damper, -damperLimit, damperLimit);
    float normalImpulse = std::max(normalForce, 0.0f) * h;
    // Bottomed out: the bump stop takes what is left of the closing speed.
    if (compression >= travel - 1e-4f && vn < 0.0f) normalImpulse = std::max(normalImpulse, -vn / kn * facing);
    chassis.ApplyImpulse(p, n * normalImpulse);
    groundImpulse -= n * normalImpulse;
    loadImpulse += normalImpulse;
    substepNormal = normalImpulse / h;

    // The tyre's budget for this sub-step.
    const float rated = std::max(loadRating, 1.0f);
    const float normal = substepNormal;
    effectiveLoad = normal <= rated ? normal : rated + (normal - rated) * 0.8f;
    // Warm start: last sub-step's tyre impulse, within this sub-step's budget,
    // so that a standing car needs no slip to hold against the slope.
    const float peakX = effectiveLoad * forwardFriction.Peak() * h;
    const float peakY = effectiveLoad * sidewaysFriction.Peak() * h;
    warmX = std::clamp(warmX, -peakX, peakX);
    warmY = std::clamp(warmY, -peakY, peakY);
    spinTaken = 0.0f;
    if (warmX != 0.0f || warmY != 0.0f) {
        const Vector3 j = contactForward * warmX + contactSide * warmY;
        chassis.ApplyImpulse(p, j);
        // A wheel the brake holds takes the ground's torque in the brake.
        if (!HeldByBrake(warmX, h)) {
            angularVelocity -= warmX * radius / inertia;
            spinTaken = warmX;
        }
    }
}

void Wheel::SubstepSolve(float h, ChassisState& chassis) {
    if (!grounded || substepNormal <= 0.0f) {
        warmX = warmY = 0.0f;
        return;
    }
    const float inertia = std::max(Inertia(), 1e-3f);
    const Vector3 p = hit.point;
    const Vector3 vrel = chassis.PointVelocity(p) - groundVelocity;
    const float vx = Vector3::Dot(vrel, contactForward);
    const float vy = Vector3::Dot(vrel, contactSide);
    const float rim = angularVelocity * radius;
    const float u = rim - vx;
    const float reference = std::max(std::abs(vx), SlipReferenceSpeed);
    slipRatio = u / reference;
    slipSpeed = u;
    slipAngleDeg = std::atan2(vy, std::max(std::abs(vx), 1e-3f)) * RadToDeg;
    float maxX = std::abs(effectiveLoad * forwardFriction.Evaluate(slipRatio));
    float maxY = std::abs(effectiveLoad * sidewaysFriction.Evaluate(vy / reference));
    const float peakX = effectiveLoad * forwardFriction.Peak();
    const float peakY = effectiveLoad * sidewaysFriction.Peak();
    const float planar = std::sqrt(vx * vx + vy * vy);
    if (planar < StaticSpeed) {
        const float hold = 1.0f - planar / StaticSpeed;
        maxX = std::max(maxX, hold * peakX);
        maxY = std::max(maxY, hold * peakY);
    }
    const float wheelTerm = locked && brakeHold > 0.0f ? 0.0f : radius * radius / inertia;
    const float kx = chassis.InverseMassAt(p, contactForward) + wheelTerm;
    const float ky = chassis.InverseMassAt(p, contactSide);
    // Totals for the sub-step (warm start included), clamped to the curves.
    float px = std::clamp(warmX + u / std::max(kx, 1e-9f), -maxX * h, maxX * h);
    float py = std::clamp(warmY - vy / std::max(ky, 1e-9f), -maxY * h, maxY * h);
    // Friction ellipse: forward and sideways share one budget.
    if (peakX > 0.0f && peakY > 0.0f) {
        const float ex = px / (peakX * h), ey = py / (peakY * h);
        const float e = ex * ex + ey * ey;
        if (e > 1.0f) {
            const float s = 1.0f / std::sqrt(e);
            px *= s;
            py *= s;
        }
    } else {
        px = py = 0.0f;
    }
    // A braked wheel passes to the ground no more than its brake holds.
    const bool braked = locked && brakeHold > 0.0f;
    if (braked) {
        const float most = brakeHold * h / radius;
        if (std::abs(px) > most) {
            px = std::clamp(px, -most, most);
            locked = false; // it turns from the next sub-step on
        }
    }
    const float dx = px - warmX, dy = py - warmY;
    const Vector3 j = contactForward * dx + contactSide * dy;
    chassis.ApplyImpulse(p, j);
    if (braked) angularVelocity += spinTaken * radius / inertia; // the brake took it
    else angularVelocity -= (px - spinTaken) * radius / inertia;
    spinTaken = 0.0f;
    warmX = px;
    warmY = py;
    groundImpulse -= contactForward * px + contactSide * py;
    forwardImpulse += px;
    sideImpulse += py;
}

bool Wheel::HeldByBrake(float forwardImpulse, float h) const {
    return locked && brakeHold > 0.0f && std::abs(forwardImpulse) * radius <= brakeHold * h;
}

void Wheel::SubstepEnd(float h) {
    const float inertia = std::max(Inertia(), 1e-3f);
    const float brakeCapacity = brakeHold;
    const float rolling = grounded ? rollingResistance * substepNormal * radius : 0.0f;
    // Brake and rolling resistance stop the wheel but never turn it back.
    const float stop = h * (brakeCapacity + rolling) / inertia;
    if (std::abs(angularVelocity) <= stop) {
        angularVelocity = 0.0f;
        locked = brakeCapacity > 0.0f;
    } else {
        angularVelocity -= angularVelocity > 0.0f ? stop : -stop;
        locked = false;
    }
}

void Wheel::EndStep(float dt, int substeps) {
    const float inv = 1.0f / std::max(dt, 1e-6f);
    load = loadImpulse * inv;
    forwardForce = forwardImpulse * inv;
    sideForce = sideImpulse * inv;
    lastPowertrainTorque = substeps > 0 ? torqueSum / static_cast<float>(substeps) : 0.0f;
    if (std::abs(motorTorqueMultiplier) > 1e-6f) lastPowertrainTorque /= motorTorqueMultiplier;
    motorTorque = lastPowertrainTorque;
    spinAngle = std::fmod(spinAngle + angularVelocity * dt * RadToDeg, 360.0f);
    // The multiplier a mud model wrote holds for one step.
    motorTorqueMultiplier = 1.0f;
}

} // namespace engine::vehicle
