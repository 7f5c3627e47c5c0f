/*
 * Checks how interaction zones decide what is inside them and which zone becomes the current one.
 * The fixture makes a world with a current car and an orders model; ticking a zone refreshes its
 * flags and state, and the elected zone is read back from the orders model. The car decides
 * presence, while ranking goes by the zone's kind, then by distance from the walking player or
 * else the car, then by list order. New zones need a harness step before the first tick, because
 * they are disabled until they start.
 */
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/interaction/InteractionZone.h"
#include "game/orders/CleanCarZoneView.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/SpawnNewCarZoneView.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// A world with a current car, an orders data model and zones made in code.
struct ZoneWorld {
    test::EngineHarness harness{0.05};
    // Made after the harness, since members are initialised in the order they are declared.
    GameWorld* world = GameWorld::GetOrMake();
    CarView* car = nullptr;

    ZoneWorld() {
        world->dataModelOrders = std::make_shared<OrdersDataModel>();
        car = GameObject::Create("Car")->AddComponent<CarView>();
        world->currentCarView = car;
    }

    // Zones join allZones in the order of these calls, and that order settles ties, so reordering
    // the calls in a test can change the winner.
    template <class T = InteractionZone>
    T* Zone(const std::string& name, Vector3 position, float radius = 5.0f) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        T* zone = object->AddComponent<T>();
        zone->zoneRadius = radius;
        world->allZones.push_back(zone);
        return zone;
    }

    // One check of every zone, the way the orders controller runs them.
    void TickAll() {
        // The three steps after the ticks let 0.15 s of game time pass, so the next TickAll is not
        // held back by the zones' check interval.
        for (auto& zone : world->allZones)
            if (zone) zone->Tick();
        harness.Step(3);
    }

    InteractionZone* Current() const { return world->dataModelOrders->currentInteractionZone.Get(); }
};

} // namespace

TEST(InteractionZone, PresenceIsByStraightDistanceFromTheCurrentCar) {
    ZoneWorld w;
    auto* zone = w.Zone("Zone", Vector3(0, 0, 0), 5.0f);
    EXPECT_EQ(zone->State, InteractionZoneState::Disabled) << "until it starts";
    w.harness.Step();
    EXPECT_EQ(zone->State, InteractionZoneState::Enabled);

    struct Case {
        Vector3 car;
        bool inside;
    };
    // (3, 0, 4) is exactly 5 away and counts as inside; (3.006, 0, 4.008) is 5.01 away and does
    // not. The last two cases show that height counts like any other axis.
    for (Case c : {Case{{3, 0, 4}, true}, Case{{3.006f, 0, 4.008f}, false}, Case{{0, 5, 0}, true},
                   Case{{0, 5.01f, 0}, false}}) {
        w.car->GetTransform().SetPosition(c.car);
        w.TickAll();
        EXPECT_EQ(zone->playerInside, c.inside) << c.car.x << " " << c.car.y << " " << c.car.z;
        EXPECT_EQ(zone->State, c.inside ? InteractionZoneState::PlayerInside : InteractionZoneState::Enabled);
        EXPECT_EQ(w.Current(), c.inside ? zone : nullptr);
    }

    // A disabled zone keeps its state but its flag still follows the car.
    zone->State = InteractionZoneState::Disabled;
    w.car->GetTransform().SetPosition(Vector3(1, 0, 0));
    w.TickAll();
    EXPECT_TRUE(zone->playerInside);
    EXPECT_EQ(zone->State, InteractionZoneState::Disabled);

    // No current car: nothing is inside and there is no current zone.
    w.world->currentCarView = nullptr;
    w.TickAll();
    EXPECT_FALSE(zone->playerInside);
    EXPECT_EQ(w.Current(), nullptr);
}

TEST(InteractionZone, ChecksAtMostOncePerIntervalOfGameTime) {
    ZoneWorld w;
    auto* zone = w.Zone("Zone", Vector3(), 5.0f);
    // Game time since the first check adds up to 0.5 s, then nothing while paused, then 1.1 s, so
    // only the last tick looks at the car again.
    zone->checkInterval = 1.0f;
    w.harness.Step();
    zone->Tick();
    EXPECT_TRUE(zone->playerInside);

    w.car->GetTransform().SetPosition(Vector3(50, 0, 0));
    w.harness.StepSeconds(0.5);
    zone->Tick();
    EXPECT_TRUE(zone->playerInside) << "too early for the next check";
    // A paused game does not check at all.
    Time::SetTimeScale(0.0f);
    w.harness.StepSeconds(2.0);
    zone->Tick();
    EXPECT_TRUE(zone->playerInside);
    Time::SetTimeScale(1.0f);
    w.harness.StepSeconds(0.6);
    zone->Tick();
    EXPECT_FALSE(zone->playerInside);
}

TEST(InteractionZone, ElectsByKindThenDistanceThenListOrder) {
    ZoneWorld w;
    // The car sits at the origin, inside every zone of radius 50 below.
    auto* take = w.Zone<TakeOrderZoneView>("Take", Vector3(2, 0, 0), 50.0f);
    auto* turnIn = w.Zone<TurnInOrderZoneView>("TurnIn", Vector3(40, 0, 0), 50.0f);
    auto* wash = w.Zone<CleanCarZoneView>("Wash", Vector3(1, 0, 0), 50.0f);
    auto* gate = w.Zone<UnlockableZoneView>("Gate", Vector3(0, 0, 1), 50.0f);
    gate->ZoneId = "Gate";
    auto* spawn = w.Zone<SpawnNewCarZoneView>("Spawn", Vector3(0, 0, 0), 50.0f);
    w.harness.Step();

    w.TickAll();
    // From here on the winner is knocked out each time, by a radius smaller than its distance or
    // by unlocking, and the next kind takes over. The spawn zone lies at distance 0 and still
    // comes last, so kind outweighs distance.
    EXPECT_EQ(w.Current(), turnIn) << "a turn-in zone 40 m away beats a take-order zone 2 m away";
    turnIn->zoneRadius = 1.0f;
    w.TickAll();
    EXPECT_EQ(w.Current(), take);
    take->zoneRadius = 1.0f;
    w.TickAll();
    EXPECT_EQ(w.Current(), wash);
    wash->zoneRadius = 0.5f;
    w.TickAll();
    EXPECT_EQ(w.Current(), gate) << "a locked region gate can be current";
    gate->IsUnlocked = true;
    w.TickAll();
    EXPECT_EQ(w.Current(), spawn) << "an unlocked gate never is";
    spawn->zoneRadius = 0.0f;
    // A radius of 0 would still hold a car at the very same point, so the car also moves half a
    // unit away. That keeps it within the gate's radius.
    w.car->GetTransform().SetPosition(Vector3(0, 0, 0.5f));
    w.TickAll();
    EXPECT_EQ(w.Current(), nullptr) << "the unlocked gate still has the car inside";
    EXPECT_TRUE(gate->playerInside);
}

TEST(InteractionZone, EqualScoresKeepTheFirstListedAndTheWalkingPlayerRanks) {
    ZoneWorld w;
    // Both zones are 3 from the car and of the same kind, so only their place in the list
    // separates them.
    auto* first = w.Zone<TakeOrderZoneView>("First", Vector3(-3, 0, 0), 10.0f);
    auto* second = w.Zone<TakeOrderZoneView>("Second", Vector3(3, 0, 0), 10.0f);
    w.harness.Step();
    w.TickAll();
    EXPECT_EQ(w.Current(), first);

    // On foot near the second zone: the car decides presence, the player the ranking.
    auto* player = GameObject::Create("Player")->AddComponent<PlayerController>();
    // The player is 1 from the second zone and 7 from the first, which breaks the tie.
    player->GetTransform().SetPosition(Vector3(4, 0, 0));
    w.world->Player = player;
    w.TickAll();
    EXPECT_EQ(w.Current(), second);
    // The player is 1 from this zone but the car is 5 away, outside its radius of 3. If the player
    // counted for presence, its kind would win at once.
    auto* turnIn = w.Zone<TurnInOrderZoneView>("TurnIn", Vector3(5, 0, 0), 3.0f);
    w.harness.Step();
    w.TickAll();
    EXPECT_FALSE(turnIn->playerInside) << "the player stands in it, the car does not";
    EXPECT_EQ(w.Current(), second);

    // An inactive player object ranks by the car again.
    player->GetGameObject().SetActive(false);
    // The car is now 2 from the first zone and 4 from the second, while the inactive player still
    // stands next to the second. The result shows which of them is used.
    w.car->GetTransform().SetPosition(Vector3(-1, 0, 0));
    w.TickAll();
    EXPECT_EQ(w.Current(), first);
}

TEST(InteractionZone, FindsTheNearestActiveObjectiveOfTheActiveOrders) {
    ZoneWorld w;
    // Keeps the car far outside, so only an objective can make the zone a candidate.
    w.car->GetTransform().SetPosition(Vector3(100, 0, 0));
    auto* zone = w.Zone<TurnInOrderZoneView>("TurnIn", Vector3(), 5.0f);
    w.harness.Step();
    w.TickAll();
    EXPECT_FALSE(zone->objectiveInside) << "no active order";

    auto objective = [](const char* name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<OrderObjectiveView>();
    };
    auto order = std::make_shared<Order>();
    OrderObjectiveView* far = objective("Far", Vector3(20, 0, 0));
    OrderObjectiveView* near = objective("Near", Vector3(4, 0, 0));
    // The empty entries here and in ActiveOrders check that both loops skip nulls.
    order->ObjectiveViews = {far, nullptr, near};
    w.world->dataModelOrders->ActiveOrders = {nullptr, order};
    w.TickAll();
    EXPECT_TRUE(zone->objectiveInside);
    EXPECT_EQ(zone->State, InteractionZoneState::ObjectiveInside);
    EXPECT_EQ(w.Current(), zone) << "an objective inside makes the zone a candidate";

    // The nearest one is inactive: the next nearest (outside) decides.
    near->GetGameObject().SetActive(false);
    w.TickAll();
    EXPECT_FALSE(zone->objectiveInside);
    EXPECT_EQ(w.Current(), nullptr);
}
