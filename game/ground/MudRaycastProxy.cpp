#include "game/ground/MudRaycastProxy.h"

#include "engine/physics/PhysicsHit.h"

namespace game {

engine::Vector2 MudRaycastProxy::GetUV(const engine::PhysicsHit& hit) const {
    const GroundPaint* target = targetPaint.Get();
    if (!target) return {};
    return GroundPaint::BoundsUV(*target, hit.point);
}

} // namespace game
