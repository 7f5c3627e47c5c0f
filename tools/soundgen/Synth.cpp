/*
 * Renders tones and filtered noise into a SoundBuffer, evaluating their curves once per frame.
 * Both Add overloads mix onto what the buffer already holds, and the time they hand to a curve
 * counts from the layer's own start, not the buffer's. Blips are tones with a ready-made envelope,
 * and a bell is three blips.
 */
#include "Synth.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {

namespace {
constexpr double TwoPi = 2.0 * std::numbers::pi;

// Sum of sin(n x) * weight(n) for n = 1..count, by the recurrence
// sin(n x) = 2 cos(x) sin((n-1) x) - sin((n-2) x).
template <class Weight>
double Harmonics(double x, int count, Weight weight) {
    double c = 2.0 * std::cos(x);
    // The recurrence starts from sin(0) and sin(x), so one sine and one cosine serve for all
    // harmonics.
    double previous = 0.0, current = std::sin(x), sum = 0.0;
    for (int n = 1; n <= count; ++n) {
        sum += current * weight(n);
        double next = c * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

float WaveValue(Wave wave, double phase, float freq) {
    double x = TwoPi * (phase - std::floor(phase));
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(x));
    case Wave::Triangle: {
        // Starts at its peak: 1 at phase 0, -1 at 0.5, then back up.
        double f = phase - std::floor(phase);
        return static_cast<float>(4.0 * std::fabs(f - 0.5) - 1.0);
    }
    // The weights 1 + 1/4 + 1/9 + 1/16 sum to about 1.42, which keeps the wave within about -1..1.
    case Wave::Soft: return static_cast<float>(Harmonics(x, 4, [](int n) { return 1.0 / (n * n); }) / 1.42);
    case Wave::Buzz: {
        // Keeps harmonics at or below 18000 Hz, under half the sample rate, so they do not alias:
        // 1000 Hz gets 18, and 750 Hz or lower gets the full 24. The fundamental is always kept.
        int count = std::clamp(static_cast<int>(18000.0f / std::max(freq, 1.0f)), 1, 24);
        return static_cast<float>(Harmonics(x, count, [](int n) { return 1.0 / n; }) * 0.55);
    }
    }
    return 0.0f;
}
} // namespace

Curve Constant(float v) {
    return [v](float) { return v; };
}

Curve Glide(float from, float to, float seconds) {
    return [=](float t) {
        float u = seconds > 0.0f ? std::clamp(t / seconds, 0.0f, 1.0f) : 1.0f;
        // Equal times give equal ratios: from 200 to 800, halfway is 400. Both ends must be
        // nonzero and of the same sign.
        return from * std::pow(to / from, u);
    };
}

// Needs at least one point, with times in ascending order, since the first segment ending at or
// after t is used.
Curve Path(std::initializer_list<std::pair<float, float>> points) {
    std::vector<std::pair<float, float>> p(points);
    return [p](float t) {
        if (t <= p.front().first) return p.front().second;
        for (size_t i = 1; i < p.size(); ++i) {
            if (t <= p[i].first) {
                float u = (t - p[i - 1].first) / std::max(p[i].first - p[i - 1].first, 1e-6f);
                return p[i - 1].second + (p[i].second - p[i - 1].second) * u;
            }
        }
        return p.back().second;
    };
}

Curve Envelope(float level, float attack, float decay, float duration, float release) {
    return [=](float t) {
        if (t < 0.0f || t > duration) return 0.0f;
        float a = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
        // The decay counts from the end of the attack: with a decay of 0.5, the level is down to
        // about 37% half a second after it.
        float d = decay > 0.0f ? std::exp(-std::max(0.0f, t - attack) / decay) : 1.0f;
        float r = release > 0.0f ? std::clamp((duration - t) / release, 0.0f, 1.0f) : 1.0f;
        return level * a * d * r;
    };
}

Curve Product(Curve a, Curve b) {
    return [a = std::move(a), b = std::move(b)](float t) { return a(t) * b(t); };
}

void Add(SoundBuffer& buffer, const Tone& tone) {
    long first = SoundBuffer::FramesOf(tone.start);
    long count = SoundBuffer::FramesOf(tone.duration);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / SoundBuffer::Rate;
        float f = tone.freq(t);
        buffer.Add(first + i, WaveValue(tone.wave, phase, f) * tone.amp(t));
        // Phase is summed step by step rather than taken as frequency times t, so a gliding pitch
        // bends without jumps in the wave.
        phase += static_cast<double>(f) / SoundBuffer::Rate;
    }
}

void Add(SoundBuffer& buffer, const Hiss& hiss) {
    long first = SoundBuffer::FramesOf(hiss.start);
    long count = SoundBuffer::FramesOf(hiss.duration);
    Noise noise(hiss.seed);
    // Drawn once up front so that both passes filter the very same noise; fresh noise in the
    // second would not match the settled filter state.
    std::vector<float> white(static_cast<size_t>(std::max(0L, count)));
    for (float& w : white) w = noise.White();
    Filter filter(hiss.mode);
    // Round a whole loop, a first pass settles the filter on the loop's end.
    int passes = buffer.Loops() && count >= buffer.Frames() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        bool output = pass == passes - 1;
        for (long i = 0; i < count; ++i) {
            float t = static_cast<float>(i) / SoundBuffer::Rate;
            float y = filter.Process(white[static_cast<size_t>(i)], hiss.freq(t), hiss.q);
            if (output) buffer.Add(first + i, y * hiss.amp(t));
        }
    }
}

void AddBlip(SoundBuffer& buffer, float start, float hz, float duration, float level, float decay, Wave wave) {
    Add(buffer, Tone{start, duration, Constant(hz), Envelope(level, 0.002f, decay, duration, 0.02f), wave});
}

void AddBell(SoundBuffer& buffer, float start, float hz, float level, float decay) {
    // After five time constants the decay is below 1%, so the cut at the end is not heard.
    float duration = decay * 5.0f;
    AddBlip(buffer, start, hz, duration, level, decay);
    AddBlip(buffer, start, hz * 2.76f, duration * 0.5f, level * 0.25f, decay * 0.5f);
    AddBlip(buffer, start, hz * 5.4f, duration * 0.3f, level * 0.1f, decay * 0.3f);
}

// Note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220.
float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

} // namespace soundgen
