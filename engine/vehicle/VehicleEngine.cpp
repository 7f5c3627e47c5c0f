/*
 * Turns a throttle request into crankshaft torque and speed. Update runs once per fixed step to
 * store the throttle, finish a start and count down the limiter; in each sub-step EvaluateTorque
 * sets the torque that the clutch solve reads, then Integrate applies it. Speed is held in rad/s,
 * while the curve and thresholds are in rpm.
 */
#include "engine/vehicle/VehicleEngine.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

namespace {
constexpr float RpmToRad = 2.0f * 3.14159265f / 60.0f;
}

VehicleEngine::VehicleEngine() {
    torqueCurve = AnimationCurve({{0.0f, 60.0f}, {1000.0f, 95.0f}, {4000.0f, 130.0f}, {6000.0f, 105.0f}});
}

void VehicleEngine::Start() {
    if (running || starting || !canStart) return;
    starting = true;
    startTimer = std::max(startTime, 0.0f);
}

void VehicleEngine::Stop() {
    const bool was = running || starting;
    running = false;
    starting = false;
    // Both flags are already clear here, so listeners see a stopped engine, and a repeated Stop
    // raises nothing.
    if (was) onStop.Invoke();
}

float VehicleEngine::Rpm() const { return omega / RpmToRad; }
void VehicleEngine::SetRpm(float rpm) { omega = std::max(rpm, 0.0f) * RpmToRad; }
float VehicleEngine::Power() const { return std::max(torque * omega, 0.0f); }

float VehicleEngine::PeakTorque() const {
    float best = 0.0f;
    for (const Keyframe& k : torqueCurve.Keys()) best = std::max(best, k.value);
    // Sample between keys too: tangents may bulge above them.
    for (int i = 0; i <= 32; ++i) best = std::max(best, torqueCurve.Evaluate(limiterRpm * static_cast<float>(i) / 32.0f));
    return best;
}

float VehicleEngine::FrictionTorque(float rpm) const {
    // With the defaults friction is 13.3 Nm at 0 rpm, 26.7 at 3000 and, through the 1.5 cap, at
    // most 53.3.
    const float r = std::clamp(rpm / std::max(limiterRpm, 1.0f), 0.0f, 1.5f);
    return engineBrakeTorque * (1.0f / 3.0f + (2.0f / 3.0f) * r);
}

void VehicleEngine::Update(float dt, float throttle) {
    throttleInput = std::clamp(throttle, 0.0f, 1.0f);
    if (!canStart && (running || starting)) Stop();
    if (starting) {
        startTimer -= dt;
        if (startTimer <= 0.0f) {
            starting = false;
            running = true;
            stalled = false;
            idleIntegral = 0.0f;
            // The starter's 250 rpm is below the default stall speed of 400, so without this lift
            // to idle the next Integrate could stall the engine.
            omega = std::max(omega, idleRpm * RpmToRad);
            onStart.Invoke();
        }
    }
    if (limiterTimer > 0.0f) limiterTimer -= dt;
}

void VehicleEngine::EvaluateTorque(float h) {
    const float rpm = Rpm();
    if (!running) {
        effectiveThrottle = 0.0f;
        load = 0.0f;
        // The starter drags the crankshaft up to its crank speed.
        if (starting && rpm < starterRpm)
            torque = FrictionTorque(rpm) + inertia * (starterRpm - rpm) * RpmToRad / std::max(h, 1e-4f) * 0.2f;
        else
            torque = omega > 0.0f ? -FrictionTorque(rpm) : 0.0f;
        return;
    }
    // Proportional plus a slow integral term so idle holds under small loads.
    const float below = idleRpm - rpm;
    // The 0.3 cap bounds windup while rpm stays low; above idle the term drains back to zero.
    idleIntegral = std::clamp(idleIntegral + below * idleGain * 0.5f * h, 0.0f, 0.3f);
    const float idleThrottle = std::clamp(below * idleGain + idleIntegral, 0.0f, 1.0f);
    float t = std::max(throttleInput, idleThrottle);
    // Re-armed in every sub-step at or above the limit, but counted down only in Update, so the
    // cut spans whole fixed steps.
    if (rpm >= limiterRpm) limiterTimer = limiterCutTime;
    if (limiterTimer > 0.0f) t = 0.0f;
    effectiveThrottle = t;
    const float full = std::max(torqueCurve.Evaluate(rpm), 0.0f);
    const float friction = FrictionTorque(rpm);
    // Part throttle trades combustion against pumping losses.
    torque = t * (full + friction) - friction;
    // At 4000 rpm and half throttle: 0.5 x (130 + 31.1) - 31.1 = 49.4 Nm, a load of 0.38. Engine
    // braking counts as 0.
    load = full > 0.0f ? std::clamp(torque / full, 0.0f, 1.0f) : 0.0f;
}

void VehicleEngine::Integrate(float h, float clutchTorque) {
    const float before = omega;
    omega += h * (torque - clutchTorque) / std::max(inertia, 1e-3f);
    // Friction alone never turns it backwards.
    if (omega < 0.0f || (before > 0.0f && omega < 0.0f)) omega = 0.0f;
    if (running && Rpm() < StallRpm()) {
        // Set before Stop so that onStop listeners can already tell a stall from a normal stop.
        stalled = true;
        Stop();
    }
}

} // namespace engine::vehicle
