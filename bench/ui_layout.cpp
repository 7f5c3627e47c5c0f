#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

engine::RectTransform* Element(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A HUD-sized tree of 500 elements: 20 panels (each with an element group and
// a row layout) of 8 buttons, each button an image with an icon and a badge.
void BuildHud(engine::Canvas& canvas) {
    engine::Transform& root = canvas.GetTransform();
    int count = 1;
    for (int p = 0; p < 20; ++p) {
        engine::RectTransform* panel =
            Element(root, "Panel" + std::to_string(p), {-600.0f + 60.0f * p, -300.0f + 30.0f * p}, {520, 60});
        panel->GetGameObject().AddComponent<engine::Image>();
        panel->GetGameObject().AddComponent<engine::ElementGroup>();
        auto* row = panel->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
        row->SetChildForceExpandWidth(false);
        row->SetSpacing(4);
        ++count;
        for (int b = 0; b < 8; ++b) {
            engine::RectTransform* button = Element(panel->GetTransform(), "Button", {}, {60, 60});
            button->GetGameObject().AddComponent<engine::Image>();
            button->GetGameObject().AddComponent<engine::Button>();
            engine::RectTransform* icon = Element(button->GetTransform(), "Icon", {}, {40, 40});
            icon->GetGameObject().AddComponent<engine::Image>()->SetRaycastTarget(false);
            engine::RectTransform* badge = Element(button->GetTransform(), "Badge", {20, 20}, {16, 16});
            badge->GetGameObject().AddComponent<engine::Image>()->SetRaycastTarget(false);
            count += 3;
        }
    }
    while (count < 500) {
        Element(root, "Spacer", {}, {10, 10})->GetGameObject().AddComponent<engine::Image>()->SetRaycastTarget(false);
        ++count;
    }
}

// Layout of every element plus one hit test, as frame step 3 does with one pointer.
void HudLayoutAndHitTest(benchmark::State& state) {
    engine::Runtime runtime(bench::Options());
    auto* canvas = engine::GameObject::Create("HUD")->AddComponent<engine::Canvas>();
    BuildHud(*canvas);
    engine::EventSystem& events = engine::Runtime::Current().Ui().Events();
    std::vector<engine::UiHit> hits;
    float x = 0.0f;
    for (auto _ : state) {
        canvas->UpdateLayout();
        events.RaycastAll({x, 360.0f}, hits);
        benchmark::DoNotOptimize(hits.data());
        x = x > 1280.0f ? 0.0f : x + 7.0f;
    }
    state.counters["elements"] = 500;
}
BENCHMARK(HudLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// What the renderer asks for each frame.
void HudDrawList(benchmark::State& state) {
    engine::Runtime runtime(bench::Options());
    auto* canvas = engine::GameObject::Create("HUD")->AddComponent<engine::Canvas>();
    BuildHud(*canvas);
    for (auto _ : state) benchmark::DoNotOptimize(canvas->DrawList().data());
}
BENCHMARK(HudDrawList)->Unit(benchmark::kMicrosecond);

// One frame of the HUD as the UI system runs it: the layout pass of step 3,
// a hit test for one pointer, and the draw list the renderer reads. With
// churn, one object that has nothing to do with the UI is made and destroyed
// each frame, as bullets, particles' helpers or streamed props are.
void HudFrame(benchmark::State& state, bool churn) {
    engine::Runtime runtime(bench::Options());
    auto* canvas = engine::GameObject::Create("HUD")->AddComponent<engine::Canvas>();
    BuildHud(*canvas);
    engine::UiSystem& ui = engine::Runtime::Current().Ui();
    std::vector<engine::UiHit> hits;
    float x = 0.0f;
    for (auto _ : state) {
        if (churn) {
            engine::Object::Destroy(engine::GameObject::Create("Unrelated"));
            runtime.Objects().FlushDestroys();
        }
        ui.UpdateLayout();
        ui.Events().RaycastAll({x, 360.0f}, hits);
        benchmark::DoNotOptimize(hits.data());
        benchmark::DoNotOptimize(canvas->DrawList().data());
        x = x > 1280.0f ? 0.0f : x + 7.0f;
    }
    state.counters["elements"] = 500;
}
void HudFrameStill(benchmark::State& state) { HudFrame(state, false); }
void HudFrameWithObjectChurn(benchmark::State& state) { HudFrame(state, true); }
BENCHMARK(HudFrameStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(HudFrameWithObjectChurn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
