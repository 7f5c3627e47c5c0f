#pragma once

// Signed distances (negative inside) of the shapes the sprite generators
// draw their icons from, in pixels of the picture's own frame.
#include <algorithm>
#include <cmath>

namespace tools::sdf {

// A box of half width hw and half height hh centred on the origin, corners rounded by r.
inline float Box(float x, float y, float hw, float hh, float r = 0.0f) {
    const float qx = std::fabs(x) - hw + r, qy = std::fabs(y) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

inline float Circle(float x, float y, float r) { return std::hypot(x, y) - r; }

// A bar of half width w from (ax, ay) to (bx, by) with round ends.
inline float Segment(float x, float y, float ax, float ay, float bx, float by, float w) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float t = std::clamp((px * dx + py * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - w;
}

inline float Union(float a, float b) { return std::min(a, b); }
// a with b taken out.
inline float Cut(float a, float b) { return std::max(a, -b); }

} // namespace tools::sdf
