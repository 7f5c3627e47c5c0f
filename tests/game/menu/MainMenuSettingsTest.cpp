// The menu's settings and language pages, built from the real menu scene,
// and the rules they share with the pause menu.
#include "engine/asset/Assets.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/data/SettingsTable.h"
#include "game/menu/MainMenuController.h"
#include "game/services/RLM.h"
#include "game/services/SettingsRules.h"
#include "support/EngineHarness.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::LogCapture;
using engine::LogLevel;
using game::GameWorld;
using game::MainMenuController;
using game::SettingsRules;

namespace {

// Holds a running menu for one test. The harness is the first member, so it exists before the
// world is prepared and goes last. Passing false puts off the scene load, which lets a test change
// the saved game before the menu reads it.
struct SettingsFixture {
    engine::test::EngineHarness harness;
    GameWorld* world = nullptr;
    MainMenuController* menu = nullptr;

    explicit SettingsFixture(bool load = true) {
        game::RegisterGameTypes();
        world = testsupport::PrepareMenuWorld();
        if (load) Load();
    }
    // Separate from the constructor because the ASSERT macros return from the function and so need
    // one that returns void.
    void Load() {
        ASSERT_TRUE(harness.LoadScene("Menu").IsValid());
        menu = engine::Object::FindObjectOfType<MainMenuController>();
        ASSERT_NE(menu, nullptr);
        harness.Step(2);
    }
    game::MainMenuUIComponents& Ui() { return *menu->menuComponents; }
    // Reads the save afresh. The world's currentGameData is the live copy, so comparing the two
    // tells a changed value from a written one.
    game::GameData Saved() { return game::SaveSystem::Load(world->gameConfig.get()); }
};

} // namespace

TEST(MainMenuSettings, TheControlsAreFoundByNameAndThePauseMenusOwnAreHidden) {
    SettingsFixture f;
    game::MainMenuUIComponents& ui = f.Ui();
    EXPECT_TRUE(ui.btn_LowGraphics && ui.btn_MediumGraphics && ui.btn_UltraGraphics && ui.btn_30FPS && ui.btn_60FPS);
    EXPECT_TRUE(ui.btn_TogglePostProcessing && ui.btn_ToggleSounds && ui.btn_ToggleMusic && ui.btn_ToggleVibration);
    EXPECT_TRUE(ui.slider_VolumeMusic && ui.slider_ResolutionScale && ui.txt_CameraSensitivity);
    // Pause-menu buttons that a copied page may hold are switched off.
    engine::GameObject* close = engine::GameObject::Create("btn_CloseMenu");
    close->GetTransform().SetParent(&ui.settingsPage->GetTransform(), false);
    close->AddComponent<game::MyButton>();
    // Called again by hand because the button was added after the scene had loaded.
    f.menu->ConfigureSettingsPanelForSharedPauseMenu();
    EXPECT_FALSE(close->ActiveSelf());

    // Listeners authored on a slider are replaced by the page's own.
    int stray = 0;
    ui.slider_VolumeMusic->OnValueChanged().Subscribe([&](float) { ++stray; });
    // The stray listener must be subscribed before this call, since binding is what drops it.
    // Setting the slider then reaches the world's volume but leaves stray at 0.
    f.menu->BindSharedPauseMenuSettingsControls();
    ui.slider_VolumeMusic->SetValue(0.2f);
    EXPECT_EQ(stray, 0);
    EXPECT_FLOAT_EQ(f.world->volumeMusic, 0.2f);
}

TEST(MainMenuSettings, AVolumeIsWrittenWhenThePageClosesNotOnEveryStep) {
    SettingsFixture f;
    f.menu->ToggleSettingsPanel();
    f.harness.StepSeconds(0.3);
    ASSERT_TRUE(f.Ui().settingsPage->ActiveSelf());
    for (float v : {0.3f, 0.35f, 0.4f}) f.Ui().slider_VolumeMusic->SetValue(v);
    // The live copy follows each slider step at once, while the save still holds the old volume.
    EXPECT_FLOAT_EQ(f.world->currentGameData->VolumeMusic, 0.4f);
    EXPECT_NE(f.Saved().VolumeMusic, 0.4f);
    f.menu->ToggleSettingsPanel();
    // The write happens inside the closing call itself. The page goes inactive only after the wait
    // that follows.
    EXPECT_FLOAT_EQ(f.Saved().VolumeMusic, 0.4f);
    f.harness.StepSeconds(0.3);
    EXPECT_FALSE(f.Ui().settingsPage->ActiveSelf());
}

TEST(MainMenuSettings, SavedValuesAreLoadedAndBadOnesFallBack) {
    {
        // Each case has its own scope, so the first harness and menu are gone before the second
        // are built.
        SettingsFixture f(false);
        f.world->currentGameData->TargetFPS = 60;
        f.world->currentGameData->QualityGraphics = 7;
        f.Load();
        EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
        EXPECT_FALSE(game::SettingsTable::HasKey(SettingsRules::TargetFPSKey)) << "loading writes no frame rate";
        EXPECT_EQ(f.world->currentGameData->QualityGraphics, 2);
        // Unlike the frame rate, the corrected quality is stored during loading: 7 is out of range
        // and becomes 2.
        EXPECT_EQ(game::SettingsTable::GetInt(SettingsRules::QualityGraphicsKey, 0), 2);
    }
    {
        SettingsFixture f(false);
        f.world->currentGameData->TargetFPS = 45;
        f.Load();
        // 45 is not one of the offered rates, so loading falls back to 30.
        EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
        LogCapture log;
        f.menu->SetQualityGraphics(0, true);
        EXPECT_TRUE(log.Has(LogLevel::Error, "Error: Graphics Quality Level 0 is outside the acceptable limits."));
        f.menu->MenuSetTargetFPS(45, true);
        // A bad rate asked for later changes nothing either, while 60 below is applied to both the
        // table and the saved game.
        EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
        f.menu->MenuSetTargetFPS(60, true);
        EXPECT_EQ(game::SettingsTable::GetInt(SettingsRules::TargetFPSKey, 0), 60);
        EXPECT_EQ(f.world->currentGameData->TargetFPS, 60);
    }
}

TEST(MainMenuSettings, PostProcessingFollowsTheSavedGameAndIsStoredOnToggle) {
    SettingsFixture f(false);
    f.world->currentGameData->PostProcessingEnabled = false;
    f.Load();
    EXPECT_FALSE(f.menu->isPostProcessingEnabled);
    f.menu->TogglePostProcessing();
    EXPECT_TRUE(f.menu->isPostProcessingEnabled);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(game::SettingsTable::GetInt(SettingsRules::PostProcessingEnabledPrefsKey, -1), 1);
    // A toggle reaches the save at once, without waiting for the page to close as a volume does.
    EXPECT_TRUE(f.Saved().PostProcessingEnabled);
}

TEST(MainMenuSettings, TheSteeringModeAndTheSwitchesAreStored) {
    SettingsFixture f;
    engine::Label* label = f.Ui().btn_ToggleSteeringMode->GetComponentInChildren<engine::Label>(true);
    EXPECT_EQ(label->Text(), game::RLM::Translate("ui_toggle_arrows"));
    f.menu->MenuToggleSteeringMode();
    EXPECT_EQ(engine::Preferences::GetInt(SettingsRules::ArrowSteeringPrefKey, 0), 1);
    // The label names the mode the next press leads to: with arrows on, it offers the steering
    // wheel.
    EXPECT_EQ(label->Text(), game::RLM::Translate("ui_toggle_steering_wheel"));
    f.menu->MenuToggleMusic();
    // The music switch lives in the world and in the saved game, and both have to change together.
    EXPECT_FALSE(f.world->musicEnabled);
    EXPECT_FALSE(f.world->currentGameData->MusicEnabled);
    f.menu->MenuToggleVibration();
    // Vibration is stored the other way round, so switching it off sets the flag to true.
    EXPECT_TRUE(f.world->currentGameData->VibrationDisabled);
}

TEST(MainMenuSettings, CameraSensitivityScalesTheAuthoredValuesWithoutCompounding) {
    SettingsFixture f;
    game::TPSCameraSettings& tps = *f.world->gameConfig->tpsCameraSettings;
    // The bases keep the authored values, and the slider scales those, not the current setting.
    // Scaling the current one would leave 1.5 * yaw after going back to 1.0.
    const float yaw = SettingsRules::Bases().tpsYaw;
    // With a base of zero every scale would give the same result and the checks would prove
    // nothing.
    ASSERT_GT(yaw, 0.0f);
    f.Ui().slider_CameraSensitivity->SetValue(1.5f);
    EXPECT_FLOAT_EQ(tps.yawSensitivity, 1.5f * yaw);
    EXPECT_EQ(f.Ui().txt_CameraSensitivity->Text(), "Camera sensitivity: 150%");
    f.Ui().slider_CameraSensitivity->SetValue(1.0f);
    EXPECT_FLOAT_EQ(tps.yawSensitivity, yaw);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(SettingsRules::CameraSensitivityPrefKey, 0), 1.0f);
}

TEST(MainMenuSettings, ResolutionScaleLabels) {
    struct Case {
        float scale;
        int dw, dh, sw, sh;
        bool current;
        const char* text;
    };
    // Each side is scaled and then held to at least 640 by 360: 0.3 of 1920x1080 is 576x324 and
    // shows as 640x360. The sides are raised separately, so 540x1200 becomes 640x1200. When the
    // first pair of sizes is zero, the second is used. Pixels are rounded, 853.75 to 854, while
    // 62.5 percent shows as 62.
    const Case cases[] = {
        {0.75f, 1920, 1080, 1920, 1080, true, "Resolution Scale: 75%  (approx 1440x810, current 1920x1080)"},
        {0.3f, 1920, 1080, 1920, 1080, true, "Resolution Scale: 30%  (approx 640x360, current 1920x1080)"},
        {0.5f, 0, 0, 1080, 2400, false, "Resolution Scale: 50%  (approx 640x1200)"},
        {0.625f, 1366, 768, 1366, 768, false, "Resolution Scale: 62%  (approx 854x480)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsRules::ResolutionScaleLabel(c.scale, c.dw, c.dh, c.sw, c.sh, c.current), c.text);
}

TEST(MainMenuSettings, OpeningTheSettingsClosesTheLanguagePage) {
    SettingsFixture f;
    f.menu->ToggleLocalizationPanel();
    f.harness.StepSeconds(0.3);
    game::LocalizationPageComponents& page = *f.menu->localizationPageComponents;
    // Makes sure the language page was really open; otherwise finding it closed later would mean
    // nothing.
    ASSERT_TRUE(page.localizationsPage->ActiveSelf());
    f.menu->ToggleSettingsPanel();
    f.harness.StepSeconds(0.3);
    EXPECT_FALSE(page.localizationsPage->ActiveSelf());
    EXPECT_TRUE(f.Ui().settingsPage->ActiveSelf());
}

TEST(MainMenuSettings, PickingALanguageSavesItSwitchesTextsAndFonts) {
    SettingsFixture f;
    game::LocalizationPageComponents& page = *f.menu->localizationPageComponents;
    std::vector<int32_t> heard;
    // The event is shared by the whole program and the listener holds a reference to a local
    // vector, so it must be unsubscribed before the test ends.
    const auto token = game::RLM::OnUpdateAllTexts.Subscribe([&](int32_t i) { heard.push_back(i); });
    page.SelectCountry(game::ELanguage::Korean);
    // One pick raises the event exactly once, with Korean's index 5.
    EXPECT_EQ(heard, std::vector<int32_t>{5});
    EXPECT_EQ(f.Saved().GameLanguage, game::ELanguage::Korean);
    const std::string korean = f.world->gameConfig->koreanFont;
    // An empty map would let both font loops pass without checking a single label.
    ASSERT_FALSE(f.menu->_originalFontsByText.empty());
    for (const auto& [label, original] : f.menu->_originalFontsByText) {
        if (label) {
            EXPECT_EQ(label->Font(), korean);
        }
    }
    // Compares two yes-or-no answers: the picked country must be plain white and every other one
    // must not be.
    for (const auto& country : page.countries)
        EXPECT_EQ(country->img->GetColor() == engine::Color(1, 1, 1, 1), country->countryName == game::ELanguage::Korean);

    EXPECT_EQ(f.Ui().btn_ToggleSteeringMode->GetComponentInChildren<engine::Label>(true)->Text(),
              game::RLM::Translate("ui_toggle_arrows"))
        << "the steering label follows the language";
    page.SelectCountry(game::ELanguage::English);
    for (const auto& [label, original] : f.menu->_originalFontsByText) {
        if (label) {
            // Each label gets back its own remembered font, not one shared by all.
            EXPECT_EQ(label->Font(), original);
        }
    }

    LogCapture log;
    page.SelectCountry(static_cast<game::ELanguage>(99));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Error!! Failed to convert to language index: 99"));
    // The unknown language is logged and refused, so the earlier choice of English stays.
    EXPECT_EQ(f.world->currentGameData->GameLanguage, game::ELanguage::English);
    game::RLM::OnUpdateAllTexts.Unsubscribe(token);
}
