/*
 * Loads a small HUD from JSON and follows it through layout, the canvas's draw list and a click,
 * then checks how sprite names are resolved when they are wrong. The scene refers to its sprite by
 * name and to the button's graphic by object id, so the sheet is registered before the scene is
 * loaded. One frame is stepped before the draw list is read. The second test needs no scene and no
 * frame: each sprite assignment logs its error or takes effect at once.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A HUD corner authored as data: a canvas, a half-transparent panel masking
// its children, a sprite button with a label, and an icon outside the mask.
constexpr const char* kHudScene = R"({ "objects": [
  { "name": "HUD", "id": 1, "components": [
      { "type": "Canvas", "fields": { "sortingOrder": 2 } } ],
    "children": [
      { "name": "Panel", "id": 2, "components": [
          { "type": "RectTransform", "fields": {
              "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0}, "pivot": {"x": 0, "y": 0},
              "anchoredPosition": {"x": 20, "y": 20}, "sizeDelta": {"x": 300, "y": 200} } },
          { "type": "ElementGroup", "fields": { "alpha": 0.5 } },
          { "type": "RectMask" },
          { "type": "Image", "fields": { "color": {"r": 0, "g": 0, "b": 0, "a": 0.8} } } ],
        "children": [
          { "name": "Start", "id": 3, "components": [
              { "type": "RectTransform", "fields": { "sizeDelta": {"x": 120, "y": 60} } },
              { "type": "Image", "fields": { "sprite": "hud/btn_round", "type": 1 } },
              { "type": "Button", "fields": { "targetGraphic": 3 } } ],
            "children": [
              { "name": "Caption", "id": 4, "components": [
                  { "type": "RectTransform", "fields": {
                      "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0} } },
                  { "type": "Label", "fields": { "text": "<b>Start</b>", "fontSize": 20,
                      "horizontalAlignment": 1, "verticalAlignment": 1, "raycastTarget": false } } ] } ] },
          { "name": "Clipped", "id": 5, "components": [
              { "type": "RectTransform", "fields": {
                  "anchoredPosition": {"x": 200, "y": 0}, "sizeDelta": {"x": 100, "y": 100} } },
              { "type": "Image" } ] } ] } ] } ] })";

// Sprites are addressed as sheet name, slash, sprite name: content "ui/hud.json" and this entry
// together make "hud/btn_round".
constexpr const char* kSheet = R"({ "texture": "ui/hud", "sprites": [
  { "name": "btn_round", "rect": {"x": 0, "y": 64, "width": 128, "height": 64},
    "border": {"x": 16, "y": 16, "z": 16, "w": 16} } ] })";

} // namespace

TEST(UiScene, ATreeAuthoredAsDataLaysOutDrawsAndClicks) {
    test::EngineHarness harness;
    harness.AddContent("ui/hud.json", kSheet);
    harness.DefineSceneJson("Hud", kHudScene);
    ASSERT_TRUE(harness.LoadScene("Hud").IsValid());
    harness.Step();

    Canvas* canvas = GameObject::Find("HUD")->GetComponent<Canvas>();
    const std::vector<UiDrawItem>& items = canvas->DrawList();
    // One item per graphic, parents before their children: Panel, Start, Caption, Clipped. HUD
    // itself has no graphic and adds none.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].graphic->GetName(), "Panel");
    // The mask on Panel clips its children but not Panel's own image.
    EXPECT_FALSE(items[0].clipped);
    // The image's alpha 0.8 times the group's 0.5; the group applies to the object it sits on as
    // well.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
    EXPECT_EQ(items[0].bounds, Rect(20, 20, 300, 200));

    EXPECT_EQ(items[1].graphic->GetName(), "Start");
    ASSERT_NE(items[1].sprite, nullptr);
    EXPECT_EQ(items[1].sprite->name, "hud/btn_round");
    EXPECT_EQ(items[1].sprite->texture, "ui/hud");
    EXPECT_EQ(items[1].sprite->border.x, 16.0f);
    EXPECT_EQ(items[1].imageType, ImageType::Sliced);
    // Start gives no anchors or pivot and so sits centred in Panel, at (170, 120). Half of 120 x
    // 60 taken off gives (110, 90).
    EXPECT_EQ(items[1].bounds, Rect(110, 90, 120, 60));
    EXPECT_TRUE(items[1].clipped);
    // The clip is the whole rectangle of Panel, not its overlap with the button.
    EXPECT_EQ(items[1].clipRect, Rect(20, 20, 300, 200));

    EXPECT_EQ(items[2].kind, UiDrawKind::Text);
    ASSERT_NE(items[2].text, nullptr);
    // The bold tags are markup and do not remain in the laid-out text.
    EXPECT_EQ(items[2].text->text, U"Start");
    // The exact width depends on the font, so it is only bounded: more than a sliver, and narrower
    // than the button.
    EXPECT_GT(items[2].text->size.x, 10.0f);
    EXPECT_LT(items[2].text->size.x, 120.0f);
    // The caption stretches over its parent with no extra size, so its box equals the button's.
    EXPECT_EQ(items[2].text->box, Vector2(120, 60));

    // Clipped starts at x 320, exactly where the mask ends, so nothing of it is visible. It is
    // still listed here: the draw list keeps items that lie wholly outside their clip.
    EXPECT_EQ(items[3].graphic->GetName(), "Clipped");

    // The label is no raycast target: a press on it reaches the button.
    int clicks = 0;
    GameObject::Find("HUD/Panel/Start")->GetComponent<Button>()->OnClick().Subscribe([&] { ++clicks; });
    // The centre of the button, which the caption covers.
    test::Pointer{harness}.Tap({170, 120});
    EXPECT_EQ(clicks, 1);
    // The icon outside the mask shows nowhere and takes no pointer.
    EXPECT_FALSE(Runtime::Current().Ui().Events().IsPointerOverElement(Vector2{370, 120}));
}

TEST(UiScene, AMissingSpriteIsLoggedAndDrawsPlain) {
    test::EngineHarness harness;
    harness.AddContent("ui/hud.json", kSheet);
    // Created before the first assignment, because the errors are logged while a sprite is being
    // set.
    LogCapture log;
    Image* image = test::UiBuilder::MakeImage(*test::UiBuilder::MakeCanvas(), "Icon", {}, {10, 10});
    // The sheet exists but has no such entry, so the message names the missing sprite.
    image->SetSprite("hud/no_such_sprite");
    EXPECT_TRUE(log.Has(LogLevel::Error, "no sprite \"no_such_sprite\""));
    // Without a slash the name cannot be split into sheet and sprite, and the message shows the
    // expected form instead.
    image->SetSprite("nosheet");
    EXPECT_TRUE(log.Has(LogLevel::Error, "\"<sheet>/<sprite>\""));
    // After a failed assignment the image holds no sprite.
    EXPECT_FALSE(image->GetSprite());
    image->SetSprite("hud/btn_round");
    EXPECT_EQ(image->SpriteName(), "hud/btn_round");
    // Earlier failures do not stick: a valid name resolves on the same image. The size is that of
    // the sprite's rectangle on the sheet, not of the element, which is 10 x 10.
    EXPECT_EQ(image->GetSprite()->Size(), Vector2(128, 64));
    // The shipped sheet: a plain white sprite for flat rectangles.
    image->SetSprite("common/white");
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->texture, "ui/common");
}
