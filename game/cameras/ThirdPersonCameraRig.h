#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// The follow camera rig's root: glides after the car's position.
class ThirdPersonCameraRig : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    // The position smoothing's velocity.
    engine::Vector3 velocity;

    template <class V>
    void Fields(V& v) {
        v.Field("target", target);
    }

    void SyncRuntimeStateFromCurrentTransform() { velocity = engine::Vector3(); }
    // One smoothing step toward the target over dt seconds.
    void Follow(float dt);

    void LateUpdate() override;
};

} // namespace game
