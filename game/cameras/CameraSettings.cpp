/*
 * Looks both records up through the current world state on each call, giving null when a link is
 * missing.
 */
#include "game/cameras/CameraSettings.h"

#include "game/core/GameWorld.h"

namespace game {

const GameConfig* CameraSettings::Config() {
    const GameWorld* world = GameWorld::Self;
    return world ? world->gameConfig.get() : nullptr;
}

const TPSCameraSettings* CameraSettings::Follow() {
    const GameConfig* config = Config();
    return config ? config->tpsCameraSettings.get() : nullptr;
}

} // namespace game
