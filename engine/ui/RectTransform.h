#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class RectAxis { Horizontal, Vertical };

// The rectangle of a UI element, placed in its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (a fraction of its own size), an
// anchored position (pivot from the anchor reference point) and a size delta
// (size beyond the anchors' span). It drives the x and y of the object's
// local position; rotation, scale and z stay the transform's own, so world
// corners follow the whole transform chain. On a screen-space canvas world
// units are screen pixels (origin bottom left).
//
// Setters update the element (and, when its rectangle changed, the elements
// below it) at once; a change of parent is picked up by the next layout pass
// (frame step 3, Canvas::UpdateLayout or LayoutGroup::RebuildImmediate).
// Moving the transform itself (a tween of the position, a world-space move)
// is read back into the anchored position.
class Canvas;
class ElementGroup;
class Graphic;
class LayoutGroup;
class RectMask;

class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The lower left and upper right corners relative to their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // In the element's own space: the pivot at the origin.
    Rect GetRect() const { return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y); }
    Vector2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }

    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    // The x/y bounds of the world corners (screen pixels on a screen-space canvas).
    Rect ScreenRect() const;
    // Where the screen point's ray (along +z) meets the element's plane, in its
    // own space; false when the plane is edge-on to the screen.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ScreenPointToWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The rectangle of the parent object, or null.
    RectTransform* ParentRect() const;
    // Recomputes the element from its parent's rectangle, and the elements
    // below it when its own rectangle changed (or always, when forced).
    void Refresh(bool forceChildren = false);

    // The UI parts of the object and its children with rectangles (in
    // sibling order), looked up once and kept until the makeup of the
    // object or of its subtree changes (Transform::StructureCount).
    struct Parts {
        std::vector<RectTransform*> children;
        std::vector<Graphic*> graphics;
        std::vector<ElementGroup*> groups;
        LayoutGroup* layout = nullptr;
        Canvas* canvas = nullptr;
        RectMask* mask = nullptr;
    };
    const Parts& GetParts() const;

    template <class V>
    void Fields(V& v) {
        v.Field("anchorMin", anchorMin);
        v.Field("anchorMax", anchorMax);
        v.Field("pivot", pivot);
        v.Field("anchoredPosition", anchoredPosition);
        v.Field("sizeDelta", sizeDelta);
    }

private:
    friend class Canvas;
    friend class LayoutGroup;

    // Takes in a move of the transform made behind the element's back.
    void SyncFromTransform() const;
    // Places the element in the given parent rectangle; true when its own
    // rectangle (size or pivot offset) changed.
    bool Place(const Rect& parentRect);
    // A root element: the rectangle is set directly (canvases).
    void SetRootRect(Vector2 rootSize, Vector3 position, float scale);
    void RefreshChildren(bool force);
    void RefreshFrom(const Rect& parentRect, bool force);
    // After a setter: refreshes, and tells the canvases above when a parent's
    // layout group places this element.
    void Changed();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    mutable Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 size;
    Rect lastRect;
    mutable Vector2 lastWritten;
    Vector2 lastReference;
    mutable bool placed = false;
    bool isRoot = false;
    mutable Parts parts;
    mutable uint32_t partsAt = 0;
    mutable bool partsBuilt = false;
};

} // namespace engine
