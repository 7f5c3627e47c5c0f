/*
 * Playback moves on only through Update(), and only while a mixer is attached. The filtered event
 * queries return copies, so a later ClearEvents() does not affect their results.
 */
#include "engine/audio/null/NullAudioBackend.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void NullAudioBackend::Update(float dt) {
    if (mixer) mixer->Advance(dt);
}

std::vector<AudioEvent> NullAudioBackend::Events(AudioEventType type) const {
    std::vector<AudioEvent> result;
    for (const AudioEvent& e : events)
        if (e.type == type) result.push_back(e);
    return result;
}

std::vector<AudioEvent> NullAudioBackend::EventsOf(AudioSourceId source) const {
    std::vector<AudioEvent> result;
    for (const AudioEvent& e : events)
        if (e.source == source) result.push_back(e);
    return result;
}

} // namespace engine
