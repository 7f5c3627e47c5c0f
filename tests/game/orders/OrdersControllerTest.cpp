/*
 * Drives the orders controller from offer to reward in a small world. Zones offer orders built
 * from configurations; taking one loads a scene per objective and puts the cargo in the bed or at
 * a spawn point, and turning in or cancelling clears it away again. Zones are created before
 * Start, because that is when the controller looks for them. Requests travel through the model,
 * while loading finishes over later calls to Execute and harness steps. Level, experience and
 * opened regions live in the current game data, which turn-in and unlocking also write to the save
 * file.
 */
#include "game/data/SaveSystem.h"
#include "game/orders/OrdersFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using game::test::OrdersWorld;

namespace game {
namespace {

// Keeps the list order, so the comparisons below also pin the sequence of the offers. Comparing
// ids is necessary because each query returns new Order objects.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<Order>>& orders) {
    std::vector<std::string> out;
    for (const auto& o : orders) out.push_back(o->OrderId);
    return out;
}

TEST(OrdersController, OffersFollowAliasesLevelsAndRegions) {
    OrdersWorld w;
    w.Zone<TakeOrderZoneView>("Base_Zone2", {0, 0, 0});
    w.Zone<TurnInOrderZoneView>("Delivery_Zone1", {0, 0, 40});
    auto* sawmill = w.Zone<TurnInOrderZoneView>("Delivery_Zone3", {100, 0, 0});
    // Outside every region with a level: locked for the whole visit.
    w.Zone<TurnInOrderZoneView>("dz_far", {0, 0, 300}, 2);
    // A region at level 2 holding the sawmill, and a locked region at level 0 with its own zone.
    auto* valley = w.Zone<UnlockableZoneView>("Region_Valley", {100, 0, 10});
    valley->RequiredLevel = 2;
    valley->TurnInOrderZones.emplace_back(sawmill);
    // This region keeps its default RequiredLevel, and its zone is offered from the first query on
    // without an Unlock call in the test.
    auto* meadow = w.Zone<UnlockableZoneView>("Region_Meadow", {200, 0, 10});
    auto* meadowZone = w.Zone<TurnInOrderZoneView>("dz_meadow", {200, 0, 0});
    meadow->TurnInOrderZones.emplace_back(meadowZone);
    w.Order("base", "pz_loc_main_base", "dz_loc_main_base", {});
    // The source here is the scene id and not the alias key. A query for Base_Zone2 is translated
    // to pz_loc_main_base first, so this configuration is not matched even though the text is
    // identical.
    w.Order("by_scene_id", "Base_Zone2", "dz_loc_main_base", {});
    w.Order("sawmill", "pz_loc_main_base", "dz_loc_sawmill", {});
    w.Order("far", "pz_loc_main_base", "dz_far", {});
    w.Order("meadow", "pz_loc_main_base", "dz_meadow", {});
    // No zone answers to this destination, so the order stays out of the offers although its
    // source is open.
    w.Order("nowhere", "pz_loc_main_base", "dz_nowhere", {});
    w.Start();
    OrdersController& c = *w.controller;

    // An id that resolves to the alias key lists the alias's configurations only.
    EXPECT_EQ(Ids(c.GetAvailableOrdersForZone("Base_Zone2")), (std::vector<std::string>{"base", "meadow"}));
    EXPECT_TRUE(c.HasAvailableOrdersForZone("Base_Zone2"));
    EXPECT_FALSE(c.HasAvailableOrdersForZone(""));
    EXPECT_TRUE(c.GetAvailableOrdersForZone("").empty());
    // Fresh objects each call, equal in content, none in the data model.
    auto first = c.GetAvailableOrdersForZone("Base_Zone2"), second = c.GetAvailableOrdersForZone("Base_Zone2");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(first[0]->State, OrderState::Available);
    ASSERT_TRUE(first[0]->TurnInOrderZone());
    EXPECT_EQ(first[0]->TurnInOrderZone()->ZoneId, "Delivery_Zone1");
    // Querying offers must not fill the model; otherwise merely looking at a zone would change its
    // lists.
    EXPECT_TRUE(w.Model().GeneratedOrders.empty());

    // Level 2 reaches the valley's level, but its gate is still shut.
    w.world->currentGameData->CurrentPlayerLevel = 2;
    EXPECT_EQ(Ids(c.GetAvailableOrdersForZone("Base_Zone2")), (std::vector<std::string>{"base", "meadow"}));
    valley->Unlock();
    EXPECT_EQ(Ids(c.GetAvailableOrdersForZone("Base_Zone2")), (std::vector<std::string>{"base", "sawmill", "meadow"}));
    // The locked zone outside any region stays locked at its level.
    const auto forPlayer = c.GetAvailableOrderConfigsForPlayer(false);
    EXPECT_TRUE(std::none_of(forPlayer.begin(), forPlayer.end(), [](const auto& cfg) { return cfg->OrderId == "far"; }));
    // Asked by scene id, the sawmill order is found through the destination alias dz_loc_sawmill.
    EXPECT_EQ(c.GetAvailableOrderConfigsForDestination("Delivery_Zone3", false).size(), 1u);

    // Without a saved game the level counts as 0.
    w.world->currentGameData.reset();
    // The valley's gate is still open at this point, yet sawmill drops out because level 0 does
    // not reach 2. Gate and level are both needed.
    EXPECT_EQ(Ids(c.GetAvailableOrdersForZone("Base_Zone2")), (std::vector<std::string>{"base", "meadow"}));
}

TEST(OrdersController, ZoneMapsKeepTheLastZoneUnderAnAlias) {
    OrdersWorld w;
    w.Zone<TakeOrderZoneView>("Base_Zone1", {0, 0, 0});
    auto* last = w.Zone<TakeOrderZoneView>("Base_Zone4", {30, 0, 0});
    w.Zone<TurnInOrderZoneView>("Delivery_Zone4", {0, 0, 40});
    auto* edge = w.Zone<TurnInOrderZoneView>("Delivery_Zone5", {0, 0, 80});
    w.Start();
    // Base_Zone1 and Base_Zone4 share one alias, as do Delivery_Zone4 and Delivery_Zone5. The map
    // holds one zone per alias, so the later zone replaces the earlier one, while the lists
    // checked below still count both.
    EXPECT_EQ(w.controller->GetZoneFromID("pz_loc_main_base"), last);
    EXPECT_EQ(w.controller->GetZoneFromID("dz_loc_mountain_edge"), edge);
    EXPECT_EQ(w.controller->GetZoneFromID(""), nullptr);
    EXPECT_EQ(w.world->takeOrderZones.size(), 2u);
    EXPECT_EQ(w.world->allZones.size(), 4u);
}

TEST(OrdersController, WithoutZonesItLogsAndOffersNothing) {
    OrdersWorld w;
    // The configuration itself is usable, so the empty result comes from the missing zones.
    w.Order("a", "pz_loc_main_base", "dz_loc_main_base", {});
    LogCapture log;
    w.Start();
    EXPECT_TRUE(log.Has(LogLevel::Error, "No TakeOrderZoneView found!"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "No TurnInOrderZoneView found!"));
    EXPECT_TRUE(w.controller->GetAvailableOrdersForZone("Base_Zone1").empty());
}

// A take-order zone at the base, a turn-in zone, and one cargo order.
struct BaseWorld : OrdersWorld {
    TakeOrderZoneView* base = nullptr;
    // No order starts here. It gives tests a take-order zone to stand in that is not the source of
    // the offer.
    TakeOrderZoneView* farm = nullptr;
    TurnInOrderZoneView* yard = nullptr;
    // The slot count goes to the fixture's bed. Passing 1 leaves room for the first can but not
    // for the second.
    explicit BaseWorld(int slots = 2) : OrdersWorld(slots) {
        base = Zone<TakeOrderZoneView>("Base_Zone3", {0, 0, 0});
        farm = Zone<TakeOrderZoneView>("loc_farm", {60, 0, 0});
        yard = Zone<TurnInOrderZoneView>("Delivery_Zone1", {0, 0, 40});
        // Each cargo id names a scene: tyre is loaded from Objective_tyre, and the objective
        // inside must carry the same id. The number after the cargo is the reward, so a single
        // turn-in of this order adds 30 experience.
        Order("wheels", "pz_loc_main_base", "dz_loc_main_base", {"tyre"}, 30);
        Order("cans", "pz_loc_main_base", "dz_loc_main_base", {"can_1", "can_2"}, 30);
        // The false makes this a towed order instead of one carried in the bed; it goes together
        // with the true passed for the wreck's scene.
        Order("rescue", "pz_loc_main_base", "dz_loc_main_base", {"wreck"}, 60, false);
        CargoScene("tyre");
        CargoScene("can_1");
        CargoScene("can_2");
        CargoScene("wreck", true);
    }
};

TEST(OrdersController, TakingLoadsTheCargoIntoTheBed) {
    BaseWorld w;
    w.Start();
    // A take is accepted only while the car stands in the zone that made the offer, so driving
    // there comes first.
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "wheels");
    ASSERT_TRUE(order);
    int picked = 0;
    w.Model().OnOrderPickedUp.Subscribe([&](auto) { ++picked; });
    w.Take(order);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(order->State, OrderState::InProgress);
    // The order remembers the zone it was really taken in, which matters when several zones share
    // the source alias.
    EXPECT_EQ(order->TakeOrderZone(), w.base);
    ASSERT_EQ(order->ObjectiveViews.size(), 1u);
    OrderObjectiveView* view = order->ObjectiveViews[0].Get();
    EXPECT_EQ(view->state, ObjectiveState::Loaded);
    // The link runs both ways: the order lists its views, and a view leads back to its order.
    EXPECT_EQ(view->GetLinkedOrder(), order);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_TRUE(w.car->trunkController->Holds(view->GetComponent<PickableObject>()));
    EXPECT_EQ(w.controller->SpawnedObjectiveViews().count("tyre"), 1u);
    // Being loaded is not enough. Readiness needs the objective to be TurnedIn.
    EXPECT_FALSE(order->readyToTurnIn());
    // The offers no longer list the active order's own configuration.
    EXPECT_EQ(Ids(w.controller->GetAvailableOrdersForZone("Base_Zone3")), (std::vector<std::string>{"cans", "rescue"}));
}

TEST(OrdersController, TakeRefusesWhileBusyWithoutABedOrOutsideTheZone) {
    BaseWorld w;
    w.Start();
    int busy = 0, noBed = 0;
    w.world->OnTakeOrderBlockedAlreadyHaveOrder.Subscribe([&] { ++busy; });
    w.world->OnTrunkOrderAttemptedWithoutTrunk.Subscribe([&] { ++noBed; });

    // Standing in another take-order zone: nothing at all.
    ASSERT_TRUE(w.DriveInto(w.farm));
    // The offer comes from Base_Zone3 while the car is at the farm, so the request is dropped
    // without changing the order. The same object is then taken successfully below.
    auto wheels = w.Offer("Base_Zone3", "wheels");
    w.Take(wheels);
    EXPECT_EQ(wheels->State, OrderState::Available);
    EXPECT_TRUE(w.Model().ActiveOrders.empty());

    ASSERT_TRUE(w.DriveInto(w.base));
    w.Take(wheels);
    ASSERT_EQ(wheels->State, OrderState::InProgress);
    auto cans = w.Offer("Base_Zone3", "cans");
    ASSERT_TRUE(cans);
    w.Take(cans);
    // The refused take raises its own event and leaves cans Available, so the player can still
    // take it later.
    EXPECT_EQ(busy, 1);
    EXPECT_EQ(cans->State, OrderState::Available);
    EXPECT_EQ(w.Model().ActiveOrders.size(), 1u);

    // A car without a bed cannot take a delivery; the offer stays.
    w.controller->CancelOrderAndCleanup(wheels);
    w.car->trunkController.reset();
    w.Take(cans);
    EXPECT_EQ(noBed, 1);
    EXPECT_EQ(cans->State, OrderState::Available);
}

TEST(OrdersController, ARefusedTakeSpawnsNothing) {
    BaseWorld w;
    // With a limit of 0 the model refuses the take even though no order is active. The scenes may
    // be loaded only after that check has passed, or Objective_tyre would stay loaded with no
    // order to own it.
    w.config->MaxSimultaneousOrders = 0;
    w.Start();
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "wheels");
    LogCapture log;
    w.Take(order);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "max simultaneous reached"));
    EXPECT_EQ(order->State, OrderState::Available);
    EXPECT_TRUE(order->ObjectiveViews.empty());
    EXPECT_FALSE(SceneManager::GetSceneByName("Objective_tyre").IsValid());
}

TEST(OrdersController, CargoWithoutRoomWaitsBesideTheCarAndIsNotLoaded) {
    // One slot for two cans: can_1 fills it and can_2 finds no room. The order is taken all the
    // same.
    BaseWorld w(1);
    w.Start();
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "cans");
    w.Take(order);
    ASSERT_EQ(order->ObjectiveViews.size(), 2u);
    OrderObjectiveView* first = order->ObjectiveViews[0].Get();
    OrderObjectiveView* second = order->ObjectiveViews[1].Get();
    EXPECT_EQ(first->state, ObjectiveState::Loaded);
    EXPECT_EQ(second->state, ObjectiveState::None);
    EXPECT_FALSE(w.car->trunkController->Holds(second->GetComponent<PickableObject>()));
    EXPECT_LT(Vector3::Distance(second->GetTransform().Position(), w.car->GetTransform().Position()), 5.0f);
    // Cargo left beside the car stays a normal physics body and is not frozen in place.
    EXPECT_FALSE(second->GetComponent<Rigidbody>()->IsKinematic());
    // Loading the first did not count the second as loaded.
    w.car->trunkController->RemoveItemFromTrunk(first->GetComponent<PickableObject>());
    EXPECT_EQ(first->state, ObjectiveState::None);
    EXPECT_EQ(second->state, ObjectiveState::None);
}

TEST(OrdersController, TowedObjectiveSpawnsAtThePointOfTheZoneWhereItWasTaken) {
    BaseWorld w;
    GameObject* point = GameObject::Create("Point");
    point->GetTransform().SetPosition({5, 0, 3});
    w.base->ObjectiveSpawnPointIds.emplace_back(point);
    // Another base zone, later in the list: the alias key names it, but the order is taken at Base_Zone3.
    w.Zone<TakeOrderZoneView>("Base_Zone4", {-80, 0, 0});
    w.Start();
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "rescue");
    w.Take(order);
    ASSERT_EQ(order->ObjectiveViews.size(), 1u);
    // The point at (5, 0, 3) decides x and z. A lookup by alias key would give Base_Zone4 instead,
    // which has no spawn point and stands at x = -80, so the zone stored at the take has to be
    // used.
    Vector3 at = order->ObjectiveViews[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 5.0f, 1e-3f);
    EXPECT_NEAR(at.z, 3.0f, 1e-3f);
}

TEST(OrdersController, ASceneThatFailsToLoadFailsTheTakeAndUnloadsWhatCame) {
    BaseWorld w;
    // The good scene is listed first, so there is already something to unload when the second one
    // fails.
    w.Order("broken", "pz_loc_main_base", "dz_loc_main_base", {"tyre", "missing"});
    w.Start();
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "broken");
    LogCapture log;
    int turnedIn = 0;
    // This event is raised for a failed order as well, so a subscriber has to look at State to
    // know whether the delivery was completed.
    w.Model().OnOrderTurnedIn.Subscribe([&](auto) { ++turnedIn; });
    w.Take(order);
    // The extra frames let the unloading of Objective_tyre finish before the checks.
    w.harness.Step(3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[OrdersController] Cannot take order broken - objective scene Objective_missing"));
    EXPECT_EQ(order->State, OrderState::Failed);
    EXPECT_TRUE(w.Model().ActiveOrders.empty());
    EXPECT_EQ(turnedIn, 1);
    EXPECT_FALSE(SceneManager::GetSceneByName("Objective_tyre").IsValid());
    EXPECT_TRUE(w.controller->SpawnedObjectiveViews().empty());
    EXPECT_TRUE(w.car->trunkController->IsTrunkEmpty());
}

TEST(OrdersController, ASceneWithoutItsObjectiveFailsTheTake) {
    BaseWorld w;
    // This scene loads without error but contains no objective view. The problem shows up only
    // after loading, so the scene has to be unloaded again as part of the failure.
    w.harness.DefineScene("Objective_empty", [](Scene) { GameObject::Create("Nothing"); });
    w.Order("hollow", "pz_loc_main_base", "dz_loc_main_base", {"empty"});
    w.Start();
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "hollow");
    LogCapture log;
    w.Take(order);
    w.harness.Step(3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "holds no objective empty"));
    EXPECT_EQ(order->State, OrderState::Failed);
    EXPECT_FALSE(SceneManager::GetSceneByName("Objective_empty").IsValid());
}

TEST(OrdersController, SceneCallbacksMatchTheWholeSceneName) {
    BaseWorld w;
    w.CargoScene("1");
    w.CargoScene("11");
    w.Order("eleven", "pz_loc_main_base", "dz_loc_main_base", {"11"});
    w.Start();
    // The high load cost keeps Objective_11 pending while Objective_1 arrives.
    SceneManager::SetLoadCost("Objective_11", 30);
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "eleven");
    // Sends the bare request instead of using the fixture's Take, because the test has to act
    // while the scene is still loading.
    w.Model().RequestOrder(order);
    // Another scene whose name ends the key loads first.
    w.harness.LoadScene("Objective_1", LoadSceneMode::Additive);
    // The one callback still waiting belongs to 11. Had the arrival of Objective_1 used it up, the
    // order would have been given the wrong cargo.
    EXPECT_EQ(w.controller->PendingSceneCallbacks(), 1u);
    EXPECT_TRUE(order->ObjectiveViews.empty());
    // The controller is ticked by hand along with the harness until the spawn task reports that it
    // is done.
    ASSERT_TRUE(w.harness.StepUntil([&] {
        w.controller->Execute();
        return !w.controller->IsSpawning();
    }));
    ASSERT_EQ(order->ObjectiveViews.size(), 1u);
    EXPECT_EQ(order->ObjectiveViews[0]->ObjectiveId, "11");
}

TEST(OrdersController, DisposeEndsTheSpawnTask) {
    BaseWorld w;
    w.Start();
    // Slows the first of the two scenes so that Dispose lands in the middle of the spawn task.
    SceneManager::SetLoadCost("Objective_can_1", 20);
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "cans");
    w.Model().RequestOrder(order);
    EXPECT_TRUE(w.controller->IsSpawning());
    w.controller->Dispose();
    EXPECT_FALSE(w.controller->IsSpawning());
    // Gives a task that survived Dispose plenty of frames to attach can_1 and carry on with can_2.
    // Both checks below would then fail.
    w.harness.Step(40);
    w.controller->Execute();
    EXPECT_TRUE(order->ObjectiveViews.empty());
    EXPECT_FALSE(SceneManager::GetSceneByName("Objective_can_2").IsValid());
}

TEST(OrdersController, RewardsFollowTheExperienceTable) {
    // The entry at index level is the experience needed to leave that level: 100 at level 0, 250
    // at level 1 and 500 at level 2. Three entries therefore make 3 the highest level.
    const std::vector<int32_t> table{100, 250, 500};
    struct Case {
        int32_t level, experience;
        int64_t reward;
        int32_t newLevel, newExperience;
        bool up;
    };
    // Reaching the threshold raises the level by one and sets the bar to 0. For example, 480 + 30
    // = 510 at level 2 passes 500 and gives level 3 with 0. Level 3 has no entry of its own, so
    // experience stops at the last threshold, 500.
    const Case cases[] = {
        {0, 90, 30, 1, 0, true},     // a level, the bar starts over
        {0, 90, 60, 1, 0, true},     // doubled: the surplus is lost
        {0, 10, 30, 0, 40, false},   // below the threshold
        {2, 480, 30, 3, 0, true},    // to the highest level
        {3, 500, 30, 3, 500, false}, // at the top: a full bar
        {1, 0, 1000, 2, 0, true},    // one level per order whatever the reward
    };
    for (const Case& c : cases) {
        // Experience is passed before level, the reverse of the field order in Case. Both are
        // plain integers, so the compiler would not notice a swap.
        auto p = OrdersController::ApplyReward(table, c.experience, c.level, c.reward);
        EXPECT_EQ(p.level, c.newLevel) << c.level << " " << c.experience;
        EXPECT_EQ(p.experience, c.newExperience) << c.level << " " << c.experience;
        EXPECT_EQ(p.leveledUp, c.up);
    }
}

// Takes the wheels order and unloads its cargo the way the HUD does.
std::shared_ptr<Order> TakeAndUnload(BaseWorld& w) {
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed drive is
    // recorded here and the function goes on.
    EXPECT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "wheels");
    w.Take(order);
    for (auto& view : order->ObjectiveViews) {
        // Removal puts the view back to None, and TurnedIn is then set by hand. The turn-in check
        // reads this state, not the place where the cargo lies.
        w.car->trunkController->RemoveItemFromTrunk(view->GetComponent<PickableObject>());
        view->GetGameObject().SetActive(false);
        view->state = ObjectiveState::TurnedIn;
    }
    return order;
}

TEST(OrdersController, TurnInGrantsSingleOrDoubledRewardsAndSaves) {
    for (int32_t multiplier : {1, 2}) {
        BaseWorld w;
        // Starting from 90, the rewards of 30 and 60 give 120 and 150, both past the first
        // threshold. The surplus is dropped, so the two passes expect the same level 1 with 0
        // experience.
        w.world->currentGameData->CurrentPlayerExperience = 90;
        w.Start();
        std::vector<int32_t> levels;
        w.world->OnPlayerLeveledUp.Subscribe([&](int32_t l) { levels.push_back(l); });
        auto order = TakeAndUnload(w);
        ASSERT_TRUE(order->readyToTurnIn());
        if (multiplier == 1) w.Model().RequestTurnIn(order);
        else w.Model().RequestTurnInWithDoubleReward(order);
        const GameData& data = *w.world->currentGameData;
        EXPECT_EQ(order->State, OrderState::Completed);
        EXPECT_EQ(data.CurrentPlayerLevel, 1);
        EXPECT_EQ(data.CurrentPlayerExperience, 0);
        EXPECT_TRUE(data.TutorialPassed);
        EXPECT_EQ(levels, std::vector<int32_t>{1});
        EXPECT_TRUE(w.Model().ActiveOrders.empty());
        EXPECT_TRUE(order->ObjectiveViews.empty());
        EXPECT_TRUE(SaveSystem::CheckSaveFileExist());
        // State, reward and save are settled within the request itself, but unloading the scene
        // takes further frames.
        w.harness.Step(2);
        EXPECT_FALSE(SceneManager::GetSceneByName("Objective_tyre").IsValid());
    }
}

TEST(OrdersController, TurnInWaitsForEveryObjectiveAndForTheTable) {
    BaseWorld w;
    w.Start();
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "wheels");
    w.Take(order);
    // Still loaded: nothing happens.
    w.Model().RequestTurnIn(order);
    EXPECT_EQ(order->State, OrderState::InProgress);
    // The cargo is still in the bed here; setting the state alone is enough to make the order
    // ready.
    for (auto& view : order->ObjectiveViews) view->state = ObjectiveState::TurnedIn;

    // No table: refused before anything changes, so the reward is not lost.
    auto table = w.world->playerConfig->ExperienceLevelTable;
    // Without thresholds the reward cannot be worked out. The check has to come before the order
    // changes state or leaves ActiveOrders, because the same request is repeated below and must
    // then succeed.
    w.world->playerConfig->ExperienceLevelTable.clear();
    LogCapture log;
    w.Model().RequestTurnIn(order);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Cannot turn in order wheels"));
    EXPECT_EQ(order->State, OrderState::InProgress);
    EXPECT_EQ(w.Model().ActiveOrders.size(), 1u);
    EXPECT_FALSE(SaveSystem::CheckSaveFileExist());

    w.world->playerConfig->ExperienceLevelTable = table;
    w.Model().RequestTurnIn(order);
    EXPECT_EQ(order->State, OrderState::Completed);
    // Starts from 0 and gains 30 once: the refused attempts have added nothing.
    EXPECT_EQ(w.world->currentGameData->CurrentPlayerExperience, 30);
}

TEST(OrdersController, CancelDestroysTheCargoWithoutReward) {
    BaseWorld w;
    w.Start();
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "cans");
    w.Take(order);
    // A copy of the reference taken before the cancel. It tests false once the object is
    // destroyed, which is how the test sees that the cargo is gone.
    Ref<OrderObjectiveView> view = order->ObjectiveViews[0];
    w.controller->CancelOrderAndCleanup(order);
    w.harness.Step(2);
    // Cancelling ends in Failed, the same state as a take whose scenes could not be loaded.
    EXPECT_EQ(order->State, OrderState::Failed);
    EXPECT_FALSE(view);
    EXPECT_FALSE(SceneManager::GetSceneByName("Objective_can_1").IsValid());
    EXPECT_TRUE(w.Model().ActiveOrders.empty());
    EXPECT_EQ(w.world->currentGameData->CurrentPlayerExperience, 0);
    EXPECT_FALSE(SaveSystem::CheckSaveFileExist());
    EXPECT_TRUE(w.car->trunkController->IsTrunkEmpty());
}

TEST(OrderZones, UnlockOpensTheRegionSavesItOnceAndSetUpRestoresIt) {
    BaseWorld w;
    auto* village = w.Zone<TakeOrderZoneView>("loc_village", {0, 0, 200});
    auto* region = w.Zone<UnlockableZoneView>("Region_Valley", {0, 0, 150});
    region->RequiredLevel = 2;
    region->TakeOrderZones.emplace_back(village);
    GameObject* barrier = GameObject::Create("Barrier");
    region->UnlockableObjects.emplace_back(barrier);
    w.Start();
    // Start passes the region's level down to its zones and locks them, so the village gets level
    // 2 although none was set on it.
    EXPECT_EQ(village->RequiredLevel, 2);
    EXPECT_FALSE(village->IsUnlocked);
    EXPECT_EQ(region->State, InteractionZoneState::Disabled);

    // Unlocking has to raise the version, as that is how a reader holding older offers learns that
    // more may be open now.
    const int32_t version = w.Model().Version();
    int unlocked = 0;
    w.world->OnZoneUnlocked.Subscribe([&](UnlockableZoneView* z) {
        // The region must be open before the event goes out, so that subscribers see the new
        // state.
        EXPECT_TRUE(z->IsUnlocked);
        ++unlocked;
    });
    region->Unlock();
    // A second call raises the event again, hence the count of 2, but the id is still recorded
    // once.
    region->Unlock();
    EXPECT_EQ(unlocked, 2);
    EXPECT_GT(w.Model().Version(), version);
    EXPECT_TRUE(village->IsUnlocked);
    EXPECT_FALSE(barrier->ActiveSelf());
    EXPECT_FALSE(region->GetGameObject().ActiveSelf());
    EXPECT_EQ(w.world->currentGameData->UnlockedZoneIds, std::vector<std::string>{"Region_Valley"});
    // Saved at once: the next start finds it open.
    GameData saved = SaveSystem::Load(nullptr);
    EXPECT_EQ(saved.UnlockedZoneIds, std::vector<std::string>{"Region_Valley"});

    // A second visit with that saved game reopens the region at set-up.
    region->GetGameObject().SetActive(true);
    // Closes the region by hand and leaves UnlockedZoneIds alone, so that list is the one thing
    // set-up can restore it from.
    region->IsUnlocked = false;
    village->IsUnlocked = false;
    barrier->SetActive(true);
    // The assignment below constructs the new controller before the old one is destroyed, so the
    // old one is disposed of explicitly first.
    w.controller->Dispose();
    w.controller = std::make_unique<OrdersController>(w.config);
    w.controller->Initialize();
    EXPECT_TRUE(region->IsUnlocked);
    EXPECT_TRUE(village->IsUnlocked);
    EXPECT_FALSE(barrier->ActiveSelf());
    // Restoring a region must not record its id a second time.
    EXPECT_EQ(w.world->currentGameData->UnlockedZoneIds.size(), 1u);
}

TEST(OrderZones, ARegionWithoutIdLogsAndIsNotRecorded) {
    OrdersWorld w;
    auto* region = w.Zone<UnlockableZoneView>("", {0, 0, 0});
    // The error names the game object, since there is no id to print.
    region->GetGameObject().SetName("Nameless");
    LogCapture log;
    w.Start();
    EXPECT_TRUE(log.Has(LogLevel::Error, "UnlockableZoneView Nameless has no ZoneId assigned!"));
    region->Unlock();
    EXPECT_TRUE(region->IsUnlocked);
    // The region opens for this visit, but without an id there is nothing to store for the next
    // one.
    EXPECT_TRUE(w.world->currentGameData->UnlockedZoneIds.empty());
}

TEST(OrderZones, TurnInZoneNoticesEachEntryOfAnObjectiveOnce) {
    BaseWorld w;
    w.Start();
    ASSERT_TRUE(w.DriveInto(w.base));
    auto order = w.Offer("Base_Zone3", "rescue");
    w.Take(order);
    OrderObjectiveView* wreck = order->ObjectiveViews[0].Get();
    LogCapture log;
    // Ticks controller and harness together. Over ten frames, a zone that reported on every tick
    // instead of on entry would log more than once.
    auto tickFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            w.controller->Execute();
            w.harness.Step();
        }
    };
    // Kinematic, so that physics does not move the wreck while the test places it.
    wreck->GetComponent<Rigidbody>()->SetKinematic(true);
    wreck->GetTransform().SetPosition(w.yard->GetTransform().Position());
    tickFor(10);
    EXPECT_EQ(log.Count(LogLevel::Info, "OnEnteredTurnInZone()"), 1u);
    // This is 160 units from the yard at z = 40, far enough to count as leaving, which lets the
    // next entry be reported again.
    wreck->GetTransform().SetPosition({0, 0, 200});
    tickFor(10);
    wreck->GetTransform().SetPosition(w.yard->GetTransform().Position());
    tickFor(10);
    EXPECT_EQ(log.Count(LogLevel::Info, "OnEnteredTurnInZone()"), 2u);
}

TEST(OrderZones, SpawnPointsArePickedFromTheListOrNone) {
    OrdersWorld w;
    auto* zone = w.Zone<TakeOrderZoneView>("z", {0, 0, 0});
    // An empty list gives null, so callers need a fallback position.
    EXPECT_EQ(zone->GetRandomSpawnPointId(), nullptr);
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    zone->ObjectiveSpawnPointIds = {a, b};
    bool sawA = false, sawB = false;
    // If both points are equally likely, 64 draws miss one of them with a chance of about 1 in
    // 2^63, so the random pick does not make the test unreliable.
    for (int i = 0; i < 64; ++i) {
        GameObject* p = zone->GetRandomSpawnPointId();
        sawA |= p == a;
        sawB |= p == b;
        ASSERT_TRUE(p == a || p == b);
    }
    EXPECT_TRUE(sawA && sawB);
}

} // namespace
} // namespace game
