#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace game {

// Deactivates a handed-out scene object; instances are destroyed too, templates never.
inline void ReleaseSceneObject(engine::GameObject& object, bool isTemplateObject) {
    object.SetActive(false);
    if (!isTemplateObject) engine::Object::Destroy(&object);
}

} // namespace game
