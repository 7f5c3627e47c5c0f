// One frame holding one fixed step, with 300 crates (Rigidbody + BoxCollider
// components) resting on a terrain collider: the component layer's cost on top
// of the world step (bench_physics_bodies).
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightfieldData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr double FixedStep = 0.02;

RuntimeOptions Options() {
    RuntimeOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "offroad-bench";
    options.frameDelta = FixedStep;
    return options;
}

// 257 x 257 samples a metre apart, gently rolling; 300 crates dropped in a
// grid and left to settle.
std::vector<Rigidbody*> MakeYard() {
    auto field = std::make_shared<HeightfieldData>();
    field->samplesX = field->samplesZ = 257;
    for (int z = 0; z < field->samplesZ; ++z)
        for (int x = 0; x < field->samplesX; ++x)
            field->heights.push_back(1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f));
    field->UpdateBounds();
    GameObject* ground = GameObject::Create("Ground");
    ground->GetTransform().SetPosition({-128, 0, -128});
    ground->AddComponent<TerrainCollider>()->SetHeightfield(field);

    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 300; ++i) {
        GameObject* crate = GameObject::Create("Crate");
        crate->GetTransform().SetPositionAndRotation({(i % 20) * 3.0f - 30.0f, 4.0f, (i / 20) * 3.0f - 22.0f},
                                                     Quaternion::Euler(0, i * 17.0f, 0));
        auto* body = crate->AddComponent<Rigidbody>();
        body->SetMass(20.0f);
        crate->AddComponent<BoxCollider>()->SetSize({1.0f, 0.6f, 1.4f});
        bodies.push_back(body);
    }
    for (int i = 0; i < 500; ++i) Runtime::Current().RunFrame(FixedStep);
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

} // namespace

BENCHMARK_MAIN();
