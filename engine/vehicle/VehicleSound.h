#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace engine::vehicle {

class VehicleController;

// The engine's voice: a loop whose pitch follows the rpm and whose volume
// follows the load, and one-shot start and stop clips on a second source.
// masterVolume scales everything (the game's sound setting).
class VehicleSound : public Component {
public:
    Ref<VehicleController> vehicle;
    Ref<AudioSource> loopSource;
    Ref<AudioSource> oneShotSource;
    std::string startClip;
    std::string stopClip;
    bool playStartSound = true;
    bool playStopSound = true;
    float masterVolume = 1.0f;
    float idlePitch = 0.6f;
    float maxPitch = 2.0f;
    float idleVolume = 0.35f;
    float fullLoadVolume = 1.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v.Field("vehicle", vehicle);
        v.Field("loopSource", loopSource);
        v.Field("oneShotSource", oneShotSource);
        v.Field("startClip", startClip);
        v.Field("stopClip", stopClip);
        v.Field("playStartSound", playStartSound);
        v.Field("playStopSound", playStopSound);
        v.Field("masterVolume", masterVolume);
    }

private:
    void Unsubscribe();
    Ref<VehicleController> subscribed;
    EventToken startToken = 0;
    EventToken stopToken = 0;
};

} // namespace engine::vehicle
