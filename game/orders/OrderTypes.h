#pragma once

namespace game {

// Registers the orders' scene components by name.
void RegisterOrderTypes();

} // namespace game
