/*
 * Registers names for the four layers besides Default, taking the numbers from the constants so
 * both agree.
 */
#include "game/core/GameLayers.h"

#include "engine/physics/LayerNames.h"

namespace game {

void GameLayers::NameLayers() {
    engine::LayerNames::SetName(Water, "Water");
    engine::LayerNames::SetName(Ground, "Ground");
    engine::LayerNames::SetName(Anchor, "Anchor");
    engine::LayerNames::SetName(Mud, "Mud");
}

} // namespace game
