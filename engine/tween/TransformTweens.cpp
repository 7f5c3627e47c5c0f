#include "engine/tween/TransformTweens.h"

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The lambdas hold a plain pointer: the target's liveness check runs before
// any getter or setter, so they never see a destroyed transform.

Tween TransformTweens::Move(Transform& transform, Vector3 position, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, position, duration)
        .SetTarget(Ref<Transform>(t));
}

Tween TransformTweens::LocalMove(Transform& transform, Vector3 position, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                               position, duration)
        .SetTarget(Ref<Transform>(t));
}

Tween TransformTweens::Rotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    Transform* t = &transform;
    return Tweens::To<Quaternion>([t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                                  Quaternion::Euler(eulerDegrees), duration)
        .SetTarget(Ref<Transform>(t));
}

Tween TransformTweens::LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    Transform* t = &transform;
    return Tweens::To<Quaternion>([t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                                  Quaternion::Euler(eulerDegrees), duration)
        .SetTarget(Ref<Transform>(t));
}

Tween TransformTweens::Scale(Transform& transform, Vector3 scale, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, scale,
                               duration)
        .SetTarget(Ref<Transform>(t));
}

Tween TransformTweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Tweens::Manager()
        .Punch([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration, vibrato,
               elasticity)
        .SetTarget(Ref<Transform>(t));
}

} // namespace engine
