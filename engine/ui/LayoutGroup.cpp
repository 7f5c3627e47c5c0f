/*
 * Gives concrete groups their geometry: the children to place, the padded space, the alignment
 * fractions and PlaceChild, which writes a child's anchors, size and position. Setters do not call
 * Arrange themselves but force a refresh of the element's rectangle, which calls it before placing
 * the children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetPadding(const Padding& value) {
    padding = value;
    Relayout();
}

void LayoutGroup::SetChildAlignment(ChildAlignment value) {
    childAlignment = value;
    Relayout();
}

void LayoutGroup::RebuildImmediate(RectTransform& root) { root.Refresh(true); }

void LayoutGroup::Relayout() {
    if (!IsActiveAndEnabled()) return;
    if (auto* rect = GetComponent<RectTransform>()) rect->Refresh(true);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return children;
    for (RectTransform* rect : own->GetParts().children) {
        if (!rect->GetGameObject().ActiveSelf()) continue;
        // A child new to the tree has no rectangle until placed once.
        rect->RefreshFrom(own->GetRect(), false);
        children.push_back(rect);
    }
    return children;
}

Vector2 LayoutGroup::InnerSize() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vector2 size = rect ? rect->Size() : Vector2{};
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

Vector2 LayoutGroup::AlignmentFraction() const {
    const int index = static_cast<int>(childAlignment);
    // MiddleRight is 5: column 5 % 3 = 2 gives 1, row 5 / 3 = 1 gives 0.5; this relies on the
    // enum's order.
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

Rect LayoutGroup::OwnRect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->GetRect() : Rect();
}

void LayoutGroup::PlaceChild(RectTransform& child, const Rect& parent, float left, float top, Vector2 size) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // Absorbs any direct move of the transform first; left until RefreshFrom, it would be added to
    // the position set below.
    child.SyncFromTransform();
    // Size (100, 40), a centre pivot, left 10 and top 5 give (60, -25).
    child.anchoredPosition = {left + child.pivot.x * size.x, -top - (1.0f - child.pivot.y) * size.y};
    child.RefreshFrom(parent, false);
}

} // namespace engine
