// The generated world, headless: the truck with cargo in its bed falls
// through the ground far from the base and the map controller puts it back
// on the ground at the nearest open take-order zone, cargo still in the bed.
#include "engine/asset/Assets.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/QueryFilter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/map/MapController.h"
#include "game/orders/OrdersController.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarTrunkView.h"
#include "game/vehicles/CarView.h"
#include "game/world/LoadingManager.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

// Null when no zone carries the id, so the caller asserts on the pointer before using it.
TakeOrderZoneView* FindTakeOrderZone(const std::string& id) {
    for (TakeOrderZoneView* zone : Object::FindObjectsOfType<TakeOrderZoneView>(true))
        if (zone->ZoneId == id) return zone;
    return nullptr;
}

} // namespace

TEST(MapGame, ACarThatFellThroughComesBackAtTheNearestOpenZoneWithItsCargo) {
    // Declared ahead of the harness, so it is there for the whole setup and outlives the runtime.
    // The last check wants no error from any stage of the run.
    LogCapture log;
    test::EngineHarness harness;
    RegisterGameTypes();
    GameWorld* world = GameWorld::GetOrMake();
    world->gameConfig = Assets::Load<GameConfig>("config/GameConfig");
    world->playerConfig = Assets::Load<PlayerConfig>("config/PlayerConfig");
    world->currentGameData = std::make_shared<GameData>(SaveSystem::Load(world->gameConfig.get()));
    world->currentGameData->TutorialPassed = true;
    auto* loading = GameObject::Create("Loading")->AddComponent<LoadingManager>();
    // The object is made before the scene is loaded. Without this the load would take it away and
    // leave the world's LoadingManager pointing at nothing.
    Object::KeepAcrossSceneLoads(&loading->GetGameObject());
    world->LoadingManager = loading;

    ASSERT_TRUE(harness.LoadScene("GameWorld").IsValid());
    auto* host = Object::FindObjectOfType<GameManager>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(harness.StepUntil([&] { return world->currentGameState == eGameState::Outdoors && world->currentCarView; }, 3000));
    ASSERT_NE(host->GetMapController(), nullptr);
    CarView* car = world->currentCarView.Get();
    harness.StepSeconds(2.0);

    // A bed with two crates in it.
    if (!car->trunkController) {
        GameObject* bed = GameObject::Create("Bed");
        bed->GetTransform().SetParent(&car->GetTransform(), false);
        auto* view = bed->AddComponent<CarTrunkView>();
        for (int i = 0; i < 2; ++i) {
            GameObject* slot = GameObject::Create("Slot" + std::to_string(i));
            slot->GetTransform().SetParent(&bed->GetTransform(), false);
            // The slots sit 0.8 apart, at x -0.4 and 0.4, on either side of the bed's middle.
            slot->GetTransform().SetLocalPosition({i == 0 ? -0.4f : 0.4f, 1.4f, -1.6f});
        }
        view->GetCargoPositions();
        car->trunkController = std::make_unique<CarTrunkController>(view);
        car->trunkController->Initialize();
    }
    // The current zone may be unset or of another kind. The cast gives null in both cases, so the
    // wait ends only at a take-order zone.
    ASSERT_TRUE(harness.StepUntil([&] { return dynamic_cast<TakeOrderZoneView*>(world->dataModelOrders->currentInteractionZone.Get()); }, 120));
    auto* at = dynamic_cast<TakeOrderZoneView*>(world->dataModelOrders->currentInteractionZone.Get());
    std::shared_ptr<Order> order;
    for (auto& offer : host->OrdersController()->GetAvailableOrdersForZone(at->ZoneId))
        if (offer->OrderId == "order_base_spare_wheels") order = offer;
    // The order stays null if this zone does not offer it, and the test stops here before
    // requesting nothing.
    ASSERT_TRUE(order);
    world->dataModelOrders->RequestOrder(order);
    // Both conditions are needed: the objectives must exist and their spawning must have ended
    // before the cargo is counted.
    ASSERT_TRUE(harness.StepUntil([&] { return !order->ObjectiveViews.empty() && !host->OrdersController()->IsSpawning(); }, 300));
    harness.StepSeconds(1.0);
    std::vector<Rigidbody*> cargo;
    car->trunkController->GetAttachedCargoRigidbodies(cargo);
    ASSERT_FALSE(cargo.empty());
    // Positions are kept in the car's own space, so moving or turning the car does not change them
    // while a crate sliding in the bed does.
    std::vector<Vector3> inBed;
    for (Rigidbody* b : cargo) inBed.push_back(car->GetTransform().InverseTransformPoint(b->Position()));

    // Through the ground beside the farm: the farm's take-order zone is the nearest open one.
    TakeOrderZoneView* farm = FindTakeOrderZone("loc_farm");
    ASSERT_TRUE(farm && farm->IsUnlocked);
    std::vector<Rigidbody*> bodies;
    car->GetTeleportRigidbodies(bodies);
    // The offset is target minus current position, so the car lands exactly on the target wherever
    // it stood, and the other bodies shift by the same amount.
    MapController::MoveBodiesBy(&car->GetTransform(), bodies, Vector3{455.0f, -70.0f, 1180.0f} - car->GetTransform().Position());
    // The chunk there may still be loading: a search that finds no ground waits for the cooldown.
    ASSERT_TRUE(harness.StepUntil([&] { return car->GetTransform().Position().y > -20.0f; }, 30 * 20));
    harness.StepSeconds(3.0);

    const Vector3 zone = farm->GetTransform().Position();
    const Vector3 p = car->GetTransform().Position();
    // Only the horizontal distance counts here; the height is checked against the ground below.
    EXPECT_LT(std::hypot(p.x - zone.x, p.z - zone.z), 2.0f);
    PhysicsHit ground;
    QueryFilter still;
    // Colliders with a rigid body are skipped. Otherwise the ray, which starts 30 above the car,
    // would hit the car or a crate before the ground.
    still.accept = [](const Collider& c) { return !c.AttachedRigidbody(); };
    ASSERT_TRUE(Physics::Raycast({p.x, p.y + 30.0f, p.z}, {0, -1, 0}, ground, 80.0f, still));
    EXPECT_LT(std::fabs(p.y - ground.point.y), 2.5f) << "on the ground, not in the air or under it";
    EXPECT_LT(car->carController->GetRigidbody()->Velocity().Magnitude(), 1.0f);

    std::vector<Rigidbody*> after;
    car->trunkController->GetAttachedCargoRigidbodies(after);
    // Equal counts show that no crate came loose. The loop then reads the bodies saved before the
    // fall, so each index still matches its place in inBed.
    ASSERT_EQ(after.size(), cargo.size());
    for (size_t i = 0; i < cargo.size(); ++i) {
        const Vector3 rel = car->GetTransform().InverseTransformPoint(cargo[i]->Position());
        EXPECT_LT((rel - inBed[i]).Magnitude(), 0.6f) << "crate " << i << " left the bed";
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
