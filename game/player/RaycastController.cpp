/*
 * Casts a ray from the player's camera on each Execute and stores the result in the world's
 * PlayerInputs. Initialize has to come first, because it finds the world and copies the ray's
 * distance and layer mask from the configuration; without a world, Execute does nothing.
 */
#include "game/player/RaycastController.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameWorld.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioManager.h"

namespace game {

void RaycastController::Initialize() {
    gameWorld = GameWorld::Self;
    if (!gameWorld) return;
    if (gameWorld->audioManager) gameWorld->audioManager->Initialize();
    if (const GameConfig* config = gameWorld->gameConfig.get()) {
        // An interval of zero or less leaves the existing UpdateInterval in force.
        if (config->raycastUpdateInterval > 0.0f) UpdateInterval = config->raycastUpdateInterval;
        _playerRaycastDistance = config->playerRaycastDistance;
        _raycastLayerMask = config->raycastLayer;
    }
}

void RaycastController::Execute() {
    if (!gameWorld) return;
    PlayerController* player = gameWorld->Player.Get();
    if (!player || !player->canMove || !player->cam) return;
    const engine::Transform& camera = player->cam->GetTransform();
    engine::Vector3 dir = camera.Forward();
    dir = dir.Magnitude() < 0.00001f ? engine::Vector3() : dir.Normalized();
    engine::RaycastHit hit;
    engine::PhysicsSystem& physics = engine::Runtime::Current().Physics();
    // A miss stores an empty hit, so the object looked at before does not linger as the target.
    if (!physics.World().Raycast(camera.Position(), dir, hit, _playerRaycastDistance, _raycastLayerMask))
        hit = engine::RaycastHit{};
    gameWorld->PlayerInputs.raycastHit = hit;
}

} // namespace game
