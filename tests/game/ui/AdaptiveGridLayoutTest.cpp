/*
 * Checks how AdaptiveGridLayout works out the cell size and spacing of the GridLayoutGroup on the
 * same object. Page builds a canvas with one padded grid, and its Adapt method adds the children
 * and the adaptive component and runs a first layout. The first test goes through a table of fits,
 * child counts and aspects, with a new engine and page for each row. The second keeps one page and
 * changes it step by step, so its checks depend on the order of the changes.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiTestSupport.h"
#include "game/ui/AdaptiveGridLayout.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::test::UiBuilder;
using game::AdaptiveGridLayout;
using game::FitType;

namespace {

// One row of the table: the inputs and the cell size expected from them. An aspect of (0, 0)
// leaves the cells free to fill the page.
struct GridCase {
    const char* name;
    FitType fit;
    int children;
    Vector2 aspect;
    Vector2 cell;
};

// A 400 x 300 page with margins 10 all round and authored spacing (4, 6).
struct Page {
    // The harness is not used, but asking for it means a page cannot be made before an engine
    // exists.
    explicit Page(test::EngineHarness&) {
        Canvas* canvas = UiBuilder::MakeCanvas();
        rect = UiBuilder::MakeElement(*canvas, "Languages", {}, {400, 300});
        grid = rect->GetGameObject().AddComponent<GridLayoutGroup>();
        grid->SetPadding({10, 10, 10, 10});
        grid->SetSpacing({4, 6});
    }
    // Call it once per page, since each call adds more children and another component. The 4
    // columns and 2 rows are set for every fit, but the uniform cases show them ignored there.
    AdaptiveGridLayout* Adapt(FitType fit, int children, Vector2 aspect) {
        for (int i = 0; i < children; ++i) UiBuilder::MakeElement(*rect, "Language", {}, {10, 10});
        auto* adaptive = rect->GetGameObject().AddComponent<AdaptiveGridLayout>();
        adaptive->fitType = fit;
        adaptive->columns = 4;
        adaptive->rows = 2;
        adaptive->cellAspect = aspect;
        adaptive->UpdateLayout();
        return adaptive;
    }
    RectTransform* rect = nullptr;
    GridLayoutGroup* grid = nullptr;
};

} // namespace

TEST(AdaptiveGridLayout, CellsFillTheRectangleForEachChildCount) {
    const Vector2 off{0, 0};
    // Uniform takes the square root of the count, rounded up, as columns: five children give 3
    // columns and 2 rows. An aspect then shrinks the cell to the largest one of that shape: (1, 2)
    // in 124 x 137 keeps the height and takes 68.5 as width.
    const GridCase cases[] = {
        // 3 columns, 2 rows: (380 - 8) / 3, (280 - 6) / 2.
        {"uniform, five", FitType::Uniform, 5, off, {124, 137}},
        {"uniform, four", FitType::Uniform, 4, off, {188, 137}},
        {"uniform, one", FitType::Uniform, 1, off, {380, 280}},
        // One column and no rows.
        {"uniform, none", FitType::Uniform, 0, off, {380, 0}},
        {"uniform, none, aspect", FitType::Uniform, 0, {1, 1}, {0, 0}},
        {"uniform, five, square cells", FitType::Uniform, 5, {1, 1}, {124, 124}},
        {"uniform, five, wide cells", FitType::Uniform, 5, {2, 1}, {124, 62}},
        {"uniform, five, tall cells", FitType::Uniform, 5, {1, 2}, {68.5f, 137}},
        // 4 columns: (380 - 12) / 4; 3 rows: (280 - 12) / 3.
        {"fixed columns, nine", FitType::FixedColumns, 9, off, {92, 268.0f / 3.0f}},
        // 2 rows, 3 columns.
        {"fixed rows, six", FitType::FixedRows, 6, off, {124, 137}},
        {"fixed rows, none", FitType::FixedRows, 0, {1, 1}, {0, 0}},
        {"fixed rows, none, aspect off", FitType::FixedRows, 0, off, {0, 137}},
        {"aspect off below 0.01", FitType::Uniform, 5, {0.01f, 1}, {124, 137}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness harness;
        Page page(harness);
        page.Adapt(c.fit, c.children, c.aspect);
        EXPECT_NEAR(page.grid->CellSize().x, c.cell.x, 1e-3f);
        EXPECT_NEAR(page.grid->CellSize().y, c.cell.y, 1e-3f);
        EXPECT_EQ(page.grid->Spacing(), Vector2(4, 6));
    }
}

TEST(AdaptiveGridLayout, RepeatedLayoutsKeepTheSpacingAndEmptyPagesChangeNothing) {
    test::EngineHarness harness;
    Page page(harness);
    AdaptiveGridLayout* adaptive = page.Adapt(FitType::Uniform, 4, {0, 0});
    // Inactive children count: four cells, two of them hidden.
    page.rect->GetTransform().GetChild(3)->GetGameObject().SetActive(false);
    // The extra is added to the authored (4, 6), giving (10, 10) however often the layout runs.
    // Adding to the current spacing would give (16, 14) after the second call. The cell width
    // becomes (380 - 10) / 2 = 185.
    adaptive->extraSpacing = {6, 4};
    adaptive->UpdateLayout();
    adaptive->UpdateLayout();
    EXPECT_EQ(page.grid->Spacing(), Vector2(10, 10));
    EXPECT_NEAR(page.grid->CellSize().x, 185.0f, 1e-3f);
    EXPECT_EQ(adaptive->lastSize, Vector2(400, 300));

    // A collapsed page leaves spacing, cell size and the last size alone.
    page.rect->SetSizeDelta({400, 0});
    adaptive->UpdateLayout();
    EXPECT_NEAR(page.grid->CellSize().x, 185.0f, 1e-3f);
    EXPECT_EQ(adaptive->lastSize, Vector2(400, 300));

    // Margins larger than the page give empty cells, not negative ones.
    page.rect->SetSizeDelta({15, 15});
    adaptive->UpdateLayout();
    // The margins take 20 of the 15 units, and the -5 left over is raised to 0.
    EXPECT_EQ(page.grid->CellSize(), Vector2(0, 0));

    // A new size is picked up after the frame's updates.
    page.rect->SetSizeDelta({800, 600});
    // UpdateLayout is not called here; the step alone must notice the new size. The width is (800
    // - 20 - 10) / 2 = 385.
    harness.Step();
    EXPECT_EQ(adaptive->lastSize, Vector2(800, 600));
    EXPECT_NEAR(page.grid->CellSize().x, 385.0f, 1e-3f);
    // The grid placed its children in those cells.
    const Rect first = page.rect->GetTransform().GetChild(0)->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(first.width, 385.0f, 1e-3f);
    // The page is centred on a 1280 wide screen, so its left edge is at (1280 - 800) / 2 = 240,
    // and the margin adds 10.
    EXPECT_NEAR(first.x, 240.0f + 10.0f, 1e-3f);
}
