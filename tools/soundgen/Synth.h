#pragma once

#include "Filter.h"
#include "SoundBuffer.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace soundgen {

// A value over time; t is seconds since the start of the sound using it.
using Curve = std::function<float(float t)>;

Curve Constant(float v);
// Exponential glide from one value to another over the given seconds, then held.
Curve Glide(float from, float to, float seconds);
// Straight lines through (time, value) points, held before the first and after the last.
Curve Path(std::initializer_list<std::pair<float, float>> points);
// Level with a linear attack, an exponential decay (time constant; 0 holds the
// level) and a linear release over the last `release` seconds of `duration`.
Curve Envelope(float level, float attack, float decay, float duration, float release = 0.01f);
Curve Product(Curve a, Curve b);

// Sine; triangle; a soft tone (four harmonics falling off fast); a buzz (a
// band-limited sawtooth).
enum class Wave { Sine, Triangle, Soft, Buzz };

struct Tone {
    float start = 0.0f;
    float duration = 0.2f;
    Curve freq = Constant(440.0f);
    Curve amp = Constant(0.5f);
    Wave wave = Wave::Sine;
};

// Filtered white noise. Covering a whole looping buffer, the noise is
// filtered round the loop twice so its end runs seamlessly into its start.
struct Hiss {
    float start = 0.0f;
    float duration = 0.2f;
    FilterMode mode = FilterMode::Band;
    Curve freq = Constant(1000.0f);
    float q = 0.7f;
    Curve amp = Constant(0.5f);
    uint64_t seed = 1;
};

void Add(SoundBuffer& buffer, const Tone& tone);
void Add(SoundBuffer& buffer, const Hiss& hiss);

// A short note: a quick attack, an exponential decay and a short release.
void AddBlip(SoundBuffer& buffer, float start, float hz, float duration, float level, float decay,
             Wave wave = Wave::Sine);
// A bell: a decaying sine with two quieter inharmonic partials.
void AddBell(SoundBuffer& buffer, float start, float hz, float level, float decay);

float MidiToHz(float note);

} // namespace soundgen
