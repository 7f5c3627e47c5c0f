#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/BaseController.h"
#include "game/core/GameManager.h"

#include "AllocationCounter.h"
#include "BenchOptions.h"

#include <benchmark/benchmark.h>

namespace {

class Counter : public game::BaseController {
public:
    explicit Counter(float interval) { UpdateInterval = interval; }
    void Initialize() override {}
    void Execute() override { benchmark::DoNotOptimize(++runs); }
    void Dispose() override {}
    long runs = 0;
};

// One frame of the world host with all ten slots filled, at the intervals of
// the real set (map 0.05 s, orders 0.1 s, music 1 s, ambient 0.5 s, the rest
// every frame); the loop's own cost and its allocations.
void FrameOfTheControllerLoop(benchmark::State& state) {
    engine::Runtime runtime(bench::Options());
    auto* host = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    runtime.RunFrame();
    host->BuildControllers();
    const float intervals[game::GameManager::ControllerCount] = {0.05f, 0, 0, 0, 0.1f, 0, 0, 0, 1.0f, 0.5f};
    Counter* counters[game::GameManager::ControllerCount];
    for (int i = 0; i < game::GameManager::ControllerCount; ++i) {
        counters[i] = new Counter(intervals[i]);
        host->controllers[static_cast<size_t>(i)] = counters[i];
    }
    host->allControllersInitialized = true;
    for (int i = 0; i < 5; ++i) runtime.RunFrame();

    long allocationsBefore = bench::AllocationCount();
    for (auto _ : state) runtime.RunFrame();
    long allocations = bench::AllocationCount() - allocationsBefore;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());

    for (auto*& slot : host->controllers) slot = nullptr;
    for (Counter* counter : counters) delete counter;
}
BENCHMARK(FrameOfTheControllerLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
