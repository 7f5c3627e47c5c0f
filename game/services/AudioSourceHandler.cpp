#include "game/services/AudioSourceHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "game/data/SettingsTable.h"

namespace game {

void AudioSourceHandler::Awake() {
    source = GetComponent<engine::AudioSource>();
    if (!source) return;
    source->SetPlayOnAwake(playOnAwake);
    if (!playOnAwake) source->Stop();
}

void AudioSourceHandler::OnEnable() { ApplySettings(); }

void AudioSourceHandler::Start() { ApplySettings(); }

void AudioSourceHandler::ApplySettings() {
    if (sound)
        Apply(soundEnableKey, soundVolumeKey);
    else if (music)
        Apply(musicEnableKey, musicVolumeKey);
}

void AudioSourceHandler::Apply(const std::string& enableKey, const std::string& volumeKey) {
    if (!source) return;
    if (enableKey.empty() || SettingsTable::GetInt(enableKey, 0) == 1) {
        float volume = volumeKey.empty() ? volumeMultiplier : SettingsTable::GetFloat(volumeKey, 0.0f) * volumeMultiplier;
        source->SetVolume(volume);
        source->SetMute(false);
    } else {
        source->SetMute(true);
    }
}

void AudioSourceHandler::Play() {
    if (source && GetGameObject().ActiveInHierarchy()) source->Play();
}

void AudioSourceHandler::PlayOnce() {
    if (source && GetGameObject().ActiveInHierarchy()) source->PlayOneShot(source->Clip());
}

} // namespace game
