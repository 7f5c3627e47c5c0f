/*
 * Builds the vehicle and equipment sounds as named functions that each render one buffer on
 * demand. Small helpers supply the recurring parts, such as body thumps, latch clicks, bubbles and
 * a running engine, and the recipes layer them with tones and noise before a final normalisation.
 * A curve's time counts from the start of its own layer, not of the buffer. Loops are built from
 * parts that complete whole cycles over the buffer, so changing a loop's length or a frequency in
 * it means checking that again.
 */
#include "Noise.h"
#include "Sounds.h"
#include "Synth.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// One-shots use the default level; the two loops pass 0.6 and so sit lower under them.
SoundBuffer Finished(SoundBuffer b, float peak = 0.8f) {
    b.Normalize(peak);
    return b;
}

// A low body hit: a falling sine and a puff of dark noise.
void Thump(SoundBuffer& b, float at, float level, uint64_t seed) {
    Add(b, Tone{at, 0.3f, Glide(95, 50, 0.1f), Envelope(level, 0.002f, 0.07f, 0.3f), Wave::Sine});
    Add(b, Hiss{at, 0.2f, FilterMode::Low, Constant(500), 0.7f, Envelope(level * 0.5f, 0.001f, 0.04f, 0.2f), seed});
}

// A small metal click, as of a latch or a ratchet tooth.
void Click(SoundBuffer& b, float at, float level, float hz, uint64_t seed) {
    // The noise is the same for each click apart from its seed; hz, in the quieter blip below, is
    // what makes one latch sound larger or smaller than another.
    Add(b, Hiss{at, 0.02f, FilterMode::High, Constant(2800), 0.7f, Envelope(level, 0.0005f, 0.004f, 0.02f, 0.005f),
                seed});
    AddBlip(b, at, hz, 0.03f, level * 0.4f, 0.01f);
}

// Each bubble is a 0.05 s sine whose pitch rises by 1.8 times. The range bounds the starts, so the
// last can end 0.05 s after to.
void Bubbles(SoundBuffer& b, float from, float to, int count, float low, float high, float level, uint64_t seed) {
    Noise rng(seed);
    for (int i = 0; i < count; ++i) {
        // Drawn once and kept, because both ends of the glide are built from it.
        float hz = rng.Range(low, high);
        Add(b, Tone{rng.Range(from, to), 0.05f, Glide(hz, hz * 1.8f, 0.03f), Envelope(level, 0.002f, 0.015f, 0.05f),
                    Wave::Sine});
    }
}

// A running engine: a buzz at the firing rate, its half-order lump and dark noise.
void Engine(SoundBuffer& b, float at, float seconds, Curve firing, Curve level, uint64_t seed) {
    Add(b, Tone{at, seconds, firing, level, Wave::Buzz});
    // Half the firing rate at 35% of the level. In a loop this layer must close as well: 27 Hz
    // gives 13.5 Hz here, which is 27 whole cycles in two seconds.
    Add(b, Tone{at, seconds, [firing](float t) { return firing(t) * 0.5f; }, Product(level, Constant(0.35f)),
                Wave::Sine});
    Add(b, Hiss{at, seconds, FilterMode::Low, Constant(450), 0.7f, Product(level, Constant(0.4f)), seed});
}

} // namespace

std::vector<Recipe> MachineRecipes() {
    return {
        {"engine_start",
         [] {
             SoundBuffer b(1.2f, false);
             // The starter motor cranks against the compression strokes...
             Add(b, Tone{0, 0.72f, Path({{0, 140}, {0.1f, 190}, {0.7f, 200}}),
                         Product(Envelope(0.25f, 0.02f, 0, 0.72f, 0.08f),
                                 [](float t) { return 0.6f + 0.4f * std::sin(TwoPi * 9.0f * t); }),
                         Wave::Buzz});
             // Noise in step with the starter motor; both last past 0.6 s, so cranking overlaps
             // the moment the engine catches.
             Add(b, Hiss{0, 0.7f, FilterMode::Band, Constant(1200), 1.0f, Envelope(0.08f, 0.02f, 0, 0.7f, 0.08f), 5});
             // ...until the engine catches, revs and settles toward idle.
             Thump(b, 0.6f, 0.45f, 6);
             // The firing rate rises to 45 and settles at 27, the rate of engine_idle_loop, so
             // that loop can follow at the same pitch. The level reaches 0 at 0.6 s, exactly the
             // buffer's end, which avoids a click.
             Engine(b, 0.6f, 0.6f, Path({{0, 14}, {0.2f, 45}, {0.4f, 34}, {0.6f, 27}}),
                    Path({{0, 0}, {0.05f, 0.5f}, {0.25f, 0.6f}, {0.5f, 0.35f}, {0.6f, 0}}), 7);
             return Finished(b);
         }},
        {"engine_idle_loop",
         [] {
             // 27 Hz firing gives whole cycles over the two-second loop.
             SoundBuffer b(2.0f, true);
             // The level sways by 5% in a single cycle over the loop, so it too meets itself at
             // the seam.
             Engine(b, 0, 2.0f, Constant(27.0f), [](float t) { return 0.5f * (1.0f + 0.05f * std::sin(TwoPi * t / 2.0f)); },
                    8);
             return Finished(b, 0.6f);
         }},
        {"winch_cable_loop",
         [] {
             SoundBuffer b(2.0f, true);
             // 150 and 450 Hz make 300 and 900 whole cycles in two seconds.
             Add(b, Tone{0, 2.0f, Constant(150), Constant(0.18f), Wave::Buzz});
             Add(b, Tone{0, 2.0f, Constant(450), Constant(0.05f), Wave::Sine});
             Add(b, Hiss{0, 2.0f, FilterMode::Band, Constant(1500), 1.0f, Constant(0.08f), 9});
             Noise rng(10);
             // Clicks fall twelve a second from 0 to 23/12 s. The next would land at 2.0 s, which
             // is the loop's start, so the ratchet keeps its spacing across the seam. Levels vary
             // between 0.245 and 0.35 to keep it from sounding mechanical.
             for (int i = 0; i < 24; ++i) Click(b, i / 12.0f, 0.35f * rng.Range(0.7f, 1.0f), 1800, rng.Next());
             return Finished(b, 0.6f);
         }},
        {"hook_attach",
         [] {
             SoundBuffer b(0.6f, false);
             Add(b, Hiss{0, 0.03f, FilterMode::Band, Constant(3000), 1.0f, Envelope(0.5f, 0.0005f, 0.01f, 0.03f), 11});
             // Frequency, level and decay of each partial. The frequencies are not whole multiples
             // of 520, which gives struck metal rather than a note, and the higher ones are weaker
             // and die sooner.
             const float partials[][3] = {{520, 0.4f, 0.2f}, {1240, 0.3f, 0.12f}, {2130, 0.2f, 0.08f}, {3380, 0.15f, 0.05f}};
             for (const auto& p : partials) AddBlip(b, 0.0f, p[0], 0.55f, p[1], p[2]);
             Click(b, 0.08f, 0.3f, 2400, 12);
             return Finished(b);
         }},
        {"fuel_transfer_start",
         [] {
             SoundBuffer b(0.9f, false);
             Thump(b, 0.0f, 0.5f, 13);
             Add(b, Tone{0.05f, 0.85f, Glide(80, 110, 0.3f), Path({{0, 0}, {0.3f, 0.15f}, {0.75f, 0.15f}, {0.85f, 0}}),
                         Wave::Buzz});
             Add(b, Hiss{0.1f, 0.8f, FilterMode::Band, Constant(600), 2.0f, Path({{0, 0}, {0.3f, 0.1f}, {0.8f, 0}}), 14});
             return Finished(b);
         }},
        {"fuel_up",
         [] {
             SoundBuffer b(1.3f, false);
             Add(b, Tone{0, 0.9f, Constant(100), Path({{0, 0}, {0.1f, 0.1f}, {0.8f, 0.1f}, {0.9f, 0}}), Wave::Buzz});
             Bubbles(b, 0.05f, 0.85f, 14, 300, 900, 0.12f, 15);
             // The bell rings while the pump tone fades between 0.8 and 0.9 s, marking the end of
             // the filling.
             AddBell(b, 0.85f, 1320.0f, 0.3f, 0.1f);
             return Finished(b);
         }},
        {"car_clean",
         [] {
             SoundBuffer b(1.2f, false);
             Add(b, Hiss{0, 1.0f, FilterMode::High, Constant(3500), 0.7f, Path({{0, 0}, {0.06f, 0.45f}, {0.8f, 0.4f}, {1.0f, 0}}),
                         16});
             // The two bells sit on the tail of the spray, which fades from 0.8 to 1.0 s.
             AddBell(b, 0.9f, 2093.0f, 0.15f, 0.05f);
             AddBell(b, 1.0f, 2637.0f, 0.15f, 0.04f);
             return Finished(b);
         }},
        {"mud_splash",
         [] {
             SoundBuffer b(0.6f, false);
             // The falling cutoff darkens the splash as it dies away.
             Add(b, Hiss{0, 0.6f, FilterMode::Low, Glide(1500, 250, 0.3f), 0.9f, Envelope(0.8f, 0.004f, 0.12f, 0.6f, 0.1f), 17});
             Bubbles(b, 0.03f, 0.35f, 6, 150, 400, 0.15f, 18);
             Add(b, Tone{0, 0.2f, Glide(70, 45, 0.1f), Envelope(0.4f, 0.002f, 0.06f, 0.2f), Wave::Sine});
             return Finished(b);
         }},
        {"door_open",
         [] {
             SoundBuffer b(0.5f, false);
             Click(b, 0.0f, 0.5f, 1600, 19);
             // The hinge creak starts 0.05 s after the latch click; door_close has the reverse
             // order, body first and latch second.
             Add(b, Tone{0.05f, 0.4f, Path({{0, 170}, {0.2f, 230}, {0.4f, 200}}), Envelope(0.08f, 0.05f, 0, 0.4f, 0.1f),
                         Wave::Buzz});
             Add(b, Hiss{0.05f, 0.4f, FilterMode::Low, Constant(300), 0.7f, Envelope(0.1f, 0.1f, 0, 0.4f, 0.15f), 20});
             return Finished(b);
         }},
        {"door_close",
         [] {
             SoundBuffer b(0.4f, false);
             Thump(b, 0.0f, 0.8f, 21);
             Click(b, 0.05f, 0.35f, 1400, 22);
             return Finished(b);
         }},
        {"car_entered",
         [] {
             SoundBuffer b(0.5f, false);
             Thump(b, 0.0f, 0.6f, 23);
             Click(b, 0.04f, 0.25f, 1400, 24);
             Thump(b, 0.18f, 0.35f, 25);
             return Finished(b);
         }},
    };
}

} // namespace soundgen
