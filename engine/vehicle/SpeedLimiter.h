#pragma once

namespace engine::vehicle {

enum class SpeedUnits { KilometresPerHour = 0, MilesPerHour = 1, MetresPerSecond = 2 };

// Takes the throttle away above the limit (over a margin of 2 units).
class SpeedLimiter {
public:
    bool enabled = false;
    float limit = 0.0f;
    SpeedUnits units = SpeedUnits::KilometresPerHour;

    float LimitMetresPerSecond() const;
    // The throttle allowed at this speed (m/s).
    float Apply(float throttle, float speed) const;

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("limit", limit);
        v.Field("units", units);
    }
};

} // namespace engine::vehicle
