/*
 * Builds tweens over UI components by handing Tweens::On a target, a getter, a setter, an end
 * value and a duration, and returns the Tween that call gives back. The lambdas capture nothing
 * and work only on the component passed to them, so they hold no reference of their own to the
 * target.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween UiTweens::Fade(ElementGroup& group, float alpha, float duration) {
    return Tweens::On<float>(
        group, [](ElementGroup& g) { return g.Alpha(); }, [](ElementGroup& g, float a) { g.SetAlpha(a); }, alpha,
        duration);
}

// Writes the alpha alone, while ColorTo writes the whole colour, so both running on one graphic
// would compete for its alpha.
Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Tweens::On<float>(
        graphic, [](Graphic& g) { return g.Alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); }, alpha, duration);
}

Tween UiTweens::ColorTo(Graphic& graphic, Color color, float duration) {
    return Tweens::On<Color>(
        graphic, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color c) { g.SetColor(c); }, color,
        duration);
}

Tween UiTweens::FillAmount(Image& image, float amount, float duration) {
    return Tweens::On<float>(
        image, [](Image& i) { return i.FillAmount(); }, [](Image& i, float f) { i.SetFillAmount(f); }, amount,
        duration);
}

Tween UiTweens::AnchoredPosition(RectTransform& rect, Vector2 position, float duration) {
    return Tweens::On<Vector2>(
        rect, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); }, position, duration);
}

// Packs both corners into one Vector4, min in x and y, max in z and w, so SetAnchors gets the pair
// in one call. Getter, setter and end value must agree on that packing.
Tween UiTweens::Anchors(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, float duration) {
    return Tweens::On<Vector4>(
        rect,
        [](RectTransform& r) { return Vector4{r.AnchorMin().x, r.AnchorMin().y, r.AnchorMax().x, r.AnchorMax().y}; },
        [](RectTransform& r, Vector4 v) { r.SetAnchors({v.x, v.y}, {v.z, v.w}); },
        Vector4{anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}, duration);
}

} // namespace engine
