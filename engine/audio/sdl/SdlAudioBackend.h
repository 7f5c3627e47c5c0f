#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>

namespace engine {

// Plays the mixer through SDL's default audio device (float stereo at the
// mixer's rate; SDL converts when the device wants something else). When no
// device can be opened it logs a warning and runs silent, moving playback on
// with the frame clock like the null backend.
class SdlAudioBackend : public AudioBackend {
public:
    ~SdlAudioBackend() override { Stop(); }

    void Start(AudioMixer& mixer) override;
    void Stop() override;
    void Update(float dt) override;

    bool IsOpen() const { return device != 0; }

private:
    static void Callback(void* user, uint8_t* stream, int length);

    AudioMixer* mixer = nullptr;
    uint32_t device = 0;
    bool subsystem = false;
};

} // namespace engine
