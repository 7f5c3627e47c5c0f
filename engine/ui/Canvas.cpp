/*
 * Fits a UI tree to the screen and turns it into a draw list and raycast hits. Layout, the cached
 * element list and the scope states are three stages with their own triggers: layout reruns when
 * one of its recorded inputs differs, the list when the structure count moves, the states on each
 * use. DrawList runs them in that order, because mask clips are read from rectangles that layout
 * has placed. Raycast reuses the same list backwards.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/StoreSystems.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rectangles that don't overlap give a zero-size result, not a negative one: x ranges 0 to 10 and
// 20 to 30 give xmin 20 and xmax max(20, 10) = 20.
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
    // Keeps zero sizes out of the divisions and logarithms below; the negated comparisons also
    // catch a NaN resolution.
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || width <= 0.0f || height <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(width / referenceResolution.x);
    const float logHeight = std::log2(height / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms averages ratios evenly. A 1600x600 screen against 800x600 gives logs
    // 1 and 0, so match 0 yields 2, match 1 yields 1 and match 0.5 yields about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

// Adds the rectangle when it is missing, so even this const call can change the object's
// components.
RectTransform& Canvas::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = GetGameObject().AddComponent<RectTransform>();
    return *rect;
}

void Canvas::Awake() { GetRectTransform(); }

void Canvas::OnEnable() {
    if (UiSystem* ui = SystemOf<UiSystem>(*this)) ui->AddCanvas(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    if (UiSystem* ui = SystemOf<UiSystem>(*this)) ui->RemoveCanvas(this);
}

void Canvas::UpdateLayout() {
    const float scale = ScaleFactor();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    RectTransform& rect = GetRectTransform();
    // The size is in canvas units, the centre in pixels: at scale 2 a 1600 pixel wide screen is
    // 800 units wide, centred on x = 800.
    rect.SetRootRect({width / scale, height / scale}, {width * 0.5f, height * 0.5f, 0.0f}, scale);
    rect.RefreshChildren(true);
    ++layoutPasses;
    // Cleared after the children are refreshed, so a mark set during the pass doesn't ask for
    // another one.
    layoutDirty = false;
    laidOutAt = GetTransform().StructureCount();
    laidOutWidth = Screen::Width();
    laidOutHeight = Screen::Height();
    laidOutScale = scale;
}

void Canvas::UpdateLayoutIfNeeded() {
    // The scale is recomputed for the comparison because the setters for mode, factor, resolution
    // and match don't mark the layout dirty.
    if (layoutDirty || laidOutAt != GetTransform().StructureCount() || laidOutWidth != Screen::Width() ||
        laidOutHeight != Screen::Height() || laidOutScale != ScaleFactor())
        UpdateLayout();
}

void Canvas::Collect() {
    const uint32_t now = GetTransform().StructureCount();
    if (collected && collectedAt == now) return;
    elements.clear();
    scopes.clear();
    Walk(GetRectTransform(), -1, true);
    // The walk itself may add a missing rectangle: take the count after it.
    collected = true;
    collectedAt = GetTransform().StructureCount();
}

// Visits parents before children and siblings in order, which is the draw order. The scope index
// is passed by value, so a scope opened here reaches this subtree but not the siblings.
void Canvas::Walk(RectTransform& rect, int scope, bool isRoot) {
    if (!rect.GetGameObject().ActiveSelf()) return;
    const RectTransform::Parts& parts = rect.GetParts();
    // A canvas below this one draws its own subtree.
    if (!isRoot && parts.canvas && parts.canvas->IsEnabled()) return;
    // One scope stands for all groups of the object, so the first enabled one is enough;
    // EvaluateScopes applies the rest.
    for (ElementGroup* group : parts.groups) {
        if (!group->IsEnabled()) continue;
        scopes.push_back({scope, &rect, false});
        scope = static_cast<int>(scopes.size()) - 1;
        break;
    }
    for (Graphic* graphic : parts.graphics) {
        if (graphic->IsEnabled()) elements.push_back({graphic, &rect, scope});
    }
    // Opened after the object's own graphics are listed, so the mask clips its descendants but not
    // those graphics.
    if (parts.mask && parts.mask->IsEnabled()) {
        scopes.push_back({scope, &rect, true});
        scope = static_cast<int>(scopes.size()) - 1;
    }
    for (RectTransform* child : parts.children) Walk(*child, scope, false);
}

void Canvas::EvaluateScopes() {
    scopeStates.resize(scopes.size());
    for (size_t i = 0; i < scopes.size(); ++i) {
        const Scope& scope = scopes[i];
        // Walk pushes a parent scope before its children, so the parent's state is already worked
        // out in this single forward pass.
        ScopeState state = scope.parent >= 0 ? scopeStates[static_cast<size_t>(scope.parent)] : ScopeState{};
        if (scope.mask) {
            const Rect bounds = scope.rect->ScreenRect();
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        } else {
            for (ElementGroup* group : scope.rect->GetParts().groups) {
                if (!group->IsEnabled()) continue;
                ElementGroup::Effect effect{state.alpha, true, state.blocksRaycasts};
                group->Apply(effect);
                state.alpha = effect.alpha;
                state.blocksRaycasts = effect.blocksRaycasts;
            }
        }
        scopeStates[i] = state;
    }
}

const Canvas::ScopeState& Canvas::StateOf(const Element& element) const {
    // An element outside every scope gets the defaults: full alpha, raycasts on, no clip.
    static const ScopeState none;
    return element.scope >= 0 ? scopeStates[static_cast<size_t>(element.scope)] : none;
}

const std::vector<UiDrawItem>& Canvas::DrawList() {
    UpdateLayoutIfNeeded();
    Collect();
    EvaluateScopes();
    drawList.clear();
    drawList.reserve(elements.size());
    for (const Element& element : elements) {
        const Graphic& graphic = *element.graphic;
        const ScopeState& state = StateOf(element);
        UiDrawItem item;
        item.graphic = &graphic;
        const auto corners = element.rect->WorldCorners();
        float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
        for (size_t i = 0; i < 4; ++i) {
            item.corners[i] = {corners[i].x, corners[i].y};
            xmin = std::min(xmin, corners[i].x);
            xmax = std::max(xmax, corners[i].x);
            ymin = std::min(ymin, corners[i].y);
            ymax = std::max(ymax, corners[i].y);
        }
        // As ScreenRect(), from the corners already in hand.
        item.bounds = Rect::MinMax(xmin, ymin, xmax, ymax);
        item.color = graphic.GetColor() * graphic.Tint();
        // Group alpha multiplies the graphic's own: a colour alpha of 0.5 under a state alpha of
        // 0.5 gives 0.25.
        item.color.a *= state.alpha;
        item.clipped = state.clipped;
        item.clipRect = state.clip;
        graphic.FillDrawItem(item);
        drawList.push_back(item);
    }
    return drawList;
}

// Requests no layout pass itself, and appends to hits without clearing it.
void Canvas::Raycast(Vector2 screenPoint, std::vector<UiHit>& hits) {
    if (!IsActiveAndEnabled()) return;
    Collect();
    EvaluateScopes();
    // Later elements draw on top, so walking backwards puts the topmost hit first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Element& element = *it;
        const ScopeState& state = StateOf(element);
        if (!state.blocksRaycasts || !element.graphic->RaycastTarget()) continue;
        if (state.clipped && !(screenPoint.x >= state.clip.XMin() && screenPoint.x <= state.clip.XMax() &&
                               screenPoint.y >= state.clip.YMin() && screenPoint.y <= state.clip.YMax()))
            continue;
        if (element.rect->ContainsScreenPoint(screenPoint)) hits.push_back({element.graphic, this});
    }
}

} // namespace engine
