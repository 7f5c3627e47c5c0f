/*
 * Connects the mixer to an SDL device that pulls sound through Callback(). Playback has one driver
 * at a time: with a device open the callback renders the mixer, otherwise Update() advances it by
 * the frame time. The device handle and the subsystem flag record what Stop() has to release.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <string>

namespace engine {

void SdlAudioBackend::Start(AudioMixer& mixer_) {
    Stop();
    mixer = &mixer_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio output unavailable, sound is off: ") + SDL_GetError());
        return;
    }
    subsystem = true;

    SDL_AudioSpec want{};
    want.freq = AudioClip::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::OutputChannels;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = mixer;
    SDL_AudioSpec have{};
    // The final 0 allows no changes to the requested format, so the callback can rely on float
    // samples and the mixer's channel count.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warning(std::string("Audio output unavailable, sound is off: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
        return;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(device, 0);
}

void SdlAudioBackend::Stop() {
    if (device != 0) {
        // Waits for a running callback to return.
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
    }
    mixer = nullptr;
}

void SdlAudioBackend::Update(float dt) {
    if (device == 0 && mixer) mixer->Advance(dt);
}

void SdlAudioBackend::Callback(void* user, uint8_t* stream, int length) {
    auto* target = static_cast<AudioMixer*>(user);
    // The length is in bytes: 8192 bytes of float stereo are 8192 / 8 = 1024 frames.
    int frames = length / static_cast<int>(sizeof(float) * AudioMixer::OutputChannels);
    target->Render(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
