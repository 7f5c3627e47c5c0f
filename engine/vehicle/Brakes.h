#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <vector>

namespace engine::vehicle {

// Service brake and handbrake. The brake torque of a wheel is maxTorque x the
// brake input x the wheel's brake multiplier x the product of the torque
// modifiers (a mud model or damage adds one), reached over actuationTime.
class Brakes {
public:
    float maxTorque = 3000.0f;       // N m per wheel at full brake
    float handbrakeTorque = 4000.0f; // N m per handbrake wheel
    // Holds the car with the brakes while the throttle is off and it stands.
    bool brakeWhileIdle = true;
    // Brake applied (0..1) when the throttle is released while moving.
    float brakeOffThrottleIntensity = 0.0f;
    // Seconds from released to full brake (0..1).
    float actuationTime = 0.1f;

    using Modifier = std::function<float()>;
    EventToken AddTorqueModifier(Modifier modifier);
    void RemoveTorqueModifier(EventToken token);
    void ClearTorqueModifiers() { modifiers.clear(); }
    size_t TorqueModifierCount() const { return modifiers.size(); }
    // Product of every modifier (never negative).
    float TorqueModifier() const;

    // The brake actually applied after actuation, 0..1.
    float Applied() const { return applied; }
    // Once per fixed step: the wanted brake (0..1) reached over actuationTime.
    void Update(float dt, float wanted);

    // The modifiers are code's, not content's.
    template <class V>
    void Fields(V& v) {
        v.Field("maxTorque", maxTorque);
        v.Field("handbrakeTorque", handbrakeTorque);
        v.Field("brakeWhileIdle", brakeWhileIdle);
        v.Field("brakeOffThrottleIntensity", brakeOffThrottleIntensity);
        v.Field("actuationTime", actuationTime);
    }

private:
    struct Entry {
        EventToken token;
        Modifier modifier;
    };
    std::vector<Entry> modifiers;
    EventToken last = 0;
    float applied = 0.0f;
};

} // namespace engine::vehicle
