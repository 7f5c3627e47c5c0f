#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/ground/GroundPaint.h"

namespace engine {
struct PhysicsHit;
}

namespace game {

// A collider standing in for a surface when probes hit it.
class MudRaycastProxy : public engine::Component {
public:
    engine::Ref<GroundPaint> targetPaint;

    template <class V>
    void Fields(V& v) {
        v.Field("targetPaint", targetPaint);
    }

    // The hit's texture coordinate on the target by its bounds; (0, 0)
    // without a target or when it has no renderer.
    engine::Vector2 GetUV(const engine::PhysicsHit& hit) const;
};

} // namespace game
