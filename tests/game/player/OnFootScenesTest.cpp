// The player on foot in a headless world with the generated truck: out of the
// car, a walk, a crate picked up and thrown; a crate riding in the truck's bed.
#include "engine/vehicle/VehicleTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/player/DroneMover.h"
#include "game/player/FPSMover.h"
#include "game/player/PickableObject.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vehicletest;
using namespace game;

namespace {

// Layers 0 and 9, so 1 + 512 = 513. Layer 8 is left out on purpose: the exit tests put their
// ground there, and ground under an exit point must not count as something blocking it.
constexpr uint32_t Obstacles = (1u << 0) | (1u << 9);

// Returns null when the loaded scene holds no car, so callers assert on it first. The configs are
// in place before the scene is loaded and the car's Init runs.
CarView* LoadTruck(World& w, Vector3 at) {
    RegisterGameTypes();
    GameWorld* world = GameWorld::GetOrMake();
    world->gameConfig = std::make_shared<GameConfig>();
    world->gameConfig->groundMask = Obstacles;
    world->gameConfig->playerExitLayers = Obstacles;
    world->playerConfig = std::make_shared<PlayerConfig>();
    // Additive, because the tests make their ground before the truck and it has to survive the
    // load.
    engine::Scene scene = w.harness.LoadScene("GAZ66", engine::LoadSceneMode::Additive);
    CarView* car = CarSpawner::FindCarViewInScene(scene);
    if (!car) return nullptr;
    car->GetTransform().SetPosition(at);
    // The body is moved along with the transform so that physics and scene start from the same
    // spot.
    car->GetVehicleRigidbody()->SetPosition(at);
    car->id = ECarID::GAZ66;
    car->isPlayerInside = true;
    car->Init(true);
    world->allCarViews.emplace_back(car);
    return car;
}

// The player's rig as the world scene has it.
PlayerController* MakePlayer() {
    // Chain of parents: Player, CameraRoot, Camera, HoldPoint. A held object therefore follows
    // both the player's walk and the camera's turn.
    GameObject* root = GameObject::Create("Player");
    auto* mover = root->AddComponent<CharacterController>();
    // With the centre at zero, the player's position is the middle of the capsule and not its
    // feet; the height check in the walking test subtracts 0.9 for this.
    mover->center = {};
    mover->stepOffset = 0.35f;
    auto* walker = root->AddComponent<FPSMover>();
    auto* drone = root->AddComponent<DroneMover>();
    GameObject* cameraRoot = GameObject::Create("CameraRoot");
    cameraRoot->GetTransform().SetParent(&root->GetTransform(), false);
    GameObject* camera = GameObject::Create("Camera");
    camera->GetTransform().SetParent(&cameraRoot->GetTransform(), false);
    GameObject* hold = GameObject::Create("HoldPoint");
    hold->GetTransform().SetParent(&camera->GetTransform(), false);
    hold->GetTransform().SetLocalPosition({0.25f, -0.3f, 0.75f});
    walker->characterController = mover;
    // Walker and drone turn the same camera root, so the view is shared whichever of them is
    // moving the player.
    walker->rotationTarget = &cameraRoot->GetTransform();
    drone->rotationTarget = &cameraRoot->GetTransform();
    auto* player = root->AddComponent<PlayerController>();
    player->fpsMover = walker;
    player->droneMover = drone;
    player->cam = camera->AddComponent<Camera>();
    player->cameraRoot = &cameraRoot->GetTransform();
    player->holdPoint = &hold->GetTransform();
    return player;
}

PickableObject* MakeCrate(Vector3 at) {
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition(at);
    // Scaled to half a metre, the crate lies flat with its centre at y = 0.25, the height the
    // throw test expects at rest.
    crate->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    crate->AddComponent<Rigidbody>()->SetMass(15.0f);
    crate->AddComponent<BoxCollider>();
    auto* pickable = crate->AddComponent<PickableObject>();
    pickable->sizeInHands = {0.3f, 0.3f, 0.3f};
    return pickable;
}

// Distance on the ground plane. Height is left out because the player's position is at mid-body
// while the crate's is near the ground.
float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

TEST(OnFootScenes, LeavesTheTruckBesideAFreeSeatWalksTwentyMetresAndThrowsACrate) {
    World w;
    MakeFlatGround(80.0f, -100.0f, 200.0f)->SetLayer(8); // terrain is on the ground layer
    CarView* truck = LoadTruck(w, {0, 0.05f, 0});
    ASSERT_TRUE(truck);
    ASSERT_FALSE(truck->seats.empty());
    PlayerController* player = MakePlayer();
    // Lets the truck settle on its wheels and the new components start; afterwards the player is
    // registered in GameWorld and its object is inactive.
    w.Run(1.5);
    ASSERT_FALSE(player->GetGameObject().ActiveSelf()) << "hidden until the player gets out";
    ASSERT_EQ(GameWorld::Self->Player.Get(), player);

    // Out on the driver's side, behind the door, facing the way the truck faces.
    truck->isPlayerInside = false;
    player->Init();
    const Transform& t = truck->GetTransform();
    const Vector3 seat = truck->seats[0].seat->Position();
    // Diagonal to the left and rear. For an unturned truck this is about (-0.71, 0, -0.71), so the
    // 3 m exit lies some 2.1 m left of the seat and 2.1 m behind it.
    const Vector3 out = (t.Right() * -1.0f - t.Forward()).Normalized();
    const Vector3 exit = player->GetTransform().Position();
    EXPECT_NEAR(exit.x, seat.x + 3.0f * out.x, 0.01f);
    EXPECT_NEAR(exit.z, seat.z + 3.0f * out.z, 0.01f);
    EXPECT_GT(Vector3::Dot(player->GetTransform().Forward(), t.Forward()), 0.99f);

    // A crate 21 m ahead; the joystick forward until it is at arm's length.
    const Vector3 ahead = Vector3(t.Forward().x, 0, t.Forward().z).Normalized();
    PickableObject* crate = MakeCrate(exit + ahead * 21.0f + Vector3(0, 0.5f, 0));
    GameWorld::Self->PlayerInputs.moveDirection = {0, 1};
    ASSERT_TRUE(w.harness.StepUntil(
        [&] { return Flat(player->GetTransform().Position(), crate->GetTransform().Position()) < 1.2f; }, 400));
    // The input keeps its value between steps, so without this the player would go on walking
    // through the runs below.
    GameWorld::Self->PlayerInputs.moveDirection = {};
    const Vector3 walkedTo = player->GetTransform().Position();
    // The walk ends less than 1.2 m from a crate set 21 m ahead, so about 19.8 m are covered; 19.5
    // leaves a little slack.
    EXPECT_GT(Flat(walkedTo, exit), 19.5f);
    EXPECT_TRUE(player->fpsMover->characterController->IsGrounded());
    EXPECT_NEAR(walkedTo.y - 0.9f, 0.0f, 0.1f) << "feet on the ground";

    player->TryPickObject(crate);
    EXPECT_TRUE(crate->isHeld);
    EXPECT_TRUE(player->IsHoldingObject());
    w.Run(0.5);
    EXPECT_LT(Vector3::Distance(crate->GetTransform().Position(), player->holdPoint->Position()), 1e-3f);
    player->ThrowHeldObject();
    EXPECT_FALSE(player->IsHoldingObject());
    // Taken before any step follows the throw, so it is the point where the flight begins.
    const Vector3 released = crate->GetTransform().Position();
    w.Run(2.0);
    const Vector3 landed = crate->GetTransform().Position();
    EXPECT_GT(Vector3::Dot(landed - released, ahead), 0.3f) << "thrown forward";
    EXPECT_NEAR(landed.y, 0.25f, 0.1f) << "at rest on the ground";
    // The body has to be back under physics after the throw; a kinematic one would not fall.
    EXPECT_FALSE(crate->rb->IsKinematic());

    // Back in the car: the player is hidden again.
    player->Disable();
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    EXPECT_FALSE(player->canMove);
}

// The obstacles pile up: the first wall stays when the second is added, so each Init has one exit
// fewer. Disable comes between the calls so that each starts from a hidden player.
TEST(OnFootScenes, ExitFallsBackToAnotherSeatThenToTheLeftOfTheCar) {
    World w;
    MakeFlatGround(80.0f, -100.0f, 200.0f)->SetLayer(8); // terrain is on the ground layer
    CarView* truck = LoadTruck(w, {0, 0.05f, 0});
    ASSERT_TRUE(truck);
    ASSERT_GE(truck->seats.size(), 2u);
    PlayerController* player = MakePlayer();
    w.Run(1.0);
    const Transform& t = truck->GetTransform();
    // A wall where the driver's side exit is.
    GameObject* wall = GameObject::Create("Wall");
    // Centred 3.5 m to the left and 1 m thick, the wall covers 3 to 4 m from the truck's centre
    // line. It keeps its default layer, which must be one of Obstacles to block the exit.
    wall->GetTransform().SetPosition(t.Position() - t.Right() * 3.5f);
    wall->AddComponent<BoxCollider>()->SetSize({1, 4, 12});
    // One step lets physics take in the new collider before Init looks for a free spot.
    w.harness.Step();
    player->Init();
    const Vector3 seat = truck->seats[1].seat->Position();
    // The driver's diagonal mirrored: to the right and rear, measured from seat 1.
    const Vector3 out = (t.Right() - t.Forward()).Normalized();
    EXPECT_NEAR(player->GetTransform().Position().x, seat.x + 3.0f * out.x, 0.01f) << "out of the passenger's side";
    player->Disable();

    GameObject* other = GameObject::Create("Wall2");
    other->GetTransform().SetPosition(t.Position() + t.Right() * 3.5f);
    other->AddComponent<BoxCollider>()->SetSize({1, 4, 12});
    w.harness.Step();
    player->Init();
    // The last resort is measured from the truck's own position and not from a seat; at 2 m it
    // still lies short of the wall's face at 3 m.
    const Vector3 left = t.Position() - t.Right() * 2.0f;
    EXPECT_NEAR(player->GetTransform().Position().x, left.x, 0.01f) << "every seat blocked: 2 m to the left";
    player->Disable();

    player->currentMovementType = MovementType::Drone;
    player->Init();
    // The drone starts 5 m up and 5 m back along world z, which is behind the truck only because
    // it was never turned. Looking at the truck from there means a forward of about (0, -0.71,
    // 0.71).
    EXPECT_NEAR(player->GetTransform().Position().y, t.Position().y + 5.0f, 0.01f);
    EXPECT_NEAR(player->GetTransform().Position().z, t.Position().z - 5.0f, 0.01f);
    EXPECT_GT(Vector3::Dot(player->GetTransform().Forward(), (t.Position() - player->GetTransform().Position()).Normalized()), 0.99f);
}

TEST(OnFootScenes, CrateInTheTruckBedRidesWithItAndShakesWithSpeed) {
    World w;
    // A much longer strip than in the other tests, as the truck needs room to drive at full
    // throttle.
    MakeFlatGround(60.0f, -100.0f, 1000.0f);
    CarView* truck = LoadTruck(w, {0, 0.05f, 0});
    ASSERT_TRUE(truck);
    ASSERT_TRUE(truck->trunkController);
    CarTrunkController& bed = *truck->trunkController;
    int added = 0;
    bed.OnItemAdded.Subscribe([&](PickableObject*) { ++added; });
    w.Run(1.5);
    truck->carController->Engine().Start();
    w.Run(1.0);

    // Dropped onto the truck from above: it lands on the bed and glides into a slot.
    const Vector3 above = truck->GetTransform().Position() + truck->GetTransform().Forward() * -1.5f + Vector3(0, 3.5f, 0);
    PickableObject* crate = MakeCrate(above);
    ASSERT_TRUE(w.harness.StepUntil([&] { return added == 1; }, 120));
    EXPECT_TRUE(bed.Holds(crate));
    // Loading parents the crate to its slot, so its local position and rotation below are offsets
    // from that slot.
    Transform* slot = crate->GetTransform().Parent();
    ASSERT_TRUE(slot);

    // Drives off: the crate stays in its slot and swings about it.
    truck->carController->input.SetThrottle(1.0f);
    float swing = 0.0f, drift = 0.0f;
    // Keeps the peaks over the whole drive: the swing passes through zero, so a single reading at
    // the end could miss it.
    w.RunEachStep(6.0, [&] {
        swing = std::max(swing, Quaternion::Angle(crate->GetTransform().LocalRotation(), Quaternion::Identity()));
        drift = std::max(drift, crate->GetTransform().LocalPosition().Magnitude());
    });
    const float speed = truck->carController->Speed();
    EXPECT_GT(speed, 5.0f);
    EXPECT_GT(Vector3::Distance(truck->GetTransform().Position(), Vector3(0, 0, 0)), 20.0f);
    EXPECT_LT(Flat(crate->GetTransform().Position(), slot->Position()), 0.01f) << "rides with the truck";
    // The shake may only rotate the crate; its place in the slot must not move at all.
    EXPECT_LT(drift, 1e-3f);
    EXPECT_GT(swing, 0.3f);
    // At speed 10 the intensity is 1.5; below about 3.3 it stays at 0.5 and from 40 on at 6. The
    // tolerance of 0.3 equals a speed difference of 2, for an intensity set slightly before the
    // speed was read.
    EXPECT_NEAR(crate->trunkShakeIntensity, std::clamp(speed * 0.15f, 0.5f, 6.0f), 0.3f);
    EXPECT_TRUE(crate->trunkShakeTween.IsPlaying());

    // Stopped: the shake pauses.
    truck->carController->input.SetThrottle(0.0f);
    truck->carController->input.SetBrakes(1.0f);
    ASSERT_TRUE(w.harness.StepUntil([&] { return truck->carController->Speed() <= 0.1f; }, 900));
    // Just enough steps for the shake to notice the stop. The brake is still pressed, and held at
    // a standstill it selects reverse, so a long wait could set the truck moving again.
    w.harness.Step(2);
    EXPECT_FALSE(crate->trunkShakeTween.IsPlaying());
    EXPECT_TRUE(bed.Holds(crate));
}
