#include "GroundPaintFixture.h"

#include "engine/device/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

float Brightness(const engine::RgbaImage& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return (p[0] + p[1] + p[2]) / 3.0f;
}

// A mud surface seen from above after a wheel's line of stamps: the track
// shows darker than the ground beside it, and only the stamped region of
// the map goes up again.
TEST(GlRenderGroundTracks, StampedTracksShowOnTheSurface) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    auto world = std::make_unique<groundtest::PaintWorld>(1, 256);
    auto window = engine::SdlWindow::Open("ground tracks", 256, 256);
    ASSERT_TRUE(window);
    world->harness.GetRuntime().AddSystem<engine::WindowSystem>(*window);
    auto backend = engine::GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    engine::GlRenderBackend* gl = backend.get();
    engine::RenderSystem& render = world->harness.GetRuntime().AddSystem<engine::RenderSystem>(std::move(backend));

    world->material = std::make_shared<engine::Material>("Ground");
    world->material->SetColor("_BaseColor", engine::Color(0.55f, 0.42f, 0.3f, 1.0f));
    world->material->SetFloat("_DisplacementStrength", 0.08f);
    game::GroundPaint* mud = world->Surface("Mud", {0.0f, 0.0f, 0.0f});
    // A 64-texel picture at 0.3 m wide: stamps 12 texels across.
    mud->splashBaseSize = 64.0f / 12.0f / 0.3f;
    auto* sun = engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({60.0f, 20.0f, 0.0f});
    sun->AddComponent<engine::Light>();
    world->camera->SetTag("MainCamera");
    world->camera->GetTransform().SetPosition({0.0f, 9.0f, -0.01f});
    world->camera->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    world->camera->AddComponent<engine::Camera>()->fieldOfView = 60.0f;
    world->harness.Step();
    world->StartPool();
    world->pool->Execute();
    ASSERT_TRUE(mud->IsInteractable());
    world->harness.Step(2);
    const engine::TextureUploadStats before = gl->UploadStats();

    // A wheel rolling along the surface's u at v = 0.5.
    for (int i = 0; i <= 40; ++i) mud->FoldSnowInPointWithUV({0.2f + 0.015f * i, 0.5f}, 0.3f);
    render.CaptureNextFrame();
    world->harness.Step();
    world->harness.Step();
    render.CaptureNextFrame();
    world->harness.Step();
    const engine::RgbaImage* picture = render.LastCapture();
    ASSERT_TRUE(picture);
    if (const char* out = std::getenv("OFFROAD_RENDER_TEST_PNG")) picture->SavePng(out);

    // The middle of the screen is the surface's middle: on the track; a
    // quarter of the screen up is off it.
    const int w = picture->Width(), h = picture->Height();
    const float onTrack = Brightness(*picture, w / 2, h / 2);
    const float beside = Brightness(*picture, w / 2, h / 2 + h / 4);
    EXPECT_LT(onTrack, beside * 0.8f) << onTrack << " vs " << beside;
    // The stamps went up as a region of the map, not the whole map again.
    const engine::TextureUploadStats after = gl->UploadStats();
    EXPECT_GE(after.regionUploads, before.regionUploads + 1);
    EXPECT_LT(after.bytes - before.bytes, 256u * 256u);

    world->pool->Dispose();
    world.reset();
}

} // namespace
