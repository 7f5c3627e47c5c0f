#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a transform on the current runtime's manager, targeting the
// transform: Tweens::Kill(&transform) stops them, and they die quietly when
// the object is destroyed.
class TransformTweens {
public:
    // World and local position.
    static Tween Move(Transform& transform, Vector3 position, float duration);
    static Tween LocalMove(Transform& transform, Vector3 position, float duration);
    // To Euler angles (degrees), by the shortest arc.
    static Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration);
    static Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);
    static Tween Scale(Transform& transform, Vector3 scale, float duration);
    static Tween Scale(Transform& transform, float scale, float duration) {
        return Scale(transform, Vector3{scale, scale, scale}, duration);
    }
    // Swings the local scale by the punch and back (see ShakePath::Punch).
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
};

} // namespace engine
