/*
 * Moves the steering angle towards the input times a lock that can shrink with speed.
 */
#include "engine/vehicle/Steering.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

void Steering::Update(float dt, float input, float speed) {
    float lock = maxSteerAngle;
    if (highSpeedFactor < 1.0f && speedReductionSpeed > 0.0f) {
        const float t = std::clamp(std::abs(speed) / speedReductionSpeed, 0.0f, 1.0f);
        // At half of speedReductionSpeed a factor of 0.4 gives 0.7, so a 35 degree lock becomes
        // 24.5.
        lock *= 1.0f + (highSpeedFactor - 1.0f) * t;
    }
    const float target = std::clamp(input, -1.0f, 1.0f) * lock;
    const float step = std::max(maxSteeringSpeed, 0.0f) * dt;
    if (std::abs(target - angle) <= step) angle = target;
    else angle += target > angle ? step : -step;
}

} // namespace engine::vehicle
