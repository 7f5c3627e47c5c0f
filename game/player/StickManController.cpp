/*
 * Turns held keys into a rotation and a horizontal velocity once per physics step, leaving the
 * vertical velocity to the physics engine.
 */
#include "game/player/StickManController.h"

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace game {

void StickManController::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    engine::Transform& t = GetTransform();
    // Left wins over right, forward over backward.
    const float turn = engine::Input::GetKey(Left) ? -1.0f : engine::Input::GetKey(Right) ? 1.0f : 0.0f;
    if (turn != 0.0f) t.Rotate({0.0f, turn * TurnSpeed * step, 0.0f});
    float speed = MoveSpeed;
    if (engine::Input::GetKey(Slow)) speed /= 3.0f;
    engine::Vector3 dir;
    const engine::Vector3 forward(t.Forward().x, 0.0f, t.Forward().z);
    if (engine::Input::GetKey(Forward)) dir = forward;
    else if (engine::Input::GetKey(Backward)) dir = -forward;
    engine::Rigidbody* body = Physic.Get();
    if (!body) return;
    // Vertical velocity passes through, since writing 0 would cancel falling at every step.
    // Without a direction key x and z become 0 and the walk stops at once.
    const engine::Vector3 v(speed * dir.x, body->Velocity().y, speed * dir.z);
    body->SetVelocity(v);
    Speed = v.Magnitude();
}

} // namespace game
