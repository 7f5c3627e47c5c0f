/*
 * Times the overlay's icon update alone, without the engine frame around it. The scene helper
 * places the cars, selection mode is started, and a few frames with updates run first. Only then
 * is the allocation counter read and UpdateIcons called in the timed loop.
 */
#include "engine/runtime/Runtime.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "tests/game/interaction/OverlayScene.h"

#include "AllocationCounter.h"
#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// One processing step of the car interaction overlay with 20 icons over 20
// cars around the player (some behind, pinned to the screen's edge): every
// icon projected, moved, scaled and faded.
void OverlayWith20IconsPerFrame(benchmark::State& state) {
    engine::Runtime runtime(bench::Options());
    auto config = std::make_shared<game::GameConfig>();
    config->minDistForCarInteractions = 40.0f;
    // An interval of one frame, so that no update is meant to be skipped.
    config->winchIconConfig.updateEveryNFrames = 1;
    overlaytest::OverlayScene scene;
    scene.Build(config, 20);
    scene.AddCar("Current", engine::Vector3(0, 0, 1));
    // The cars stand 2 apart from x -19 to 19. Every fourth one, five in all, is at z -8 and the
    // other fifteen at z 12. The farthest from the origin, (19, 0, 12), is about 22.5 away, well
    // within the 40 set above.
    for (int i = 0; i < 20; ++i) {
        float x = -19.0f + 2.0f * static_cast<float>(i);
        float z = i % 4 == 0 ? -8.0f : 12.0f;
        scene.AddCar("Car " + std::to_string(i), engine::Vector3(x, 0, z));
    }
    runtime.RunFrame();
    scene.overlay->StartCarEnterSelection();
    for (int i = 0; i < 3; ++i) {
        runtime.RunFrame();
        scene.overlay->UpdateIcons();
    }

    long allocationsBefore = bench::AllocationCount();
    for (auto _ : state) scene.overlay->UpdateIcons();
    state.counters["allocations_per_step"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["icons"] = static_cast<double>(scene.overlay->Targets().size());
}
BENCHMARK(OverlayWith20IconsPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
