/*
 * Times a steady engine frame and counts its allocations. One Runtime holds idle components and
 * sleeping coroutines, and the timed loop does nothing but step it. The scene is built and stepped
 * a few times before the allocation counter is first read, so creation and start-up stay out of
 * both figures.
 */
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Wait.h"

#include "AllocationCounter.h"
#include "BenchOptions.h"

#include <benchmark/benchmark.h>

namespace {

class Empty : public engine::Component {
public:
    void Update() override {}
};

class Waiter : public engine::Component {
public:
    void Start() override { StartCoroutine(Loop()); }
    engine::Routine Loop() {
        for (;;) {
            co_await engine::Wait::NextFrame();
            co_await engine::Wait::Seconds(0.5);
        }
    }
};

// One frame of 10,000 components whose Update does nothing, plus 100 routines
// waiting; the per-callback cost and the allocations of a steady frame.
void FrameOfTenThousandUpdates(benchmark::State& state) {
    engine::Runtime runtime(bench::Options());
    constexpr int Components = 10000;
    for (int i = 0; i < Components / 10; ++i) {
        engine::GameObject* object = engine::GameObject::Create("object");
        for (int j = 0; j < 10; ++j) object->AddComponent<Empty>();
    }
    for (int i = 0; i < 100; ++i) engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    for (int i = 0; i < 5; ++i) runtime.RunFrame();

    long allocationsBefore = bench::AllocationCount();
    for (auto _ : state) runtime.RunFrame();
    long allocations = bench::AllocationCount() - allocationsBefore;

    // Rate and invert together give elapsed time divided by updates: a 50 microsecond frame over
    // 10,000 updates reads as 5 ns. The waiting routines and the frame's own overhead are spread
    // into that number too.
    state.counters["ns_per_update"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * Components, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(FrameOfTenThousandUpdates)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
