#pragma once

#include "engine/object/Ref.h"
#include "game/util/ReleaseSceneObject.h"

namespace game {

// One scene object handed out: a template or an instance made from it.
template <class T>
struct PIHandle {
    bool isTemplateObject = false;
    engine::Ref<T> Obj;

    void ReleaseHandle() {}
    // Deactivates the object and, unless it is a template, destroys it.
    void ReleaseAndDestroy() {
        if (!Obj) return;
        ReleaseSceneObject(Obj->GetGameObject(), isTemplateObject);
    }
};

} // namespace game
