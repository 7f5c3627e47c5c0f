/*
 * Hides the loading screen as soon as the component starts; with no world or no loading manager it
 * logs a warning instead.
 */
#include "game/menu/MenuStandIn.h"

#include "engine/log/Log.h"
#include "game/core/GameWorld.h"
#include "game/world/LoadingManager.h"

namespace game {

void MenuStandIn::Start() {
    if (GameWorld::Self && GameWorld::Self->LoadingManager) {
        GameWorld::Self->LoadingManager->Hide();
        return;
    }
    engine::Log::Warning("[MainMenu] Init complete but no LoadingManager found; loading screen may remain visible.");
}

} // namespace game
