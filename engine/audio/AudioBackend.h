#pragma once

#include "engine/audio/AudioEvent.h"

namespace engine {

class AudioMixer;

// Where the mixer's sound goes. A backend that plays through a device renders
// from its own thread; one that plays nothing moves playback on with the frame
// clock instead, so clips still end when they would have.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Begins output from the mixer. The mixer stops the backend before it goes away.
    virtual void Start(AudioMixer& mixer) = 0;
    virtual void Stop() = 0;
    // Once a frame, from AudioMixer::Update on the main thread.
    virtual void Update(float dt) = 0;
    // Each playback command the mixer carried out, on the main thread.
    virtual void OnEvent(const AudioEvent&) {}
};

} // namespace engine
