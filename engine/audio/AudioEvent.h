#pragma once

#include <cstdint>
#include <string>

namespace engine {

using AudioSourceId = uint32_t;

enum class AudioEventType { Play, OneShot, Stop, Pause, UnPause };

// A playback command the mixer carried out.
struct AudioEvent {
    AudioEventType type = AudioEventType::Play;
    AudioSourceId source = 0;
    // The clip that started (play, one-shot) or the source's clip (others); empty without one.
    std::string clip;
    // The source's volume at the time.
    float volume = 1.0f;
    bool loop = false;
    // The mixer's clock: seconds of updates so far.
    double time = 0.0;
};

const char* ToString(AudioEventType type);

} // namespace engine
