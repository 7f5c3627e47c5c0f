#pragma once

#include "engine/asset/Assets.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/PlayerConfig.h"
#include "game/services/RLM.h"

#include <memory>

namespace testsupport {

// The world state the "Menu" scene starts on: the real configuration, a new
// saved game with the tutorial passed, English texts.
inline game::GameWorld* PrepareMenuWorld(int selectedCar = 0) {
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
    world->playerConfig = engine::Assets::Load<game::PlayerConfig>("config/PlayerConfig");
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    world->currentGameData->SelectedVehicleIndex = selectedCar;
    world->currentGameData->TutorialPassed = true;
    game::RLM::Init(game::ELanguage::English);
    return world;
}

} // namespace testsupport
