/*
 * Gradient noise on a square lattice, where a hash of the seed and the lattice point picks one of
 * 256 unit directions. Gradient blends the four corners around a point, and Fractal sums shifted
 * layers of it. The tables are filled once in the constructor and later only read, so results do
 * not depend on the order of calls.
 */
#include "tools/worldgen/Noise.h"

#include "engine/math/Random.h"

#include <cmath>
#include <numbers>

namespace worldgen {

namespace {

uint64_t Mix(uint64_t z) { return engine::SplitMix64(z); }

// Runs from 0 to 1 with no slope at either end, so neighbouring cells meet without a crease.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

} // namespace

uint64_t Noise::Hash(uint64_t seed, int64_t a, int64_t b) {
    return Mix(Mix(seed ^ static_cast<uint64_t>(a)) ^ static_cast<uint64_t>(b) * 0xD6E8FEB86659FD93ull);
}

Noise::Noise(uint64_t seed_) : seed(seed_) {
    for (size_t i = 0; i < gradientX.size(); ++i) {
        // The top 53 bits become a fraction in [0, 1), then an angle within one full turn.
        double angle = static_cast<double>(Hash(seed, static_cast<int64_t>(i), -1) >> 11) * 0x1.0p-53 * 2.0 *
                       std::numbers::pi;
        gradientX[i] = std::cos(angle);
        gradientZ[i] = std::sin(angle);
    }
}

double Noise::Gradient(double x, double z) const {
    // Floor, not truncation, keeps cells even below zero: -0.3 lies in cell -1 at 0.7.
    double fx = std::floor(x), fz = std::floor(z);
    auto ix = static_cast<int64_t>(fx), iz = static_cast<int64_t>(fz);
    double tx = x - fx, tz = z - fz;
    auto corner = [&](int64_t cx, int64_t cz, double dx, double dz) {
        size_t g = Hash(seed, cx, cz) & 255u;
        return gradientX[g] * dx + gradientZ[g] * dz;
    };
    double n00 = corner(ix, iz, tx, tz);
    double n10 = corner(ix + 1, iz, tx - 1.0, tz);
    double n01 = corner(ix, iz + 1, tx, tz - 1.0);
    double n11 = corner(ix + 1, iz + 1, tx - 1.0, tz - 1.0);
    double u = Fade(tx), v = Fade(tz);
    double a = n00 + u * (n10 - n00);
    double b = n01 + u * (n11 - n01);
    // Unit gradients keep the raw value within about +-0.71.
    return (a + v * (b - a)) * 1.41421356;
}

double Noise::Fractal(double x, double z, int octaves) const {
    double sum = 0.0, amplitude = 1.0, norm = 0.0, frequency = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so the lattices do not line up.
        sum += amplitude * Gradient(x * frequency + 17.31 * i, z * frequency - 9.73 * i);
        norm += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; with none the result is 0.
    return norm > 0.0 ? sum / norm : 0.0;
}

} // namespace worldgen
