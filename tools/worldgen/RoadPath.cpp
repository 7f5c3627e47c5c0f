/*
 * Samples a curve through all the control points once, in the constructor; directions are then
 * taken from the stored points alone.
 */
#include "tools/worldgen/RoadPath.h"

#include <algorithm>
#include <cmath>

namespace worldgen {

using engine::Vector2;

namespace {

// Uniform Catmull-Rom: passes through p1 at t = 0 and p2 at t = 1.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

} // namespace

RoadPath::RoadPath(const std::vector<Vector2>& control) {
    if (control.size() < 2) {
        points = control;
        return;
    }
    for (size_t i = 0; i + 1 < control.size(); ++i) {
        // An end span has no outer neighbour, so its end point is used twice: with three controls,
        // span 0 takes points 0, 0, 1, 2.
        Vector2 p0 = control[i == 0 ? 0 : i - 1];
        Vector2 p1 = control[i];
        Vector2 p2 = control[i + 1];
        Vector2 p3 = control[std::min(i + 2, control.size() - 1)];
        // A 5 m chord gives 3 steps, t = 0, 1/3 and 2/3; t = 1 is left to the next span's start,
        // or to the final push.
        int steps = std::max(1, static_cast<int>(std::ceil(Vector2::Distance(p1, p2) / 2.0f)));
        for (int s = 0; s < steps; ++s) points.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / steps));
    }
    points.push_back(control.back());
}

Vector2 RoadPath::Direction(size_t index) const {
    if (points.size() < 2) return {0.0f, 1.0f};
    // Chord between the two neighbours, one-sided at either end.
    size_t a = index == 0 ? 0 : index - 1;
    size_t b = std::min(index + 1, points.size() - 1);
    return (points[b] - points[a]).Normalized();
}

} // namespace worldgen
