#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/UiTweens.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>

namespace {

// 1,000 endless tweens on components (group alphas and transform positions,
// each targeting its component, half of them unscaled), advanced by the
// tween frame system in whole frames.
void ThousandTweensThroughTheFrame(benchmark::State& state) {
    engine::RuntimeOptions options = bench::Options();
    options.frameDelta = 1.0 / 60.0;
    engine::Runtime runtime(options);
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Panel");
        auto* group = object->AddComponent<engine::ElementGroup>();
        engine::UiTweens::Fade(*group, 0.0f, 0.5f + i * 0.001f).SetLoops(-1, engine::LoopType::Yoyo).SetUnscaledTime();
        engine::TransformTweens::LocalMove(object->GetTransform(), {1, 2, 3}, 0.8f).SetLoops(-1);
    }
    runtime.RunFrame();
    for (auto _ : state) runtime.RunFrame();
    state.counters["tweens"] = engine::Tweens::Manager().ActiveCount();
}
BENCHMARK(ThousandTweensThroughTheFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
