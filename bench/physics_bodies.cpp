// Time of one fixed step with 300 bodies resting on a heightfield terrain,
// against the same scene on Bullet alone.
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include "CrateYard.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr float FixedStep = 1.0f / 50.0f;

struct Scene {
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>();
    std::vector<PhysicsBody*> bodies;
};

// The crate yard on the physics world alone.
Scene MakeScene() {
    Scene scene;
    HeightfieldGeometry field;
    field.samplesX = field.samplesZ = bench::YardSamples;
    field.heights = bench::YardHeights();
    scene.world->CreateCollider(field, nullptr, bench::YardOrigin);
    for (int i = 0; i < bench::Crates; ++i) {
        PhysicsBody* body =
            scene.world->CreateBody(BodyType::Dynamic, bench::CratePosition(i), bench::CrateRotation(i));
        scene.world->CreateCollider(BoxGeometry{bench::CrateSize}, body);
        body->SetMass(bench::CrateMass);
        scene.bodies.push_back(body);
    }
    for (int i = 0; i < bench::SettleSteps; ++i) scene.world->Step(FixedStep);
    return scene;
}

// Bodies at rest fall asleep, as they do in the game.
void RestingBodies(benchmark::State& state) {
    Scene scene = MakeScene();
    for (auto _ : state) scene.world->Step(FixedStep);
    int asleep = 0;
    for (PhysicsBody* b : scene.bodies) asleep += b->IsSleeping();
    state.counters["asleep"] = asleep;
}
BENCHMARK(RestingBodies)->Unit(benchmark::kMicrosecond);

// The same bodies kept awake, as if something touched every one each step.
void RestingBodiesAwake(benchmark::State& state) {
    Scene scene = MakeScene();
    for (auto _ : state) {
        for (PhysicsBody* b : scene.bodies) b->WakeUp();
        scene.world->Step(FixedStep);
    }
}
BENCHMARK(RestingBodiesAwake)->Unit(benchmark::kMicrosecond);

// The baseline: the same yard on Bullet alone.
void RawBulletRestingBodies(benchmark::State& state) {
    bench::RawCrateYard yard;
    for (auto _ : state) yard.Step();
    state.counters["asleep"] = yard.Asleep();
}
BENCHMARK(RawBulletRestingBodies)->Unit(benchmark::kMicrosecond);

void RawBulletRestingBodiesAwake(benchmark::State& state) {
    bench::RawCrateYard yard;
    for (auto _ : state) {
        yard.WakeAll();
        yard.Step();
    }
}
BENCHMARK(RawBulletRestingBodiesAwake)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
