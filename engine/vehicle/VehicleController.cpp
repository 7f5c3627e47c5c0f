/*
 * Runs a whole vehicle per fixed step: inputs, powertrain, wheel casts, then a sub-stepped solve
 * of wheels against the chassis. The solve works on a ChassisState copy, and the impulses gathered
 * in it are handed to the Rigidbody once at the end. Awake caches the body and builds the
 * powertrain, which FixedUpdate relies on. The drive array links wheels and powertrain by index,
 * so its size must match the wheel list. LateUpdate then places the visible wheels from the
 * results.
 */
#include "engine/vehicle/VehicleController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/TrailerHitch.h"
#include "engine/vehicle/WheelCast.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

namespace {
constexpr float DegToRad = 3.14159265f / 180.0f;
constexpr float RadToDeg = 180.0f / 3.14159265f;
// Below this speed (m/s) the car counts as standing for the reverse swap and the idle brake.
constexpr float StandingSpeed = 0.5f;
} // namespace

// Falls back to a lookup so that the speed queries also work before Awake has cached the body.
Rigidbody* VehicleController::GetRigidbody() const {
    if (body) return body.Get();
    return GetGameObject().GetComponent<Rigidbody>();
}

float VehicleController::Speed() const {
    Rigidbody* b = GetRigidbody();
    return b != nullptr ? b->Velocity().Magnitude() : 0.0f;
}

float VehicleController::ForwardSpeed() const {
    Rigidbody* b = GetRigidbody();
    return b != nullptr ? Vector3::Dot(b->Velocity(), GetTransform().Forward()) : 0.0f;
}

bool VehicleController::Rebuild() {
    // The build result is kept because FixedUpdate retries an unbuilt powertrain and meanwhile
    // runs the engine without the wheels.
    built = powertrain.Build(static_cast<int>(wheels.size()));
    drive.assign(wheels.size(), DriveWheel{});
    return built;
}

int VehicleController::GroundedWheelCount() const {
    int n = 0;
    for (const Wheel& w : wheels) n += w.IsGrounded();
    return n;
}

void VehicleController::Awake() {
    body = GetGameObject().GetComponent<Rigidbody>();
    Rebuild();
}

// Snapshots a body for an impulse solver. TrailerHitch uses it too, so both solvers treat mass,
// inertia and kinematic bodies alike.
ChassisState VehicleController::StateOf(const Rigidbody& rb) {
    ChassisState s;
    const PhysicsBody* pb = rb.Body();
    s.centerOfMass = rb.WorldCenterOfMass();
    s.velocity = rb.Velocity();
    s.angularVelocity = rb.AngularVelocity();
    if (pb == nullptr || rb.IsKinematic()) return s; // immovable: zero inverse mass
    s.inverseMass = 1.0f / std::max(rb.Mass(), 1e-6f);
    const Vector3 inertia = pb->InertiaTensor();
    // An axis with no inertia gets an inverse of 0, so impulses cannot turn the body about it,
    // instead of dividing by zero.
    auto inv = [](float i) { return i > 1e-9f ? 1.0f / i : 0.0f; };
    s.SetInverseInertia({inv(inertia.x), inv(inertia.y), inv(inertia.z)}, rb.Rotation() * pb->InertiaTensorRotation());
    if (rb.UseGravity()) s.gravity = Physics::Gravity();
    return s;
}

// Blends the plain steer angle towards the one that points the wheel around a common turning
// centre. With an arm of 2.7 m and a base of 20 degrees the centre lies 7.42 m to the side; a
// wheel at x = 0.75 then gets about 22.0 degrees and one at x = -0.75 about 18.3.
float VehicleController::WheelSteerAngle(int i) const {
    const Wheel& w = wheels[i];
    const float base = w.steerMultiplier * steering.Angle();
    if (w.steerMultiplier == 0.0f || std::abs(base) < 0.01f || steering.ackermann <= 0.0f) return base;
    // Turning centre on the line of the fixed axles (the middle of the car when all steer).
    float z0 = 0.0f, all = 0.0f;
    int fixed = 0;
    for (const Wheel& o : wheels) {
        all += o.position.z;
        if (o.steerMultiplier == 0.0f) {
            z0 += o.position.z;
            ++fixed;
        }
    }
    z0 = fixed > 0 ? z0 / static_cast<float>(fixed) : all / static_cast<float>(std::max<size_t>(wheels.size(), 1));
    const float arm = w.position.z - z0;
    // A wheel level with the turning line has no useful arm, so it keeps the plain angle.
    if (std::abs(arm) < 0.05f) return base;
    const float radius = arm / std::tan(base * DegToRad); // lateral position of the centre
    const float denom = radius - w.position.x;
    // Here the centre would fall almost on the wheel, and the division below would blow up.
    if (std::abs(denom) < 0.05f) return base;
    const float ideal = std::atan(arm / denom) * RadToDeg;
    return base + (ideal - base) * std::clamp(steering.ackermann, 0.0f, 1.0f);
}

void VehicleController::ReadInputs(float dt) {
    input.Poll();
    VehicleEngine& eng = powertrain.engine;
    Transmission& gearbox = powertrain.transmission;
    // Set before the start request is handled, so that Start works with the current fuel state.
    eng.SetCanStart(!fuel.IsEmpty());
    // The start, trailer and shift requests are one-shot: each is cleared when taken, or it would
    // act again on the next step.
    if (input.engineStartStop) {
        input.engineStartStop = false;
        if (eng.IsRunning() || eng.IsStarting()) eng.Stop();
        else eng.Start();
    }
    if (input.trailerAttachDetach) {
        input.trailerAttachDetach = false;
        if (trailerHitch) trailerHitch->Toggle();
    }
    if (input.shiftInto != InputHandler::NoShift) {
        gearbox.ShiftInto(input.shiftInto);
        input.shiftInto = InputHandler::NoShift;
    }
    float t = input.Throttle();
    float b = input.Brakes();
    const float forward = ForwardSpeed();
    const bool standing = std::abs(forward) < StandingSpeed;
    if (gearbox.shiftType == ShiftType::Automatic) {
        // The target gear is used so that a shift already under way counts as done and is not
        // requested twice.
        const int g = gearbox.TargetGear();
        if (input.swapInputInReverse) {
            // Holding the brake while standing selects reverse, and the throttle does the same for
            // first. Requiring a near standstill keeps the box from changing direction at speed.
            if (g >= 0 && standing && b > 0.1f && t < 0.05f && gearbox.ReverseGearCount() > 0) gearbox.ShiftInto(-1);
            else if (g < 0 && standing && t > 0.1f && b < 0.05f) gearbox.ShiftInto(1);
            else if (g == 0 && t > 0.05f) gearbox.ShiftInto(1);
            // The target is read again because the lines above may have just changed it. In
            // reverse the brake pedal then drives and the throttle pedal brakes.
            if (gearbox.TargetGear() < 0) std::swap(t, b);
        } else if (g == 0 && t > 0.05f) {
            gearbox.ShiftInto(1);
        }
    }
    // The limiter comes after the swap, so it acts on the pedal that really drives. A throttle it
    // cuts below 0.05 also counts as released below and brings in the off-throttle braking.
    t = speedLimiter.Apply(t, forward);
    float wanted = b;
    if (t < 0.05f) {
        // Idle holding applies the full brake, while coasting adds at least the off-throttle
        // share; a harder pedal wins.
        if (standing && brakes.brakeWhileIdle) wanted = std::max(wanted, 1.0f);
        else if (!standing) wanted = std::max(wanted, std::clamp(brakes.brakeOffThrottleIntensity, 0.0f, 1.0f));
    }
    throttle = t;
    brake = wanted;
    brakes.Update(dt, wanted);
    powertrain.clutch.pedal = input.Clutch();
    steering.Update(dt, input.Steering(), forward);
}

void VehicleController::CastWheels() {
    Transform& t = GetTransform();
    const Vector3 up = t.Up();
    const Quaternion rot = t.Rotation();
    Rigidbody* self = body.Get();
    for (size_t i = 0; i < wheels.size(); ++i) {
        Wheel& w = wheels[i];
        w.steerAngle = WheelSteerAngle(static_cast<int>(i));
        w.worldForward = rot * (Quaternion::AngleAxis(w.steerAngle, Vector3::Up()) * Vector3::Forward());
        // The cast starts at the top of the suspension travel and runs down. With a travel of 0.3
        // and a hit at 0.1, the compression is 0.2.
        const Vector3 top = t.TransformPoint(w.position + Vector3::Up() * w.travel);
        WheelHit hit;
        const Quaternion wheelRotation = rot * Quaternion::AngleAxis(w.steerAngle, Vector3::Up());
        w.grounded = CastWheel(wheelCastShape, top, wheelRotation, w.radius, w.width, -up, w.travel, wheelCastMask,
                               self, hit);
        // A dot product of 0.05 is about 87 degrees from the car's up, so the test follows the
        // car's tilt and not the world's.
        if (w.grounded && Vector3::Dot(hit.normal, up) <= 0.05f) w.grounded = false; // a wall, not ground
        if (w.grounded) {
            w.hit = hit;
            w.compression = std::clamp(w.travel - hit.distance, 0.0f, w.travel);
            w.worldCenter = top - up * hit.distance;
        } else {
            w.hit = WheelHit{};
            w.compression = 0.0f;
            // Without ground the wheel hangs at full extension.
            w.worldCenter = top - up * w.travel;
        }
    }
}

void VehicleController::FixedUpdate() {
    Rigidbody* rb = body.Get();
    if (rb == nullptr || rb->Body() == nullptr || rb->IsKinematic()) return;
    if (!built && !Rebuild()) built = false;
    const float dt = Time::FixedDeltaTime();
    if (!(dt > 0.0f)) return;

    // 1. Inputs.
    ReadInputs(dt);

    // 2. Powertrain, once per step.
    if (drive.size() != wheels.size()) drive.assign(wheels.size(), DriveWheel{});
    for (size_t i = 0; i < wheels.size(); ++i) {
        // The powertrain reads wheel speeds and inertia from these slots, so they are filled
        // before its update.
        drive[i].angularVelocity = wheels[i].angularVelocity;
        drive[i].inverseInertia = wheels[i].CouplingInverseInertia();
    }
    powertrain.Update(dt, throttle, drive);
    fuel.Update(dt, powertrain.engine.IsRunning(), powertrain.engine.Power());
    // This step's consumption may have emptied the tank, which the check in ReadInputs came too
    // early to see.
    if (fuel.IsEmpty()) powertrain.engine.SetCanStart(false);

    // 3. Wheels.
    CastWheels();
    // The hook runs after the casts and before the load shares, so changes it makes to the
    // contacts count in this step.
    if (beforeWheels) beforeWheels(*this);
    ChassisState chassis = StateOf(*rb);
    const Vector3 up = GetTransform().Up();
    float springSum = 0.0f;
    for (const Wheel& w : wheels)
        if (w.grounded) springSum += w.preload + w.springRate * w.compression;
    const float mass = rb->Mass();
    const float brakeModifier = brakes.TorqueModifier();
    for (Wheel& w : wheels) {
        // Splits the car's mass by spring load over the grounded wheels. For 1200 kg and a spring
        // sum of 12000, a wheel carrying 4000 gets 400 kg; an airborne one gets 0.
        const float share = springSum > 0.0f && w.grounded ? mass * (w.preload + w.springRate * w.compression) / springSum : 0.0f;
        w.BeginStep(dt, up, w.worldForward, chassis, share);
        if (w.grounded && w.hit.rigidbody && w.hit.rigidbody.Get() != rb) {
            w.groundVelocity = w.hit.rigidbody->GetPointVelocity(w.hit.point);
        }
    }
    // The lower bound keeps the division below from zero, and the upper one caps the cost of a
    // step.
    const int n = std::clamp(substeps, 1, 64);
    const float h = dt / static_cast<float>(n);
    for (int s = 0; s < n; ++s) {
        // Gravity changes the copy's velocity without entering its impulse, since the real body
        // adds its own gravity and would otherwise fall twice as fast.
        chassis.velocity += chassis.gravity * h;
        if (dragCoefficient > 0.0f && chassis.inverseMass > 0.0f) {
            const float v = chassis.velocity.Magnitude();
            // Never more than stops the car in the sub-step.
            const float dv = std::min(dragCoefficient * v * v * h * chassis.inverseMass, v);
            // Dividing by the inverse mass turns the speed change into an impulse; acting at the
            // centre of mass, it adds no spin.
            if (v > 1e-4f) chassis.ApplyImpulse(chassis.centerOfMass, chassis.velocity * (-dv / v / chassis.inverseMass));
        }
        for (size_t i = 0; i < wheels.size(); ++i) {
            // Refreshed per sub-step, because the previous one may have changed the wheel speeds.
            drive[i].angularVelocity = wheels[i].angularVelocity;
            drive[i].inverseInertia = wheels[i].CouplingInverseInertia();
        }
        if (built) powertrain.Substep(h, drive);
        else {
            // With no built powertrain the engine still turns over, with zero load, and the wheels
            // below get no drive torque.
            powertrain.engine.EvaluateTorque(h);
            powertrain.engine.Integrate(h, 0.0f);
        }
        const size_t count = wheels.size();
        for (size_t i = 0; i < count; ++i) {
            Wheel& w = wheels[i];
            // Foot brake and handbrake add up to one torque capacity; the handbrake part ignores
            // the wheel's brakeMultiplier and the brake modifier.
            float capacity = brakes.Applied() * brakes.maxTorque * std::max(w.brakeMultiplier, 0.0f) * brakeModifier;
            if (w.handbrake) capacity += input.Handbrake() * brakes.handbrakeTorque;
            w.SubstepBegin(h, chassis, (built ? drive[i].torque : 0.0f) * w.motorTorqueMultiplier, capacity);
        }
        // Alternate the order so that no side of the car is always solved last.
        for (size_t k = 0; k < count; ++k) wheels[(s & 1) ? count - 1 - k : k].SubstepSolve(h, chassis);
        // Begin, solve and end are separate loops, so all wheels have been solved against the
        // shared chassis before the first one ends its sub-step.
        for (Wheel& w : wheels) w.SubstepEnd(h);
    }
    for (Wheel& w : wheels) w.EndStep(dt, n);
    // The velocity the solve expects after this step, gravity and drag included.
    predicted = chassis.velocity;

    // 4. Forces: the impulses the copy gathered (its gravity the body adds itself).
    rb->AddForce(chassis.impulse, ForceMode::Impulse);
    rb->AddTorque(chassis.angularImpulse, ForceMode::Impulse);
    for (Wheel& w : wheels) {
        if (!w.grounded || !w.hit.rigidbody) continue;
        Rigidbody* ground = w.hit.rigidbody.Get();
        // The ground body receives its wheel's impulse at the contact point, except when it is the
        // car itself or kinematic.
        if (ground == rb || ground->IsKinematic()) continue;
        ground->AddForceAtPosition(w.groundImpulse, w.hit.point, ForceMode::Impulse);
    }
}

void VehicleController::LateUpdate() { UpdateVisuals(); }

void VehicleController::UpdateVisuals() {
    Transform& t = GetTransform();
    const Quaternion rot = t.Rotation();
    for (Wheel& w : wheels) {
        if (!w.visual) continue;
        // Recomputed from the present transform and not taken from worldCenter, so the wheels stay
        // with the body if it has moved since the fixed step.
        const Vector3 center = t.TransformPoint(w.position + Vector3::Up() * w.compression);
        // The rightmost rotation acts first: the wheel spins about its axle, then steers, then
        // follows the car. Swapping the two would tilt the spin axis.
        const Quaternion turn = Quaternion::AngleAxis(w.steerAngle, Vector3::Up()) *
                                Quaternion::AngleAxis(w.spinAngle, Vector3::Right());
        w.visual->SetPositionAndRotation(center, rot * turn);
    }
}

} // namespace engine::vehicle
