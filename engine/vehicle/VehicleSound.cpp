/*
 * Voices an engine in two ways: its start and stop events trigger one-shot clips, while Update
 * polls its rpm, load and throttle each time to shape a loop. Start makes the subscriptions and
 * OnDestroy removes them, because the callbacks capture this component.
 */
#include "engine/vehicle/VehicleSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/vehicle/VehicleController.h"

#include <algorithm>

namespace engine::vehicle {

void VehicleSound::Start() {
    if (!vehicle) vehicle = GetGameObject().GetComponentInParent<VehicleController>(true);
    if (!vehicle) return;
    // Remembers whose events hold the tokens, since the public vehicle reference may be changed
    // later.
    subscribed = vehicle;
    VehicleEngine& e = vehicle->powertrain.engine;
    startToken = e.onStart.Subscribe([this] {
        if (playStartSound && oneShotSource && !startClip.empty()) {
            oneShotSource->SetVolume(std::clamp(masterVolume, 0.0f, 1.0f));
            oneShotSource->SetClip(startClip);
            oneShotSource->Play();
        }
    });
    stopToken = e.onStop.Subscribe([this] {
        if (playStopSound && oneShotSource && !stopClip.empty()) {
            oneShotSource->SetVolume(std::clamp(masterVolume, 0.0f, 1.0f));
            oneShotSource->SetClip(stopClip);
            oneShotSource->Play();
        }
    });
}

void VehicleSound::Update() {
    if (!vehicle || !loopSource) return;
    const VehicleEngine& e = vehicle->powertrain.engine;
    // Cranking counts as turning, so the loop is already playing before onStart triggers the start
    // clip.
    const bool turning = e.IsRunning() || e.IsStarting();
    if (!turning) {
        if (loopSource->IsPlaying()) loopSource->Stop();
        return;
    }
    const float span = std::max(e.limiterRpm - e.idleRpm, 1.0f);
    // With the default engine 3400 rpm gives 0.5 and a pitch of 1.3; below idle the pitch stays at
    // idlePitch, and overrevving can exceed maxPitch by a fifth of the range.
    const float r = std::clamp((e.Rpm() - e.idleRpm) / span, 0.0f, 1.2f);
    loopSource->SetPitch(idlePitch + (maxPitch - idlePitch) * r);
    const float load = std::clamp(std::max(e.Load(), e.EffectiveThrottle()), 0.0f, 1.0f);
    loopSource->SetVolume(std::clamp(masterVolume, 0.0f, 1.0f) * (idleVolume + (fullLoadVolume - idleVolume) * load));
    if (!loopSource->IsPlaying()) {
        loopSource->SetLoop(true);
        loopSource->Play();
    }
}

void VehicleSound::Unsubscribe() {
    if (VehicleController* c = subscribed.Get()) {
        c->powertrain.engine.onStart.Unsubscribe(startToken);
        c->powertrain.engine.onStop.Unsubscribe(stopToken);
    }
    // Clearing the reference makes a second call do nothing.
    subscribed = nullptr;
}

void VehicleSound::OnDestroy() { Unsubscribe(); }

} // namespace engine::vehicle
