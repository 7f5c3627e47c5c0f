/*
 * Drives PlayerController and RaycastController through the shared GameWorld: tests write keys and
 * joystick values, step a frame or call Execute, then read the merged input or the stored hit.
 * PlayerController turns input into one move vector and guards what may be held; RaycastController
 * casts from the player's camera and writes its result to PlayerInputs. The order matters, since
 * inputs have to be in place before the step that reads them.
 */
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/player/PickableObject.h"
#include "game/player/PlayerController.h"
#include "game/player/RaycastController.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

// Builds the smallest player that can look and hold. The camera's own transform doubles as the
// hold point, and GetOrMake comes first so that GameWorld::Self is there for the tests.
PlayerController* MakePlayer() {
    GameWorld::GetOrMake();
    GameObject* root = GameObject::Create("Player");
    auto* player = root->AddComponent<PlayerController>();
    GameObject* camera = GameObject::Create("Camera");
    camera->GetTransform().SetParent(&root->GetTransform(), false);
    player->cam = camera->AddComponent<Camera>();
    player->holdPoint = &camera->GetTransform();
    return player;
}

} // namespace

TEST(PlayerController, KeysAndJoystickMakeOneMoveInputOfAtMostUnitLength) {
    test::EngineHarness harness;
    RegisterGameTypes();
    // Without a camera the player stays shown and reads its input every frame.
    GameWorld::GetOrMake();
    auto* player = GameObject::Create("Player")->AddComponent<PlayerController>();
    struct Case {
        bool w, s, d;
        Vector2 stick;
        Vector2 move;
    };
    // W and S cancel out; W with a full forward stick stays at 1 instead of 2; W with D gives (1,
    // 1) scaled by 1 / sqrt(2), about 0.707 on each axis. A half-pushed stick keeps its 0.5, so
    // short vectors are not stretched to unit length.
    for (Case c : {Case{true, true, false, {}, {0, 0}}, Case{true, false, false, {0, 1}, {0, 1}},
                   Case{true, false, true, {}, {0.70710678f, 0.70710678f}}, Case{false, false, false, {0.5f, 0}, {0.5f, 0}}}) {
        Input::State().SetKey(Key::W, c.w);
        Input::State().SetKey(Key::S, c.s);
        Input::State().SetKey(Key::D, c.d);
        GameWorld::Self->PlayerInputs.moveDirection = c.stick;
        harness.Step();
        EXPECT_NEAR(player->manualMoveInput.x, c.move.x, 1e-5f);
        EXPECT_NEAR(player->manualMoveInput.y, c.move.y, 1e-5f);
    }
    // T turns the keys off; the joystick still moves the walker.
    Input::State().ReleaseAll();
    Input::State().SetKey(Key::T, true);
    harness.Step();
    EXPECT_FALSE(player->WASDMovementEnabled);
    // T is let go before the next step, then W is held together with a sideways stick: y staying
    // at 0 proves that the key is ignored while x still follows the stick.
    Input::State().SetKey(Key::T, false);
    Input::State().SetKey(Key::W, true);
    GameWorld::Self->PlayerInputs.moveDirection = {0.3f, 0};
    harness.Step();
    EXPECT_NEAR(player->manualMoveInput.x, 0.3f, 1e-5f);
    EXPECT_NEAR(player->manualMoveInput.y, 0.0f, 1e-5f);
}

TEST(PlayerController, PickAndThrowRefuseWhatTheyCannotDo) {
    test::EngineHarness harness;
    RegisterGameTypes();
    PlayerController* player = MakePlayer();
    GameObject* crateObject = GameObject::Create("Crate");
    crateObject->AddComponent<Rigidbody>();
    crateObject->AddComponent<BoxCollider>();
    auto* crate = crateObject->AddComponent<PickableObject>();
    harness.Step();
    player->ThrowHeldObject(); // nothing held: nothing happens
    // Carrying the winch hook counts as holding an object even though heldObject is not involved,
    // so a pick is refused until the flag is cleared.
    player->SetCarryingWinch(true);
    player->TryPickObject(crate);
    EXPECT_FALSE(crate->isHeld) << "the hook is in hand";
    EXPECT_TRUE(player->IsHoldingObject());
    player->SetCarryingWinch(false);
    // A null pick must leave the hands free, otherwise the pick on the next line would be refused.
    player->TryPickObject(nullptr);
    player->TryPickObject(crate);
    EXPECT_TRUE(crate->isHeld);
    EXPECT_EQ(player->heldObject.Get(), crate);
}

TEST(PlayerController, FootprintsComeBetweenTheStandingAndTheFastInterval) {
    EXPECT_FLOAT_EQ(PlayerController::FootprintInterval(3.0f, false, 0.5f, 0.1f, 4.0f), 0.2f);
    EXPECT_FLOAT_EQ(PlayerController::FootprintInterval(0.0f, true, 0.5f, 0.1f, 4.0f), 0.5f);
    // Speed 2 of 4 is half way, so the interval is 0.5 + (0.1 - 0.5) * 0.5 = 0.3. Speed 9 is held
    // at the fast end, 0.1, and a top speed of 0 falls back to the standing interval instead of
    // dividing by zero.
    EXPECT_FLOAT_EQ(PlayerController::FootprintInterval(2.0f, true, 0.5f, 0.1f, 4.0f), 0.3f);
    EXPECT_FLOAT_EQ(PlayerController::FootprintInterval(9.0f, true, 0.5f, 0.1f, 4.0f), 0.1f);
    EXPECT_FLOAT_EQ(PlayerController::FootprintInterval(9.0f, true, 0.5f, 0.1f, 0.0f), 0.5f);
}

TEST(RaycastController, StoresWhatThePlayerLooksAtAndKeepsItWhileDriving) {
    test::EngineHarness harness;
    RegisterGameTypes();
    PlayerController* player = MakePlayer();
    GameWorld* world = GameWorld::Self;
    world->gameConfig = std::make_shared<GameConfig>();
    world->gameConfig->raycastUpdateInterval = 0.0f;
    world->gameConfig->playerRaycastDistance = 20.0f;
    world->gameConfig->raycastLayer = 1u << 0;
    GameObject* wall = GameObject::Create("Wall");
    wall->GetTransform().SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    harness.Step(); // the player hides itself as it starts
    RaycastController ray;
    ray.Initialize();
    EXPECT_EQ(ray.UpdateInterval, 0.0f) << "0 keeps the host's every frame";
    // Set after the step because starting hides the player, and Execute casts only while the
    // player can move.
    player->canMove = true;
    ray.Execute();
    ASSERT_TRUE(world->PlayerInputs.raycastHit.collider);
    // The wall is centred at z = 5 and 1 thick, so its near face is 4.5 from the camera at the
    // origin.
    EXPECT_NEAR(world->PlayerInputs.raycastHit.distance, 4.5f, 1e-3f);
    // Driving: the last hit stays.
    player->canMove = false;
    // The camera now points straight up, where there is nothing to hit. The old hit surviving
    // Execute therefore means that no cast result was stored, not that the wall was hit again.
    player->cam->GetTransform().SetRotation(Quaternion::Euler({-90, 0, 0}));
    ray.Execute();
    EXPECT_TRUE(world->PlayerInputs.raycastHit.collider);
    // The sky: an empty record.
    player->canMove = true;
    ray.Execute();
    EXPECT_FALSE(world->PlayerInputs.raycastHit.collider);
    EXPECT_EQ(world->PlayerInputs.raycastHit.distance, 0.0f);
}
