#pragma once

#include "game/core/BaseController.h"

#include <string>
#include <vector>

namespace game {

class AudioManager;
class GameWorld;
struct AudioConfig;

// Plays the world music tracks one after another with a random pause between
// them, on game time: a paused game holds the schedule.
class MusicController : public BaseController {
public:
    GameWorld* gameWorld = nullptr;
    AudioManager* audioManager = nullptr;
    std::vector<std::string> musicIds;
    // Game-time seconds at which the next track may start.
    float nextPlayTime = 0.0f;
    std::string _lastPlayedId;

    void Initialize() override;
    void Execute() override;
    // The music stops with every other sound when the player leaves the world.
    void Dispose() override {}

    // Draws before a repeat of the last track is accepted.
    static constexpr int MaxDraws = 8;

private:
    const AudioConfig* Config() const;
    void ScheduleFirstTrack();
    std::string PickNextId() const;
};

} // namespace game
