#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioSourceSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The sound mixer. Sources are made and driven from the main thread; each
// plays its clip on one main voice (Play restarts it) plus any number of
// one-shot voices that overlap. The backend renders the voices, from the
// device's thread, to interleaved stereo at AudioClip::SampleRate.
//
// Main-thread calls and rendering share the voices under one mutex that both
// hold briefly; rendering neither allocates nor logs, and clips are only
// released on the main thread.
class AudioMixer {
public:
    static constexpr int OutputChannels = 2;

    struct VoiceInfo {
        std::string clip;
        bool oneShot = false;
        bool paused = false;
        // Seconds into the clip.
        float time = 0.0f;
        // What each output channel gets, master volume included.
        float gainLeft = 0.0f;
        float gainRight = 0.0f;
    };

    // Starts the backend; it is stopped again before the mixer goes away.
    explicit AudioMixer(std::unique_ptr<AudioBackend> backend);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioBackend& Backend() { return *backend; }

    AudioSourceId CreateSource();
    // Silences and forgets the source. Unknown ids are ignored here and below.
    void DestroySource(AudioSourceId id);
    bool HasSource(AudioSourceId id) const { return sources.count(id) != 0; }
    // The defaults for an unknown id.
    const AudioSourceSettings& Settings(AudioSourceId id) const;

    // A new clip stops the main voice; one-shots play on.
    void SetClip(AudioSourceId id, AudioClipPtr clip);
    void SetVolume(AudioSourceId id, float volume);
    void SetPitch(AudioSourceId id, float pitch);
    void SetLoop(AudioSourceId id, bool loop);
    void SetMute(AudioSourceId id, bool mute);
    void SetSpatialBlend(AudioSourceId id, float blend);
    void SetPosition(AudioSourceId id, Vector3 position);
    void SetDistances(AudioSourceId id, float minDistance, float maxDistance);

    // Starts the clip from the beginning, restarting it when already playing
    // or paused. Nothing without a clip.
    void Play(AudioSourceId id);
    // Plays the clip once on a voice of its own, at the source's volume.
    void PlayOneShot(AudioSourceId id, AudioClipPtr clip);
    // Ends every voice of the source; the next Play starts from 0.
    void Stop(AudioSourceId id);
    // Holds every voice of the source where it is.
    void Pause(AudioSourceId id);
    void UnPause(AudioSourceId id);

    // Some voice of the source is sounding (not paused, not ended).
    bool IsPlaying(AudioSourceId id) const;
    bool IsPaused(AudioSourceId id) const;
    // Seconds into the clip of the main voice; 0 when stopped.
    float PlaybackTime(AudioSourceId id) const;
    std::vector<VoiceInfo> Voices(AudioSourceId id) const;

    void SetListener(Vector3 position, Quaternion rotation);
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume; }

    // Once a frame on the main thread with the unscaled delta: lets the
    // backend advance, then clears ended voices.
    void Update(float dt);
    // Seconds of updates so far; the time of recorded events.
    double Clock() const { return clock; }

    // Device thread: mixes the next frames into out (frames * 2 values).
    void Render(float* out, int frames);
    // Moves playback on without output, for backends that play nothing.
    void Advance(double seconds);

private:
    struct Voice {
        AudioSourceId source = 0;
        bool oneShot = false;
        AudioClipPtr clip;
        double position = 0.0;  // frames into the clip
        float rate = 1.0f;
        bool loop = false;
        bool paused = false;
        bool ended = false;
        float gainLeft = 0.0f, gainRight = 0.0f;
        // Gains used at the end of the last rendered block; rendering ramps
        // from these so volume changes do not click.
        float appliedLeft = 0.0f, appliedRight = 0.0f;
    };

    AudioSourceSettings* Find(AudioSourceId id);
    void Gains(const AudioSourceSettings& s, float& left, float& right) const;
    // Caller holds the lock.
    void ApplySettings(AudioSourceId id, const AudioSourceSettings& s);
    void ApplyAllSettings();
    const Voice* MainVoice(AudioSourceId id) const;
    // Edits a source's settings and passes them on to its voices.
    template <class Change>
    void ChangeSettings(AudioSourceId id, Change&& change);
    void StartVoice(AudioSourceId id, const AudioSourceSettings& s, AudioClipPtr clip, bool oneShot);
    void Emit(AudioEventType type, AudioSourceId id, const AudioSourceSettings& s, const AudioClipPtr& clip);
    static void AdvanceVoice(Voice& v, double frames);

    std::unique_ptr<AudioBackend> backend;
    std::unordered_map<AudioSourceId, AudioSourceSettings> sources;
    AudioSourceId nextId = 1;
    Vector3 listenerPosition;
    Quaternion listenerRotation;
    float masterVolume = 1.0f;
    double clock = 0.0;

    mutable std::mutex mutex;
    std::vector<Voice> voices;
};

} // namespace engine
