#include "engine/tween/Tweens.h"

#include "engine/object/Object.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenManager& Tweens::Manager() {
    Runtime& runtime = Runtime::Current();
    TweenSystem* system = runtime.GetSystem<TweenSystem>();
    if (!system) system = &runtime.AddSystem<TweenSystem>();
    return system->Manager();
}

int Tweens::Kill(const Object* target, bool complete) {
    return Manager().KillTarget(static_cast<const void*>(target), complete);
}

} // namespace engine
