/*
 * Writes the world's render distance into a camera, doing nothing without either.
 */
#include "game/cameras/FarClip.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/GameWorld.h"

#include <cmath>

namespace game {

void FarClip::Apply(engine::Camera* camera) {
    const GameWorld* world = GameWorld::Self;
    if (!camera || !world) return;
    const float distance = world->renderDistance;
    if (!std::isfinite(distance) || distance <= 0.0f) return;
    // Views call this every frame, so the field is written only on a real difference.
    if (!engine::Mathf::Approximately(camera->farClipPlane, distance)) camera->farClipPlane = distance;
}

} // namespace game
