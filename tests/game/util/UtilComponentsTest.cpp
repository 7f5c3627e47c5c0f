/*
 * Checks delayed calls, the pulsing scale and the two object handles over simulated frames.
 * Callbacks and transforms are set up first, then the harness is stepped and the effects are read
 * back. Delays follow game time, so the time scale and the active state of the host object both
 * decide whether a callback runs.
 */
#include "game/util/DelayedMethodInvoker.h"
#include "game/util/PIHandle.h"
#include "game/util/PackHandle.h"
#include "game/util/ScalePulseAnimator.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;

TEST(DelayedMethodInvoker, CallsBackOnceAfterGameTimeAndDropsCallsOfADeactivatedInvoker) {
    engine::test::EngineHarness harness(0.1);
    auto* invoker = GameObject::Create("Invoker")->AddComponent<game::DelayedMethodInvoker>();
    harness.Step();
    std::vector<std::pair<int, double>> calls;
    invoker->StartMethodDelayed([&] { calls.push_back({0, engine::Time::GameTimeAsDouble()}); }, 0.0f);
    // The longer delay is registered before the shorter one, so the order of the results shows
    // that calls run when they are due and not in the order they were made.
    invoker->StartMethodDelayed([&] { calls.push_back({2, engine::Time::GameTimeAsDouble()}); }, 2.0f);
    invoker->StartMethodDelayed([&] { calls.push_back({1, engine::Time::GameTimeAsDouble()}); }, 1.0f);
    EXPECT_TRUE(calls.empty()) << "never inside the call";
    harness.Step();
    ASSERT_EQ(calls.size(), 1u);
    harness.StepSeconds(2.5);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].first, 1);
    EXPECT_EQ(calls[2].first, 2);
    // A call can run only on a frame, so the gap may differ by one step of 0.1 seconds, plus a
    // little for rounding.
    EXPECT_NEAR(calls[2].second - calls[1].second, 1.0, 0.11);

    // Game time stops at time scale 0, and a deactivated invoker forgets its calls.
    int late = 0;
    invoker->StartMethodDelayed([&] { ++late; }, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    harness.Step(20);
    EXPECT_EQ(late, 0);
    // Time runs again before the invoker is switched off, so the silence that follows comes from
    // the deactivation. The second after it is switched on again shows that the call was dropped,
    // not postponed.
    engine::Time::SetTimeScale(1.0f);
    invoker->GetGameObject().SetActive(false);
    harness.StepSeconds(1.0);
    invoker->GetGameObject().SetActive(true);
    harness.StepSeconds(1.0);
    EXPECT_EQ(late, 0);
}

TEST(ScalePulseAnimator, BeginsWhenEnabledAndHoldsTheScale) {
    engine::test::EngineHarness harness;
    GameObject* target = GameObject::Create("Badge");
    GameObject* host = GameObject::Create("Pulse");
    // The host is inactive while its fields are set; activating it afterwards is what starts the
    // pulse, with the target already in place.
    host->SetActive(false);
    auto* pulse = host->AddComponent<game::ScalePulseAnimator>();
    pulse->_magnitude = 0.1f;
    pulse->_autoStart = true;
    pulse->_target = &target->GetTransform();
    host->SetActive(true);
    harness.Step(5);
    // The scale is held at 1 - 0.1 = 0.9 until it is reset, even after several frames.
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().z, 0.9f);
    pulse->ResetScale();
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().y, 1.0f);
}

namespace {

class Part : public engine::Component {};

} // namespace

TEST(ObjectHandles, ReleaseDeactivatesTemplatesAndDestroysInstances) {
    engine::test::EngineHarness harness;
    Part* templatePart = GameObject::Create("Template")->AddComponent<Part>();
    Part* instanceA = GameObject::Create("A")->AddComponent<Part>();
    Part* instanceB = GameObject::Create("B")->AddComponent<Part>();

    // True marks the objects as templates, which are switched off and kept. The null entry must be
    // skipped. In PIHandle the flag comes first and the object second.
    game::PackHandle<Part> templates{{templatePart, nullptr}, true};
    templates.ReleaseAndDestroy();
    game::PackHandle<Part> instances{{instanceA}, false};
    // Releasing the handle beforehand must not keep the second call from destroying the instance.
    instances.ReleaseHandle();
    instances.ReleaseAndDestroy();
    game::PIHandle<Part> single{false, instanceB};
    single.ReleaseAndDestroy();
    game::PIHandle<Part>{}.ReleaseAndDestroy(); // nothing held: nothing happens
    // Destroyed objects read as null in the handles after this step.
    harness.Step();

    ASSERT_TRUE(templates.Objects[0]);
    EXPECT_FALSE(templatePart->GetGameObject().ActiveSelf());
    EXPECT_FALSE(instances.Objects[0]);
    EXPECT_FALSE(single.Obj);
}
