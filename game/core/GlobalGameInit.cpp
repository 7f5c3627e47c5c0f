/*
 * Runs the game's start-up once its configuration is known to be usable: it loads or creates the
 * saved game, publishes it with the configuration in GameWorld, brings up audio, language,
 * analytics, ads and crash reporting, applies platform limits, saves, and moves on to the first
 * scene. Most steps read what earlier ones put into GameWorld, so their order matters. New games
 * come from a template that holds test-drive times as remaining seconds; these become clock times
 * only in the copy that is played.
 */
#include "game/core/GlobalGameInit.h"

#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/JsonSerializer.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "game/util/Clog.h"

namespace game {

namespace {

// Devices with at most this much memory (MB) get the lower resolution and quality.
constexpr int LowMemoryMB = 5999;
// A model that needs the lower resolution whatever its memory.
constexpr const char* LowResolutionModel = "Infinix X669D";
constexpr int MobileTargetHeight = 720;
constexpr int TargetFrameRate = 30;
constexpr float AnalyticsDelaySeconds = 0.1f;
// The exit code of a start refused for broken content.
constexpr int ContentErrorExitCode = 1;

// The template keeps a copy of a new game: shared with the game in play, it
// would carry that game's progress into every later new game.
std::shared_ptr<GameData> TemplateOf(const GameData& fresh) { return std::make_shared<GameData>(fresh); }

} // namespace

void GlobalGameInit::Start() {
    // Without its configuration the game has no cars to check the saved game
    // against, and a start would repair and save the player's data against
    // nothing: the program stops before the saved game is touched.
    if (!gameConfig) {
        const std::string name = gameConfig.Name().empty() ? std::string("(none)") : gameConfig.Name();
        engine::Log::Error("The game configuration \"" + engine::Log::Printable(name) +
                           "\" is missing or broken: the game cannot start; the saved game is left as it is");
        engine::Application::Quit(ContentErrorExitCode);
        // Leaves Start right after asking to quit, so that nothing below loads or saves in the
        // meantime.
        return;
    }
    GameWorld* world = GameWorld::GetOrMake();

    if (SaveSystem::CheckSaveFileExist()) {
        world->currentGameData = std::make_shared<GameData>(SaveSystem::Load(gameConfig.Get()));
    } else {
        world->currentGameData = CreateInitialGameDataFromInspector();
        // A new game is written at once, so the next start finds a file and takes the loading
        // branch.
        SaveSystem::Save(*world->currentGameData);
    }
    // Must run before the reference to the game data is taken below, because it may replace the
    // whole GameData object.
    PrepareDataForTutorialIfNeeded();

    world->interstitialAds = interstitialAds;
    world->gameConfig = gameConfig.Shared();
    world->playerConfig = playerConfg.Shared();

    GameData& data = *world->currentGameData;
    // An empty table is skipped, since it would pull the level down to 0. With 50 rows, a saved
    // level of 60 becomes 50 and a level of 50 stays.
    if (playerConfg && !playerConfg->ExperienceLevelTable.empty()) {
        const auto levels = static_cast<int32_t>(playerConfg->ExperienceLevelTable.size());
        if (data.CurrentPlayerLevel > levels) data.CurrentPlayerLevel = levels;
    }
    // Saved further down, so at the next start PrepareDataForTutorialIfNeeded finds the flag set
    // and keeps the player's data.
    data.TutorialPassed = true;

    world->audioManager = std::make_shared<AudioManager>(gameConfig.Shared());
    world->audioManager->Initialize();
    // Needs the audio manager that was just stored in GameWorld; without it the method returns
    // before copying any setting.
    ApplyPersistedAudioSettings();
    world->LoadingManager = loadingManager;

    // A stored value outside the known languages is replaced before RLM uses it, and the choice is
    // kept by the save below.
    if (!IsDefined(data.GameLanguage)) data.GameLanguage = RLM::GetLanguageFromSystem();
    RLM::Init(data.GameLanguage);

    analyticsRoutine = StartCoroutine(DelayedAnalyticsInit());
    if (adsManager) adsManager->Init([] { Clog::Log("Ads Manager Init end"); });
    if (crashReportManager) crashReportManager->Init();
    ApplyPlatformPerformanceSettings();
    // The saved switch of the picture's finishing passes.
    engine::Application::SetPostProcessing(data.PostProcessingEnabled);
    SaveSystem::Save(data);

    // Has to come before the scene load. The root is kept, not just this object, and the analytics
    // routine started above may still be waiting when the load begins.
    engine::Object::KeepAcrossSceneLoads(&GetTransform().Root().GetGameObject());
    const std::string next = StartSceneName();
    if (loadingManager) {
        loadingManager->LoadScene(next);
    } else {
        engine::Log::Error("GlobalGameInit has no LoadingManager: \"" + next + "\" loads without a loading screen");
        engine::SceneManager::LoadScene(next);
    }
}

std::string GlobalGameInit::StartSceneName() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    const std::string wanted = runtime ? runtime->Options().startScene : std::string();
    // A non-empty name can only have come from the runtime, so the pointer is not null below this
    // line.
    if (wanted.empty()) return MenuScene;
    // The first scene again would run this start-up again, and so on for ever.
    std::shared_ptr<engine::ProjectSettings> project = runtime->Assets().Load<engine::ProjectSettings>("project");
    // If the project settings cannot be loaded, this test is passed over and only the scene's
    // existence is checked.
    if (project && wanted == project->BootScene) {
        engine::Log::Error("The scene \"" + wanted + "\" given by --scene is the start-up scene; going to \"" +
                           std::string(MenuScene) + "\"");
        return MenuScene;
    }
    if (!engine::SceneManager::SceneExists(wanted)) {
        engine::Log::Error("The scene \"" + engine::Log::Printable(wanted) + "\" given by --scene does not exist; going to \"" +
                           std::string(MenuScene) + "\"");
        return MenuScene;
    }
    return wanted;
}

std::shared_ptr<GameData> GlobalGameInit::CreateInitialGameDataFromInspector() {
    std::shared_ptr<GameData> fresh = FreshGameData();
    NormalizeTemplateTrialExpiries(fresh.get());
    return fresh;
}

std::shared_ptr<GameData> GlobalGameInit::FreshGameData() const {
    if (currentData) {
        // A deep copy keeps play from writing into the template. If copying fails, the error is
        // logged and a game is built from the configuration instead.
        engine::Result<GameData> copy = engine::JsonSerializer::DeepCopy(*currentData);
        if (copy) return std::make_shared<GameData>(std::move(copy).Value());
        engine::Log::Error("The authored new-game template could not be copied: " + copy.Error());
    }
    return std::make_shared<GameData>(gameConfig.Get());
}

void GlobalGameInit::NormalizeTemplateTrialExpiries(GameData* data) {
    if (!data) return;
    const double now = GameWorld::GetTrialClockNow();
    // Turns remaining seconds into a clock time: with 3600 left and a clock of 1000000, the expiry
    // becomes 1003600. Run it once per copy, as a second pass would add the clock again. Zero or
    // less marks a test drive that has not started and is left alone.
    for (VehicleData& vehicle : data->Vehicles)
        if (vehicle.isTrialByAd && vehicle.trialExpiryTime > 0.0) vehicle.trialExpiryTime += now;
}

void GlobalGameInit::PrepareDataForTutorialIfNeeded() {
    GameWorld* world = GameWorld::Self;
    if (!world || !world->currentGameData || world->currentGameData->TutorialPassed) return;
    std::shared_ptr<GameData> fresh = FreshGameData();
    if (!fresh) return;
    // Refers into the data that is replaced further down, so everything wanted from it has to be
    // copied before that assignment.
    const GameData& old = *world->currentGameData;
    // The template may carry either flag already set, so both are cleared explicitly; only the
    // player's settings are taken over from the old data.
    fresh->HasAppliedInitialAcceptedOrder = false;
    fresh->TutorialPassed = false;
    fresh->CopySettingsFrom(old);
    // The template keeps the remaining test-drive times; only the game in play
    // gets them as expiries, or the next new game would add the clock again.
    currentData = TemplateOf(*fresh);
    NormalizeTemplateTrialExpiries(fresh.get());
    world->currentGameData = fresh;
    SaveSystem::Save(*fresh);
}

void GlobalGameInit::ApplyPersistedAudioSettings() {
    GameWorld* world = GameWorld::Self;
    if (!world || !world->currentGameData || !world->audioManager) return;
    const GameData& data = *world->currentGameData;
    world->vibrationDisabled = data.VibrationDisabled;
    world->soundsEnabled = data.SoundsEnabled;
    world->musicEnabled = data.MusicEnabled;
    world->volumeEnvironment = data.VolumeEnvironment;
    world->volumeMusic = data.VolumeMusic;
    world->volumeSFX = data.VolumeSFX;
    // The values go both to GameWorld and to the audio manager; vibration is kept in GameWorld
    // alone.
    world->audioManager->ApplyPersistedAudioState(data.SoundsEnabled, data.MusicEnabled, data.VolumeEnvironment,
                                                  data.VolumeMusic, data.VolumeSFX);
}

engine::Routine GlobalGameInit::DelayedAnalyticsInit() {
    co_await engine::Wait::Seconds(AnalyticsDelaySeconds);
    // Looked up after the wait, not before, because ResetAllProgress can swap the game data in
    // between.
    GameWorld* world = GameWorld::Self;
    if (!world || !world->currentGameData) co_return;
    if (analytics) analytics->Init(world->currentGameData->FirstLaunch);
    // Cleared only after Init has received it, so the first run reports true and later runs of the
    // same save report false. It is cleared even when there is no analytics object.
    world->currentGameData->FirstLaunch = false;
    SaveSystem::Save(*world->currentGameData);
}

void GlobalGameInit::ApplyPlatformPerformanceSettings() {
    engine::Application::SetVSyncCount(0);
    if (engine::Application::IsMobilePlatform()) {
        // The limit is inclusive: 5999 MB gets the reduced settings, 6000 MB does not. Quality
        // drops to index 0 only if there is more than one level to choose from.
        if (engine::DeviceInfo::SystemMemoryMB() <= LowMemoryMB) {
            ClampMobileResolution(MobileTargetHeight);
            if (engine::Application::QualityLevelNames().size() > 1) engine::Application::SetQualityLevel(0, true);
        }
        // A substring match, so extra text around the model name does not prevent it. This lowers
        // the resolution only, not the quality level.
        if (engine::DeviceInfo::Model().find(LowResolutionModel) != std::string::npos)
            ClampMobileResolution(MobileTargetHeight);
        // Matches the target of 30 frames per second, which gives about one fixed step per frame
        // at full rate.
        engine::Time::SetFixedDeltaTime(1.0f / 30.0f);
    }
    engine::Application::SetTargetFrameRate(TargetFrameRate);
}

void GlobalGameInit::ClampMobileResolution(int targetHeight) {
    if (!engine::Application::IsMobilePlatform()) return;
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (height <= targetHeight) return;
    // Keeps the aspect ratio: 2400 by 1080 becomes 1600 by 720. The division is done in floats
    // because whole numbers would cut 2400 / 1080 to 2 and give a width of 1440.
    const float scaled = static_cast<float>(width) / static_cast<float>(height) * static_cast<float>(targetHeight);
    engine::Screen::SetResolution(engine::Mathf::RoundToInt(scaled), targetHeight, true);
}

void GlobalGameInit::ResetAllProgress() {
    // The old save and the preferences go first, so the new save written at the end is not erased
    // with them.
    SaveSystem::ClearSave();
    engine::Preferences::DeleteAll();
    std::shared_ptr<GameData> fresh = FreshGameData();
    // The template is copied before the expiries are set, so it keeps remaining times for the next
    // new game.
    currentData = TemplateOf(*fresh);
    NormalizeTemplateTrialExpiries(fresh.get());
    if (GameWorld::Self) GameWorld::Self->currentGameData = fresh;
    SaveSystem::Save(*fresh);
}

} // namespace game
