#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/time/FrameSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioListener;
class AudioMixer;
class AudioSource;
class NullAudioBackend;

// The runtime's sound: owns the mixer and, at the end of every frame, moves
// the listener and the positional sources to where their objects are, then
// advances the mixer by the frame's unscaled time.
//
// Every runtime is built with one on the null backend; a window run swaps in
// one with the SDL backend before anything plays. Destroying the system stops the backend, so it must go
// before the platform layer shuts down; sources left behind stay silent.
class AudioSystem final : public FrameSystem {
public:
    // Without a backend, the null one (records what played).
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& Mixer() { return *mixer; }
    // The recorder when the backend is the null one, else null.
    NullAudioBackend* Recorder();

    void OnEndOfFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;

    void Attach(AudioSource& source);
    void Detach(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void SyncListener();

    std::unique_ptr<AudioMixer> mixer;
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    const AudioListener* heardFrom = nullptr;
    uint32_t listenerChangeCount = 0;
};

} // namespace engine
