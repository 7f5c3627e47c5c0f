/*
 * Builds the short interface and event sounds as a table of named functions, each rendering one
 * sound when called. A recipe makes an empty buffer, mixes tones, noise, blips and bells into it
 * at given seconds and passes it through Finished for a common output level. The layers' lengths
 * are fitted to the buffer, so moving or lengthening one means checking the buffer's seconds as
 * well. Recipes share no state; what is random in them comes from seeds written in the recipe.
 */
#include "Noise.h"
#include "Sounds.h"
#include "Synth.h"

namespace soundgen {

namespace {

// Lets recipes write pitches as note numbers; twelve steps make an octave, so N(C6) is twice
// N(C5).
float N(int midi) { return MidiToHz(static_cast<float>(midi)); }
// Notes below C5 appear in the recipes as plain numbers: 60 is an octave under C5 and 67 an octave
// under G5.
constexpr int C5 = 72, E5 = 76, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88;

// Runs last in a recipe, once the layers are summed, so the levels inside a recipe set the balance
// between its layers rather than the final loudness.
SoundBuffer Finished(SoundBuffer b) {
    b.Normalize(0.8f);
    return b;
}

// The second note enters at 0.07 s while the first still sounds, and ends at 0.32 s, inside the
// 0.35 s buffer. Swapping the arguments turns a rising pair into a falling one, which is how open
// and close differ.
SoundBuffer TwoNotes(int first, int second) {
    SoundBuffer b(0.35f, false);
    AddBlip(b, 0.0f, N(first), 0.15f, 0.4f, 0.07f, Wave::Triangle);
    AddBlip(b, 0.07f, N(second), 0.25f, 0.4f, 0.1f, Wave::Triangle);
    return Finished(b);
}

// The noise swells to its loudest at 0.25 s while its band moves between the two frequencies. The
// note lasts 0.25 s, so noteAt can go up to 0.3 before it would pass the end of the buffer.
SoundBuffer Whoosh(float from, float to, int note, float noteAt) {
    SoundBuffer b(0.55f, false);
    Add(b, Hiss{0, 0.5f, FilterMode::Band, Glide(from, to, 0.4f), 1.5f, Path({{0, 0}, {0.25f, 0.5f}, {0.5f, 0}}), 5});
    AddBlip(b, noteAt, N(note), 0.25f, 0.3f, 0.12f, Wave::Soft);
    return Finished(b);
}

// Scatters faint high blips at random moments. The range bounds their starts, so the last may
// sound until to + 0.12 s: 1.32 s for level_up, whose buffer is 1.5 s.
void Sparkle(SoundBuffer& b, float from, float to, int count, uint64_t seed) {
    Noise rng(seed);
    for (int i = 0; i < count; ++i)
        AddBlip(b, rng.Range(from, to), rng.Range(2500.0f, 5000.0f), 0.12f, 0.06f, 0.04f);
}

// Each note lasts four times its decay whatever the step, so notes ring over each other: with
// decay 0.12 and step 0.08 a note lasts 0.48 s, through the next five steps.
void Arpeggio(SoundBuffer& b, std::initializer_list<int> notes, float step, float level, float decay) {
    float at = 0.0f;
    for (int n : notes) {
        AddBlip(b, at, N(n), decay * 4.0f, level, decay, Wave::Triangle);
        at += step;
    }
}

} // namespace

std::vector<Recipe> CueRecipes() {
    return {
        {"ui_click",
         [] {
             SoundBuffer b(0.06f, false);
             // The envelope's fourth argument repeats the tone's length; change the two together.
             Add(b, Tone{0, 0.05f, Glide(2200, 1400, 0.02f), Envelope(0.5f, 0.0005f, 0.008f, 0.05f), Wave::Sine});
             Add(b, Hiss{0, 0.01f, FilterMode::High, Constant(4000), 0.7f, Envelope(0.15f, 0.0003f, 0.002f, 0.01f), 1});
             return Finished(b);
         }},
        {"menu_open", [] { return TwoNotes(E5, B5); }},
        {"menu_close", [] { return TwoNotes(B5, E5); }},
        {"map_open", [] { return Whoosh(350, 2600, A5, 0.28f); }},
        {"map_close", [] { return Whoosh(2600, 350, E5, 0.05f); }},
        {"order_picked_up",
         [] {
             SoundBuffer b(0.8f, false);
             AddBell(b, 0.0f, N(C6), 0.4f, 0.15f);
             AddBell(b, 0.1f, N(E6), 0.4f, 0.2f);
             return Finished(b);
         }},
        {"order_completed",
         [] {
             SoundBuffer b(1.2f, false);
             Arpeggio(b, {C5, E5, G5}, 0.08f, 0.3f, 0.12f);
             // The three arpeggio notes start at 0, 0.08 and 0.16 s, so 0.24 continues the same
             // rhythm. The chord below starts on that moment too.
             AddBell(b, 0.24f, N(C6), 0.4f, 0.18f);
             for (int n : {C5, E5, G5}) AddBlip(b, 0.24f, N(n), 0.9f, 0.12f, 0.35f, Wave::Soft);
             return Finished(b);
         }},
        {"level_up",
         [] {
             SoundBuffer b(1.5f, false);
             Arpeggio(b, {67, C5, E5, G5, C6, E6}, 0.07f, 0.25f, 0.08f);
             // Six notes 0.07 s apart put the next step at 0.42 s, where the held chord takes over
             // until 1.42 s.
             for (int n : {C5, E5, G5, C6}) AddBlip(b, 0.42f, N(n), 1.0f, 0.12f, 0.4f, Wave::Soft);
             Sparkle(b, 0.45f, 1.2f, 8, 17);
             return Finished(b);
         }},
        {"zone_unlocked",
         [] {
             SoundBuffer b(1.8f, false);
             // A major seventh chord from an octave below C5, swelling slowly under the two bells.
             for (int n : {60, 64, 67, 71})
                 Add(b, Tone{0, 1.6f, Constant(N(n)), Envelope(0.12f, 0.35f, 0.0f, 1.6f, 0.6f), Wave::Soft});
             AddBell(b, 0.35f, N(G5), 0.3f, 0.25f);
             AddBell(b, 0.55f, N(C6), 0.3f, 0.3f);
             Add(b, Hiss{0, 1.6f, FilterMode::High, Constant(6000), 0.7f, Path({{0, 0}, {0.4f, 0.06f}, {1.6f, 0}}), 9});
             return Finished(b);
         }},
        {"start_game",
         [] {
             SoundBuffer b(1.0f, false);
             // At 0.025 s apart the four notes are all sounding by 0.075 s, which is heard as a
             // strummed chord, not a run.
             Arpeggio(b, {67, 71, 74, G5}, 0.025f, 0.22f, 0.22f);
             Add(b, Hiss{0, 0.7f, FilterMode::Band, Glide(200, 1200, 0.5f), 1.2f,
                         Path({{0, 0}, {0.3f, 0.25f}, {0.7f, 0}}), 3});
             Add(b, Tone{0, 0.3f, Glide(110, 55, 0.1f), Envelope(0.4f, 0.002f, 0.1f, 0.3f), Wave::Sine});
             return Finished(b);
         }},
        {"settings_toggle",
         [] {
             SoundBuffer b(0.1f, false);
             // The noise is over at 0.015 s and the blip starts at 0.035 s; the gap makes it a
             // two-part click.
             Add(b, Hiss{0, 0.015f, FilterMode::High, Constant(3000), 0.7f, Envelope(0.35f, 0.0005f, 0.003f, 0.015f), 2});
             AddBlip(b, 0.035f, 1200.0f, 0.05f, 0.35f, 0.012f);
             return Finished(b);
         }},
        {"localization_toggle",
         [] {
             SoundBuffer b(0.18f, false);
             // 880 to 1320 Hz is a ratio of 3 to 2, a rising fifth. The language_select pair A5
             // and E6 spans the same interval.
             Add(b, Tone{0, 0.15f, Glide(880, 1320, 0.06f), Envelope(0.4f, 0.002f, 0.05f, 0.15f), Wave::Sine});
             return Finished(b);
         }},
        {"language_select",
         [] {
             SoundBuffer b(0.25f, false);
             AddBlip(b, 0.0f, N(A5), 0.08f, 0.4f, 0.04f);
             AddBlip(b, 0.07f, N(E6), 0.15f, 0.4f, 0.06f);
             return Finished(b);
         }},
        {"quality_change",
         [] {
             SoundBuffer b(0.3f, false);
             Arpeggio(b, {E5, B5, E6}, 0.06f, 0.3f, 0.03f);
             return Finished(b);
         }},
        {"car_select",
         [] {
             SoundBuffer b(0.45f, false);
             Add(b, Hiss{0, 0.3f, FilterMode::Band, Glide(600, 1800, 0.25f), 1.5f,
                         Path({{0, 0}, {0.12f, 0.35f}, {0.3f, 0}}), 4});
             AddBlip(b, 0.15f, N(G5), 0.25f, 0.35f, 0.1f, Wave::Soft);
             AddBlip(b, 0.22f, N(D6), 0.22f, 0.3f, 0.1f, Wave::Soft);
             return Finished(b);
         }},
        {"popup",
         [] {
             SoundBuffer b(0.2f, false);
             Add(b, Tone{0, 0.18f, Glide(350, 1100, 0.06f), Envelope(0.5f, 0.002f, 0.05f, 0.18f), Wave::Sine});
             AddBlip(b, 0.04f, 2200.0f, 0.1f, 0.08f, 0.03f);
             return Finished(b);
         }},
    };
}

} // namespace soundgen
