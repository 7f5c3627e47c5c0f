/*
 * Keeps the pause flag and its own copy of the time scale in step with the engine, and passes the
 * engine's deltas through.
 */
#include "game/util/GameTime.h"

#include "engine/runtime/StaticReset.h"
#include "engine/time/Time.h"

namespace game {

namespace {

// Restores only these two statics; the engine's own time scale is not touched here.
void ResetGameTime() {
    GameTime::GamePaused = false;
    GameTime::_timeScale = 1.0f;
}

} // namespace

void GameTime::PauseGameTime(bool pause) {
    // Registered on each pause or resume call, before the statics change.
    engine::StaticReset::Register(&ResetGameTime);
    GamePaused = pause;
    _timeScale = pause ? 0.0f : 1.0f;
    engine::Time::SetTimeScale(_timeScale);
}

float GameTime::DeltaTime() { return engine::Time::DeltaTime(); }
float GameTime::MoveDeltaTime() { return engine::Time::DeltaTime(); }
float GameTime::UnscaledTime() { return engine::Time::UnscaledDeltaTime(); }
float GameTime::FixedDelta() { return engine::Time::FixedDeltaTime(); }

} // namespace game
