#include "game/navigation/NavigationRouteTarget.h"

#include "game/core/GameWorld.h"

namespace game {

bool NavigationRouteTarget::Resolve(const GameWorld* world, std::string& sourceId, std::string& destinationId) {
    sourceId.clear();
    destinationId.clear();
    // The orders' data model is not in this build yet: no order is ever active.
    (void)world;
    return false;
}

} // namespace game
