#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

#include <vector>

namespace engine {

class RectTransform;

// Where a block of children sits in the space a layout group gives them.
enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Inner margins of a layout group, in canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
};

// Places the active children of its element (those with a rect transform,
// in sibling order). Children are anchored at the parent's top left. The
// layout runs whenever the element's rectangle is refreshed with its
// children: every layout pass (frame step 3), on a change of the element's
// size, of the group's settings, and on RebuildImmediate.
class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value);
    ChildAlignment GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(ChildAlignment value);

    // Lays out the element and everything below it at once.
    static void RebuildImmediate(RectTransform& root);

    // Places the children; called by the element's rectangle.
    virtual void Arrange() = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("padding", padding);
        v.Field("childAlignment", childAlignment);
    }

protected:
    // Lays the children out again now (after a change of settings).
    void Relayout();
    std::vector<RectTransform*> LayoutChildren() const;
    // The element's own size less the padding.
    Vector2 InnerSize() const;
    // 0, 0.5 or 1: where the block sits along x (from the left) and y (from the top).
    Vector2 AlignmentFraction() const;
    // Puts a child with its top left corner at (left, top) from the top left
    // of the parent's rectangle, with the given size.
    static void PlaceChild(RectTransform& child, const Rect& parent, float left, float top, Vector2 size);
    // The element's own rectangle (empty without one).
    Rect OwnRect() const;

private:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
};

} // namespace engine
