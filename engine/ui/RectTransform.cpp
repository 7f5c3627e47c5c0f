/*
 * Turns anchors, pivot, size delta and anchored position into a size and a local transform
 * position, and passes changes down the tree. The setters for these values end in Changed, which
 * refreshes this element; Refresh and RefreshFrom call Place, then RefreshChildren runs the layout
 * group and places the children against the new rectangle. The transform can also be moved
 * directly, so SyncFromTransform must fold such a move into the anchored position before that is
 * read or replaced. A root element gets its size from SetRootRect instead of from anchors.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin = value;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax = value;
    Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Without this, a pending direct move would be added to the new value when Place synchronises.
    SyncFromTransform();
    anchoredPosition = value;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Changed();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // OffsetMin also synchronises the anchored position. With pivot 0.5, size delta 100 and
    // position 0, moving the lower offset from -50 to -30 gives size delta 80 and position 10,
    // which leaves the upper offset at 50.
    const Vector2 change = value - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += Vector2::Scale(change, Vector2::One() - pivot);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    sizeDelta += change;
    anchoredPosition += Vector2::Scale(change, pivot);
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float newSize) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const Rect parent = ParentRect() ? ParentRect()->GetRect() : Rect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    // Inverts Place's size formula: anchors 0 to 1 in a parent of 300 span 300, so a new size of
    // 200 needs a size delta of -100. Without a parent the span is 0.
    const float span = ((i == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y)) * parentSize;
    (i == 0 ? sizeDelta.x : sizeDelta.y) = newSize - span;
    Changed();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.XMin(), r.YMin(), 0.0f}), t.TransformPoint({r.XMin(), r.YMax(), 0.0f}),
            t.TransformPoint({r.XMax(), r.YMax(), 0.0f}), t.TransformPoint({r.XMax(), r.YMin(), 0.0f})};
}

// World x and y serve as screen pixels; for a rotated element this is the upright box around its
// corners.
Rect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (const Vector3& c : corners) {
        xmin = std::min(xmin, c.x);
        xmax = std::max(xmax, c.x);
        ymin = std::min(ymin, c.y);
        ymax = std::max(ymax, c.y);
    }
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}

bool RectTransform::ScreenPointToWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const {
    const Transform& t = GetTransform();
    const Vector3 normal = t.Rotation() * Vector3::Forward();
    // An element seen edge on is parallel to the ray along z, so there is no single meeting point;
    // worldPoint is left as it was.
    if (std::fabs(normal.z) < 1e-6f) return false;
    const Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    const float along = Vector3::Dot(t.Position() - origin, normal) / normal.z;
    worldPoint = origin + Vector3::Forward() * along;
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    // An element scaled flat has no inside: the inverse of its matrix is
    // zero, which would put every point at its pivot.
    const Vector3 scale = GetTransform().LossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    Vector3 world;
    if (!ScreenPointToWorldPoint(screenPoint, world)) return false;
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local)) return false;
    const Rect r = GetRect();
    // Tested in local space, so rotation and scale are respected; edges count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

void RectTransform::Changed() {
    Refresh();
    // A layout group above places this element by its size: lay it out again
    // at the next pass (the element and everything below it are up to date).
    RectTransform* parent = ParentRect();
    if (!parent) return;
    const LayoutGroup* layout = parent->GetParts().layout;
    if (!layout || !layout->IsActiveAndEnabled()) return;
    for (Transform* t = &parent->GetTransform(); t; t = t->Parent())
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) canvas->MarkLayoutDirty();
}

RectTransform* RectTransform::ParentRect() const {
    // Looks at the direct parent only: under a parent without a RectTransform, Refresh places the
    // element against a default Rect.
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SyncFromTransform() const {
    // Before the first placement there is no written position to compare with, and a root's
    // position is not derived from anchors.
    if (!placed || isRoot) return;
    const Vector3 local = GetTransform().LocalPosition();
    const Vector2 current{local.x, local.y};
    if (current != lastWritten) {
        // Written 10, found 15: the anchored position grows by 5, and recording 15 keeps the move
        // from being added twice.
        anchoredPosition += current - lastWritten;
        lastWritten = current;
    }
}

bool RectTransform::Place(const Rect& parentRect) {
    SyncFromTransform();
    isRoot = false;
    const Vector2 lower = parentRect.Position() + Vector2::Scale(parentRect.Size(), anchorMin);
    const Vector2 upper = parentRect.Position() + Vector2::Scale(parentRect.Size(), anchorMax);
    // A parent from -100 to 100 with anchors 0 and 1 and size delta -20 gives a size of 180.
    size = upper - lower + sizeDelta;
    lastReference = lower + Vector2::Scale(upper - lower, pivot);
    const Vector2 position = lastReference + anchoredPosition;
    Transform& t = GetTransform();
    const Vector3 local = t.LocalPosition();
    // Writes only on a difference, and keeps z, which anchors do not govern.
    if (!placed || local.x != position.x || local.y != position.y)
        t.SetLocalPosition({position.x, position.y, local.z});
    lastWritten = position;
    placed = true;
    const Rect now = GetRect();
    // Tells whether the space for children changed, not whether the element moved.
    const bool changed = now != lastRect;
    lastRect = now;
    return changed;
}

// Does not visit the children; Refresh treats a root as unchanged, so only forceChildren reaches
// them.
void RectTransform::SetRootRect(Vector2 rootSize, Vector3 position, float scale) {
    isRoot = true;
    placed = true;
    size = rootSize;
    sizeDelta = rootSize;
    Transform& t = GetTransform();
    if (t.LocalPosition() != position) t.SetLocalPosition(position);
    if (t.LocalScale() != Vector3{scale, scale, 1.0f}) t.SetLocalScale({scale, scale, 1.0f});
    if (!(t.LocalRotation() == Quaternion::Identity())) t.SetLocalRotation(Quaternion::Identity());
    lastWritten = {position.x, position.y};
    lastRect = GetRect();
}

void RectTransform::Refresh(bool forceChildren) {
    bool changed = false;
    if (!isRoot) {
        const RectTransform* parent = ParentRect();
        changed = Place(parent ? parent->GetRect() : Rect());
    }
    if (changed || forceChildren) RefreshChildren(forceChildren);
}

void RectTransform::RefreshFrom(const Rect& parentRect, bool force) {
    const bool changed = Place(parentRect);
    if (changed || force) RefreshChildren(force);
}

void RectTransform::RefreshChildren(bool force) {
    const Parts& own = GetParts();
    // Runs first, because PlaceChild rewrites the anchors, sizes and positions that the loop then
    // works from.
    if (own.layout && own.layout->IsActiveAndEnabled()) own.layout->Arrange();
    const Rect rect = GetRect();
    // Inactive children, which LayoutChildren skips, are still placed by their own anchors.
    for (RectTransform* child : GetParts().children) child->RefreshFrom(rect, force);
}

const RectTransform::Parts& RectTransform::GetParts() const {
    // The cache holds raw pointers and is valid only while StructureCount stands still, so that
    // count must move whenever components or children here change.
    const uint32_t now = GetTransform().StructureCount();
    if (partsBuilt && partsAt == now) return parts;
    partsBuilt = true;
    partsAt = now;
    parts = Parts{};
    for (Component* component : GetGameObject().Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            parts.graphics.push_back(graphic);
        } else if (auto* group = dynamic_cast<ElementGroup*>(component)) {
            parts.groups.push_back(group);
        } else if (auto* layout = dynamic_cast<LayoutGroup*>(component)) {
            if (!parts.layout) parts.layout = layout;
        } else if (auto* canvas = dynamic_cast<Canvas*>(component)) {
            parts.canvas = canvas;
        } else if (auto* mask = dynamic_cast<RectMask*>(component)) {
            if (!parts.mask) parts.mask = mask;
        }
    }
    for (Transform* child : GetTransform().Children()) {
        // A child without a RectTransform is left out, so refreshes stop there.
        if (auto* rect = child->GetGameObject().GetComponent<RectTransform>()) parts.children.push_back(rect);
    }
    return parts;
}

} // namespace engine
