// Time of one fixed step with 300 bodies resting on a heightfield terrain.
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr float FixedStep = 1.0f / 50.0f;

struct Scene {
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>();
    std::vector<PhysicsBody*> bodies;
};

// 257 x 257 samples a metre apart, gently rolling; 300 crates dropped in a
// grid and left to settle.
Scene MakeScene() {
    Scene scene;
    HeightfieldGeometry field;
    field.samplesX = field.samplesZ = 257;
    for (int z = 0; z < field.samplesZ; ++z)
        for (int x = 0; x < field.samplesX; ++x)
            field.heights.push_back(1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f));
    scene.world->CreateCollider(field, nullptr, {-128, 0, -128});
    for (int i = 0; i < 300; ++i) {
        Vector3 at{(i % 20) * 3.0f - 30.0f, 4.0f, (i / 20) * 3.0f - 22.0f};
        PhysicsBody* body = scene.world->CreateBody(BodyType::Dynamic, at, Quaternion::Euler(0, i * 17.0f, 0));
        scene.world->CreateCollider(BoxGeometry{{1.0f, 0.6f, 1.4f}}, body);
        body->SetMass(20.0f);
        scene.bodies.push_back(body);
    }
    for (int i = 0; i < 500; ++i) scene.world->Step(FixedStep);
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

} // namespace

BENCHMARK_MAIN();
