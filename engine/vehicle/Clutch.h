#pragma once

namespace engine::vehicle {

// The friction clutch between engine and gearbox. Automatic, it closes as the
// engine rises above idle (fully at engagementRpm) and opens again as it falls
// back, so the car pulls away and stops without stalling. Manual, it follows
// the pedal (0 released = closed, 1 pressed = open).
class Clutch {
public:
    bool automatic = true;
    // Engine rpm at which the automatic clutch is fully closed; 0 takes
    // idle + 700.
    float engagementRpm = 0.0f;
    // Torque the closed clutch passes before it slips; 0 takes twice the
    // engine's peak torque.
    float maxTorque = 0.0f;
    // Manual only: 0 closed .. 1 open.
    float pedal = 0.0f;

    // 0 open .. 1 closed, from the engine speed (automatic) or the pedal.
    float Engagement(float engineRpm, float idleRpm) const;
    float Capacity(float engagement, float enginePeakTorque) const;
    // Torque passed in the last sub-step (positive = engine drives the wheels).
    float Torque() const { return torque; }
    void SetTorque(float value) { torque = value; }

    template <class V>
    void Fields(V& v) {
        v.Field("automatic", automatic);
        v.Field("engagementRpm", engagementRpm);
        v.Field("maxTorque", maxTorque);
    }

private:
    float torque = 0.0f;
};

} // namespace engine::vehicle
