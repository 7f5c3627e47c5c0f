#include "CameraRigFixture.h"

#include "engine/device/Device.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using camtest::CameraRig;
using camtest::Frame;
using game::FrostkarrCameraView;

// The zoom starts at the configured distance, or at 60 % of the zoom range
// when that distance is (within 0.05 of) the far end; without a view the
// effective distance is the configured one, without a configuration 10 m.
TEST(FollowCamera, StartDistanceAndItsFallbacks) {
    const std::pair<float, float> cases[] = {{10.0f, 10.0f}, {18.0f, 12.4f}, {17.96f, 12.4f}, {30.0f, 18.0f}, {1.0f, 4.0f}};
    for (auto [configured, expected] : cases) {
        CameraRig f;
        f.settings->distance = configured;
        f.view->ResetInitialState();
        EXPECT_NEAR(FrostkarrCameraView::GetEffectiveDistance(), expected, 1e-4f) << configured;
    }
    CameraRig f;
    f.settings->distance = 7.0f;
    f.view->GetGameObject().SetActive(false);
    EXPECT_EQ(FrostkarrCameraView::Instance(), nullptr);
    EXPECT_EQ(FrostkarrCameraView::GetEffectiveDistance(), 7.0f);
    f.world->gameConfig.reset();
    EXPECT_EQ(FrostkarrCameraView::GetEffectiveDistance(), 10.0f);
}

// A car that becomes current turns the camera behind it at the start angles,
// and the rig follows it to its driving pose: 10 m back, 1.6 m up, pitched 20.
TEST(FollowCamera, SettlesBehindAndAboveTheCar) {
    CameraRig::Options options;
    options.carPosition = {30, 5, -20};
    options.carHeading = 90.0f;
    CameraRig f(options);
    f.harness.Step(90);
    EXPECT_NEAR(f.Yaw(), 90.0f, 0.01f);
    EXPECT_NEAR(f.Pitch(), 20.0f, 0.01f);
    const engine::Vector3 rigAt = f.rig->GetTransform().Position();
    EXPECT_NEAR(engine::Vector3::Distance(rigAt, {30, 5, -20}), 0.0f, 0.01f);
    const engine::Vector3 local = f.offset->GetTransform().LocalPosition();
    EXPECT_NEAR(local.y, 1.6f + 20.0f * -0.03f, 0.01f);
    EXPECT_NEAR(local.z, -10.0f, 1e-4f);
    // Behind the car (it faces +x) and above it, looking at it.
    const engine::Vector3 eye = f.camera->GetTransform().Position();
    EXPECT_LT(eye.x, 30.0f - 8.0f);
    EXPECT_GT(eye.y, 5.0f + 3.0f);
    const engine::Vector3 toCar = (engine::Vector3(30, 5, -20) - eye).Normalized();
    EXPECT_GT(engine::Vector3::Dot(f.camera->GetTransform().Forward(), toCar), 0.95f);

    // The rig glides after a car that moves.
    f.car->GetTransform().SetPosition({40, 5, -20});
    f.harness.Step();
    const float firstStep = f.rig->GetTransform().Position().x - 30.0f;
    EXPECT_GT(firstStep, 0.5f);
    EXPECT_LT(firstStep, 9.0f);
    f.harness.Step(30);
    EXPECT_NEAR(f.rig->GetTransform().Position().x, 40.0f, 0.01f);
}

// Pitch is held to minPitch..maxPitch however far the drag goes (the clamp
// acts from the next frame's smoothing, so a drag under way passes the limit
// by at most its last step) and comes to rest on the limit; yaw has no limit.
TEST(FollowCamera, PitchLimitsAndUnlimitedYaw) {
    CameraRig f;
    f.rotation->SetEnabled(false);
    for (int i = 0; i < 60; ++i) {
        f.Drag(40.0f, -60.0f); // down the screen: pitch up, 0.72 degrees a step
        f.rotation->Step(Frame);
        f.harness.Step();
        EXPECT_LE(f.Pitch(), 45.0f + 0.72f + 1e-3f);
    }
    // 60 steps of 40 pixels at 0.15 x 0.15 degrees each: 54 degrees of yaw.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, f.rotation->yaw), 54.0f, 0.01f);
    f.world->StopDragInput();
    for (int i = 0; i < 30; ++i) f.rotation->Step(Frame);
    EXPECT_NEAR(f.Pitch(), 45.0f, 0.01f);
    EXPECT_EQ(f.rotation->pitch, 45.0f);
    for (int i = 0; i < 90; ++i) {
        f.Drag(0.0f, 80.0f);
        f.rotation->Step(Frame);
        f.harness.Step();
        EXPECT_GE(f.Pitch(), -25.0f - 0.96f - 1e-3f);
    }
    f.world->StopDragInput();
    for (int i = 0; i < 30; ++i) f.rotation->Step(Frame);
    EXPECT_NEAR(f.Pitch(), -25.0f, 0.01f);
}

// A target pitch of -10 from +20 is reached smoothly, never passing it and
// never turning the camera over.
TEST(FollowCamera, PitchEasesDownWithoutTurningOver) {
    CameraRig f;
    f.rotation->SetEnabled(false);
    f.rotation->pitch = -10.0f;
    f.rotation->inertialVelocity = {0.0f, 0.02f}; // keeps the resting shortcut from skipping the step
    float last = f.Pitch();
    ASSERT_NEAR(last, 20.0f, 1e-3f);
    for (int i = 0; i < 60; ++i) {
        f.rotation->inertialVelocity = {0.0f, 0.0f};
        f.rotation->ApplyRotation(Frame);
        const float now = f.Pitch();
        EXPECT_LE(now, last + 1e-4f);
        EXPECT_GE(now, -10.0f - 1e-3f);
        last = now;
    }
    EXPECT_NEAR(last, -10.0f, 0.01f);
    EXPECT_NEAR(f.Yaw(), 0.0f, 1e-3f);
}

// After a flick the camera drifts on, slowing at floatDamping until it stops;
// a drag held still slows it at the faster stillDragDamping.
TEST(FollowCamera, InertiaAfterAFlickAndWhileADragIsHeldStill) {
    {
        // One rig at a time: the world state is shared, and a rig's teardown frees it.
        CameraRig f;
        f.rotation->SetEnabled(false);
        f.Drag(100.0f, 0.0f);
        f.rotation->Step(Frame);
        const float afterFlick = f.rotation->yaw;
        EXPECT_NEAR(f.rotation->inertialVelocity.x, 15.0f, 1e-4f);
        f.world->StopDragInput();
        float step = 0.0f;
        float previousYaw = afterFlick;
        for (int i = 0; i < 3; ++i) {
            f.rotation->Step(Frame);
            step = f.rotation->yaw - previousYaw;
            previousYaw = f.rotation->yaw;
        }
        EXPECT_NEAR(step, 15.0f * std::exp(-6.0f * Frame * 3) * 0.15f, 1e-3f);
        for (int i = 0; i < 200; ++i) {
            f.rotation->Step(Frame);
            f.harness.Step();
        }
        EXPECT_EQ(f.rotation->inertialVelocity.x, 0.0f);
        const float restingYaw = f.rotation->yaw;
        f.rotation->Step(Frame);
        EXPECT_EQ(f.rotation->yaw, restingYaw);
    }

    // Held still: the accumulated drag stays while the last step is tiny.
    CameraRig g;
    g.rotation->SetEnabled(false);
    g.Drag(100.0f, 0.0f);
    g.rotation->Step(Frame);
    g.Drag(0.01f, 0.0f);
    for (int i = 0; i < 3; ++i) g.rotation->Step(Frame);
    EXPECT_NEAR(g.rotation->inertialVelocity.x, 15.0f * std::exp(-8.0f * Frame * 3), 1e-3f);
}

// The car drives off: after autoAlignDelay without look input the camera
// swings behind it (in front of a reversing car, so it looks where the car
// goes); too slow a car, or input within the delay, leaves it.
TEST(FollowCamera, AutoAlignsBehindAMovingCarAfterTheDelay) {
    struct Case {
        float speed;
        float expectedHeading; // NaN: stays
    };
    const float stays = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{5.0f, 90.0f}, {-2.0f, -90.0f}, {1.0f, stays}, {-1.0f, stays}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        CameraRig f;
        f.harness.Step(30);
        ASSERT_NEAR(f.Yaw(), 0.0f, 0.01f);
        // The car turns to face +x and moves along its axis.
        f.car->GetTransform().SetRotation(engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()));
        f.body->SetVelocity(engine::Vector3(c.speed, 0, 0));
        f.Drag(0.0f, 0.0f); // no movement: no input
        f.rotation->lastInputTime = engine::Time::GameTime();
        f.harness.Step(10); // within the delay
        EXPECT_NEAR(f.Yaw(), 0.0f, 0.01f);
        f.harness.Step(150);
        if (std::isnan(c.expectedHeading))
            EXPECT_NEAR(f.Yaw(), 0.0f, 0.01f);
        else
            EXPECT_NEAR(engine::Mathf::DeltaAngle(f.Yaw(), c.expectedHeading), 0.0f, 1.0f);
    }
}

// AlwaysFollow aligns every frame at 1.75 x autoAlignStrength per second,
// but never slower than 1 per second.
TEST(FollowCamera, AlwaysFollowRateHasAFloorOfOnePerSecond) {
    const std::pair<float, float> cases[] = {{0.4f, 1.0f}, {2.0f, 3.5f}};
    for (auto [strength, rate] : cases) {
        CameraRig f;
        f.rotation->SetEnabled(false);
        f.settings->autoAlignStrength = strength;
        f.rotation->SetFollowMode(game::CameraFollowMode::AlwaysFollow, false);
        EXPECT_TRUE(f.rotation->IsAlwaysFollowEnabled());
        f.car->GetTransform().SetRotation(engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()));
        f.rotation->yaw = 0.0f;
        f.rotation->TryAutoAlign(0.1f);
        EXPECT_NEAR(f.rotation->yaw, 90.0f * rate * 0.1f, 1e-3f) << strength;
    }
}

// Off mobile platforms the mouse turns the camera (mouseLookEnabled, or the
// left button held); on a mobile platform it does not.
TEST(FollowCamera, MouseLooksOffMobileOnly) {
    struct Case {
        bool mobile;
        bool lookEnabled;
        bool button;
        float expectedYaw;
    };
    // 100 pixels = 10 axis units, x 2, x 0.15 degrees per unit.
    const Case cases[] = {{false, true, false, 3.0f}, {false, false, true, 3.0f}, {false, false, false, 0.0f},
                          {true, true, true, 0.0f}};
    for (const Case& c : cases) {
        CameraRig f;
        engine::Device::Current().Facts().isMobile = c.mobile;
        f.settings->mouseLookEnabled = c.lookEnabled;
        f.harness.Step(30);
        engine::Input::State().SetMouseButton(0, c.button);
        engine::Input::State().SetMousePosition({500, 300});
        f.harness.Step();
        const float before = f.rotation->yaw;
        engine::Input::State().SetMousePosition({600, 300});
        f.harness.Step();
        EXPECT_NEAR(f.rotation->yaw - before, c.expectedYaw, 1e-3f)
            << "mobile " << c.mobile << " look " << c.lookEnabled << " button " << c.button;
    }
}

// The offset slides to the steering side and keeps the height the pitch gives,
// or the car's own base height.
TEST(FollowCamera, OffsetFollowsSteeringPitchAndTheCarsHeight) {
    CameraRig f;
    f.controller->input.SetSteering(1.0f);
    f.harness.Step(60);
    engine::Vector3 local = f.offset->GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 1.2f, 1e-3f);
    EXPECT_NEAR(local.y, 1.6f - 0.03f * 20.0f, 1e-3f);

    game::CarConfig own;
    own.tpsCameraBaseHeightOverride = 3.0f;
    f.car->carConfig = own;
    f.harness.Step(60);
    local = f.offset->GetTransform().LocalPosition();
    EXPECT_NEAR(local.y, 3.0f - 0.03f * 20.0f, 1e-3f);
}

// The camera keeps out of walls and the ground: a sweep from above the pivot
// stops it before a wall between it and the car; the car's own body and
// layers outside the mask do not count, and it eases back once clear.
TEST(FollowCamera, CollisionPullsTheCameraInFrontOfAWall) {
    CameraRig f;
    f.settings->collisionMask = engine::LayerBit(8);
    f.settings->collisionRadius = 0.2f;
    // The car's own collider wraps the pivot.
    f.car->GetGameObject().SetLayer(8);
    f.car->GetGameObject().AddComponent<engine::BoxCollider>()->SetSize({2, 2, 4});
    f.harness.Step(60);
    const float free = engine::Vector3::Distance(f.camera->GetTransform().Position(), f.offset->GetTransform().Position());
    EXPECT_LT(free, 1e-3f);

    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(8);
    wall->GetTransform().SetPosition({0, 0, -5});
    wall->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 1});
    engine::Physics::SyncTransforms();
    f.harness.Step();
    const engine::Vector3 eye = f.camera->GetTransform().Position();
    EXPECT_GT(eye.z, -4.5f - 0.21f);
    EXPECT_LT(eye.z, -4.0f);

    // Another layer: no obstacle.
    wall->SetLayer(0);
    engine::Physics::SyncTransforms();
    f.harness.Step();
    EXPECT_LT(f.camera->GetTransform().Position().z, eye.z); // on its way back out
    f.harness.Step(30);
    EXPECT_LT(engine::Vector3::Distance(f.camera->GetTransform().Position(), f.offset->GetTransform().Position()), 1e-3f);
}

// Two fingers closer than 8 pixels never start a pinch; a pinch started at
// 100 pixels that changes by less than 1.2 does not zoom; 100 to 200 pixels in
// one frame at 10 m zooms to 9.929 m (sensitivity raised to 0.05, smoothing
// 1 - e^(-10/30)). Spreading the fingers brings the camera closer.
TEST(FollowCamera, PinchZoom) {
    CameraRig f;
    f.harness.Step();
    engine::InputState& input = engine::Input::State();
    input.BeginTouch(1, {100, 100});
    input.BeginTouch(2, {107, 100});
    f.harness.Step();
    EXPECT_FALSE(FrostkarrCameraView::IsPinchZoomActive());
    input.EndTouch(1);
    input.EndTouch(2);
    f.harness.Step(2);

    input.BeginTouch(3, {100, 100});
    input.BeginTouch(4, {200, 100});
    f.harness.Step();
    EXPECT_TRUE(FrostkarrCameraView::IsPinchZoomActive());
    input.MoveTouch(4, {201, 100});
    f.harness.Step();
    EXPECT_EQ(f.view->_runtimeZoomDistance, 10.0f);
    input.MoveTouch(4, {300, 100}); // from 101 to 200
    f.harness.Step();
    const float z = 10.0f;
    const float wanted = z + (z * 101.0f / 200.0f - z) * 0.05f;
    const float k = 1.0f - std::exp(-10.0f * Frame);
    EXPECT_NEAR(f.view->_runtimeZoomDistance, z + (wanted - z) * k, 1e-4f);
    EXPECT_NEAR(10.0f + (9.75f - 10.0f) * k, 9.929f, 1e-3f);

    // Lifting a finger ends the pinch (the frame after its release).
    input.EndTouch(4);
    f.harness.Step(2);
    input.EndTouch(3);
    EXPECT_FALSE(FrostkarrCameraView::IsPinchZoomActive());

    // The zoom stays within its range however far the fingers go.
    f.settings->pinchZoomSensitivity = 1.0f;
    for (int i = 0; i < 3; ++i) {
        input.BeginTouch(10, {600, 300});
        input.BeginTouch(11, {610, 300});
        f.harness.Step();
        for (int s = 1; s <= 30; ++s) {
            input.MoveTouch(11, {610.0f + 40.0f * s, 300});
            f.harness.Step();
        }
        input.EndTouch(10);
        input.EndTouch(11);
        f.harness.Step();
    }
    EXPECT_NEAR(f.view->_runtimeZoomDistance, 4.0f, 1e-4f);
    EXPECT_GE(f.view->_runtimeZoomDistance, 4.0f);
}

// The finger-movement threshold of a pinch is 0.75 dp; a screen that reports
// no density, or no finite number, counts as 160 dpi (0.75 pixels).
TEST(FollowCamera, PinchFingerThresholdByScreenDensity) {
    const std::pair<float, float> cases[] = {{160.0f, 0.75f},
                                             {320.0f, 1.5f},
                                             {0.0f, 0.75f},
                                             {-50.0f, 0.75f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0.75f},
                                             {std::numeric_limits<float>::infinity(), 0.75f}};
    for (auto [dpi, threshold] : cases) {
        engine::test::EngineHarness harness;
        engine::Device::Current().Display().SetDpi(dpi);
        EXPECT_EQ(FrostkarrCameraView::GetMinPinchFingerMovePx(), threshold) << dpi;
    }
}

// The wheel zooms off mobile: up brings the camera closer, within the range.
TEST(FollowCamera, WheelZoomsWithinTheRange) {
    CameraRig f;
    f.harness.Step();
    engine::Input::State().AddMouseWheel({0, 1});
    f.harness.Step();
    EXPECT_NEAR(f.view->_runtimeZoomDistance, 9.0f, 1e-4f);
    engine::Input::State().AddMouseWheel({0, -30});
    f.harness.Step();
    EXPECT_EQ(f.view->_runtimeZoomDistance, 18.0f);
    engine::Device::Current().Facts().isMobile = true;
    engine::Input::State().AddMouseWheel({0, 3});
    f.harness.Step();
    EXPECT_EQ(f.view->_runtimeZoomDistance, 18.0f);
}
