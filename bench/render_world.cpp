// The start area as the renderer sees it: the generated chunk scenes around
// the start base (terrain, instanced trees, rocks and fences, buildings,
// water), with a driving HUD on top, at 1280 x 720 through the whole
// pipeline, at each quality level.
// RenderStartAreaWindow draws on the GL driver (run under xvfb-run -a for the
// software renderer; aims: Medium 30 frames per second or more with at most 300 3D
// draw calls, shadows included, Low 45 or more);
// RenderStartAreaHeadless measures culling, sorting, geometry and the UI
// batch on the null backend. Both count the 3D and the UI draw calls apart
// (aim: the UI in at most 50).
#include "engine/asset/AssetStore.h"
#include "engine/device/Application.h"
#include "engine/runtime/WindowSystem.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Terrain.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include "game/core/GameTypes.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace engine;

namespace {

constexpr int Frames = 300;

Vector3 Vec(const nlohmann::json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()}; }

// Loads the chunks within one step of the start chunk as the game streams
// them: each chunk's terrain, trees (instanced groups) and environment
// (rocks, fences and buildings, water) scenes. False when the layout is missing.
bool BuildStartArea(Runtime& runtime, int& objects) {
    auto text = runtime.Content().Read("world/layout.json");
    if (!text) return false;
    nlohmann::json layout = nlohmann::json::parse(*text);
    const int perRow = layout["ChunksPerRow"];
    const int start = layout["StartBase"]["ChunkIndex"];
    // The chunk scenes carry game components (pickable crates and cans):
    // load them as the game does, not with unknown types dropped.
    RegisterEngineTypes();
    game::RegisterGameTypes();
    objects = 0;
    for (const auto& chunk : layout["Chunks"]) {
        if (std::abs(chunk["Row"].get<int>() - start / perRow) > 1 || std::abs(chunk["Column"].get<int>() - start % perRow) > 1)
            continue;
        for (const char* scene : {"Name", "TreeScene", "EnvironmentScene"})
            SceneManager::LoadScene(chunk[scene].get<std::string>(), LoadSceneMode::Additive);
        objects += static_cast<int>(chunk["Trees"].size() + chunk["Rocks"].size() + chunk["Props"].size());
    }
    for (int i = 0; i < 4; ++i) runtime.RunFrame();
    // Seen from above the start base, looking down the valley, at the
    // "Medium" render distance with fog hiding the far clip.
    Vector3 base = Vec(layout["StartBase"]["Center"]);
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition(base + Vector3(0, 12, 30));
    eye->GetTransform().LookAt(base + Vector3(0, 0, -60));
    Camera* camera = eye->AddComponent<Camera>();
    // As the world's cameras: the sky behind, the finishing passes over it,
    // the far clip of the quality level (Low 120, Medium 200, Ultra 350 m).
    static const float farClips[] = {120.0f, 200.0f, 350.0f};
    camera->farClipPlane = farClips[std::clamp(Application::QualityLevel(), 0, 2)];
    camera->clearFlags = CameraClearFlags::Sky;
    camera->postProcessing = true;
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({45, 30, 0});
    sun->AddComponent<Light>();
    RenderSettings* settings = GameObject::Create("Environment")->AddComponent<RenderSettings>();
    settings->settings.fog = true;
    settings->settings.fogStartDistance = 80.0f;
    settings->settings.fogEndDistance = 200.0f;
    settings->settings.fogColor = camera->backgroundColor;
    return true;
}

RectTransform& Element(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create("Element");
    object->GetTransform().SetParent(&parent, false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *rect;
}

Image& AddImage(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, const std::string& sprite) {
    Image* image = Element(parent, anchor, position, size).GetGameObject().AddComponent<Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    return *image;
}

Label& AddLabel(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, const std::string& text) {
    Label* label = Element(parent, anchor, position, size).GetGameObject().AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(28);
    return *label;
}

// A driving HUD as the game lays one out over the world: fuel and speed
// gauges, six round action buttons with icons and captions, a masked map
// panel and a status line, on a canvas scaled from 1920 x 1080.
void BuildHud(Runtime& runtime) {
    for (const char* texture : {"ui_circle", "ui_panel", "ui_ring", "icon_fuel", "icon_hook", "icon_arrow"}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string("hud/") + texture;
        sprite->texture = std::string("textures/") + texture;
        sprite->rect = {0, 0, 64, 64};
        sprite->border = {16, 16, 16, 16};
        runtime.Assets().Put<Sprite>(sprite->name, sprite);
    }
    GameObject* root = GameObject::Create("HUD");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({1920, 1080});
    canvas->SetMatchWidthOrHeight(0.5f);
    Transform& hud = root->GetTransform();

    const Color backing{0.05f, 0.06f, 0.08f, 0.6f};
    Image& gauges = AddImage(hud, {0, 1}, {20, -20}, {420, 120}, "hud/ui_panel");
    gauges.SetType(ImageType::Sliced);
    gauges.SetColor(backing);
    AddImage(hud, {0, 1}, {40, -40}, {80, 80}, "hud/icon_fuel");
    Image& fuel = AddImage(hud, {0, 1}, {140, -60}, {280, 24}, "");
    fuel.SetType(ImageType::Filled);
    fuel.SetFillAmount(0.6f);
    AddLabel(hud, {0, 1}, {140, -90}, {280, 40}, "35.0 / 60 L");

    Image& speed = AddImage(hud, {1, 0}, {-40, 40}, {220, 220}, "hud/ui_ring");
    speed.SetType(ImageType::Filled);
    speed.SetFillMethod(FillMethod::Radial360);
    speed.SetFillAmount(0.42f);
    AddLabel(hud, {1, 0}, {-70, 120}, {160, 60}, "42 km/h").SetHorizontalAlignment(HorizontalAlign::Center);

    const char* icons[] = {"hud/icon_hook", "hud/icon_arrow", "hud/icon_fuel"};
    const char* captions[] = {"Winch", "Route", "Refuel", "Lights", "Gear", "Camera"};
    for (int i = 0; i < 6; ++i) {
        const Vector2 at{40.0f + 150.0f * static_cast<float>(i), 40.0f};
        AddImage(hud, {0, 0}, at, {120, 120}, "hud/ui_circle").SetColor(backing);
        AddImage(hud, {0, 0}, at + Vector2(30, 40), {60, 60}, icons[i % 3]);
        AddLabel(hud, {0, 0}, at + Vector2(0, 4), {120, 36}, captions[i]).SetHorizontalAlignment(HorizontalAlign::Center);
    }

    Image& map = AddImage(hud, {1, 1}, {-20, -20}, {360, 360}, "hud/ui_panel");
    map.SetType(ImageType::Sliced);
    map.SetColor(backing);
    map.GetGameObject().AddComponent<RectMask>();
    for (int i = 0; i < 8; ++i)
        AddImage(map.GetTransform(), {0.5f, 0.5f}, {-300.0f + 90.0f * static_cast<float>(i), 0}, {40, 40},
                 "hud/icon_arrow");
    AddLabel(hud, {0.5f, 1}, {0, -30}, {900, 50}, "Deliver the logs to the sawmill").SetHorizontalAlignment(
        HorizontalAlign::Center);
}

void Report(benchmark::State& state, const RenderSystem& render, int objects) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls_3d"] = render.Stats().drawCalls - render.Stats().drawCalls2D;
    state.counters["draw_calls_ui"] = render.Stats().drawCalls2D;
    state.counters["draw_calls_shadow"] = render.Stats().shadowDrawCalls;
    state.counters["quality"] = Application::QualityLevel();
    state.counters["triangles"] = static_cast<double>(render.Stats().trianglesDrawn);
    state.counters["objects"] = objects;
}

void RenderStartAreaWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    // The window outlives the runtime, so the renderer frees its GL objects in time.
    std::unique_ptr<SdlWindow> window;
    Runtime runtime(bench::Options());
    runtime.GetDevice().Display().OnResize(1280, 720);
    Application::SetVSyncCount(0);
    window = SdlWindow::Open("render benchmark", 1280, 720);
    auto backend = window ? GlRenderBackend::Create() : nullptr;
    if (!backend) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    runtime.AddSystem<WindowSystem>(*window);
    RenderSystem& render = runtime.AddSystem<RenderSystem>(std::move(backend));
    // The quality level (0 Low, 1 Medium, 2 Ultra): shadows, multisampling, bloom, far clip,
    // detail distances and terrain shading follow it.
    Application::SetQualityLevel(static_cast<int>(state.range(0)));
    int objects = 0;
    if (!BuildStartArea(runtime, objects)) {
        state.SkipWithError("world/layout.json is missing: build generated_content first");
        return;
    }
    BuildHud(runtime);
    // Uploads happen on the first frames.
    for (int i = 0; i < 3; ++i) runtime.RunFrame();
    for (auto _ : state) runtime.RunFrame();
    Report(state, render, objects);
}
BENCHMARK(RenderStartAreaWindow)->Arg(0)->Arg(1)->Arg(2)->Iterations(Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

void RenderStartAreaHeadless(benchmark::State& state) {
    Runtime runtime(bench::Options());
    RenderSystem& render = runtime.AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    int objects = 0;
    if (!BuildStartArea(runtime, objects)) {
        state.SkipWithError("world/layout.json is missing: build generated_content first");
        return;
    }
    BuildHud(runtime);
    runtime.RunFrame();
    for (auto _ : state) runtime.RunFrame();
    Report(state, render, objects);
}
BENCHMARK(RenderStartAreaHeadless)->Iterations(Frames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
