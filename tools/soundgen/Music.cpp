/*
 * Renders a song description into one looping buffer, chord by chord. For each chord the pad,
 * bass, arpeggio, melody and drums are added on top of one another at the same start time, with
 * four beats to the bar throughout. One random generator, seeded from the song, is shared by the
 * arpeggio, melody and drums, so an extra draw or a new order of layers changes what follows. The
 * melody also remembers its place in the scale from chord to chord.
 */
#include "Music.h"

#include "Noise.h"
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {

// Notes rise from the root in semitones. The seventh follows the third: 10 for minor, 11 for
// major. A minor chord with seventh on 57 gives 57, 60, 64, 67.
std::vector<int> ChordNotes(const Chord& c) {
    std::vector<int> notes{c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
    if (c.seventh) notes.push_back(c.root + (c.minor ? 10 : 11));
    return notes;
}

// Detune multiplies the frequency, so 1.0 leaves the note as it is and 1.003 raises it by about a
// twentieth of a semitone.
void AddNote(SoundBuffer& b, float start, float duration, float note, Wave wave, Curve amp, float detune = 1.0f) {
    Add(b, Tone{start, duration, Constant(MidiToHz(note) * detune), std::move(amp), wave});
}

void AddPad(SoundBuffer& b, float start, float length, const Chord& chord) {
    // The extra 0.35 s lets the old chord fade under the slow 0.4 s entry of the next, leaving no
    // dip at the change.
    float duration = length + 0.35f;
    for (int note : ChordNotes(chord)) {
        // Two voices slightly apart beat against each other: for a 440 Hz note they differ by
        // about 2.6 Hz.
        for (float detune : {0.997f, 1.003f})
            AddNote(b, start, duration, static_cast<float>(note + 12), Wave::Soft,
                    Envelope(0.035f, 0.4f, 0.0f, duration, 0.6f), detune);
    }
}

void AddBass(SoundBuffer& b, float start, float beat, int bars, const Chord& chord, int style) {
    // Beats within a bar and the interval above the root played there.
    static const std::array<std::pair<float, int>, 4> gentle{{{0.0f, 0}, {1.5f, 7}, {2.0f, 0}, {3.5f, 12}}};
    static const std::array<std::pair<float, int>, 4> steady{{{0.0f, 0}, {1.0f, 0}, {2.0f, 7}, {3.0f, 0}}};
    // Style 0 takes the gentle pattern and other values the steady one, the same split AddDrums
    // makes.
    const auto& pattern = style == 0 ? gentle : steady;
    for (int bar = 0; bar < bars; ++bar) {
        for (auto [at, interval] : pattern) {
            // At 120 bpm a beat is 0.5 s, so bar 1 with offset 1.5 lies 5.5 beats in, 2.75 s after
            // start.
            float t = start + (bar * 4 + at) * beat;
            float duration = beat * 0.95f;
            AddNote(b, t, duration, static_cast<float>(chord.root - 12 + interval), Wave::Soft,
                    Envelope(0.26f, 0.01f, 0.45f, duration, 0.06f));
        }
    }
}

void AddArpeggio(SoundBuffer& b, float start, float beat, int bars, const Chord& chord, Noise& rng) {
    std::vector<int> notes = ChordNotes(chord);
    // Eight half-beat steps to the bar.
    int steps = bars * 8;
    for (int i = 0; i < steps; ++i) {
        // About three steps in ten stay silent. A silent step takes one draw and a sounding one
        // two.
        if (rng.Unit() < 0.3f) continue;
        // Cycles through the chord two octaves up, and three up in the second half of the bar. For
        // a triad on 60, step 5 takes the third note: 67 + 24 + 12 = 103.
        int note = notes[static_cast<size_t>(i) % notes.size()] + 24 + (i % 8 >= 4 ? 12 : 0);
        float level = (i % 2 == 0 ? 0.045f : 0.03f) * rng.Range(0.8f, 1.0f);
        AddNote(b, start + i * beat * 0.5f, 0.35f, static_cast<float>(note), Wave::Triangle,
                Envelope(level, 0.004f, 0.13f, 0.35f, 0.05f));
    }
}

// A walk over the key's scale that lands on a chord tone at every chord change.
class Melody {
public:
    // Keeps references, so the song and the generator must outlive the melody.
    Melody(const Song& song, Noise& rng) : song(song), rng(rng) {}

    void AddBars(SoundBuffer& b, float start, float beat, int bars, const Chord& chord) {
        // Lengths in beats. Each row must add up to 4, because every bar starts from its own
        // computed time and not from where the last one ended.
        static const std::array<std::vector<float>, 5> rhythms{{
            {1, 1, 2}, {2, 2}, {1, 0.5f, 0.5f, 2}, {1.5f, 0.5f, 1, 1}, {3, 1}}};
        std::vector<int> tones = ChordNotes(chord);
        bool first = true;
        for (int bar = 0; bar < bars; ++bar) {
            const auto& rhythm = rhythms[static_cast<size_t>(rng.Index(static_cast<int>(rhythms.size())))];
            float at = start + bar * 4 * beat;
            for (float length : rhythm) {
                // Moves at most two scale steps either way. The lower bound also keeps the index
                // non-negative, which Note's division and remainder rely on.
                step = std::clamp(step + rng.Index(5) - 2, 4, 13);
                if (first) step = NearestChordTone(tones);
                // Cleared even when the note turns out to be a rest, so the landing on a chord
                // tone may go unheard.
                first = false;
                float duration = length * beat;
                // A rest still moves step and time on, so the rhythm holds.
                if (rng.Unit() > 0.18f) {
                    float note = static_cast<float>(Note(step));
                    Add(b, Tone{at, duration, Vibrato(MidiToHz(note)), Envelope(0.075f, 0.03f, 0.8f, duration, 0.1f),
                                Wave::Sine});
                }
                at += duration;
            }
        }
    }

private:
    int Note(int index) const {
        static const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
        static const std::array<int, 7> minor{0, 2, 3, 5, 7, 8, 10};
        const auto& scale = song.minorKey ? minor : major;
        // Roots above 5 drop an octave, which keeps the tune in a similar register whichever key
        // is used.
        int root = song.keyRoot > 5 ? song.keyRoot - 12 : song.keyRoot;
        // In a minor key with root 9, index 8 gives 60 - 3 + 12 + 2 = 71.
        return 60 + root + 12 * (index / 7) + scale[static_cast<size_t>(index % 7)];
    }
    // Searches outward from the current step, trying the lower neighbour first. In C major at step
    // 8, a D, a C major chord yields step 7, the C below. The search covers all seven scale
    // degrees, so step comes back unchanged only when the chord shares no note with the scale.
    int NearestChordTone(const std::vector<int>& tones) const {
        for (int d = 0; d < 7; ++d) {
            for (int candidate : {step - d, step + d}) {
                if (candidate < 4 || candidate > 13) continue;
                int pc = Note(candidate) % 12;
                for (int t : tones)
                    if (t % 12 == pc) return candidate;
            }
        }
        return step;
    }
    static Curve Vibrato(float hz) {
        return [hz](float t) {
            // The vibrato deepens over the first 0.3 s to 0.4%, so short notes stay nearly
            // straight.
            float depth = std::min(1.0f, t / 0.3f) * 0.004f;
            return hz * (1.0f + depth * std::sin(2.0f * 3.14159265f * 5.0f * t));
        };
    }

    const Song& song;
    Noise& rng;
    int step = 8;
};

void AddKick(SoundBuffer& b, float t, float level) {
    Add(b, Tone{t, 0.4f, Glide(130.0f, 45.0f, 0.12f), Envelope(level, 0.002f, 0.16f, 0.4f, 0.05f), Wave::Sine});
}

void AddHat(SoundBuffer& b, float t, float level, uint64_t seed) {
    Add(b, Hiss{t, 0.08f, FilterMode::High, Constant(7500.0f), 0.7f, Envelope(level, 0.001f, 0.025f, 0.08f, 0.02f),
                seed});
}

// Filtered noise for the rattle, with a short falling tone at 60% of its level for the body.
void AddSnare(SoundBuffer& b, float t, float level, uint64_t seed) {
    Add(b, Hiss{t, 0.25f, FilterMode::Band, Constant(2000.0f), 0.6f, Envelope(level, 0.001f, 0.07f, 0.25f, 0.05f),
                seed});
    Add(b, Tone{t, 0.12f, Glide(220.0f, 170.0f, 0.05f), Envelope(level * 0.6f, 0.001f, 0.04f, 0.12f, 0.03f),
                Wave::Triangle});
}

void AddDrums(SoundBuffer& b, float start, float beat, int bars, int style, Noise& rng) {
    for (int bar = 0; bar < bars; ++bar) {
        float t = start + bar * 4 * beat;
        // A fresh seed per hit, so repeated hits are not identical bursts of noise.
        auto seed = [&] { return static_cast<uint64_t>(rng.Next()); };
        AddKick(b, t, 0.5f);
        if (style == 0) {
            AddSnare(b, t + 2 * beat, 0.06f, seed());
            for (int q = 0; q < 4; ++q) AddHat(b, t + q * beat, 0.035f * rng.Range(0.7f, 1.0f), seed());
        } else {
            // Kicks on beats one and three with a light one half a beat later, snares on two and
            // four, and hats on each half beat.
            AddKick(b, t + 2 * beat, 0.45f);
            AddKick(b, t + 2.5f * beat, 0.25f);
            AddSnare(b, t + beat, 0.09f, seed());
            AddSnare(b, t + 3 * beat, 0.09f, seed());
            for (int e = 0; e < 8; ++e)
                AddHat(b, t + e * beat * 0.5f, (e % 2 == 0 ? 0.04f : 0.025f) * rng.Range(0.7f, 1.0f), seed());
        }
    }
}

} // namespace

SoundBuffer RenderSong(const Song& song) {
    float beat = 60.0f / song.bpm;
    float chordLength = song.barsPerChord * 4 * beat;
    // Exactly as long as the chords together, so the end meets the beginning on a bar line. At 120
    // bpm with two bars to a chord, eight chords take 32 s.
    SoundBuffer b(chordLength * static_cast<float>(song.chords.size()), true);
    Noise rng(song.seed);
    Melody melody(song, rng);
    for (size_t i = 0; i < song.chords.size(); ++i) {
        const Chord& chord = song.chords[i];
        float start = static_cast<float>(i) * chordLength;
        AddPad(b, start, chordLength, chord);
        // The drum style also picks the bass pattern, keeping the two in character.
        AddBass(b, start, beat, song.barsPerChord, chord, song.drumStyle);
        AddArpeggio(b, start, beat, song.barsPerChord, chord, rng);
        melody.AddBars(b, start, beat, song.barsPerChord, chord);
        AddDrums(b, start, beat, song.barsPerChord, song.drumStyle, rng);
    }
    // Done once over the finished mix; normalising per chord would upset the balance between
    // chords.
    b.Normalize(0.7f);
    return b;
}

} // namespace soundgen
