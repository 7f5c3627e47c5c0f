/*
 * Gives each playback command a short lowercase name, with "play" for a value outside the
 * enumeration.
 */
#include "engine/audio/AudioEvent.h"

namespace engine {

const char* ToString(AudioEventType type) {
    switch (type) {
    case AudioEventType::Play: return "play";
    case AudioEventType::OneShot: return "one-shot";
    case AudioEventType::Stop: return "stop";
    case AudioEventType::Pause: return "pause";
    case AudioEventType::UnPause: return "unpause";
    }
    return "play";
}

} // namespace engine
