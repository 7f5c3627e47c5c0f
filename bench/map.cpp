// The world map over the world scene's generated HUD tree: opening it (the
// fog refresh, the static icons' trackers, centring on the player with a
// layout pass), and one frame of the open map while the content is dragged
// (the controller's run, the scroll view's pan, a layout pass of the HUD
// canvas and the UI renderer's batches, whose count is the draw calls).
#include "engine/asset/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Batch2D.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/PlayerConfig.h"
#include "game/map/MapController.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/vehicles/CarView.h"
#include "tools/worldgen/HudScene.h"
#include "tools/worldgen/ZonePlan.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

// A world with zones, a car and the map panel switched on, ready for both benchmarks. The runtime
// owns the scene that panel and canvas point into, so it has to outlive the controller.
struct Map {
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<game::MapController> controller;
    game::MapPanelComponents* panel = nullptr;
    engine::Canvas* canvas = nullptr;

    Map() {
        runtime = std::make_unique<engine::Runtime>(bench::Options());
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        game::RLM::Init(game::ELanguage::English);
        game::GameWorld* world = game::GameWorld::GetOrMake();
        world->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
        world->playerConfig = std::make_shared<game::PlayerConfig>();
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        // A fresh player at level 1, set before the controller is created so that it finds the
        // level in place.
        world->currentGameData->CurrentPlayerLevel = 1;

        worldgen::HudScene::Ids ids;
        const nlohmann::ordered_json canvasObject = worldgen::HudScene::Canvas(1, worldgen::HudScene::Build(100, 0, ids));
        engine::SceneManager::DefineSceneJson("Hud", nlohmann::ordered_json{{"objects", {canvasObject}}}.dump());
        auto load = engine::SceneManager::LoadSceneAsync("Hud");
        // Steps the runtime until the scene is loaded, for ten frames at most.
        for (int i = 0; i < 10 && load && !load->IsDone(); ++i) runtime->RunFrame();
        // The map panel is reached through the dashboard component, so the generated tree must
        // contain one: the result of the search is used without a check.
        panel = engine::Object::FindObjectOfType<game::DashboardUIComponents>(true)->mapPanelComponents.Get();
        canvas = engine::Object::FindObjectOfType<engine::Canvas>(true);

        // The world's zones, as the world scene has them.
        for (const worldgen::ZonePlan::Zone& z : worldgen::ZonePlan::Zones()) {
            // Every planned zone gets an object, but only the take-order and unlockable kinds get
            // a component and a place in the world's lists. Other kinds stay bare objects.
            engine::GameObject* o = engine::GameObject::Create(z.id);
            o->GetTransform().SetPosition({z.x, 10.0f, z.z});
            if (z.kind == worldgen::ZonePlan::Kind::TakeOrder) {
                auto* zone = o->AddComponent<game::TakeOrderZoneView>();
                zone->ZoneId = z.id;
                // Only the zones of region 0 start unlocked, which leaves the map with both open
                // and locked ones.
                zone->IsUnlocked = z.region == 0;
                world->takeOrderZones.emplace_back(zone);
            } else if (z.kind == worldgen::ZonePlan::Kind::Unlockable) {
                auto* zone = o->AddComponent<game::UnlockableZoneView>();
                zone->ZoneId = z.id;
                zone->region = z.region;
                // The region number indexes the plan's region list directly, so it must be a valid
                // index there. The required level comes from the region, and zones of one region
                // therefore share it.
                zone->RequiredLevel = worldgen::ZonePlan::Regions()[static_cast<size_t>(z.region)].requiredLevel;
                world->unlockableZones.emplace_back(zone);
            }
        }
        engine::GameObject* body = engine::GameObject::Create("Car");
        body->GetTransform().SetPosition({240, 10, 1340});
        // Gravity is off so that the car keeps its place while frames run, as the map is centred
        // on it.
        body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* car = body->AddComponent<game::CarView>();
        car->carController = body->AddComponent<engine::vehicle::VehicleController>();
        car->isPlayerInside = true;
        world->currentCarView = car;
        world->allCarViews.emplace_back(car);

        // Comes after the zones and the car, so that they are already in the world when Initialize
        // runs.
        controller = std::make_unique<game::MapController>(panel);
        controller->UpdateInterval = 0.05f;
        controller->Initialize();
        // The panel is switched on before the frame at the end, so that this frame already runs
        // with the map showing.
        panel->GetGameObject().SetActive(true);
        // The HUD as it stands once faded in.
        for (engine::Transform* t = &panel->GetTransform(); t; t = t->Parent())
            if (auto* group = t->GetGameObject().GetComponent<engine::ElementGroup>()) group->SetAlpha(1.0f);
        runtime->RunFrame();
    }
    // The controller is disposed and freed while the panel it was given still exists; the runtime
    // goes last.
    ~Map() {
        controller->Dispose();
        controller.reset();
        runtime.reset();
    }
};

void MapOpen(benchmark::State& state) {
    Map map;
    for (auto _ : state) {
        // Each iteration first puts the reveal visuals back, so that a later opening does not
        // start from what the one before it left behind.
        map.controller->ResetUnlockRevealVisuals();
        map.controller->RefreshMapStateOnOpen(true);
        benchmark::DoNotOptimize(map.controller->Zoom());
    }
}
BENCHMARK(MapOpen)->Unit(benchmark::kMillisecond);

void MapPanFrame(benchmark::State& state) {
    Map map;
    // The map is opened once and then run for 60 untimed frames, so that the work of opening is
    // not counted as part of a pan.
    map.controller->RefreshMapStateOnOpen(true);
    for (int i = 0; i < 60; ++i) {
        map.runtime->RunFrame();
        map.controller->Execute();
    }
    engine::Batch2D batch;
    engine::Transform& content = map.panel->contentRect->GetTransform();
    // The sign flips on every hundredth frame, before the move. Frames 1 to 99 add 3 each and
    // reach 297, frames 100 to 199 take 300 off and reach -3, and the next hundred lead back to
    // 297. The drag thus stays within a fixed span however many iterations run.
    float step = 3.0f;
    int frame = 0;
    for (auto _ : state) {
        // A drag: the content moves a few pixels a frame, back and forth.
        if (++frame % 100 == 0) step = -step;
        content.SetPosition(content.Position() + engine::Vector3{0.0f, step, 0.0f});
        // The order follows the data: the controller sees the moved content, the layout pass takes
        // in what both changed, and the renderer batches the result.
        map.controller->Execute();
        map.canvas->UpdateLayout();
        // Without this the commands could pile up from frame to frame, and the draw call count
        // below is meant to be that of the last frame alone.
        batch.Clear();
        map.runtime->Ui().Renderer().Draw(map.runtime->Ui(), batch);
        benchmark::DoNotOptimize(batch.Commands().data());
    }
    state.counters["draw_calls"] = static_cast<double>(batch.Commands().size());
}
BENCHMARK(MapPanFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
