// A scripted game in the generated world, headless: take the first deliveries
// at the base, drive to the yard with the car's input handler, turn them in,
// rise to level 2 and open the valley's gate; then a second run on the saved
// game starts from there.
#include "engine/asset/Assets.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/orders/OrdersController.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TrunkObjectiveView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/player/PickableObject.h"
#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarTrunkView.h"
#include "game/vehicles/CarView.h"
#include "game/world/LoadingManager.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace game;

namespace {

template <class T>
T* FindZone(const std::string& id) {
    for (T* zone : Object::FindObjectsOfType<T>(true))
        if (zone->ZoneId == id) return zone;
    return nullptr;
}

// One visit of the world scene on the harness's data folder.
struct Visit {
    test::EngineHarness& harness;
    GameWorld* world = GameWorld::GetOrMake();
    GameManager* host = nullptr;
    CarView* car = nullptr;

    explicit Visit(test::EngineHarness& h) : harness(h) {
        RegisterGameTypes();
        world->gameConfig = Assets::Load<GameConfig>("config/GameConfig");
        world->playerConfig = Assets::Load<PlayerConfig>("config/PlayerConfig");
        world->currentGameData = std::make_shared<GameData>(SaveSystem::Load(world->gameConfig.get()));
        world->currentGameData->TutorialPassed = true;
        // The loading screen the host hides when it lets the player into the world.
        auto* loading = GameObject::Create("Loading")->AddComponent<LoadingManager>();
        Object::KeepAcrossSceneLoads(&loading->GetGameObject());
        world->LoadingManager = loading;
    }

    bool Enter() {
        if (!harness.LoadScene("GameWorld").IsValid()) return false;
        host = Object::FindObjectOfType<GameManager>();
        if (!host) return false;
        if (!harness.StepUntil(
                [&] { return world->currentGameState == eGameState::Outdoors && world->currentCarView; }, 3000))
            return false;
        car = world->currentCarView.Get();
        // Settled on its wheels at the pad.
        harness.StepSeconds(2.0);
        return true;
    }

    // The bed of a car that carries cargo: two slots over the rear.
    void FitCargoBed() {
        if (car->trunkController) return;
        GameObject* bed = GameObject::Create("Bed");
        bed->GetTransform().SetParent(&car->GetTransform(), false);
        auto* view = bed->AddComponent<CarTrunkView>();
        for (int i = 0; i < 2; ++i) {
            GameObject* slot = GameObject::Create("Slot" + std::to_string(i));
            slot->GetTransform().SetParent(&bed->GetTransform(), false);
            slot->GetTransform().SetLocalPosition({i == 0 ? -0.4f : 0.4f, 1.4f, -1.6f});
        }
        view->GetCargoPositions();
        car->trunkController = std::make_unique<CarTrunkController>(view);
        car->trunkController->Initialize();
    }

    OrdersController& Orders() { return *host->OrdersController(); }
    OrdersDataModel& Model() { return *world->dataModelOrders; }
    InteractionZone* Current() { return Model().currentInteractionZone.Get(); }

    // Holds the pedals with the car's input handler until `arrived` says so, then brakes to a stop.
    bool Drive(float throttle, float brakes, const std::function<bool()>& arrived, double seconds = 40.0) {
        auto& input = car->carController->input;
        input.automaticInput = false;
        if (!car->carController->Engine().IsRunning()) car->carController->Engine().Start();
        const int frames = static_cast<int>(seconds * 30.0);
        harness.SetInputHook([&] {
            input.automaticInput = false;
            input.SetSteering(0.0f);
            input.SetThrottle(throttle);
            input.SetBrakes(brakes);
        });
        const bool ok = harness.StepUntil(arrived, frames);
        if (!ok) ADD_FAILURE() << "the car stopped at " << car->GetTransform().Position().x << ", "
                               << car->GetTransform().Position().y << ", " << car->GetTransform().Position().z;
        harness.SetInputHook([&] {
            input.automaticInput = false;
            input.SetThrottle(0.0f);
            input.SetBrakes(1.0f);
        });
        harness.StepSeconds(3.0);
        harness.SetInputHook({});
        input.SetBrakes(0.0f);
        return ok;
    }

    std::shared_ptr<Order> TakeAt(const std::string& zoneId, const std::string& orderId) {
        for (auto& offer : Orders().GetAvailableOrdersForZone(zoneId))
            if (offer->OrderId == orderId) {
                Model().RequestOrder(offer);
                const size_t count = offer->Config ? offer->Config->ObjectiveIds.size() : 0;
                harness.StepUntil([&] { return offer->ObjectiveViews.size() == count && !Orders().IsSpawning(); }, 300);
                return offer;
            }
        return nullptr;
    }

    // What the HUD's unloading does at the turn-in zone, item by item.
    void Unload(const std::shared_ptr<Order>& order) {
        for (auto& view : order->ObjectiveViews) {
            if (auto* pickable = view->GetComponentInChildren<PickableObject>(true))
                car->trunkController->RemoveItemFromTrunk(pickable);
            view->GetGameObject().SetActive(false);
            view->state = ObjectiveState::TurnedIn;
        }
    }
};

TEST(OrdersGame, FirstDeliveriesRaiseTheLevelAndOpenTheValleyAndTheSaveKeepsIt) {
    LogCapture log;
    std::filesystem::path savedGame;
    std::string saved;
    Vector3 parkedAt;
    {
        test::EngineHarness harness;
        Visit visit(harness);
        ASSERT_TRUE(visit.Enter());
        visit.FitCargoBed();
        auto* base = FindZone<TakeOrderZoneView>("Base_Zone1");
        auto* yard = FindZone<TurnInOrderZoneView>("Delivery_Zone1");
        auto* gate = FindZone<UnlockableZoneView>("Region_Valley");
        ASSERT_TRUE(base && yard && gate);
        ASSERT_TRUE(harness.StepUntil([&] { return visit.Current() == base; }, 120));
        EXPECT_FALSE(visit.Orders().HasAvailableOrdersForZone("loc_village"));

        const float baseZ = base->GetTransform().Position().z;
        const float yardZ = yard->GetTransform().Position().z;
        int levelEvents = 0;
        visit.world->OnPlayerLeveledUp.Subscribe([&](int32_t) { ++levelEvents; });
        const char* orders[] = {"order_base_spare_wheels", "order_base_fuel_cans"};
        for (int round = 0; round < 2; ++round) {
            if (round > 0) {
                // Back into the base in reverse (the brake pedal selects reverse at a standstill).
                ASSERT_TRUE(visit.Drive(0.0f, 0.4f, [&] { return visit.car->GetTransform().Position().z > baseZ - 4.0f; }));
            }
            // Any of the base's take-order zones offers the base's orders.
            TakeOrderZoneView* at = nullptr;
            ASSERT_TRUE(harness.StepUntil([&] { return (at = dynamic_cast<TakeOrderZoneView*>(visit.Current())); }, 120))
                << visit.car->GetTransform().Position().z;
            auto order = visit.TakeAt(at->ZoneId, orders[round]);
            ASSERT_TRUE(order) << orders[round];
            ASSERT_EQ(order->State, OrderState::InProgress);
            for (auto& view : order->ObjectiveViews) {
                EXPECT_EQ(view->state, ObjectiveState::Loaded);
                EXPECT_TRUE(visit.car->trunkController->Holds(view->GetComponentInChildren<PickableObject>(true)));
            }
            EXPECT_EQ(order->TurnInOrderZone(), yard);
            // Out of the gate to the yard; the cargo rides along.
            ASSERT_TRUE(visit.Drive(0.5f, 0.0f, [&] { return visit.car->GetTransform().Position().z < yardZ + 3.0f; }));
            ASSERT_TRUE(harness.StepUntil([&] { return visit.Current() == yard; }, 120));
            for (auto& view : order->ObjectiveViews) EXPECT_EQ(view->state, ObjectiveState::Loaded);
            visit.Unload(order);
            visit.Model().RequestTurnIn(order);
            EXPECT_EQ(order->State, OrderState::Completed);
            EXPECT_EQ(visit.world->currentGameData->CurrentPlayerLevel, round + 1);
            EXPECT_EQ(visit.world->currentGameData->CurrentPlayerExperience, 0);
        }
        EXPECT_EQ(levelEvents, 2);

        // Level 2: the valley's gate may open (the HUD's unlock button), and the village has work.
        ASSERT_GE(visit.world->currentGameData->CurrentPlayerLevel, gate->RequiredLevel);
        gate->Unlock();
        EXPECT_TRUE(gate->IsUnlocked);
        ASSERT_FALSE(gate->UnlockableObjects.empty());
        EXPECT_FALSE(gate->UnlockableObjects[0]->ActiveSelf());
        EXPECT_TRUE(visit.Orders().HasAvailableOrdersForZone("loc_village"));
        parkedAt = visit.car->GetTransform().Position();
        // Leaving the world saves the game with the car where it stands.
        ASSERT_TRUE(harness.LoadScene("Menu").IsValid());
        savedGame = SaveSystem::SavePath();
        std::ifstream in(savedGame);
        saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(saved.empty());

    test::EngineHarness harness;
    {
        std::ofstream out(SaveSystem::SavePath());
        out << saved;
    }
    Visit visit(harness);
    const GameData& data = *visit.world->currentGameData;
    EXPECT_EQ(data.CurrentPlayerLevel, 2);
    EXPECT_EQ(data.CurrentPlayerExperience, 0);
    EXPECT_EQ(data.UnlockedZoneIds, std::vector<std::string>{"Region_Valley"});
    ASSERT_TRUE(visit.Enter());
    auto* gate = FindZone<UnlockableZoneView>("Region_Valley");
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->IsUnlocked);
    EXPECT_TRUE(visit.Orders().HasAvailableOrdersForZone("loc_village"));
    EXPECT_LT(Vector3::Distance(visit.car->GetTransform().Position(), parkedAt), 2.0f)
        << "parked " << parkedAt.x << " " << parkedAt.y << " " << parkedAt.z << " now " << visit.car->GetTransform().Position().z;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
