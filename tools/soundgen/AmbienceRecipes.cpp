#include "Sounds.h"
#include "Synth.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// A slow wobble that repeats exactly `cycles` times over `period` seconds,
// so loops built on it have no seam.
float Wobble(float t, float period, int cycles, float phase) {
    return std::sin(2.0f * std::numbers::pi_v<float> * cycles * t / period + phase);
}

// Wind: deep rumble under a band of noise whose pitch and loudness drift.
SoundBuffer Wind(float seconds, float centre, float spread, float swell, uint64_t seed) {
    SoundBuffer b(seconds, true);
    Add(b, Hiss{0, seconds, FilterMode::Low, Constant(220.0f), 0.5f,
                [=](float t) { return 0.5f * (1.0f + 0.25f * Wobble(t, seconds, 1, 0.3f)); }, seed});
    Add(b, Hiss{0, seconds, FilterMode::Band,
                [=](float t) {
                    return centre * (1.0f + spread * (0.6f * Wobble(t, seconds, 1, 0.0f) +
                                                      0.4f * Wobble(t, seconds, 3, 1.7f)));
                },
                2.5f,
                [=](float t) {
                    float s = 0.5f + 0.5f * (0.7f * Wobble(t, seconds, 2, 0.9f) + 0.3f * Wobble(t, seconds, 5, 2.1f));
                    return 0.35f * (1.0f - swell + swell * s);
                },
                seed + 1});
    b.Normalize(0.6f);
    return b;
}

// One gust: a band of noise that rises, whistles up and falls away.
SoundBuffer Gust(float seconds, float low, float high, float peakAt, uint64_t seed) {
    SoundBuffer b(seconds, false);
    Add(b, Hiss{0, seconds, FilterMode::Band, Path({{0, low}, {peakAt, high}, {seconds, low * 1.2f}}), 3.0f,
                Path({{0, 0}, {peakAt, 0.6f}, {seconds * 0.8f, 0.2f}, {seconds, 0}}), seed});
    Add(b, Hiss{0, seconds, FilterMode::Low, Constant(300.0f), 0.5f,
                Path({{0, 0}, {peakAt, 0.4f}, {seconds, 0}}), seed + 7});
    b.Normalize(0.7f);
    return b;
}

} // namespace

std::vector<Recipe> AmbienceRecipes() {
    return {
        {"ambient_wind_loop", [] { return Wind(12.0f, 450.0f, 0.35f, 0.4f, 101); }},
        {"ambient_gust_loop", [] { return Wind(8.0f, 900.0f, 0.5f, 0.8f, 202); }},
        {"ambient_gust_1", [] { return Gust(2.5f, 380.0f, 1400.0f, 1.0f, 303); }},
        {"ambient_gust_2", [] { return Gust(3.2f, 300.0f, 1000.0f, 1.6f, 404); }},
    };
}

} // namespace soundgen
