#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectStore.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/time/Wait.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

Routine CountFrames(int& frames) {
    for (;;) {
        co_await Wait::NextFrame();
        ++frames;
    }
}

class Counter : public Component {
public:
    int updates = 0;
    int disables = 0;
    void Update() override { ++updates; }
    void OnDisable() override { ++disables; }
};

} // namespace

// An object's own calls go to the store it lives in, whichever runtime is
// current: a second runtime made meanwhile (a tool, a nested test) takes none
// of its routines, hierarchy changes or instance ids.
TEST(RuntimeSeams, ObjectsReachTheirOwnStoreWhileAnotherRuntimeIsCurrent) {
    test::EngineHarness first;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    auto* counter = child->AddComponent<Counter>();
    ObjectStore& firstStore = first.GetRuntime().Objects();
    EXPECT_EQ(child->GetStore(), &firstStore);
    EXPECT_EQ(counter->GetStore(), &firstStore);

    int frames = 0;
    uint64_t idBefore = 0;
    {
        auto second = std::make_unique<test::EngineHarness>();
        ObjectStore& secondStore = second->GetRuntime().Objects();
        const uint64_t secondVersion = secondStore.StructureVersion();
        const uint64_t firstVersion = firstStore.StructureVersion();

        child->GetTransform().SetParent(&parent->GetTransform());
        EXPECT_EQ(child->GetTransform().GetSiblingIndex(), 0);
        counter->StartCoroutine(CountFrames(frames));
        idBefore = firstStore.NextInstanceId();
        auto* late = child->AddComponent<Counter>();
        EXPECT_EQ(late->GetInstanceId(), idBefore + 1);
        EXPECT_EQ(late->GetStore(), &firstStore);
        late->SetEnabled(false);
        EXPECT_EQ(late->disables, 1);

        EXPECT_GT(firstStore.StructureVersion(), firstVersion);
        EXPECT_EQ(secondStore.StructureVersion(), secondVersion);
        second->Step(3);  // the other runtime's frames do not run this routine
        EXPECT_EQ(frames, 0);
    }
    // The first runtime is current again; its routine survived the other one.
    first.Step(2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(counter->updates, 2);
    parent->SetActive(false);
    EXPECT_EQ(counter->disables, 1);
    first.Step();
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(frames, 2);
}

// The systems exist once the runtime is made: the facades find them without
// making any, and the ones a run cannot do without are not removed.
TEST(RuntimeSeams, SystemsAreMadeWithTheRuntime) {
    test::EngineHarness harness;
    Runtime& runtime = harness.GetRuntime();
    EXPECT_EQ(PhysicsSystem::Current(), &runtime.Physics());
    EXPECT_EQ(&UiSystem::Current(), &runtime.Ui());
    EXPECT_EQ(runtime.GetSystem<TweenSystem>(), &runtime.Tweens());
    EXPECT_EQ(AudioSystem::Current(), runtime.Audio());
    ASSERT_NE(runtime.Ads(), nullptr);
    EXPECT_EQ(&AdService::Current(), runtime.Ads());
    EXPECT_EQ(&AnalyticsService::Current(), runtime.Analytics());
    EXPECT_EQ(runtime.Render(), nullptr);

    runtime.RemoveSystem(&runtime.Physics());
    EXPECT_EQ(PhysicsSystem::Current(), &runtime.Physics());
    runtime.RemoveSystem(runtime.Audio());
    EXPECT_EQ(runtime.Audio(), nullptr);
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    harness.Step();
}
