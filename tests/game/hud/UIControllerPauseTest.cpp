// The pause menu built from the world scene's generated HUD tree, pressed
// through the event system as a player's mouse would: opening and closing
// with the game time, the saved settings it loads, the switches and volumes
// it stores, and leaving for the garage.
#include "engine/asset/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/Vibration.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSound.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/PlayerConfig.h"
#include "game/data/SaveSystem.h"
#include "game/data/SettingsTable.h"
#include "game/hud/UIController.h"
#include "game/menu/LocalizationPageComponents.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/vehicles/CarView.h"
#include "game/world/LoadingManager.h"
#include "support/HudScene.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/HudScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

using namespace engine;
using game::GameWorld;
using game::UIController;

namespace {

using testsupport::HudDriver;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PauseFixture {
    test::EngineHarness harness;
    GameWorld* world = nullptr;
    game::DashboardUIComponents* ui = nullptr;
    game::CarView* car = nullptr;
    HudDriver* driver = nullptr;
    std::unique_ptr<UIController> hud;

    // prepare runs on the fresh saved game before the HUD loads its settings.
    explicit PauseFixture(const std::function<void(game::GameData&)>& prepare = {}) {
        game::RegisterGameTypes();
        game::RLM::Init(game::ELanguage::English);
        world = GameWorld::GetOrMake();
        world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
        world->playerConfig = std::make_shared<game::PlayerConfig>();
        world->playerConfig->ExperienceLevelTable = {100, 200, 300};
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        world->IsInitialCarSpawnComplete = true;
        if (prepare) prepare(*world->currentGameData);

        testsupport::LoadHudScene(harness);
        ui = Object::FindObjectOfType<game::DashboardUIComponents>(true);

        GameObject* body = GameObject::Create("Car");
        body->AddComponent<Rigidbody>()->SetUseGravity(false);
        auto* vehicle = body->AddComponent<vehicle::VehicleController>();
        car = body->AddComponent<game::CarView>();
        car->carController = vehicle;
        car->engineSound = body->AddComponent<vehicle::VehicleSound>();
        car->isPlayerInside = true;
        world->currentCarView = car;
        world->allCarViews.push_back(car);

        hud = std::make_unique<UIController>(ui, Object::FindObjectOfType<game::FPSModeUIComponents>(true),
                                             Object::FindObjectOfType<game::TakeOrderPanelUIComponents>(true));
        hud->Initialize();
        driver = GameObject::Create("HUD driver")->AddComponent<HudDriver>();
        driver->hud = hud.get();
        harness.Step(25); // the HUD fades in
    }
    ~PauseFixture() { Release(); }
    void Release() {
        if (!hud) return;
        driver->hud = nullptr;
        hud->Dispose();
        hud.reset();
    }

    static Vector2 Centre(const Component* c) {
        const Rect r = c->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    void Click(const Component* c) {
        ASSERT_NE(c, nullptr);
        Input::State().SetMousePosition(Centre(c));
        Input::State().SetMouseButton(0, true);
        harness.Step(1);
        Input::State().SetMouseButton(0, false);
        harness.Step(1);
    }
    void OpenMenu() {
        Click(ui->btn_OpenMenu.Get());
        harness.Step(10);
    }
    std::string SavedGame() const { return ReadFile(game::SaveSystem::SavePath()); }
};

} // namespace

// The pause button stops the game time and fades the menu in; Continue
// closes it (the language page with it) and gives the time back.
TEST(PauseMenu, OpensWithTheGameTimeStoppedAndClosesWithTheLanguagePage) {
    PauseFixture f;
    GameObject* panel = f.ui->pauseMenuPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    f.OpenMenu();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(f.hud->IsMenuOpen());
    EXPECT_EQ(Time::TimeScale(), 0.0f);

    game::LocalizationPageComponents* language = f.ui->localizationPageComponents.Get();
    ASSERT_NE(language, nullptr);
    f.Click(language->btn_openLocalizationsPage.Get());
    f.harness.Step(10);
    EXPECT_TRUE(language->localizationsPage->ActiveSelf());
    // The page lays out on three frames, then lets its handle go.
    EXPECT_FALSE(f.hud->PauseLocalizationLayoutRefreshRunning());
    f.Click(language->btn_closeLocalizationsPage.Get());
    f.harness.Step(10);
    EXPECT_FALSE(language->localizationsPage->ActiveSelf());

    f.Click(language->btn_openLocalizationsPage.Get());
    f.harness.Step(10);
    f.hud->ToggleMenu(); // the page covers the menu's own buttons
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    f.harness.Step(10); // the fades of 0.25 s and 0.2 s run on unscaled time
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(language->localizationsPage->ActiveSelf());
    EXPECT_FALSE(f.hud->IsMenuOpen());

    // A world that goes while paused gives the time back.
    f.OpenMenu();
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    f.Release();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// Saved values out of range fall back; post-processing switched off in the
// saved game stays off when the settings table has no word on it.
TEST(PauseMenu, LoadsTheSavedSettingsWithTheirFallbacks) {
    struct Case {
        const char* name;
        int32_t quality, fps;
        bool postProcessing;
        int tablePostProcessing; // -1: no key in the table
        int32_t wantQuality, wantFps;
        bool wantPostProcessing;
    } cases[] = {
        {"quality 0, fps 45", 0, 45, true, -1, 2, 30, true},
        {"quality 7", 7, 60, true, -1, 2, 60, true},
        {"off in the saved game, no key", 3, 30, false, -1, 3, 30, false},
        {"off in the saved game, table on", 1, 30, false, 1, 1, 30, true},
        {"on in the saved game, table off", 1, 30, true, 0, 1, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseFixture f([&](game::GameData& data) {
            data.QualityGraphics = c.quality;
            data.TargetFPS = c.fps;
            data.PostProcessingEnabled = c.postProcessing;
            game::SettingsTable::DeleteAll();
            if (c.tablePostProcessing >= 0) game::SettingsTable::SetInt("PostProcessingEnabled", c.tablePostProcessing, 1);
        });
        EXPECT_EQ(f.world->currentGameData->QualityGraphics, c.wantQuality);
        EXPECT_EQ(f.world->currentGameData->TargetFPS, c.wantFps);
        EXPECT_EQ(Application::TargetFrameRate(), c.wantFps);
        EXPECT_EQ(f.hud->IsPostProcessDisabled(), !c.wantPostProcessing);
        EXPECT_EQ(Application::PostProcessing(), c.wantPostProcessing);
    }
}

// Quality, frame rate and post-processing go to the saved game and the
// settings table; the selected button is white, the others grey.
TEST(PauseMenu, QualityFrameRateAndEffectsAreStoredAndShown) {
    PauseFixture f;
    int raised = 0;
    f.world->OnGraphicsQualityChanged.Subscribe([&](int32_t level) { raised = level; });
    f.OpenMenu();
    f.Click(f.ui->btn_UltraGraphics.Get());
    f.Click(f.ui->btn_60FPS.Get());
    f.Click(f.ui->btn_togglePostProcessing.Get());
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(game::SettingsTable::GetInt("QualityGraphics", 0), 3);
    EXPECT_EQ(game::SettingsTable::GetInt("TargetFPS", 0), 60);
    EXPECT_EQ(game::SettingsTable::GetInt("PostProcessingEnabled", 1), 0);
    const std::string saved = f.SavedGame();
    EXPECT_NE(saved.find("\"QualityGraphics\": 3"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"TargetFPS\": 60"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"PostProcessingEnabled\": false"), std::string::npos) << saved;
    EXPECT_EQ(f.ui->btn_UltraGraphics->GetComponent<Image>()->GetColor(), Color(1, 1, 1, 1));
    EXPECT_EQ(f.ui->btn_LowGraphics->GetComponent<Image>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(f.ui->btn_30FPS->GetComponent<Image>()->GetColor(), f.world->gameConfig->FpsButtonInactiveColor);
    EXPECT_FALSE(Application::PostProcessing());

    LogCapture log;
    f.hud->SetQualityGraphics(4, true);
    f.hud->SetTargetFPS(45, true);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Graphics Quality Level 4 is invalid."));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Target FPS 45 is invalid. Use 30 or 60."));
    EXPECT_EQ(f.world->currentGameData->QualityGraphics, 3);
    EXPECT_EQ(f.world->currentGameData->TargetFPS, 60);
}

// Dragging a volume slider across changes the volume at every step but
// writes the saved game only a few times, and its last value once let go.
TEST(PauseMenu, AVolumeDragWritesTheSavedGameWhenItEnds) {
    PauseFixture f;
    f.OpenMenu();
    Slider* slider = f.ui->slider_VolumeSFX.Get();
    const Rect track = slider->GetComponent<RectTransform>()->ScreenRect();
    const float y = track.y + track.height * 0.5f;
    std::string last = f.SavedGame();
    int writes = 0, changes = 0;
    float lastVolume = f.world->volumeSFX;
    auto frame = [&] {
        f.harness.Step(1);
        const std::string now = f.SavedGame();
        if (now != last) ++writes;
        last = now;
        if (f.world->volumeSFX != lastVolume) ++changes;
        lastVolume = f.world->volumeSFX;
    };
    Input::State().SetMousePosition({track.x + 2, y});
    Input::State().SetMouseButton(0, true);
    frame();
    for (int i = 1; i <= 20; ++i) {
        Input::State().SetMousePosition({track.x + 2 + (track.width - 4) * (0.5f + 0.025f * i), y});
        frame();
    }
    EXPECT_GE(changes, 15);
    EXPECT_LE(writes, 2) << "a save per step of the drag";
    EXPECT_TRUE(f.hud->VolumeSavePending());
    Input::State().SetMouseButton(0, false);
    frame();
    frame();
    EXPECT_FALSE(f.hud->VolumeSavePending());
    EXPECT_NEAR(f.world->volumeSFX, 1.0f, 0.02f);
    EXPECT_EQ(f.world->currentGameData->VolumeSFX, f.world->volumeSFX);
    EXPECT_EQ(nlohmann::json::parse(last)["VolumeSFX"].get<float>(), f.world->volumeSFX) << last;
    EXPECT_EQ(f.car->engineSound->masterVolume, f.world->volumeSFX);
}

// Sounds off silences every car's engine whatever the effects volume;
// vibration turned on pulses once, turned off does not.
TEST(PauseMenu, SwitchesAreStoredAndTakeEffect) {
    PauseFixture f;
    f.OpenMenu();
    f.Click(f.ui->btn_ToggleSounds.Get());
    EXPECT_FALSE(f.world->soundsEnabled);
    EXPECT_EQ(f.car->engineSound->masterVolume, 0.0f);
    f.hud->OnVolumeSFXChanged(0.9f);
    EXPECT_EQ(f.car->engineSound->masterVolume, 0.0f);
    EXPECT_EQ(f.ui->btn_ToggleSounds->GetComponent<Image>()->GetSprite().Name(), "hud/icon_sound_off");
    f.Click(f.ui->btn_ToggleMusic.Get());
    EXPECT_FALSE(f.world->musicEnabled);

    const int pulses = Vibration::PulseCount();
    f.Click(f.ui->btn_ToggleVibration.Get());
    EXPECT_TRUE(f.world->vibrationDisabled);
    EXPECT_EQ(Vibration::PulseCount(), pulses);
    f.Click(f.ui->btn_ToggleVibration.Get());
    EXPECT_FALSE(f.world->vibrationDisabled);
    EXPECT_EQ(Vibration::PulseCount(), pulses + 1);

    const std::string saved = f.SavedGame();
    EXPECT_NE(saved.find("\"SoundsEnabled\": false"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"MusicEnabled\": false"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"VibrationDisabled\": false"), std::string::npos) << saved;
}

// The steering toggle swaps the wheel for the arrows, stores the choice and
// names the mode a press switches to.
TEST(PauseMenu, TheSteeringModeIsStoredAndTheLabelNamesTheOtherMode) {
    PauseFixture f;
    Label* label = f.ui->btn_ToggleSteeringMode->GetComponentInChildren<Label>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), game::RLM::Translate("ui_toggle_arrows"));
    f.OpenMenu();
    f.Click(f.ui->btn_ToggleSteeringMode.Get());
    EXPECT_TRUE(f.hud->UseArrowSteering());
    EXPECT_EQ(Preferences::GetInt("Settings_UseArrowSteering", 0), 1);
    EXPECT_EQ(label->Text(), game::RLM::Translate("ui_toggle_steering_wheel"));
    EXPECT_FALSE(f.ui->steeringWheel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.ui->btn_SteerLeft->GetGameObject().ActiveSelf());
}

// 1.5 and back to 1 gives the authored sensitivities again, and a second
// visit of the world does not scale them twice.
TEST(PauseMenu, CameraSensitivityScalesTheAuthoredValuesOnce) {
    float authoredYaw = 0, authoredFps = 0;
    {
        PauseFixture f;
        authoredYaw = f.world->gameConfig->tpsCameraSettings->yawSensitivity;
        authoredFps = f.world->gameConfig->fpsInCarYawSensitivity;
        f.ui->slider_CameraSensitivity->SetValue(1.5f);
        EXPECT_FLOAT_EQ(f.world->gameConfig->tpsCameraSettings->yawSensitivity, 1.5f * authoredYaw);
        EXPECT_EQ(f.ui->txt_CameraSensitivity->Text(), "Camera sensitivity: 150%");
        f.ui->slider_CameraSensitivity->SetValue(1.0f);
        EXPECT_FLOAT_EQ(f.world->gameConfig->tpsCameraSettings->yawSensitivity, authoredYaw);
        f.ui->slider_CameraSensitivity->SetValue(1.5f);
        // The same configuration record enters the world again.
        auto config = f.world->gameConfig;
        f.Release();
        std::unique_ptr<UIController> again = std::make_unique<UIController>(f.ui, nullptr, nullptr);
        again->Initialize();
        EXPECT_FLOAT_EQ(config->tpsCameraSettings->yawSensitivity, 1.5f * authoredYaw);
        EXPECT_FLOAT_EQ(config->fpsInCarYawSensitivity, 1.5f * authoredFps);
        again->Dispose();
    }
}

// Leaving for the garage gives the time back, saves every car where it
// stands, empties the car list and loads the menu, which opens the garage.
TEST(PauseMenu, BackToTheGarageSavesEveryCarAndLoadsTheMenu) {
    PauseFixture f([](game::GameData& data) { data.TutorialPassed = true; });
    f.harness.DefineScene("Menu", [](Scene) {});
    f.world->LoadingManager = GameObject::Create("Loading")->AddComponent<game::LoadingManager>();
    f.car->GetTransform().SetPosition({12, 3, -40});
    f.OpenMenu();
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    // Called straight (the script of docs/ presses the button): the menu
    // scene replaces the HUD at the end of the frame that presses it.
    f.hud->QuitToGarage();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(f.world->currentGameState, game::eGameState::Garage);
    EXPECT_TRUE(f.world->allCarViews.empty());
    const game::VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(f.car->id));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isOutside);
    EXPECT_EQ(record->lastPosition, Vector3(12, 3, -40));
    EXPECT_NE(f.SavedGame().find("\"isOutside\": true"), std::string::npos);
    f.Release();
    ASSERT_TRUE(f.harness.StepUntil([] { return SceneManager::GetActiveScene().Name() == "Menu"; }, 60));
}
