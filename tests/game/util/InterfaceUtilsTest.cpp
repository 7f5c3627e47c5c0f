/*
 * Tests two interface helpers inside an engine harness. The first fits a stretched rectangle to
 * the display's safe area when its object becomes active, so the scene is built inactive and
 * switched on by the test. The second changes an image's opacity alone.
 */
#include "game/util/MiscUtils.h"
#include "game/util/UISafeAreaSetter.h"

#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::RectTransform;

namespace {

// A rectangle stretched over a 1280 x 720 canvas, under an inactive setter.
struct SafeAreaScene {
    SafeAreaScene() {
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        GameObject* panel = GameObject::Create("Panel");
        panel->GetTransform().SetParent(&canvasObject->GetTransform(), false);
        rect = panel->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        // Inactive before the setter is added, so that its rectangle is assigned by the time
        // activation runs it.
        panel->SetActive(false);
        setter = panel->AddComponent<game::UISafeAreaSetter>();
        setter->_rect = rect;
    }
    RectTransform* rect;
    game::UISafeAreaSetter* setter;
};

} // namespace

TEST(UISafeAreaSetter, PullsTheSidesAndTopInToTheSafeArea) {
    engine::test::EngineHarness harness;
    {
        SafeAreaScene scene;
        scene.setter->GetGameObject().SetActive(true); // no cut-outs
        EXPECT_EQ(scene.setter->_size.x, 1280.0f);
        EXPECT_NEAR(scene.rect->OffsetMin().x, 0.0f, 1e-4f);
        EXPECT_NEAR(scene.rect->OffsetMax().x, 0.0f, 1e-4f);
        EXPECT_NEAR(scene.rect->OffsetMax().y, 0.0f, 1e-4f);
    }
    // Set before the second scene is activated. On a 1280 x 720 display this area spans x 40 to
    // 1220 and y 20 to 680, leaving 40 on the left, 60 on the right, 40 at the top and 20 at the
    // bottom.
    engine::Device::Current().Display().SetSafeArea(engine::Rect(40, 20, 1180, 660));
    SafeAreaScene scene;
    scene.setter->GetGameObject().SetActive(true);
    EXPECT_NEAR(scene.rect->OffsetMin().x, 40.0f, 1e-4f);
    // The 20 units below the safe area are deliberately not applied.
    EXPECT_NEAR(scene.rect->OffsetMin().y, 0.0f, 1e-4f) << "the bottom edge stays";
    // Offsets from the right and top anchors are negative when they point inwards: 1220 - 1280 =
    // -60 and 680 - 720 = -40.
    EXPECT_NEAR(scene.rect->OffsetMax().x, -60.0f, 1e-4f);
    EXPECT_NEAR(scene.rect->OffsetMax().y, -40.0f, 1e-4f);
}

TEST(MiscUtils, SetAlphaKeepsTheColour) {
    engine::test::EngineHarness harness;
    auto* image = GameObject::Create("Icon")->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Hands back the image it was given, and a null image comes back as null.
    EXPECT_EQ(game::MiscUtils::SetAlpha(image, 0.25f), image);
    EXPECT_EQ(image->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(game::MiscUtils::SetAlpha(nullptr, 0.5f), nullptr);
}
