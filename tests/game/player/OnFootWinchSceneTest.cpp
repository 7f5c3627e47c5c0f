// On foot with the winch: the player walks 20 m to a car stuck in a pit,
// takes its hook, carries it to a tree, hooks it on, walks back, gets in and
// the car winches itself out.
#include "game/winch/WinchTestSupport.h"

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/player/DroneMover.h"
#include "game/player/FPSMover.h"
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>

using namespace winchtest;
using game::PlayerController;

namespace {

// A pit 1.1 m deep under the car (|x| < 1.6, z from -8 to 2), its walls
// steep; firm ground around it for the walk.
constexpr float Depth = 1.1f;
constexpr float BankZ = 2.0f;

float PitHeight(float x, float z) {
    const float ax = std::fabs(x);
    if (ax > 2.25f || z < -9.0f || z > BankZ + 0.65f) return 0.0f;
    float across = ax <= 1.6f ? 1.0f : 1.0f - (ax - 1.6f) / 0.65f;
    float along = 1.0f;
    if (z < -8.0f) along = z + 9.0f;
    else if (z > BankZ) along = 1.0f - (z - BankZ) / 0.65f;
    return -Depth * std::min(across, along);
}

PlayerController* MakePlayer() {
    engine::GameObject* root = engine::GameObject::Create("Player");
    auto* mover = root->AddComponent<engine::CharacterController>();
    mover->center = {};
    mover->stepOffset = 0.35f;
    mover->slopeLimit = 50.0f;
    auto* walker = root->AddComponent<game::FPSMover>();
    auto* drone = root->AddComponent<game::DroneMover>();
    engine::GameObject* cameraRoot = engine::GameObject::Create("CameraRoot");
    cameraRoot->GetTransform().SetParent(&root->GetTransform(), false);
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->GetTransform().SetParent(&cameraRoot->GetTransform(), false);
    engine::GameObject* hold = engine::GameObject::Create("HoldPoint");
    hold->GetTransform().SetParent(&camera->GetTransform(), false);
    hold->GetTransform().SetLocalPosition({0.25f, -0.3f, 0.75f});
    walker->characterController = mover;
    walker->rotationTarget = &cameraRoot->GetTransform();
    drone->rotationTarget = &cameraRoot->GetTransform();
    auto* player = root->AddComponent<PlayerController>();
    player->fpsMover = walker;
    player->droneMover = drone;
    player->cam = camera->AddComponent<engine::Camera>();
    player->cameraRoot = &cameraRoot->GetTransform();
    player->holdPoint = &hold->GetTransform();
    return player;
}

float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

TEST(OnFootWinchScene, WalksToTheStuckCarCarriesTheHookToATreeAndTheCarPullsItselfFree) {
    WinchWorld s;
    MakeField("Pit", {-20.0f, 0, -40.0f}, 161, 281, 0.25f, PitHeight);
    CarView* car = s.Car("LadaNiva", {0, -Depth + 0.55f, -2.0f}, true);
    ASSERT_NE(car, nullptr);
    engine::GameObject* tree = WinchWorld::Tree({0.5f, 0, 9.5f});
    PlayerController* player = MakePlayer();
    s.w.Run(1.5);
    car->carController->input.SetThrottle(1.0f);
    s.w.Run(5.0);
    car->carController->input.SetThrottle(0.0f);
    ASSERT_LT(car->GetTransform().Position().z, BankZ) << "stuck in the pit";

    // Out of the car; the player has wandered 20 m back down the track.
    car->isPlayerInside = false;
    player->Init();
    ASSERT_TRUE(player->canMove);
    const engine::Transform* point = WinchWorld::Point(car);
    const engine::Vector3 rim(2.6f, 0.0f, point->Position().z);
    player->GetTransform().SetPosition(rim + engine::Vector3(0, 0.95f, -20.0f));
    s.w.Run(0.5);

    // Walks by facing the goal and pushing the joystick forward.
    auto walkTo = [&](engine::Vector3 goal, float within) {
        return s.w.harness.StepUntil(
            [&] {
                engine::Vector3 d = goal - player->GetTransform().Position();
                d.y = 0.0f;
                if (d.Magnitude() < within) {
                    s.world->PlayerInputs.moveDirection = {};
                    return true;
                }
                player->GetTransform().SetRotation(engine::Quaternion::LookRotation(d.Normalized()));
                s.world->PlayerInputs.moveDirection = {0, 1};
                return false;
            },
            900);
    };
    const engine::Vector3 start = player->GetTransform().Position();
    ASSERT_TRUE(walkTo(rim, 0.3f));
    EXPECT_GT(Flat(player->GetTransform().Position(), start), 19.5f);

    WinchController* winch = WinchWorld::Winch(car);
    engine::GameObject* hook = car->craneViews.front()->crane.Get();
    ASSERT_NE(hook, nullptr);
    winch->StartOnFootPickupSelection();
    winch->OnIconClicked(WinchWorld::Point(car));
    ASSERT_EQ(winch->CurrentState(), WinchState::CarryingWinch);
    EXPECT_TRUE(player->IsCarryingWinch());
    EXPECT_EQ(hook->GetTransform().Parent(), player->holdPoint.Get());

    // Along the rim and over to the tree on the far side.
    ASSERT_TRUE(walkTo({2.6f, 0, 9.5f}, 0.3f));
    ASSERT_TRUE(walkTo(tree->GetTransform().Position(), 1.3f));
    EXPECT_LT(Flat(hook->GetTransform().Position(), tree->GetTransform().Position()), 2.0f) << "the hook came along";
    winch->StartOnFootAttachSelection();
    winch->OnIconClicked(&tree->GetTransform());
    ASSERT_EQ(winch->CurrentState(), WinchState::Active);
    EXPECT_FALSE(player->IsCarryingWinch());
    EXPECT_EQ(hook->GetTransform().Parent(), &tree->GetTransform());

    // Back to the car and in; the winch pulls it up the bank.
    ASSERT_TRUE(walkTo({2.6f, 0, 9.5f}, 0.3f));
    ASSERT_TRUE(walkTo(rim, 0.5f));
    player->Disable();
    car->isPlayerInside = true;
    car->SetAsActiveCar();
    car->carController->Engine().Start();
    s.world->PlayerInputs.tryRopePulling = true;
    const bool out = s.w.harness.StepUntil(
        [&] { return car->GetTransform().Position().z > BankZ + 2.0f && car->GetTransform().Up().y > 0.95f; }, 900);
    s.world->PlayerInputs.tryRopePulling = false;
    EXPECT_TRUE(out) << car->GetTransform().Position().z;
}
