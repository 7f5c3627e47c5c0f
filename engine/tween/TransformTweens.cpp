/*
 * Builds tweens for a Transform by pairing a getter and a setter with an end value. Five of the
 * functions go through Tweens::On, whose lambdas capture nothing and receive the Transform as an
 * argument; PunchScale captures a pointer and uses the manager directly. Getter and setter must
 * name the same property, or the tween would start from a value of another space.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween TransformTweens::Move(Transform& transform, Vector3 position, float duration) {
    return Tweens::On<Vector3>(
        transform, [](Transform& t) { return t.Position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); },
        position, duration);
}

Tween TransformTweens::LocalMove(Transform& transform, Vector3 position, float duration) {
    return Tweens::On<Vector3>(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, position, duration);
}

// The angles become one Quaternion when the tween is created. It holds an orientation and no count
// of turns, so 360 degrees about one axis ends at the same orientation as 0.
Tween TransformTweens::Rotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    return Tweens::On<Quaternion>(
        transform, [](Transform& t) { return t.Rotation(); }, [](Transform& t, Quaternion q) { t.SetRotation(q); },
        Quaternion::Euler(eulerDegrees), duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    return Tweens::On<Quaternion>(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, Quaternion::Euler(eulerDegrees), duration);
}

Tween TransformTweens::Scale(Transform& transform, Vector3 scale, float duration) {
    return Tweens::On<Vector3>(
        transform, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, Vector3 v) { t.SetLocalScale(v); },
        scale, duration);
}

Tween TransformTweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The lambdas copy this pointer and use it unchecked, so they must not run once the Transform
    // is gone. The Ref given to SetTarget is what tells the tween which object it belongs to.
    Transform* t = &transform;
    return Tweens::Manager()
        .Punch([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration, vibrato,
               elasticity)
        .SetTarget(Ref<Transform>(t));
}

} // namespace engine
