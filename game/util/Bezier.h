#pragma once

#include "engine/math/Vector3.h"

namespace game {

// Quadratic curves through a start, an inflection (control) point and an end.
class Bezier {
public:
    static constexpr int DefaultSamples = 25;

    // (1-t)^2 start + 2(1-t)t inflection + t^2 end; t is not clamped.
    static engine::Vector3 GetPosition(engine::Vector3 start, engine::Vector3 inflection, engine::Vector3 end, float t);
    static float GetValue(float start, float inflection, float end, float t);
    // The root of the summed squared steps between samples t = i / samples
    // (not the summed step lengths); 0 for fewer than one sample.
    static float GetLength(engine::Vector3 start, engine::Vector3 inflection, engine::Vector3 end, int samples);
};

} // namespace game
