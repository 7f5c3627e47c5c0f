#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/FrictionCurve.h"

#include <string>

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}

namespace engine::vehicle {

struct ChassisState;

// Where a wheel touches the ground, from its suspension cast.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector2 textureCoord;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the ground's body when it has one
    float distance = 0.0f;    // how far the wheel swept down from full compression
};

// One wheel: suspension, tyre and its spin. The suspension is a sphere of the
// wheel's radius swept down the suspension axis from the fully compressed
// position (it rolls onto kerbs and rocks before the wheel centre reaches
// them); spring and damper push along the ground normal. The tyre turns the
// slip between the wheel's rim speed and the ground into forces through its
// forward and sideways friction curves, scaled by the load and combined on a
// friction ellipse. At low speed the tyre holds like static friction, so a
// braked car stands still on a slope.
class Wheel {
public:
    std::string name;
    // Wheel centre at full droop, in the car object's frame.
    Vector3 position;
    float radius = 0.35f;
    float width = 0.22f;
    float mass = 20.0f;

    // Suspension along the car's up axis.
    float springRate = 35000.0f; // N/m
    float damperBump = 3000.0f;  // N s/m while compressing
    float damperRebound = 3500.0f;
    float travel = 0.25f;        // m from full droop to full compression
    float preload = 0.0f;        // N at full droop

    // Steering: this wheel turns by the steering angle times this (negative
    // steers the other way, as the rear axle of an articulated frame).
    float steerMultiplier = 0.0f;
    bool handbrake = false;
    float brakeMultiplier = 1.0f;

    FrictionCurve forwardFriction{0.1f, 1.0f, 0.6f, 0.75f, 1.0f, 1.0f};
    FrictionCurve sidewaysFriction{0.15f, 1.0f, 0.7f, 0.8f, 1.0f, 1.0f};
    // Rolling resistance coefficient (force = load x this).
    float rollingResistance = 0.015f;
    // Load (N) the tyre is made for; above it the grip grows less than the load.
    float loadRating = 6000.0f;

    // A visual transform (not a child of the wheel's physics) that follows
    // the spin, the steering and the suspension travel.
    Ref<Transform> visual;

    // --- state, written by the controller ---
    bool IsGrounded() const { return grounded; }
    const WheelHit& Hit() const { return hit; }
    // Suspension compression 0 (droop) .. travel.
    float Compression() const { return compression; }
    float Load() const { return load; }
    float AngularVelocity() const { return angularVelocity; } // rad/s
    void SetAngularVelocity(float value) { angularVelocity = value; }
    float Rpm() const;
    // Degrees of spin, for the visuals.
    float SpinAngle() const { return spinAngle; }
    float SteerAngle() const { return steerAngle; }
    float SlipRatio() const { return slipRatio; }
    float SlipAngle() const { return slipAngleDeg; }
    // Rim speed minus ground speed along the tyre, m/s.
    float ForwardSlipSpeed() const { return slipSpeed; }
    // Forward and sideways ground forces of the last step, N.
    float ForwardForce() const { return forwardForce; }
    float SidewaysForce() const { return sideForce; }
    // Drive torque of the last step after the multiplier.
    float MotorTorque() const { return motorTorque; }
    // Sets the torque as a share of what the powertrain gives this step: the
    // multiplier becomes value / the powertrain's torque (a mud model scales
    // the motor torque this way). Resets to 1 with ResetMotorTorqueMultiplier.
    void SetMotorTorque(float value);
    float MotorTorqueMultiplier() const { return motorTorqueMultiplier; }
    void SetMotorTorqueMultiplier(float value) { motorTorqueMultiplier = value; }
    void ResetMotorTorqueMultiplier() { motorTorqueMultiplier = 1.0f; }
    float BrakeTorque() const { return brakeTorque; }
    float Inertia() const { return 0.5f * mass * radius * radius; }
    // World position of the wheel centre and the wheel's forward, after the last step.
    Vector3 WorldCenter() const { return worldCenter; }
    Vector3 WorldForward() const { return worldForward; }

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("position", position);
        v.Field("radius", radius);
        v.Field("width", width);
        v.Field("mass", mass);
        v.Field("springRate", springRate);
        v.Field("damperBump", damperBump);
        v.Field("damperRebound", damperRebound);
        v.Field("travel", travel);
        v.Field("preload", preload);
        v.Field("steerMultiplier", steerMultiplier);
        v.Field("handbrake", handbrake);
        v.Field("brakeMultiplier", brakeMultiplier);
        v.Field("forwardFriction", forwardFriction);
        v.Field("sidewaysFriction", sidewaysFriction);
        v.Field("rollingResistance", rollingResistance);
        v.Field("loadRating", loadRating);
        v.Field("visual", visual);
    }

private:
    friend class VehicleController;

    // Per fixed step, after the cast: the frame of the contact.
    void BeginStep(float dt, Vector3 up, Vector3 forward, const ChassisState& chassis, float massShare);
    // One sub-step, in three passes over all wheels: drive torque, spring and
    // the warm-started tyre impulse; the tyre's correction; brake.
    void SubstepBegin(float h, ChassisState& chassis, float driveTorque, float brakeCapacity);
    void SubstepSolve(float h, ChassisState& chassis);
    void SubstepEnd(float h);
    // Whether the locked wheel's brake holds against this ground impulse.
    bool HeldByBrake(float forwardImpulse, float h) const;
    void EndStep(float dt, int substeps);
    float CouplingInverseInertia() const;

    bool grounded = false;
    WheelHit hit;
    float compression = 0.0f;
    float load = 0.0f;
    float angularVelocity = 0.0f;
    float spinAngle = 0.0f;
    float steerAngle = 0.0f;
    float slipRatio = 0.0f;
    float slipAngleDeg = 0.0f;
    float slipSpeed = 0.0f;
    float forwardForce = 0.0f;
    float sideForce = 0.0f;
    float motorTorque = 0.0f;
    float lastPowertrainTorque = 0.0f;
    float motorTorqueMultiplier = 1.0f;
    float brakeTorque = 0.0f;
    Vector3 worldCenter;
    Vector3 worldForward;

    // Step frame.
    Vector3 axisUp, contactForward, contactSide;
    float massShare = 0.0f;
    float loadScale = 1.0f;
    bool locked = false;
    float substepNormal = 0.0f;
    float effectiveLoad = 0.0f;
    float warmX = 0.0f, warmY = 0.0f; // last sub-step's tyre impulses
    float brakeHold = 0.0f;           // brake torque capacity this sub-step
    float spinTaken = 0.0f;           // warm impulse already taken by the spin
    float forwardImpulse = 0.0f, sideImpulse = 0.0f, loadImpulse = 0.0f, torqueSum = 0.0f;
    Vector3 groundVelocity;
    Vector3 groundImpulse; // reaction on a dynamic ground body
};

} // namespace engine::vehicle
