/*
 * Hashes lattice corners to gradient angles and blends the four corners round a point into one
 * noise value. Corner coordinates wrap at the period before hashing, so the far edge reuses the
 * near edge's gradients and the noise tiles. Fractal and Ridged share one octave loop and differ
 * only in how they shape an octave.
 */
#include "TileNoise.h"

#include "engine/math/Random.h"

#include <cmath>

namespace texgen {

namespace {

int Wrap(int v, int period) {
    int r = v % period;
    return r < 0 ? r + period : r;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

} // namespace

TileNoise::TileNoise(uint64_t seed_, int period_) : seed(seed_), period(period_ < 1 ? 1 : period_) {}

float TileNoise::Hash01(uint64_t seed, int a, int b) {
    uint64_t h = engine::Mix64(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(static_cast<uint32_t>(a)) * 0x632BE59BD9B4E019ull +
                     static_cast<uint64_t>(static_cast<uint32_t>(b)));
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and never
    // 1.
    return static_cast<float>(h >> 40) * (1.0f / 16777216.0f);
}

float TileNoise::Octave(float x, float y, int p) const {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto dot = [&](int ix, int iy, float dx, float dy) {
        float a = Hash01(seed + static_cast<uint64_t>(p), Wrap(ix, p), Wrap(iy, p)) * 6.2831853f;
        return std::cos(a) * dx + std::sin(a) * dy;
    };
    const float u = Fade(fx), v = Fade(fy);
    float n00 = dot(x0, y0, fx, fy), n10 = dot(x0 + 1, y0, fx - 1, fy);
    float n01 = dot(x0, y0 + 1, fx, fy - 1), n11 = dot(x0 + 1, y0 + 1, fx - 1, fy - 1);
    float bottom = n00 + (n10 - n00) * u, top = n01 + (n11 - n01) * u;
    // Unit gradients peak near 0.707 in mid-cell, so the square root of two stretches the range to
    // about 1.
    return (bottom + (top - bottom) * v) * 1.41421356f;
}

float TileNoise::At(float x, float y) const { return Octave(x, y, period); }

template <class Shape>
float TileNoise::Octaves(float x, float y, int octaves, Shape shape) const {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f, scale = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        // The period grows with the scale: period 4 at scale 2 wraps at 8, which is still 4 units
        // of x.
        sum += shape(Octave(x * scale, y * scale, period * static_cast<int>(scale))) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        scale *= 2.0f;
    }
    return sum / total;
}

float TileNoise::Fractal(float x, float y, int octaves) const {
    return Octaves(x, y, octaves, [](float n) { return n; });
}

float TileNoise::Ridged(float x, float y, int octaves) const {
    return Octaves(x, y, octaves, [](float n) {
        const float ridge = 1.0f - std::fabs(n);
        return ridge * ridge;
    });
}

} // namespace texgen
