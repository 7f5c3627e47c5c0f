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
#include "game/orders/TowingObjectiveView.h"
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

#include <algorithm>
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

    // Drives along the north-south line x = lineX with the car's input handler,
    // steering for a point `lookahead` metres along the line (ahead, or
    // behind in reverse: the brake pedal selects reverse at a standstill),
    // until `arrived` says so; then brakes to a stop.
    bool Follow(float lineX, bool reverse, float pedal, const std::function<bool()>& arrived, double seconds = 40.0) {
        auto& input = car->carController->input;
        if (!car->carController->Engine().IsRunning()) car->carController->Engine().Start();
        const float lookahead = reverse ? 9.0f : 7.0f;
        harness.SetInputHook([&, lineX, reverse, pedal] {
            Transform& t = car->GetTransform();
            const Vector3 p = t.Position();
            // The car heads south (-z) both ways; the point is ahead of it or behind it.
            const Vector3 local = t.InverseTransformPoint({lineX, p.y, p.z + (reverse ? lookahead : -lookahead)});
            const float bend = std::clamp(2.0f * local.x / std::max(1.0f, std::fabs(local.z)), -1.0f, 1.0f);
            input.automaticInput = false;
            // Backing up, the wheel turns the way the rear is to go.
            input.SetSteering(bend);
            input.SetThrottle(reverse ? 0.0f : pedal);
            input.SetBrakes(reverse ? pedal : 0.0f);
        });
        const bool ok = harness.StepUntil(arrived, static_cast<int>(seconds * 30.0));
        if (!ok) ADD_FAILURE() << "the car stopped at " << car->GetTransform().Position().x << ", "
                               << car->GetTransform().Position().z;
        // The brake pedal only while rolling: held at a standstill it would back the car up.
        harness.SetInputHook([&, reverse] {
            input.automaticInput = false;
            input.SetSteering(0.0f);
            input.SetThrottle(reverse && std::fabs(car->carController->ForwardSpeed()) > 0.3f ? 0.6f : 0.0f);
            input.SetBrakes(!reverse && std::fabs(car->carController->ForwardSpeed()) > 0.3f ? 1.0f : 0.0f);
        });
        harness.StepSeconds(3.0);
        harness.SetInputHook({});
        input.SetBrakes(0.0f);
        input.SetThrottle(0.0f);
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

// A rescue: the car to tow is set down beside the base's zone, the car backs
// up to its tow eye, hitches it (the HUD's tow button), leads it out of the
// gate to the yard, unhitches it there (the HUD's unload) and turns the order
// in; the level rises and the valley's gate opens. The saved game keeps the
// level, the experience, the opened region and where the car stands.
TEST(OrdersGame, ATowedCarTurnedInRaisesTheLevelAndTheSaveKeepsIt) {
    LogCapture log;
    std::string saved;
    Vector3 parkedAt;
    {
        test::EngineHarness harness;
        Visit visit(harness);
        // One delivery into level 1 already played.
        visit.world->currentGameData->CurrentPlayerLevel = 1;
        visit.world->currentGameData->CurrentPlayerExperience = 40;
        ASSERT_TRUE(visit.Enter());
        auto* base = FindZone<TakeOrderZoneView>("Base_Zone1");
        auto* yard = FindZone<TurnInOrderZoneView>("Delivery_Zone1");
        auto* gate = FindZone<UnlockableZoneView>("Region_Valley");
        ASSERT_TRUE(base && yard && gate);
        ASSERT_TRUE(harness.StepUntil([&] { return visit.Current() == base; }, 120));
        auto* hitch = visit.car->trailerHitchModule.Get();
        ASSERT_TRUE(hitch);
        ASSERT_FALSE(hitch->IsAttached());

        auto order = visit.TakeAt("Base_Zone1", "order_bog_rescue");
        ASSERT_TRUE(order);
        ASSERT_EQ(order->State, OrderState::InProgress);
        ASSERT_EQ(order->ObjectiveViews.size(), 1u);
        auto* wreck = dynamic_cast<TowingObjectiveView*>(order->ObjectiveViews[0].Get());
        ASSERT_TRUE(wreck);
        EXPECT_EQ(wreck->state, ObjectiveState::None);
        EXPECT_EQ(order->TurnInOrderZone(), yard);
        harness.StepSeconds(2.0);
        // Beside the zone, on its wheels, facing the gate.
        const Vector3 eye = wreck->GetTransform().TransformPoint(wreck->couplingPoint);
        EXPECT_LT(Vector3::Distance(wreck->GetTransform().Position(),
                                    base->GetTransform().Position() + Vector3(8.0f, 0.0f, 0.0f)),
                  3.0f);
        EXPECT_LT(wreck->GetTransform().Forward().z, -0.95f);

        // Past the car to tow, over to its line, then back up to its tow eye.
        ASSERT_TRUE(visit.Follow(visit.car->GetTransform().Position().x, false, 0.35f,
                                 [&] { return visit.car->GetTransform().Position().z < eye.z - 4.0f; }));
        ASSERT_TRUE(visit.Follow(eye.x, false, 0.35f, [&] { return visit.car->GetTransform().Position().z < eye.z - 20.0f; }));
        EXPECT_FALSE(hitch->IsInRange());
        ASSERT_TRUE(visit.Follow(eye.x, true, 0.3f, [&] { return hitch->IsInRange(); }));
        EXPECT_EQ(wreck->state, ObjectiveState::None);
        visit.world->PlayerInputs.tryTowing = true;
        ASSERT_TRUE(harness.StepUntil([&] { return wreck->state == ObjectiveState::Loaded; }, 30));
        EXPECT_TRUE(hitch->IsAttached());

        // Out of the gate to the yard, the car in tow.
        const float yardZ = yard->GetTransform().Position().z;
        ASSERT_TRUE(visit.Follow(yard->GetTransform().Position().x, false, 0.5f,
                                 [&] { return visit.car->GetTransform().Position().z < yardZ - 2.0f; }));
        ASSERT_TRUE(harness.StepUntil([&] { return visit.Current() == yard; }, 120));
        EXPECT_TRUE(hitch->IsAttached());
        EXPECT_LT(Vector3::Distance(wreck->GetTransform().Position(), visit.car->GetTransform().Position()), 10.0f)
            << "the towed car was left behind";
        EXPECT_LT(Vector3::Distance(wreck->GetTransform().Position(), yard->GetTransform().Position()), 14.0f);

        // A turn-in before the car is unhitched does nothing.
        visit.Model().RequestTurnIn(order);
        EXPECT_EQ(order->State, OrderState::InProgress);
        // What the HUD's unloading does for a towed car: unhitch it.
        visit.car->carController->input.trailerAttachDetach = true;
        visit.world->PlayerInputs.tryTowing = false;
        wreck->state = ObjectiveState::TurnedIn;
        harness.Step(2);
        EXPECT_FALSE(hitch->IsAttached());
        visit.Model().RequestTurnIn(order);
        EXPECT_EQ(order->State, OrderState::Completed);
        EXPECT_EQ(visit.world->currentGameData->CurrentPlayerLevel, 2);
        EXPECT_EQ(visit.world->currentGameData->CurrentPlayerExperience, 0);
        harness.Step(2);
        EXPECT_TRUE(order->ObjectiveViews.empty());

        gate->Unlock();
        EXPECT_TRUE(gate->IsUnlocked);
        parkedAt = visit.car->GetTransform().Position();
        ASSERT_TRUE(harness.LoadScene("Menu").IsValid());
        std::ifstream in(SaveSystem::SavePath());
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
    EXPECT_LT(Vector3::Distance(visit.car->GetTransform().Position(), parkedAt), 2.0f);
    // Nothing of the turned-in car to tow is left in the world.
    EXPECT_TRUE(Object::FindObjectsOfType<TowingObjectiveView>(true).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
