#pragma once

#include "SoundBuffer.h"

#include <cstdint>
#include <vector>

namespace soundgen {

struct Chord {
    int root;  // MIDI note, kept within A2..G#3
    bool minor = false;
    bool seventh = false;
};

// A short song: a chord progression with pads, bass, arpeggio, a melody and
// soft drums, rendered as a seamless loop.
struct Song {
    float bpm = 90.0f;
    int keyRoot = 0;  // pitch class of the key, 0 = C
    bool minorKey = false;
    int barsPerChord = 2;
    std::vector<Chord> chords;
    // 0: gentle (kick on one, rim on three, quarter hats); 1: steady backbeat with eighth hats.
    int drumStyle = 0;
    uint64_t seed = 1;
};

SoundBuffer RenderSong(const Song& song);

} // namespace soundgen
