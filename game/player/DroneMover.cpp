/*
 * Flies the drone by setting its transform directly, without collision. Movement runs before
 * rotation in Execute, so a step uses the previous frame's heading.
 */
#include "game/player/DroneMover.h"

#include "engine/math/Quaternion.h"
#include "game/core/GameWorld.h"

namespace game {

void DroneMover::ApplyMovement(float dt) {
    GameWorld* world = gameWorld ? gameWorld : GameWorld::Self;
    if (!world) return;
    engine::Transform& t = GetTransform();
    const PlayerInputs& in = world->PlayerInputs;
    // Not normalised: diagonals are faster, as authored.
    const engine::Vector3 dir = t.Right() * in.moveDirection.x + t.Forward() * in.moveDirection.y + t.Up() * in.verticalAirInput;
    // With MoveSpeed 10, dt 0.02 and boost 2, full forward input moves 0.4 units.
    t.SetPosition(t.Position() + dir * (Config().MoveSpeed * dt * world->droneSpeedBoost));
}

void DroneMover::ApplyRotation(float dt) {
    TurnAndPitch(dt, 1.0f);
    // Keeps the yaw, applies the stored pitch and sets roll to zero.
    GetTransform().SetRotation(engine::Quaternion::Euler({_currentCameraRotationAngle, GetTransform().EulerAngles().y, 0.0f}));
}

} // namespace game
