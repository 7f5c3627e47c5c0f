/*
 * Times two steps of the order system on their own: the controller's pass over the zones, and the
 * refresh of the objective markers. Each benchmark builds its own runtime and world, wires the
 * objects by hand, runs one frame and only then makes the controller it measures. The timed loop
 * holds the step itself, with the camera's move in the marker benchmark. Both also report heap
 * allocations per iteration, as the difference of a running count taken around the loop.
 */
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/orders/CleanCarZoneView.h"
#include "game/orders/ObjectiveIconsController.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/orders/OrdersController.h"
#include "game/orders/RepairCarZoneView.h"
#include "game/orders/SpawnNewCarZoneView.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TrunkObjectiveView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/vehicles/CarView.h"
#include "tools/worldgen/OrderPlan.h"
#include "tools/worldgen/ZonePlan.h"

#include "AllocationCounter.h"
#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using worldgen::ZonePlan;

// Every zone of the world (the world generator's table) and every order of
// the game, the car at the base and one delivery under way with its cargo.
// Each beat runs the controller's step with every zone checking (no zone
// skips its check on its interval), as the heaviest beat of play.
void OrdersControllerStepOverTheWorldsZones(benchmark::State& state) {
    // Declared first, so it is destroyed last: the controller, the config and the order below go
    // while the runtime still exists.
    engine::Runtime runtime(bench::Options());
    game::RegisterGameTypes();
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->currentGameData = std::make_shared<game::GameData>();
    world->currentGameData->TutorialPassed = true;
    auto* car = engine::GameObject::Create("Car")->AddComponent<game::CarView>();
    car->GetTransform().SetPosition({240, 16, 1340});
    world->currentCarView = car;

    std::vector<game::InteractionZone*> zones;
    for (const ZonePlan::Zone& z : ZonePlan::Zones()) {
        engine::GameObject* object = engine::GameObject::Create(z.id);
        // Zones take x and z from the plan but share one height, 10, so the car at 16 sits 6 above
        // every zone's origin.
        object->GetTransform().SetPosition({z.x, 10.0f, z.z});
        game::InteractionZone* zone = nullptr;
        // Each kind in the plan needs a case here: zone starts null and is written through right
        // after the switch.
        switch (z.kind) {
        case ZonePlan::Kind::TakeOrder: zone = object->AddComponent<game::TakeOrderZoneView>(); break;
        case ZonePlan::Kind::TurnIn: zone = object->AddComponent<game::TurnInOrderZoneView>(); break;
        case ZonePlan::Kind::Unlockable:
            zone = object->AddComponent<game::UnlockableZoneView>();
            // The region number indexes the plan's region table and must lie within it; a negative
            // one would become a huge index through the cast.
            static_cast<game::UnlockableZoneView*>(zone)->RequiredLevel =
                ZonePlan::Regions()[static_cast<size_t>(z.region)].requiredLevel;
            break;
        case ZonePlan::Kind::CleanCar: zone = object->AddComponent<game::CleanCarZoneView>(); break;
        case ZonePlan::Kind::RepairCar: zone = object->AddComponent<game::RepairCarZoneView>(); break;
        case ZonePlan::Kind::SpawnNewCar: zone = object->AddComponent<game::SpawnNewCarZoneView>(); break;
        }
        zone->ZoneId = z.id;
        zone->zoneRadius = z.radius;
        zone->checkInterval = 0.0f;
        zones.push_back(zone);
    }
    auto config = std::make_shared<game::OrdersConfig>();
    for (const auto& o : worldgen::OrderPlan::Orders()) {
        auto cfg = std::make_shared<game::OrderConfig>();
        cfg->OrderId = o.orderId;
        cfg->SourceZoneId = o.source;
        cfg->DestinationZoneId = o.destination;
        cfg->RewardAmount = o.reward;
        for (const auto& objective : o.objectives) cfg->ObjectiveIds.push_back(objective.id);
        config->Orders.push_back(cfg);
    }
    // The first frame to run with the car and the zones, whose ids, radii and intervals are
    // already set.
    runtime.RunFrame();
    game::OrdersController controller(config);
    controller.Initialize();

    // Index 1 is the second order of the plan, since the configs were pushed in plan order; the
    // plan must hold at least two.
    auto order = controller.CreateOrderFromConfig(config->Orders[1]);
    // Set by hand, so the order is under way without a visit to its source zone.
    order->State = game::OrderState::InProgress;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* cargo = engine::GameObject::Create("Cargo");
        // The two pieces lie at x 240 and 241, one unit above the car's origin and two short of it
        // in z.
        cargo->GetTransform().SetPosition({240.0f + static_cast<float>(i), 17.0f, 1338.0f});
        order->ObjectiveViews.emplace_back(cargo->AddComponent<game::TrunkObjectiveView>());
    }
    // The order joins the active list after Initialize, so the first Execute is the controller's
    // first step with it there.
    world->dataModelOrders->ActiveOrders.push_back(order);

    // Read after all setup, so building the world and the order is not counted.
    long allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        controller.Execute();
        benchmark::DoNotOptimize(world->dataModelOrders->currentInteractionZone.Get());
    }
    state.counters["zones"] = static_cast<double>(zones.size());
    // Divided as doubles to keep fractions: 500 allocations over 1000 iterations give 0.5, not 0.
    state.counters["allocations_per_beat"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    // Disposed while the world, the zones and the order it worked on are still alive.
    controller.Dispose();
}
BENCHMARK(OrdersControllerStepOverTheWorldsZones)->Unit(benchmark::kMicrosecond);

// One refresh of the objective markers: eight markers in the pool, an order
// with three objectives (one loaded, pointing at its turn-in zone), one
// behind the camera, the distance texts changing every refresh.
void ObjectiveIconsStep(benchmark::State& state) {
    engine::Runtime runtime(bench::Options());
    game::RegisterGameTypes();
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = std::make_shared<game::GameConfig>();
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    std::vector<engine::Ref<game::OrderObjectiveOverlayIcon>> markers;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* m = engine::GameObject::Create("Marker");
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->GetTransform().SetParent(&m->GetTransform(), false);
        auto* icon = m->AddComponent<game::OrderObjectiveOverlayIcon>();
        icon->text = label->AddComponent<engine::Label>();
        icon->icon = m->AddComponent<engine::Image>();
        markers.emplace_back(icon);
    }
    auto* yard = engine::GameObject::Create("Yard")->AddComponent<game::TurnInOrderZoneView>();
    yard->GetTransform().SetPosition({0, 0, 300});
    auto order = std::make_shared<game::Order>();
    // The turn-in zone at z 300 belongs to the order, which all three objectives link to.
    order->SetTurnInOrderZone(yard);
    std::vector<game::OrderObjectiveView*> objectives;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Objective");
        // Gives (0, 0, 30), (5, 0, 30) and (10, 0, -40). The camera stays between z 0 and 20, so
        // the first two remain at least 10 ahead and the third at least 40 behind.
        o->GetTransform().SetPosition({static_cast<float>(i) * 5.0f, 0, i == 2 ? -40.0f : 30.0f});
        auto* view = o->AddComponent<game::TrunkObjectiveView>();
        view->LinkedOrder = order;
        // Only the first objective is loaded; the other two keep their default state.
        if (i == 0) view->state = game::ObjectiveState::Loaded;
        objectives.push_back(view);
    }
    runtime.RunFrame();
    game::ObjectiveIconsController icons(markers, world);
    float z = 0.0f;
    long allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        z += 1.0f;
        // The camera steps through z 1, 2, up to 20; the next value, 21, is reset to 0 inside the
        // expression and the cycle starts again. No two refreshes in a row see the same position,
        // so the distance along z to the first objective runs 29, 28, down to 10, then jumps to
        // 30.
        camera->GetTransform().SetPosition({0, 2, z > 20.0f ? (z = 0.0f) : z});
        icons.UpdateObjectiveIcons(*camera, {640, 360, 0}, 250, objectives, 0);
    }
    state.counters["allocations_per_step"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(ObjectiveIconsStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
