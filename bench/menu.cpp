// The garage, headless on the virtual clock, through the real program:
// - a cold start (empty data folder, boot scene, start-up, loading screen)
//   until the garage's showroom car stands on its stand: the work of getting
//   there, the start-up's and the loading screen's own waits cost no wall time
//   (aim: under 300 ms);
// - stepping to the next car: the longest frame between the tap and the new
//   car on its stand (aim: no frame over 16 ms).

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameTypes.h"
#include "game/menu/MainMenuController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

// Watches the menu from a frame's Update: quits once the showroom car stands
// (and, when asked, once the next car stands after a step).
class GarageWatch : public engine::Component {
public:
    bool stepToNext = false;
    bool stepped = false;
    int steppedFrom = -1;
    double longestFrameMs = 0.0;
    Clock::time_point last;

    void Update() override {
        const Clock::time_point now = Clock::now();
        auto* menu = engine::Object::FindObjectOfType<game::MainMenuController>();
        if (!menu || menu->isShowingVehicle || !menu->spawnedVehicle) {
            if (stepped) longestFrameMs = std::max(longestFrameMs, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            return;
        }
        if (!stepToNext) {
            engine::Application::Quit();
            return;
        }
        if (!stepped) {
            stepped = true;
            steppedFrom = menu->lastShownVehicleIndex;
            last = Clock::now();
            menu->NextVehicle();
            return;
        }
        longestFrameMs = std::max(longestFrameMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        if (menu->lastShownVehicleIndex != steppedFrom) engine::Application::Quit();
    }
};

// The longest frame of the step, or 0 for a plain start.
double RunToGarage(bool stepToNext, const std::filesystem::path& data) {
    engine::CommandLineOptions options;
    options.headless = true;
    options.frames = 3000;
    options.dataDir = data;
    GarageWatch* watch = nullptr;
    double longest = 0.0;
    engine::MainLoop::Run(options, [&](engine::Runtime&) {
        engine::GameObject* object = engine::GameObject::Create("GarageWatch");
        engine::Object::KeepAcrossSceneLoads(object);
        watch = object->AddComponent<GarageWatch>();
        watch->stepToNext = stepToNext;
        engine::Application::Quitting().Subscribe([&] {
            if (watch) longest = watch->longestFrameMs;
        });
    });
    return longest;
}

void ColdStartToGarageCar(benchmark::State& state) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::ComponentRegistry::Register<GarageWatch>("GarageWatch");
    engine::Log::SetEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "offroad-bench-garage";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        RunToGarage(false, data);
    }
    std::filesystem::remove_all(data);
}

void StepToTheNextCar(benchmark::State& state) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::ComponentRegistry::Register<GarageWatch>("GarageWatch");
    engine::Log::SetEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "offroad-bench-garage-step";
    double longest = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        longest = std::max(longest, RunToGarage(true, data));
    }
    std::filesystem::remove_all(data);
    state.counters["longest_frame_ms"] = longest;
}

} // namespace

BENCHMARK(ColdStartToGarageCar)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StepToTheNextCar)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
