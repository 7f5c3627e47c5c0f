/*
 * Draws small scenes through the whole render system into a real window and judges the captured
 * frame by colours and pixel counts, not against a stored picture, so small differences in shading
 * do not matter. Each test defines and loads a scene, asks for a capture, steps the harness once
 * and then reads LastCapture. The fixture adds the window system and then the render system to the
 * harness runtime.
 */
#include "RenderTestScene.h"

#include "engine/device/Application.h"
#include "engine/runtime/WindowSystem.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace engine;

namespace {

// A window with the GL renderer on a harness runtime. The window is made
// after the runtime (it reports to the runtime's screen) and must outlive it.
class GlRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
        harness = std::make_unique<test::EngineHarness>();
        window = SdlWindow::Open("render test", 320, 240);
        ASSERT_TRUE(window);
        harness->GetRuntime().AddSystem<WindowSystem>(*window);
        auto backend = GlRenderBackend::Create();
        ASSERT_TRUE(backend);
        // The backend is moved into the render system, and the test keeps only a plain pointer to
        // that system. It stays null when SetUp skips or fails earlier, and must not be used after
        // TearDown.
        render = &harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    }
    void TearDown() override { harness.reset(); }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<test::EngineHarness> harness;
    RenderSystem* render = nullptr;
};

// Pixels for which the test holds.
template <class F>
int CountPixels(const RgbaImage& image, F&& test) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (test(image.Pixel(x, y))) ++n;
    return n;
}

// Comparing channels lets a shaded red pass at different brightnesses. (120, 30, 30) passes
// because 120 is more than 90, while (120, 40, 40) fails because 120 is not more than 120.
bool Reddish(const uint8_t* p) { return p[0] > 100 && p[0] > 3 * p[1] && p[0] > 3 * p[2]; }

// Samples every third pixel in each direction and ignores alpha. A 320 x 240 picture gives 107 *
// 80 = 8560 samples, so the result is a lower bound on the colours present.
int DistinctColours(const RgbaImage& image) {
    std::set<uint32_t> colours;
    for (int y = 0; y < image.Height(); y += 3)
        for (int x = 0; x < image.Width(); x += 3) {
            const uint8_t* p = image.Pixel(x, y);
            colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
        }
    return static_cast<int>(colours.size());
}

TEST_F(GlRenderTest, LitBoxOnTerrainIsShadedNotFlat) {
    harness->DefineScene("Picture", [](Scene) { rendertest::BuildLitBoxAndTerrain(); });
    harness->LoadScene("Picture");
    // The request has to come before the step, because the step renders the frame that is
    // captured.
    render->CaptureNextFrame();
    harness->Step();
    const RgbaImage* picture = render->LastCapture();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), window->DrawableWidth());
    // Set this variable to a file path to save the picture and look at it.
    if (const char* out = std::getenv("OFFROAD_RENDER_TEST_PNG")) picture->SavePng(out);
    // Sky, terrain shading and a lit red box: many colours, some clearly red.
    EXPECT_GT(DistinctColours(*picture), 50);
    EXPECT_GT(CountPixels(*picture, Reddish), 100);
    EXPECT_GT(render->Stats().drawCalls, 0);
}

TEST_F(GlRenderTest, ScaledSceneFillsTheScreenUnderTheLayers) {
    // Only the scene is drawn at half size. The capture must keep the window's full width, and the
    // layer below works in full-size pixels.
    Application::SetRenderScale(0.5f);
    harness->DefineScene("Picture", [](Scene) { rendertest::BuildLitBoxAndTerrain(); });
    harness->LoadScene("Picture");
    const float w = static_cast<float>(window->DrawableWidth()), h = static_cast<float>(window->DrawableHeight());
    // A green panel over the left half, clipped to its lower half.
    render->AddLayer([w, h](Batch2D& batch) {
        // The quad fills the left half at full height and the clip cuts off its top, leaving a
        // quarter of the picture. At 320 x 240 that is 19200 pixels, and the check below allows
        // 640 either way, which is two rows. The lambda copies w and h because it is called later,
        // while the frame is drawn.
        batch.SetClipRect(Rect(0, 0, w, h / 2));
        batch.AddQuad(Rect(0, 0, w / 2, h), Color::Green());
    });
    render->CaptureNextFrame();
    harness->Step();
    const RgbaImage* picture = render->LastCapture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), window->DrawableWidth());
    // The match is exact, so a panel that was blended, lit or smoothed by the scaling would not be
    // counted.
    int green = CountPixels(*picture, [](const uint8_t* p) { return p[0] == 0 && p[1] == 255 && p[2] == 0; });
    EXPECT_NEAR(green, picture->Width() * picture->Height() / 4, picture->Width() * 2);
    // The scene, stretched from half size, still covers the top right.
    const uint8_t* sky = picture->Pixel(picture->Width() - 4, picture->Height() - 4);
    EXPECT_GT(sky[2], 100);
    EXPECT_GT(DistinctColours(*picture), 30);
}

TEST_F(GlRenderTest, CameraIntoARenderTextureShownOnAQuad) {
    harness->DefineScene("Mirror", [](Scene) {
        auto screen = std::make_shared<RenderTexture>(64, 64);
        // Off to the side: a red box in front of a camera that clears to blue.
        rendertest::AddBox({100, 0, 3}, Color::Red())->GetComponent<MeshRenderer>()->SharedMaterial()->SetShader("Unlit");
        Camera* mirror = rendertest::AddCamera({100, 0, 0}, {100, 0, 3});
        // This camera is made first, and Camera::Main returns the first enabled one tagged
        // MainCamera, so its tag is changed to leave that role to the camera added below.
        mirror->GetGameObject().SetTag("Untagged");
        mirror->backgroundColor = Color::Blue();
        mirror->SetTargetTexture(screen);
        // The main camera looks at an unlit quad showing that texture.
        GameObject* quad = GameObject::Create("Screen");
        quad->GetTransform().SetPosition({0, 0, 2});
        quad->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Quad(2, 2));
        // An unlit material shows the texture's colours without the scene's lighting, which the
        // colour checks below depend on.
        auto shows = std::make_shared<Material>("Unlit");
        shows->SetMainTexture(screen);
        quad->AddComponent<MeshRenderer>()->SetSharedMaterial(shows);
        // The background is black, so blue in the picture has to come from the texture that the
        // other camera cleared to blue.
        rendertest::AddCamera({0, 0, 0}, {0, 0, 1})->backgroundColor = Color::Black();
    });
    harness->LoadScene("Mirror");
    render->CaptureNextFrame();
    harness->Step();
    const RgbaImage* picture = render->LastCapture();
    ASSERT_TRUE(picture);
    const uint8_t* centre = picture->Pixel(picture->Width() / 2, picture->Height() / 2);
    // The quad's centre shows the middle of the texture, where the red box stands straight ahead
    // of the other camera. The blue counted next is the background around that box.
    EXPECT_TRUE(Reddish(centre)) << int(centre[0]) << " " << int(centre[1]) << " " << int(centre[2]);
    int blue = CountPixels(*picture, [](const uint8_t* p) { return p[2] > 200 && p[0] < 50 && p[1] < 50; });
    EXPECT_GT(blue, 100);
}

} // namespace
