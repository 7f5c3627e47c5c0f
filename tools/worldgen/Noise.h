#pragma once

#include <array>
#include <cstdint>

namespace worldgen {

// Seeded 2D gradient noise. The same seed gives the same values on every run.
class Noise {
public:
    explicit Noise(uint64_t seed);

    // Smooth noise in about [-1, 1] with features one unit apart.
    double Gradient(double x, double z) const;
    // Octaves of Gradient, each twice the frequency and half the amplitude of
    // the one before, scaled back to about [-1, 1].
    double Fractal(double x, double z, int octaves) const;

    // A well-mixed 64-bit hash of a seed and two integers, for per-cell choices.
    static uint64_t Hash(uint64_t seed, int64_t a, int64_t b);

private:
    std::array<double, 256> gradientX{};
    std::array<double, 256> gradientZ{};
    uint64_t seed;
};

} // namespace worldgen
