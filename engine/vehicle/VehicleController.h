#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/vehicle/Brakes.h"
#include "engine/vehicle/ChassisState.h"
#include "engine/vehicle/FuelModule.h"
#include "engine/vehicle/InputHandler.h"
#include "engine/vehicle/Powertrain.h"
#include "engine/vehicle/SpeedLimiter.h"
#include "engine/vehicle/Steering.h"
#include "engine/vehicle/TrailerHitch.h"
#include "engine/vehicle/Wheel.h"
#include "engine/vehicle/WheelCast.h"

#include <functional>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace engine::vehicle {


// A wheeled vehicle on its object's Rigidbody. Each fixed step, in this
// order: inputs (the input handler, start/stop, shift and trailer requests,
// the reverse swap), powertrain (steering, brakes, fuel, gear choice), wheels
// (one suspension cast each, then sub-steps in which the powertrain and every
// wheel are integrated together against a private copy of the body's
// velocities), forces (the impulses gathered go to the body in one piece,
// the reactions to dynamic ground bodies).
//
// The component's enabled flag switches the vehicle's physics on and off; a
// disabled vehicle's body stays in the physics world (it falls, collides and
// rolls on its collider only).
class VehicleController : public Component {
public:
    Powertrain powertrain;
    Brakes brakes;
    Steering steering;
    FuelModule fuel;
    SpeedLimiter speedLimiter;
    InputHandler input;
    std::vector<Wheel> wheels;

    // Sub-steps of the wheel and powertrain integration in each fixed step.
    int substeps = 8;
    // Layers the wheels stand on (the vehicle's own body never counts).
    uint32_t wheelCastMask = AllLayers;
    WheelCastShape wheelCastShape = WheelCastShape::Sphere;
    // Air drag: force = dragCoefficient x speed^2 (0.5 x air density x Cd x area).
    float dragCoefficient = 0.45f;
    // Optional: the hitch whose attach/detach the input handler's request toggles.
    Ref<TrailerHitch> trailerHitch;

    // Called after the wheel casts, before the sub-steps: the place to write
    // the wheels' friction and motor torque multipliers for this step.
    std::function<void(VehicleController&)> beforeWheels;

    Rigidbody* GetRigidbody() const;
    // Speed without sign, m/s, and along the car's forward axis (negative backwards).
    float Speed() const;
    float ForwardSpeed() const;
    float SpeedKmh() const { return Speed() * 3.6f; }

    // Resolves the drive tree; call after changing differentials or wheels.
    bool Rebuild();
    // Steering angle of a wheel (degrees) for the current steering angle, with Ackermann.
    float WheelSteerAngle(int wheel) const;
    int GroundedWheelCount() const;

    // Shortcuts to the powertrain's parts.
    VehicleEngine& Engine() { return powertrain.engine; }
    Transmission& GetTransmission() { return powertrain.transmission; }
    std::vector<Differential>& Differentials() { return powertrain.differentials; }

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // The body's velocities as the wheels see them (also for a hitch).
    static ChassisState StateOf(const Rigidbody& body);
    // The body's velocity the wheels expected at the end of the last step.
    Vector3 PredictedVelocity() const { return predicted; }

    // Read before Awake, which resolves the drive tree.
    template <class V>
    void Fields(V& v) {
        v.Field("powertrain", powertrain);
        v.Field("brakes", brakes);
        v.Field("steering", steering);
        v.Field("fuel", fuel);
        v.Field("speedLimiter", speedLimiter);
        v.Field("input", input);
        v.Field("wheels", wheels);
        v.Field("substeps", substeps);
        v.Field("wheelCastMask", wheelCastMask);
        v.Field("wheelCastShape", wheelCastShape);
        v.Field("dragCoefficient", dragCoefficient);
        v.Field("trailerHitch", trailerHitch);
    }

private:
    void ReadInputs(float dt);
    void CastWheels();
    void UpdateVisuals();

    Ref<Rigidbody> body;
    bool built = false;
    float throttle = 0.0f; // after the reverse swap and the limiter
    float brake = 0.0f;
    std::vector<DriveWheel> drive;
    Vector3 predicted;
};

} // namespace engine::vehicle
