// Queries a wheel or a game system makes each fixed step, on the crate yard
// of the physics benchmarks (a 257 x 257 terrain and 300 resting crates) with
// a car body above it, on a layer of its own: rays straight down from inside
// the car that leave it out by layer mask alone, the same rays through a
// filter that leaves it out by body, collider and callback instead, and a
// wheel's cylinder sweep through that filter.
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include "BenchOptions.h"
#include "CrateYardObjects.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace engine;

namespace {

constexpr double FixedStep = 0.02;
constexpr int Rays = 64; // per iteration, spread across the yard
constexpr int CarLayer = 3;

struct Yard {
    Rigidbody* car = nullptr;
    BoxCollider* underbody = nullptr;
};

Yard MakeYard() {
    bench::MakeCrateYardObjects();
    // A car hovering over the middle of the yard, its hull and underbody
    // around the points the rays start from.
    Yard yard;
    GameObject* car = GameObject::Create("Car");
    car->SetLayer(CarLayer);
    car->GetTransform().SetPosition({0, 8, 0});
    yard.car = car->AddComponent<Rigidbody>();
    yard.car->SetKinematic(true);
    car->AddComponent<BoxCollider>()->SetSize({70, 1, 60});
    GameObject* under = GameObject::Create("Underbody");
    under->SetLayer(CarLayer);
    under->GetTransform().SetParent(&car->GetTransform(), false);
    under->GetTransform().SetLocalPosition({0, -1, 0});
    yard.underbody = under->AddComponent<BoxCollider>();
    yard.underbody->SetSize({70, 0.1f, 60});
    for (int i = 0; i < bench::SettleSteps; ++i) Runtime::Current().RunFrame(FixedStep);
    return yard;
}

Vector3 RayStart(int i) { return {(i % 8) * 8.0f - 28.0f, 8.2f, (i / 8) * 6.0f - 21.0f}; }

void RaycastByMask(benchmark::State& state) {
    Runtime runtime(bench::Options());
    Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
    MakeYard();
    int hits = 0;
    PhysicsHit hit;
    for (auto _ : state)
        for (int i = 0; i < Rays; ++i)
            hits += Physics::Raycast(RayStart(i), {0, -1, 0}, hit, 20.0f, ~LayerBit(CarLayer));
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * Rays);
}
BENCHMARK(RaycastByMask)->Unit(benchmark::kMicrosecond);

QueryFilter CarFilter(const Yard& yard, const std::array<const Collider*, 1>& ignored) {
    QueryFilter filter;
    filter.ignoreBody = yard.car;
    filter.ignoreColliders = ignored;
    filter.accept = [](const Collider& c) { return !c.IsTrigger(); };
    return filter;
}

void RaycastThroughFilter(benchmark::State& state) {
    Runtime runtime(bench::Options());
    Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
    Yard yard = MakeYard();
    const std::array<const Collider*, 1> ignored{yard.underbody};
    const QueryFilter filter = CarFilter(yard, ignored);
    int hits = 0;
    PhysicsHit hit;
    for (auto _ : state)
        for (int i = 0; i < Rays; ++i) hits += Physics::Raycast(RayStart(i), {0, -1, 0}, hit, 20.0f, filter);
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * Rays);
}
BENCHMARK(RaycastThroughFilter)->Unit(benchmark::kMicrosecond);

void WheelSweepThroughFilter(benchmark::State& state) {
    Runtime runtime(bench::Options());
    Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
    Yard yard = MakeYard();
    const std::array<const Collider*, 1> ignored{yard.underbody};
    const QueryFilter filter = CarFilter(yard, ignored);
    const QueryShape wheel = QueryShape::Cylinder(0.45f, 0.3f, CapsuleAxis::X);
    int hits = 0;
    PhysicsHit hit;
    for (auto _ : state)
        for (int i = 0; i < Rays; ++i)
            hits += Physics::ShapeCast(wheel, RayStart(i), Quaternion::Identity(), {0, -1, 0}, hit, 20.0f, filter);
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * Rays);
}
BENCHMARK(WheelSweepThroughFilter)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
