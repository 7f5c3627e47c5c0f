/*
 * Drives the game's start-up object from the first launch to the menu, and calls some of its steps
 * directly: the tutorial restart, the sound settings, the performance settings and the progress
 * reset. Tests built on Startup can write a saved game or change the configuration first, because
 * nothing starts until Run activates the object. Outcomes are read from the world, from the save
 * file on disk and from the engine's settings. The tests that go through MainLoop::Run start the
 * whole program on a temporary data folder and judge it by its exit code, log and files.
 */
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/JsonSerializer.h"
#include "engine/time/Time.h"
#include "engine/ui/ElementGroup.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/core/GlobalGameInit.h"
#include "game/data/SaveSystem.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "support/EngineHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;
using namespace game;

namespace {

// The first scene's object built in code: the start-up with its services
// and a loading screen; "Menu" is an empty scene.
struct Startup {
    // Declared first so that the engine is up before the constructor body creates objects, and
    // goes down after the other members. The raw pointers below refer to components that belong to
    // their game objects; Startup does not delete them.
    test::EngineHarness harness;
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    std::shared_ptr<PlayerConfig> player = std::make_shared<PlayerConfig>();
    GlobalGameInit* init = nullptr;
    LoadingManager* loading = nullptr;
    ElementGroup* panel = nullptr;

    Startup() {
        config->carsBaseSaves = {VehicleData(ECarID::LadaNiva, true, false, {}, {}, Color::White(), 40.0f)};
        // Ten levels. The repair test relies on this length: a saved level of 12 has to come back
        // as 10.
        player->ExperienceLevelTable = {100, 150, 220, 300, 400, 520, 660, 820, 1000, 1200};
        SceneManager::DefineScene("Menu", [](Scene) { GameObject::Create("Garage"); });

        GameObject* game = GameObject::Create("Game");
        // Components added to an inactive object do not start yet. This leaves time to set every
        // reference below, and lets a test write a save or swap a reference before Run.
        game->SetActive(false);
        init = game->AddComponent<GlobalGameInit>();
        init->gameConfig = AssetRef<GameConfig>("config/GameConfig", config);
        init->playerConfg = AssetRef<PlayerConfig>("config/PlayerConfig", player);
        init->analytics = game->AddComponent<AnalyticsManager>();
        init->analytics->gameConfig = init->gameConfig;
        init->crashReportManager = game->AddComponent<CrashReportManager>();
        init->adsManager = game->AddComponent<AdsManager>();
        init->adsManager->config = init->gameConfig;

        GameObject* screen = GameObject::Create("Loading");
        // As a child of "Game" the loading screen survives a scene load together with its parent,
        // so it can still cover the menu afterwards.
        screen->GetTransform().SetParent(&game->GetTransform());
        loading = screen->AddComponent<LoadingManager>();
        panel = screen->AddComponent<ElementGroup>();
        // Starts fully transparent, so an alpha of 1 later on shows that the fade really ran.
        panel->SetAlpha(0.0f);
        panel->SetBlocksRaycasts(false);
        loading->loadingScreen = panel;
        init->loadingManager = loading;
    }
    // Activation and a single step. Work that waits for time, such as the analytics start and the
    // fade, needs further steps from the test.
    void Run() {
        init->GetGameObject().SetActive(true);
        harness.Step();
    }
    // Reads the file on disk rather than the world, so it shows what a next launch would find. The
    // check is an EXPECT because a function that returns a value cannot use ASSERT.
    static GameData Saved() {
        GameData data;
        EXPECT_TRUE(JsonSerializer::FromText(Files::Read(SaveSystem::SavePath()).text, data));
        return data;
    }
};

} // namespace

TEST(GlobalGameInit, AFirstLaunchSavesANewGameAndGoesToTheMenuBehindTheLoadingScreen) {
    Startup startup;
    LogCapture log;
    startup.Run();

    GameWorld* world = GameWorld::Self;
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->gameConfig, startup.config);
    EXPECT_EQ(world->playerConfig, startup.player);
    EXPECT_EQ(world->LoadingManager.Get(), startup.loading);
    GameData saved = Startup::Saved();
    EXPECT_TRUE(saved.TutorialPassed);
    // Still true right after the start: the flag is cleared only once analytics has been told,
    // which the next steps bring about.
    EXPECT_TRUE(saved.FirstLaunch);
    ASSERT_EQ(saved.Vehicles.size(), 1u);
    EXPECT_FLOAT_EQ(saved.VolumeMusic, 0.5f);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Ads Manager Init end"));
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Application::VSyncCount(), 0);

    // Analytics starts 0.1 s of game time later, told that this is the first launch.
    startup.harness.StepSeconds(0.2);
    // The flag has to change in the file as well as in memory, or the next launch would count as
    // the first again.
    EXPECT_FALSE(Startup::Saved().FirstLaunch);
    EXPECT_FALSE(world->currentGameData->FirstLaunch);
    const std::string events = Files::Read(startup.harness.DataDir() / "analytics.jsonl").text;
    EXPECT_NE(events.find("\"event\":\"game_started\",\"arguments\":{},\"isUpdate\":false"), std::string::npos);

    // The fade (1 s) and the start delay (0.5 s) of real time, then the menu under an opaque screen.
    startup.harness.StepSeconds(1.1);
    // 0.2 + 1.1 = 1.3 s have passed, short of the 1 + 0.5 = 1.5 s needed. The next 0.3 s bring it
    // to 1.6 s, and the menu must be there.
    EXPECT_NE(SceneManager::GetActiveScene().Name(), "Menu");
    startup.harness.StepSeconds(0.3);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_FLOAT_EQ(startup.panel->Alpha(), 1.0f);
    EXPECT_FALSE(startup.loading->IsHidden());
    EXPECT_NE(GameObject::Find("Game"), nullptr) << "kept across the load";
}

TEST(GlobalGameInit, RepairsTheSavedLevelAndLanguage) {
    struct Case {
        int32_t level;
        int32_t language;
        SystemLanguage system;
        int32_t levelAfter;
        int32_t languageAfter;
    };
    // A level above the table is cut to 10, and one within it stays. A language index in range is
    // kept whatever the system speaks, as with 4 on a Russian system. An index out of range, 99 or
    // -1, is replaced by the one for the system language: 1 for Russian, 0 for Ukrainian, 5 for
    // Korean.
    const Case cases[] = {
        {12, 0, SystemLanguage::English, 10, 0},
        {10, 4, SystemLanguage::Russian, 10, 4},
        {3, 99, SystemLanguage::Russian, 3, 1},
        {3, 99, SystemLanguage::Ukrainian, 3, 0},
        {3, -1, SystemLanguage::Korean, 3, 5},
    };
    for (const Case& c : cases) {
        Startup startup;
        Device::Current().Facts().systemLanguage = c.system;
        GameData old;
        // Marks the tutorial as done, so that the restart of an unfinished one cannot replace this
        // record and hide the repair.
        old.TutorialPassed = true;
        old.FirstLaunch = false;
        old.CurrentPlayerLevel = c.level;
        old.GameLanguage = static_cast<ELanguage>(c.language);
        SaveSystem::Save(old);
        startup.Run();
        const GameData saved = Startup::Saved();
        EXPECT_EQ(saved.CurrentPlayerLevel, c.levelAfter) << c.level;
        EXPECT_EQ(static_cast<int32_t>(saved.GameLanguage), c.languageAfter) << c.language;
        // The text lookup has to use the repaired index too, not the one that was read from the
        // file.
        EXPECT_EQ(RLM::LanguageIndex(), c.languageAfter);
    }
}

TEST(GlobalGameInit, TheSavedSoundSettingsReachTheWorldAndTheSoundManager) {
    Startup startup;
    GameData old;
    old.TutorialPassed = true;
    old.SoundsEnabled = false;
    old.MusicEnabled = false;
    old.VibrationDisabled = true;
    // Three different volumes, so that a value copied into the wrong channel is noticed.
    old.VolumeEnvironment = 0.2f;
    old.VolumeMusic = 0.3f;
    old.VolumeSFX = 0.4f;
    SaveSystem::Save(old);
    startup.Run();
    GameWorld* world = GameWorld::Self;
    ASSERT_NE(world->audioManager, nullptr);
    EXPECT_FALSE(world->audioManager->sfxEnabled);
    EXPECT_FALSE(world->audioManager->musicStreamEnabled);
    EXPECT_FLOAT_EQ(world->audioManager->volumeEnvironment, 0.2f);
    EXPECT_FLOAT_EQ(world->audioManager->volumeMusic, 0.3f);
    EXPECT_FLOAT_EQ(world->audioManager->volumeSFX, 0.4f);
    EXPECT_FALSE(world->soundsEnabled);
    EXPECT_FALSE(world->musicEnabled);
    EXPECT_TRUE(world->vibrationDisabled);
    EXPECT_FLOAT_EQ(world->volumeMusic, 0.3f);

    // Without a sound manager nothing changes.
    world->audioManager.reset();
    // The saved value now differs from the world's. With no sound manager the call must return
    // before it copies anything, so the world keeps 0.3 and not 0.9.
    world->currentGameData->VolumeMusic = 0.9f;
    startup.init->ApplyPersistedAudioSettings();
    EXPECT_FLOAT_EQ(world->volumeMusic, 0.3f);
}

TEST(GlobalGameInit, AnUnfinishedTutorialRestartsProgressKeepingTheSettings) {
    Startup startup;
    // The start-up object is never activated in this test, so the world and its game data are set
    // by hand before the step is called directly.
    GameWorld* world = GameWorld::GetOrMake();
    auto old = std::make_shared<GameData>();
    old->TutorialPassed = false;
    old->HasAppliedInitialAcceptedOrder = true;
    old->CurrentPlayerLevel = 5;
    old->CurrentPlayerExperience = 70;
    old->UnlockedZoneIds = {"zone_2"};
    old->MusicEnabled = false;
    old->VolumeSFX = 0.25f;
    old->QualityGraphics = 0;
    old->TargetFPS = 60;
    old->GameLanguage = ELanguage::German;
    world->currentGameData = old;

    startup.init->PrepareDataForTutorialIfNeeded();
    const std::shared_ptr<GameData> fresh = world->currentGameData;
    // The restart puts a new object in place instead of clearing the old one. The local pointer
    // keeps the old one alive, so the two addresses cannot coincide.
    ASSERT_NE(fresh, old);
    ASSERT_NE(startup.init->currentData, nullptr);
    // The start-up's own data must match the new game in content; the comparison goes through JSON
    // text to cover the serialized fields at once.
    EXPECT_EQ(JsonSerializer::ToText(*startup.init->currentData), JsonSerializer::ToText(*fresh));
    EXPECT_EQ(fresh->CurrentPlayerLevel, 0);
    EXPECT_EQ(fresh->CurrentPlayerExperience, 0);
    EXPECT_TRUE(fresh->UnlockedZoneIds.empty());
    EXPECT_FALSE(fresh->HasAppliedInitialAcceptedOrder);
    EXPECT_FALSE(fresh->TutorialPassed);
    EXPECT_FALSE(fresh->MusicEnabled);
    EXPECT_FLOAT_EQ(fresh->VolumeSFX, 0.25f);
    EXPECT_EQ(fresh->QualityGraphics, 0);
    EXPECT_EQ(fresh->TargetFPS, 60);
    EXPECT_EQ(fresh->GameLanguage, ELanguage::German);
    EXPECT_EQ(Startup::Saved().TargetFPS, 60);
}

// A locked car on a test drive whose expiry is still relative (the template's form).
static VehicleData TrialCar(double expiry) {
    VehicleData trial(ECarID::GAZ66, false, false, {}, {}, Color::White(), 10.0f);
    trial.isTrialByAd = true;
    trial.trialExpiryTime = expiry;
    return trial;
}

TEST(GlobalGameInit, TemplateTestDrivesExpireOnTheTrialClock) {
    Startup startup;
    Device::Current().SetUtcClock([] { return 1.7e9; });
    auto authored = std::make_shared<GameData>();
    VehicleData trial = TrialCar(120.0);
    VehicleData notStarted = trial;
    notStarted.trialExpiryTime = 0.0;
    VehicleData owned(ECarID::LadaNiva, true, false, {}, {}, Color::White(), 10.0f);
    owned.trialExpiryTime = 50.0;
    // Only the first of the three may change: it is a trial with time left, so 120 becomes 1.7e9 +
    // 120. The second has no countdown yet and keeps 0, and the third is no trial, so its 50 is
    // left alone.
    authored->Vehicles = {trial, notStarted, owned};
    startup.init->currentData = authored;

    std::shared_ptr<GameData> fresh = startup.init->CreateInitialGameDataFromInspector();
    ASSERT_EQ(fresh->Vehicles.size(), 3u);
    EXPECT_DOUBLE_EQ(fresh->Vehicles[0].trialExpiryTime, 1.7e9 + 120.0);
    EXPECT_DOUBLE_EQ(fresh->Vehicles[1].trialExpiryTime, 0.0);
    EXPECT_DOUBLE_EQ(fresh->Vehicles[2].trialExpiryTime, 50.0);
    EXPECT_DOUBLE_EQ(authored->Vehicles[0].trialExpiryTime, 120.0) << "the template stays as authored";
    // Null is an accepted argument; the call just has to return.
    GlobalGameInit::NormalizeTemplateTrialExpiries(nullptr);
}

TEST(GlobalGameInit, PerformanceSettingsFollowTheDevice) {
    struct Case {
        const char* name;
        bool mobile;
        int memoryMB;
        const char* model;
        int width, height;
        Resolution resolution;
        int quality;
        float fixedStep;
    };
    // A clamped screen gets height 720 and a width in proportion: 1080 * 720 / 2400 = 324. Exact
    // halves go to the even number: 1344 * 720 / 2048 = 472.5 gives 472, and 1472 * 720 / 2048 =
    // 517.5 gives 518. The flag is true just where the size changed. Low memory also lowers the
    // quality, the listed model has only its size clamped, and a desktop with the same 4096 MB
    // keeps both.
    const Case cases[] = {
        {"low-memory portrait phone", true, 4096, "", 1080, 2400, {324, 720, true}, 0, 1.0f / 30.0f},
        {"low-memory landscape phone", true, 4096, "", 1280, 720, {1280, 720, false}, 0, 1.0f / 30.0f},
        {"halfway, down to even", true, 4096, "", 1344, 2048, {472, 720, true}, 0, 1.0f / 30.0f},
        {"halfway, up to even", true, 4096, "", 1472, 2048, {518, 720, true}, 0, 1.0f / 30.0f},
        {"the clamped model", true, 8192, "Infinix X669D Hot", 1080, 2400, {324, 720, true}, 2, 1.0f / 30.0f},
        {"a large phone", true, 8192, "Pixel", 1080, 2400, {1080, 2400, false}, 2, 1.0f / 30.0f},
        {"a desktop", false, 4096, "", 1080, 2400, {1080, 2400, false}, 2, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness harness;
        Device& device = Device::Current();
        device.Facts().isMobile = c.mobile;
        device.Facts().systemMemoryMB = c.memoryMB;
        device.Facts().deviceModel = c.model;
        device.Display().OnResize(c.width, c.height, false);
        // Known starting values: quality 2 must survive where nothing lowers it, and the vertical
        // sync set to 1 must be back at 0 in each case.
        Application::SetQualityLevel(2);
        Application::SetVSyncCount(1);
        auto* init = GameObject::Create("Game")->AddComponent<GlobalGameInit>();
        init->ApplyPlatformPerformanceSettings();
        EXPECT_EQ(Screen::CurrentResolution(), c.resolution);
        EXPECT_EQ(Application::QualityLevel(), c.quality);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), c.fixedStep);
        EXPECT_EQ(Application::TargetFrameRate(), 30);
        EXPECT_EQ(Application::VSyncCount(), 0);
    }
}

TEST(GlobalGameInit, ResettingProgressStartsANewGame) {
    Startup startup;
    startup.Run();
    Preferences::SetInt("Camera_Sensitivity", 3);
    // Level 7 goes into the running game and into the file, so a reset that reached only one of
    // them would fail below.
    GameWorld::Self->currentGameData->CurrentPlayerLevel = 7;
    SaveSystem::Save(*GameWorld::Self->currentGameData);

    // The template made at the first launch is not the game in play.
    startup.init->ResetAllProgress();
    // The reset also removes preferences, which are kept apart from the saved game.
    EXPECT_FALSE(Preferences::HasKey("Camera_Sensitivity"));
    EXPECT_EQ(GameWorld::Self->currentGameData->CurrentPlayerLevel, 0);
    EXPECT_EQ(Startup::Saved().CurrentPlayerLevel, 0);
    EXPECT_TRUE(Startup::Saved().FirstLaunch);
}

TEST(GlobalGameInit, WithoutALoadingScreenTheMenuLoadsDirectly) {
    Startup startup;
    // Only the reference is emptied. The start has to report that as an error and still reach the
    // menu, with no fade or delay to wait for, so a single further step is enough.
    startup.init->loadingManager = {};
    LogCapture log;
    startup.Run();
    startup.harness.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_TRUE(log.Has(LogLevel::Error, "GlobalGameInit has no LoadingManager"));
}

// The program's own start with --scene: the named scene in place of "Menu",
// through the loading screen; an unknown name, and the start-up scene itself
// (which would start the game again and again), fall back to "Menu".
TEST(GlobalGameInit, TheSceneOptionPicksTheFirstSceneAfterTheStart) {
    struct Case {
        const char* scene;
        const char* active;
        const char* error;
    };
    const Case cases[] = {{"", "Menu", nullptr},
                          {"Yard", "Yard", nullptr},
                          {"Nowhere", "Menu", "The scene \"Nowhere\" given by --scene does not exist"},
                          {"Boot", "Menu", "The scene \"Boot\" given by --scene is the start-up scene"}};
    for (const Case& c : cases) {
        testsupport::TempFolder data;
        LogCapture log;
        CommandLineOptions options;
        options.headless = true;
        // Ends the run by itself; the frames have to cover the fade and the start delay, or the
        // chosen scene would not be active yet.
        options.frames = 60;
        options.dataDir = data.Path();
        options.scene = c.scene;
        RegisterGameTypes();
        std::string active;
        int bootLoads = 0;
        const int exitCode = MainLoop::Run(options, [&](Runtime&) {
            // Subscribed before the first scene loads, so that the regular load of "Boot" is
            // counted as well. That makes 1 the right total, and a start that loops would give
            // more.
            SceneManager::SceneLoaded().Subscribe(
                [&](Scene scene, LoadSceneMode) { bootLoads += scene.Name() == "Boot" ? 1 : 0; });
            SceneManager::DefineScene("Yard", [](Scene) { GameObject::Create("Probe"); });
            // The active scene is noted at the moment of quitting, while the runtime is still up.
            Application::Quitting().Subscribe([&] { active = SceneManager::GetActiveScene().Name(); });
        });
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(active, c.active) << c.scene;
        // Counted by the part both messages share, so a valid or empty option must produce neither
        // of them, and a bad one exactly one message.
        EXPECT_EQ(log.Count(LogLevel::Error, "given by --scene"), c.error ? 1u : 0u) << c.scene;
        if (c.error) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.error)) << c.scene;
        }
        EXPECT_EQ(bootLoads, 1) << c.scene;
    }
}

// The restart of an unfinished tutorial, then a reset: each new game's test
// drives end the authored time after the clock, not twice the clock.
TEST(GlobalGameInit, TestDriveExpiriesAreMadeAbsoluteOnce) {
    Startup startup;
    Device::Current().SetUtcClock([] { return 1.7e9; });
    auto authored = std::make_shared<GameData>();
    VehicleData trial = TrialCar(120.0);
    authored->Vehicles = {trial};
    startup.init->currentData = authored;
    GameWorld* world = GameWorld::GetOrMake();
    // Default game data counts as an unfinished tutorial, so the next call builds a new game from
    // the template. The one vehicle found afterwards can only come from there.
    world->currentGameData = std::make_shared<GameData>();

    startup.init->PrepareDataForTutorialIfNeeded();
    ASSERT_EQ(world->currentGameData->Vehicles.size(), 1u);
    EXPECT_DOUBLE_EQ(world->currentGameData->Vehicles[0].trialExpiryTime, 1.7e9 + 120.0);
    EXPECT_DOUBLE_EQ(startup.init->currentData->Vehicles[0].trialExpiryTime, 120.0) << "the template keeps the time left";

    // Starts from the template again, not from the game in play. If the template had been made
    // absolute by the first pass, the clock would be added twice and the expiry would be 3.4e9 +
    // 120.
    startup.init->ResetAllProgress();
    ASSERT_EQ(world->currentGameData->Vehicles.size(), 1u);
    EXPECT_DOUBLE_EQ(world->currentGameData->Vehicles[0].trialExpiryTime, 1.7e9 + 120.0);
    EXPECT_DOUBLE_EQ(Startup::Saved().Vehicles[0].trialExpiryTime, 1.7e9 + 120.0);
    // A second reset must give the same result, since the first one must not have changed the
    // template either.
    startup.init->ResetAllProgress();
    EXPECT_DOUBLE_EQ(world->currentGameData->Vehicles[0].trialExpiryTime, 1.7e9 + 120.0);
}

// A content error never rewrites the player's data: without its
// configuration the start stops the program with an error, before the saved
// game is read or written.
TEST(GlobalGameInit, WithoutItsConfigurationTheStartStopsAndLeavesTheSavedGameAlone) {
    Startup startup;
    GameData old;
    old.TutorialPassed = true;
    old.SelectedVehicleIndex = 3;
    // Above the ten levels of the table on purpose: a start that got as far as repairing and
    // saving would write 10, and the text comparison at the end would fail.
    old.CurrentPlayerLevel = 12;
    SaveSystem::Save(old);
    const std::string before = Files::Read(SaveSystem::SavePath()).text;
    // The path stays and the object is null, which is how a configuration that could not be loaded
    // looks to the start-up.
    startup.init->gameConfig = AssetRef<GameConfig>("config/GameConfig", nullptr);
    LogCapture log;
    startup.Run();
    // Longer than the 1.5 s the way to the menu takes, so the last check shows that the start was
    // stopped and not merely slow.
    startup.harness.StepSeconds(2.0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "The game configuration \"config/GameConfig\" is missing or broken"));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitExitCode(), 1);
    EXPECT_EQ(Files::Read(SaveSystem::SavePath()).text, before);
    EXPECT_NE(SceneManager::GetActiveScene().Name(), "Menu");
}

// The same through the program: a broken configuration file in the content
// makes the run exit non-zero with "player.data" byte for byte as it was.
TEST(GlobalGameInit, ABrokenConfigurationFileEndsTheRunWithAnErrorCode) {
    // Two kinds of broken content: text that ends in the middle of the JSON, and well-formed JSON
    // with a string where a number belongs. Both must stop the start.
    for (const char* text : {"{ \"cars\": [", "{\"chunkStreamingChunksPerRow\": \"four\"}"}) {
        SCOPED_TRACE(text);
        testsupport::TempFolder data;
        // Holds just two fields. A save written by the game would bring in the others, so even a
        // harmless load and save would change the bytes.
        const std::string saved = "{\n    \"SelectedVehicleIndex\": 3,\n    \"TutorialPassed\": true\n}\n";
        ASSERT_TRUE(Files::WriteAtomic(data / "player.data", saved));
        LogCapture log;
        CommandLineOptions options;
        options.headless = true;
        options.frames = 30;
        options.dataDir = data.Path();
        RegisterGameTypes();
        const int exitCode = MainLoop::Run(options, [&](Runtime& runtime) {
            // Puts the broken text under the configuration's path before the start-up reads it.
            runtime.Assets().Content().Add("config/GameConfig.json", text);
        });
        EXPECT_NE(exitCode, 0);
        EXPECT_TRUE(log.Has(LogLevel::Error, "is missing or broken"));
        EXPECT_EQ(Files::Read(data / "player.data").text, saved);
        // The fault lies in the configuration, so the saved game must not be set aside as a
        // damaged file either.
        EXPECT_FALSE(Files::Exists(data / "player.data.bad"));
    }
}
