// The route line's rebuild when the order's target changes, in the generated
// "GameWorld" scene with its start area streamed in: the baked route is
// curved, then laid on the terrain by raycasts spread over frames. Measured
// is only the route line's own per-frame work (its Update), from the target
// change until the new line is on screen, with the world's frames run in
// between. The time is the main thread's processor time (a loaded machine's
// preemption is not the route's); "max_frame_cpu_ms" is the dearest frame.
#include "engine/asset/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/navigation/NavigationPointMapNode.h"
#include "game/navigation/NavigationSplineController.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersDataModel.h"
#include "game/services/AudioManager.h"
#include "game/world/ChunkStreamingSystem.h"
#include "game/world/LoadingManager.h"
#include "tools/routebake/RouteBaker.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct World {
    std::unique_ptr<engine::Runtime> runtime;
    game::NavigationSplineController* line = nullptr;
    std::shared_ptr<game::NavigationZoneRoutePointCache> cache;
    std::string error;
};

World& TheWorld() {
    static World world;
    if (world.runtime || !world.error.empty()) return world;
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::RuntimeOptions options = bench::Options();
    options.headless = true;
    options.frameDelta = 1.0 / 60.0;
    world.runtime = std::make_unique<engine::Runtime>(options);

    game::GameWorld* state = game::GameWorld::GetOrMake();
    state->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
    if (!state->gameConfig) return world.error = "config/GameConfig is missing: build generated_content first", world;
    state->currentGameData = std::make_shared<game::GameData>(state->gameConfig.get());
    state->currentGameData->TutorialPassed = true;
    state->audioManager = std::make_shared<game::AudioManager>(state->gameConfig);
    state->audioManager->Initialize();
    auto* loading = engine::GameObject::Create("Loading")->AddComponent<game::LoadingManager>();
    engine::Object::KeepAcrossSceneLoads(&loading->GetGameObject());
    state->LoadingManager = loading;

    auto operation = engine::SceneManager::LoadSceneAsync("GameWorld");
    for (int i = 0; i < 1000 && operation && !operation->IsDone(); ++i) world.runtime->RunFrame();
    auto* host = engine::Object::FindObjectOfType<game::GameManager>();
    if (!operation || !operation->IsDone() || !host) return world.error = "the GameWorld scene did not load", world;
    for (int i = 0; i < 2400 && !host->allControllersInitialized; ++i) world.runtime->RunFrame();
    if (!host->allControllersInitialized || !host->NavigationSpline())
        return world.error = "the start area did not stream in, or the scene has no route line", world;
    for (int i = 0; i < 300; ++i) world.runtime->RunFrame();

    world.line = host->NavigationSpline();
    world.cache = world.line->routePointCache.Shared();
    if (!world.cache) return world.error = "the route line has no route cache", world;
    // Routes over the scene's own navigation graph, from the start base:
    // to the bog's edge, down the main road to the valley gate, and the whole
    // main road to the far hills (most of it beyond the streamed chunks).
    std::vector<routebake::GraphNode> nodes;
    std::vector<game::NavigationPointMapNode*> found =
        engine::Object::FindObjectsOfType<game::NavigationPointMapNode>();
    for (auto* node : found) nodes.push_back({node->GetGameObject().GetName(), node->GetTransform().Position(), {}});
    for (size_t i = 0; i < found.size(); ++i)
        for (const auto& n : found[i]->GetNeighbors())
            for (size_t j = 0; j < found.size(); ++j)
                if (found[j] == n.Get()) nodes[i].neighbors.push_back(static_cast<int>(j));
    const engine::Vector3 base{240.0f, 16.0f, 1334.0f};
    const struct {
        const char* id;
        engine::Vector3 to;
    } targets[] = {{"bench_bog", {124.0f, 8.0f, 1290.0f}},
                   {"bench_valley", {222.0f, 12.0f, 1126.0f}},
                   {"bench_hills", {322.0f, 40.0f, 44.0f}}};
    for (const auto& target : targets) {
        bool fallback = false;
        std::string node;
        world.cache->entries.push_back(
            {"bench_base", target.id, routebake::RouteBaker::FindRoute(nodes, base, target.to, fallback, node), false, ""});
    }
    world.cache->InvalidateLookup();
    if (!state->dataModelOrders)
        state->dataModelOrders = std::make_shared<game::OrdersDataModel>(std::make_shared<game::OrdersConfig>());
    // Only the measured calls run its Update.
    world.line->SetEnabled(false);
    return world;
}

void Target(const std::string& destination) {
    auto order = std::make_shared<game::Order>();
    order->OrderId = "bench";
    order->SourceZoneId = "bench_base";
    order->DestinationZoneId = destination;
    game::GameWorld::Self->dataModelOrders->ActiveOrders = {order};
}

void RouteRebuild(benchmark::State& state, const char* destination) {
    World& world = TheWorld();
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    double maxFrame = 0.0, frames = 0.0, rebuilds = 0.0, over = 0.0, all = 0.0;
    for (auto _ : state) {
        // Away and back: the rebuild measured is always the same route's.
        Target("bench_bog");
        if (std::string(destination) == "bench_bog") Target("bench_valley");
        for (int i = 0; i < 20 && (world.line->IsRebuildPending() || world.line->IsBlending() || i == 0); ++i) {
            world.line->Update();
            world.runtime->RunFrame();
        }
        Target(destination);
        double total = 0.0;
        int frame = 0;
        do {
            const double start = ThreadSeconds();
            world.line->Update();
            const double seconds = ThreadSeconds() - start;
            total += seconds;
            maxFrame = std::max(maxFrame, seconds);
            if (seconds > 0.001) over += 1.0;
            ++frame;
            world.runtime->RunFrame();
        } while (world.line->IsRebuildPending() && frame < 100);
        state.SetIterationTime(total);
        all += total;
        frames += frame;
        rebuilds += 1.0;
    }
    state.counters["max_frame_cpu_ms"] = maxFrame * 1000.0;
    state.counters["frames"] = frames / std::max(1.0, rebuilds);
    state.counters["frames_over_1ms"] = over;
    state.counters["mean_frame_cpu_ms"] = all * 1000.0 / std::max(1.0, frames);
    state.counters["points"] = world.line->ActiveRouteWorldPositionCount();
}

// A frame of a shown line whose target stays: the blend (while one runs) and the scroll.
void RouteLineSteadyFrame(benchmark::State& state) {
    World& world = TheWorld();
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    Target("bench_hills");
    for (int i = 0; i < 120; ++i) {
        world.line->Update();
        world.runtime->RunFrame();
    }
    for (auto _ : state) {
        const double start = ThreadSeconds();
        world.line->Update();
        state.SetIterationTime(ThreadSeconds() - start);
        world.runtime->RunFrame();
    }
    state.counters["points"] = world.line->ActiveRouteWorldPositionCount();
}

BENCHMARK(RouteLineSteadyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RouteRebuild, BaseToBog, "bench_bog")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RouteRebuild, BaseToValleyGate, "bench_valley")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RouteRebuild, BaseToFarHills, "bench_hills")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
