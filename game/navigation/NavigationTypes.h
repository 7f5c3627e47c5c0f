#pragma once

namespace game {

// Registers the route line's and the route records' component types.
void RegisterNavigationTypes();

} // namespace game
