#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class ElementGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI elements on the current runtime's manager, each targeting the
// component it moves: Tweens::Kill(&component) stops them, and they die
// quietly when the component is destroyed.
class UiTweens {
public:
    // An element group's alpha.
    static Tween Fade(ElementGroup& group, float alpha, float duration);
    // A graphic's (image's, label's) colour alpha, or its whole colour.
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween ColorTo(Graphic& graphic, Color color, float duration);
    static Tween FillAmount(Image& image, float amount, float duration);
    static Tween AnchoredPosition(RectTransform& rect, Vector2 position, float duration);
    // Both anchors at once.
    static Tween Anchors(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, float duration);
};

} // namespace engine
