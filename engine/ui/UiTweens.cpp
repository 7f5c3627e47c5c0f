#include "engine/ui/UiTweens.h"

#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The lambdas hold plain pointers: the target's liveness check runs before
// any getter or setter.

Tween UiTweens::Fade(ElementGroup& group, float alpha, float duration) {
    ElementGroup* g = &group;
    return Tweens::To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration)
        .SetTarget(Ref<ElementGroup>(g));
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration)
        .SetTarget(Ref<Graphic>(g));
}

Tween UiTweens::ColorTo(Graphic& graphic, Color color, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, color, duration)
        .SetTarget(Ref<Graphic>(g));
}

Tween UiTweens::FillAmount(Image& image, float amount, float duration) {
    Image* i = &image;
    return Tweens::To<float>([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount, duration)
        .SetTarget(Ref<Image>(i));
}

Tween UiTweens::AnchoredPosition(RectTransform& rect, Vector2 position, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<Vector2>([r] { return r->AnchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); },
                               position, duration)
        .SetTarget(Ref<RectTransform>(r));
}

Tween UiTweens::Anchors(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<Vector4>(
               [r] {
                   return Vector4{r->AnchorMin().x, r->AnchorMin().y, r->AnchorMax().x, r->AnchorMax().y};
               },
               [r](Vector4 v) { r->SetAnchors({v.x, v.y}, {v.z, v.w}); },
               Vector4{anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}, duration)
        .SetTarget(Ref<RectTransform>(r));
}

} // namespace engine
