#pragma once

namespace game {

// Registers the developer panels' scene components.
void RegisterDebugTypes();

} // namespace game
