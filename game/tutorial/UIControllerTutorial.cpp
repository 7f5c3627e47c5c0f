// The HUD's side of the guided first drive: the hooks its other parts call.
#include "game/hud/UIController.h"
#include "game/tutorial/TutorialScenario.h"

namespace game {

void UIController::RefreshTutorialPullRopePingPong() {
    SetShortenRopeParentPingPong(_tutorial->ShouldEnableTutorialPullRopePingPong());
}

} // namespace game
