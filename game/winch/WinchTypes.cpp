/*
 * Binds the strings "VerletRope" and "RopeRenderer" to their component types; scenes refer to
 * these names, so they must stay stable.
 */
#include "game/winch/WinchTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/winch/RopeRenderer.h"
#include "game/winch/VerletRope.h"

namespace game {

void RegisterWinchTypes() {
    engine::ComponentRegistry::Register<VerletRope>("VerletRope");
    engine::ComponentRegistry::Register<RopeRenderer>("RopeRenderer");
}

} // namespace game
