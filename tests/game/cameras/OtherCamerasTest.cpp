#include "CameraRigFixture.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "game/cameras/CameraController.h"
#include "game/cameras/OrthoCameraManager.h"

#include <gtest/gtest.h>

using camtest::CameraRig;
using camtest::Frame;
using game::CameraController;

// The saved quality picks the engine's quality level and the render distance
// once the first car exists (outside 1..3: Medium); the controller then goes
// off, and the views' far clip follows the distance.
TEST(CameraController, QualitySetsTheLevelAndTheFarClip) {
    struct Case {
        int saved;
        const char* level;
        float distance;
    };
    const Case cases[] = {{1, "Low", 120.0f}, {2, "Medium", 200.0f}, {3, "Ultra", 350.0f}, {0, "Medium", 200.0f},
                          {4, "Medium", 200.0f}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        CameraRig f;
        f.world->currentGameData->QualityGraphics = c.saved;
        CameraController controller(f.host);
        controller.Initialize();
        f.world->currentCarView = nullptr;
        controller.Execute();
        EXPECT_FALSE(controller.graphicsInitialized);
        f.world->currentCarView = f.car;
        controller.Execute();
        EXPECT_FALSE(controller.IsEnabled);
        EXPECT_TRUE(controller.graphicsInitialized);
        EXPECT_EQ(engine::Application::QualityLevelNames()[engine::Application::QualityLevel()], c.level) << c.saved;
        EXPECT_EQ(f.world->renderDistance, c.distance);
        EXPECT_TRUE(log.Has(engine::LogLevel::Info, std::string("Quality set to: ") + c.level));
        f.harness.Step();
        EXPECT_EQ(f.camera->farClipPlane, c.distance);
        f.cabin->GetGameObject().SetActive(true);
        f.harness.Step();
        EXPECT_EQ(f.cabin->camera->farClipPlane, c.distance);
        controller.Dispose();
    }
}

// A quality change in the world scene applies at once and re-arms the
// overhead cameras with the current car; the controller stays off. An
// unknown level name is logged and changes nothing.
TEST(CameraController, QualityChangeReArmsTheOverheadCameras) {
    CameraRig f;
    engine::GameObject* overhead = engine::GameObject::Create("ORTHO camera");
    overhead->AddComponent<engine::Camera>()->orthographic = true;
    overhead->GetTransform().SetPosition({0, 0, 5});
    CameraController controller(f.host);
    controller.Initialize();
    controller.Execute();
    ASSERT_EQ(controller.orthoCameras.size(), 1u);
    auto* manager = overhead->GetComponent<game::OrthoCameraManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->target.Get(), &f.car->GetTransform());
    EXPECT_EQ(manager->distanceThreshold, 5.0f);

    manager->target = nullptr;
    f.world->OnQualityChanged(3);
    EXPECT_EQ(f.world->renderDistance, 350.0f);
    EXPECT_EQ(manager->target.Get(), &f.car->GetTransform());
    EXPECT_FALSE(controller.IsEnabled);

    engine::LogCapture log;
    controller.SetQuality("Cinematic");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Quality level not found: Cinematic"));
    EXPECT_EQ(engine::Application::QualityLevelNames()[engine::Application::QualityLevel()], "Ultra");
    controller.Dispose();
    f.world->OnQualityChanged(1);
    EXPECT_EQ(f.world->renderDistance, 350.0f);
}

// An overhead camera exactly 5 m from the car stays on; at 5.01 m it goes off.
TEST(CameraController, OverheadCameraSwitchesByDistance) {
    CameraRig f;
    engine::GameObject* overhead = engine::GameObject::Create("Ortho Camera");
    auto* camera = overhead->AddComponent<engine::Camera>();
    auto* manager = overhead->AddComponent<game::OrthoCameraManager>();
    manager->Initialize(5.0f, &f.car->GetTransform());
    overhead->GetTransform().SetPosition({0, 5.0f, 0});
    f.harness.Step();
    EXPECT_TRUE(camera->IsEnabled());
    overhead->GetTransform().SetPosition({0, 5.01f, 0});
    f.harness.Step();
    EXPECT_FALSE(camera->IsEnabled());
    overhead->GetTransform().SetPosition({0, 4.0f, 0});
    f.harness.Step();
    EXPECT_TRUE(camera->IsEnabled());
}

// Until a render distance is set the views keep their own far clip (a far
// clip of 0 would show nothing).
TEST(CameraController, ViewsKeepTheirFarClipUntilADistanceIsSet) {
    CameraRig f;
    f.camera->farClipPlane = 800.0f;
    f.world->renderDistance = 0.0f;
    f.harness.Step();
    EXPECT_EQ(f.camera->farClipPlane, 800.0f);
    f.world->renderDistance = 120.0f;
    f.harness.Step();
    EXPECT_EQ(f.camera->farClipPlane, 120.0f);
}

// The in-cabin view sits at the seat point and looks straight ahead when it
// comes on; look input of 0.01 or less is ignored and resets the smoothing;
// a cabin yaw sensitivity of 0 falls back to the follow camera's.
TEST(FirstPersonCamera, LooksFromTheSeatWithADeadZoneAndFallbackSensitivity) {
    CameraRig f;
    f.world->gameConfig->fpsInCarLookSmooth = 0.0f;
    f.cabin->GetGameObject().SetActive(true);
    f.harness.Step();
    EXPECT_NEAR(engine::Vector3::Distance(f.cabin->GetTransform().Position(), f.seatPoint->Position()), 0.0f, 1e-4f);
    EXPECT_EQ(f.cabin->_yaw, 0.0f);

    f.cabin->SetEnabled(false);
    f.cabin->_smoothedDelta = {0.5f, 0.0f};
    f.Drag(0.05f, 0.0f); // 0.0075 look units
    f.cabin->Step(Frame, Frame);
    EXPECT_EQ(f.cabin->_yaw, 0.0f);
    EXPECT_EQ(f.cabin->_smoothedDelta.x, 0.0f);

    f.Drag(10.0f, 0.0f); // 1.5 units
    f.cabin->Step(Frame, Frame);
    EXPECT_NEAR(f.cabin->_yaw, 1.5f * 0.2f, 1e-4f);
    f.world->gameConfig->fpsInCarYawSensitivity = 0.0f;
    f.cabin->Step(Frame, Frame);
    EXPECT_NEAR(f.cabin->_yaw, 1.5f * 0.2f + 1.5f * 0.15f, 1e-4f);
    // Pitch stays within its limits.
    for (int i = 0; i < 200; ++i) {
        f.Drag(0.0f, -100.0f);
        f.cabin->Step(Frame, Frame);
    }
    EXPECT_EQ(f.cabin->_pitch, 85.0f);
}

// The head bob runs while the car moves forward faster than 0.1 m/s and
// eases back to rest below that or in reverse.
TEST(FirstPersonCamera, HeadBobOnlyWhileDrivingForward) {
    CameraRig f;
    f.cabin->GetGameObject().SetActive(true);
    f.cabin->SetEnabled(false);
    f.body->SetVelocity({0, 0, 5});
    for (int i = 0; i < 30; ++i) f.cabin->Step(Frame, Frame);
    EXPECT_GT(f.cabin->_headBobPhase, 0.0f);
    EXPECT_GT(f.cabin->_currentOffset.SqrMagnitude(), 0.0f);
    for (float speed : {0.05f, -3.0f}) {
        f.body->SetVelocity({0, 0, speed});
        const float phase = f.cabin->_headBobPhase;
        for (int i = 0; i < 90; ++i) f.cabin->Step(Frame, Frame);
        EXPECT_EQ(f.cabin->_headBobPhase, phase) << speed;
        EXPECT_LT(f.cabin->_currentOffset.Magnitude(), 1e-4f) << speed;
        f.body->SetVelocity({0, 0, 5});
        for (int i = 0; i < 10; ++i) f.cabin->Step(Frame, Frame);
    }
    // A tutorial look holds the bob off.
    f.cabin->SetTutorialCinematicLookActive(true);
    f.cabin->SetTutorialCinematicLookAngles(30.0f, 120.0f);
    float yaw = 0.0f, pitch = 0.0f;
    f.cabin->GetCurrentLookAngles(yaw, pitch);
    EXPECT_EQ(yaw, 30.0f);
    EXPECT_EQ(pitch, 85.0f);
    const float phase = f.cabin->_headBobPhase;
    f.cabin->Step(Frame, Frame);
    EXPECT_EQ(f.cabin->_headBobPhase, phase);
}

// The world host's vehicle camera is the cabin's while that view is on.
TEST(FirstPersonCamera, IsTheActiveVehicleCameraWhileOn) {
    CameraRig f;
    EXPECT_EQ(f.host->GetActiveVehicleCamera(), f.camera);
    f.cabin->GetGameObject().SetActive(true);
    EXPECT_EQ(f.host->GetActiveVehicleCamera(), f.cabin->camera.Get());
}
