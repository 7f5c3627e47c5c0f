/*
 * Declares the menu scene's controller, whose methods are split between the page flow and the
 * garage. Assigned references and tunable values come first and are exposed through Fields; the
 * run-time state after them is shared by the methods of both halves. Start has to run before the
 * rest, because it fetches world, which the garage methods test and otherwise leave without
 * effect. isTransitioning guards the page changes and isShowingVehicle the car spawn, two separate
 * locks that can be held at the same time.
 */
#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/LocalizationPageComponents.h"
#include "game/menu/MainMenuComponents.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarView.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class GameWorld;
struct CarConfig;
struct VehicleData;

// The "Menu" scene: the main page, the garage with its showroom car, and the
// way into the world.
class MainMenuController : public engine::Component {
public:
    // These values are written to the settings table, so renumbering them would change the meaning
    // of choices already stored.
    static constexpr int ColorPickerModeHS = 0;
    static constexpr int ColorPickerModeHV = 1;
    static constexpr const char* ColorPickerModePrefsKey = "MainMenuColorPickerMode";

    // When false, Start leaves the stand empty; choosing a car in the garage still spawns one.
    bool spawnCar = true;
    engine::Ref<MainMenuUIComponents> menuComponents;
    engine::Ref<LocalizationPageComponents> localizationPageComponents;
    engine::Ref<engine::GameObject> menuBackground;
    engine::Ref<engine::ElementGroup> mainMenuCanvas;
    engine::Ref<engine::ElementGroup> garageCanvas;
    // Seconds for one half of a page change. The outgoing and the incoming page each take this
    // long, one after the other.
    float mobileTransitionTime = 0.28f;
    engine::Ref<engine::AudioSource> uiAudioSource;
    // Its length also sets how long EnterGameRoutine waits before loading the world, so a longer
    // clip delays the start.
    engine::AssetRef<engine::AudioClip> enterGameClip;
    engine::Ref<engine::RectTransform> animatedBackground;
    engine::AssetRef<engine::AudioClip> buttonClickClip;
    // Seconds a stat bar takes to run to its new value.
    float statsAnimTime = 0.35f;
    // Real seconds before a loading screen that is still up is forced away; zero or less disables
    // the check.
    float loadingScreenFailSafeSeconds = 15.0f;
    std::string telegramURL;
    // Supplies both the spawn routine and the spawn point. Without it no car can be shown and
    // ShowVehicleRoutine logs an error.
    engine::Ref<CarSpawner> carSpawner;

    // --- run time ---
    engine::Tween backgroundTween;
    engine::RoutineHandle delayedMenuMusicRoutine;
    // Latch for page changes and for leaving the menu. Page changes release it when their sequence
    // completes; entering the world keeps it set.
    bool isTransitioning = false;
    // The car on the stand, empty while one is being replaced. It can differ from the saved
    // selection during a spawn, so paint code goes by this car's id.
    engine::Ref<CarView> spawnedVehicle;
    // 0 is the description, 1 the paint and 2 the upgrades; SyncSubMenu uses the value as an index
    // into its panels and tabs.
    int currentSubMenu = 0;
    // True from the start of a spawn until it ends. Selections made meanwhile go to
    // pendingShowIndex, and paint changes are ignored.
    bool isShowingVehicle = false;
    // List position of the car last spawned. ShowVehicle compares it with the selection to avoid
    // spawning the same car again; -1 matches no valid index.
    int lastShownVehicleIndex = -1;
    int currentColorPickerMode = ColorPickerModeHS;
    // Set by SyncUI when the selected car is locked and above the player's level; it switches on
    // the one-second refresh in Update.
    bool _watchAdTrialOfferActive = false;
    float _watchAdSyncTimer = 0.0f;
    bool isPostProcessingEnabled = true;
    bool _useArrowSteering = false;
    float _baseTpsYawSensitivity = 0, _baseTpsPitchSensitivity = 0, _baseMouseLookMultiplier = 0;
    float _baseFpsYawSensitivity = 0, _baseFpsPitchSensitivity = 0;
    // Each label of the menu with the font it had when first seen.
    std::vector<std::pair<engine::Ref<engine::Label>, std::string>> _originalFontsByText;
    // The selection asked for while a spawn was under way; shown when it ends.
    int pendingShowIndex = -1;

    template <class V>
    void Fields(V& v) {
        // Names the assignable members for a visitor. The run-time members below are left out on
        // purpose of this list's role: they are rebuilt in each session. The strings are the names
        // the visitor sees, so renaming a member here does not require changing its string.
        v.Field("spawnCar", spawnCar);
        v.Field("menuComponents", menuComponents);
        v.Field("localizationPageComponents", localizationPageComponents);
        v.Field("menuBackground", menuBackground);
        v.Field("mainMenuCanvas", mainMenuCanvas);
        v.Field("garageCanvas", garageCanvas);
        v.Field("mobileTransitionTime", mobileTransitionTime);
        v.Field("uiAudioSource", uiAudioSource);
        v.Field("enterGameClip", enterGameClip);
        v.Field("animatedBackground", animatedBackground);
        v.Field("buttonClickClip", buttonClickClip);
        v.Field("statsAnimTime", statsAnimTime);
        v.Field("loadingScreenFailSafeSeconds", loadingScreenFailSafeSeconds);
        v.Field("telegramURL", telegramURL);
        v.Field("carSpawner", carSpawner);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Pages.
    void ShowMainMenu();
    void OpenGarage();
    void OpenMainMenu();
    // Opens the garage, or starts the tutorial when the save does not show it as passed.
    void OpenGarageWithTutorialGate();
    bool IsTutorialPassed() const;
    void StartTutorialFromMainMenu();
    void EnterGame();
    void LoadGameScene();
    void PlayMenuSfx(const std::string& soundId);
    void AddPressAnimation(engine::Transform* transform);
    // Forwards to the transform overload and accepts null.
    void AddPressAnimation(MyButton* button);
    void AnimateButtonPress(engine::Transform* transform);
    void StartLocation(const std::string& id);
    void SetTargetLocation(const std::string& id);
    // Plays the exit sound, saves the game and the settings table, then
    // leaves the application.
    void ExitGame();

    // Showroom and selection.
    void ShowVehicle();
    // A grid cell's choice.
    void SelectCar(int index);
    // Steps through the list and wraps at its end, writing the new index straight into the save
    // data.
    void NextVehicle();
    void PreviousVehicle();
    void OpenSubMenuDescription();
    void OpenSubMenuColorSelect();
    void OpenSubMenuUpgrades();
    // Shows the panel that matches currentSubMenu, so set that first.
    void SyncSubMenu();
    void UpdateCarSelectExperienceDisplay();
    struct Pose {
        engine::Vector3 position;
        engine::Vector3 eulerDegrees;
    };
    // Starts from the spawner's spawn point and drops the position onto the ground when a ray
    // finds some.
    Pose ResolveMainMenuSpawnPose() const;

    // The selected car's panel, unlocking and the test drive.
    void SyncUI();
    void UnlockCar();
    // Grants a trial for one drive into the world; it does not set isUnlocked.
    void TryUnlockCarWithAd();
    void SyncWatchAdButton();

    // Stats.
    void SyncStats();
    // Turns a stat, normally 0 to 1, into a letter from F to A+.
    static const char* RankLetter(float stat);
    static void SyncRank(float stat, engine::Label* label);
    static const char* CarTypeKey(int carType);

    // Paint.
    void OnColorChanged(engine::Color color);
    void ResetCarColor();
    void InitColorPickerModeToggle();
    void ToggleColorPickerMode();
    void ApplyColorPickerMode();
    // Sets the picker without running the paint handler.
    void SetPickerColorSilently(engine::Color color);

    // Channel link and the recover popup.
    void OpenURL();
    void TryGiveTelegramReward();
    void DisableTelegramRewardVisuals();
    void ShowRecoverVehiclePopup();
    void HideRecoverVehiclePopup();
    void RecoverVehicle();

    // The settings page.
    void ConfigureSettingsPanelForSharedPauseMenu();
    void BindSharedPauseMenuSettingsControls();
    void LoadPostProcessingSetting();
    void LoadSharedPauseMenuSettingsValues();
    void ToggleSettingsPanel();
    void SetSettingsPanelOpen(bool open);
    void CloseSettingsPanel();
    void PersistAllMenuSettingsOnClose();
    MyButton* FindSettingsButtonByName(const std::string& name) const;
    engine::Slider* FindSettingsSliderByName(const std::string& name) const;
    engine::Label* FindSettingsTextByName(const std::string& name) const;
    void HideSettingsButton(const std::string& name);
    void SetupVolumeSlider(engine::Slider* slider, void (MainMenuController::*handler)(float));
    void MenuSetTargetFPS(int fps, bool save);
    void SetQualityGraphics(int level, bool playSound);
    void SetQualityGraphicsWithSound(int level);
    void SetQuality(const std::string& levelName);
    void UpdateQuality(int level);
    void MenuUpdateQualityButtons(int level);
    void TogglePostProcessing();
    void PersistPostProcessingSetting();
    void UpdatePostProcessingButtonVisual();
    void MenuToggleSounds();
    void MenuToggleMusic();
    void MenuToggleVibration();
    void MenuUpdateSoundsButtonVisual();
    void MenuUpdateMusicButtonVisual();
    void MenuUpdateVibrationButtonVisual();
    void MenuOnVolumeEnvironmentChanged(float value);
    void MenuOnVolumeMusicChanged(float value);
    void MenuOnVolumeSFXChanged(float value);
    void MenuToggleSteeringMode();
    void MenuUpdateSteeringModeToggleLabel();
    void MenuApplyResolutionScaleAndLabel(float value);
    void MenuApplyCameraSensitivityAndLabel(float value);

    // The language page and the language fonts.
    void InitLocalizationPage();
    void ToggleLocalizationPanel();
    void SetLocalizationPanelOpen(bool open);
    void OnLanguageUpdated(int32_t languageIndex);
    void ApplyLanguageFont();
    void CacheOriginalFontsIfNeeded();

    // Can return null, as can the two lookups below, so test before use.
    CarSelectMenuComponents* CarSelect() const;
    // The selected car's configuration, or none when the index is outside the list.
    const CarConfig* SelectedCarConfig() const;
    VehicleData* SelectedCarData() const;

private:
    engine::Routine ShowVehicleRoutine(int index);
    engine::Routine LoadingScreenFailSafe();
    engine::Routine DelayedMenuMusic(float delay);
    engine::Routine EnterGameRoutine();
    void StartMenuMusic();
    void SetUpGrid();
    void SetGridLocks();
    void SaveGame();
    void MarkSaveDirty();
    void SaveIfDirty();
    engine::Label* FirstLabel(engine::Component* under) const;

    // Null until Start fetches it; not owned here.
    GameWorld* world = nullptr;
    engine::EventToken languageToken = 0;
    engine::EventToken colorToken = 0;
    // Tells whether colorToken is in use, since subscribing depends on a picker being present.
    bool colorSubscribed = false;
    engine::EventToken quitToken = 0;
    bool saveDirty = false;
    // Far in the past, so the first change is saved at the next Update instead of waiting for the
    // interval.
    double lastSaveTime = -1e9;
    // Least number of real seconds between two deferred saves; direct calls to SaveGame ignore it.
    static constexpr double SaveInterval = 0.5;
};

} // namespace game
