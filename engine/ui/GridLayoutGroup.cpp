/*
 * Works out a column count, derives the rows from it, and places the children as one aligned
 * block. The setters store a value and lay out again at once.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 value) {
    cellSize = value;
    Relayout();
}

void GridLayoutGroup::SetSpacing(Vector2 value) {
    spacing = value;
    Relayout();
}

void GridLayoutGroup::SetConstraint(GridConstraint value) {
    constraint = value;
    Relayout();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    constraintCount = std::max(1, value);
    Relayout();
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const Rect parent = OwnRect();
    const int count = static_cast<int>(children.size());
    const Vector2 inner = InnerSize();
    // Loaded fields bypass the setter, so the minimum is applied here too; it also prevents a
    // division by zero.
    const int fixed = std::max(1, constraintCount);
    int columns;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        columns = (count + fixed - 1) / fixed;
    } else {
        const float step = cellSize.x + spacing.x;
        // The last column needs no spacing after it, hence the extra one added to the width: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps a
        // rounding error from costing a column.
        columns = step > 0.0f ? static_cast<int>(std::floor((inner.x + spacing.x) / step + 0.001f)) : count;
        columns = std::max(1, columns);
    }
    // Two children with room for five are aligned as a block of two.
    columns = std::clamp(columns, 1, count);
    const int rows = (count + columns - 1) / columns;

    const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vector2 align = AlignmentFraction();
    const float left = GetPadding().left + (inner.x - block.x) * align.x;
    const float top = GetPadding().top + (inner.y - block.y) * align.y;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        PlaceChild(*children[static_cast<size_t>(i)], parent, left + column * (cellSize.x + spacing.x),
                   top + row * (cellSize.y + spacing.y), cellSize);
    }
}

} // namespace engine
