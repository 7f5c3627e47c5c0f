/*
 * Keeps the torque modifiers under tokens and moves the applied brake linearly towards the wanted
 * one.
 */
#include "engine/vehicle/Brakes.h"

#include <algorithm>

namespace engine::vehicle {

EventToken Brakes::AddTorqueModifier(Modifier modifier) {
    modifiers.push_back({++last, std::move(modifier)});
    return last;
}

void Brakes::RemoveTorqueModifier(EventToken token) {
    std::erase_if(modifiers, [&](const Entry& e) { return e.token == token; });
}

float Brakes::TorqueModifier() const {
    float product = 1.0f;
    // Empty functions are skipped, and a negative result counts as 0, which cancels the whole
    // product.
    for (const Entry& e : modifiers)
        if (e.modifier) product *= std::max(e.modifier(), 0.0f);
    return product;
}

void Brakes::Update(float dt, float wanted) {
    wanted = std::clamp(wanted, 0.0f, 1.0f);
    const float time = std::clamp(actuationTime, 0.0f, 1.0f);
    if (time <= 0.0f) {
        applied = wanted;
        return;
    }
    // With 0.1 s of actuation and dt 0.02 a call moves at most 0.2, stopping at the wanted value.
    const float step = dt / time;
    applied = wanted > applied ? std::min(wanted, applied + step) : std::max(wanted, applied - step);
}

} // namespace engine::vehicle
