/*
 * Filters one sample per call through two integrator states carried between calls, so samples must
 * arrive in order and each sound needs its own Filter.
 */
#include "Filter.h"

#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

float Filter::Process(float x, float cutoffHz, float q) {
    // The tangent is costly, so coefficients are redone only on a change; the -1 starting values
    // force it on the first call.
    if (cutoffHz != cutoff || q != resonance) {
        cutoff = cutoffHz;
        resonance = q;
        // The tangent grows without bound towards half the sample rate, hence the ceiling at 0.45
        // of it.
        float f = std::clamp(cutoffHz, 10.0f, SoundBuffer::Rate * 0.45f);
        float g = std::tan(std::numbers::pi_v<float> * f / SoundBuffer::Rate);
        // Damping is the inverse of q; the floor keeps it at 20 or less.
        k = 1.0f / std::max(q, 0.05f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    float v3 = x - s2;
    float v1 = a1 * s1 + a2 * v3;
    float v2 = s2 + a2 * s1 + a3 * v3;
    s1 = 2.0f * v1 - s1;
    s2 = 2.0f * v2 - s2;
    switch (mode) {
    case FilterMode::Low: return v2;
    case FilterMode::Band: return v1;
    // High is what remains of the input once the damped band and the low output are taken away.
    case FilterMode::High: return x - k * v1 - v2;
    }
    return v2;
}

} // namespace soundgen
