#include "RenderTestScene.h"

#include "engine/device/WindowSystem.h"
#include "engine/device/sdl/SdlWindow.h"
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
        render = &harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    }
    void TearDown() override { harness.reset(); }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<test::EngineHarness> harness;
    RenderSystem* render = nullptr;
};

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
    render->CaptureNextFrame();
    harness->Step();
    const RgbaImage* picture = render->LastCapture();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), window->DrawableWidth());
    if (const char* out = std::getenv("OFFROAD_RENDER_TEST_PNG")) picture->SavePng(out);
    // Sky, terrain shading and a lit red box: many colours, some clearly red.
    EXPECT_GT(DistinctColours(*picture), 50);
    int red = 0;
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x) {
            const uint8_t* p = picture->Pixel(x, y);
            if (p[0] > 100 && p[0] > 3 * p[1] && p[0] > 3 * p[2]) ++red;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(render->Stats().drawCalls, 0);
}

} // namespace
