#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row (horizontal) or a column (vertical), in sibling order,
// with spacing between them. Along the row, force-expand gives each child a
// slot of at least an equal share of the space; child-control sizes the
// child to its slot (otherwise it keeps its size and sits in the slot by the
// alignment). Across the row, child-control with force-expand stretches the
// child over the whole height (width); otherwise it keeps its size, aligned.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value);
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);

    void Arrange() override;

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v.Field("spacing", spacing);
        v.Field("childControlWidth", childControlWidth);
        v.Field("childControlHeight", childControlHeight);
        v.Field("childForceExpandWidth", childForceExpandWidth);
        v.Field("childForceExpandHeight", childForceExpandHeight);
    }

protected:
    explicit LinearLayoutGroup(bool vertical_) : vertical(vertical_) {}

private:
    bool vertical;
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
};

} // namespace engine
