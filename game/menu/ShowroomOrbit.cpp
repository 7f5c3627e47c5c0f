/*
 * Adds a small yaw each frame from unscaled time, so a changed time scale does not alter the turn.
 */
#include "game/menu/ShowroomOrbit.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace game {

void ShowroomOrbit::Update() {
    engine::Transform& t = GetTransform();
    const float step = degreesPerSecond * engine::Time::UnscaledDeltaTime();
    t.SetRotation(engine::Quaternion::Euler(0, step, 0) * t.Rotation());
}

} // namespace game
