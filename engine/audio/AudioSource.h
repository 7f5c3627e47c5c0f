#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/object/Component.h"

#include <string_view>

namespace engine {

class AudioSystem;

// A sound source on an object: a clip, how loud and how it plays, played
// through the runtime's mixer (see AudioSystem). A positional source (spatial
// blend above 0) sounds from its object's position, which the audio system
// follows every frame.
//
// The source becomes a mixer source when it first wakes (or is first used),
// with every setting applied; settings changed later go to the mixer at once.
// With playOnAwake it starts each time it becomes enabled and active; it
// stops when disabled or deactivated. Playing a source that is not enabled
// and active logs a warning and does nothing.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClipPtr Clip() const { return clip.Shared(); }
    // A new clip stops what the source plays on its main voice (one-shots play on).
    void SetClip(AudioClipPtr newClip);
    // Loads the clip by asset name (see AudioClipLoader); an empty name clears it.
    void SetClip(std::string_view assetName);

    float Volume() const { return volume; }
    // Clamped to 0..1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    float SpatialBlend() const { return spatialBlend; }
    // Clamped to 0..1: 0 flat, 1 fully positional.
    void SetSpatialBlend(float value);
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    void SetMinDistance(float value);
    void SetMaxDistance(float value);
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // Starts the clip from its beginning (restarting it when it plays).
    void Play();
    // Plays a clip once on top of whatever the source plays, at its volume.
    void PlayOneShot(AudioClipPtr oneShot);
    void Stop();
    void Pause();
    void UnPause();

    // Some voice of the source is sounding (paused ones do not count).
    bool IsPlaying() const;
    // Seconds into the clip of the main voice; 0 when stopped.
    float Time() const;

    // The mixer's id of this source (0 before it has one): recorded playback
    // events name it.
    AudioSourceId SourceId() const { return sourceId; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("clip", clip);
        v.Field("volume", volume);
        v.Field("pitch", pitch);
        v.Field("loop", loop);
        v.Field("mute", mute);
        v.Field("spatialBlend", spatialBlend);
        v.Field("minDistance", minDistance);
        v.Field("maxDistance", maxDistance);
        v.Field("playOnAwake", playOnAwake);
    }

private:
    friend class AudioSystem;

    // The mixer source, made on first use; 0 without an audio system.
    AudioSourceId EnsureSource();
    bool CanPlay(const char* action) const;
    // Sends the object's position when it moved since the last time.
    void SyncPosition();
    // The audio system went away first.
    void Detach();

    AssetRef<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool playOnAwake = true;

    AudioSystem* system = nullptr;
    AudioSourceId sourceId = 0;
    uint32_t positionChangeCount = 0;
    bool positionSent = false;
    bool detached = false;
};

} // namespace engine
