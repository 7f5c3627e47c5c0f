// One frame holding one fixed step, with 300 crates (Rigidbody + BoxCollider
// components) resting on a terrain collider: the component layer's cost on top
// of the world step (bench_physics_bodies) and of Bullet alone.
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include "BenchOptions.h"
#include "CrateYardObjects.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr double FixedStep = 0.02;

RuntimeOptions Options() {
    RuntimeOptions options = bench::Options();
    options.frameDelta = FixedStep;
    return options;
}

// The crate yard as scene objects with their components.
std::vector<Rigidbody*> MakeYard() {
    std::vector<Rigidbody*> bodies = bench::MakeCrateYardObjects();
    for (int i = 0; i < bench::SettleSteps; ++i) Runtime::Current().RunFrame(FixedStep);
    return bodies;
}

// Bodies at rest fall asleep, as they do in the game.
void RestingCrates(benchmark::State& state) {
    Runtime runtime(Options());
    Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
    std::vector<Rigidbody*> bodies = MakeYard();
    for (auto _ : state) runtime.RunFrame(FixedStep);
    int asleep = 0;
    for (Rigidbody* b : bodies) asleep += b->IsSleeping();
    state.counters["asleep"] = asleep;
}
BENCHMARK(RestingCrates)->Unit(benchmark::kMicrosecond);

// The same crates kept awake: every pose is written back every step.
void RestingCratesAwake(benchmark::State& state) {
    Runtime runtime(Options());
    Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
    std::vector<Rigidbody*> bodies = MakeYard();
    for (auto _ : state) {
        for (Rigidbody* b : bodies) b->WakeUp();
        runtime.RunFrame(FixedStep);
    }
}
BENCHMARK(RestingCratesAwake)->Unit(benchmark::kMicrosecond);

// The baseline: the same yard on Bullet alone, one step a frame.
void RawBulletRestingCrates(benchmark::State& state) {
    bench::RawCrateYard yard;
    for (auto _ : state) yard.Step();
    state.counters["asleep"] = yard.Asleep();
}
BENCHMARK(RawBulletRestingCrates)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
