// One step of the on-foot walker: the across move and the gravity move a
// frame makes, on a rolling 257 x 257 terrain among 400 tree trunks, walking
// a wide circle so that it meets slopes and trunks on the way.
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/terrain/HeightfieldData.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

// Trunks and walker are placed with this same function, so they match the terrain's samples
// without querying it.
float Height(float x, float z) { return 1.5f * std::sin(x * 0.08f) * std::cos(z * 0.06f); }

void WalkerStep(benchmark::State& state) {
    Runtime runtime(bench::Options());
    auto field = std::make_shared<HeightfieldData>();
    field->samplesX = field->samplesZ = 257;
    for (int z = 0; z < 257; ++z)
        for (int x = 0; x < 257; ++x) field->heights.push_back(Height(static_cast<float>(x), static_cast<float>(z)));
    field->UpdateBounds();
    GameObject::Create("Terrain")->AddComponent<TerrainCollider>()->SetHeightfield(field);
    for (int i = 0; i < 400; ++i) {
        // Scatters the trunks the same way on every run, with both coordinates from 8 to 247 and
        // so within the samples: i = 7 gives x = 8 + 259 % 240 = 27 and z = 8 + 637 % 240 = 165.
        const float x = 8.0f + static_cast<float>((i * 37) % 240), z = 8.0f + static_cast<float>((i * 91) % 240);
        GameObject* tree = GameObject::Create("Tree");
        tree->GetTransform().SetPosition({x, Height(x, z) + 4.0f, z});
        tree->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
    }
    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform().SetPosition({128, Height(128, 128) + 0.5f, 100});
    auto* mover = walker->AddComponent<CharacterController>();
    runtime.RunFrame(1.0 / 30.0);

    const float dt = 1.0f / 30.0f;
    float fall = 0.0f, angle = 0.0f;
    for (auto _ : state) {
        // Each step covers 5/30 = 0.167 m and turns 0.004 rad, so an unhindered path is a circle
        // of about 42 m radius, closed after some 1571 steps.
        angle += 0.004f;
        const Vector3 dir(std::cos(angle), 0.0f, std::sin(angle));
        mover->Move(dir * (5.0f * dt));
        // On the ground the fall speed is held at -2, which still presses the walker down 0.067 m
        // a step; otherwise it would keep growing by 0.327 m/s each step.
        if (mover->IsGrounded() && fall < 0.0f) fall = -2.0f;
        else fall -= 9.81f * dt;
        mover->Move({0.0f, fall * dt, 0.0f});
    }
    // Samples only the state after the last step, so it reads 0 or 1, not a share of steps.
    state.counters["grounded"] = mover->IsGrounded();
}
BENCHMARK(WalkerStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
