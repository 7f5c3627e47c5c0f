#pragma once

namespace game {

// Registers the rope visual components for scene files.
void RegisterWinchTypes();

} // namespace game
