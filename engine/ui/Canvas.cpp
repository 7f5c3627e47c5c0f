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
    Walk(GetGameObject(), WalkState{}, true);
}

void Canvas::Walk(GameObject& object, WalkState state, bool isRoot) {
    if (!object.ActiveSelf()) return;
    const auto& components = object.Components();
    bool masks = false;
    for (Component* component : components) {
        if (!component->IsEnabled()) continue;
        if (!isRoot && dynamic_cast<Canvas*>(component)) return;
        if (auto* group = dynamic_cast<ElementGroup*>(component)) {
            ElementGroup::Effect effect{state.alpha, true, state.blocksRaycasts};
            group->Apply(effect);
            state.alpha = effect.alpha;
            state.blocksRaycasts = effect.blocksRaycasts;
        } else if (dynamic_cast<RectMask*>(component)) {
            masks = true;
        }
    }
    for (Component* component : components) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic && graphic->IsEnabled())
            elements.push_back({graphic, state.alpha, state.blocksRaycasts, state.clipped, state.clip});
    }
    if (masks) {
        if (auto* rect = object.GetComponent<RectTransform>()) {
            const Rect bounds = rect->ScreenRect();
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    for (Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), state, false);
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
        const auto corners = graphic.GetRectTransform().WorldCorners();
        for (size_t i = 0; i < 4; ++i) item.corners[i] = {corners[i].x, corners[i].y};
        item.bounds = graphic.GetRectTransform().ScreenRect();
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
        if (element.graphic->GetRectTransform().ContainsScreenPoint(screenPoint)) hits.push_back({element.graphic, this});
    }
}

} // namespace engine
