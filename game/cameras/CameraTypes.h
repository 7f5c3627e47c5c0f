#pragma once

namespace game {

// Registers the cameras' scene components by name (idempotent).
void RegisterCameraTypes();

} // namespace game
