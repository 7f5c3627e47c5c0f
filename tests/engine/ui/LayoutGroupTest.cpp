/*
 * Puts layout groups on a 400-unit-wide parent and compares where the children land with
 * rectangles worked out by hand. Row builds the parent and its cells, a test adds and configures a
 * group, and Placed reads the result back from screen rectangles. No frame is stepped in between,
 * so a changed setting has to show in the very next read.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using engine::test::UiBuilder;

namespace {

// Child rectangles relative to the parent's top left, y downward.
std::vector<Rect> Placed(RectTransform& parent) {
    // Screen y grows upward, so the top edges are subtracted to get a downward y. The 400 x 100
    // parent has its top at 410; a child whose top is at 405 gives 5.
    const Rect outer = parent.ScreenRect();
    std::vector<Rect> out;
    for (Transform* child : parent.GetTransform().Children()) {
        // Inactive children are skipped, so indices in the result count active children only.
        if (!child->GetGameObject().ActiveSelf()) continue;
        const Rect r = child->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
        out.push_back({r.x - outer.x, outer.YMax() - r.YMax(), r.width, r.height});
    }
    return out;
}

// Also serves as the start for columns and grids. The harness is not read; asking for it makes the
// caller create one first. The cells all start at the parent's centre, so any spread comes from
// the group.
RectTransform* Row(test::EngineHarness&, int children, Vector2 childSize) {
    Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* parent = UiBuilder::MakeElement(*canvas, "Row", {}, {400, 100});
    for (int i = 0; i < children; ++i) UiBuilder::MakeElement(*parent, "Cell", {}, childSize);
    return parent;
}

} // namespace

TEST(LayoutGroup, RowsAndColumnsPlaceActiveChildrenInOrder) {
    {
        test::EngineHarness harness;
        RectTransform* row = Row(harness, 3, {50, 30});
        auto* group = row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        group->SetChildForceExpandWidth(false);
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(5);
        // Each x is the last one plus the width and the spacing: 10, 10 + 50 + 5 = 65, 65 + 55 =
        // 120.
        EXPECT_EQ(Placed(*row), (std::vector<Rect>{{10, 5, 50, 30}, {65, 5, 50, 30}, {120, 5, 50, 30}}));
        // Centred, an inactive child left out.
        row->GetTransform().GetChild(1)->GetGameObject().SetActive(false);
        group->SetChildAlignment(ChildAlignment::MiddleCenter);
        // Two cells and one gap take 105 of the 380 inside the padding: 10 + (380 - 105) / 2 =
        // 147.5. Vertically, 5 + (90 - 30) / 2 = 35.
        EXPECT_EQ(Placed(*row), (std::vector<Rect>{{147.5f, 35, 50, 30}, {202.5f, 35, 50, 30}}));
        // Child-controlled and expanded: equal shares of the width, full height.
        group->SetChildForceExpandWidth(true);
        group->SetChildControlWidth(true);
        group->SetChildControlHeight(true);
        // The shares are (380 - 5) / 2 = 187.5 wide, and the height is 100 - 5 - 5 = 90.
        EXPECT_EQ(Placed(*row), (std::vector<Rect>{{10, 5, 187.5f, 90}, {202.5f, 5, 187.5f, 90}}));
    }
    {
        test::EngineHarness harness;
        RectTransform* column = Row(harness, 2, {100, 20});
        auto* group = column->GetGameObject().AddComponent<VerticalLayoutGroup>();
        group->SetChildForceExpandHeight(false);
        group->SetChildAlignment(ChildAlignment::LowerRight);
        group->SetSpacing(10);
        // The content is 20 + 10 + 20 = 50 high, so it starts at 50 to end on the lower edge; x is
        // 400 - 100 = 300.
        EXPECT_EQ(Placed(*column), (std::vector<Rect>{{300, 50, 100, 20}, {300, 80, 100, 20}}));
    }
}

TEST(LayoutGroup, GridsFillRowsAndRebuildAtOnce) {
    test::EngineHarness harness;
    RectTransform* page = Row(harness, 4, {10, 10});
    page->SetSizeDelta({400, 400});
    auto* grid = page->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    // 3 columns fit in 400 (3 x 100 + 2 x 10).
    EXPECT_EQ(Placed(*page),
              (std::vector<Rect>{{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 55, 100, 50}}));
    grid->SetConstraint(GridConstraint::FixedRowCount);
    grid->SetConstraintCount(1);
    // One row holds all four cells even though it overflows: the last starts at 3 x 110 = 330 and
    // ends at 430, past the width of 400.
    EXPECT_EQ(Placed(*page).back(), Rect(330, 0, 100, 50));
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(ChildAlignment::UpperCenter);
    // A child added later is placed by an immediate rebuild.
    UiBuilder::MakeElement(*page, "Late", {}, {10, 10});
    LayoutGroup::RebuildImmediate(*page);
    // The fifth child opens the third row: y is 2 x 55 = 110, and two columns take 210, so x is
    // (400 - 210) / 2 = 95.
    EXPECT_EQ(Placed(*page).back(), Rect(95, 110, 100, 50));
}
