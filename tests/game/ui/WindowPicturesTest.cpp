// Pictures of the game drawn by the GL renderer in a window (Xvfb in CTest):
// the loading screen over the start-up and the menu behind it, a label in
// each interface language, and the world's start area. Each is written to
// the build tree (pictures/); scripts/update-pictures copies two of them
// into docs/.
#include "engine/asset/Assets.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/runtime/WindowSystem.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/data/ELanguage.h"
#include "game/data/SaveSystem.h"
#include "game/menu/MainMenuController.h"
#include "game/services/LanguageFont.h"
#include "game/services/RLM.h"
#include "game/world/LoadingManager.h"
#include "support/EngineHarness.h"
#include "support/MenuWorld.h"
#include "support/PictureChecks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace engine;

namespace {

std::string PicturePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Pixels of the rectangle (or of the picture) for which the test holds.
template <class F>
int Count(const RgbaImage& image, F&& test, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = image.Width();
    if (y1 < 0) y1 = image.Height();
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.Height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.Width()); ++x)
            if (test(image.Pixel(x, y), x, y)) ++n;
    return n;
}

float MeanBrightness(const RgbaImage& image) {
    double sum = 0.0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const uint8_t* p = image.Pixel(x, y);
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    return static_cast<float>(sum / (static_cast<double>(image.Width()) * image.Height()));
}

using test::DistinctColours;

// The start area seen from the follow camera: the ground in the lower third
// is shaded and textured, not a flat colour, and mostly greens and browns,
// not the sky's blue (nor a loading picture's flat hills).
void ExpectTheStartArea(const RgbaImage& picture) {
    const int h = picture.Height();
    EXPECT_GT(DistinctColours(picture, 0, h / 3), 200) << "the ground is not one flat colour";
    const int earthy = Count(picture, [](const uint8_t* p, int, int) { return p[2] < p[1] || p[2] < p[0]; }, 0, 0,
                             picture.Width(), h / 3);
    EXPECT_GT(earthy, picture.Width() * h / 3 / 2);
}

float Brightness(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 3.0f; }

// No hard horizon: down every column of the top fifth of the picture, the
// sky fades into the distant ground without a sudden step. The median
// column's largest step between rows two apart, in levels of 255 (trees and
// roofs against the sky are edges of their own, in fewer columns).
float HorizonStep(const RgbaImage& picture) {
    std::vector<float> steps;
    const int h = picture.Height();
    for (int x = 4; x < picture.Width(); x += 16) {
        float largest = 0.0f;
        for (int y = h * 4 / 5; y + 2 < h; ++y)
            largest = std::max(largest, std::fabs(Brightness(picture.Pixel(x, y)) - Brightness(picture.Pixel(x, y + 2))));
        steps.push_back(largest);
    }
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

// Pixels that the sun's shadows darken: at least a fifth darker with them than without.
int Shadowed(const RgbaImage& with, const RgbaImage& without) {
    return Count(with, [&](const uint8_t* p, int x, int y) {
        return Brightness(p) < 0.8f * Brightness(without.Pixel(x, y));
    });
}

bool Near(const uint8_t* p, const uint8_t* q, int tolerance) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(p[k] - q[k]) > tolerance) return false;
    return true;
}

class WindowPictures : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
        harness = std::make_unique<test::EngineHarness>();
        game::RegisterGameTypes();
        window = SdlWindow::Open("pictures", 1280, 720);
        ASSERT_TRUE(window);
        harness->GetRuntime().AddSystem<WindowSystem>(*window);
    }
    void TearDown() override { harness.reset(); }

    // Added when needed: frames before it cost no drawing.
    void StartDrawing() {
        auto backend = GlRenderBackend::Create();
        ASSERT_TRUE(backend);
        render = &harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    }
    const RgbaImage& Capture() {
        render->CaptureNextFrame();
        harness->Step();
        const RgbaImage* picture = render->LastCapture();
        EXPECT_TRUE(picture);
        static const RgbaImage none;
        return picture ? *picture : none;
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<test::EngineHarness> harness;
    RenderSystem* render = nullptr;
};

} // namespace

// The start-up fades the loading picture in over the screen, loads the menu
// under it and the menu fades it out; the menu's canvas follows the window
// when it is resized.
TEST_F(WindowPictures, LoadingScreenFadesInThenOutOverTheMenuAndCanvasesFollowAResize) {
    StartDrawing();
    ASSERT_TRUE(harness->LoadScene("Boot").IsValid());
    auto* panel = GameObject::Find("Game/Loading/Panel")->GetComponent<ElementGroup>();
    ASSERT_NE(panel, nullptr);
    auto* loading = Object::FindObjectOfType<game::LoadingManager>();
    ASSERT_NE(loading, nullptr);

    // Nothing but the cleared screen before the fade; a blend of both half way; the picture at the end.
    const RgbaImage empty = Capture();
    const float emptyMean = MeanBrightness(empty);
    ASSERT_TRUE(harness->StepUntil([&] { return panel->Alpha() >= 0.4f; }, 100));
    const RgbaImage half = Capture();
    const float halfAlpha = panel->Alpha();
    ASSERT_TRUE(harness->StepUntil([&] { return panel->Alpha() >= 1.0f; }, 100));
    const RgbaImage& full = Capture();
    full.SavePng(PicturePath("loading.png"));
    EXPECT_GT(DistinctColours(full, 0, full.Height()), 30);
    EXPECT_LT(Count(full, [&](const uint8_t* p, int, int) { return Near(p, empty.Pixel(0, 0), 4); }),
              full.Width() * full.Height() / 20)
        << "the picture covers the screen";
    const float fullMean = MeanBrightness(full);
    // The group's alpha reaches each element: the dark panel over the screen, the picture over both.
    const float a = halfAlpha, panelBrightness = 0.05f * 255.0f;
    EXPECT_NEAR(MeanBrightness(half), (1 - a) * ((1 - a) * emptyMean + a * panelBrightness) + a * fullMean, 3.0f);

    // The menu: its main page over the garage once the screen has faded out,
    // the big orange garage button on the left.
    ASSERT_TRUE(harness->StepUntil(
        [&] { return SceneManager::GetActiveScene().Name() == "Menu" && loading->IsHidden(); }, 600));
    const RgbaImage& menu = Capture();
    menu.SavePng(PicturePath("menu.png"));
    auto orange = [](const uint8_t* p, int, int) { return p[0] > 200 && p[1] > 90 && p[1] < 190 && p[2] < 90; };
    // The button spans 110..750 x 420..570 of the 1920x1080 layout.
    EXPECT_GT(Count(menu, orange, 80, 290, 490, 370), 20000);
    EXPECT_GT(DistinctColours(menu, 0, menu.Height()), 200) << "the showroom is drawn behind the page";

    // A resize by the window system: the canvas fills the new size and the
    // button keeps its place at the left, scaled with the screen.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 600);
    ASSERT_TRUE(harness->StepUntil([] { return Screen::Width() == 800 && Screen::Height() == 600; }, 60));
    const RgbaImage& resized = Capture();
    ASSERT_EQ(resized.Width(), 800);
    auto* canvas = GameObject::Find("MenuCanvas")->GetComponent<Canvas>();
    const Rect root = canvas->GetRectTransform().ScreenRect();
    EXPECT_EQ(root, Rect(0, 0, 800, 600));
    // The button scaled with the screen: 110..750 x 420..570 of 1920x1080
    // is about 48..333 x 233..317 of 800x600.
    EXPECT_GT(Count(resized, orange, 60, 245, 320, 305), 6000);
}

// The garage with each of the five cars on the stand: the car is drawn in
// the middle of the screen (many colours where the showroom behind is plain)
// and the panel names it.
TEST_F(WindowPictures, TheGarageWithEachCar) {
    game::GameWorld* world = testsupport::PrepareMenuWorld();
    world->currentGameData->CurrentPlayerLevel = 3;
    ASSERT_TRUE(harness->LoadScene("Menu").IsValid());
    auto* menu = Object::FindObjectOfType<game::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    menu->OpenGarage();
    StartDrawing();
    for (size_t i = 0; i < world->gameConfig->cars.size(); ++i) {
        world->currentGameData->SelectedVehicleIndex = static_cast<int>(i);
        menu->ShowVehicle();
        ASSERT_TRUE(harness->StepUntil([&] { return !menu->isShowingVehicle && menu->lastShownVehicleIndex == static_cast<int>(i); }, 600));
        harness->StepSeconds(1.0);
        const std::string id = game::ToString(world->gameConfig->cars[i].CarID);
        SCOPED_TRACE(id);
        const RgbaImage& picture = Capture();
        picture.SavePng(PicturePath("garage-" + id + ".png"));
        const int w = picture.Width(), h = picture.Height();
        EXPECT_GT(DistinctColours(picture, h / 4, h * 3 / 4, w / 2, w * 7 / 8), 400) << "the car stands in the middle";
        EXPECT_EQ(menu->CarSelect()->carSelectStatsPanel->txtCarName->Text(), game::RLM::Translate(world->gameConfig->cars[i].name));
    }
}

// The settings page in a right-to-left language and the language page in a
// CJK one, in the language's own font: every label has its glyphs.
TEST_F(WindowPictures, TheSettingsAndLanguagePagesInTwoScripts) {
    testsupport::PrepareMenuWorld();
    ASSERT_TRUE(harness->LoadScene("Menu").IsValid());
    auto* menu = Object::FindObjectOfType<game::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    StartDrawing();
    harness->Step(2);
    struct Page {
        game::ELanguage language;
        bool settings;
        const char* file;
    };
    for (const Page& page : {Page{game::ELanguage::Urdu, true, "settings-urdu.png"}, Page{game::ELanguage::Korean, false, "language-korean.png"}}) {
        menu->localizationPageComponents->SelectCountry(page.language);
        if (page.settings)
            menu->ToggleSettingsPanel();
        else
            menu->ToggleLocalizationPanel();
        harness->StepSeconds(0.5);
        const RgbaImage& picture = Capture();
        picture.SavePng(PicturePath(page.file));
        SCOPED_TRACE(page.file);
        engine::GameObject* shown = page.settings ? menu->menuComponents->settingsPage.Get()
                                                  : menu->localizationPageComponents->localizationsPage.Get();
        for (Label* label : shown->GetComponentsInChildren<Label>()) EXPECT_EQ(label->Layout().missingGlyphs, 0) << label->Text();
        EXPECT_GT(DistinctColours(picture, 0, picture.Height()), 100);
        if (page.settings)
            menu->ToggleSettingsPanel();
        else
            menu->ToggleLocalizationPanel();
        harness->StepSeconds(0.5);
    }
}

// A line in each of the fifteen languages, from the game's own tables, each
// in the font the game picks for it: every line's glyphs are on screen in its
// own rectangle, and nothing is drawn anywhere else.
TEST_F(WindowPictures, ALabelInEachLanguageShowsItsGlyphs) {
    StartDrawing();
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(world->gameConfig, nullptr);
    game::RLM::Init(game::ELanguage::English);

    Canvas* canvas = GameObject::Create("Languages")->AddComponent<Canvas>();
    constexpr float LineHeight = 46.0f;
    std::vector<Label*> labels;
    for (int language = 0; language < game::ELanguageCount; ++language) {
        game::RLM::ChangeLanguageAndNotify(language);
        GameObject* line = GameObject::Create("Line");
        line->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rect = line->AddComponent<RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({20, -10 - LineHeight * static_cast<float>(language)});
        rect->SetSizeDelta({1240, LineHeight});
        Label* label = line->AddComponent<Label>();
        label->SetFontSize(26);
        label->SetVerticalAlignment(VerticalAlign::Middle);
        label->SetText(game::ToString(static_cast<game::ELanguage>(language)) + ": " +
                       game::RLM::Translate("ui_garage") + " \u00b7 " +
                       game::RLM::Translate("loading_terrain"));
        std::string remembered;
        game::LanguageFont::Apply(*label, remembered);
        labels.push_back(label);
    }
    const RgbaImage& picture = Capture();
    picture.SavePng(PicturePath("languages.png"));

    const uint8_t* background = picture.Pixel(picture.Width() - 1, 0);
    auto ink = [&](const uint8_t* p, int, int) { return !Near(p, background, 40); };
    int inked = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i]->Text());
        EXPECT_EQ(labels[i]->Layout().missingGlyphs, 0);
        const Rect r = labels[i]->GetRectTransform().ScreenRect();
        const int n = Count(picture, ink, static_cast<int>(r.XMin()), static_cast<int>(r.YMin()),
                            static_cast<int>(r.XMax()), static_cast<int>(r.YMax()));
        EXPECT_GT(n, 800);
        inked += n;
    }
    EXPECT_EQ(Count(picture, ink), inked) << "ink outside the lines";
}

// The generated world scene, streamed around the follow camera over the
// start base: sky above, terrain below that is shaded and textured, not a
// flat colour.
TEST_F(WindowPictures, TheStartAreaOfTheWorld) {
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(world->gameConfig, nullptr);
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    ASSERT_TRUE(harness->LoadScene("GameWorld").IsValid());
    auto* host = Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return host->allControllersInitialized; }, 1200));
    // The car is in and the follow camera has flown down behind it.
    ASSERT_TRUE(harness->StepUntil([&] { return world->IsInitialCarSpawnComplete; }, 1200));
    ASSERT_TRUE(harness->StepUntil([&] { return !game::FrostkarrCameraView::IsStartupAnimationPendingOrPlaying(); }, 600));
    harness->Step(30);
    // The world alone: the HUD over it has pictures of its own (HudPictures).
    if (auto* hud = Object::FindObjectOfType<game::DashboardUIComponents>()) hud->GetGameObject().SetActive(false);

    StartDrawing();
    harness->Step();
    const RgbaImage picture = Capture();
    picture.SavePng(PicturePath("world.png"));
    EXPECT_GT(render->Stats().drawCalls - render->Stats().drawCalls2D, 20);
    EXPECT_GT(render->Stats().shadowDrawCalls, 0);
    ExpectTheStartArea(picture);
    const float horizon = HorizonStep(picture);
    EXPECT_LT(horizon, 24.0f) << "a hard horizon";

    // The lowest quality: no shadows, the same place otherwise. The sun's
    // shadows darken the ground beside the trees, rocks and buildings.
    Application::SetQualityLevel(0);
    harness->Step();
    const RgbaImage low = Capture();
    low.SavePng(PicturePath("world-low.png"));
    Application::SetQualityLevel(2);
    EXPECT_EQ(render->Stats().shadowDrawCalls, 0);
    ExpectTheStartArea(low);
    EXPECT_LT(HorizonStep(low), 24.0f) << "a hard horizon at the lowest quality";
    const int shadowed = Shadowed(picture, low);
    EXPECT_GT(shadowed, picture.Width() * picture.Height() / 1000) << "no shadows";
    // ... and only beside things: most of the ground is as lit as before.
    EXPECT_LT(shadowed, picture.Width() * picture.Height() / 5);
    std::printf("horizon step %.1f, shadowed pixels %d\n", horizon, shadowed);
}

// The world written by the program (offroad --scene GameWorld --screenshot):
// set OFFROAD_PICTURE to its path. The loading screen has gone and the
// start area shows.
TEST(WindowPicture, TheWorldWrittenByTheProgram) {
    const char* path = std::getenv("OFFROAD_PICTURE");
    if (!path) GTEST_SKIP() << "set OFFROAD_PICTURE to a PNG written by offroad --scene GameWorld --screenshot";
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Texture2D texture;
    std::string error;
    ASSERT_TRUE(texture.LoadImage(bytes, &error)) << error;
    ASSERT_EQ(texture.Width(), 1280);
    // Same layout: four bytes a texel, rows bottom first.
    RgbaImage picture(texture.Width(), texture.Height());
    std::copy(texture.Data().begin(), texture.Data().end(), picture.Pixel(0, 0));
    ExpectTheStartArea(picture);
}
