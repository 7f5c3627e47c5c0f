#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    const float xmin = std::max(a.XMin(), b.XMin());
    const float ymin = std::max(a.YMin(), b.YMin());
    const float xmax = std::max(xmin, std::min(a.XMax(), b.XMax()));
    const float ymax = std::max(ymin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}
} // namespace

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || width <= 0.0f || height <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(width / referenceResolution.x);
    const float logHeight = std::log2(height / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectTransform& Canvas::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = GetGameObject().AddComponent<RectTransform>();
    return *rect;
}

void Canvas::Awake() { GetRectTransform(); }

void Canvas::OnEnable() {
    UiSystem::Current().AddCanvas(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::CurrentOrNull()) ui->RemoveCanvas(this);
}

void Canvas::UpdateLayout() {
    const float scale = ScaleFactor();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    RectTransform& rect = GetRectTransform();
    rect.SetRootRect({width / scale, height / scale}, {width * 0.5f, height * 0.5f, 0.0f}, scale);
    rect.RefreshChildren(true);
}

void Canvas::Collect() {
    elements.clear();
    Walk(GetRectTransform(), WalkState{}, true);
}

void Canvas::Walk(RectTransform& rect, WalkState state, bool isRoot) {
    if (!rect.GetGameObject().ActiveSelf()) return;
    const RectTransform::Parts& parts = rect.GetParts();
    // A canvas below this one draws its own subtree.
    if (!isRoot && parts.canvas && parts.canvas->IsEnabled()) return;
    for (ElementGroup* group : parts.groups) {
        if (!group->IsEnabled()) continue;
        ElementGroup::Effect effect{state.alpha, true, state.blocksRaycasts};
        group->Apply(effect);
        state.alpha = effect.alpha;
        state.blocksRaycasts = effect.blocksRaycasts;
    }
    for (Graphic* graphic : parts.graphics) {
        if (graphic->IsEnabled())
            elements.push_back({graphic, &rect, state.alpha, state.blocksRaycasts, state.clipped, state.clip});
    }
    if (parts.mask && parts.mask->IsEnabled()) {
        const Rect bounds = rect.ScreenRect();
        state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }
    for (RectTransform* child : parts.children) Walk(*child, state, false);
}

const std::vector<UiDrawItem>& Canvas::DrawList() {
    UpdateLayout();
    Collect();
    drawList.clear();
    drawList.reserve(elements.size());
    for (const Element& element : elements) {
        const Graphic& graphic = *element.graphic;
        UiDrawItem item;
        item.graphic = &graphic;
        const auto corners = element.rect->WorldCorners();
        for (size_t i = 0; i < 4; ++i) item.corners[i] = {corners[i].x, corners[i].y};
        item.bounds = element.rect->ScreenRect();
        item.color = graphic.GetColor() * graphic.Tint();
        item.color.a *= element.alpha;
        item.clipped = element.clipped;
        item.clipRect = element.clip;
        graphic.FillDrawItem(item);
        drawList.push_back(item);
    }
    return drawList;
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<UiHit>& hits) {
    if (!IsActiveAndEnabled()) return;
    Collect();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Element& element = *it;
        if (!element.blocksRaycasts || !element.graphic->RaycastTarget()) continue;
        if (element.clipped && !(screenPoint.x >= element.clip.XMin() && screenPoint.x <= element.clip.XMax() &&
                                 screenPoint.y >= element.clip.YMin() && screenPoint.y <= element.clip.YMax()))
            continue;
        if (element.rect->ContainsScreenPoint(screenPoint)) hits.push_back({element.graphic, this});
    }
}

} // namespace engine
