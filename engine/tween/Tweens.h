#pragma once

#include "engine/tween/TweenManager.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

// The current runtime's tween manager (see TweenManager and TweenSystem), for
// game code. Shortcuts for transforms are in TransformTweens, for UI elements
// in UiTweens; each sets the component as the tween's target.
class Tweens {
public:
    static TweenManager& Manager();

    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                    T endValue, float duration) {
        return Manager().To<T>(std::move(getter), std::move(setter), endValue, duration);
    }
    static Tween DelayedCall(float seconds, std::function<void()> callback) {
        return Manager().DelayedCall(seconds, std::move(callback));
    }
    static Sequence CreateSequence() { return Manager().CreateSequence(); }

    // Kills the tweens whose target is the object or component (set through
    // SetTarget with a Ref, as every shortcut does). Returns how many.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false) { Manager().KillAll(complete); }
};

} // namespace engine
