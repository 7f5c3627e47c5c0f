/*
 * Tests the two look-and-move components by calling their step methods directly with a fixed time
 * step instead of waiting for frames. A drag is placed in _deltaRotation, ApplyRotation turns it
 * into yaw and pitch and RampStep tracks how long the drag has lasted, all governed by the
 * PlayerConfig on the GameWorld. The walker's gravity and the drone's free flight are checked from
 * the distances and speeds that result.
 */
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/player/DroneMover.h"
#include "game/player/FPSMover.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace engine;
using namespace game;

namespace {

constexpr float Dt = 1.0f / 30.0f;

// Gain 1, smoothing that takes the whole step at once, pitch within +-60.
std::shared_ptr<PlayerConfig> Config() {
    auto c = std::make_shared<PlayerConfig>();
    c->SetLookRotationSensitivity(1.0f);
    c->SetLookRotationSensitivityMax(3.0f);
    c->SetLookSensitivityGainTime(1.0f);
    // Smoothing is multiplied by the time step: 30 * 1/30 = 1, so a single ApplyRotation call
    // reaches its target and the expected angles need no easing maths.
    c->SetSmoothRotation(30.0f);
    c->SetTopAngleClamp(60.0f);
    c->SetBottomAngleClamp(-60.0f);
    return c;
}

template <class Mover>
Mover* MakeMover() {
    // The config is put on the world before the mover exists, so it is in place whenever the mover
    // first looks for it.
    GameWorld::GetOrMake()->playerConfig = Config();
    return GameObject::Create("Mover")->AddComponent<Mover>();
}

float Yaw(const Component& c) { return c.GetTransform().EulerAngles().y; }

} // namespace

TEST(LookMover, YawStepsFollowTheScreenDensityAndClampBigDrags) {
    test::EngineHarness harness;
    RegisterGameTypes();
    struct Case {
        float dpi;
        float drag;
        float yaw;
    };
    // 320 dpi: 30 px is one degree at gain 1 and 1/30 s; a screen with no
    // usable density counts as 160 dpi; a drag over 300 px counts as 300.
    for (Case c : {Case{320, 30, 1}, Case{160, 30, 2}, Case{0, 30, 2}, Case{-5, 30, 2},
                   Case{std::numeric_limits<float>::quiet_NaN(), 30, 2}, Case{std::numeric_limits<float>::infinity(), 30, 2},
                   Case{320, 1000, 10}, Case{320, 300, 10}}) {
        // Each case makes a new mover, so yaw starts from 0. Halving the density doubles the
        // angle, and the longest drag that counts gives 300 / 30 = 10 degrees at 320 dpi.
        Device::Current().Display().SetDpi(c.dpi);
        auto* drone = MakeMover<DroneMover>();
        drone->_deltaRotation = {c.drag, 0};
        drone->ApplyRotation(Dt);
        EXPECT_NEAR(Yaw(*drone), c.yaw, 1e-3f) << "dpi " << c.dpi << " drag " << c.drag;
        // ApplyRotation uses up the drag; a leftover would turn the view again on the next call.
        EXPECT_EQ(drone->_deltaRotation.SqrMagnitude(), 0.0f);
    }
    Device::Current().Display().SetDpi(320);
    auto* walker = MakeMover<FPSMover>();
    walker->_deltaRotation = {30, 0};
    walker->ApplyRotation(Dt);
    EXPECT_NEAR(Yaw(*walker), 3.0f, 1e-3f) << "tripled while WASD is on";
}

TEST(LookMover, PitchWrapsOnceAndStaysWithinTheClamps) {
    test::EngineHarness harness;
    RegisterGameTypes();
    auto* walker = MakeMover<FPSMover>();
    // One turn is added to -370, giving -10. The 200 on the next check lies within a full turn, so
    // it is not wrapped to -160 but clamped directly to 60.
    EXPECT_FLOAT_EQ(walker->ClampPitch(-370.0f), -10.0f);
    EXPECT_FLOAT_EQ(walker->ClampPitch(200.0f), 60.0f);
    GameObject* pivot = GameObject::Create("Pivot");
    walker->rotationTarget = &pivot->GetTransform();
    Device::Current().Display().SetDpi(320);
    // Twenty full drags push well past the limit, and the angle is checked after each one, so an
    // overshoot corrected later would still fail.
    for (int i = 0; i < 20; ++i) {
        walker->_deltaRotation = {0, 300}; // dragging up looks up (negative pitch)
        walker->ApplyRotation(Dt);
        EXPECT_GE(walker->_currentCameraRotationAngle, -60.0f);
    }
    EXPECT_FLOAT_EQ(walker->_currentCameraRotationAngle, -60.0f);
    EXPECT_NEAR(Quaternion::Angle(pivot->GetTransform().Rotation(), Quaternion::Euler({-60, 0, 0})), 0.0f, 0.05f);
}

TEST(LookMover, RampRisesWhileDraggingAndRestartsAfterAPause) {
    test::EngineHarness harness;
    RegisterGameTypes();
    auto* drone = MakeMover<DroneMover>();
    drone->OnStartedLook();
    // Fifteen steps of 1/30 s make 0.5 s, half of the 1 s gain time, hence a ramp of 0.5.
    for (int i = 0; i < 15; ++i) {
        drone->_deltaRotation = {5, 0};
        drone->RampStep(Dt);
    }
    EXPECT_NEAR(drone->_sensitivityT, 0.5f, 1e-3f);
    drone->_deltaRotation = {};
    // Five idle steps are about 0.167 s, just short of the 0.2 s pause limit; the sixth step
    // reaches it and clears the ramp.
    for (int i = 0; i < 5; ++i) drone->RampStep(Dt);
    EXPECT_GT(drone->_sensitivityT, 0.0f) << "a short pause keeps the ramp";
    drone->RampStep(Dt);
    EXPECT_EQ(drone->_sensitivityT, 0.0f) << "0.2 s without movement";
    drone->_deltaRotation = {5, 0};
    drone->RampStep(Dt);
    // Lifting the finger clears the ramp at once, without waiting for the pause limit.
    drone->OnStoppedLook();
    EXPECT_EQ(drone->_sensitivityT, 0.0f);
}

TEST(FPSMover, FallsFasterEachSecondAndIsHeldOnLanding) {
    test::EngineHarness harness;
    RegisterGameTypes();
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top, where the walker lands, is at y = 0.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
    auto* walker = MakeMover<FPSMover>();
    walker->GetTransform().SetPosition({0, 6, 0});
    walker->characterController = walker->GetGameObject().AddComponent<CharacterController>();
    harness.Step();
    // In half a second the walker drops only about 1.2 m of its 6 m, so it is still in free fall
    // when the speed is read. The 60 further steps add 2 s, far more than the fall needs.
    for (int i = 0; i < 15; ++i) walker->ApplyVelocity(Dt);
    EXPECT_NEAR(walker->_velocity.y, -9.81f * 0.5f, 0.01f) << "half a second off the ledge";
    for (int i = 0; i < 60; ++i) walker->ApplyVelocity(Dt);
    EXPECT_FLOAT_EQ(walker->_velocity.y, FPSMover::GroundedFallSpeed);
    EXPECT_NEAR(walker->GetTransform().Position().y, 0.0f, 0.05f);
}

TEST(DroneMover, FliesFasterOnTheDiagonalAndThroughWalls) {
    test::EngineHarness harness;
    RegisterGameTypes();
    GameObject* wall = GameObject::Create("Wall");
    wall->GetTransform().SetPosition({0, 0, 2});
    wall->AddComponent<BoxCollider>()->SetSize({10, 10, 0.5f});
    auto* drone = MakeMover<DroneMover>();
    harness.Step();
    // Set after the frame step, so the 30 calls below account for the whole flight. The input (1,
    // 1) is not normalised: one second gives 5 m on each axis, about 7.07 m along the diagonal.
    GameWorld::Self->PlayerInputs.moveDirection = {1, 1};
    for (int i = 0; i < 30; ++i) drone->ApplyMovement(Dt);
    const Vector3 p = drone->GetTransform().Position();
    EXPECT_NEAR(p.x, 5.0f, 1e-3f);
    EXPECT_NEAR(p.z, 5.0f, 1e-3f) << "through the wall, 5 m/s on each axis";
}
