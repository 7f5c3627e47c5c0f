#pragma once

#include "game/core/BaseController.h"

#include <cstdint>

namespace game {

class GameWorld;

// Keeps the walking player's look ray up to date in GameWorld.PlayerInputs
// so that the HUD can act on what the player looks at.
class RaycastController : public BaseController {
public:
    GameWorld* gameWorld = nullptr;
    float _playerRaycastDistance = 0.0f;
    uint32_t _raycastLayerMask = 0;

    void Initialize() override;
    void Execute() override;
    void Dispose() override {}
};

} // namespace game
