/*
 * Evaluates a curve one axis at a time with a shared weighting, and measures it by walking over
 * evenly spaced values of t.
 */
#include "game/util/Bezier.h"

#include <cmath>

namespace game {

engine::Vector3 Bezier::GetPosition(engine::Vector3 start, engine::Vector3 inflection, engine::Vector3 end, float t) {
    return {GetValue(start.x, inflection.x, end.x, t), GetValue(start.y, inflection.y, end.y, t),
            GetValue(start.z, inflection.z, end.z, t)};
}

float Bezier::GetValue(float start, float inflection, float end, float t) {
    const float u = 1.0f - t;
    // The weights sum to 1: for 0, 10, 0 at t = 0.5 the result is 0.5 * 10 = 5.
    return u * u * start + 2.0f * u * t * inflection + t * t * end;
}

float Bezier::GetLength(engine::Vector3 start, engine::Vector3 inflection, engine::Vector3 end, int samples) {
    if (samples < 1) return 0.0f;
    float sum = 0.0f;
    engine::Vector3 previous = start;
    for (int i = 1; i <= samples; ++i) {
        engine::Vector3 point = GetPosition(start, inflection, end, static_cast<float>(i) / static_cast<float>(samples));
        // The result depends on the sample count: an evenly stepped straight run of 10 gives 10
        // with one sample and 2 with 25.
        sum += (point - previous).SqrMagnitude();
        previous = point;
    }
    return std::sqrt(sum);
}

} // namespace game
