/*
 * Schedules the world music on game time. Initialize collects the track ids and sets the first
 * start time; Execute does nothing until that time, then starts a random track and sets the next
 * one. The controller disables itself when the world, its configuration, the audio manager or the
 * track list is missing.
 */
#include "game/services/MusicController.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/services/AudioManager.h"

#include <algorithm>

namespace game {

const AudioConfig* MusicController::Config() const {
    return gameWorld && gameWorld->gameConfig ? gameWorld->gameConfig->audioConfig.Get() : nullptr;
}

void MusicController::Initialize() {
    gameWorld = GameWorld::Self;
    if (!gameWorld || !gameWorld->gameConfig || !gameWorld->audioManager) {
        IsEnabled = false;
        return;
    }
    audioManager = gameWorld->audioManager.get();
    const AudioConfig* config = Config();
    musicIds = config ? config->gameWorldMusicSoundIds : std::vector<std::string>{};
    if (musicIds.empty()) {
        IsEnabled = false;
        return;
    }
    IsEnabled = true;
    if (UpdateInterval <= 0.0f) UpdateInterval = 1.0f;
    ScheduleFirstTrack();
}

void MusicController::ScheduleFirstTrack() {
    const AudioConfig* config = Config();
    const float delay = config ? std::max(0.0f, config->gameWorldInitialMusicStartDelay) : 0.0f;
    nextPlayTime = engine::Time::GameTime() + delay;
}

std::string MusicController::PickNextId() const {
    // With a single track a repeat cannot be avoided, so no draws are spent on it.
    if (musicIds.size() == 1) return musicIds.front();
    engine::Random& random = engine::Random::Shared();
    const int count = static_cast<int>(musicIds.size());
    std::string id;
    // Draws again while the pick equals the last track, and accepts the repeat after MaxDraws.
    // With two different ids and even odds that happens once in 256 picks (one half to the eighth
    // power).
    for (int draw = 0; draw < MaxDraws; ++draw) {
        id = musicIds[static_cast<size_t>(random.Range(0, count))];
        if (id != _lastPlayedId) break;
    }
    return id;
}

void MusicController::Execute() {
    // While music is off nextPlayTime stays as it is, so a track that fell due meanwhile starts on
    // the first Execute after it is switched on.
    if (!IsEnabled || !gameWorld || !gameWorld->musicEnabled || engine::Time::GameTime() < nextPlayTime) return;
    if (musicIds.empty() || !audioManager) return;
    const std::string id = PickNextId();
    if (id.empty()) {
        // An empty id plays nothing; the initial delay is used again as the wait before the next
        // draw.
        ScheduleFirstTrack();
        return;
    }
    const AudioConfig* config = Config();
    audioManager->PlayWithFadeIn(id, config ? config->gameMusicFadeInDuration : 0.0f);
    _lastPlayedId = id;

    const float lo = config ? std::max(0.0f, config->minGameWorldMusicDelay) : 0.0f;
    // The upper bound is lifted to the lower one, so a configured 30 and 10 gives a pause of
    // exactly 30, not a reversed range.
    const float hi = config ? std::max(lo, config->maxGameWorldMusicDelay) : lo;
    const float pause = engine::Random::Shared().Range(lo, hi);
    // Counted from the start of the track, hence the clip length: a start at 100 with a 180-second
    // clip and a pause of 20 gives 300.
    nextPlayTime = engine::Time::GameTime() + audioManager->GetClipLength(id) + pause;
}

} // namespace game
