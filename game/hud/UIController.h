#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseController.h"
#include "game/core/eGameState.h"
#include "game/data/ECarID.h"
#include "game/debug/DebugVehicleSettingsData.h"
#include "game/services/SettingsRules.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class ElementGroup;
class GameObject;
class Graphic;
class Image;
class Collider;
class Label;
class Sprite;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class CarInteractionOverlayController;
class ObjectiveIconsController;
class CarPartOpenable;
class CarView;
class CleanCarZoneView;
class ColorPingPong;
class MapController;
class UnlockableZoneView;
class WinchController;
enum class MovementType : int32_t;
class DashboardUIComponents;
class DebugVehiclePanelComponents;
class FPSModeUIComponents;
class MapController;
class UnlockableZoneView;
class GameWorld;
class MyButton;
struct MudSettings;
class Order;
struct OrderConfig;
class OrderObjectiveView;
class OrderUIEntry;
class OrdersDataModel;
class RepairCarZoneView;
class TakeOrderPanelUIComponents;
class TurnInOrderZoneView;
class TutorialScenario;

// The in-game HUD controller of the world scene: binds the HUD's buttons in
// Initialize, runs the HUD's per-frame beats in Execute (every frame, even
// frames, every fifth frame) and lets go in Dispose. Input reaches it only
// through its buttons' press and release lists, world events and its frame.
class UIController : public BaseController {
public:
    static constexpr float POPUP_CLOSE_DURATION = 0.25f;
    static constexpr int32_t NoValue = INT_MIN;

    // Hide-all gesture limits (mobile / otherwise).
    static constexpr float UiToggleCornerWidthFactor = 0.18f;
    static constexpr float UiToggleCornerHeightFactor = 0.18f;
    static constexpr float UiToggleSingleTapMaxDurationMobile = 0.55f;
    static constexpr float UiToggleSingleTapMaxDuration = 0.40f;
    static constexpr float UiToggleSingleTapMaxMovementFactorMobile = 0.09f;
    static constexpr float UiToggleSingleTapMaxMovementFactor = 0.05f;
    static constexpr float UiToggleDoubleTapMaxTimeMobile = 0.65f;
    static constexpr float UiToggleDoubleTapMaxTime = 0.45f;
    static constexpr float UiToggleDoubleTapMaxDistanceFactorMobile = 0.16f;
    static constexpr float UiToggleDoubleTapMaxDistanceFactor = 0.10f;
    static constexpr float UiToggleDoubleTapMinDistancePx = 60.0f;
    static constexpr float UiHiddenEnforceIntervalSeconds = 0.15f;
    static constexpr float UiHiddenOverlayRefreshIntervalSeconds = 0.75f;

    UIController(DashboardUIComponents* ui, FPSModeUIComponents* fpsModeUIComponents,
                 TakeOrderPanelUIComponents* takeOrderPanelUIComponents);
    ~UIController() override;

    void Initialize() override;
    void Execute() override;
    void Dispose() override;

    bool IsUIInitialized() const { return _isUIInitialized; }
    engine::Event<> OnUIInitialized;
    int32_t FrameCounter() const { return frameCounter; }

    DashboardUIComponents* ui = nullptr;
    FPSModeUIComponents* fpsModeUIComponents = nullptr;
    TakeOrderPanelUIComponents* takeOrderPanelUIComponents = nullptr;
    GameWorld* gameWorld = nullptr;

    void PlaySfx(const std::string& soundId);
    static void LocalizeButtonText(MyButton* button, const std::string& key, const std::string& fallback);

    // Level readout and language fonts.
    void UpdatePlayerData();
    void SubscribeLanguageFontUpdates();
    void UnsubscribeLanguageFontUpdates();
    void OnLanguageUpdated(int32_t languageIndex);
    void ApplyLanguageFontToAllTexts();
    void CacheOriginalFontsIfNeeded();
    void CacheOriginalFontsFromRoot(engine::GameObject* root);

    // Drive inputs and dashboard.
    void UpdateInputs();
    void SetThrottle(float value);
    void SetBrake(float value);
    void SetHandBrake(float value);
    void SetSteering();
    void UpdateSteeringWheelOrderOffset();
    void UpdateVehicleDashboard();
    // A readout's whole number: the nearest, halves to the even one.
    static int32_t ReadoutInt(float value);
    void UpdateFuel();
    void UpdateTowingUI();
    void ToggleTowing();
    void InitSteeringMode();
    void SetUseArrowSteering(bool value) { _useArrowSteering = value; }
    bool UseArrowSteering() const { return _useArrowSteering; }
    void SetSteerLeftHeld(bool held) { _steerLeftHeld = held; }
    void SetSteerRightHeld(bool held) { _steerRightHeld = held; }

    // Gearbox, drive mode and differentials.
    void SetGearboxMode(int32_t mode, MyButton* button);
    void SetGearboxModeFromButton(int32_t mode);
    void ManualGearUp();
    void ManualGearDown();
    void UpdateGearboxUI(int32_t mode, MyButton* button);
    void UpdateManualGearUI();
    MyButton* GetGearButtonByMode(int32_t mode) const;
    static std::string GetGearboxText(int32_t mode, int32_t gear);
    void ToggleAWD();
    void ToggleDifferential();

    // Ignition, camera and rope buttons.
    void StartEngineButtonHold();
    void StopEngineButtonHold();
    void ToggleEngine();
    static float GetIgnitionHoldDuration(const CarView* car, bool starting);
    engine::Image* GetEngineHoldFillImage();
    static bool IsCarEngineRunning(const CarView* car);
    void ChangeCamera();
    void UpdateRopeButtons();
    void ShowRopeButtons(bool show);
    void StartRopePulling();
    void StopRopePulling();
    void StartRopeExtension();
    void StopRopeExtension();
    void TrySetRopeParentPingPong(MyButton* button, bool enable);
    void SetShortenRopeParentPingPong(bool enable);
    void RefreshTutorialPullRopePingPong();
    bool EngineHoldCompleted() const { return _engineHoldCompleted; }

    // Popups.
    void PlayPopup(const std::string& mainLine, const std::string& subLine, const std::string& longLine,
                   const std::string& iconSprite, float autoHideDelay);
    void ShowLevelUpPopup(int32_t newLevel);
    void PlayLevelUpPopup(int32_t newLevel);
    void ShowZoneUnlockedPopup(const std::string& zoneId);
    void ShowNewOrderPopup(const std::shared_ptr<Order>& order);
    void ShowOrderPickedUpPopup(const std::shared_ptr<Order>& order);
    // The order-complete notice of an order by its id, reward and icon.
    void ShowOrderCompletePopup(const std::string& orderId, int32_t reward, const std::string& iconSprite,
                                int32_t displayMultiplier);
    static std::string OrderCompleteSubline(int32_t reward, int32_t displayMultiplier);
    void ShowNoTrunkStylePopup(const std::string& message, const std::string& headerLocalizationKey);
    void OpenNoTrunkStylePopupAnimated();
    void CloseNoTrunkStylePopup();
    bool IsNoTrunkStylePopupOpen() const;
    void ShowCompleteCurrentOrderPopup();
    void ShowNoTrunkOrderPopup();
    void ShowConfirmPopup(const std::string& message, std::function<void()> yesAction, std::function<void()> noAction);
    void OnConfirmPopupYesClicked();
    void OnConfirmPopupNoClicked();
    void AnimateClosePopup(engine::GameObject* root, float duration, std::function<void()> completion);
    // Stops what still animates a popup root (its fade or its scale), so a
    // popup opened again is not hidden by the end of an earlier close.
    static void KillPopupTweens(engine::GameObject* root);
    bool OrderCompletePopupPlaying() const { return _orderCompletePopupPlaying; }
    std::optional<int32_t> QueuedLevelUp() const { return _queuedLevelUp; }
    // Closes the trial-expired popup; the shown flag clears when the close has finished.
    void OnTrialExpiredClose(bool dismissForCar);
    bool TrialExpiredPopupShown() const { return _trialExpiredPopupShown; }

    // Hide-all gesture.
    void ExecuteGlobalUiStateFrame();
    void HandleBottomLeftUiToggleTap();
    bool TryGetUiToggleTap(engine::Vector2& position);
    static bool IsBottomLeftCornerTap(float x, float y);
    static bool IsMobileTouchDevice();
    static float GetUiToggleMaxTapMovementPx();
    static float GetUiToggleMaxTapDistancePx();
    static float GetUiToggleSingleTapMaxDuration();
    static float GetUiToggleDoubleTapMaxTime();
    void ToggleAllUiAlpha();
    void CacheUiAlphaTargetsIfNeeded();
    void ApplyUiAlphaHidden();
    void RestoreUiAlpha();
    void EnforceHiddenUiStateIfNeeded();
    void SetUiHiddenRestoreIconVisible(bool visible);
    bool IsUiHidden() const { return _uiHidden; }

    // ---------------------------------------------------------------- orders
    // Context action buttons: the frame's choice of the one button for the
    // current zone, and the five toggles it calls.
    void UpdateContextActions();
    void ConfigureContextActionButton(bool show, const engine::AssetRef<engine::Sprite>& sprite,
                                      std::function<void()> clickAction, MyButton* overrideButton = nullptr);
    void ToggleOrderSelectButton(bool show);
    void ToggleUnlockZoneButton(bool show);
    void ToggleUnloadCargoButton(bool show);
    void ToggleCleanButton(bool show, CleanCarZoneView* zone);
    void ToggleGasStationButton(bool show, RepairCarZoneView* zone);
    // What the context button opens in a region, wash or fuel zone, and the
    // full close of the car interaction UI; set by the panels that own them
    // (nothing happens while unset).
    std::function<void()> openUnlockZonePanel;
    std::function<void()> openCleanPanel;
    std::function<void()> openGasStationPanel;
    std::function<void()> forceCloseCarInteractionUiFully;

    // Take-order panel.
    void InitializeTakeOrderEntries();
    void InitializeTakeOrderPanelFilters();
    void ToggleOrderSelectPage();
    void SyncAvailableOrdersWithModel();
    void UpdateOrdersUIIfDirty();
    void OnTakeOrderFilterDropdownChanged(int32_t value);
    void OnTakeOrderToggleShowAvailableButtonClicked();
    void UpdateTakeOrderToggleShowAvailableLabel();
    void HandleTakeOrderClicked(const std::shared_ptr<Order>& order);
    engine::Vector3 GetDestinationWorldPositionForConfig(const OrderConfig* config) const;
    bool TakeOrderShowAvailableOnly() const { return _takeOrderShowAvailableOnly; }

    // Quest tracker and cancelling.
    void ShowQuestTracker(const std::shared_ptr<Order>& order);
    void HideQuestTracker(const std::shared_ptr<Order>& order);
    void UpdateOrderProgressIfDirty();
    void SyncQuestTrackerWithCurrentOrders();
    void UpdateOrderProgress();
    void CloseQuestTracker();
    void CancelAllActiveOrdersLikeTrialSwitch();

    // Cargo unloading and the order-complete choice.
    void ToggleUnloadCargoPanel();
    // The first active order delivered to the zone, its destination key
    // resolved to the zone's own id as the orders controller does.
    std::shared_ptr<Order> GetObjectiveDataFromZone(const TurnInOrderZoneView* zone) const;
    void UnloadSingleCargo(OrderObjectiveView* view);
    bool IsActiveOrder(const Order* order) const;
    void ShowOrderCompleteChoicePanel(const std::shared_ptr<Order>& order);
    void RequestOrderTurnIn(const std::shared_ptr<Order>& order);
    void RequestOrderTurnInWithDoubleReward(const std::shared_ptr<Order>& order);
    bool ShouldShowOrderCompletePopupAfterTurnIn(int32_t levelBefore) const;
    void CloseAndResetUnloadCargoPanel();
    bool IsUnloadCargoOpenButtonActive() const;
    void StartUnloadSingleCargoButtonPulseTween(MyButton* button);
    void StopUnloadSingleCargoButtonPulseTween(MyButton* button);
    void StopAllUnloadSingleCargoButtonPulseTweens();
    size_t UnloadPulseCount() const { return _unloadSingleCargoButtonTweens.size(); }
    // The world map panel: the map button opens it, its close button closes it.
    void InitMapPanel();
    void OpenMapPanel();
    void CloseMapPanel();
    bool IsMapPanelOpen() const;
    bool TryPlayAvailableMapUnlockReveal(MapController* controller);
    const std::vector<UnlockableZoneView*>& GetAvailableUnlockableZonesForReveal();

    // ---- Pause menu and settings (UIControllerPause*.cpp) ----
    static constexpr const char* ArrowSteeringPrefKey = SettingsRules::ArrowSteeringPrefKey;
    static constexpr const char* DebugResolutionScalePrefKey = SettingsRules::ResolutionScalePrefKey;
    static constexpr const char* CameraSensitivityPrefKey = SettingsRules::CameraSensitivityPrefKey;
    static constexpr const char* PostProcessingEnabledPrefsKey = SettingsRules::PostProcessingEnabledPrefsKey;
    // A dragged volume slider writes the saved game once the pointer lets
    // go, and at most this often (unscaled seconds) while it is held.
    static constexpr double VolumeSaveIntervalSeconds = 0.5;

    void SetQualityGraphics(int32_t level, bool raiseEvent);
    void SetQuality(const std::string& levelName);
    void UpdateGraphicsButtons(int32_t level);
    void SetTargetFPS(int32_t fps, bool save);
    void UpdateFPSButtons(int32_t fps);
    void TogglePostProcessing();
    void UpdatePostProcessingButton();
    bool IsPostProcessDisabled() const { return isPostProcessDisabled; }
    void ToggleSounds();
    void ToggleMusic();
    void ToggleVibration();
    void UpdateVibrationToggleVisual();
    void OnVolumeEnvironmentChanged(float value);
    void OnVolumeMusicChanged(float value);
    void OnVolumeSFXChanged(float value);
    void ApplySfxVolumeToAllCarSounds();
    // Writes a volume change still waiting for its save (the drag ended,
    // the interval passed, or force).
    void SavePendingVolumes(bool force);
    bool VolumeSavePending() const { return _volumeSavePending; }
    void InitResolutionScaleSlider();
    void ApplyResolutionScale(float value);
    void InitCameraSensitivitySlider();
    void ApplyCameraSensitivity(float multiplier);
    void ToggleSteeringMode();
    void UpdateSteeringModeToggleLabel();
    void ApplySteeringModeVisibility();
    void ToggleMenu();
    bool IsMenuOpen() const;
    void InitPauseMenuLocalization();
    void TogglePauseLocalizationPanel();
    void SetPauseLocalizationPanelOpen(bool open);
    engine::Routine RefreshPauseLocalizationLayoutRoutine(engine::Ref<engine::GameObject> page);
    static void RefreshPauseLocalizationLayoutPass(engine::GameObject& page);
    static void ForceRebuildLayoutTree(engine::RectTransform* root);
    static void RefreshAdaptiveGrids(engine::Transform* root);
    bool PauseLocalizationLayoutRefreshRunning() const { return _pauseLocalizationLayoutRefreshRoutine.IsRunning(); }
    void QuitToGarage();
    void QuitToMainMenu();
    // The HUD's end: a volume still unsaved is saved, the language page's
    // layout refresh stops, and a world that goes while paused gives the
    // time back.
    void DisposePauseMenu();
    // Every car's place, rotation and fuel into the saved game, saved once per car.
    void SaveAllVehicles();
    void SaveVehicleData(CarView& car);
    // ---- end of pause menu and settings ----

    // Developer tuning panel and debug buttons: hidden at every
    // initialisation, bound only where a developer calls the two Init steps.
    void DisableDebugUiForReleaseBuild();
    void InitDebugVehiclePanel();
    void InitDebugButtons();
    void ToggleDebugVehiclePanel();
    void ToggleControllerDebugPanel();
    void PopulateDebugVehiclePanelFromCar();
    void ApplyDebugVehicleSettingsFromUI();
    std::optional<DebugVehicleSettingsData> BuildDebugVehicleDataFromCar();
    void ApplyDebugVehicleDataToCar(const DebugVehicleSettingsData* data);
    void ExportDebugVehicleSettingsToJson();
    void ImportDebugVehicleSettingsFromJson();
    static void SetJsonStatus(DebugVehiclePanelComponents* panel, const std::string& message);
    void GrantDebugOneLevel();
    void GrantDebugProgressionBundle();
    void GrantDebugLevels(int32_t levelsToGrant, bool unlockAllZones);
    static void UnlockAllZonesForDebug(GameWorld& world);
    void OnDebugResetCarPosition();
    // For the end of entering a car: an open panel shows the new car.
    void RefreshDebugVehiclePanelIfOpen();
    // The mud settings the panel showed last; none once their car is gone.
    MudSettings* DebugMudSettings() const;

    // The guided first drive, shipped switched off (game/tutorial).
    TutorialScenario& Tutorial() const { return *_tutorial; }

private:
    friend class TutorialScenario;
    std::unique_ptr<TutorialScenario> _tutorial;

    void InitInCarUI();
    void InitFPSMode();
    void InitMenu();
    void InitPopup();
    void LoadSettings();
    void ExecuteGameplayUiFrame(GameWorld& world);
    GameWorld* World() const;
    CarView* CurrentCar() const;
    void SetUnlockZoneSliderMaximums();
    bool HasAnyActiveWinchConnection() const;
    void FinishEngineHold();
    bool IsUiHiddenRestoreIconTransformOrRelated(const engine::Transform* transform) const;
    static void GuardedSetActive(engine::GameObject* object, bool active, bool disposing);
    // Orders panels: bound in Initialize, run from the frame, let go in Dispose.
    void InitOrderPanels();
    void DisposeOrderPanels();
    void OnOrderPickedUpForPanels(const std::shared_ptr<Order>& order);
    void OnOrderTurnedInForPanels(const std::shared_ptr<Order>& order);
    void CloseOrderCompleteChoicePanel(std::function<void()> then);
    void OnUnloadRowReleased(size_t rowIndex, engine::Ref<OrderObjectiveView> view, std::shared_ptr<Order> order);
    void OnTurnInButtonReleased(std::shared_ptr<Order> order);

    bool _isUIInitialized = false;
    bool _isDisposing = false;
    int32_t frameCounter = 0;

    int32_t _lastPlayerUiLevel = NoValue;
    int32_t _lastPlayerUiExp = NoValue;
    int32_t _lastPlayerUiExpNeeded = NoValue;
    std::unordered_map<const engine::Label*, engine::Ref<engine::Label>> _labelsByPointer;
    std::map<const engine::Label*, std::string> _originalFontsByText;
    bool _isLanguageFontSubscribed = false;
    engine::EventToken _languageToken = 0;

    // Drive.
    bool _useArrowSteering = false;
    bool _steerLeftHeld = false;
    bool _steerRightHeld = false;
    engine::Vector3 _steeringWheelOriginalLocalPos;
    bool _steeringWheelOriginalPosCached = false;
    std::string _lastGearText;
    int32_t _lastRpmInt = 0;
    int32_t _lastSpeedInt = 0;
    float _lastFuelAmount;
    float _lastFuelConsumption;
    float _lastMaxFuelAmount;
    bool _trialExpiredPopupShown = false;
    std::optional<ECarID> _trialExpiredDismissedCarId;

    // Ignition and rope.
    engine::Tween _engineFillTween;
    bool _engineHoldCompleted = false;
    bool _engineStoppedByClickThisPress = false;
    engine::Ref<ColorPingPong> _shortenRopeParentPingPong;
    bool _tutorialPullRopeFocusActive = false;

    // Popups.
    engine::Sequence popupSequence;
    bool _orderCompletePopupPlaying = false;
    std::optional<int32_t> _queuedLevelUp;
    std::function<void()> _confirmPopupYesAction;
    std::function<void()> _confirmPopupNoAction;

    // Hide-all gesture.
    struct TouchStart {
        engine::Vector2 position;
        float time = 0.0f;
    };
    bool _uiHidden = false;
    float _lastUiToggleTapTime = -999.0f;
    engine::Vector2 _lastUiToggleTapScreenPos;
    std::map<int, TouchStart> _uiToggleTouchStartByFingerId;
    std::vector<int> _uiToggleTouchIdsToRemove;
    float _uiHiddenEnforceNextTime = 0.0f;
    std::vector<engine::Ref<engine::ElementGroup>> _uiToggleCanvasGroups;
    std::vector<engine::Ref<engine::Graphic>> _uiToggleGraphics;
    std::vector<engine::Ref<ColorPingPong>> _uiTogglePingPongs;
    std::vector<engine::Ref<engine::Transform>> _uiToggleInteractWithCarTransforms;
    std::unordered_map<uint64_t, float> _uiToggleOriginalCanvasGroupAlphaById;
    std::unordered_map<uint64_t, engine::Color> _uiToggleOriginalGraphicColorById;
    std::unordered_map<uint64_t, bool> _uiToggleOriginalPingPongOnById;
    std::unordered_map<uint64_t, engine::Vector3> _uiToggleOriginalInteractWithCarScaleById;

    // Pause menu and settings.
    void BindPauseMenuButtons();
    void BindPauseMenuSettings();
    void LeaveWorld(eGameState state);
    void MarkVolumeChanged();
    bool isPostProcessDisabled = false;
    float _baseTpsYawSensitivity = 0.0f;
    float _baseTpsPitchSensitivity = 0.0f;
    float _baseMouseLookMultiplier = 0.0f;
    float _baseFpsYawSensitivity = 0.0f;
    float _baseFpsPitchSensitivity = 0.0f;
    engine::RoutineHandle _pauseLocalizationLayoutRefreshRoutine;
    bool _volumeSavePending = false;
    double _lastVolumeSaveTime = -1.0e9;
    // World map.
    bool _mapPanelOpen = false;
    std::vector<UnlockableZoneView*> _availableUnlockRevealZonesBuffer;
    std::set<std::string> _sessionPlayedUnlockRevealZoneIds;

    std::vector<engine::EventToken> _worldTokens;
    std::shared_ptr<OrdersDataModel> _subscribedOrders;
    engine::EventToken _orderPickedUpToken = 0;
    engine::EventToken _newOrderToken = 0;
    GameWorld* _subscribedWorld = nullptr;

    // Orders panels.
    std::set<std::string> _displayedOrderIds;
    int32_t _lastOrdersVersion = -1;
    bool _takeOrderShowAvailableOnly = false;
    bool _contextHasOrderSelect = false;
    bool _contextHasUnlockZone = false;
    bool _contextHasUnloadCargo = false;
    bool _contextHasClean = false;
    bool _contextHasGasStation = false;
    engine::Ref<CleanCarZoneView> _prevCleanZone;
    engine::Ref<RepairCarZoneView> _prevRepairZone;
    int32_t _lastOrderProgressVersion = -1;
    struct UnloadPulse {
        engine::Ref<engine::Transform> transform;
        engine::Ref<ColorPingPong> pingPong;
        engine::Sequence sequence;
    };
    std::map<const engine::Transform*, UnloadPulse> _unloadSingleCargoButtonTweens;
    // The turn-in the HUD asked for: its notice waits for the order's own
    // completion, with the level before and the reward multiplier.
    struct PendingTurnIn {
        std::weak_ptr<Order> order;
        int32_t levelBefore = 0;
        int32_t multiplier = 1;
    };
    std::optional<PendingTurnIn> _pendingTurnIn;
    std::shared_ptr<OrdersDataModel> _panelsOrders;
    engine::EventToken _panelsPickedUpToken = 0;
    engine::EventToken _panelsTurnedInToken = 0;
    engine::EventToken _filterDropdownToken = 0;
    bool _filterDropdownBound = false;
    std::vector<std::pair<engine::Ref<OrderUIEntry>, engine::EventToken>> _takeOrderEntryTokens;

    // Developer tuning panel: the car whose mud settings it showed last.
    engine::Ref<CarView> _debugMudSettingsCar;
    // ------------------------------------------------------------ cars and services
    // Entering and leaving cars, the car interaction panel, the test drive,
    // fuel, the gas station, the wash, region unlocks and the map button.
public:
    static constexpr float INTERACT_COG_ROTATION_SPEED = 180.0f;
    static constexpr float ExitVehicleMaxAllowedSpeedMps = 0.5f;
    static constexpr float HOLD_DURATION = 1.0f;

    CarInteractionOverlayController* CarInteractionOverlay() const { return _carInteractionOverlay.get(); }

    void InitCarInteractionPanel();
    void ApplyCarInteractionButtonLocalization();
    void SetActionButtonHighlight(MyButton* button, bool on);
    void HandleOverlaySelectionStarted(int32_t overlayMode);
    void HandleOverlaySelectionEnded();
    void HandleFuelTransferSelected(CarView* car);
    void HandleCarEnterSelected(CarView* car);
    void CloseCarInteractPanel();
    // The interaction panel's cancel button: asks, then fails the running orders.
    void ConfirmCancelOrderFromInteractionPanel();
    void ToggleCarInteractPanel();
    void ForceCloseCarInteractionUiFully();
    void UpdateInteractionButtonState();
    void UpdateInteractionCogs();
    void EnsureFpsInteractButtonAlwaysEnabled();
    void RunCarInteractionCheck();
    void ToggleEnterVehicle(CarView* car);
    void ResetVehicleDriveInputsAfterEnter(CarView* car);
    void ToggleExitVehicle(MovementType movementType);
    bool IsCurrentVehicleMovingForExit() const;
    void OnInteractButton();
    bool ShouldTryOnFootWinchInteract() const;
    bool TryInteractWinchFromWorldRaycast();
    bool TryDropCarriedWinchOnFoot();
    void TryOpenDoor(CarPartOpenable* door);
    bool TryEnterVehicleFromRaycastHit(engine::Collider* hit, bool enforceTapDistance);
    void HandleWorldTapForEnterVehicle(engine::Vector2 screenPosition);
    bool IsTapOverInteractionUi(engine::Vector2 screenPosition) const;
    static bool IsScreenPointInsideRect(const engine::RectTransform* rect, engine::Vector2 screenPosition);
    bool HasNearbyInteractableCar() const { return _hasNearbyInteractableCar; }
    CarView* LastExitedCarForOnFootWinch() const;
    WinchController* OnFootWinch() const;

    // Test drive.
    void UpdateTrialTimer();
    void OnTrialExpiredWatchAd();
    void OnTrialCarNoOrderClose();
    void OnTrialSwitchConfirm();
    void OnTrialSwitchCancel();
    CarView* PendingTrialSwitchCar() const;
    static std::string FormatTrialRemaining(double remainingSeconds);

    // Fuel, gas station, wash.
    void InitServicePanels();
    void UpdateNoFuelPopup();
    void WatchAdForFuel();
    void FuelUpCarFully();
    void ToggleGasStationPanel();
    void StartFuelUpButtonHold();
    void StopFuelUpButtonHold();
    void ToggleCleanPanel();
    void StartCleanButtonHold();
    void StopCleanButtonHold();
    void UpdateCleanButtonsInteractable();
    void WatchAdForWash();
    void CleanCarFully();
    std::string GetLocalizedCurrentCarName() const;

    // Regions and the map.
    void ToggleUnlockZonePanel();
    void UnlockZone();
    void CloseUnlockZonePanelImmediate();
    void UpdateUnlockableZonePopup();
    void DismissUnlockableZonePopup();
    void OpenMapFromUnlockableZonePopup();
    bool IsUnlockableZonePopupDismissed() const { return _unlockableZonePopupDismissed; }

private:
    void ExecuteCarAndServicesFrame();
    void DisposeCarAndServices();
    void StartHold(bool wash);
    void StopHold(bool wash);
    void ShowInCarControls(bool inCar);

    std::unique_ptr<CarInteractionOverlayController> _carInteractionOverlay;
    // The markers over the world that lead to the work; made with the HUD.
    std::unique_ptr<ObjectiveIconsController> _objectiveIconsController;
    void UpdateObjectiveIcons();
    std::vector<engine::EventToken> _overlayTokens;
    engine::EventToken _pointerClickToken = 0;
    GameWorld* _pointerClickWorld = nullptr;
    bool _hasNearbyInteractableCar = false;
    bool _hasNearbyCraneAttachmentPoint = false;
    engine::Ref<engine::Transform> _interactCogChild1;
    engine::Ref<engine::Transform> _interactCogChild2;
    engine::Ref<engine::Image> _interactCogImage1;
    engine::Ref<engine::Image> _interactCogImage2;
    engine::Ref<CarView> _lastExitedCarForOnFootWinch;
    bool _tutorialScenarioInputLocked = false;
    engine::Tween _closeInteractPanelDelay;

    std::string _trialTimerSb;
    engine::Ref<CarView> _pendingTrialSwitchCar;

    engine::Tween _fuelFillTween;
    engine::Tween _cleanFillTween;
    bool _fuelCompleted = false;
    bool _cleanCompleted = false;
    bool _unlockableZonePopupDismissed = false;
    bool _lastUnlockableZoneAvailable = false;
    // ------------------------------------------------------------ end of cars and services
};

} // namespace game
