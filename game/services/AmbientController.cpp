/*
 * Starts one looping sound silently and moves its volume a fraction closer to the configured level
 * on every Execute. Initialize must run after the sound registry is built, since Play and
 * GetSource look the id up there. If no source comes back, Execute does nothing.
 */
#include "game/services/AmbientController.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/services/AudioManager.h"

#include <algorithm>

namespace game {

namespace {

const AudioConfig* ConfigOf(const GameWorld* world) {
    return world && world->gameConfig ? world->gameConfig->audioConfig.Get() : nullptr;
}

} // namespace

void AmbientController::Initialize() {
    gameWorld = GameWorld::Self;
    if (!gameWorld || !gameWorld->gameConfig || !gameWorld->audioManager) {
        IsEnabled = false;
        return;
    }
    audioManager = gameWorld->audioManager.get();
    const AudioConfig* config = ConfigOf(gameWorld);
    if (config && !config->ambientBaseLoopSoundId.empty()) {
        audioManager->Play(config->ambientBaseLoopSoundId);
        baseLoopSource = audioManager->GetSource(config->ambientBaseLoopSoundId);
        if (baseLoopSource) {
            baseLoopSource->SetLoop(true);
            // Silence is the starting point of the fade-in that Execute performs.
            baseLoopSource->SetVolume(0.0f);
        }
    }
    gustOneShotIds.clear();
    if (UpdateInterval <= 0.0f) UpdateInterval = 0.5f;
    IsEnabled = true;
}

void AmbientController::Execute() {
    const AudioConfig* config = ConfigOf(gameWorld);
    if (!IsEnabled || !gameWorld || !audioManager || !config || !baseLoopSource) return;
    const float factor = config->ambientBaseVolumeMax > 0.0f ? config->ambientBaseVolumeMax : config->ambientBaseVolumeMin;
    const float target = gameWorld->volumeEnvironment * engine::Mathf::Clamp01(factor);
    const float volume = baseLoopSource->Volume();
    // Closes a tenth of the gap per call: with target 0.5 the volume goes 0, 0.05, 0.095 and so
    // on, so the pace follows the call rate, not elapsed time.
    baseLoopSource->SetVolume(volume + (target - volume) * EaseRate);
}

} // namespace game
