/*
 * Gives a graphic's object a rectangle when it lacks one.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    // Covers a call made before Awake has run.
    if (!rect) rect = GetGameObject().AddComponent<RectTransform>();
    return *rect;
}

} // namespace engine
