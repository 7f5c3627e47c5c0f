/*
 * Checks tweens as the engine drives them, through the shared manager and real frames, rather than
 * by updating a manager by hand. Shortcuts start tweens on transforms and UI components, the
 * harness steps frames, and the tests read the components back. They cover the choice of clock,
 * the end of a tween whose target is destroyed, and killing by target.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/UiTweens.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TweenFrame, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    test::EngineHarness harness(0.1);
    Transform& box = GameObject::Create("Box")->GetTransform();
    ElementGroup* group = GameObject::Create("Panel")->AddComponent<ElementGroup>();
    TransformTweens::LocalMove(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    UiTweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear).SetUnscaledTime();
    Time::SetTimeScale(0.0f);
    // Steps are 0.1 s here, so the fade is halfway after five, while the scaled move has seen no
    // time at all.
    harness.Step(5);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 0.0f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    harness.Step(5);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // The finished fade has been removed; only the waiting move is left.
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 1);
    Time::SetTimeScale(2.0f);
    // Two steps at double speed give 0.4 s of game time, so the box covers 4 of its 10 units.
    harness.Step(2);
    EXPECT_NEAR(box.LocalPosition().x, 4.0f, 1e-4f);
}

TEST(TweenFrame, ATweenOnADestroyedComponentDiesQuietly) {
    test::EngineHarness harness;
    GameObject* object = GameObject::Create("Gauge");
    Image* image = object->AddComponent<Image>();
    int completes = 0;
    int kills = 0;
    UiTweens::FillAmount(*image, 0.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    TransformTweens::PunchScale(object->GetTransform(), {0.2f, 0.2f, 0}, 1.0f);
    harness.Step(3);
    EXPECT_LT(image->FillAmount(), 1.0f);
    LogCapture log;
    Object::Destroy(object);
    // Forty frames of 1/30 s outlast both one-second tweens. They must vanish with the object,
    // without calling OnComplete or OnKill.
    harness.Step(40);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(TweenFrame, ShortcutsTargetTheirComponent) {
    test::EngineHarness harness;
    Canvas* canvas = test::UiBuilder::MakeCanvas();
    Image* image = test::UiBuilder::MakeImage(*canvas, "Marker", {}, {10, 10});
    RectTransform& rect = image->GetRectTransform();
    UiTweens::AnchoredPosition(rect, {100, 50}, 0.5f);
    UiTweens::Anchors(rect, {0, 0}, {1, 1}, 0.5f);
    UiTweens::ColorTo(*image, Color::Red(), 0.5f);
    harness.StepSeconds(0.6);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 50));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(image->GetColor(), Color::Red());

    UiTweens::AnchoredPosition(rect, {0, 0}, 0.5f);
    UiTweens::Fade(*image, 0.0f, 0.5f);
    TransformTweens::Scale(rect.GetTransform(), 2.0f, 0.5f);
    // Kill matches by target and returns how many tweens it ended. The rect, the image and the
    // transform are separate targets, though all three belong to one object.
    EXPECT_EQ(Tweens::Kill(&rect), 1);
    EXPECT_EQ(Tweens::Kill(image), 1);
    EXPECT_EQ(Tweens::Kill(&rect.GetTransform()), 1);
    harness.Step(30);
    // The second set was killed before any frame ran, so the values of the first set remain.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 50));
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
}
