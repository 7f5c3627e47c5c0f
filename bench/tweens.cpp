/*
 * Times frames of a tween manager under three loads: independent endless tweens, endless
 * sequences, and short tweens that begin and end within a frame. Each benchmark runs at least one
 * update before it reads the allocation counter, so setup is left out, and reports the allocations
 * made since then per iteration. Time is simulated: each update advances by a fixed step, however
 * long it really takes.
 */
#include "engine/tween/TweenManager.h"

// Counts heap allocations, so the benchmarks can show that running tweens
// allocate nothing frame after frame.
#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// 1,000 endless tweens of floats and positions, a quarter of them on unscaled time.
void UpdateThousandTweens(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<float> floats(500);
    std::vector<engine::Vector3> positions(500);
    for (int i = 0; i < 500; ++i) {
        // The lambdas hold references into the vectors, which are sized up front and must not grow
        // while the tweens run.
        float& f = floats[i];
        // Durations run from 0.5 to 0.999 seconds, so the tweens don't all turn back on the same
        // frame.
        tweens.To([&f] { return f; }, [&f](float v) { f = v; }, 1.0f, 0.5f + i * 0.001f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::Vector3& p = positions[i];
        tweens.To([&p] { return p; }, [&p](engine::Vector3 v) { p = v; }, engine::Vector3{1, 2, 3}, 0.8f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetUnscaledTime(i % 2 == 0);
    }
    // One update before the count is read keeps first-frame allocations out of the result.
    tweens.Update(kFrame, kFrame);
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(floats.data());
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(UpdateThousandTweens);

// 100 endless sequences of ten steps each (joined, appended and callbacks).
void UpdateHundredSequences(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<float> values(1000);
    int calls = 0;
    for (int s = 0; s < 100; ++s) {
        engine::Sequence sequence = tweens.CreateSequence();
        for (int k = 0; k < 10; ++k) {
            // Each step has its own float: step 4 of sequence 3 drives values[34].
            float& f = values[s * 10 + k];
            engine::Tween step = tweens.To([&f] { return f; }, [&f](float v) { f = v; }, 1.0f, 0.2f);
            // Even steps are appended and odd ones joined, five of each, and a callback follows
            // every step.
            if (k % 2 == 0) {
                sequence.Append(step);
            } else {
                sequence.Join(step);
            }
            sequence.AppendCallback([&calls] { ++calls; });
        }
        sequence.SetLoops(-1, engine::LoopType::Yoyo);
    }
    tweens.Update(kFrame, kFrame);
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(calls);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(UpdateHundredSequences);

// Starting and finishing short tweens every frame reuses pooled records.
void StartAndFinishTweensEachFrame(benchmark::State& state) {
    engine::TweenManager tweens;
    float value = 0.0f;
    auto startBatch = [&] {
        for (int i = 0; i < 50; ++i) {
            // Half a frame long, so the next update, a whole frame, carries each tween past its
            // end.
            tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, kFrame * 0.5f);
        }
    };
    // Four rounds let the pools fill before counting; the count then covers starting the tweens as
    // well as updating them.
    for (int i = 0; i < 4; ++i) {
        startBatch();
        tweens.Update(kFrame, kFrame);
    }
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        startBatch();
        tweens.Update(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(value);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(StartAndFinishTweensEachFrame);

} // namespace

BENCHMARK_MAIN();
