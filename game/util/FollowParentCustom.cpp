/*
 * Start captures the world-space offset and rotation, and LateUpdate reapplies them after the
 * frame's regular updates. Without a parent both leave the object alone.
 */
#include "game/util/FollowParentCustom.h"

#include "engine/object/Transform.h"

namespace game {

void FollowParentCustom::Start() {
    engine::Transform& self = GetTransform();
    if (!self.Parent()) return;
    initialOffset = self.Position() - self.Parent()->Position();
    initialRotationOffset = self.Rotation();
}

void FollowParentCustom::LateUpdate() {
    engine::Transform& self = GetTransform();
    engine::Transform* parent = self.Parent();
    if (!parent) return;
    if (followPosition) self.SetPosition(parent->Position() + initialOffset);
    // Writing the world rotation each frame cancels the turn inherited from the parent.
    self.SetRotation(followRotation ? parent->Rotation() : initialRotationOffset);
}

} // namespace game
