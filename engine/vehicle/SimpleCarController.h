#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/WheelCollider.h"

#include <cstdint>

namespace engine {
class Rigidbody;
}

namespace engine::vehicle {

// Which axle the motor drives.
enum class DriveType : int32_t { FrontWheelDrive = 0, RearWheelDrive = 1, AllWheelDrive = 2 };

// A small car on four wheel colliders: no engine or gearbox, a motor torque
// shared by the driven wheels, a foot brake scaled per wheel, a handbrake on
// the wheels that have one, and steering that turns towards the input at a
// limited speed on the wheels that steer. Each fixed step it hands every
// wheel its torques and angle and steps it against the body on its object.
class SimpleCarController : public Component {
public:
    DriveType driveType = DriveType::AllWheelDrive;
    // Throttle and steering act the other way round (a car driven from its
    // other end).
    bool inverseInput = false;
    Ref<WheelCollider> wheelFL, wheelFR, wheelRL, wheelRR;
    // N m at the driven wheels together at full throttle.
    float motorTorque = 2400.0f;
    // N m on each wheel at full brake, before the wheel's multiplier.
    float brakeTorque = 3000.0f;
    float handbrakeTorque = 6000.0f;
    float maxSteerAngle = 32.0f;
    // Degrees per second.
    float steerSpeed = 90.0f;
    // km/h; the motor stops pushing above it. 0: no limit.
    float maxSpeed = 0.0f;
    // Air drag: force = dragCoefficient x speed^2 against the motion.
    float dragCoefficient = 0.4f;

    // Throttle -1..1 (negative reverses), steering -1..1, brake 0..1; clamped.
    void SetInputs(float throttle, float steering, float brake, bool handbrake);
    float Throttle() const { return throttle; }
    float Steering() const { return steering; }
    float Brake() const { return brake; }
    bool Handbrake() const { return handbrakeOn; }
    // Degrees; turns towards steering x maxSteerAngle.
    float SteerAngle() const { return steerAngle; }

    Rigidbody* GetRigidbody() const;
    // m/s without sign, and along the car's forward.
    float Speed() const;
    float ForwardSpeed() const;
    // How many of the four wheel references are set.
    int WheelCount() const;
    bool IsDriven(const WheelCollider& wheel) const;
    // The skid-mark trail switch of every wheel.
    void SetSkidMarks(bool on);

    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v.Field("driveType", driveType);
        v.Field("inverseInput", inverseInput);
        v.Field("wheelFL", wheelFL);
        v.Field("wheelFR", wheelFR);
        v.Field("wheelRL", wheelRL);
        v.Field("wheelRR", wheelRR);
        v.Field("motorTorque", motorTorque);
        v.Field("brakeTorque", brakeTorque);
        v.Field("handbrakeTorque", handbrakeTorque);
        v.Field("maxSteerAngle", maxSteerAngle);
        v.Field("steerSpeed", steerSpeed);
        v.Field("maxSpeed", maxSpeed);
        v.Field("dragCoefficient", dragCoefficient);
    }

private:
    float throttle = 0.0f;
    float steering = 0.0f;
    float brake = 0.0f;
    bool handbrakeOn = false;
    float steerAngle = 0.0f;
};

} // namespace engine::vehicle
