/*
 * Follows one coin from its delayed spawn to its removal on a clock of 100 frames a second. The
 * test sets up a tagged camera, an invoker and a target, then calls AddAnim once and samples the
 * coin's scale and position between timed steps. The sample times build on one another, so
 * changing one wait shifts every check after it.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/CurrencyAnimation.h"
#include "game/util/DelayedMethodInvoker.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <vector>

using game::CurrencyAnimation;

namespace {

// A coin in flight is counted through the canvas named "CurrencyEffect" that exists for it.
int Coins() {
    int n = 0;
    for (engine::Canvas* c : engine::Object::FindObjectsOfType<engine::Canvas>())
        if (c->GetGameObject().GetName() == "CurrencyEffect") ++n;
    return n;
}

} // namespace

TEST(CurrencyAnimation, CoinsComeOneADelayApartAndPlayTheirFourPhases) {
    engine::LogCapture log;
    engine::test::EngineHarness harness(1.0 / 100.0);
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject::Create("Invoker")->AddComponent<game::DelayedMethodInvoker>();
    engine::GameObject* target = engine::GameObject::Create("Purse");
    target->GetTransform().SetPosition({300, 200, 0});
    auto* anim = engine::GameObject::Create("Coins")->AddComponent<CurrencyAnimation>();
    anim->targetTransform = &target->GetTransform();
    anim->spawnOffset = 0.0f;
    anim->pathHeight = 0.0f;
    harness.Step();
    // The amount is held to a range: -4 still gives one coin, and 50 gives 20.
    EXPECT_EQ(anim->CoinsFor(0), 1);
    EXPECT_EQ(anim->CoinsFor(-4), 1);
    EXPECT_EQ(anim->CoinsFor(50), 20);

    anim->AddAnim({0, 0, 0}, 1);
    harness.StepSeconds(0.2);
    EXPECT_EQ(Coins(), 0) << "the first coin waits one delay";
    harness.StepSeconds(0.1);
    ASSERT_EQ(Coins(), 1);
    engine::Transform* coin = nullptr;
    for (engine::Image* image : engine::Object::FindObjectsOfType<engine::Image>())
        if (image->GetGameObject().GetName() == "Coin") coin = &image->GetTransform();
    ASSERT_NE(coin, nullptr);
    // Speed 2: grow 0.5 s, shrink 0.25 s, fly 0.75 s (following the target), fade 0.25 s.
    harness.StepSeconds(0.45);
    EXPECT_NEAR(coin->LocalScale().x, 0.75f, 0.05f);
    harness.StepSeconds(0.3);
    EXPECT_NEAR(coin->LocalScale().x, 0.25f, 0.02f);
    // The target moves after the flight has begun, so landing near (400, 100) shows that the coin
    // follows the live transform and not a position stored at the start.
    target->GetTransform().SetPosition({400, 100, 0});
    harness.StepSeconds(0.75);
    EXPECT_NEAR(coin->Position().x, 400.0f, 8.0f);
    EXPECT_NEAR(coin->Position().y, 100.0f, 8.0f);
    // The phases add up to 1.75 s; the four waits since the coin was first seen make 1.85 s, so it
    // must be gone.
    harness.StepSeconds(0.35);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}
