#pragma once

namespace game {

// Registers the game's scene component types with the ComponentRegistry.
// Idempotent; the app and the tests call it before loading scenes.
void RegisterGameTypes();

} // namespace game
