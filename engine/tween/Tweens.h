#pragma once

#include "engine/object/Ref.h"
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
    // A value of a component read with get(component) and written with
    // set(component, value), the component as the target. The getter and setter
    // hold a plain pointer: the target's liveness check runs before either.
    template <TweenValue T, class C, class Get, class Set>
    static Tween On(C& component, Get get, Set set, T endValue, float duration) {
        C* c = &component;
        return To<T>([c, get] { return static_cast<T>(get(*c)); }, [c, set](T v) { set(*c, v); }, endValue, duration)
            .SetTarget(Ref<C>(c));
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
