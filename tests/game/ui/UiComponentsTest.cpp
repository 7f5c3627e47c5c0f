/*
 * Tests three small visual components: a colour pulse, a background image sized to its canvas, and
 * a layer that drifts with the pointer. They share no state, and each test builds its own harness
 * and objects. The expected numbers follow from the frame length, the display size or the pointer
 * position set in the test.
 */
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/ParallaxLayer.h"
#include "game/ui/ScreenResizeableImage.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

TEST(ColorPingPong, PulsesOnTheUnscaledClockAndHidesTheImageWhenOff) {
    test::EngineHarness harness(0.25);
    auto* image = GameObject::Create("Icon")->AddComponent<Image>();
    auto* pulse = image->GetGameObject().AddComponent<ColorPingPong>();
    pulse->targetImage = image;
    pulse->colorA = Color(1, 1, 0, 1);
    pulse->colorB = Color(0, 0, 1, 0);
    // With scaled time stopped, the colour can move only on the unscaled clock. Frames of 0.25 s
    // reach the halfway blend after 0.5 s, colorB after 1 s and colorA again after 2 s.
    Time::SetTimeScale(0.0f);
    harness.Step(2);
    const Color half = image->GetColor();
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    harness.Step(2);
    EXPECT_EQ(image->GetColor(), pulse->colorB);
    harness.Step(4);
    EXPECT_EQ(image->GetColor(), pulse->colorA);

    pulse->Off();
    EXPECT_FALSE(pulse->IsEnabled());
    EXPECT_FALSE(image->IsEnabled());
    // Toggle has to work on a disabled component, since Off has just disabled both the pulse and
    // its image.
    pulse->Toggle();
    EXPECT_TRUE(pulse->isOn);
    EXPECT_TRUE(image->IsEnabled());
}

TEST(ColorPingPong, StartsInItsAuthoredState) {
    test::EngineHarness harness;
    auto* image = GameObject::Create("Icon")->AddComponent<Image>();
    auto* pulse = image->GetGameObject().AddComponent<ColorPingPong>();
    pulse->targetImage = image;
    // Set before the first frame, so the component finds itself off when it starts and hides the
    // image without a call to Off.
    pulse->isOn = false;
    harness.Step();
    EXPECT_FALSE(pulse->IsEnabled());
    EXPECT_FALSE(image->IsEnabled());
}

TEST(ScreenResizeableImage, CoversTheCanvasKeepingItsAspect) {
    struct Case {
        int width, height;
        Vector2 size;
    };
    // Each expected size is twice as wide as it is high, whatever the shape of the screen.
    const Case cases[] = {
        {2400, 1080, {2640, 1320}},
        {1920, 1080, {2160, 1080}},
        {1080, 2400, {2940, 1470}},
    };
    for (const Case& c : cases) {
        test::EngineHarness harness;
        Device::Current().Display().OnResize(c.width, c.height);
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* background = GameObject::Create("Background");
        background->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rect = background->AddComponent<RectTransform>();
        // Adding the component to an inactive object delays its start until parentCanvas is set.
        // The size is read right after activation with no frame between, so the resizing must
        // happen during activation.
        background->SetActive(false);
        auto* resizer = background->AddComponent<ScreenResizeableImage>();
        resizer->parentCanvas = canvas;
        background->SetActive(true);
        EXPECT_FLOAT_EQ(rect->Size().x, c.size.x) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(rect->Size().y, c.size.y) << c.width << " x " << c.height;
    }
}

TEST(ParallaxLayer, DriftsTowardThePointer) {
    test::EngineHarness harness;
    GameObject* layer = GameObject::Create("Hills");
    layer->GetTransform().SetLocalPosition(Vector3(0, 0, 5));
    auto* parallax = layer->AddComponent<ParallaxLayer>();
    parallax->intensity = Vector2(2, 4);
    Input::State().SetMousePosition(Vector2(1280, 0));
    // The layer eases toward its goal, so the test gives it 120 frames to settle.
    harness.Step(120);
    const Vector3 at = layer->GetTransform().LocalPosition();
    // The pointer counts as half a screen from the centre on each axis: 2 x 0.5 = 1 across and 4 x
    // -0.5 = -2 down. Depth keeps its 5.
    EXPECT_NEAR(at.x, 1.0f, 1e-3f);
    EXPECT_NEAR(at.y, -2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, 5.0f);
}
