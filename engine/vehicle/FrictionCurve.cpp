/*
 * Evaluates the curve on the absolute slip in three pieces, then scales by grip and puts the sign
 * back.
 */
#include "engine/vehicle/FrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

float FrictionCurve::Evaluate(float slip) const {
    const float g = std::max(grip, 0.0f);
    // Stiffness 2 halves the slip at which the peak comes.
    const float s = std::abs(slip) * std::max(stiffness, 1e-4f);
    const float peakAt = std::max(peakSlip, 1e-4f);
    float value;
    if (s < peakAt) {
        // x (2 - x): steepest at zero slip, flat at the peak.
        const float x = s / peakAt;
        value = peakValue * x * (2.0f - x);
    } else if (s < slideSlip && slideSlip > peakAt) {
        // Smoothstep from peak to slide: with the defaults, slip 0.35 gives t = 0.5 and a value of
        // 0.875.
        float t = (s - peakAt) / (slideSlip - peakAt);
        t = t * t * (3.0f - 2.0f * t);
        value = peakValue + (slideValue - peakValue) * t;
    } else {
        value = slideValue;
    }
    value *= g;
    return slip < 0.0f ? -value : value;
}

float FrictionCurve::Peak() const { return std::max(grip, 0.0f) * std::max(peakValue, slideValue); }

} // namespace engine::vehicle
