#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/time/Wait.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
    const SystemTable& table = runtime.Objects().Systems();
    EXPECT_EQ(table.Get<PhysicsSystem>(), &runtime.Physics());
    EXPECT_EQ(table.Get<UiSystem>(), &runtime.Ui());
    EXPECT_EQ(runtime.GetSystem<TweenSystem>(), &runtime.Tweens());
    ASSERT_NE(runtime.Audio(), nullptr);
    EXPECT_EQ(table.Get<AudioSystem>(), runtime.Audio());
    ASSERT_NE(runtime.Ads(), nullptr);
    EXPECT_EQ(&AdService::Current(), runtime.Ads());
    EXPECT_EQ(&AnalyticsService::Current(), runtime.Analytics());
    EXPECT_EQ(runtime.Render(), nullptr);

    runtime.RemoveSystem(&runtime.Physics());
    EXPECT_EQ(table.Get<PhysicsSystem>(), &runtime.Physics());
    runtime.RemoveSystem(runtime.Audio());
    EXPECT_EQ(runtime.Audio(), nullptr);
    EXPECT_EQ(table.Get<AudioSystem>(), nullptr);
    harness.Step();
}

// Two runtimes side by side (two harnesses in one test): a collider, a body,
// a canvas and an audio source made on the first while the second is current
// join the first one's systems, and the second's frames leave them alone.
// The first's frames run with its own facades even while the second is current.
TEST(RuntimeSeams, ComponentsJoinTheSystemsOfTheirOwnRuntime) {
    test::EngineHarness first;
    test::EngineHarness second;
    Runtime& a = first.GetRuntime();
    Runtime& b = second.GetRuntime();
    ASSERT_EQ(&Runtime::Current(), &b);

    GameObject* ground = a.Objects().CreateGameObject("Ground");
    ground->GetTransform().SetLocalScale({20, 1, 20});
    auto* floor = ground->AddComponent<BoxCollider>();
    GameObject* crate = a.Objects().CreateGameObject("Crate");
    crate->GetTransform().SetPosition({0, 3, 0});
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<Rigidbody>();
    auto* canvas = a.Objects().CreateGameObject("Hud")->AddComponent<Canvas>();
    auto* source = crate->AddComponent<AudioSource>();
    source->Play();

    // In the first runtime's physics, not the current one's.
    std::array<Collider*, 4> found{};
    const int inFirst = a.Physics().OverlapSphere({5, 0, 5}, 0.2f, found, QueryFilter{});
    ASSERT_EQ(inFirst, 1);
    EXPECT_EQ(found[0], floor);
    EXPECT_EQ(b.Physics().OverlapSphere({5, 0, 5}, 0.2f, found, QueryFilter{}), 0);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20.0f));

    const auto& firstCanvases = a.Ui().Canvases();
    EXPECT_NE(std::find(firstCanvases.begin(), firstCanvases.end(), canvas), firstCanvases.end());
    EXPECT_TRUE(b.Ui().Canvases().empty());

    ASSERT_NE(source->SourceId(), 0u);
    EXPECT_TRUE(a.Audio()->Mixer().HasSource(source->SourceId()));
    EXPECT_FALSE(b.Audio()->Mixer().HasSource(source->SourceId()));

    // The second runtime's frames move nothing of the first's.
    second.Step(30);
    EXPECT_FLOAT_EQ(crate->GetTransform().Position().y, 3.0f);
    // The first's frames drop the crate onto its floor, with the second still current.
    first.Step(60);
    EXPECT_EQ(&Runtime::Current(), &b);
    EXPECT_LT(crate->GetTransform().Position().y, 1.6f);
    EXPECT_GT(crate->GetTransform().Position().y, 0.9f);
    EXPECT_TRUE(body->IsSleeping() || body->Velocity().Magnitude() < 0.5f);

    // Disabling leaves the first runtime's systems, again not the current one's.
    canvas->SetEnabled(false);
    EXPECT_TRUE(a.Ui().Canvases().empty());
    floor->SetEnabled(false);
    EXPECT_EQ(a.Physics().OverlapSphere({5, 0, 5}, 0.2f, found, QueryFilter{}), 0);
}
