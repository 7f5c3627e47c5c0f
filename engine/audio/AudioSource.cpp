/*
 * Holds a sound's settings on a game object and mirrors them into a mixer source. EnsureSource
 * creates that source on first need and hands over everything stored so far; setters called
 * earlier only store their value. The id and the system pointer are set and cleared together, so a
 * nonzero id is enough to use the mixer. After Detach no new source is made, and playback calls do
 * nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/asset/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/StoreSystems.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace engine {

// The pointer is null if no source was made or the system has already detached this one.
AudioSource::~AudioSource() {
    if (system) system->Detach(*this);
}

AudioSourceId AudioSource::EnsureSource() {
    if (sourceId != 0) return sourceId;
    if (detached) return 0;  // the audio system went away: stay silent
    AudioSystem* current = SystemOf<AudioSystem>(*this);
    if (!current) return 0;  // the runtime's audio system was removed: stay silent
    AudioSystem& audio = *current;
    system = &audio;
    AudioMixer& mixer = audio.Mixer();
    sourceId = mixer.CreateSource();
    audio.Attach(*this);
    // No voice exists yet, so these calls only fill in the settings that the first Play will copy.
    mixer.SetClip(sourceId, clip.Shared());
    mixer.SetVolume(sourceId, volume);
    mixer.SetPitch(sourceId, pitch);
    mixer.SetLoop(sourceId, loop);
    mixer.SetMute(sourceId, mute);
    mixer.SetSpatialBlend(sourceId, spatialBlend);
    mixer.SetDistances(sourceId, minDistance, maxDistance);
    // Read back what the mixer keeps, so the getters agree with what plays.
    const AudioSourceSettings& kept = mixer.Settings(sourceId);
    volume = kept.volume;
    pitch = kept.pitch;
    spatialBlend = kept.spatialBlend;
    minDistance = kept.minDistance;
    maxDistance = kept.maxDistance;
    SyncPosition();
    return sourceId;
}

void AudioSource::Detach() {
    system = nullptr;
    sourceId = 0;
    detached = true;
}

void AudioSource::SyncPosition() {
    if (!system || sourceId == 0) return;
    const Transform& transform = GetTransform();
    uint32_t count = transform.ChangeCount();
    // The flag forces the first send whatever the counter holds; after that an unmoved object
    // costs no mixer call or lock.
    if (positionSent && count == positionChangeCount) return;
    positionSent = true;
    positionChangeCount = count;
    system->Mixer().SetPosition(sourceId, transform.Position());
}

void AudioSource::SetClip(AudioClipPtr newClip) {
    if (newClip == clip.Shared()) return;
    // The name is copied before the pointer is moved from on the next line.
    std::string name = newClip ? newClip->Name() : std::string();
    clip = AssetRef<AudioClip>(std::move(name), std::const_pointer_cast<AudioClip>(std::move(newClip)));
    if (sourceId) system->Mixer().SetClip(sourceId, clip.Shared());
}

void AudioSource::SetClip(std::string_view assetName) {
    if (assetName.empty()) {
        SetClip(AudioClipPtr());
        return;
    }
    // The clip comes from this source's runtime (a source not yet on an object: the current one's).
    AssetStore* assets = SystemOf<AssetStore>(*this);
    SetClip(AudioClipPtr(assets ? assets->Load<AudioClip>(assetName) : Assets::Load<AudioClip>(assetName)));
}

void AudioSource::SetVolume(float value) {
    // Not-a-number reads as 0: it would turn every mixed sample into NaN.
    volume = Mathf::Clamp01(value);
    if (sourceId) system->Mixer().SetVolume(sourceId, volume);
}

void AudioSource::SetPitch(float value) {
    pitch = std::max(0.0f, value);
    if (sourceId) system->Mixer().SetPitch(sourceId, pitch);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (sourceId) system->Mixer().SetLoop(sourceId, loop);
}

void AudioSource::SetMute(bool value) {
    mute = value;
    if (sourceId) system->Mixer().SetMute(sourceId, mute);
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlend = Mathf::Clamp01(value);
    if (sourceId) system->Mixer().SetSpatialBlend(sourceId, spatialBlend);
}

void AudioSource::SetMinDistance(float value) {
    minDistance = std::max(0.0f, value);
    // Raising the minimum drags the maximum along, but lowering it does not bring it back. To go
    // from 10 and 20 to 2 and 5, set the minimum first: a maximum of 5 set first would be held at
    // 10.
    maxDistance = std::max(minDistance, maxDistance);
    if (sourceId) system->Mixer().SetDistances(sourceId, minDistance, maxDistance);
}

void AudioSource::SetMaxDistance(float value) {
    maxDistance = std::max(minDistance, value);
    if (sourceId) system->Mixer().SetDistances(sourceId, minDistance, maxDistance);
}

bool AudioSource::CanPlay(const char* action) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("Cannot ") + action + " audio source on '" + GetName() +
                 "': it is disabled or its object is inactive");
    return false;
}

void AudioSource::Play() {
    // The enabled check comes first, so a disabled source logs a warning and creates nothing in
    // the mixer.
    if (!CanPlay("play") || !EnsureSource()) return;
    // The new voice takes its starting gains from the stored position, so a stale one would be
    // heard at the wrong level and side at first.
    SyncPosition();
    system->Mixer().Play(sourceId);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot) {
    // A null clip returns before the check and so logs no warning.
    if (!oneShot || !CanPlay("play a one-shot on") || !EnsureSource()) return;
    SyncPosition();
    system->Mixer().PlayOneShot(sourceId, std::move(oneShot));
}

void AudioSource::Stop() {
    if (sourceId) system->Mixer().Stop(sourceId);
}

void AudioSource::Pause() {
    if (sourceId) system->Mixer().Pause(sourceId);
}

void AudioSource::UnPause() {
    if (sourceId) system->Mixer().UnPause(sourceId);
}

bool AudioSource::IsPlaying() const { return sourceId && system->Mixer().IsPlaying(sourceId); }

float AudioSource::Time() const { return sourceId ? system->Mixer().PlaybackTime(sourceId) : 0.0f; }

void AudioSource::Awake() { EnsureSource(); }

void AudioSource::OnEnable() {
    // Runs on every enable, not just the first, so the clip starts again from the beginning each
    // time.
    if (playOnAwake) Play();
}

// Ends one-shots as well as the main voice; enabling the component again does not resume them.
void AudioSource::OnDisable() { Stop(); }

} // namespace engine
