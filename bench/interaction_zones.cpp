/*
 * Times one round of Tick calls over a mixed set of interaction zones. The zones, the car and the
 * active order meet through the shared GameWorld, which has to be filled before the first Tick.
 * One engine frame runs after the setup, and the timed loop then ticks the zones directly, so
 * frame work is not counted.
 */
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameWorld.h"
#include "game/interaction/InteractionZone.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/vehicles/CarView.h"

#include "AllocationCounter.h"
#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One beat of the orders controller over 100 zones: every zone checks the car
// and the objective of an active order and re-elects the current zone. The car
// stands inside four of them, so the election has candidates of three kinds.
void ZoneCheckOver100Zones(benchmark::State& state) {
    engine::Runtime runtime(bench::Options());
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->dataModelOrders = std::make_shared<game::OrdersDataModel>();
    auto* car = engine::GameObject::Create("Car")->AddComponent<game::CarView>();
    world->currentCarView = car;

    auto order = std::make_shared<game::Order>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* cargo = engine::GameObject::Create("Cargo");
        // The three objectives stand at x 300, 340 and 380, far from the car, which is left where
        // it was created.
        cargo->GetTransform().SetPosition(engine::Vector3(300.0f + 40.0f * static_cast<float>(i), 0, 0));
        order->ObjectiveViews.push_back(cargo->AddComponent<game::OrderObjectiveView>());
    }
    world->dataModelOrders->ActiveOrders.push_back(order);

    for (int i = 0; i < 100; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Zone");
        // Zones 0 to 3 sit at x 0 to 3, and from zone 4 on they are 50 apart starting at x 200.
        // Zone 3 at (3, 0, 3) is about 4.2 from the origin, inside the radius of 10, while zone 4
        // is far outside it.
        float x = i < 4 ? static_cast<float>(i) : 50.0f * static_cast<float>(i);
        object->GetTransform().SetPosition(engine::Vector3(x, 0, static_cast<float>(i % 7)));
        game::InteractionZone* zone = nullptr;
        // The kinds alternate, so the four near zones are take, turn-in, unlockable and take
        // again.
        switch (i % 3) {
        case 0: zone = object->AddComponent<game::TakeOrderZoneView>(); break;
        case 1: zone = object->AddComponent<game::TurnInOrderZoneView>(); break;
        default: zone = object->AddComponent<game::UnlockableZoneView>(); break;
        }
        zone->zoneRadius = 10.0f;
        // No pause between checks, so that each Tick does the full work instead of waiting out an
        // interval.
        zone->checkInterval = 0.0f;
        world->allZones.push_back(zone);
    }
    runtime.RunFrame();

    long allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        for (auto& zone : world->allZones) zone->Tick();
        benchmark::DoNotOptimize(world->dataModelOrders->currentInteractionZone.Get());
    }
    state.counters["allocations_per_beat"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(ZoneCheckOver100Zones)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
