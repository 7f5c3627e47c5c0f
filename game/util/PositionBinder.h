#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

// Copies chosen axes of a target's local position, rotation and scale every
// frame, keeping its own on the others. The rotation axes are those of the
// local Euler angles; with all three on it takes the target's local rotation
// as it is.
class PositionBinder : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    bool bindPositionX = true;
    bool bindPositionY = true;
    bool bindPositionZ = true;
    bool bindRotationX = true;
    bool bindRotationY = true;
    bool bindRotationZ = true;
    bool bindScaleX = true;
    bool bindScaleY = true;
    bool bindScaleZ = true;

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("target", target);
        v.Field("bindPositionX", bindPositionX);
        v.Field("bindPositionY", bindPositionY);
        v.Field("bindPositionZ", bindPositionZ);
        v.Field("bindRotationX", bindRotationX);
        v.Field("bindRotationY", bindRotationY);
        v.Field("bindRotationZ", bindRotationZ);
        v.Field("bindScaleX", bindScaleX);
        v.Field("bindScaleY", bindScaleY);
        v.Field("bindScaleZ", bindScaleZ);
    }
};

} // namespace game
