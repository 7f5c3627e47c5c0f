#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace game {

// An audio source placed in a scene by hand whose mute state and volume
// follow keys of the settings table: muted unless the enable key holds 1 (or
// is empty). Nothing in the game writes those keys, so by default it stays muted.
class AudioSourceHandler : public engine::Component {
public:
    bool sound = true;
    std::string soundEnableKey = "activitySound";
    std::string soundVolumeKey;
    bool music = false;
    std::string musicEnableKey = "activityMusic";
    std::string musicVolumeKey;
    bool playOnAwake = false;
    float volumeMultiplier = 1.0f;

    // Starts the source when the object is active.
    void Play();
    // Plays the source's own clip once when the object is active.
    void PlayOnce();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v.Field("sound", sound);
        v.Field("soundEnableKey", soundEnableKey);
        v.Field("soundVolumeKey", soundVolumeKey);
        v.Field("music", music);
        v.Field("musicEnableKey", musicEnableKey);
        v.Field("musicVolumeKey", musicVolumeKey);
        v.Field("playOnAwake", playOnAwake);
        v.Field("volumeMultiplier", volumeMultiplier);
    }

private:
    void ApplySettings();
    void Apply(const std::string& enableKey, const std::string& volumeKey);

    engine::Ref<engine::AudioSource> source;
};

} // namespace game
