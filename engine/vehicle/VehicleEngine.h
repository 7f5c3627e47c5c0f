#pragma once

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"

namespace engine::vehicle {

// A combustion engine: full-throttle torque from a curve over rpm, friction
// that brakes the car when the throttle is off, an idle controller that keeps
// it turning at idle rpm, a rev limiter, and start and stop. It stalls when it
// is dragged below stallRpm while running (the clutch closed under load).
//
// The crankshaft speed is integrated by the powertrain, sub-step by sub-step.
class VehicleEngine {
public:
    // Newton metres at full throttle against rpm; by default a small petrol
    // engine's shape (peak 130 Nm at 4000 rpm).
    AnimationCurve torqueCurve;
    float idleRpm = 800.0f;
    float limiterRpm = 6000.0f;
    // Below this while running the engine dies; 0 takes half of idleRpm.
    float stallRpm = 0.0f;
    // Crankshaft, flywheel and clutch disc, kg m^2.
    float inertia = 0.2f;
    // Friction torque at limiterRpm with the throttle shut (engine braking);
    // it grows linearly from a third of it at 0 rpm.
    float engineBrakeTorque = 40.0f;
    // Seconds from the start request to the engine running.
    float startTime = 0.8f;
    // Crank speed of the starter motor.
    float starterRpm = 250.0f;
    // How hard the idle controller opens the throttle per rpm below idle.
    float idleGain = 0.004f;
    // Seconds the rev limiter cuts the fuel once it trips.
    float limiterCutTime = 0.05f;

    VehicleEngine();

    bool IsRunning() const { return running; }
    bool IsStarting() const { return starting; }
    // True after a stall until the next start.
    bool HasStalled() const { return stalled; }
    // Asks the engine to start: it cranks for startTime, then runs and raises
    // onStart. Ignored while running or starting, or when canStart is false.
    void Start();
    // Stops at once (fuel cut): the crankshaft runs down by its friction.
    void Stop();
    void SetCanStart(bool value) { canStart = value; }

    float Rpm() const;
    float AngularVelocity() const { return omega; }
    void SetRpm(float rpm);
    // The throttle the engine actually gets (driver's throttle, idle
    // controller, rev limiter, fuel cut), 0..1.
    float EffectiveThrottle() const { return effectiveThrottle; }
    // Torque the engine makes at the current speed and effective throttle
    // (negative when it brakes).
    float Torque() const { return torque; }
    // Output power in watts (never negative).
    float Power() const;
    // Share of the full-throttle torque in use, 0..1: the engine's load.
    float Load() const { return load; }
    // The stall speed in use.
    float StallRpm() const { return stallRpm > 0.0f ? stallRpm : 0.5f * idleRpm; }
    float PeakTorque() const;

    // Raised when the engine catches after a start.
    Event<> onStart;
    Event<> onStop;

    // Once per fixed step: start timer and the throttle the driver asks for.
    void Update(float dt, float throttle);
    // One sub-step: integrates the crankshaft against the clutch torque it
    // gives away (positive = to the wheels).
    void Integrate(float h, float clutchTorque);
    // Torque the engine would make now (before the clutch), for the clutch solve.
    float CurrentTorque() const { return torque; }
    // Computes the torque for this sub-step; call before the clutch solve.
    void EvaluateTorque(float h);

    template <class V>
    void Fields(V& v) {
        v.Field("torqueCurve", torqueCurve);
        v.Field("idleRpm", idleRpm);
        v.Field("limiterRpm", limiterRpm);
        v.Field("stallRpm", stallRpm);
        v.Field("inertia", inertia);
        v.Field("engineBrakeTorque", engineBrakeTorque);
        v.Field("startTime", startTime);
        v.Field("starterRpm", starterRpm);
        v.Field("idleGain", idleGain);
        v.Field("limiterCutTime", limiterCutTime);
    }

private:
    float FrictionTorque(float rpm) const;

    float omega = 0.0f;
    float throttleInput = 0.0f;
    float effectiveThrottle = 0.0f;
    float torque = 0.0f;
    float load = 0.0f;
    float idleIntegral = 0.0f;
    float limiterTimer = 0.0f;
    float startTimer = 0.0f;
    bool running = false;
    bool starting = false;
    bool stalled = false;
    bool canStart = true;
};

} // namespace engine::vehicle
