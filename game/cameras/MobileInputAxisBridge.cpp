/*
 * Reads the look input afresh from the world state on each call and keeps no copy.
 */
#include "game/cameras/MobileInputAxisBridge.h"

#include "game/core/GameWorld.h"

namespace game {

float MobileInputAxisBridge::GetAxisValue(int axis) const {
    const GameWorld* world = GameWorld::GetOrMake();
    if (axis == 0) return world->CameraInput().x;
    if (axis == 1) return world->CameraInput().y;
    return 0.0f;
}

} // namespace game
