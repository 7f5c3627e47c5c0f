/*
 * Walks the player and turns the view. ApplyVelocity makes a horizontal move from the manual input
 * and then a vertical one from the accumulated fall speed. ApplyRotation adds mouse movement to
 * the pending look input, then turns the body and the camera pivot. The tutorial can suspend that
 * and set the angles itself.
 */
#include "game/player/FPSMover.h"

#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "game/core/GameWorld.h"

namespace game {

void FPSMover::ApplyVelocity(float dt) {
    engine::Transform& t = GetTransform();
    const engine::Vector3 move =
        (t.Right() * _manualMoveInput.x + t.Forward() * _manualMoveInput.y) * (Config().MoveSpeed * dt);
    engine::CharacterController* cc = characterController.Get();
    // Without a controller the body is moved directly, with no collision, and the fall speed is
    // not applied.
    if (cc) cc->Move(move);
    else t.SetPosition(t.Position() + move);
    // Standing holds a small downward speed instead of building up gravity; at dt 0.02 that is a
    // 0.04 m push, which keeps contact with the ground. An upward velocity is left to gravity.
    if (cc && cc->IsGrounded() && _velocity.y < 0.0f) _velocity.y = GroundedFallSpeed;
    else _velocity.y += GRAVITY * dt;
    if (cc) cc->Move(_velocity * dt);
}

void FPSMover::ApplyRotation(float dt) {
    // Leaves angles set through SetTutorialLookAngles untouched while the cinematic look is
    // active.
    if (_tutorialCinematicLookActive) return;
    if (!engine::Application::IsMobilePlatform()) {
        GameWorld* world = gameWorld ? gameWorld : GameWorld::Self;
        const TPSCameraSettings* tps = world && world->gameConfig ? world->gameConfig->tpsCameraSettings.get() : nullptr;
        // The mouse turns the view when mouse look is enabled or while button 0 or 1 is held.
        if (tps && (tps->mouseLookEnabled || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1))) {
            _deltaRotation.x += tps->mouseLookSensitivityMultiplier * engine::Input::GetAxis("Mouse X");
            _deltaRotation.y += tps->mouseLookSensitivityMultiplier * engine::Input::GetAxis("Mouse Y");
        }
    }
    TurnAndPitch(dt, WASDEnabled ? 3.0f : 1.0f);
    // The pivot gets a world rotation, so it needs the body's yaw as well as the pitch.
    if (rotationTarget)
        rotationTarget->SetRotation(engine::Quaternion::Euler({_currentCameraRotationAngle, GetTransform().EulerAngles().y, 0.0f}));
}

void FPSMover::GetCurrentLookAngles(float& yaw, float& pitch) const {
    yaw = GetTransform().EulerAngles().y;
    pitch = _currentCameraRotationAngle;
}

void FPSMover::SetTutorialLookAngles(float yaw, float pitch) {
    if (!gameWorld) gameWorld = GameWorld::GetOrMake();
    GetTransform().SetRotation(engine::Quaternion::Euler({0.0f, yaw, 0.0f}));
    // Stored as well as applied, so normal look control continues from this pitch.
    _currentCameraRotationAngle = ClampPitch(pitch);
    if (rotationTarget)
        rotationTarget->SetRotation(engine::Quaternion::Euler({_currentCameraRotationAngle, GetTransform().EulerAngles().y, 0.0f}));
}

} // namespace game
