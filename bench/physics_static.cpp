// The cost of what is loaded but does not move: 16,000 static colliders (a
// streamed world's rocks, trees and fences) with one crate awake among them.
// An idle step should cost next to nothing, and unloading them should not
// grow with the square of their number.
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainEdgeMap.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include "BenchOptions.h"
#include "CrateYard.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int StaticColliders = 16000;
constexpr float FixedStep = 1.0f / 50.0f;

// A 160 x 100 grid of posts 2 m apart, none touching another.
Vector3 PostPosition(int i) { return {(i % 160) * 2.0f - 160.0f, 0.5f, (i / 160) * 2.0f - 100.0f}; }
constexpr Vector3 PostSize{0.5f, 1.0f, 0.5f};

struct StaticWorld {
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>();
    std::vector<PhysicsCollider*> posts;
};

StaticWorld MakeStaticWorld() {
    StaticWorld w;
    w.posts.reserve(StaticColliders);
    for (int i = 0; i < StaticColliders; ++i)
        w.posts.push_back(w.world->CreateCollider(BoxGeometry{PostSize}, nullptr, PostPosition(i)));
    // A crate held in the air, kept awake: the world is not entirely asleep.
    PhysicsBody* crate = w.world->CreateBody(BodyType::Dynamic, {0.0f, 20.0f, 1.0f});
    w.world->CreateCollider(BoxGeometry{{1, 1, 1}}, crate);
    crate->SetUseGravity(false);
    for (int i = 0; i < 10; ++i) w.world->Step(FixedStep);
    return w;
}

// One world step with nothing near the crate.
void IdleStepStaticWorld(benchmark::State& state) {
    StaticWorld w = MakeStaticWorld();
    for (auto _ : state) w.world->Step(FixedStep);
}
BENCHMARK(IdleStepStaticWorld)->Unit(benchmark::kMicrosecond);

// Destroying every static collider of the world, one by one.
void UnloadStaticWorld(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StaticWorld w = MakeStaticWorld();
        state.ResumeTiming();
        for (PhysicsCollider* c : w.posts) w.world->DestroyCollider(c);
        w.world->Step(FixedStep);
        state.PauseTiming();
        w.world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(UnloadStaticWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same until the last leaf has left the broadphase: the steps that follow the
// unload each take a share (UnloadStaticWorld times the first of them).
void UnloadStaticWorldUntilGone(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StaticWorld w = MakeStaticWorld();
        state.ResumeTiming();
        for (PhysicsCollider* c : w.posts) w.world->DestroyCollider(c);
        for (int i = 0; i < 10; ++i) w.world->Step(FixedStep);
        state.PauseTiming();
        w.world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(UnloadStaticWorldUntilGone)->Unit(benchmark::kMillisecond)->Iterations(5);

RuntimeOptions Options() {
    RuntimeOptions options = bench::Options();
    options.frameDelta = FixedStep;
    return options;
}

// The same posts as scene objects with BoxCollider components, under one root.
GameObject* MakePosts() {
    GameObject* root = GameObject::Create("Posts");
    for (int i = 0; i < StaticColliders; ++i) {
        GameObject* post = GameObject::Create("Post");
        post->GetTransform().SetParent(&root->GetTransform());
        post->GetTransform().SetPosition(PostPosition(i));
        post->AddComponent<BoxCollider>()->SetSize(PostSize);
    }
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({0.0f, 20.0f, 1.0f});
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<BoxCollider>();
    for (int i = 0; i < 10; ++i) Runtime::Current().RunFrame(FixedStep);
    return root;
}

// A frame holding one fixed step, with the posts as components.
void IdleFrameStaticColliders(benchmark::State& state) {
    Runtime runtime(Options());
    Time::SetFixedDeltaTime(FixedStep);
    MakePosts();
    for (auto _ : state) runtime.RunFrame(FixedStep);
}
BENCHMARK(IdleFrameStaticColliders)->Unit(benchmark::kMicrosecond);

// Destroying the posts' root and the frame that finishes it.
void UnloadStaticColliders(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<Runtime>(Options());
        Time::SetFixedDeltaTime(FixedStep);
        GameObject* root = MakePosts();
        state.ResumeTiming();
        Object::Destroy(root);
        runtime->RunFrame(FixedStep);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(UnloadStaticColliders)->Unit(benchmark::kMillisecond)->Iterations(5);

// Making the collider of a 257 x 257 terrain. Its map of shared triangle edges (for
// smoothing contacts on them) is filled from the grid as contacts reach its triangles,
// so making it costs the field alone; FillTerrainEdgeMap times filling every entry,
// against Bullet's own search (BuildRawBulletFieldWithEdgeMap). The baselines make the
// raw Bullet field and accelerator alone, and with Bullet's map.
void BuildTerrainCollider(benchmark::State& state) {
    HeightfieldGeometry g;
    g.samplesX = g.samplesZ = bench::YardSamples;
    g.heights = bench::YardHeights();
    PhysicsWorld world;
    for (auto _ : state) {
        PhysicsCollider* c = world.CreateCollider(g);
        benchmark::DoNotOptimize(c);
        state.PauseTiming();
        world.DestroyCollider(c);
        world.Step(FixedStep);
        state.ResumeTiming();
    }
}
BENCHMARK(BuildTerrainCollider)->Unit(benchmark::kMillisecond);

void FillTerrainEdgeMap(benchmark::State& state) {
    HeightfieldGeometry g;
    g.samplesX = g.samplesZ = bench::YardSamples;
    g.heights = bench::YardHeights();
    auto [lo, hi] = std::minmax_element(g.heights.begin(), g.heights.end());
    for (auto _ : state) {
        TerrainEdgeMap map(g, (*lo + *hi) * 0.5f);
        map.FillAll();
        benchmark::DoNotOptimize(&map.Map());
    }
}
BENCHMARK(FillTerrainEdgeMap)->Unit(benchmark::kMillisecond);

void BuildRawBulletField(benchmark::State& state) {
    std::vector<float> heights = bench::YardHeights();
    auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    for (auto _ : state) {
        btHeightfieldTerrainShape field(bench::YardSamples, bench::YardSamples, heights.data(), *lo, *hi, 1, false);
        field.buildAccelerator();
        benchmark::DoNotOptimize(&field);
    }
}
BENCHMARK(BuildRawBulletField)->Unit(benchmark::kMillisecond);

void BuildRawBulletFieldWithEdgeMap(benchmark::State& state) {
    std::vector<float> heights = bench::YardHeights();
    auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    for (auto _ : state) {
        btHeightfieldTerrainShape field(bench::YardSamples, bench::YardSamples, heights.data(), *lo, *hi, 1, false);
        field.buildAccelerator();
        btTriangleInfoMap map;
        btGenerateInternalEdgeInfo(&field, &map);
        benchmark::DoNotOptimize(&map);
    }
}
BENCHMARK(BuildRawBulletFieldWithEdgeMap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
