/*
 * Applies stored enable and volume settings to the audio source on the same object, whenever the
 * component is enabled and again on Start. Awake must find the source first; without one, every
 * call does nothing. A setting changed later takes effect at the next ApplySettings call.
 */
#include "game/services/AudioSourceHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "game/data/SettingsTable.h"

#include <cmath>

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
    // The sound flag wins when both are set; with neither, the source keeps its own volume and
    // mute state.
    if (sound)
        Apply(soundEnableKey, soundVolumeKey);
    else if (music)
        Apply(musicEnableKey, musicVolumeKey);
}

void AudioSourceHandler::Apply(const std::string& enableKey, const std::string& volumeKey) {
    if (!source) return;
    // An empty enable key counts as enabled; a stored value other than 1 mutes.
    if (enableKey.empty() || SettingsTable::GetInt(enableKey, 0) == 1) {
        // The table holds any text: "NaN", "Infinity" and 1e30 read as numbers.
        float stored = volumeKey.empty() ? 1.0f : SettingsTable::GetFloat(volumeKey, 0.0f);
        if (!std::isfinite(stored)) {
            engine::Log::Warning("The volume \"" + engine::Log::Printable(volumeKey) +
                                 "\" in the settings table is not a finite number; read as 0");
            stored = 0.0f;
        }
        // The source clamps to 0..1, not-a-number included.
        const float volume = stored * volumeMultiplier;
        // A stored 0.5 with a multiplier of 0.8 gives 0.4.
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
