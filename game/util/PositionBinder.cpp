/*
 * Rebuilds the local pose each update, each axis coming from the target or from itself by its
 * flag. Values are relative to each object's own parent, so world poses can differ.
 */
#include "game/util/PositionBinder.h"

namespace game {

namespace {

engine::Vector3 Pick(engine::Vector3 own, engine::Vector3 other, bool x, bool y, bool z) {
    return engine::Vector3(x ? other.x : own.x, y ? other.y : own.y, z ? other.z : own.z);
}

} // namespace

void PositionBinder::Update() {
    if (!target) return;
    engine::Transform& self = GetTransform();
    self.SetLocalPosition(Pick(self.LocalPosition(), target->LocalPosition(), bindPositionX, bindPositionY, bindPositionZ));
    // A full set copies the rotation without going through Euler angles; with no axis on, rotation
    // is not written.
    if (bindRotationX && bindRotationY && bindRotationZ)
        self.SetLocalRotation(target->LocalRotation());
    else if (bindRotationX || bindRotationY || bindRotationZ)
        self.SetLocalEulerAngles(
            Pick(self.LocalEulerAngles(), target->LocalEulerAngles(), bindRotationX, bindRotationY, bindRotationZ));
    self.SetLocalScale(Pick(self.LocalScale(), target->LocalScale(), bindScaleX, bindScaleY, bindScaleZ));
}

} // namespace game
