/*
 * Checks how anchors, pivot, offsets, canvas scale and the transform combine into a rectangle on
 * the screen, and how screen points map back into an element. Elements hang under a canvas on a
 * 1280 x 720 screen whose origin is the bottom left with y upward. Setters on an element show in
 * the next read, whereas a new display size needs a stepped frame first.
 */
#include "engine/device/Device.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using engine::test::UiBuilder;

namespace {

// Compares within a tolerance because the values pass through float transforms and seldom come out
// exact.
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// One row of the table: the layout inputs and the rectangle they must give.
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect screen;  // on the 1280 x 720 screen
};

} // namespace

TEST(RectTransform, AnchorsPivotAndSizePlaceTheElementOnTheScreen) {
    // The size is the anchor span times the parent size plus sizeDelta, and the pivot point lands
    // on the anchor plus the position. Stretched: 1280 - 20 = 1260 wide. Top left corner: the
    // anchor is (0, 720), the pivot goes to (10, 700), and a height of 50 below it gives y 650.
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {590, 310, 100, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 50}, {10, 650, 200, 50}},
        {"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {1225, 5, 50, 50}},
        {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 30}, {0, 345, 1280, 30}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 40}, {540, 360, 100, 40}},
    };
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = UiBuilder::MakeElement(*canvas, c.name, {}, {});
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.position);
        ExpectRect(rect->ScreenRect(), c.screen);
        EXPECT_TRUE(rect->ContainsScreenPoint(c.screen.Center()));
        // One pixel beyond the top right corner on both axes, just outside.
        EXPECT_FALSE(rect->ContainsScreenPoint({c.screen.XMax() + 1, c.screen.YMax() + 1}));
    }
}

TEST(RectTransform, OffsetsAndAParentResizeCarryDownTheTree) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* panel = UiBuilder::MakeElement(*canvas, "Panel", {}, {400, 200});
    RectTransform* fill = UiBuilder::MakeElement(*panel, "Fill", {}, {});
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetOffsetMin({10, 10});
    fill->SetOffsetMax({-10, -30});
    // Panel spans x 440 to 840 and y 260 to 460. Insets of 10 at the left, bottom and right and 30
    // at the top leave 450 to 830 and 270 to 430.
    ExpectRect(fill->ScreenRect(), {450, 270, 380, 160});
    RectTransform* badge = UiBuilder::MakeElement(*fill, "Badge", {0, 0}, {20, 20});
    badge->SetAnchors({1, 1}, {1, 1});
    // The badge is centred on the top right corner of Fill, (830, 430).
    ExpectRect(badge->ScreenRect(), {820, 420, 20, 20});

    panel->SetSizeDelta({600, 300});
    // Panel now spans x 340 to 940 and y 210 to 510. The insets stay the same, so Fill grows with
    // it, while Badge keeps its size and follows the corner.
    ExpectRect(fill->ScreenRect(), {350, 220, 580, 260});
    ExpectRect(badge->ScreenRect(), {920, 470, 20, 20});
    EXPECT_NEAR(fill->OffsetMin().x, 10.0f, 1e-4f);
    EXPECT_NEAR(fill->OffsetMax().y, -30.0f, 1e-4f);
}

TEST(RectTransform, ScaleWithScreenSizeKeepsTheReferenceResolution) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({640, 360});
    RectTransform* rect = UiBuilder::MakeElement(*canvas, "Box", {10, 0}, {100, 100});
    harness.Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    // The canvas's own rectangle is in reference units about its centre, not in pixels.
    ExpectRect(canvas->GetRectTransform().GetRect(), {-320, -180, 640, 360});
    // Offset and size are both doubled: the centre is at 640 + 2 x 10 = 660 and the width is 200,
    // so x starts at 560.
    ExpectRect(rect->ScreenRect(), {560, 260, 200, 200});

    // Between the width and the height ratios, geometrically.
    canvas->SetReferenceResolution({800, 600});
    canvas->SetMatchWidthOrHeight(0.5f);
    // The ratios are 1280 / 800 = 1.6 and 720 / 600 = 1.2. Their geometric mean is about 1.386; a
    // plain average would be 1.4, well outside the tolerance.
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(1.6f * 1.2f), 1e-5f);
    // A new screen size is taken at the next layout pass.
    canvas->SetMatchWidthOrHeight(0.0f);
    canvas->SetReferenceResolution({640, 360});
    harness.GetRuntime().GetDevice().Display().OnResize(640, 360);
    harness.Step();
    // The screen now equals the reference, so the scale is 1: centre 320 + 10 = 330, left edge
    // 280.
    ExpectRect(rect->ScreenRect(), {280, 130, 100, 100});
}

TEST(RectTransform, ScreenPointsMapThroughRotationAndScale) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* rect = UiBuilder::MakeElement(*canvas, "Dial", {100, 0}, {200, 100});
    rect->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    rect->GetTransform().SetLocalScale({2, 2, 1});
    Vector2 local;
    // The element's centre is at (740, 360); its local +x points up the screen, twice as long.
    ASSERT_TRUE(rect->ScreenPointToLocalPoint({740, 460}, local));
    // 100 pixels from the centre at scale 2 is 50 local units. Only the magnitude is compared, so
    // the check does not depend on the direction of the turn.
    EXPECT_NEAR(std::fabs(local.x), 50.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_TRUE(rect->ContainsScreenPoint({740, 550}));
    // Turned and doubled, the element covers x 640 to 840 and y 160 to 560. Without the turn it
    // would reach x 940 and contain this point.
    EXPECT_FALSE(rect->ContainsScreenPoint({900, 360}));
    // Edge-on to the screen: no point maps.
    rect->GetTransform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    EXPECT_FALSE(rect->ScreenPointToLocalPoint({740, 360}, local));
    EXPECT_FALSE(rect->ContainsScreenPoint({740, 360}));
    // Scaled flat (hidden by a zero scale): no point is inside, not even its pivot.
    rect->GetTransform().SetLocalRotation(Quaternion::Identity());
    rect->GetTransform().SetLocalScale({0, 0, 0});
    for (Vector2 p : {Vector2{740, 360}, Vector2{10, 10}, Vector2{1200, 700}}) EXPECT_FALSE(rect->ContainsScreenPoint(p));
}

TEST(RectTransform, MovingTheTransformIsReadBackAsTheAnchoredPosition) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* rect = UiBuilder::MakeElement(*canvas, "Content", {0, 0}, {100, 100});
    rect->GetTransform().SetPosition({700, 400, 0});
    // The transform takes a screen position here, and the anchor is the screen's centre: 700 - 640
    // = 60 and 400 - 360 = 40.
    EXPECT_NEAR(rect->AnchoredPosition().x, 60.0f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 40.0f, 1e-4f);
    harness.Step();
    // Checked after a frame, so a layout pass must not put the element back where it was built.
    ExpectRect(rect->ScreenRect(), {650, 350, 100, 100});
    // A later parent change keeps the moved anchored position.
    rect->SetAnchors({0, 0}, {0, 0});
    // The same (60, 40) is now measured from the bottom left corner, and half the size is taken
    // off: 10 and -10.
    ExpectRect(rect->ScreenRect(), {10, -10, 100, 100});
}
