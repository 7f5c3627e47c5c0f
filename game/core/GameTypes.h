#pragma once

namespace game {

// Registers the game's component types for scene files. Idempotent; the app
// and tests call it after engine::RegisterEngineTypes().
void RegisterGameTypes();

} // namespace game
