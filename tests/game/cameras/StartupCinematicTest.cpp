#include "CameraRigFixture.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using camtest::CameraRig;
using game::FrostkarrCameraView;

namespace {

CameraRig::Options Flight() {
    CameraRig::Options options;
    options.cinematic = true;
    options.loadingScreen = true;
    return options;
}

// Forward of a yaw, flat.
engine::Vector3 Forward(float yaw) {
    return engine::Quaternion::AngleAxis(yaw, engine::Vector3::Up()) * engine::Vector3::Forward();
}

} // namespace

// With the defaults and an end distance of 10 m the flight starts 35 m above
// the car and 4.9 m along the start view (45 degrees left of the end yaw),
// pitched down 45 (70 clamped) and 24 m back, holds that pose while the
// loading screen shows, and lands in the driving pose after 2.2 s of real time.
TEST(StartupCinematic, StartPoseHoldsUnderTheLoadingScreenThenFliesDown) {
    CameraRig f(Flight());
    EXPECT_TRUE(FrostkarrCameraView::IsStartupAnimationPendingOrPlaying());
    EXPECT_TRUE(FrostkarrCameraView::IsStartupAnimationPlaying());
    for (int frame = 0; frame < 2; ++frame) {
        const engine::Vector3 rig = f.rig->GetTransform().Position();
        const engine::Vector3 expected = engine::Vector3(0, 35, 0) + Forward(-45.0f) * 4.9f;
        EXPECT_NEAR(engine::Vector3::Distance(rig, expected), 0.0f, 1e-3f);
        EXPECT_NEAR(f.Yaw(), 315.0f, 1e-3f);
        EXPECT_NEAR(f.Pitch(), 45.0f, 1e-3f);
        EXPECT_NEAR(f.offset->GetTransform().LocalPosition().z, -24.0f, 1e-4f);
        EXPECT_NEAR(f.offset->GetTransform().LocalPosition().y, 1.6f, 1e-4f);
        // The rig's parts are off, and look input is cancelled.
        EXPECT_FALSE(f.rig->IsEnabled());
        EXPECT_FALSE(f.rotation->IsEnabled());
        EXPECT_FALSE(f.offset->IsEnabled());
        f.world->PlayerInputs.moveDirection = {1, 1};
        f.Drag(50.0f, 50.0f);
        f.harness.Step();
        EXPECT_EQ(f.world->CameraInput().x, 0.0f);
        EXPECT_EQ(f.world->PlayerInputs.moveDirection.x, 0.0f);
    }
    // Looking down on the car from above.
    const engine::Vector3 eye = f.camera->GetTransform().Position();
    EXPECT_GT(eye.y, 30.0f);
    EXPECT_LT(f.camera->GetTransform().Forward().y, -0.6f);

    f.loading->Hide();
    f.harness.StepSeconds(0.1);
    ASSERT_TRUE(f.loading->IsHidden());
    // Halfway (linear without curves): the path bends up and to the side of the straight line.
    f.harness.StepSeconds(1.1);
    EXPECT_TRUE(FrostkarrCameraView::IsStartupAnimationPlaying());
    const engine::Vector3 mid = f.rig->GetTransform().Position();
    EXPECT_GT(mid.y, 35.0f * 0.5f);
    EXPECT_GT(f.Pitch(), 20.0f);
    EXPECT_LT(f.Pitch(), 45.0f);

    f.harness.StepSeconds(1.2);
    EXPECT_FALSE(FrostkarrCameraView::IsStartupAnimationPlaying());
    EXPECT_FALSE(FrostkarrCameraView::IsStartupAnimationPendingOrPlaying());
    EXPECT_TRUE(f.view->_startupAnimationPlayed);
    EXPECT_NEAR(engine::Vector3::Distance(f.rig->GetTransform().Position(), {0, 0, 0}), 0.0f, 0.05f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(f.Yaw(), 0.0f), 0.0f, 0.05f);
    EXPECT_NEAR(f.Pitch(), 20.0f, 0.05f);
    EXPECT_EQ(f.view->_runtimeZoomDistance, 10.0f);
    EXPECT_TRUE(f.rig->IsEnabled());
    EXPECT_TRUE(f.rotation->IsEnabled());
    EXPECT_TRUE(f.offset->IsEnabled());
    // Look input works again.
    f.rotation->SetEnabled(false);
    f.Drag(100.0f, 0.0f);
    f.rotation->Step(camtest::Frame);
    EXPECT_NEAR(f.rotation->inertialVelocity.x, 15.0f, 1e-4f);
}

// The path follows the move curve and the look (angles and distance) the look
// curve; a duration of 0 plays for 0.01 s, so the first frame lands.
TEST(StartupCinematic, CurvesShapeThePathAndTheLookAndAZeroDurationLandsAtOnce) {
    CameraRig::Options options = Flight();
    options.loadingScreen = false;
    options.cinematic = false;
    {
        // One rig at a time: the world state is shared, and a rig's teardown frees it.
        CameraRig f(options);
        f.settings->playStartupCinematic = true;
        f.settings->startupCinematicMoveCurve = engine::AnimationCurve({{0, 1}, {1, 1}});
        f.settings->startupCinematicLookCurve = engine::AnimationCurve({{0, 0}, {1, 0}});
        f.settings->startupCinematicDuration = 10.0f;
        f.view->_startupAnimationPlayed = false;
        f.view->StartCoroutine(f.view->PlayStartupCinematicRoutine());
        f.harness.Step(3);
        EXPECT_TRUE(FrostkarrCameraView::IsStartupAnimationPlaying());
        // At the car already, but still looking as at the start.
        EXPECT_NEAR(engine::Vector3::Distance(f.rig->GetTransform().Position(), {0, 0, 0}), 0.0f, 1e-3f);
        EXPECT_NEAR(f.Pitch(), 45.0f, 1e-3f);
        EXPECT_NEAR(f.offset->GetTransform().LocalPosition().z, -24.0f, 1e-3f);
    }

    CameraRig z(options);
    z.settings->playStartupCinematic = true;
    z.settings->startupCinematicDuration = 0.0f;
    z.view->StartCoroutine(z.view->PlayStartupCinematicRoutine());
    z.harness.Step();
    EXPECT_FALSE(FrostkarrCameraView::IsStartupAnimationPlaying());
    EXPECT_TRUE(z.view->_startupAnimationPlayed);
    EXPECT_NEAR(z.Pitch(), 20.0f, 1e-3f);
    EXPECT_NEAR(z.offset->GetTransform().LocalPosition().z, -10.0f, 1e-3f);
}

// A car that moves during the flight: the path's end follows its x and z and
// keeps the height captured at the start; the last pose takes the car's x and z.
TEST(StartupCinematic, FollowsACarThatMovesDuringTheFlight) {
    CameraRig f(Flight());
    f.loading->Hide();
    f.harness.StepSeconds(0.5);
    f.car->GetTransform().SetPosition({20, 3, 0});
    f.harness.StepSeconds(2.5);
    ASSERT_TRUE(f.view->_startupAnimationPlayed);
    const engine::Vector3 rig = f.rig->GetTransform().Position();
    EXPECT_NEAR(rig.x, 20.0f, 0.5f);
    EXPECT_NEAR(rig.z, 0.0f, 0.5f);
}

// No settings, the setting off, or a rig without its parts: no flight, and the
// pending query says so (a view lacking parts is never marked played).
TEST(StartupCinematic, SkippedWithoutSettingsOrRigParts) {
    CameraRig::Options options;
    options.cinematic = false;
    CameraRig f(options);
    EXPECT_FALSE(FrostkarrCameraView::IsStartupAnimationPendingOrPlaying());
    EXPECT_FALSE(f.view->_startupAnimationPlayed);

    f.settings->playStartupCinematic = true;
    f.view->camOffsets = nullptr;
    f.view->StartCoroutine(f.view->PlayStartupCinematicRoutine());
    f.harness.Step();
    EXPECT_FALSE(FrostkarrCameraView::IsStartupAnimationPlaying());
    EXPECT_FALSE(f.view->_startupAnimationPlayed);
    EXPECT_TRUE(FrostkarrCameraView::IsStartupAnimationPendingOrPlaying());

    f.world->gameConfig.reset();
    EXPECT_FALSE(FrostkarrCameraView::IsStartupAnimationPendingOrPlaying());
}

// The flight waits for the first car before it sets up.
TEST(StartupCinematic, WaitsForTheInitialCarSpawn) {
    CameraRig::Options options;
    options.cinematic = true;
    options.withCar = false;
    CameraRig f(options);
    f.harness.Step(10);
    EXPECT_FALSE(FrostkarrCameraView::IsStartupAnimationPlaying());
    EXPECT_TRUE(FrostkarrCameraView::IsStartupAnimationPendingOrPlaying());
    f.world->IsInitialCarSpawnComplete = true;
    f.harness.Step();
    EXPECT_TRUE(FrostkarrCameraView::IsStartupAnimationPlaying());
}

// The end yaw looks toward the nearest unlocked take-order zone; straight
// above or below the car, or with none unlocked, it keeps the fallback.
TEST(StartupCinematic, YawTowardTheNearestUnlockedZone) {
    using Zone = FrostkarrCameraView::ZoneCandidate;
    const engine::Vector3 car(0, 0, 0);
    const Zone zones[] = {{{0, 0, 50}, false}, {{30, 5, 0}, true}, {{0, 0, -40}, true}};
    EXPECT_NEAR(FrostkarrCameraView::YawTowardNearestZone(car, 7.0f, zones, 3), 90.0f, 1e-3f);
    const Zone west[] = {{{-10, 0, 0}, true}};
    EXPECT_NEAR(FrostkarrCameraView::YawTowardNearestZone(car, 7.0f, west, 1), 270.0f, 1e-3f);
    const Zone above[] = {{{0, 30, 0}, true}};
    EXPECT_EQ(FrostkarrCameraView::YawTowardNearestZone(car, 7.0f, above, 1), 7.0f);
    const Zone locked[] = {{{10, 0, 0}, false}};
    EXPECT_EQ(FrostkarrCameraView::YawTowardNearestZone(car, 7.0f, locked, 1), 7.0f);
    // The option off: the fallback.
    game::TPSCameraSettings settings;
    EXPECT_EQ(FrostkarrCameraView::ResolveStartupCinematicTargetYaw(car, 7.0f, &settings), 7.0f);
}
