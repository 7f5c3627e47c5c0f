#include "engine/vehicle/Clutch.h"

#include <algorithm>

namespace engine::vehicle {

float Clutch::Engagement(float engineRpm, float idleRpm) const {
    if (!automatic) return 1.0f - std::clamp(pedal, 0.0f, 1.0f);
    const float closedAt = engagementRpm > idleRpm ? engagementRpm : idleRpm + 700.0f;
    // Starts to bite a little above idle so idle itself does not creep.
    const float biteAt = idleRpm * 1.05f;
    float t = std::clamp((engineRpm - biteAt) / std::max(closedAt - biteAt, 1.0f), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Clutch::Capacity(float engagement, float enginePeakTorque) const {
    const float full = maxTorque > 0.0f ? maxTorque : 2.0f * enginePeakTorque;
    return std::clamp(engagement, 0.0f, 1.0f) * full;
}

} // namespace engine::vehicle
