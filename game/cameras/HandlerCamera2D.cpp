/*
 * Eases the camera toward its target's offset position each late frame, or jumps there on
 * ResetPosition, with both taking the goal from Wanted.
 */
#include "game/cameras/HandlerCamera2D.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace game {

void HandlerCamera2D::SetPositionBounds(float minX, float minY, float maxX, float maxY) {
    minPosition = {minX, minY};
    maxPosition = {maxX, maxY};
}

void HandlerCamera2D::Start() {
    if (!target) engine::Log::Error("HandlerCamera2D: target is not set!");
}

// Needs a target, which both callers check. The bounds limit the camera's own x and y, not z: with
// the defaults, a target at x = 7 gives 5.
engine::Vector3 HandlerCamera2D::Wanted() const {
    const engine::Vector3 at = target->Position();
    float x = at.x + offset.x;
    float y = at.y + offset.y;
    if (enableBounds) {
        x = engine::Mathf::Clamp(x, minPosition.x, maxPosition.x);
        y = engine::Mathf::Clamp(y, minPosition.y, maxPosition.y);
    }
    return {x, y, at.z + offset.z};
}

void HandlerCamera2D::LateUpdate() {
    if (!movement || !target) return;
    engine::Transform& transform = GetTransform();
    // At smoothness 2.5, a 0.02 s frame covers 5% of the gap.
    transform.SetPosition(engine::Vector3::Lerp(transform.Position(), Wanted(),
                                                engine::Mathf::Clamp01(engine::Time::DeltaTime() * smoothness)));
}

void HandlerCamera2D::ResetPosition() {
    if (target) GetTransform().SetPosition(Wanted());
}

} // namespace game
