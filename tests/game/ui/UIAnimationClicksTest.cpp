/*
 * Checks the press animations of UIAnimationClicks by calling Down and Up and stepping frames. Two
 * values matter throughout: realSizeTransform, the goal size, and the transform's scale, which
 * moves toward that goal frame by frame. The tests take the plain, jump and flicker effects in
 * turn, then the appearance pop, mirrored axes and a separate target object. The last test reaches
 * the same methods through pointer events bound in scene data.
 */
#include "engine/object/GameObject.h"
#include "engine/ui/UiTestSupport.h"
#include "game/core/GameTypes.h"
#include "game/ui/UIAnimationClicks.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using game::ClickAnimation;
using game::UIAnimationClicks;

namespace {

// The fields are set before the first frame, so the component starts with them in place.
UIAnimationClicks* MakeAnimated(ClickAnimation effect, float targetSize = 1.0f) {
    GameObject* object = GameObject::Create("Button");
    auto* clicks = object->AddComponent<UIAnimationClicks>();
    clicks->clickEffect = effect;
    clicks->targetSize = targetSize;
    return clicks;
}

Vector3 ScaleOf(const Component& c) { return c.GetTransform().LocalScale(); }

} // namespace

TEST(UIAnimationClicks, PlainShrinksWhilePressedAndGrowsBack) {
    test::EngineHarness harness(0.1);
    UIAnimationClicks* clicks = MakeAnimated(ClickAnimation::Plain);
    harness.Step();
    EXPECT_TRUE(clicks->controleStart);
    EXPECT_EQ(clicks->realSizeTransform, Vector2(1, 1));
    clicks->Down();
    harness.Step();
    // The goal shrinks by 1 per second; the scale follows half way a frame (5 x 0.1).
    EXPECT_NEAR(clicks->realSizeTransform.x, 0.9f, 1e-5f);
    harness.Step(5);
    // Six frames of 0.1 would bring the goal to 0.4, but it stops at the lower bound of 0.75.
    EXPECT_NEAR(clicks->realSizeTransform.x, 0.75f, 1e-5f);
    EXPECT_LT(ScaleOf(*clicks).x, 0.85f);
    EXPECT_FLOAT_EQ(ScaleOf(*clicks).z, 1.0f);
    clicks->Up();
    // The remaining gap halves each frame once the goal is back at 1, so twenty frames bring the
    // scale within 0.001.
    harness.Step(20);
    EXPECT_NEAR(clicks->realSizeTransform.x, 1.0f, 1e-5f);
    EXPECT_NEAR(ScaleOf(*clicks).x, 1.0f, 1e-3f);
}

TEST(UIAnimationClicks, TargetSizeScalesTheBoundsAndTheBumpButNotTheJumpLimits) {
    test::EngineHarness harness(0.1);
    UIAnimationClicks* clicks = MakeAnimated(ClickAnimation::Jump, 0.8f);
    harness.Step();
    EXPECT_NEAR(clicks->realSizeTransform.x, 0.8f, 1e-5f);
    clicks->Down();
    // The jump changes the goal inside Down, with no frame needed: 0.8 plus a quarter of 0.8 is
    // 1.0. Up puts it back just as directly.
    EXPECT_NEAR(clicks->realSizeTransform.x, 1.0f, 1e-5f);
    clicks->Up();
    EXPECT_NEAR(clicks->realSizeTransform.x, 0.8f, 1e-5f);
    // At a large size the bump stops at maxJumpValue, which is not scaled.
    clicks->SetTargetSize(2.0f);
    // Applies the new size to the scale at once; otherwise the scale would need frames to follow.
    clicks->TargetSizeUpdate();
    EXPECT_EQ(ScaleOf(*clicks), Vector3(2, 2, 1));
    clicks->Down();
    // A full bump would give 2 + 0.5 = 2.5, but the limit cuts it to 1.5, which here is below the
    // resting size.
    EXPECT_FLOAT_EQ(clicks->realSizeTransform.x, 1.5f);
    clicks->SynchronizeMin();
    EXPECT_FLOAT_EQ(clicks->realSizeTransform.x, 1.5f);
    // One axis above the upper bound of 2 and one below the lower bound of 0.75 x 2 = 1.5, to show
    // that the axes are bounded separately.
    clicks->realSizeTransform = {3, 0.2f};
    clicks->SynchronizeMax();
    clicks->SynchronizeMin();
    EXPECT_EQ(clicks->realSizeTransform, Vector2(2, 1.5f));
}

TEST(UIAnimationClicks, FlickerSwingsBetweenTheBoundsWhilePressed) {
    test::EngineHarness harness;
    UIAnimationClicks* clicks = MakeAnimated(ClickAnimation::JumpFlicker);
    clicks->speedEffectJumpFlicker = 0.4f;
    clicks->strengthEffectJumpFlicker = 1.0f;
    harness.Step();
    clicks->Down();
    EXPECT_EQ(clicks->realSizeTransform, Vector2(1, 1));
    std::vector<float> offsets;
    // Steps of 0.4 from 0 pass a bound at the third frame (1.2) and the opposite one six frames
    // later (-1.2), so 14 frames cover both.
    for (int i = 0; i < 14; ++i) {
        harness.Step();
        offsets.push_back(clicks->realStrengthEffectJumpFlicker);
    }
    // The flicker lives in its own offset and leaves the goal size alone.
    EXPECT_EQ(clicks->realSizeTransform, Vector2(1, 1));
    float low = 0.0f, high = 0.0f;
    for (float offset : offsets) {
        low = std::min(low, offset);
        high = std::max(high, offset);
    }
    // Past each bound by at most one step, and both bounds reached.
    EXPECT_LT(low, -1.0f);
    EXPECT_GE(low, -1.0f - 0.4f - 1e-5f);
    EXPECT_GT(high, 1.0f);
    EXPECT_LE(high, 1.0f + 0.4f + 1e-5f);
    clicks->Up();
    harness.Step();
    // The offset returns to exactly 0 in the first frame after the release and does not swing out.
    EXPECT_EQ(clicks->realStrengthEffectJumpFlicker, 0.0f);
}

TEST(UIAnimationClicks, AppearanceAndAnotherTargetObject) {
    test::EngineHarness harness(0.1);
    // With the flicker effect no size step runs: the pop stays.
    UIAnimationClicks* pop = MakeAnimated(ClickAnimation::JumpFlicker);
    pop->appearanceAnimation = true;
    harness.Step(10);
    EXPECT_NEAR(pop->realSizeTransform.x, 1.25f, 1e-5f);
    EXPECT_NEAR(ScaleOf(*pop).x, 1.25f, 1e-3f);
    pop->GetGameObject().SetActive(false);
    // Deactivating changes the scale immediately, to 0.75 / 1.25 = 0.6, with no frame in between.
    EXPECT_NEAR(ScaleOf(*pop).x, 0.75f / 1.25f, 1e-5f);

    // Inverted axes negate the scale.
    UIAnimationClicks* mirrored = MakeAnimated(ClickAnimation::Plain);
    mirrored->invertX = true;
    harness.Step(30);
    EXPECT_NEAR(ScaleOf(*mirrored).x, -1.0f, 1e-3f);
    EXPECT_NEAR(ScaleOf(*mirrored).y, 1.0f, 1e-3f);

    // Another target object takes the own object's x/y scale every frame, with z at 1.
    UIAnimationClicks* clicks = MakeAnimated(ClickAnimation::Plain);
    Transform& icon = GameObject::Create("Icon")->GetTransform();
    icon.SetLocalScale({1, 1, 3});
    clicks->targetObject = &icon.GetGameObject();
    harness.Step();
    // Written by hand to the component's own object, to show that the icon copies this scale while
    // its z goes from 3 to 1.
    clicks->GetTransform().SetLocalScale({0.6f, 0.7f, 2});
    harness.Step();
    EXPECT_EQ(icon.LocalScale(), Vector3(0.6f, 0.7f, 1));
}

TEST(UIAnimationClicks, ScenesBindDownAndUpToPointerEvents) {
    test::EngineHarness harness;
    // Must come before the scene loads, so that the type name "UIAnimationClicks" in the scene
    // data can be resolved.
    game::RegisterGameTypes();
    // Event 1 calls Down; event 2 calls Up and then SetTargetSize with 0.5. The calls name their
    // target by the component's id, 3.
    harness.DefineSceneJson("Menu", R"({ "objects": [
      { "name": "Canvas", "id": 1, "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Play", "id": 2, "components": [
            { "type": "RectTransform", "fields": { "sizeDelta": {"x": 200, "y": 80} } },
            { "type": "Image" },
            { "type": "UIAnimationClicks", "id": 3, "fields": { "clickEffect": 1 } },
            { "type": "EventTrigger", "fields": { "entries": [
                { "event": 1, "calls": [ { "target": 3, "method": "Down" } ] },
                { "event": 2, "calls": [ { "target": 3, "method": "Up" },
                                         { "target": 3, "method": "SetTargetSize", "argument": 0.5 } ] } ] } }
        ] } ] } ] })");
    ASSERT_TRUE(harness.LoadScene("Menu").IsValid());
    auto* clicks = GameObject::Find("Canvas/Play")->GetComponent<UIAnimationClicks>();
    ASSERT_NE(clicks, nullptr);
    // The scene names no target object, and the component falls back to its own.
    EXPECT_EQ(clicks->targetObject.Get(), &clicks->GetGameObject());
    test::Pointer finger{harness};
    finger.Down({640, 360});
    EXPECT_TRUE(clicks->activityInteractionsButtons);
    finger.Up();
    EXPECT_FALSE(clicks->activityInteractionsButtons);
    EXPECT_FLOAT_EQ(clicks->targetSize, 0.5f);
}
