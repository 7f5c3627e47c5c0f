#pragma once

namespace engine::vehicle {

// Friction coefficient of a tyre against its slip: it rises from 0 to the peak
// at peakSlip, falls to the sliding value at slideSlip and stays there.
// Forward slip is the slip ratio, sideways slip the tangent of the slip angle.
//
// grip scales the whole curve (the peak force), stiffness the slip axis (the
// slope near zero slip, and with it how early the peak comes); both are meant
// to be changed at run time (mud, snow, wear). Force = load x Evaluate(slip).
struct FrictionCurve {
    float peakSlip = 0.1f;
    float peakValue = 1.0f;
    float slideSlip = 0.6f;
    float slideValue = 0.75f;
    float grip = 1.0f;
    float stiffness = 1.0f;

    // Signed coefficient, same sign as slip.
    float Evaluate(float slip) const;
    // The largest coefficient the curve reaches (peak x grip).
    float Peak() const;

    template <class V>
    void Fields(V& v) {
        v.Field("peakSlip", peakSlip);
        v.Field("peakValue", peakValue);
        v.Field("slideSlip", slideSlip);
        v.Field("slideValue", slideValue);
        v.Field("grip", grip);
        v.Field("stiffness", stiffness);
    }
};

} // namespace engine::vehicle
