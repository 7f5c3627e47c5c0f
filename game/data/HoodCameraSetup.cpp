/*
 * Copies two configuration values at construction, so later configuration changes do not reach the
 * setup.
 */
#include "game/data/HoodCameraSetup.h"

#include "game/data/GameConfig.h"

namespace game {

HoodCameraSetup::HoodCameraSetup(const GameConfig& config)
    : maxOffset(config.maxHoodCameraOffset), step(config.stepHoodCameraOffset) {}

} // namespace game
