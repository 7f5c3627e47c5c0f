/*
 * Raises the world's initial-car-spawn flag on start, or does nothing without a world.
 */
#include "game/world/CarSpawnStandIn.h"

#include "game/core/GameWorld.h"

namespace game {

void CarSpawnStandIn::Start() {
    if (GameWorld::Self) GameWorld::Self->IsInitialCarSpawnComplete = true;
}

} // namespace game
