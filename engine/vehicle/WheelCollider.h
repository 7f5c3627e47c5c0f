#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/vehicle/FrictionCurve.h"
#include "engine/vehicle/Wheel.h"

#include <cstddef>
#include <vector>

namespace engine {
class Rigidbody;
class Transform;
}

namespace engine::vehicle {

// A self-contained suspension wheel for simple cars (the simple car
// controller steps it). Its object marks the wheel centre at full
// compression; the wheel hangs suspensionDistance below along the object's
// down axis, found by a sphere sweep of the wheel's radius. Spring and damper
// push the body up at the contact; the tyre acts like static friction up to
// the friction curves' peak (so a braked car stands on a slope) and slides
// beyond it at the curves' value for that slip, forward and sideways combined
// on an ellipse. It knows nothing of engines or gears: each step it is given
// a motor torque, a brake torque and a steering angle.
class WheelCollider : public Component {
public:
    float radius = 0.35f;
    float width = 0.22f;
    float mass = 20.0f;
    float suspensionDistance = 0.3f;
    float spring = 35000.0f; // N/m
    float damper = 4500.0f;  // N s/m
    FrictionCurve forwardFriction{0.1f, 1.0f, 0.6f, 0.75f, 1.0f, 1.0f};
    FrictionCurve sidewaysFriction{0.15f, 1.0f, 0.7f, 0.8f, 1.0f, 1.0f};
    float rollingResistance = 0.015f;
    uint32_t layerMask = AllLayers;

    // How the car uses this wheel (set by whoever configures the car).
    bool steer = false;
    bool handbrake = false;
    // The steering angle on this wheel is the car's angle times this.
    float steeringMultiplier = 1.0f;
    // The foot brake's torque on this wheel is the car's times this.
    float brakingMultiplier = 1.0f;
    // Keeps a trail of contact points while the tyre slides.
    bool drawSkidMarks = true;
    static constexpr size_t MaxSkidPoints = 128;

    // Follows the wheel: position on the suspension, steering and spin.
    Ref<Transform> visual;

    // This step's inputs.
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f; // degrees about the wheel's up axis

    // One fixed step against the car's body. massShare is the part of the
    // body's mass this wheel holds still (the body's mass over its wheels).
    void Simulate(float dt, Rigidbody& body, float massShare);

    bool IsGrounded() const { return grounded; }
    const WheelHit& Hit() const { return hit; }
    float Compression() const { return compression; }
    // Suspension force of the last step, N.
    float Load() const { return load; }
    float AngularVelocity() const { return angularVelocity; } // rad/s
    float Rpm() const;
    float ForwardForce() const { return forwardForce; }
    float SidewaysForce() const { return sideForce; }
    // The tyre slid (locked, spinning or sideways past its grip) in the last step.
    bool IsSkidding() const { return skidding; }
    // Oldest first; kept only while drawSkidMarks is on.
    const std::vector<Vector3>& SkidPoints() const { return skidPoints; }
    void ClearSkidPoints() { skidPoints.clear(); }
    float Inertia() const { return 0.5f * mass * radius * radius; }

    template <class V>
    void Fields(V& v) {
        v.Field("radius", radius);
        v.Field("width", width);
        v.Field("mass", mass);
        v.Field("suspensionDistance", suspensionDistance);
        v.Field("spring", spring);
        v.Field("damper", damper);
        v.Field("forwardFriction", forwardFriction);
        v.Field("sidewaysFriction", sidewaysFriction);
        v.Field("rollingResistance", rollingResistance);
        v.Field("layerMask", layerMask);
        v.Field("steer", steer);
        v.Field("handbrake", handbrake);
        v.Field("steeringMultiplier", steeringMultiplier);
        v.Field("brakingMultiplier", brakingMultiplier);
        v.Field("drawSkidMarks", drawSkidMarks);
        v.Field("visual", visual);
    }

private:
    void SpinFree(float dt);
    void PlaceVisual(Vector3 up, float drop);
    void AddSkidPoint(Vector3 point);

    bool grounded = false;
    bool skidding = false;
    WheelHit hit;
    float compression = 0.0f;
    float lastCompression = -1.0f;
    float load = 0.0f;
    float angularVelocity = 0.0f;
    float spinAngle = 0.0f;
    float forwardForce = 0.0f;
    float sideForce = 0.0f;
    std::vector<Vector3> skidPoints;
};

} // namespace engine::vehicle
