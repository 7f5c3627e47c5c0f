#pragma once

namespace soundgen {

enum class FilterMode { Low, Band, High };

// A state-variable filter whose cutoff may change every sample.
class Filter {
public:
    explicit Filter(FilterMode mode) : mode(mode) {}

    float Process(float x, float cutoffHz, float q);

private:
    FilterMode mode;
    float s1 = 0.0f, s2 = 0.0f;
    // Coefficients for the last cutoff and q seen.
    float cutoff = -1.0f, resonance = -1.0f;
    float k = 0.0f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
};

} // namespace soundgen
