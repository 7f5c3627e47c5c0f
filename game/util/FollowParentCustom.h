#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace game {

// Follows its parent at the world-space offset it started with (the offset
// does not turn with the parent), in the late phase of the frame; keeps its
// starting world rotation, or takes the parent's with followRotation.
class FollowParentCustom : public engine::Component {
public:
    bool followPosition = true;
    bool followRotation = false;
    engine::Vector3 initialOffset;
    engine::Quaternion initialRotationOffset;

    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v.Field("followPosition", followPosition);
        v.Field("followRotation", followRotation);
        v.Field("initialOffset", initialOffset);
        v.Field("initialRotationOffset", initialRotationOffset);
    }
};

} // namespace game
