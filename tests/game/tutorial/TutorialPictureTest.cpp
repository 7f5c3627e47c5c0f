// The README's picture of the guided drive's spotlight step: the world scene
// in a window (Xvfb in CTest) with the tutorial switched on, past its intro
// look and welcome popup, the screen dimmed around the engine button.
#include "engine/asset/Assets.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/hud/UIController.h"
#include "game/services/RLM.h"
#include "game/tutorial/TutorialScenario.h"
#include "game/ui/CompleteCurrentOrderPopupComponents.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/MyButton.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

TEST(TutorialPicture, TheSpotlightOnTheEngineButton) {
    // No DISPLAY means a skip, not a failure, so a run without a screen still passes.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    // Held by pointer so the harness can be torn down before the window at the end of the test.
    auto harness = std::make_unique<test::EngineHarness>();
    game::RegisterGameTypes();
    auto window = SdlWindow::Open("tutorial picture", 1280, 720);
    ASSERT_TRUE(window);
    harness->GetRuntime().AddSystem<WindowSystem>(*window);
    harness->Step();

    game::RLM::Init(game::ELanguage::English);
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(world->gameConfig, nullptr);
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    ASSERT_TRUE(harness->LoadScene("GameWorld").IsValid());
    auto* host = Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(host, nullptr);
    // The controller may not exist for the first frames, so the pointer is tested before it is
    // asked anything.
    ASSERT_TRUE(harness->StepUntil([&] { return host->uiController && host->uiController->IsUIInitialized(); }, 2400));
    game::UIController& hud = *host->uiController;
    game::TutorialScenario& tutorial = hud.Tutorial();
    tutorial.enabled = true; // what --dev tutorial does

    // The intro look, then the welcome popup, closed with its button.
    ASSERT_TRUE(harness->StepUntil([&] { return tutorial.WaitingPopupClose() && hud.IsNoTrunkStylePopupOpen(); }, 900));
    harness->Step(20);
    // The button is clicked at its middle, pressed for one frame and then released, which is what
    // lets the scenario go on from the welcome popup.
    const Rect close = hud.ui->completeCurrentOrderPopupComponents->btn_Close->GetComponent<RectTransform>()->ScreenRect();
    Input::State().SetMousePosition({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
    Input::State().SetMouseButton(0, true);
    harness->Step();
    Input::State().SetMouseButton(0, false);
    ASSERT_TRUE(harness->StepUntil([&] { return tutorial.FocusApplied(); }, 120));
    // Focus is applied before the spotlight has finished closing in; the extra second lets it
    // settle on the button.
    harness->StepSeconds(1.0);
    ASSERT_EQ(tutorial.CurrentFocusRoot(), &hud.ui->btn_toggleEngine->GetTransform());

    // Rendering joins here, once the HUD has reached the state to be pictured.
    auto backend = GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    RenderSystem& render = harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    harness->Step(2);
    // The request is for the next frame, so a step must come between it and LastCapture.
    render.CaptureNextFrame();
    harness->Step();
    const RgbaImage* captured = render.LastCapture();
    ASSERT_TRUE(captured);

    // Inside the hole the engine button shows as drawn; far from it the screen is dark.
    auto brightness = [&](float x, float y) {
        const uint8_t* p = captured->Pixel(static_cast<int>(x), static_cast<int>(y));
        // The mean of the three colour channels in whole numbers: 90, 60 and 31 give 60, which
        // does not count as lit.
        return (p[0] + p[1] + p[2]) / 3;
    };
    const Rect engine = hud.ui->btn_toggleEngine->GetComponent<RectTransform>()->ScreenRect();
    int lit = 0;
    for (float y = engine.YMin(); y < engine.YMax(); y += 4)
        for (float x = engine.XMin(); x < engine.XMax(); x += 4)
            if (brightness(x, y) > 60) ++lit;
    EXPECT_GT(lit, 20);
    int dark = 0, samples = 0;
    // 16 rows of 26 points make 416 samples, so at least 333 of them must be dark. The margin
    // leaves room for bright HUD parts in that corner.
    for (float y = 40; y < 200; y += 10)
        for (float x = 40; x < 300; x += 10, ++samples)
            if (brightness(x, y) < 50) ++dark;
    EXPECT_GT(dark, samples * 8 / 10);

    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    captured->SavePng((folder / "tutorial-spotlight.png").string());
    // The window system holds a reference to the window, so the harness goes first; the other
    // order would leave that reference dangling.
    harness.reset();
    window.reset();
}

} // namespace
