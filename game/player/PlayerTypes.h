#pragma once

namespace game {

// Registers the components of the player on foot, the pickables and the cargo bed.
void RegisterPlayerTypes();

} // namespace game
