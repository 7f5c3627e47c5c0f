#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InterstitialAds.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/PlayerConfig.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CrashReportManager.h"
#include "game/vehicles/CarView.h"
#include "game/world/LoadingManager.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The start of the game, once per process, on the first scene's object:
// brings the world state to life, loads or makes the saved game, hands the
// configuration to the world state, starts sound, language, analytics, ads
// and crash reports, applies the platform's performance settings, saves,
// keeps its object across scene loads and goes to "Menu" (or the scene
// named by --scene) behind the loading screen. Without its configuration it
// stops the program (exit code 1) and leaves the saved game untouched.
class GlobalGameInit : public engine::Component {
public:
    static constexpr const char* MenuScene = "Menu";

    engine::AssetRef<GameConfig> gameConfig;
    engine::AssetRef<PlayerConfig> playerConfg;
    engine::Ref<AnalyticsManager> analytics;
    engine::Ref<CrashReportManager> crashReportManager;
    engine::Ref<AdsManager> adsManager;
    // Only handed on to the world state.
    engine::Ref<InterstitialAds> interstitialAds;
    engine::Ref<LoadingManager> loadingManager;
    // An authored template of a new game; replaced by a copy of the fresh
    // data whenever fresh data is made.
    std::shared_ptr<GameData> currentData;
    // Authored; nothing reads it.
    std::vector<engine::Ref<CarView>> vehicles;

    void Start() override;

    // A new game: a copy of the template when there is one, else one built
    // from gameConfig; its authored test-drive times made absolute.
    std::shared_ptr<GameData> CreateInitialGameDataFromInspector();
    // Each authored remaining test-drive time (seconds, above 0) becomes an
    // expiry on the world state's trial clock: now plus that time.
    static void NormalizeTemplateTrialExpiries(GameData* data);
    // A saved game whose tutorial was not passed restarts as a new game that
    // keeps the player's settings; saved.
    void PrepareDataForTutorialIfNeeded();
    // The saved switches and volumes into the world state and the sound manager.
    void ApplyPersistedAudioSettings();
    void ApplyPlatformPerformanceSettings();
    // On a mobile device whose screen is taller than targetHeight: a
    // full-screen resolution of that height and the screen's aspect.
    static void ClampMobileResolution(int targetHeight);
    // Deletes the saved game and the preferences and starts a new game.
    void ResetAllProgress();

    // The scene the start-up goes to: the one named by --scene when it
    // exists and is not the start-up scene ("BootScene" of the project),
    // else "Menu".
    static std::string StartSceneName();

    template <class V>
    void Fields(V& v) {
        v.Field("gameConfig", gameConfig);
        v.Field("playerConfg", playerConfg);
        v.Field("analytics", analytics);
        v.Field("crashReportManager", crashReportManager);
        v.Field("adsManager", adsManager);
        v.Field("interstitialAds", interstitialAds);
        v.Field("loadingManager", loadingManager);
        v.Field("currentData", currentData);
        v.Field("vehicles", vehicles);
    }

private:
    // A new game as authored: a copy of the template, else one built from
    // gameConfig; its test-drive times still the remaining ones.
    std::shared_ptr<GameData> FreshGameData() const;
    engine::Routine DelayedAnalyticsInit();

    engine::RoutineHandle analyticsRoutine;
};

} // namespace game
