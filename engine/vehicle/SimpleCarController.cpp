/*
 * Turns the stored driver inputs into wheel torques and angles once per fixed step. SetInputs may
 * be called at any time, as its values simply wait for the next FixedUpdate, which does nothing
 * without a Rigidbody on the object or with no wheel set. The step moves the shared steer angle,
 * works out the motor torque per driven wheel, applies air drag to the body, and then fills in and
 * simulates the wheels one after another.
 */
#include "engine/vehicle/SimpleCarController.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::vehicle {

void SimpleCarController::SetInputs(float throttle_, float steering_, float brake_, bool handbrake_) {
    // Not-a-number reads as no input.
    auto clean = [](float value, float low) { return std::isnan(value) ? 0.0f : std::clamp(value, low, 1.0f); };
    throttle = clean(throttle_, -1.0f);
    steering = clean(steering_, -1.0f);
    brake = clean(brake_, 0.0f);
    handbrakeOn = handbrake_;
}

Rigidbody* SimpleCarController::GetRigidbody() const { return GetComponent<Rigidbody>(); }

float SimpleCarController::Speed() const {
    const Rigidbody* body = GetRigidbody();
    return body ? body->Velocity().Magnitude() : 0.0f;
}

float SimpleCarController::ForwardSpeed() const {
    const Rigidbody* body = GetRigidbody();
    return body ? Vector3::Dot(body->Velocity(), GetTransform().Forward()) : 0.0f;
}

int SimpleCarController::WheelCount() const {
    return (wheelFL ? 1 : 0) + (wheelFR ? 1 : 0) + (wheelRL ? 1 : 0) + (wheelRR ? 1 : 0);
}

// Wheels are matched by address, so a collider outside the four references is not driven under any
// drive type.
bool SimpleCarController::IsDriven(const WheelCollider& wheel) const {
    const bool front = &wheel == wheelFL.Get() || &wheel == wheelFR.Get();
    const bool rear = &wheel == wheelRL.Get() || &wheel == wheelRR.Get();
    switch (driveType) {
    case DriveType::FrontWheelDrive: return front;
    case DriveType::RearWheelDrive: return rear;
    case DriveType::AllWheelDrive: return front || rear;
    }
    return false;
}

void SimpleCarController::SetSkidMarks(bool on) {
    for (WheelCollider* wheel : {wheelFL.Get(), wheelFR.Get(), wheelRL.Get(), wheelRR.Get()})
        if (wheel) wheel->drawSkidMarks = on;
}

void SimpleCarController::FixedUpdate() {
    Rigidbody* body = GetRigidbody();
    const int count = WheelCount();
    if (!body || count == 0) return;
    const float dt = Time::FixedDeltaTime();

    const float sign = inverseInput ? -1.0f : 1.0f;
    const float target = sign * steering * maxSteerAngle;
    // A negative steerSpeed counts as 0 and freezes the angle. At 90 degrees per second and a 0.02
    // s step the angle moves at most 1.8 degrees.
    steerAngle = Mathf::MoveTowards(steerAngle, target, std::max(steerSpeed, 0.0f) * dt);

    const std::array<WheelCollider*, 4> wheels{wheelFL.Get(), wheelFR.Get(), wheelRL.Get(), wheelRR.Get()};
    int driven = 0;
    for (WheelCollider* wheel : wheels)
        if (wheel && IsDriven(*wheel)) ++driven;
    // The factor 3.6 turns m/s into km/h. The last product is positive when the motor pushes the
    // way the car already moves, so at the limit opposite throttle still works to slow it.
    const bool limited = maxSpeed > 0.0f && Speed() * 3.6f >= maxSpeed && sign * throttle * ForwardSpeed() > 0.0f;
    // Testing driven first keeps the division from zero. Full throttle at 2400 gives 600 per wheel
    // with four driven wheels and 1200 with two.
    const float perWheel = driven > 0 && !limited ? sign * throttle * motorTorque / static_cast<float>(driven) : 0.0f;
    // The mass is split evenly over the wheels that are set, whether or not they are driven.
    const float massShare = body->Mass() / static_cast<float>(count);

    const Vector3 velocity = body->Velocity();
    // Velocity times its own magnitude gives speed squared along the motion: 10 m/s with a
    // coefficient of 0.4 is 40 N backwards.
    body->AddForce(velocity * (-std::max(dragCoefficient, 0.0f) * velocity.Magnitude()));

    for (WheelCollider* wheel : wheels) {
        if (!wheel) continue;
        wheel->motorTorque = IsDriven(*wheel) ? perWheel : 0.0f;
        // The handbrake torque is added after the multiplier, so brakingMultiplier scales the foot
        // brake alone.
        wheel->brakeTorque = brake * brakeTorque * std::max(wheel->brakingMultiplier, 0.0f) +
                             (handbrakeOn && wheel->handbrake ? handbrakeTorque : 0.0f);
        wheel->steerAngle = wheel->steer ? steerAngle * wheel->steeringMultiplier : 0.0f;
        wheel->Simulate(dt, *body, massShare);
    }
}

} // namespace engine::vehicle
