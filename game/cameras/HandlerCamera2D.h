#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// A flat camera that eases after a target within optional bounds. No scene
// of the game drives one.
class HandlerCamera2D : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    bool movement = true;
    // Per second.
    float smoothness = 2.5f;
    engine::Vector3 offset{0.0f, -0.1f, -10.0f};
    bool enableBounds = true;
    engine::Vector2 minPosition{-5.0f, -5.0f};
    engine::Vector2 maxPosition{5.0f, 5.0f};

    template <class V>
    void Fields(V& v) {
        v.Field("target", target);
        v.Field("movement", movement);
        v.Field("smoothness", smoothness);
        v.Field("offset", offset);
        v.Field("enableBounds", enableBounds);
        v.Field("minPosition", minPosition);
        v.Field("maxPosition", maxPosition);
    }

    void SetTarget(engine::Transform* newTarget) { target = newTarget; }
    void SetPositionBounds(float minX, float minY, float maxX, float maxY);
    void SetMovement(bool value) { movement = value; }
    void SetEnableBounds(bool value) { enableBounds = value; }
    // Jumps to where it is heading.
    void ResetPosition();

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 Wanted() const;
};

} // namespace game
