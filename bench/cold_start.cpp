// A cold start of the real program, headless, to the "Menu" scene: an empty
// data folder, the boot scene, the start-up (new saved game, services, ads,
// settings) and the loading screen's fade and delay. The frames step on the
// virtual clock, so the start-up's own waits cost no wall time; what is
// measured is the work of getting there (aim: under 150 ms).

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void ColdStartToMenu(benchmark::State& state) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::Log::SetEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "offroad-bench-cold-start";
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();

        engine::CommandLineOptions options;
        options.headless = true;
        options.frames = 600;
        options.dataDir = data;
        engine::MainLoop::Run(options, [&](engine::Runtime&) {
            engine::SceneManager::SceneLoaded().Subscribe([&](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.Name() != "Menu") return;
                frames = engine::Time::FrameCount();
                engine::Application::Quit();
            });
        });
    }
    std::filesystem::remove_all(data);
    state.counters["frames_to_menu"] = static_cast<double>(frames);
}

} // namespace

BENCHMARK(ColdStartToMenu)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
