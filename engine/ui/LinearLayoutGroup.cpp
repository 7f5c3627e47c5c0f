/*
 * Places a row or a column with one routine, by indexing widths and heights as axis 0 and 1.
 * Arrange first works out a slot per child along the main axis, then aligns the whole block, then
 * sizes each child and puts it in its slot through PlaceChild. The setters lay out again only when
 * a value differs.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

#define OFFROAD_LINEAR_SETTER(NAME, FIELD, TYPE) \
    void LinearLayoutGroup::NAME(TYPE value) {   \
        if (FIELD == value) return;              \
        FIELD = value;                           \
        Relayout();                              \
    }
OFFROAD_LINEAR_SETTER(SetSpacing, spacing, float)
OFFROAD_LINEAR_SETTER(SetChildControlWidth, childControlWidth, bool)
OFFROAD_LINEAR_SETTER(SetChildControlHeight, childControlHeight, bool)
OFFROAD_LINEAR_SETTER(SetChildForceExpandWidth, childForceExpandWidth, bool)
OFFROAD_LINEAR_SETTER(SetChildForceExpandHeight, childForceExpandHeight, bool)
#undef OFFROAD_LINEAR_SETTER

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const Rect parent = OwnRect();
    const int main = vertical ? 1 : 0;
    const int cross = 1 - main;
    const Vector2 inner = InnerSize();
    const Vector2 align = AlignmentFraction();
    const float available[2] = {inner.x, inner.y};
    const float alignAt[2] = {align.x, align.y};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    auto axis = [](Vector2 v, int i) { return i == 0 ? v.x : v.y; };

    const float count = static_cast<float>(children.size());
    // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each.
    const float share = (available[main] - spacing * (count - 1.0f)) / count;
    std::vector<float> slots;
    slots.reserve(children.size());
    float total = spacing * (count - 1.0f);
    for (RectTransform* child : children) {
        const float own = axis(child->Size(), main);
        // Sizes 50, 50 and 150 then make slots of 100, 100 and 150, so a large child can push the
        // total past the available space.
        const float slot = expand[main] ? std::max(own, share) : own;
        slots.push_back(slot);
        total += slot;
    }

    // The total is then 370: centred, the block starts at -25 and overflows both ends equally.
    float along = (available[main] - total) * alignAt[main];
    const Padding& pad = GetPadding();
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float ownMain = axis(child.Size(), main);
        const float ownCross = axis(child.Size(), cross);
        const float sizeMain = control[main] ? slots[i] : ownMain;
        const float sizeCross = control[cross] && expand[cross] ? available[cross] : ownCross;
        // Zero when the child fills its slot; a centred 50 in a slot of 100 starts at 25.
        const float inSlot = (slots[i] - sizeMain) * alignAt[main];
        const float acrossAt = (available[cross] - sizeCross) * alignAt[cross];
        const float mainAt = along + inSlot;
        if (vertical) {
            PlaceChild(child, parent, pad.left + acrossAt, pad.top + mainAt, {sizeCross, sizeMain});
        } else {
            PlaceChild(child, parent, pad.left + mainAt, pad.top + acrossAt, {sizeMain, sizeCross});
        }
        // Advances by the slot, not the child's size, so a smaller child leaves its slot's spare
        // room empty.
        along += slots[i] + spacing;
    }
}

} // namespace engine
