/*
 * Scales the throttle down linearly across a band two units wide that ends at the limit, comparing
 * speeds in metres per second.
 */
#include "engine/vehicle/SpeedLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

namespace {
float UnitInMetresPerSecond(SpeedUnits units) {
    switch (units) {
    case SpeedUnits::MilesPerHour: return 0.44704f;
    case SpeedUnits::MetresPerSecond: return 1.0f;
    case SpeedUnits::KilometresPerHour: break;
    }
    return 1.0f / 3.6f;
}
} // namespace

float SpeedLimiter::LimitMetresPerSecond() const { return std::max(limit, 0.0f) * UnitInMetresPerSecond(units); }

float SpeedLimiter::Apply(float throttle, float speed) const {
    if (!enabled || limit <= 0.0f) return throttle;
    const float margin = 2.0f * UnitInMetresPerSecond(units);
    const float over = std::abs(speed) - (LimitMetresPerSecond() - margin);
    if (over <= 0.0f) return throttle;
    // With a limit of 100 km/h the throttle is whole up to 98, halved at 99 and zero from 100 on.
    return throttle * std::clamp(1.0f - over / margin, 0.0f, 1.0f);
}

} // namespace engine::vehicle
