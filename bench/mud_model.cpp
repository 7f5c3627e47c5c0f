// The mud model and the tracks of five cars in one frame: the game's five
// car scenes driving through a deep-mud surface with a ground map from the
// pool. MudAndStampsFiveCars is one frame's work of all five: the physics
// step of each mud model (a probe under every wheel, the sink, steering,
// body forces, grip and torque), a folding tick of each (a probe and a stamp
// under every wheel, dirt, splash check) and the drawing of the twenty
// stamps. Beside it, in the same run: the model alone, the folding alone, and
// a memcpy of the bytes the twenty stamps cover and a memset of the whole map.
//
//   build/release/bench_mud_model
#include "BenchOptions.h"

#include "engine/object/GameObject.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/time/Time.h"
#include "game/ground/GroundPaintPoolController.h"
#include "game/ground/MudDrawScheduler.h"
#include "game/mud/MudController.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarView.h"
#include "tests/game/mud/MudSurfaceScene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr double FixedStep = 0.02;
constexpr int MapSide = 512;
constexpr float SurfaceSide = 24.0f;
const char* const CarIds[] = {"LadaNiva", "GAZ66", "Kirovec", "MTZ80", "NissanPatrolY60"};

struct MudWorld {
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<game::GroundPaintPoolController> pool;
    game::GroundPaint* surface = nullptr;
    std::vector<game::MudController*> muds;
    bool ok = false;

    MudWorld() {
        engine::RuntimeOptions options = bench::Options();
        options.frameDelta = FixedStep;
        engine::RegisterEngineTypes();
        runtime = std::make_unique<engine::Runtime>(options);
        engine::Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
        mudscene::MakePoolWorld(*runtime, 8, MapSide, &camera->GetTransform());

        auto field = std::make_shared<engine::HeightfieldData>();
        field->samplesX = field->samplesZ = 51;
        field->cellSize = 4.0f;
        field->heights.assign(51 * 51, 0.0f);
        field->UpdateBounds();
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->GetTransform().SetPosition({-100.0f, 0.0f, -100.0f});
        ground->AddComponent<engine::TerrainCollider>()->SetHeightfield(field);
        pool = std::make_unique<game::GroundPaintPoolController>();
        pool->Initialize();
        surface = mudscene::MakeSurface({0.0f, 0.0f, 8.0f}, SurfaceSide, SurfaceSide, 0.5f, MapSide);

        for (int i = 0; i < 5; ++i) {
            auto load = engine::SceneManager::LoadSceneAsync(CarIds[i], engine::LoadSceneMode::Additive);
            for (int f = 0; f < 100 && load && !load->IsDone(); ++f) runtime->RunFrame(FixedStep);
            game::CarView* car = game::CarSpawner::FindCarViewInScene(engine::SceneManager::GetSceneByName(CarIds[i]));
            if (!car) return;
            const engine::Vector3 at{-8.0f + 4.0f * i, 0.05f, 0.0f};
            car->GetTransform().SetPosition(at);
            car->GetVehicleRigidbody()->SetPosition(at);
            car->isPlayerInside = true;
            car->Init(false);
            car->carController->Engine().Start();
            car->carController->input.SetThrottle(1.0f);
            auto* mud = dynamic_cast<game::MudController*>(car->_mudController.get());
            if (!mud) return;
            // A folding tick on every call.
            mud->settings.snowFoldingCheckFrequency = mud->settings.snowFoldingMinInterval = 0.0f;
            muds.push_back(mud);
        }
        pool->Execute();
        // Under way in the mud.
        for (int f = 0; f < 100; ++f) runtime->RunFrame(FixedStep);
        ok = surface->IsInteractable();
    }
    ~MudWorld() {
        if (pool) pool->Dispose();
        pool.reset();
        runtime.reset();
    }
};

MudWorld& World() {
    static MudWorld world;
    return world;
}

void MudAndStampsFiveCars(benchmark::State& state) {
    MudWorld& w = World();
    if (!w.ok) {
        state.SkipWithError("the cars or the surface's map are missing");
        return;
    }
    const uint64_t before = game::MudDrawScheduler::StampsDrawn();
    for (auto _ : state) {
        for (game::MudController* mud : w.muds) mud->PhysicsUpdate();
        for (game::MudController* mud : w.muds) mud->UpdateSnowFolding();
        game::MudDrawScheduler::DrawPending();
    }
    state.counters["stampsPerFrame"] =
        static_cast<double>(game::MudDrawScheduler::StampsDrawn() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(MudAndStampsFiveCars)->Unit(benchmark::kMicrosecond);

void MudModelFiveCars(benchmark::State& state) {
    MudWorld& w = World();
    if (!w.ok) {
        state.SkipWithError("the cars or the surface's map are missing");
        return;
    }
    for (auto _ : state)
        for (game::MudController* mud : w.muds) mud->PhysicsUpdate();
}
BENCHMARK(MudModelFiveCars)->Unit(benchmark::kMicrosecond);

void FoldingAndStampsFiveCars(benchmark::State& state) {
    MudWorld& w = World();
    if (!w.ok) {
        state.SkipWithError("the cars or the surface's map are missing");
        return;
    }
    for (auto _ : state) {
        for (game::MudController* mud : w.muds) mud->UpdateSnowFolding();
        game::MudDrawScheduler::DrawPending();
    }
}
BENCHMARK(FoldingAndStampsFiveCars)->Unit(benchmark::kMicrosecond);

// The bytes twenty stamps of the surface's width cover, copied.
void MemcpyStampBytes(benchmark::State& state) {
    const int side = static_cast<int>(std::ceil(0.36f * MapSide / SurfaceSide)) + 2;
    const size_t bytes = size_t{20} * side * side;
    std::vector<uint8_t> from(bytes, 1), to(bytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(MemcpyStampBytes)->Unit(benchmark::kMicrosecond);

// The whole map rewritten once.
void MemsetWholeMap(benchmark::State& state) {
    std::vector<uint8_t> bytes(size_t{MapSide} * MapSide, 1);
    uint8_t value = 0;
    for (auto _ : state) {
        std::memset(bytes.data(), ++value, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemsetWholeMap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
