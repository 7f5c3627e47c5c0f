#pragma once

namespace game {

// Registers the small components a car scene is built from (doors, attachment
// points, the enter trigger, the guide line, presets and decorations).
void RegisterCarPartTypes();

} // namespace game
