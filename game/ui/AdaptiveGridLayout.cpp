/*
 * Sizes the cells of a grid layout group so that its children fill the rectangle in the chosen
 * number of columns and rows. UpdateLayout does the work, run from Awake, OnEnable and, when the
 * size has changed, LateUpdate.
 */
#include "game/ui/AdaptiveGridLayout.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Rounds up for non-negative counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
} // namespace

void AdaptiveGridLayout::TakeReferences() {
    if (!gridLayoutGroup) gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    // Captured only once, because UpdateLayout writes base plus extra spacing back to the grid;
    // reading it again would add the extra each time.
    if (!baseSpacingInitialized && gridLayoutGroup) {
        baseSpacing = gridLayoutGroup->Spacing();
        baseSpacingInitialized = true;
    }
}

void AdaptiveGridLayout::Awake() {
    TakeReferences();
    UpdateLayout();
}

void AdaptiveGridLayout::OnEnable() { UpdateLayout(); }

void AdaptiveGridLayout::LateUpdate() {
    engine::RectTransform* rect = rectTransform ? rectTransform.Get() : GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 size = rect->Size();
    if ((size - lastSize).SqrMagnitude() >= 1e-10f) UpdateLayout();
}

void AdaptiveGridLayout::UpdateLayout() {
    engine::RectTransform* rect = rectTransform ? rectTransform.Get() : GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::LayoutGroup::RebuildImmediate(*rect);
    const float width = rect->Width();
    const float height = rect->Height();
    if (width <= 0.0f || height <= 0.0f) return;
    TakeReferences();
    // Recorded only for a usable size, so a rectangle that was empty is tried again from
    // LateUpdate.
    lastSize = {width, height};
    engine::GridLayoutGroup* grid = gridLayoutGroup.Get();
    if (!grid) return;

    const int n = rect->GetTransform().ChildCount();
    int c = 1;
    int r = 0;
    switch (fitType) {
    case FitType::Uniform:
        // Seven children give ceil(2.65) = 3 columns and 3 rows; none give one column and zero
        // rows.
        c = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
        r = CeilDiv(n, c);
        break;
    case FitType::FixedColumns:
        c = std::max(1, columns);
        r = CeilDiv(n, c);
        break;
    case FitType::FixedRows:
        r = std::max(1, rows);
        c = CeilDiv(n, r);
        break;
    }

    const engine::Vector2 spacing = baseSpacing + extraSpacing;
    const engine::Padding& margins = grid->GetPadding();
    float w = c > 0 ? (width - margins.left - margins.right - spacing.x * static_cast<float>(c - 1)) / c : 0.0f;
    float h = r > 0 ? (height - margins.top - margins.bottom - spacing.y * static_cast<float>(r - 1)) / r : 0.0f;
    if (cellAspect.x > 0.01f && cellAspect.y > 0.01f) {
        const float aspect = cellAspect.x / cellAspect.y;
        // Shrinks the side that is too long for the aspect. At 2:1, a 100x80 cell becomes 100x50,
        // and 100x40 becomes 80x40.
        if (h >= w / aspect)
            h = w / aspect;
        else
            w = h * aspect;
    }
    grid->SetSpacing(spacing);
    // Margins and gaps larger than the rectangle make the sizes negative, hence the floor at zero.
    grid->SetCellSize({std::max(0.0f, w), std::max(0.0f, h)});
}

} // namespace game
