#pragma once

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace engine {

// For headless runs: plays nothing, moves playback on with the frame clock
// and keeps a log of every playback command, for tests to read. The state of
// each source is the mixer's (IsPlaying, PlaybackTime, Voices).
class NullAudioBackend : public AudioBackend {
public:
    void Start(AudioMixer& mixer) override { this->mixer = &mixer; }
    void Stop() override { mixer = nullptr; }
    void Update(float dt) override;
    void OnEvent(const AudioEvent& e) override { events.push_back(e); }

    const std::vector<AudioEvent>& Events() const { return events; }
    // The events of one type, or of one source, in order.
    std::vector<AudioEvent> Events(AudioEventType type) const;
    std::vector<AudioEvent> EventsOf(AudioSourceId source) const;
    void ClearEvents() { events.clear(); }

private:
    AudioMixer* mixer = nullptr;
    std::vector<AudioEvent> events;
};

} // namespace engine
