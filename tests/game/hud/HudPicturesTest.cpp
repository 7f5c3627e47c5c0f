// The README's pictures of the driving HUD over the world with the car in
// view, drawn by the GL renderer in a window (Xvfb in CTest): a 16:9 screen
// and a tall phone screen (19.5:9) whose notch and rounded corners take a
// strip off the left and right edges. The HUD keeps inside the safe area.
#include "engine/asset/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/menu/LocalizationPageComponents.h"
#include "game/hud/UIController.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace engine;

namespace {

std::string PicturePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

struct Screen {
    const char* file;
    int width, height;
    // Cut off by the notch (left) and the rounded corners (right), pixels.
    int left, right, bottom;
    // The pause menu open over the world, pressed through its button, and
    // its language page opened from it.
    bool pauseMenu = false;
    bool languagePage = false;
    // Opens a panel over the world once the HUD is in.
    std::function<void(game::UIController&)> open = nullptr;
};

// Draws the HUD over the start base once the car stands there and the HUD
// has faded in; checks the controls are inside the safe area and drawn.
void DrawHud(const Screen& screen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    auto harness = std::make_unique<test::EngineHarness>();
    game::RegisterGameTypes();
    auto window = SdlWindow::Open("hud pictures", screen.width, screen.height);
    ASSERT_TRUE(window);
    harness->GetRuntime().AddSystem<WindowSystem>(*window);
    harness->Step();
    const Rect safe(static_cast<float>(screen.left), static_cast<float>(screen.bottom),
                    static_cast<float>(screen.width - screen.left - screen.right),
                    static_cast<float>(screen.height - screen.bottom));
    harness->GetRuntime().GetDevice().Display().SetSafeArea(safe);

    game::RLM::Init(game::ELanguage::English);
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(world->gameConfig, nullptr);
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    ASSERT_TRUE(harness->LoadScene("GameWorld").IsValid());
    auto* hud = Object::FindObjectOfType<game::DashboardUIComponents>(true);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return hud->FadeInPlayed(); }, 2400));
    harness->Step(10);
    auto press = [&](const Component* control) {
        const Rect button = control->GetComponent<RectTransform>()->ScreenRect();
        Input::State().SetMousePosition({button.x + button.width * 0.5f, button.y + button.height * 0.5f});
        Input::State().SetMouseButton(0, true);
        harness->Step();
        Input::State().SetMouseButton(0, false);
        harness->Step(15);
    };
    if (screen.pauseMenu) {
        press(hud->btn_OpenMenu.Get());
        ASSERT_TRUE(hud->pauseMenuPanel->ActiveSelf());
    }
    if (screen.languagePage) {
        press(hud->localizationPageComponents->btn_openLocalizationsPage.Get());
        ASSERT_TRUE(hud->localizationPageComponents->localizationsPage->ActiveSelf());
    }
    if (screen.open) {
        game::GameManager* host = world->CurrentGameManager.Get();
        ASSERT_TRUE(host && host->uiController);
        screen.open(*host->uiController);
        harness->Step(15);
    }

    auto backend = GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    RenderSystem& render = harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    harness->Step(2);
    render.CaptureNextFrame();
    harness->Step();
    const RgbaImage* captured = render.LastCapture();
    ASSERT_TRUE(captured);
    RgbaImage picture = *captured;

    // Every control inside the safe area.
    const std::initializer_list<const Component*> driving{
        hud->btn_Throttle.Get(), hud->btn_Brake.Get(), hud->steeringWheel.Get(), hud->btn_OpenMenu.Get(),
        hud->btn_toggleEngine.Get(), hud->gearboxPanelComponents.Get(), hud->slider_Fuel.Get()};
    const std::initializer_list<const Component*> language{
        hud->localizationPageComponents->countries.front().Get(), hud->localizationPageComponents->countries.back().Get(),
        hud->localizationPageComponents->btn_closeLocalizationsPage.Get()};
    const std::initializer_list<const Component*> pause{
        hud->btn_LowGraphics.Get(), hud->btn_ToggleSteeringMode.Get(), hud->slider_VolumeEnvironment.Get(),
        hud->slider_CameraSensitivity.Get(), hud->btn_BackToGarage.Get(), hud->btn_CloseMenu.Get(),
        hud->localizationPageComponents->btn_openLocalizationsPage.Get()};
    for (const Component* control : screen.languagePage ? language : screen.pauseMenu ? pause : driving) {
        const Rect r = control->GetComponent<RectTransform>()->ScreenRect();
        SCOPED_TRACE(control->GetGameObject().GetName());
        EXPECT_GE(r.XMin(), safe.XMin() - 0.5f);
        EXPECT_LE(r.XMax(), safe.XMax() + 0.5f);
        EXPECT_GE(r.YMin(), safe.YMin() - 0.5f);
        EXPECT_LE(r.YMax(), screen.height + 0.5f);
    }
    // The throttle pedal's green edge (or, over the pause menu, the Continue
    // button's green plate; on the language page, the white plate of the
    // language in use) is on screen where it is.
    const Rect pedal = (screen.languagePage ? static_cast<const Component*>(hud->localizationPageComponents->countries.front().Get())
                        : screen.pauseMenu  ? static_cast<const Component*>(hud->btn_CloseMenu.Get())
                                            : hud->btn_Throttle.Get())
                           ->GetComponent<RectTransform>()
                           ->ScreenRect();
    int green = 0;
    for (int y = static_cast<int>(pedal.YMin()); y < static_cast<int>(pedal.YMax()); ++y)
        for (int x = static_cast<int>(pedal.XMin()); x < static_cast<int>(pedal.XMax()); ++x) {
            const uint8_t* p = picture.Pixel(x, y);
            const bool white = screen.languagePage && p[0] > 200 && p[1] > 200 && p[2] > 200;
            if (white || (p[1] > 170 && p[0] < 140 && p[2] < 140)) ++green;
        }
    if (!screen.open) {
        EXPECT_GT(green, 100); // an open panel dims the controls
    }
    // The driving HUD draws in few batches; a paused menu's fonts may take more.
    if (!screen.pauseMenu) {
        EXPECT_LE(render.Stats().drawCalls2D, 50);
    }
    std::printf("%s: HUD draw calls %d\n", screen.file, render.Stats().drawCalls2D);

    // The phone's cut-outs, as the screen shows them: the notch and the corners are black.
    if (screen.left > 0) {
        const float notchHalf = screen.height * 0.18f;
        const float cy = screen.height * 0.5f;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.left; ++x) {
                const float dy = std::fabs(y - cy) - notchHalf;
                const float inside = dy <= 0 ? x < screen.left - 10 : std::hypot(static_cast<float>(x), dy) < screen.left - 10;
                if (!inside) continue;
                uint8_t* p = picture.Pixel(x, y);
                p[0] = p[1] = p[2] = 0;
            }
        const float radius = 60.0f;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x) {
                const float cx = x < radius ? radius : x > screen.width - radius ? screen.width - radius : static_cast<float>(x);
                const float cyy = y < radius ? radius : y > screen.height - radius ? screen.height - radius : static_cast<float>(y);
                if (std::hypot(x + 0.5f - cx, y + 0.5f - cyy) <= radius) continue;
                uint8_t* p = picture.Pixel(x, y);
                p[0] = p[1] = p[2] = 0;
            }
    }
    picture.SavePng(PicturePath(screen.file));
    // The GL objects go while the window's context still exists.
    harness.reset();
    window.reset();
}

} // namespace

TEST(HudPictures, TheDrivingHudOnA16By9Screen) { DrawHud({"hud-16x9.png", 1280, 720, 0, 0, 0}); }

TEST(HudPictures, TheDrivingHudOnATallPhoneScreenWithANotch) { DrawHud({"hud-notch.png", 1280, 590, 64, 28, 18}); }

TEST(HudPictures, ThePauseMenuOverTheWorld) { DrawHud({"pause-16x9.png", 1280, 720, 0, 0, 0, true}); }

TEST(HudPictures, ThePauseMenuOnATallPhoneScreenWithANotch) { DrawHud({"pause-notch.png", 1280, 590, 64, 28, 18, true}); }

TEST(HudPictures, ThePauseMenusLanguagePage) { DrawHud({"pause-language.png", 1280, 720, 0, 0, 0, true, true}); }

// The gas-station panel over the world, its fill half way while the button is held.
TEST(HudPictures, TheGasStationPanelOverTheWorld) {
    DrawHud({"hud-gas-station.png", 1280, 720, 0, 0, 0, false, false, [](game::UIController& hud) {
                 hud.ToggleGasStationPanel();
                 if (auto* gas = hud.ui->gasStationComponents.Get(); gas && gas->img_fuelSlider) gas->img_fuelSlider->SetFillAmount(0.55f);
             }});
}
