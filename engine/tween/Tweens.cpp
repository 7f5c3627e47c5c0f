/*
 * Forwards the static tween calls to the manager of the installed TweenSystem, looked up on each
 * call.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Object.h"
#include "engine/core/Installed.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenManager& Tweens::Manager() {
    return Installed<TweenSystem>::Require().Manager();
}

int Tweens::Kill(const Object* target, bool complete) {
    return Manager().KillTarget(static_cast<const void*>(target), complete);
}

} // namespace engine
