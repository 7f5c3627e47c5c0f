#pragma once

#include "engine/object/Ref.h"
#include "game/util/ReleaseSceneObject.h"

#include <vector>

namespace game {

// Scene objects handed out together: the templates themselves or instances
// made from them.
template <class T>
struct PackHandle {
    std::vector<engine::Ref<T>> Objects;
    bool isTemplateObject = false;

    void ReleaseHandle() {}
    // Deactivates every object; instances are also destroyed, templates never.
    void ReleaseAndDestroy() {
        for (const engine::Ref<T>& element : Objects) {
            if (!element) continue;
            ReleaseSceneObject(element->GetGameObject(), isTemplateObject);
        }
    }
};

} // namespace game
