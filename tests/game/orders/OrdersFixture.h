/*
 * Builds a small orders world in memory and lets a test move it forward by hand. The constructor
 * fills the GameWorld with a saved game, a player config and a car; Zone, Order and CargoScene
 * then add the places, the order configs and the scenes their objectives come from. Start hands
 * the collected config to a new controller, which DriveInto, Take and Offer need. DriveInto and
 * Take call the controller's Execute inside their stepping conditions, so a plain harness step
 * between them does not call it from here.
 */
#pragma once

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/orders/OrdersController.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TowingObjectiveView.h"
#include "game/orders/TrunkObjectiveView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/player/PickableObject.h"
#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarTrunkView.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"

#include <memory>
#include <string>
#include <vector>

namespace game::test {

// A small world for the orders: a saved game and an experience table
// (100, 250, 500), a car with a cargo bed of `slots` slots, zones made in
// code and objective scenes defined in memory. Call Start() once the zones
// and orders are set up.
struct OrdersWorld {
    // Declared first so that it exists before the world is fetched and is destroyed last, after
    // the controller and the config.
    engine::test::EngineHarness harness{0.05};
    GameWorld* world = GameWorld::GetOrMake();
    CarView* car = nullptr;
    std::shared_ptr<OrdersConfig> config = std::make_shared<OrdersConfig>();
    std::unique_ptr<OrdersController> controller;

    // With `slots` at 0 the car gets no bed and no trunkController, which gives a test a car that
    // can't carry cargo.
    explicit OrdersWorld(int slots = 2) {
        RegisterGameTypes();
        world->currentGameData = std::make_shared<GameData>();
        world->currentGameData->TutorialPassed = true;
        world->playerConfig = std::make_shared<PlayerConfig>();
        world->playerConfig->ExperienceLevelTable = {100, 250, 500};
        engine::GameObject* carObject = engine::GameObject::Create("Car");
        car = carObject->AddComponent<CarView>();
        world->currentCarView = car;
        world->allCarViews.emplace_back(car);
        if (slots > 0) {
            engine::GameObject* bedObject = engine::GameObject::Create("Bed");
            bedObject->GetTransform().SetParent(&carObject->GetTransform(), false);
            auto* view = bedObject->AddComponent<CarTrunkView>();
            for (int i = 0; i < slots; ++i) {
                engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(i));
                slot->GetTransform().SetParent(&bedObject->GetTransform(), false);
                // Slots line up towards the rear in the bed's local space: slot 0 at z = -1, slot
                // 1 at z = -2, both at y = 1.
                slot->GetTransform().SetLocalPosition({0.0f, 1.0f, -1.0f - static_cast<float>(i)});
            }
            // Comes after the slots are parented to the bed and before the trunk controller is
            // built on the view; keep that order.
            view->GetCargoPositions();
            car->trunkController = std::make_unique<CarTrunkController>(view);
            car->trunkController->Initialize();
        }
        config->MaxSimultaneousOrders = 1;
    }

    // Disposes while the harness and the car are still there, since members are destroyed only
    // after this body. The controller is null if the test never called Start.
    ~OrdersWorld() {
        if (controller) controller->Dispose();
    }

    template <class T>
    T* Zone(const std::string& id, engine::Vector3 position, int32_t requiredLevel = 0, float radius = 6.0f) {
        engine::GameObject* object = engine::GameObject::Create(id);
        object->GetTransform().SetPosition(position);
        T* zone = object->AddComponent<T>();
        zone->ZoneId = id;
        zone->zoneRadius = radius;
        // An UnlockableZoneView ignores the `requiredLevel` argument and keeps the value it was
        // created with.
        if constexpr (!std::is_same_v<T, UnlockableZoneView>) zone->RequiredLevel = requiredLevel;
        return zone;
    }

    // Returns the same object that it puts into `config`, so a test can still adjust its fields
    // before Start. Ids are not checked for duplicates.
    std::shared_ptr<OrderConfig> Order(const std::string& id, const std::string& from, const std::string& to,
                                       std::vector<std::string> objectives, int32_t reward = 30, bool trunk = true) {
        auto cfg = std::make_shared<OrderConfig>();
        cfg->OrderId = id;
        cfg->SourceZoneId = from;
        cfg->DestinationZoneId = to;
        cfg->ObjectiveIds = std::move(objectives);
        cfg->RewardAmount = reward;
        cfg->RequiresTrunk = trunk;
        config->Orders.push_back(cfg);
        return cfg;
    }

    // "Objective_<id>": one inactive cargo item (or car to tow) without gravity.
    void CargoScene(const std::string& id, bool tow = false) {
        // Captures by value, because the scene is built when it is loaded, after CargoScene has
        // returned.
        harness.DefineScene("Objective_" + id, [id, tow](engine::Scene) {
            engine::GameObject* object = engine::GameObject::Create(id);
            object->GetTransform().SetPosition({0.0f, 100.0f, 0.0f});
            object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            object->AddComponent<engine::BoxCollider>();
            OrderObjectiveView* view = nullptr;
            if (tow) {
                view = object->AddComponent<TowingObjectiveView>();
            } else {
                view = object->AddComponent<TrunkObjectiveView>();
                object->AddComponent<PickableObject>()->sizeInHands = {1, 1, 1};
            }
            view->ObjectiveId = id;
            object->SetActive(false);
        });
    }

    void Start() {
        controller = std::make_unique<OrdersController>(config);
        controller->Initialize();
    }

    // Moves the car and runs the controller's beat until the zone is current.
    bool DriveInto(InteractionZone* zone) {
        // The car is set down right at the zone's centre, not driven there. The result is false if
        // another zone, or none, is still current when the step limit is reached.
        car->GetTransform().SetPosition(zone->GetTransform().Position());
        return harness.StepUntil(
            [&] {
                controller->Execute();
                return world->dataModelOrders->currentInteractionZone.Get() == zone;
            },
            60);
    }

    // Requests the order and runs the beat until its objectives are placed.
    void Take(const std::shared_ptr<game::Order>& order) {
        // Nothing is returned, so the caller reads the outcome from the order itself.
        world->dataModelOrders->RequestOrder(order);
        harness.StepUntil(
            [&] {
                controller->Execute();
                return !controller->IsSpawning();
            },
            200);
        harness.Step(2);
    }

    // Gives null when the zone does not offer the order at the moment, which lets a test check
    // that an order is held back.
    std::shared_ptr<game::Order> Offer(const std::string& zoneId, const std::string& orderId) {
        for (auto& o : controller->GetAvailableOrdersForZone(zoneId))
            if (o->OrderId == orderId) return o;
        return nullptr;
    }

    OrdersDataModel& Model() { return *world->dataModelOrders; }
};

} // namespace game::test
