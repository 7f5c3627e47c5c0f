#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled row by row from the top left.
// Flexible fits as many columns as the width takes; a fixed column or row
// count sets that many (rows, resp. columns, follow from the child count).
// The block of cells sits in the inner space by the alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value);
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value);
    GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint value);
    int ConstraintCount() const { return constraintCount; }
    // At least 1.
    void SetConstraintCount(int value);

    void Arrange() override;

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v.Field("cellSize", cellSize);
        v.Field("spacing", spacing);
        v.Field("constraint", constraint);
        v.Field("constraintCount", constraintCount);
    }

private:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

} // namespace engine
