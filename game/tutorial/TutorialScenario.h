/*
 * Holds the state of a staged tutorial and drives what the player sees of it: one highlighted
 * control, a darkened screen with a hole in it, and a held camera. UpdateTutorialUiFocusDimming
 * turns the current focus target into a transform, locks the buttons outside it and sends the
 * spotlight there. UpdateTutorialCameraLookLock then looks at the spotlight, the guide flag and
 * the focus flag, and holds or frees the follow camera. Run before the focus update, it would act
 * on the previous focus. Dispose ends both effects and destroys the overlay; a later focus would
 * build a new one.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/tutorial/TutorialTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class Material;
class Transform;
} // namespace engine

namespace game {

class CarInteractionComponents;
class CarInteractionOverlayController;
class OverlayIconsComponents;
class CarPartOpenable;
class CarView;
class ColorPingPong;
class DashboardUIComponents;
class FirstPersonCameraView;
class FrostkarrCameraRotation;
class GameManager;
class GameWorld;
class MyButton;
class TurnInOrderZoneView;
class UIController;

// The HUD's guided first drive, shipped switched off: its stages and popups,
// the input lock, the camera and target guides, the screen spotlight with
// focus dimming, and the camera look lock. The HUD owns one and calls its
// hooks; with the switch off (as shipped) the scenario never runs and the
// hooks leave every field at its start value.
class TutorialScenario {
public:
    // The development switch (--dev tutorial) that turns the scenario on.
    static constexpr const char* DevSwitchName = "tutorial";

    // The HUD is kept as a reference, not owned, so it has to outlive this object and every tween
    // started from it.
    explicit TutorialScenario(UIController& hud);
    ~TutorialScenario();
    // The spotlight tweens capture this in their callbacks. A copy would hold handles to tweens
    // that still write into the first object, so copying is ruled out.
    TutorialScenario(const TutorialScenario&) = delete;
    TutorialScenario& operator=(const TutorialScenario&) = delete;

    // The switch: off unless the run was started with --dev tutorial or a test sets it.
    bool enabled = false;
    // The car interaction overlay, handed over by the HUD when it has one.
    CarInteractionOverlayController* overlay = nullptr;
    // The car interaction panel and the world icons' holder, handed over by the HUD when it has them.
    engine::Ref<CarInteractionComponents> carInteraction;
    // When this is null the order icon has no transform to offer, and the order focus target
    // resolves to nothing.
    engine::Ref<OverlayIconsComponents> overlayIcons;

    // ---------------------------------------------------------------- scenario
    bool IsTutorialActive() const;
    bool ShouldBlockMapForTutorial() const;
    bool ShouldSuppressObjectiveOverlayIconsForTutorial() const;
    bool ShouldAutoStartOnFootWinchOverlay() const;
    bool ShouldRestrictTutorialOnFootActionsToWinch() const;
    bool IsTutorialScenarioWinchAttachStep() const;
    bool IsTutorialScenarioWinchDetachStep() const;
    bool IsTutorialVehicleEnterAllowedForCurrentStage() const;
    bool ShouldHideInteractButtonForTutorial() const;
    bool ShouldEnableTutorialPullRopePingPong() const;

    void ExecuteTutorialFrame(GameWorld& world);
    void UpdateTutorialPopupFlow();
    bool ProcessTutorialScenarioFlow();

    // Writes the stage field and nothing else: it does not pass through EnterStage and adds
    // nothing to _stagesSeen. Use it only where a bare change of value is wanted.
    void SetTutorialScenarioState(TutorialScenarioStage stage) { _tutorialScenarioStage = stage; }
    void SetTutorialScenarioInputLock(bool locked);
    void ShowTutorialScenarioPopup(const std::string& messageKey, const std::string& fallbackText,
                                   TutorialScenarioStage nextStage, const std::string& headerKey);
    void HandleTutorialScenarioPopupClosed();
    // Runs the same handler as a popup close, so calling both for one close would run that handler
    // twice.
    void TryShowQueuedTutorialPopupAfterClose() { HandleTutorialScenarioPopupClosed(); }
    void UpdateTutorialPopupCloseInteractable();
    static std::string GetFallbackTutorialHeader(const std::string& key);

    // Overlay events.
    void HandleTutorialRopeAttached() { HandleTutorialWinchOnFootMilestone(false); }
    // Takes the same path as a rope being attached: both events report the milestone with false.
    // Only a direct call to HandleTutorialWinchOnFootMilestone can pass true.
    void HandleTutorialOnWinchFirstEndAnchored() { HandleTutorialWinchOnFootMilestone(false); }
    void HandleTutorialWinchOnFootMilestone(bool firstEndAnchoredOnOwnerCarOnly);
    void HandleTutorialWinchPickedUp();

    // Highlights.
    void SetInteractButtonPingPong(bool enable);
    static void SetTutorialButtonPingPong(ColorPingPong* highlight, bool enable);
    void UpdateTutorialEnterCarPingPong(bool interactHighlightActive);
    void UpdateTutorialAttachWinchPingPong(bool interactHighlightActive);
    void ClearTutorialCarInteractionPingPongs();
    void DismissTutorialSpotlightOnButtonPress() {}

    // Steps inside other HUD operations.
    void OnPullRopePressed();
    void OnExitedVehicle();
    void OnFootRopeAttachmentAction();

    // Cars and the world.
    void SyncTutorialCarReferencesFromWorld();
    void EnsureTutorialRescueCarResolved();
    bool UpdateTutorialInitialEngineStartGuidance();
    TurnInOrderZoneView* FindActiveTurnInZoneForTutorial() const;
    void HideAllWorldOverlayIcons();
    void TryStartTutorialOnFootWinchPickupFlow() {}
    void TryScheduleTutorialTurnInGuideAfterEngineStartIfReady() {}
    void UpdateTutorialDebugStateLabel() {}
    void EnsureTutorialDebugStateLabel() {}

    // ---------------------------------------------------------------- guides
    static bool IsTutorialOnFoot(const GameWorld* world);
    static bool IsTutorialFirstPersonVehicleCameraActive(const GameManager* manager);
    static bool IsTutorialCameraRigReadyForLookAt(const GameWorld* world, const GameManager* manager);
    engine::Camera* GetTutorialSpotlightCamera() const;

    static void ComputeTutorialOnFootLookYawPitchFullAim(engine::Vector3 cameraPosition, engine::Vector3 aim,
                                                         engine::Vector3 fallbackOrigin, const GameWorld* world,
                                                         float& yaw, float& pitch);
    // Passes everything straight to the full-aim version, so on foot the yaw and the pitch are the
    // same whichever of the two is called. A change to the full-aim maths therefore changes this
    // one as well.
    static void ComputeTutorialOnFootLookHorizontalYawAndGuidePitch(engine::Vector3 cameraPosition, engine::Vector3 aim,
                                                                    engine::Vector3 fallbackOrigin,
                                                                    const GameWorld* world, float& yaw, float& pitch) {
        ComputeTutorialOnFootLookYawPitchFullAim(cameraPosition, aim, fallbackOrigin, world, yaw, pitch);
    }
    static void ComputeTutorialFpsLookYawPitchFullAim(const engine::Transform* followTarget,
                                                      engine::Vector3 cameraPosition, engine::Vector3 aim,
                                                      engine::Vector3 fallbackOrigin, float minPitch, float maxPitch,
                                                      float& yaw, float& pitch);
    static void ComputeTutorialFpsLookHorizontalYawAndGuidePitch(const FirstPersonCameraView& view, engine::Vector3 aim,
                                                                 engine::Vector3 fallbackOrigin, float& yaw, float& pitch);
    static void ComputeTutorialFrostkarrYawPitchFullAim(const engine::Transform* cameraTransform, engine::Vector3 aim,
                                                        engine::Vector3 fallbackOrigin, float minPitch, float maxPitch,
                                                        float& yaw, float& pitch);
    // Turns an angle from 0..360 into its signed form: 350 becomes -10, 90 stays 90, and exactly
    // 180 stays 180. At most one turn is taken off and none is ever added, so 725 gives 365 and
    // -190 comes back unchanged; bring the input into 0..360 first.
    static float NormalizeAngle180(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }
    // Start + the shorter way to target times t (t clamped to 0..1).
    static float LerpAngleShortest(float start, float target, float t);
    static bool TryComputeWorldSpotlightTarget(const engine::Camera* camera, engine::Vector3 worldPoint, float radius,
                                               engine::Vector2& centre, float& radiusOut);

    bool TryStartTutorialCinematicLookAtPoint(engine::Vector3 aim, engine::Vector3 fallbackOrigin,
                                              std::function<void()> onComplete);
    bool TryRotateCameraToWorldPointNoUiFade(engine::Vector3 aim, engine::Vector3 fallbackOrigin, float duration,
                                             std::function<void()> onComplete);
    void RotateCameraToTutorialCar(CarView* target, float durationScale, std::function<void()> onComplete);
    void SetTutorialGuideUiAlpha(float alpha);
    void PlayTutorialFrontAttachGentleFovPulse(std::function<void()> onComplete);

    bool TryPlayTutorialLockedCameraToCar(CarView* target, float durationScale, std::function<void()> onComplete);
    bool TryPlayTutorialCinematicFocusOnCar(CarView* target, std::function<void()> onComplete);
    bool TryPlayTutorialCinematicFocusOnPoint(engine::Vector3 point, engine::Vector3 fallbackOrigin,
                                              std::function<void()> onComplete);
    bool TryPlayTutorialLockedCameraToPoint(engine::Vector3 point, float duration, std::function<void()> onComplete);

    static engine::Transform* GetTutorialFrontAttachmentPointFromCar(const CarView* car);
    static engine::Transform* GetTutorialRearAttachmentPointFromCar(const CarView* car);
    engine::Transform* GetTutorialFrontAttachmentPointFromCurrentCar() const;
    engine::Transform* GetTutorialRearAttachmentPointFromCurrentCar() const;
    bool TryStartTutorialFrontAttachPointGuide();
    bool TryStartTutorialSecondAttachRearPointGuide();
    void TryEnableTutorialFrontAttachOverlayPingPong();
    void TryEnableTutorialSecondAttachOverlayPingPong();
    void TryEnableTutorialRescueRearDetachOverlayPingPong();
    void DisableTutorialFrontAttachOverlayPingPong();
    void DisableTutorialSecondAttachOverlayPingPong();
    void DisableTutorialRescueRearDetachOverlayPingPong();
    CarPartOpenable* GetTutorialRescueLeftDoor() const;
    bool TryStartTutorialRescueDoorGuide();
    void UpdateTutorialRescueDoorGuide();
    void StopTutorialRescueDoorGuide();
    void EnsureTutorialRescueDoorPointerPingPong(CarPartOpenable* door);
    static engine::Transform* FindTutorialDetachPointOnCar(CarView* car);
    engine::Transform* FindTutorialDetachPointOnCurrentCar() const;
    // The detach-point focus; the action runs 0.3 s after the look (at once when it cannot start).
    void TryStartTutorialDetachGuide(std::function<void()> showDetachPopup);
    // The final look at the turn-in zone; its end marks every spotlight done.
    void TryStartTutorialLookAtTurnInZone();

    // Clamped tuning of the guides (holder fields, or the defaults without one).
    float TutorialGuideUiFadeOutDuration() const;
    float TutorialGuideRotateDuration() const;
    float TutorialGuideHoldDuration() const;
    float TutorialGuideFovOffset() const;
    float TutorialGuideFovInDuration() const;
    float TutorialGuideFovHoldDuration() const;
    float TutorialGuideRestoreDuration() const;
    float TutorialGuideSpotlightRadius() const;
    float TutorialGuideSpotlightDimAlpha() const;
    float TutorialGuideFinalOverlayDelay() const;
    // Unlike its neighbours this one is fixed: no holder field can change it, and it needs no
    // clamp.
    float TutorialGuideFinalOverlayDuration() const { return 5.0f; }

    // ---------------------------------------------------------------- spotlight
    static constexpr float DefaultTutorialSpotlightDimAlpha = 0.86f;
    // The defaults below stand in for a missing UI holder. They go through the same clamps as
    // authored values, so a new default outside a getter's range would be cut to that range.
    static constexpr float DefaultTutorialSpotlightFeather = 0.06f;
    static constexpr float DefaultTutorialSpotlightAnimationDuration = 0.35f;
    // Counted in screen pixels and added to half of the target's longer side before the division
    // by the shorter screen side. On a 1920x1080 screen 26 pixels add about 0.024 to the radius.
    static constexpr float DefaultTutorialSpotlightPaddingPixels = 26.0f;
    // Radii are shares of the shorter screen side. With 1080 pixels there, 0.06 is about 65 pixels
    // and the 0.38 below about 410, which bounds the hole for very small and very large targets.
    static constexpr float DefaultTutorialSpotlightMinRadius = 0.06f;
    static constexpr float DefaultTutorialSpotlightMaxRadius = 0.38f;
    // A new spotlight closes in from this radius and a fading one opens out to it. On a 1920x1080
    // screen it stands for 1350 pixels, more than the roughly 1101 from the middle to a corner, so
    // a centred hole starts out wider than the screen.
    static constexpr float TutorialSpotlightAppearStartRadius = 1.25f;
    static constexpr const char* SpotlightShaderName = "UI/TutorialSpotlightCutout";

    // These getters read the holder on each call and cache nothing, so a changed field counts from
    // the next time a spotlight step asks for it.
    float TutorialSpotlightDimAlpha() const;
    float TutorialSpotlightFeather() const;
    float TutorialSpotlightAnimationDuration() const;
    float TutorialSpotlightPaddingPixels() const;
    float TutorialSpotlightMinRadius() const;
    float TutorialSpotlightMaxRadius() const;

    // Can return without having built anything, when the shader is not supported. Callers have to
    // test the image and the material afterwards instead of relying on the call.
    void EnsureTutorialSpotlightOverlay();
    void AnimateTutorialSpotlightTo(engine::Transform* focusRoot);
    // Both outputs are written even when the result is false: they then hold the screen's middle
    // and a radius of 0.16. Only a true result describes the given transform.
    bool TryComputeSpotlightTarget(const engine::Transform& rect, engine::Vector2& centre, float& radius) const;
    void FadeOutTutorialSpotlight(float duration);
    // Cuts the spotlight off at once, without a fade. The objects and the material stay, so the
    // next focus reuses them and plays the full appearance again.
    void HideTutorialSpotlight();
    bool IsTutorialSpotlightTransformOrChild(const engine::Transform* transform) const;

    // Made to be called repeatedly: it compares the wanted root with the current one and acts only
    // on a difference.
    void UpdateTutorialUiFocusDimming();
    TutorialFocusTarget ResolveTutorialFocusTarget() const;
    // Returns a borrowed pointer into the UI, or null when the target has no usable control at the
    // moment. Null ends a running focus.
    engine::Transform* GetTutorialFocusRoot(TutorialFocusTarget target) const;
    engine::Transform* FindTutorialOrderOverlayIconTransform() const;
    void ApplyTutorialUiFocusDimming(engine::Transform* root);
    // Pass false when another focus follows directly. The overlay then stays on and the hole
    // glides to the next target instead of vanishing and appearing anew.
    void RestoreTutorialUiFocusDimming(bool hideSpotlight);
    void CacheTutorialUiFocusTargetsIfNeeded();
    void CacheTutorialUiFocusTargetsFromRoot(engine::GameObject* root);

    void UpdateTutorialCameraLookLock();
    void ReleaseTutorialCameraLookLock();
    // Differs from the normal release in that it turns the rotation on even if it was off before
    // the lock, and even if no lock was applied.
    void ForceRestoreTutorialCameraControl();
    void FreezePlayerCameraInput();

    // The HUD's disposal: focus restored, tweens killed, the look lock let go,
    // the overlay's objects and material destroyed.
    void Dispose();

    // ---------------------------------------------------------------- state (read by tests and the HUD)
    TutorialScenarioStage Stage() const { return _tutorialScenarioStage; }
    TutorialEnterSpotlightStage SpotlightStage() const { return _tutorialEnterSpotlightStage; }
    bool InputLocked() const { return _tutorialScenarioInputLocked; }
    bool WaitingPopupClose() const { return _tutorialScenarioWaitingPopupClose; }
    bool PullRopeFocusActive() const;
    bool WinchPickedUp() const { return _tutorialScenarioWinchPickedUp; }
    bool PullTouched() const { return _tutorialScenarioPullTouched; }
    float SpotlightCooldownUntil() const { return _tutorialSpotlightCooldownUntil; }
    bool FocusApplied() const { return _tutorialFocusApplied; }
    engine::Transform* CurrentFocusRoot() const;
    bool CameraLookLockApplied() const { return _tutorialCameraLookLockApplied; }
    bool CameraGuidePlaying() const { return _tutorialCameraGuidePlaying; }
    float GuideUiAlpha() const { return _tutorialGuideUiAlpha; }
    engine::Vector2 SpotlightCenterUv() const { return _tutorialSpotlightCenterUv; }
    float SpotlightRadiusUv() const { return _tutorialSpotlightRadiusUv; }
    engine::Canvas* SpotlightCanvas() const;
    engine::Image* SpotlightImage() const;
    // Null until a focus first builds the overlay, and null again after Dispose. The scenario
    // keeps its own share of the material, so do not delete the returned pointer.
    engine::Material* SpotlightMaterial() const { return _tutorialSpotlightMaterial.get(); }
    bool SpotlightVisible() const;
    CarView* InitialCar() const;
    CarView* RescueCar() const;
    bool AllSpotlightsDone() const { return _tutorialAllSpotlightsDone; }
    // Returns a reference to the live list, so a caller who needs a fixed snapshot has to copy it.
    const std::vector<TutorialScenarioStage>& StagesSeen() const { return _stagesSeen; }
    bool IsTutorialInputLocked() const { return _tutorialScenarioInputLocked; }

private:
    // Only declared here. The helpers below take it by reference, which lets this header compile
    // without knowing its fields; code that creates one needs the full definition.
    struct LookForm;
    DashboardUIComponents* Ui() const;
    GameWorld* World() const;
    GameManager* Manager() const;
    FrostkarrCameraRotation* FollowRotation() const;
    CarView* CurrentCar() const;
    bool PlayerInside(const CarView* car) const;
    bool PrepareLookForm(LookForm& form, bool rotationForm) const;
    void ApplyLookAngles(const LookForm& form, float yaw, float pitch) const;
    void EndLookForm(const LookForm& form) const;
    bool StartCinematic(const LookForm& form, engine::Vector3 aim, engine::Vector3 fallback,
                        std::function<void()> onComplete);
    bool StartRotation(const LookForm& form, engine::Vector3 aim, engine::Vector3 fallback, float duration,
                       engine::Ease ease, bool horizontal, std::function<void()> onComplete);
    // Sends centre and radius together. The two tweens each own one half and pass the other half's
    // current value along, so neither overwrites the other's progress.
    void SetSpotlightMaterial(engine::Vector2 centre, float radius);
    void SetDimAlpha(float alpha);
    float DimAlpha() const;
    void KillSpotlightTweens();
    void EnterStage(TutorialScenarioStage stage);
    float Now() const;
    bool CurrentEngineRunning() const;

    UIController& _hud;

    // Scenario.
    TutorialScenarioStage _tutorialScenarioStage = TutorialScenarioStage::None;
    bool _tutorialScenarioInitialized = false;
    bool _tutorialScenarioWaitingPopupClose = false;
    TutorialScenarioStage _tutorialScenarioNextAfterPopupClose = TutorialScenarioStage::None;
    bool _tutorialScenarioInputLocked = false;
    bool _tutorialScenarioWinchPickedUp = false;
    bool _tutorialScenarioPullTouched = false;
    float _tutorialScenarioWaitUntil = 0.0f;
    int32_t _tutorialScenarioAttachCount = 0;
    TutorialEnterSpotlightStage _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::None;
    float _tutorialSpotlightCooldownUntil = 0.0f;
    // The detach focus asks the overlay for a visible detach icon on this car before it falls back
    // to the panel button.
    engine::Ref<CarView> _tutorialInitialCar;
    engine::Ref<CarView> _tutorialRescueCar;
    engine::Ref<CarView> _tutorialWinchAttachTargetCar;
    bool _tutorialWelcomePopupShown = false;
    bool _tutorialFirstPopupClosed = false;
    bool _tutorialMudPopupShown = false;
    float _tutorialMudPopupDelayUntilUnscaled = 0.0f;
    bool _tutorialCarsStayPopupShown = false;
    bool _tutorialCarsStayPopupQueued = false;
    bool _tutorialReturnToOriginalCarPopupShown = false;
    bool _tutorialLookAtOtherCarDone = false;
    bool _tutorialEnteredOtherCar = false;
    bool _tutorialWaitingForIntroToFinish = false;
    bool _tutorialPullRopeSpotlightDismissed = false;
    bool _tutorialInitialGasSpotlightDismissed = false;
    bool _tutorialEngineStartGuidanceCompleted = false;
    bool _tutorialDetachGuideDone = false;
    bool _tutorialTurnInZoneGuideQueued = false;
    bool _tutorialTurnInZoneGuideDelayScheduled = false;
    bool _tutorialTurnInZoneGuideDone = false;
    bool _tutorialAllSpotlightsDone = false;
    bool _tutorialWinchPickupPopupShown = false;
    bool _tutorialWinchAttachTargetPopupShown = false;
    bool _tutorialEnterCarAfterAttachPopupShown = false;
    bool _tutorialDetachOnFootPopupShown = false;
    bool _tutorialDetachExitFocusDone = false;
    bool _tutorialAwaitReenterAfterAttach = false;
    // The flow's own bookkeeping.
    float _tutorialStuckSeconds = 0.0f;
    engine::Vector3 _tutorialStuckPosition;
    bool _tutorialStepStarted = false;
    bool _tutorialFinished = false;
    std::vector<TutorialScenarioStage> _stagesSeen;

    // Guides.
    engine::Sequence _tutorialCameraGuideSequence;
    // While this is true the camera look lock holds, even with no spotlight on screen and no focus
    // applied. A guide that ends without clearing it would keep the player's look and move input
    // frozen.
    bool _tutorialCameraGuidePlaying = false;
    engine::Tween _tutorialAuxCameraRotateTween;
    engine::Sequence _tutorialFovPulseSequence;
    float _tutorialGuideUiAlpha = 1.0f;
    engine::Ref<engine::Transform> _tutorialFrontAttachPoint;
    engine::Ref<engine::Transform> _tutorialRearAttachPoint;
    bool _tutorialFrontAttachGuideStarted = false;
    bool _tutorialFrontAttachFocusShown = false;
    bool _tutorialFrontAttachPingPongApplied = false;
    float _tutorialFrontAttachNextPingAttemptAt = 0.0f;
    // Once set, this point goes first in the attach focus: its visible rope icon is preferred, and
    // the front point's icon is used only when it has none.
    engine::Ref<engine::Transform> _tutorialSecondAttachPoint;
    bool _tutorialSecondAttachGuideStarted = false;
    bool _tutorialSecondAttachPingPongApplied = false;
    float _tutorialSecondAttachNextPingAttemptAt = 0.0f;
    engine::Ref<engine::Transform> _tutorialRescueRearDetachPoint;
    bool _tutorialDetachPingPongApplied = false;
    float _tutorialDetachNextPingAttemptAt = 0.0f;
    bool _tutorialRescueDoorGuideStarted = false;
    // The door focus takes its root from this part's outside pointer, and only while that pointer
    // is active in the hierarchy.
    engine::Ref<CarPartOpenable> _tutorialRescueDoorPart;
    engine::Ref<ColorPingPong> _tutorialRescueDoorPointerPingPong;

    // Spotlight, focus dimming, look lock.
    std::vector<engine::Ref<MyButton>> _tutorialFocusButtons;
    // Holds each button's own interactable state for as long as a focus is applied. Keys are
    // instance ids, so looking one up never touches a destroyed button.
    std::unordered_map<uint64_t, bool> _tutorialFocusOriginalInteractableByButtonId;
    engine::Ref<engine::Transform> _tutorialCurrentFocusRoot;
    // Guards the saved states: restoring does nothing unless this is set, so a second restore
    // cannot write old values over newer ones.
    bool _tutorialFocusApplied = false;
    engine::Ref<engine::Canvas> _tutorialSpotlightCanvas;
    engine::Ref<engine::Image> _tutorialSpotlightImage;
    std::shared_ptr<engine::Material> _tutorialSpotlightMaterial;
    // Three separate tweens, because a fade-out moves only the radius and the dimming while the
    // centre stays where it is.
    engine::Tween _tutorialSpotlightCenterTween;
    engine::Tween _tutorialSpotlightRadiusTween;
    engine::Tween _tutorialSpotlightDimTween;
    // The centre and radius as drawn now, not where they are heading. The tweens start from these
    // values, which is why a retargeted hole moves on without a jump.
    engine::Vector2 _tutorialSpotlightCenterUv{0.5f, 0.5f};
    float _tutorialSpotlightRadiusUv = 1.2f;
    bool _tutorialCameraLookLockApplied = false;
    // Means something only while the lock is applied. It is recorded once, when the lock begins,
    // because later reads would see the rotation already turned off by the lock itself.
    bool _tutorialCameraRotationWasEnabledBeforeLock = true;
};

} // namespace game
