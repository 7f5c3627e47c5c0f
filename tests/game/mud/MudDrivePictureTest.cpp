// In a window: the small 4x4 driven a few seconds through deep mud; the
// picture shows the tracks behind it and the dirt on its body.
#include "MudDriveFixture.h"
#include "MudSurfaceScene.h"

#include "engine/device/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "game/ground/GroundPaintPoolController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace mudtest;

namespace {

// The plain mean of red, green and blue at one pixel, on a 0 to 255 scale: 90, 60, 30 gives 60.
// The coordinates are truncated with no range check here, so the point has to project inside the
// picture.
float Brightness(const engine::RgbaImage& image, Vector3 screen) {
    const uint8_t* p = image.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return (p[0] + p[1] + p[2]) / 3.0f;
}

} // namespace

TEST(GlRenderMudDrive, TracksBehindTheCarAndItsDirtDecals) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open("mud drive", 1280, 720);
    ASSERT_TRUE(window);
    {
        // The inner scope makes the world, with its window and render systems, go before the
        // window they were built on is reset.
        World w;
        w.harness.GetRuntime().AddSystem<engine::WindowSystem>(*window);
        auto backend = engine::GlRenderBackend::Create();
        ASSERT_TRUE(backend);
        engine::RenderSystem& render = w.harness.GetRuntime().AddSystem<engine::RenderSystem>(std::move(backend));

        auto* sun = GameObject::Create("Sun");
        sun->GetTransform().SetEulerAngles({50.0f, 120.0f, 0.0f});
        sun->AddComponent<engine::Light>();
        MakeFlatGround();
        GameObject* field = GameObject::Create("Field");
        field->GetTransform().SetLocalScale({12.0f, 1.0f, 12.0f});
        field->AddComponent<engine::MeshFilter>()->SetMesh(engine::MeshBuilder::Plane());
        auto grass = std::make_shared<engine::Material>("Lit");
        grass->SetMainColor(engine::Color(0.36f, 0.42f, 0.25f, 1.0f));
        field->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(grass);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        mudscene::MakePoolWorld(w.harness.GetRuntime(), 2, 512, &cameraObject->GetTransform());
        // 24 m square centred at z = 10, the mud spans z = -2 to 22, so the car at the origin
        // starts on it. At 512 texels over 24 m, a 0.36 m track is about 7.7 texels wide.
        game::GroundPaint* mud = mudscene::MakeSurface({0.0f, 0.0f, 10.0f}, 24.0f, 24.0f, 0.5f, 512);

        LoadedCar car = LoadCar(w, "LadaNiva", {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(car.mud);
        // The pool ranks surfaces by this transform, so the camera is placed before the pool
        // executes.
        cameraObject->GetTransform().SetPosition({6.0f, 5.0f, -6.0f});
        // The pool is a local driven by hand; its single pass has to make the mud interactable
        // before the car moves.
        game::GroundPaintPoolController pool;
        pool.Initialize();
        pool.Execute();
        ASSERT_TRUE(mud->IsInteractable());
        w.Run(1.0);
        car.v->input.SetThrottle(1.0f);
        w.RunEachStep(3.0, [&] {
            const Vector3 at = car.view->GetTransform().Position();
            cameraObject->GetTransform().SetPosition(at + Vector3{6.0f, 4.5f, -7.0f});
            cameraObject->GetTransform().LookAt(at + Vector3{0.0f, 0.3f, -2.5f});
        });
        car.v->input.SetThrottle(0.0f);
        car.v->input.SetBrakes(1.0f);
        w.Run(1.0);
        // The follow callback ended with the throttle phase, so the camera is aimed again at where
        // braking left the car.
        const Vector3 at = car.view->GetTransform().Position();
        cameraObject->GetTransform().SetPosition(at + Vector3{6.0f, 4.5f, -7.0f});
        cameraObject->GetTransform().LookAt(at + Vector3{0.0f, 0.3f, -2.5f});
        w.harness.Step();
        // The request comes before the step that draws the frame; the capture is read only after
        // it.
        render.CaptureNextFrame();
        w.harness.Step();
        const engine::RgbaImage* picture = render.LastCapture();
        ASSERT_TRUE(picture);
        const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
        std::filesystem::create_directories(folder);
        // Saved ahead of the brightness and dirt checks, so the picture is there to look at when
        // they fail.
        picture->SavePng((folder / "mud_drive.png").string());

        // Dirt on the wings and doors by the wheels, none on the roof's hood decal.
        float dirtiest = 0.0f;
        for (const auto& decal : car.view->decals) dirtiest = std::max(dirtiest, decal->projectionRenderer->fadeFactor);
        EXPECT_GT(dirtiest, 0.5f);
        // The left rear wheel's track, two metres behind the car, is darker
        // than the untouched mud half a metre outside it.
        const Wheel& rearLeft = car.v->wheels[2];
        // Offsets are along world axes and rely on the car still facing about +Z. Going down by
        // the radius and up 0.03 reaches the height at which the mud sheet is drawn.
        const Vector3 track = rearLeft.WorldCenter() + Vector3{0.0f, -rearLeft.radius + 0.03f, -2.0f};
        const Vector3 beside = track + Vector3{-0.7f, 0.0f, 0.0f};
        // Projection uses the camera's present pose, so the camera must not move after the
        // capture.
        const float onTrack = Brightness(*picture, camera->WorldToScreenPoint(track));
        const float off = Brightness(*picture, camera->WorldToScreenPoint(beside));
        EXPECT_LT(onTrack, off * 0.9f) << onTrack << " vs " << off;
        // Disposed while the world and its ground maps still exist.
        pool.Dispose();
    }
    window.reset();
}
