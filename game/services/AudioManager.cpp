/*
 * Keeps a registry of sounds by id and plays, fades, pauses and stops their sources. Initialize
 * has to run first, because lookups find nothing until the registry exists. Play and PlayOneShot
 * go through Prepare, which refuses music while it is off and rebuilds a lost source, and then
 * move the source to the main camera. Volumes come from EffectiveVolume, and changing a volume or
 * the effects switch pushes them to existing sources through RefreshAllVolumes. Sounds attached to
 * objects and the single dynamic clip have sources of their own outside the registry.
 */
#include "game/services/AudioManager.h"

#include "engine/asset/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "game/util/Clog.h"

#include <algorithm>

namespace game {

namespace {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

float Clamp01(float value) { return engine::Mathf::Clamp01(value); }

} // namespace

AudioManager::AudioManager(std::shared_ptr<GameConfig> config_) : config(std::move(config_)) {}

const AudioConfig* AudioManager::Audio() const { return config ? config->audioConfig.Get() : nullptr; }

bool AudioManager::IsMusic(std::string_view id) const {
    const AudioConfig* audio = Audio();
    if (!audio) return false;
    return (!audio->mainMenuMusicSoundId.empty() && id == audio->mainMenuMusicSoundId) ||
           Contains(audio->gameWorldMusicSoundIds, id);
}

bool AudioManager::IsAmbientDynamicLoop(std::string_view id) const {
    const AudioConfig* audio = Audio();
    if (!audio) return false;
    return (!audio->ambientBaseLoopSoundId.empty() && id == audio->ambientBaseLoopSoundId) ||
           (!audio->ambientGustLoopSoundId.empty() && id == audio->ambientGustLoopSoundId);
}

bool AudioManager::IsEnvironment(std::string_view id) const {
    const AudioConfig* audio = Audio();
    // Music takes precedence, so an id listed both as music and as a gust follows the music
    // volume.
    if (!audio || IsMusic(id)) return false;
    return IsAmbientDynamicLoop(id) || Contains(audio->ambientGustOneShotSoundIds, id);
}

// The record's own volume scales the category's: 0.8 with a music volume of 0.5 gives 0.4. An id
// in neither category counts as an effect, also when the audio configuration is missing.
float AudioManager::EffectiveVolume(const Sound& sound) const {
    if (IsMusic(sound.id)) return sound.volume * volumeMusic;
    if (IsEnvironment(sound.id)) return sound.volume * volumeEnvironment;
    return sfxEnabled ? sound.volume * volumeSFX : 0.0f;
}

AudioManager::RegisteredSound* AudioManager::Find(const std::string& id) {
    if (!soundMap) return nullptr;
    auto it = soundMap->find(id);
    return it == soundMap->end() ? nullptr : &it->second;
}

const AudioManager::RegisteredSound* AudioManager::Find(const std::string& id) const {
    // The other overload changes nothing, so casting const away here modifies no member.
    return const_cast<AudioManager*>(this)->Find(id);
}

void AudioManager::EnsureHost() {
    // The reference is empty once the host has been destroyed, in which case a new one is made.
    if (audioHost) return;
    engine::GameObject* host = engine::GameObject::Create("AudioHost");
    engine::Object::KeepAcrossSceneLoads(host);
    audioHost = host;
}

engine::AudioSource* AudioManager::MakeSource(const std::string& name, engine::Transform& parent,
                                              const RegisteredSound* entry, float spatialBlend) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&parent, false);
    object->GetTransform().SetLocalPosition(engine::Vector3());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(spatialBlend);
    if (entry) {
        source->SetClip(entry->clip);
        source->SetVolume(EffectiveVolume(entry->sound));
        source->SetLoop(entry->sound.loop);
    }
    return source;
}

engine::AudioSource* AudioManager::Create2DSource(const RegisteredSound& entry) {
    EnsureHost();
    return MakeSource("Audio_" + entry.sound.id, audioHost->GetTransform(), &entry, 0.0f);
}

void AudioManager::Initialize() {
    // With the host gone the registry is emptied and rebuilt, since its sources were created under
    // that host.
    if (soundMap && audioHost) return;
    if (soundMap)
        soundMap->clear();
    else
        soundMap.emplace();
    const AudioConfig* audio = Audio();
    if (!audio) {
        engine::Log::Warning("[AudioManager] GameConfig or AudioConfig is missing. No sounds will be initialized.");
        return;
    }
    EnsureHost();
    for (const Sound& sound : audio->sounds) {
        engine::AudioClipPtr clip = sound.clip.empty() ? nullptr : engine::Assets::Load<engine::AudioClip>(sound.clip);
        // A sound without a loadable clip stays unregistered, so playing it later logs "not
        // found".
        if (!clip) continue;
        RegisteredSound entry{sound, std::move(clip), {}};
        entry.source = Create2DSource(entry);
        (*soundMap)[sound.id] = std::move(entry);
    }
}

// Sets the fields directly so the volumes are pushed once, not once per setter. Unlike SetEnabled,
// it neither pauses nor resumes music that is already playing.
void AudioManager::ApplyPersistedAudioState(bool sfxOn, bool musicOn, float vEnv, float vMusic, float vSfx) {
    sfxEnabled = sfxOn;
    musicStreamEnabled = musicOn;
    volumeEnvironment = Clamp01(vEnv);
    volumeMusic = Clamp01(vMusic);
    volumeSFX = Clamp01(vSfx);
    RefreshAllVolumes();
}

AudioManager::RegisteredSound* AudioManager::Prepare(const std::string& id) {
    // Tested before the lookup, so music refused while switched off causes no warning.
    if (IsMusic(id) && !musicStreamEnabled) return nullptr;
    RegisteredSound* entry = Find(id);
    if (!entry) {
        engine::Log::Warning("Sound '" + id + "' not found!");
        return nullptr;
    }
    // MoveUnderMainCamera puts sources under a scene's camera, so a source can vanish with that
    // scene while its registry entry remains.
    if (!entry->source) {
        if (!entry->clip) {
            engine::Log::Warning("Sound '" + id + "' has no clip assigned.");
            return nullptr;
        }
        entry->source = Create2DSource(*entry);
    }
    return entry;
}

void AudioManager::MoveUnderMainCamera(engine::AudioSource& source) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    source.GetTransform().SetParent(&camera->GetTransform(), false);
    source.GetTransform().SetLocalPosition(engine::Vector3());
}

void AudioManager::PlayOneShot(const std::string& id) {
    RegisteredSound* entry = Prepare(id);
    if (!entry) return;
    entry->source->PlayOneShot(entry->clip);
    MoveUnderMainCamera(*entry->source);
}

// Starts the source at whatever volume it has now; the volume is kept current by
// RefreshAllVolumes, not here.
void AudioManager::Play(const std::string& id) {
    RegisteredSound* entry = Prepare(id);
    if (!entry) return;
    entry->source->Play();
    MoveUnderMainCamera(*entry->source);
}

void AudioManager::Fade(engine::AudioSource& source, float to, float duration, std::function<void()> onDone) {
    engine::Tween fade = engine::Tweens::On<float>(
        source, [](engine::AudioSource& s) { return s.Volume(); },
        [](engine::AudioSource& s, float volume) { s.SetVolume(volume); }, to, duration);
    fade.SetEase(engine::Ease::Linear).SetUnscaledTime();
    if (onDone) fade.OnComplete(std::move(onDone));
}

void AudioManager::PlayWithFadeIn(const std::string& id, float duration) {
    if (IsMusic(id) && !musicStreamEnabled) return;
    if (duration <= 0.0f) {
        Play(id);
        return;
    }
    RegisteredSound* entry = Prepare(id);
    if (!entry) return;
    engine::AudioSource& source = *entry->source;
    // An earlier fade-out still running would keep writing the volume and finally stop the sound
    // started here.
    engine::Tweens::Kill(&source);
    source.SetVolume(0.0f);
    source.Play();
    Fade(source, EffectiveVolume(entry->sound), duration);
}

void AudioManager::FadeOutAndStop(const std::string& id, float duration) {
    // Stop also silences attached copies of the id, whereas the fade below touches only the
    // registry's source.
    if (duration <= 0.0f) {
        Stop(id);
        return;
    }
    RegisteredSound* entry = Find(id);
    if (!entry || !entry->source) return;
    engine::Ref<engine::AudioSource> source = entry->source;
    // The volume is restored after the fade because Play does not set it; otherwise the next Play
    // would be silent.
    float remembered = EffectiveVolume(entry->sound);
    engine::Tweens::Kill(source.Get());
    // The callback holds its own reference instead of the entry, which a registry rebuild may have
    // removed by then, and the source itself may be gone too.
    Fade(*source, 0.0f, duration, [source, remembered] {
        if (!source) return;
        source->Stop();
        source->SetVolume(remembered);
    });
}

// One source serves all dynamic clips, so a new clip cuts off the previous one. While effects are
// off the clip is assigned but not started, and switching effects on later changes only the
// volume.
void AudioManager::PlayDynamicSfxClip(engine::AudioClipPtr clip) {
    if (!clip) return;
    if (!_dynamicSfxSource) {
        EnsureHost();
        _dynamicSfxSource = MakeSource("Audio_DynamicSFX", audioHost->GetTransform(), nullptr, 0.0f);
    }
    engine::AudioSource& source = *_dynamicSfxSource;
    source.Stop();
    source.SetClip(std::move(clip));
    float volume = sfxEnabled ? volumeSFX : 0.0f;
    source.SetVolume(volume);
    if (sfxEnabled && volume > 0.0f) source.Play();
}

void AudioManager::StopDynamicSfxClip() {
    if (!_dynamicSfxSource) return;
    if (_dynamicSfxSource->IsPlaying()) _dynamicSfxSource->Stop();
    _dynamicSfxSource->SetClip(engine::AudioClipPtr());
}

void AudioManager::Stop(const std::string& id) {
    if (RegisteredSound* entry = Find(id); entry && entry->source) entry->source->Stop();
    StopAttachedSound(id);
}

void AudioManager::StopAll() {
    if (soundMap)
        for (auto& [id, entry] : *soundMap)
            if (entry.source) entry.source->Stop();
    // Attached entries stay in the map after stopping, so CreateAttachedSound can start the same
    // source again.
    for (auto& [key, attached] : attachedSources)
        if (attached.source) attached.source->Stop();
    StopDynamicSfxClip();
}

bool AudioManager::IsPlaying(const std::string& id) {
    RegisteredSound* entry = Find(id);
    if (!entry) return false;
    if (!entry->source) {
        Clog::Log(id + " source is null!");
        return false;
    }
    bool playing = entry->source->IsPlaying();
    Clog::Log(engine::TextFormat::Format("{0} Sound is playing! {1}", id, playing));
    return playing;
}

float AudioManager::GetClipLength(const std::string& id) const {
    const RegisteredSound* entry = Find(id);
    return entry && entry->clip ? entry->clip->Length() : 0.0f;
}

// Null for an unknown id and also for a known one whose source was destroyed; nothing is rebuilt
// here as it is in Prepare.
engine::AudioSource* AudioManager::GetSource(const std::string& id) const {
    const RegisteredSound* entry = Find(id);
    return entry ? entry->source.Get() : nullptr;
}

void AudioManager::SetSfxEnabled(bool enabled) {
    if (enabled == sfxEnabled) return;
    sfxEnabled = enabled;
    RefreshAllVolumes();
}

// Switching off pauses the music that is playing and records it, so switching on resumes just
// those tracks and leaves already stopped ones alone. Setting the same state again does nothing,
// which keeps the records intact.
void AudioManager::SetEnabled(bool musicOn) {
    if (musicOn == musicStreamEnabled) return;
    musicStreamEnabled = musicOn;
    if (!musicOn) {
        if (soundMap) {
            for (auto& [id, entry] : *soundMap) {
                if (!IsMusic(id) || !entry.source || !entry.source->IsPlaying()) continue;
                entry.source->Pause();
                pausedMusic2DSounds.insert(id);
            }
        }
        for (auto& [key, attached] : attachedSources) {
            if (!IsMusic(key.second) || !attached.source || !attached.source->IsPlaying()) continue;
            attached.source->Pause();
            pausedAttachedMusicSounds.insert(key);
        }
        return;
    }
    // Sources are looked up again by id or key, since they may have been destroyed during the
    // pause.
    for (const std::string& id : pausedMusic2DSounds)
        if (RegisteredSound* entry = Find(id); entry && entry->source) entry->source->UnPause();
    for (const AttachedKey& key : pausedAttachedMusicSounds)
        if (auto it = attachedSources.find(key); it != attachedSources.end() && it->second.source)
            it->second.source->UnPause();
    pausedMusic2DSounds.clear();
    pausedAttachedMusicSounds.clear();
}

void AudioManager::SetVolumeEnvironment(float volume) {
    volumeEnvironment = Clamp01(volume);
    RefreshAllVolumes();
}

void AudioManager::SetVolumeMusic(float volume) {
    volumeMusic = Clamp01(volume);
    RefreshAllVolumes();
}

void AudioManager::SetVolumeSFX(float volume) {
    volumeSFX = Clamp01(volume);
    RefreshAllVolumes();
}

void AudioManager::RefreshAllVolumes() {
    if (soundMap) {
        // The ambient loops are left out because AmbientController eases the base loop step by
        // step; writing its full volume here would make it jump.
        for (auto& [id, entry] : *soundMap)
            if (entry.source && !IsAmbientDynamicLoop(id)) entry.source->SetVolume(EffectiveVolume(entry.sound));
        for (auto& [key, attached] : attachedSources) {
            const RegisteredSound* entry = Find(key.second);
            if (entry && attached.source && !IsAmbientDynamicLoop(key.second))
                attached.source->SetVolume(EffectiveVolume(entry->sound));
        }
    }
    if (_dynamicSfxSource) _dynamicSfxSource->SetVolume(sfxEnabled ? volumeSFX : 0.0f);
}

engine::AudioSource* AudioManager::CreateAttachedSound(const std::string& id, engine::Transform* parent) {
    if (IsMusic(id) && !musicStreamEnabled) return nullptr;
    RegisteredSound* entry = Find(id);
    if (!entry) {
        engine::Log::Warning("Sound '" + id + "' not found!");
        return nullptr;
    }
    if (!parent) return nullptr;
    // One source exists per object and id: asking again restarts it if it has stopped and
    // otherwise returns it as it is.
    AttachedKey key{parent->GetInstanceId(), id};
    if (auto it = attachedSources.find(key); it != attachedSources.end()) {
        if (it->second.source) {
            if (!it->second.source->IsPlaying()) it->second.source->Play();
            return it->second.source.Get();
        }
        attachedSources.erase(it);
    }
    // Blend 1 makes the sound positional at its parent, unlike the flat registry sources at 0.
    engine::AudioSource* source = MakeSource("Audio_" + id + "_Attached", *parent, entry, 1.0f);
    source->Play();
    attachedSources[key] = {engine::Ref<engine::Transform>(parent), engine::Ref<engine::AudioSource>(source)};
    return source;
}

// Also drops entries, whatever their id, whose source or object is gone. Erasing yields the next
// iterator, so the loop advances by itself only past kept entries.
void AudioManager::StopAttachedSound(const std::string& id) {
    for (auto it = attachedSources.begin(); it != attachedSources.end();) {
        AttachedSound& attached = it->second;
        if (!attached.source || !attached.parent) {
            it = attachedSources.erase(it);
            continue;
        }
        if (it->first.second == id && attached.source->IsPlaying()) attached.source->Stop();
        ++it;
    }
}

} // namespace game
