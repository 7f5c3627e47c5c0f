/*
 * Checks that UIFadeUtil fades an ElementGroup in and out, and that a new fade takes over from a
 * running one. Interaction flags change when Fade is called, alpha moves over the following
 * frames, and a finished hide deactivates the object.
 */
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/ElementGroup.h"
#include "game/ui/UIFadeUtil.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using game::UIFadeUtil;

namespace {
class FadeTest : public testing::Test {
protected:
    FadeTest() { group = GameObject::Create("MapPanel")->AddComponent<ElementGroup>(); }
    bool Shown() const { return group->GetGameObject().ActiveSelf(); }

    // Frames of 0.05 s make a 0.25 s fade last five frames, which is what the step counts below
    // rely on.
    test::EngineHarness harness{0.05};
    ElementGroup* group = nullptr;
};
} // namespace

TEST_F(FadeTest, FadesFinishInRealTimeWhileTheGameIsPaused) {
    // Scaled time stands still from here, so a fade driven by it would never move.
    Time::SetTimeScale(0.0f);
    UIFadeUtil::Fade(group, false, 0.25f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    harness.Step(2);
    EXPECT_TRUE(Shown());
    EXPECT_GT(group->Alpha(), 0.0f);
    harness.Step(4);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    UIFadeUtil::Fade(group, true, 0.25f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    harness.Step(5);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // A null group is accepted and the call simply returns.
    UIFadeUtil::Fade(nullptr, true, 0.25f);
}

TEST_F(FadeTest, ALaterFadeReplacesTheEarlierOneAtOnce) {
    // Showing during a hide: the hide never deactivates the panel.
    UIFadeUtil::Fade(group, false, 0.25f);
    harness.Step(2);
    UIFadeUtil::Fade(group, true, 0.25f);
    // Twice the length of a fade, long enough for a leftover hide to have deactivated the panel.
    harness.Step(10);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // Showing what is shown starts again from 0.
    UIFadeUtil::Fade(group, true, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    harness.Step(2);
    const float reached = group->Alpha();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);

    // Hiding during a show fades from the alpha reached so far.
    UIFadeUtil::Fade(group, false, 0.25f);
    // Starting from the reached alpha avoids a jump to full opacity before the panel fades out.
    EXPECT_FLOAT_EQ(group->Alpha(), reached);
    harness.Step(1);
    EXPECT_LT(group->Alpha(), reached);
    harness.Step(5);
    EXPECT_FALSE(Shown());
}
