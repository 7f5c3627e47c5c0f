#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::test::UiBuilder;

namespace {

// A canvas keeps its element list between frames: every change to its tree
// must still show in the next frame's draw list and hit tests.
struct CanvasCache : ::testing::Test {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas("HUD");
    // The screen is 1280 x 720; elements are placed from its centre (640, 360).
    Image* back = UiBuilder::MakeImage(*canvas, "Back", {0, 0}, {400, 200});
    RectTransform* panel = UiBuilder::MakeElement(*canvas, "Panel", {0, 0}, {200, 100});
    Image* button = UiBuilder::MakeImage(*panel, "Button", {0, 0}, {50, 50});

    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (Canvas* c : Runtime::Current().Ui().Canvases())
            for (const UiDrawItem& item : c->DrawList()) names.push_back(item.graphic->GetName());
        return names;
    }
    std::vector<std::string> HitsAt(Vector2 point) {
        std::vector<UiHit> hits;
        Runtime::Current().Ui().Events().RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const UiHit& hit : hits) names.push_back(hit.graphic->GetName());
        return names;
    }
    const UiDrawItem* ItemOf(const Graphic& graphic) {
        for (const UiDrawItem& item : canvas->DrawList())
            if (item.graphic == &graphic) return &item;
        return nullptr;
    }
    using Names = std::vector<std::string>;
};

TEST_F(CanvasCache, NewDestroyedMovedAndReorderedElementsShowInTheNextFrame) {
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Back", "Button"}));
    EXPECT_EQ(HitsAt({640, 360}), (Names{"Button", "Back"}));

    // A new child, then one moved by its rectangle and one moved by its transform.
    Image* badge = UiBuilder::MakeImage(*panel, "Badge", {70, 0}, {20, 20});
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Back", "Button", "Badge"}));
    EXPECT_EQ(HitsAt({710, 360}), (Names{"Badge", "Back"}));
    badge->GetRectTransform().SetAnchoredPosition({-70, 0});
    harness.Step();
    EXPECT_EQ(HitsAt({570, 360}), (Names{"Badge", "Back"}));
    EXPECT_EQ(HitsAt({710, 360}), (Names{"Back"}));
    button->GetTransform().SetLocalPosition({0, 80, 0});
    harness.Step();
    EXPECT_EQ(HitsAt({640, 440}), (Names{"Button", "Back"}));
    EXPECT_FLOAT_EQ(ItemOf(*button)->bounds.y, 415.0f);

    // Sibling order and parents.
    panel->GetTransform().SetAsFirstSibling();
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Button", "Badge", "Back"}));
    EXPECT_EQ(HitsAt({640, 440}), (Names{"Back", "Button"}));
    badge->GetTransform().SetParent(&canvas->GetTransform(), false);
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Button", "Back", "Badge"}));

    // Destroyed: gone once the destroy takes effect at the end of the frame.
    Object::Destroy(&button->GetGameObject());
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Back", "Badge"}));
    EXPECT_EQ(HitsAt({640, 440}), (Names{"Back"}));
    Object::Destroy(badge);  // the graphic alone
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Back"}));
}

TEST_F(CanvasCache, EnablingActivatingGroupsMasksAndCanvasesShowInTheNextFrame) {
    harness.Step();
    // A graphic disabled and enabled, an object deactivated and activated.
    button->SetEnabled(false);
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Back"}));
    EXPECT_EQ(HitsAt({640, 360}), (Names{"Back"}));
    button->SetEnabled(true);
    panel->GetGameObject().SetActive(false);
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Back"}));
    panel->GetGameObject().SetActive(true);
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Back", "Button"}));

    // A group's values are read each frame; a group added later counts too.
    auto* group = panel->GetGameObject().AddComponent<ElementGroup>();
    group->SetAlpha(0.5f);
    harness.Step();
    EXPECT_FLOAT_EQ(ItemOf(*button)->color.a, 0.5f);
    EXPECT_FLOAT_EQ(ItemOf(*back)->color.a, 1.0f);
    group->SetAlpha(0.25f);
    group->SetBlocksRaycasts(false);
    harness.Step();
    EXPECT_FLOAT_EQ(ItemOf(*button)->color.a, 0.25f);
    EXPECT_EQ(HitsAt({640, 360}), (Names{"Back"}));
    group->SetEnabled(false);
    harness.Step();
    EXPECT_FLOAT_EQ(ItemOf(*button)->color.a, 1.0f);
    EXPECT_EQ(HitsAt({640, 360}), (Names{"Button", "Back"}));

    // A mask clips what is below it, following the masking element when it moves.
    panel->SetSizeDelta({20, 20});
    panel->GetGameObject().AddComponent<RectMask>();
    harness.Step();
    EXPECT_TRUE(ItemOf(*button)->clipped);
    EXPECT_EQ(HitsAt({660, 360}), (Names{"Back"}));
    panel->SetAnchoredPosition({20, 0});
    harness.Step();
    EXPECT_FLOAT_EQ(ItemOf(*button)->clipRect.x, 650.0f);
    EXPECT_EQ(HitsAt({640, 360}), (Names{"Back"}));
    EXPECT_EQ(HitsAt({660, 360}), (Names{"Button", "Back"}));

    // The whole canvas disabled and enabled.
    canvas->SetEnabled(false);
    harness.Step();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(HitsAt({660, 360}).empty());
    canvas->SetEnabled(true);
    harness.Step();
    EXPECT_EQ(Drawn(), (Names{"Back", "Button"}));
    EXPECT_EQ(HitsAt({660, 360}), (Names{"Button", "Back"}));

    // A canvas below this one draws its own subtree while it is enabled.
    auto* inner = panel->GetGameObject().AddComponent<Canvas>();
    harness.Step();
    EXPECT_EQ(canvas->DrawList().size(), 1u);
    inner->SetEnabled(false);
    harness.Step();
    EXPECT_EQ(canvas->DrawList().size(), 2u);
}

// Layout runs once per frame at most, and only when something it depends on
// changed: objects made and destroyed elsewhere leave it alone.
TEST_F(CanvasCache, LayoutRunsOnlyWhenItsTreeOrTheScreenChanged) {
    auto* row = panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    Image* second = UiBuilder::MakeImage(*panel, "Second", {}, {30, 30});
    harness.Step();
    const int passes = canvas->LayoutPassCount();
    // Left to right from the panel's left edge (540).
    EXPECT_FLOAT_EQ(ItemOf(*second)->bounds.x, 590.0f);

    for (int i = 0; i < 3; ++i) {
        Object::Destroy(GameObject::Create("Unrelated"));
        harness.Step();
    }
    EXPECT_EQ(canvas->LayoutPassCount(), passes);

    // A child's size, which the row places by, lays the row out again.
    button->GetRectTransform().SetSizeDelta({80, 50});
    harness.Step();
    EXPECT_EQ(canvas->LayoutPassCount(), passes + 1);
    EXPECT_FLOAT_EQ(ItemOf(*second)->bounds.x, 620.0f);

    // A new screen size.
    harness.GetRuntime().GetDevice().Display().OnResize(1000, 500);
    harness.Step();
    EXPECT_EQ(canvas->LayoutPassCount(), passes + 2);
    EXPECT_FLOAT_EQ(ItemOf(*back)->bounds.x, 300.0f);
}

} // namespace
