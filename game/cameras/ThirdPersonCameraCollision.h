#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps the follow camera out of the terrain and walls: on the camera object
// under the offset object, it sweeps a sphere (the settings' collision radius
// and layer mask, triggers and the current car left out) from the point above
// the pitch pivot at the camera's height toward the camera's place, and pulls
// the camera in to the first hit. It snaps in at once and eases back out.
class ThirdPersonCameraCollision : public engine::Component {
public:
    // The pitch pivot; the offset object's parent when not set.
    engine::Ref<engine::Transform> pivot;
    // Metres per second the camera moves back out once the way is clear.
    float returnSpeed = 8.0f;
    // The camera comes no nearer to the cast's start than this.
    float minDistance = 0.5f;

    template <class V>
    void Fields(V& v) {
        v.Field("pivot", pivot);
        v.Field("returnSpeed", returnSpeed);
        v.Field("minDistance", minDistance);
    }

    // How far from the cast's start the camera may be, metres; infinite while unobstructed.
    float AllowedDistance() const { return allowedDistance; }
    // One late-frame step over dt seconds.
    void Step(float dt);

    void LateUpdate() override;

private:
    float allowedDistance = 1e9f;
};

} // namespace game
