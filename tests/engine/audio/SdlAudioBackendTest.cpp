/*
 * Runs the mixer on the SDL backend with the driver chosen through an environment variable, once
 * with SDL's dummy driver and once with a name that cannot open.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied, as setenv may invalidate the pointer from getenv. The flag
        // tells a variable that was unset from one that was set to nothing, so the destructor can
        // restore either state.
        if (const char* old = std::getenv(name)) previous = old, had = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had)
            setenv(name.c_str(), previous.c_str(), 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::string name, previous;
    bool had = false;
};

AudioClipPtr Tone(float seconds) {
    return AudioClip::FromSamples("tone", 1, AudioClip::SampleRate,
                                  std::vector<float>(static_cast<size_t>(seconds * AudioClip::SampleRate), 0.1f));
}

} // namespace

TEST(SdlAudioBackend, PlaysThroughTheDummyDriver) {
    // Must come before the backend, since SDL reads the variable when it opens audio. Being
    // declared first, it is also destroyed last, after the mixer and its backend.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto backend = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend* sdl = backend.get();
    AudioMixer mixer(std::move(backend));
    EXPECT_TRUE(sdl->IsOpen());
    AudioSourceId source = mixer.CreateSource();
    mixer.SetClip(source, Tone(0.5f));
    mixer.Play(source);
    mixer.PlayOneShot(source, Tone(0.1f));
    for (int i = 0; i < 5; ++i) mixer.Update(1.0f / 60.0f);
    mixer.Stop(source);
}

TEST(SdlAudioBackend, NoDeviceFallsBackToSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    // Capturing starts before the backend is built so that its warning is caught.
    LogCapture log;
    auto backend = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend* sdl = backend.get();
    AudioMixer mixer(std::move(backend));
    EXPECT_FALSE(sdl->IsOpen());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Audio output unavailable"));

    // Playback still runs on the frame clock, so clips end.
    AudioSourceId source = mixer.CreateSource();
    mixer.SetClip(source, Tone(0.2f));
    mixer.Play(source);
    mixer.Update(0.1f);
    EXPECT_TRUE(mixer.IsPlaying(source));
    mixer.Update(0.15f);
    EXPECT_FALSE(mixer.IsPlaying(source));
}
