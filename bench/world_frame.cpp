// One frame of the game world headless: the generated "GameWorld" scene with
// the shipped configuration, its start area streamed in around the camera
// over the start base, drawn by the null render backend (which culls, sorts
// and builds the same meshes and draw lists as the GL one) with the HUD the
// scene brings. The frame is measured once the world has settled: physics,
// the controllers, rendering and the UI, as the game runs them.
#include "engine/asset/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/services/AudioManager.h"
#include "game/world/ChunkStreamingSystem.h"
#include "game/world/LoadingManager.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void HeadlessWorldFrame(benchmark::State& state) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::RuntimeOptions options = bench::Options();
    options.headless = true;
    options.frameDelta = 1.0 / 60.0;
    engine::Runtime runtime(options);
    engine::RenderSystem& render = runtime.AddSystem<engine::RenderSystem>(std::make_unique<engine::NullRenderBackend>());

    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
    if (!world->gameConfig) {
        state.SkipWithError("config/GameConfig is missing: build generated_content first");
        return;
    }
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    world->audioManager = std::make_shared<game::AudioManager>(world->gameConfig);
    world->audioManager->Initialize();
    auto* loading = engine::GameObject::Create("Loading")->AddComponent<game::LoadingManager>();
    engine::Object::KeepAcrossSceneLoads(&loading->GetGameObject());
    world->LoadingManager = loading;

    auto operation = engine::SceneManager::LoadSceneAsync("GameWorld");
    for (int i = 0; i < 1000 && operation && !operation->IsDone(); ++i) runtime.RunFrame();
    auto* host = engine::Object::FindObjectOfType<game::GameManager>();
    if (!operation || !operation->IsDone() || !host) {
        state.SkipWithError("the GameWorld scene did not load");
        return;
    }
    for (int i = 0; i < 2400 && !host->allControllersInitialized; ++i) runtime.RunFrame();
    game::ChunkStreamingSystem* streamer = game::ChunkStreamingSystem::Instance;
    if (!host->allControllersInitialized || !streamer || !streamer->HasInitialAreaFullyLoadedFired()) {
        state.SkipWithError("the start area did not stream in");
        return;
    }
    // Ten seconds to settle: the loading screen fades, bodies come to rest,
    // every patch of terrain in view has its meshes.
    for (int i = 0; i < 600; ++i) runtime.RunFrame();

    for (auto _ : state) runtime.RunFrame();
    state.counters["draw_calls"] = render.Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(render.Stats().trianglesDrawn);
}
BENCHMARK(HeadlessWorldFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
