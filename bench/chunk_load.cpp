// Streaming cost: one chunk brought in with its layers, frame by frame, and
// the peak memory of a headless drive that visits every chunk of the world.
//
// The world's own chunk scenes are used where they exist; elsewhere a
// stand-in is built from the generated layout: the terrain collider on the
// chunk's heightfield, a capsule per tree, a sphere or box per rock and prop,
// an object per mud patch.

#include "engine/asset/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Terrain.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/world/ChunkStreamingSystem.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <optional>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

json Vec(const json& v) { return {{"x", v[0]}, {"y", v[1]}, {"z", v[2]}}; }

// A placed thing of the layout as a scene object with its collider.
json PlacedObject(const json& thing, const std::string& name) {
    const json& collider = thing["Collider"];
    json component = {{"type", collider["Shape"].get<std::string>() + "Collider"}};
    json fields = {{"center", Vec(collider["Center"])}};
    if (collider.contains("Radius")) fields["radius"] = collider["Radius"];
    if (collider.contains("Height")) fields["height"] = collider["Height"];
    if (collider.contains("Size")) fields["size"] = Vec(collider["Size"]);
    component["fields"] = fields;
    const float scale = thing["Scale"].get<float>();
    return {{"name", name},
            {"position", Vec(thing["Position"])},
            {"euler", Vec(thing["Rotation"])},
            {"scale", {{"x", scale}, {"y", scale}, {"z", scale}}},
            {"components", json::array({component})}};
}

json Root(const std::string& name, json children) {
    return {{"objects", json::array({{{"name", name}, {"children", std::move(children)}}})}};
}

json Things(const json& list, const std::string& name) {
    json out = json::array();
    for (const json& thing : list) out.push_back(PlacedObject(thing, name));
    return out;
}

// Defines the stand-in scenes of one chunk of the layout.
void DefineStandIns(engine::SceneSystem& scenes, const json& chunk) {
    const std::string name = chunk["Name"];
    if (!scenes.Exists(name)) {
        std::string heightfield = chunk["Heightfield"];
        heightfield.erase(heightfield.size() - std::string(".height").size());
        json terrain = {{"name", name},
                        {"position", Vec(chunk["Origin"])},
                        {"components", json::array({{{"type", "TerrainCollider"},
                                                     {"fields", {{"heightfield", heightfield}}}}})}};
        scenes.DefineJson(name, json{{"objects", json::array({terrain})}}.dump());
    }
    const std::string trees = chunk["TreeScene"];
    if (!scenes.Exists(trees)) scenes.DefineJson(trees, Root("Trees", Things(chunk["Trees"], "Tree")).dump());
    const std::string environment = chunk["EnvironmentScene"];
    if (!scenes.Exists(environment)) {
        json things = Things(chunk["Rocks"], "Rock");
        for (json& prop : Things(chunk["Props"], "Prop")) things.push_back(std::move(prop));
        scenes.DefineJson(environment, Root("Environment", std::move(things)).dump());
    }
    const std::string dirt = chunk["DirtScene"];
    if (!scenes.Exists(dirt)) {
        json patches = json::array();
        for (const json& patch : chunk["MudPatches"])
            patches.push_back({{"name", patch["Kind"]}, {"position", Vec(patch["Position"])}, {"euler", Vec(patch["Rotation"])}});
        scenes.DefineJson(dirt, Root("Dirts", std::move(patches)).dump());
    }
}

// A headless runtime with the world state, and a streamer over the given
// chunks of the generated layout.
struct StreamingRun {
    // Drawn: a null render backend draws every frame through a camera over
    // the chunk, so the terrain builds its patch meshes and every renderer
    // its draws, as in the game.
    explicit StreamingRun(const std::vector<int>& chunks, bool drawn = false) {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        runtime = std::make_unique<engine::Runtime>(bench::Options());
        if (drawn) runtime->AddSystem<engine::RenderSystem>(std::make_unique<engine::NullRenderBackend>());
        const std::optional<std::string> text = runtime->Content().Read("world/layout.json");
        if (!text) return;
        layout = json::parse(*text);
        game::GameWorld* world = game::GameWorld::GetOrMake();
        world->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
        if (!world->gameConfig) world->gameConfig = std::make_shared<game::GameConfig>();
        world->currentGameData = std::make_shared<game::GameData>();
        world->gameConfig->chunkStreamingChunksPerRow = chunks.size() == 1 ? 1 : layout["ChunksPerRow"].get<int>();
        world->gameConfig->chunkStreamingInitialChunkIndex = chunks.size() == 1 ? 0 : 33;
        camera = &engine::GameObject::Create("Camera")->GetTransform();
        world->currentCameraTransform = camera;
        streamer = engine::GameObject::Create("Streamer")->AddComponent<game::ChunkStreamingSystem>();
        for (int index : chunks) {
            const json& chunk = layout["Chunks"][static_cast<size_t>(index)];
            DefineStandIns(runtime->Scenes(), chunk);
            streamer->chunkSceneNames.push_back(chunk["Name"]);
            streamer->treeSceneNames.push_back(chunk["TreeScene"]);
            streamer->environmentSceneNames.push_back(chunk["EnvironmentScene"]);
            streamer->dirtSceneNames.push_back(chunk["DirtScene"]);
            const json& c = chunk["Center"];
            streamer->chunkCenters.push_back({c[0].get<float>(), c[1].get<float>(), c[2].get<float>()});
        }
        streamer->Init();
        camera->SetPosition(streamer->chunkCenters[static_cast<size_t>(streamer->InitialChunkIndex())]);
        if (drawn) {
            // A driver's view: two metres up, looking across the chunk.
            camera->Translate({0.0f, 2.0f, 0.0f}, engine::Space::World);
            camera->GetGameObject().SetTag("MainCamera");
            camera->GetGameObject().AddComponent<engine::Camera>()->farClipPlane = 200.0f;
        }
    }

    // Terrain patches in view that still draw a stand-in for their level.
    static int PatchesWaiting() {
        int waiting = 0;
        for (engine::Renderer* renderer : engine::RenderWorld::Renderers())
            if (auto* terrain = dynamic_cast<engine::Terrain*>(renderer)) waiting += terrain->PatchesWaiting();
        return waiting;
    }

    // Runs frames until the condition holds; false after maxFrames.
    template <class F>
    bool RunUntil(F condition, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            runtime->RunFrame();
        }
        return condition();
    }

    std::unique_ptr<engine::Runtime> runtime;
    json layout;
    engine::Transform* camera = nullptr;
    game::ChunkStreamingSystem* streamer = nullptr;
};

int CountSubtree(const engine::Transform& transform) {
    int count = 1;
    for (const engine::Transform* child : transform.Children()) count += CountSubtree(*child);
    return count;
}

int ObjectsInLoadedScenes() {
    int count = 0;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            count += CountSubtree(root->GetTransform());
    return count;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double MaxResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The drive: row by row, waiting at every chunk until streaming has settled.
// Reported: the largest resident set of the process so far (it runs first).
void DriveAcrossTheWorld(benchmark::State& state) {
    std::vector<int> all(36);
    for (int i = 0; i < 36; ++i) all[static_cast<size_t>(i)] = i;
    for (auto _ : state) {
        StreamingRun run(all);
        if (!run.streamer || !run.streamer->IsInitialized()) {
            state.SkipWithError("no generated world layout");
            return;
        }
        game::ChunkStreamingSystem& streamer = *run.streamer;
        run.RunUntil([&] { return streamer.HasInitialAreaFullyLoadedFired(); });
        const game::ChunkGrid grid = streamer.Grid();
        int visited = 0;
        for (int row = grid.Rows() - 1; row >= 0; --row) {
            for (int step = 0; step < grid.PerRow(); ++step) {
                const int column = row % 2 == grid.Rows() % 2 ? step : grid.PerRow() - 1 - step;
                const int chunk = grid.IndexAt(row, column);
                run.camera->SetPosition(streamer.chunkCenters[static_cast<size_t>(chunk)]);
                visited += run.RunUntil([&] {
                    return streamer.CurrentChunkIndex() == chunk && streamer.IsChunkFullyLoaded(chunk) &&
                           !streamer.IsChunkStreamingBusy() && streamer.LoadQueue().empty() &&
                           streamer.UnloadQueue().empty();
                });
            }
        }
        state.counters["chunks_visited"] = visited;
    }
    state.counters["max_rss_mb"] = MaxResidentMegabytes();
}
BENCHMARK(DriveAcrossTheWorld)->Iterations(1)->Unit(benchmark::kSecond);

// One chunk, the one with the most trees, from the first frame of its load
// until it counts as fully loaded (and, drawn, until every terrain patch in
// view has its own meshes). The time is the frames' own work (the waits
// between layers cost nothing); max_frame_ms is the heaviest frame. Frames
// start 1/60 s apart as in the game, so the streamer's worker threads (scene
// files parsed ahead) have the idle rest of each frame they would have there;
// that idle time is not counted.
void LoadOneChunk(benchmark::State& state, bool drawn) {
    int heaviest = 0;
    {
        StreamingRun probe({0});
        if (!probe.streamer) {
            state.SkipWithError("no generated world layout");
            return;
        }
        size_t most = 0;
        for (const json& chunk : probe.layout["Chunks"]) {
            if (chunk["Trees"].size() > most) {
                most = chunk["Trees"].size();
                heaviest = chunk["Index"].get<int>();
            }
        }
        state.counters["trees"] = static_cast<double>(most);
    }
    double maxFrame = 0.0, cpuWork = 0.0, maxFrameCpu = 0.0;
    int frames = 0;
    for (auto _ : state) {
        StreamingRun run({heaviest}, drawn);
        double work = 0.0;
        frames = 0;
        auto done = [&] { return run.streamer->IsChunkFullyLoaded(0) && (!drawn || StreamingRun::PatchesWaiting() == 0); };
        for (; frames < 2000 && !done(); ++frames) {
            const auto start = std::chrono::steady_clock::now();
            const auto nextFrame = start + std::chrono::microseconds(16667);
            const double cpuStart = ThreadCpuSeconds();
            run.runtime->RunFrame();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double cpu = ThreadCpuSeconds() - cpuStart;
            work += seconds;
            maxFrame = std::max(maxFrame, seconds);
            cpuWork += cpu;
            maxFrameCpu = std::max(maxFrameCpu, cpu);
            std::this_thread::sleep_until(nextFrame);
        }
        state.SetIterationTime(work);
        state.counters["objects"] = static_cast<double>(ObjectsInLoadedScenes());
    }
    state.counters["max_frame_ms"] = maxFrame * 1000.0;
    // The main thread's own processor time: what the frames cost on a busy machine.
    state.counters["cpu_ms"] = cpuWork * 1000.0 / static_cast<double>(state.iterations());
    state.counters["max_frame_cpu_ms"] = maxFrameCpu * 1000.0;
    state.counters["frames"] = frames;
}
void LoadOneChunkWithItsLayers(benchmark::State& state) { LoadOneChunk(state, false); }
void LoadOneChunkWithItsLayersDrawn(benchmark::State& state) { LoadOneChunk(state, true); }
BENCHMARK(LoadOneChunkWithItsLayers)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadOneChunkWithItsLayersDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
