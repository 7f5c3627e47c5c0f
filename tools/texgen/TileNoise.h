#pragma once

#include <cstdint>

namespace texgen {

// Seeded 2D gradient noise that repeats every `period` units each way, so a
// texture made from it tiles without seams. Same seed, same values everywhere.
class TileNoise {
public:
    TileNoise(uint64_t seed, int period);

    // About [-1, 1], features one unit apart.
    float At(float x, float y) const;
    // Octaves, each twice the frequency (and period) and half the amplitude,
    // scaled back to about [-1, 1].
    float Fractal(float x, float y, int octaves) const;
    // 1 - |noise| octaves: sharp ridges (cracks, veins), about [0, 1].
    float Ridged(float x, float y, int octaves) const;

    // A well-mixed hash of the seed and two integers in [0, 1).
    static float Hash01(uint64_t seed, int a, int b);

private:
    float Octave(float x, float y, int period) const;
    // The octaves of Fractal and Ridged: shape(octave) summed, each octave at
    // twice the frequency and half the amplitude, divided by the amplitudes.
    template <class Shape>
    float Octaves(float x, float y, int octaves, Shape shape) const;

    uint64_t seed;
    int period;
};

} // namespace texgen
