#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/data/GameConfig.h"
#include "game/data/Sound.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace game {

// The game's sound service, a plain object kept by the world state for the
// whole process: every authored sound gets one flat (2D) source under the
// "AudioHost" object, which survives scene changes; sounds play by their id.
// Each id is music, environment or a sound effect (decided against the
// current audio configuration at every use), with a volume per category, an
// effects switch (effects play at volume 0 while it is off) and a music
// switch (music pauses while it is off and new music is refused). Fades are
// linear tweens of a source's volume on unscaled time: they are heard, so
// they run on while the game's time scale holds at 0.
class AudioManager {
public:
    // A registered sound: its record, its clip and its 2D source (which may
    // have been destroyed with a scene since).
    struct RegisteredSound {
        Sound sound;
        engine::AudioClipPtr clip;
        engine::Ref<engine::AudioSource> source;
    };
    // An attached sound is keyed by the object it is attached to and its id.
    using AttachedKey = std::pair<uint64_t, std::string>;
    struct AttachedSound {
        engine::Ref<engine::Transform> parent;
        engine::Ref<engine::AudioSource> source;
    };

    explicit AudioManager(std::shared_ptr<GameConfig> config);

    std::shared_ptr<GameConfig> config;
    engine::Ref<engine::GameObject> audioHost;
    // None before the first Initialize.
    std::optional<std::map<std::string, RegisteredSound>> soundMap;
    std::map<AttachedKey, AttachedSound> attachedSources;
    bool musicStreamEnabled = true;
    bool sfxEnabled = true;
    float volumeEnvironment = 1.0f;
    float volumeMusic = 1.0f;
    float volumeSFX = 1.0f;
    std::set<std::string> pausedMusic2DSounds;
    std::set<AttachedKey> pausedAttachedMusicSounds;
    engine::Ref<engine::AudioSource> _dynamicSfxSource;

    // Builds the registry once (again only when the audio host was destroyed).
    void Initialize();
    // Stores both switches as they are, the volumes clamped, and refreshes.
    void ApplyPersistedAudioState(bool sfxOn, bool musicOn, float vEnv, float vMusic, float vSfx);

    void PlayOneShot(const std::string& id);
    void Play(const std::string& id);
    void PlayWithFadeIn(const std::string& id, float duration);
    void PlayDynamicSfxClip(engine::AudioClipPtr clip);
    void StopDynamicSfxClip();

    void Stop(const std::string& id);
    void StopAll();
    void FadeOutAndStop(const std::string& id, float duration);
    bool IsPlaying(const std::string& id);
    float GetClipLength(const std::string& id) const;
    engine::AudioSource* GetSource(const std::string& id) const;

    void SetSfxEnabled(bool enabled);
    // The music switch.
    void SetEnabled(bool musicOn);
    void SetVolumeEnvironment(float volume);
    void SetVolumeMusic(float volume);
    void SetVolumeSFX(float volume);
    void RefreshAllVolumes();

    engine::AudioSource* CreateAttachedSound(const std::string& id, engine::Transform* parent);
    void StopAttachedSound(const std::string& id);

    bool IsMusic(std::string_view id) const;
    bool IsEnvironment(std::string_view id) const;
    // The ambient wind loops, whose volume the ambience controller keeps.
    bool IsAmbientDynamicLoop(std::string_view id) const;
    float EffectiveVolume(const Sound& sound) const;

private:
    const AudioConfig* Audio() const;
    RegisteredSound* Find(const std::string& id);
    const RegisteredSound* Find(const std::string& id) const;
    // The registered sound with a source (made when missing), or null after
    // the warning; music ids are refused while music is off.
    RegisteredSound* Prepare(const std::string& id);
    void EnsureHost();
    // A source (not playing) on a new object under the parent; with an entry, its
    // clip, effective volume and loop flag.
    engine::AudioSource* MakeSource(const std::string& name, engine::Transform& parent, const RegisteredSound* entry,
                                    float spatialBlend);
    engine::AudioSource* Create2DSource(const RegisteredSound& entry);
    void Fade(engine::AudioSource& source, float to, float duration, std::function<void()> onDone = {});
};

} // namespace game
