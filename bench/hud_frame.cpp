// The driving HUD's frame: the HUD controller's beats (inputs, readouts,
// gearbox, towing, rope buttons, the hide-all gesture's check), a layout pass
// of the HUD canvas and the hit tests of three held pointers (throttle,
// steering wheel, a tap), over the world scene's generated HUD tree; and the
// draw calls of the whole HUD as the UI renderer batches it.
#include "engine/asset/Assets.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Batch2D.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/PlayerConfig.h"
#include "game/hud/UIController.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/vehicles/CarView.h"
#include "tools/worldgen/HudScene.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

// A loaded HUD with a car being driven, shared by both benchmarks. The runtime owns the scene that
// ui and canvas point into, so those raw pointers are good only while the runtime lives.
struct Hud {
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<game::UIController> controller;
    game::DashboardUIComponents* ui = nullptr;
    engine::Canvas* canvas = nullptr;

    Hud() {
        runtime = std::make_unique<engine::Runtime>(bench::Options());
        // Both type sets are registered before the scene loads, because the loader has to turn the
        // JSON's component names into objects.
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        game::RLM::Init(game::ELanguage::English);
        game::GameWorld* world = game::GameWorld::GetOrMake();
        world->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
        world->playerConfig = std::make_shared<game::PlayerConfig>();
        world->playerConfig->ExperienceLevelTable = {100, 200, 300};
        // GameData is built from the config's raw pointer, so the config has to be loaded and
        // stored in the world first.
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        world->IsInitialCarSpawnComplete = true;

        worldgen::HudScene::Ids ids;
        const nlohmann::ordered_json canvasObject = worldgen::HudScene::Canvas(1, worldgen::HudScene::Build(100, 0, ids));
        engine::SceneManager::DefineSceneJson("Hud", nlohmann::ordered_json{{"objects", {canvasObject}}}.dump());
        auto load = engine::SceneManager::LoadSceneAsync("Hud");
        // Loading advances with the frames, so the runtime is stepped until it is done. Ten frames
        // is the limit, and a null load ends the loop at once.
        for (int i = 0; i < 10 && load && !load->IsDone(); ++i) runtime->RunFrame();
        ui = engine::Object::FindObjectOfType<game::DashboardUIComponents>(true);
        canvas = engine::Object::FindObjectOfType<engine::Canvas>(true);

        engine::GameObject* body = engine::GameObject::Create("Car");
        // Without gravity the car does not fall during the frames run below.
        body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* vehicle = body->AddComponent<engine::vehicle::VehicleController>();
        auto* car = body->AddComponent<game::CarView>();
        car->carController = vehicle;
        car->isPlayerInside = true;
        world->currentCarView = car;
        // 31.5 of 42 is a tank three quarters full, so the fuel readout has a partial level to
        // show.
        world->currentFuelAmount = 31.5f;
        world->maxFuelAmount = 42.0f;

        // Created after the car and fuel values are in the world, so its first run already finds a
        // player driving.
        controller = std::make_unique<game::UIController>(
            ui, engine::Object::FindObjectOfType<game::FPSModeUIComponents>(true),
            engine::Object::FindObjectOfType<game::TakeOrderPanelUIComponents>(true));
        controller->Initialize();
        // Thirty untimed frames let start-up work settle. The controller is run by hand after each
        // frame, as nothing here hands it to the runtime.
        for (int i = 0; i < 30; ++i) {
            runtime->RunFrame();
            controller->Execute();
        }
    }
    // The controller goes first because it works on the HUD components it was given, and those
    // belong to the runtime's scene.
    ~Hud() {
        controller->Dispose();
        controller.reset();
        runtime.reset();
    }
    // Middle of the component's screen rectangle: x 100 and width 50 give 125. The object must
    // have a RectTransform, since the lookup is used without a check.
    static engine::Vector2 Centre(const engine::Component* c) {
        const engine::Rect r = c->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
};

void HudFrame(benchmark::State& state) {
    Hud hud;
    engine::EventSystem& events = hud.runtime->Ui().Events();
    // The points are taken once, after the settling frames have laid out the HUD, and stay fixed
    // for the whole run. The third is a plain screen position tied to no control.
    const engine::Vector2 pointers[] = {Hud::Centre(hud.ui->btn_Throttle.Get()), Hud::Centre(hud.ui->steeringWheel.Get()),
                                        {640.0f, 360.0f}};
    std::vector<engine::UiHit> hits;
    for (auto _ : state) {
        // The controller runs before the layout pass so that the pass takes in what it changed,
        // and the hit tests then see the finished layout. No engine frame is stepped, which keeps
        // the rest of the runtime out of the time.
        hud.controller->Execute();
        hud.canvas->UpdateLayout();
        for (const engine::Vector2& p : pointers) {
            events.RaycastAll(p, hits);
            benchmark::DoNotOptimize(hits.data());
        }
    }
}
BENCHMARK(HudFrame)->Unit(benchmark::kMillisecond);

// The whole HUD as drawn while driving: batches of the UI renderer.
void HudDrawCalls(benchmark::State& state) {
    Hud hud;
    engine::Batch2D batch;
    for (auto _ : state) {
        // Emptied on each pass, so the count read after the loop is that of the last draw and not
        // a sum over all iterations.
        batch.Clear();
        hud.runtime->Ui().Renderer().Draw(hud.runtime->Ui(), batch);
        benchmark::DoNotOptimize(batch.Commands().data());
    }
    state.counters["draw_calls"] = static_cast<double>(batch.Commands().size());
}
BENCHMARK(HudDrawCalls)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
