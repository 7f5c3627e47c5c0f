/*
 * Declares the HUD's root component, which does two unrelated jobs. It is a directory of
 * references and tuning values that other code reads, all listed by name in Fields, and it runs
 * the HUD's one-time fade-in. The fade does not use the directory: it finds element groups by
 * searching the children of this object, and keeps what it found in CanvasGroupState records.
 * Enabling the object starts the fade, disabling it clears the running flag, and the next enable
 * begins again from the same records.
 */
#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SteeringWheel.h"
#include "game/menu/LocalizationPageComponents.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/MyButton.h"
#include "game/ui/GearboxPanelComponents.h"
#include "game/ui/GasStationUIComponents.h"
#include "game/ui/PopupNoFuelComponents.h"
#include "game/ui/CleanCarUIComponents.h"
#include "game/ui/UnloadCargoUIComponents.h"
#include "game/ui/UnlockZonePanelComponents.h"
#include "game/ui/PopupComponents.h"
#include "game/ui/CompleteCurrentOrderPopupComponents.h"
#include "game/ui/TrialSwitchConfirmComponents.h"
#include "game/ui/TrialExpiredPopupComponents.h"
#include "game/ui/TrialCarNoOrderPopupComponents.h"
#include "game/ui/TrialTimerComponents.h"
#include "game/ui/QuestTrackerComponents.h"
#include "game/ui/OrderCompleteChoiceComponents.h"
#include "game/map/MapPanelComponents.h"
#include "game/debug/DebugVehiclePanelComponents.h"
#include "game/interaction/CarInteractionComponents.h"
#include "game/ui/OverlayIconsComponents.h"

#include <vector>

namespace game {

// One element group of the HUD as the fade-in found it.
struct CanvasGroupState {
    // A checked reference, since a group can be destroyed while the fade waits for the world; each
    // loop of the fade tests it and skips a lost group.
    engine::Ref<engine::ElementGroup> group;
    // The alpha the fade climbs to, not the current one: a group recorded at 0.5 stands at 0.25
    // halfway through.
    float targetAlpha = 1.0f;
    // Read before the fade turns the switch off, and put back only after the last step, so a
    // half-visible HUD takes no input.
    bool initialInteractable = true;
    // Kept apart from the interactable switch because a group may have one on and the other off;
    // each is restored to its own value.
    bool initialBlocksRaycasts = true;
};

// The HUD root holder: references to every element the HUD controller
// reads, and the HUD's fade-in. While the world loads the HUD is invisible;
// once the car is spawned, the loading screen is gone and the camera's
// start-up flight is over it fades in and gets its switches back.
class DashboardUIComponents : public engine::Component {
public:
    // Used only when there is no world or no game config at the moment the waits end. A config's
    // own duration wins even when it is zero, and is then raised to a tiny minimum.
    static constexpr float DefaultFadeInSeconds = 0.45f;

    // These references are held, not owned, and no method of this class follows them. Listing an
    // element here does not make it fade: that depends on an element group at or below this object
    // that was active when the HUD was first enabled.
    engine::Ref<MyButton> btn_OpenMenu;
    engine::Ref<MyButton> btn_CloseMenu;
    engine::Ref<MyButton> btn_BackToGarage;
    // Three separate buttons; which choice is in force is not recorded in this component.
    engine::Ref<MyButton> btn_UltraGraphics;
    engine::Ref<MyButton> btn_MediumGraphics;
    engine::Ref<MyButton> btn_LowGraphics;
    engine::Ref<MyButton> btn_30FPS;
    engine::Ref<MyButton> btn_60FPS;
    engine::Ref<MyButton> btn_togglePostProcessing;
    // The component holds only the toggle buttons. Whether sounds, music or vibration are on is
    // not stored here, so it cannot be read back from these fields.
    engine::Ref<MyButton> btn_ToggleSounds;
    engine::Ref<MyButton> btn_ToggleMusic;
    engine::Ref<MyButton> btn_ToggleVibration;
    engine::Ref<MyButton> btn_ToggleSteeringMode;
    // No copy of any slider value is kept here; a reader has to ask the slider itself.
    engine::Ref<engine::Slider> slider_VolumeEnvironment;
    engine::Ref<engine::Slider> slider_VolumeMusic;
    engine::Ref<engine::Slider> slider_VolumeSFX;
    engine::Ref<engine::Slider> slider_ResolutionScale;
    engine::Ref<engine::Slider> slider_CameraSensitivity;
    // Nothing in this class ties these labels to the sliders, so moving a slider does not by
    // itself change a text through this component.
    engine::Ref<engine::Label> txt_ResolutionScale;
    engine::Ref<engine::Label> txt_CameraSensitivity;
    // Sprites come in pairs, one picture for each state. They are asset references, unlike the
    // scene objects and components around them, so one sprite can serve several images.
    engine::AssetRef<engine::Sprite> sprite_SoundsEnabled;
    engine::AssetRef<engine::Sprite> sprite_SoundsDisabled;
    engine::AssetRef<engine::Sprite> sprite_MusicEnabled;
    engine::AssetRef<engine::Sprite> sprite_MusicDisabled;
    engine::AssetRef<engine::Sprite> sprite_VibrationEnabled;
    engine::AssetRef<engine::Sprite> sprite_VibrationDisabled;
    engine::Ref<engine::GameObject> pauseMenuPanel;
    // The pause menu's language page and the world's post-processing volume (optional).
    engine::Ref<LocalizationPageComponents> localizationPageComponents;
    engine::Ref<engine::GameObject> ppVolume;
    engine::Ref<MyButton> btn_OpenMap;
    // The world map panel.
    engine::Ref<MapPanelComponents> mapPanelComponents;
    engine::Ref<engine::GameObject> carControlsPanel;
    engine::Ref<MyButton> btn_exitVehicle;
    engine::Ref<MyButton> btn_toggleEngine;
    engine::Ref<engine::Image> img_EngineHoldProgress;
    // Switch a pulse through its On, Off or Toggle, which also show or hide its image. Disabling
    // only the component would stop the flashing and leave the image at its last colour.
    engine::Ref<ColorPingPong> toggleEnginePingPong;
    engine::Ref<MyButton> btn_toggleTowing;
    // The phase comes from the application's clock and not from the moment of switching on, so
    // this pulse and the one above flash in step whenever their speeds are equal.
    engine::Ref<ColorPingPong> toggleTowingPingPong;
    engine::Ref<engine::SteeringWheel> steeringWheel;
    // The wheel and the steering buttons are independent references; nothing here says which of
    // them is in use.
    engine::Ref<MyButton> btn_SteerLeft;
    engine::Ref<MyButton> btn_SteerRight;
    engine::Ref<MyButton> btn_Throttle;
    engine::Ref<MyButton> btn_Brake;
    engine::Ref<MyButton> btn_Handbrake;
    engine::Ref<engine::GameObject> mobileDrag;
    engine::Ref<MyButton> btn_ExtendRope;
    engine::Ref<MyButton> btn_ShortenRope;
    engine::Ref<MyButton> btn_ChangeCamera;
    engine::Ref<MyButton> btn_ToggleAWD;
    engine::Ref<MyButton> btn_ToggleDifferential;
    engine::Ref<engine::Label> txt_CurrentGear;
    engine::Ref<engine::Label> txt_RPM;
    engine::Ref<engine::Label> txt_Speed;
    engine::Ref<GearboxPanelComponents> gearboxPanelComponents;
    // The slider and the labels are separate elements, so a changed reading has to be written to
    // each one that shows it.
    engine::Ref<engine::Slider> slider_Fuel;
    engine::Ref<engine::Label> txt_FuelLeft;
    engine::Ref<engine::Label> txt_FuelMax;
    engine::Ref<engine::Label> txt_FuelConsumption;
    engine::Ref<GasStationUIComponents> gasStationComponents;
    engine::Ref<PopupNoFuelComponents> popupNoFuelComponents;
    // The field's name differs from its type's: this is the wash panel. Visitors see the field's
    // name as the key, so renaming the class would leave that key unchanged.
    engine::Ref<CleanCarUIComponents> cleanStationComponents;
    engine::Ref<MyButton> btn_OpenTakeOrderMenu;
    engine::AssetRef<engine::Sprite> sprite_TakeOrder;
    engine::AssetRef<engine::Sprite> sprite_UnlockArea;
    engine::Ref<MyButton> btn_OpenUnloadCargoPanel;
    engine::Ref<MyButton> btn_interactWithCar;
    // Three pulses with their own image, colours and on state. Switching one does not touch the
    // others, so a caller that wants all of them on or off has to switch each.
    engine::Ref<ColorPingPong> interactButtonPingPong;
    engine::Ref<ColorPingPong> interactButtonPingPong1;
    engine::Ref<ColorPingPong> interactButtonPingPong2;
    engine::Ref<UnloadCargoUIComponents> unloadCargoUIComponents;
    engine::Ref<UnlockZonePanelComponents> unlockZonePanelComponents;
    engine::Ref<engine::GameObject> unlockableZonePopup;
    engine::Ref<MyButton> btn_UnlockableZonePopupClose;
    engine::Ref<PopupComponents> popupComponents;
    // Its root may be left unset, and then the object that carries the component stands in for it;
    // code that shows or hides the popup has to allow for both cases.
    engine::Ref<CompleteCurrentOrderPopupComponents> completeCurrentOrderPopupComponents;
    engine::Ref<TrialSwitchConfirmComponents> trialSwitchConfirmComponents;
    engine::Ref<TrialExpiredPopupComponents> trialExpiredPopupComponents;
    engine::Ref<TrialCarNoOrderPopupComponents> trialCarNoOrderPopupComponents;
    engine::Ref<TrialTimerComponents> trialTimerComponents;
    // As with the fuel readings, the bar and its labels are set one by one; no experience or level
    // value is stored here.
    engine::Ref<engine::Slider> slider_PlayerExperience;
    engine::Ref<engine::Label> txt_PlayerCurrentLevel;
    engine::Ref<engine::Label> txt_PlayerExperienceCurrent;
    engine::Ref<engine::Label> txt_PlayerExperienceNeeded;
    engine::Ref<engine::Image> img_UiHiddenRestoreCrossIcon;
    engine::Ref<MyButton> btn_UnloadAllChunks;
    engine::Ref<MyButton> btn_UnloadAllDirt;
    engine::Ref<MyButton> btn_UnloadAllEnvironments;
    engine::Ref<MyButton> btn_UnloadAllTrees;
    engine::Ref<MyButton> btn_OpenDebugPanel;
    engine::Ref<engine::GameObject> controllerDebugPanel;
    engine::Ref<MyButton> btn_OpenControllerDebug;
    // Orders: the quest tracker and the order-complete choice.
    engine::Ref<QuestTrackerComponents> questTrackerComponents;
    engine::Ref<OrderCompleteChoiceComponents> orderCompleteChoiceComponents;
    engine::Ref<DebugVehiclePanelComponents> debugVehiclePanelComponents;
    // Tuning values from here to the final overlay's duration are plain data: the fade-in reads
    // none of them. The numbers are defaults, which a visitor of Fields may overwrite.
    float tutorialSpotlightDimAlpha = 0.86f;
    float tutorialSpotlightFeather = 0.06f;
    float tutorialSpotlightAnimationDuration = 0.35f;
    // On a different scale from the radii below, 26 against 0.06 to 0.38, so it cannot be added to
    // a radius without converting it first.
    float tutorialSpotlightPaddingPixels = 26.0f;
    // The two radii form a range, and the minimum has to stay at or below the maximum for any
    // radius to fit between them.
    float tutorialSpotlightMinRadius = 0.06f;
    float tutorialSpotlightMaxRadius = 0.38f;
    // Separate from the HUD's own fade-in, whose length comes from the game config or
    // DefaultFadeInSeconds; changing this one does not alter that fade.
    float tutorialGuideUiFadeOutDuration = 0.35f;
    float tutorialGuideRotateDuration = 1.1f;
    float tutorialGuideHoldDuration = 0.55f;
    // Signed: added to a field of view of 60 degrees, -8 gives 52, a narrower view, while a
    // positive value would widen it.
    float tutorialGuideFovOffset = -8.0f;
    float tutorialGuideFovInDuration = 0.35f;
    float tutorialGuideFovHoldDuration = 0.35f;
    float tutorialGuideRestoreDuration = 0.7f;
    // The guide has its own radius and dimming beside the general spotlight values above, so a
    // change to one set leaves the other as it was. The default 0.14 lies inside the general range
    // of 0.06 to 0.38.
    float tutorialGuideSpotlightRadius = 0.14f;
    float tutorialGuideSpotlightDimAlpha = 0.78f;
    float tutorialGuideFinalOverlayDelay = 1.5f;
    float tutorialGuideFinalOverlayDuration = 1.1f;
    // Car interaction: the panel of actions with nearby cars and the icons over the world.
    engine::Ref<CarInteractionComponents> pnl_CarInteraction;
    engine::Ref<OverlayIconsComponents> overlayIconsComponents;

    // Passes each public member to the visitor by reference, in the order of declaration, so one
    // list serves visitors that read and visitors that fill. The visitor's Field has to accept
    // object references, asset references and floats, or the template does not compile for it.
    template <class V>
    void Fields(V& v) {
        // Keys are plain strings that the compiler does not check against the members. Renaming a
        // member without its key still compiles, and visitors go on seeing the old name.
        v.Field("btn_OpenMenu", btn_OpenMenu);
        v.Field("btn_CloseMenu", btn_CloseMenu);
        v.Field("btn_BackToGarage", btn_BackToGarage);
        v.Field("btn_UltraGraphics", btn_UltraGraphics);
        v.Field("btn_MediumGraphics", btn_MediumGraphics);
        v.Field("btn_LowGraphics", btn_LowGraphics);
        v.Field("btn_30FPS", btn_30FPS);
        v.Field("btn_60FPS", btn_60FPS);
        v.Field("btn_togglePostProcessing", btn_togglePostProcessing);
        v.Field("btn_ToggleSounds", btn_ToggleSounds);
        v.Field("btn_ToggleMusic", btn_ToggleMusic);
        v.Field("btn_ToggleVibration", btn_ToggleVibration);
        v.Field("btn_ToggleSteeringMode", btn_ToggleSteeringMode);
        v.Field("slider_VolumeEnvironment", slider_VolumeEnvironment);
        v.Field("slider_VolumeMusic", slider_VolumeMusic);
        v.Field("slider_VolumeSFX", slider_VolumeSFX);
        v.Field("slider_ResolutionScale", slider_ResolutionScale);
        v.Field("slider_CameraSensitivity", slider_CameraSensitivity);
        v.Field("txt_ResolutionScale", txt_ResolutionScale);
        v.Field("txt_CameraSensitivity", txt_CameraSensitivity);
        v.Field("sprite_SoundsEnabled", sprite_SoundsEnabled);
        v.Field("sprite_SoundsDisabled", sprite_SoundsDisabled);
        v.Field("sprite_MusicEnabled", sprite_MusicEnabled);
        v.Field("sprite_MusicDisabled", sprite_MusicDisabled);
        v.Field("sprite_VibrationEnabled", sprite_VibrationEnabled);
        v.Field("sprite_VibrationDisabled", sprite_VibrationDisabled);
        v.Field("pauseMenuPanel", pauseMenuPanel);
        v.Field("localizationPageComponents", localizationPageComponents);
        v.Field("ppVolume", ppVolume);
        v.Field("btn_OpenMap", btn_OpenMap);
        v.Field("mapPanelComponents", mapPanelComponents);
        v.Field("carControlsPanel", carControlsPanel);
        v.Field("btn_exitVehicle", btn_exitVehicle);
        v.Field("btn_toggleEngine", btn_toggleEngine);
        v.Field("img_EngineHoldProgress", img_EngineHoldProgress);
        v.Field("toggleEnginePingPong", toggleEnginePingPong);
        v.Field("btn_toggleTowing", btn_toggleTowing);
        v.Field("toggleTowingPingPong", toggleTowingPingPong);
        v.Field("steeringWheel", steeringWheel);
        v.Field("btn_SteerLeft", btn_SteerLeft);
        v.Field("btn_SteerRight", btn_SteerRight);
        v.Field("btn_Throttle", btn_Throttle);
        v.Field("btn_Brake", btn_Brake);
        v.Field("btn_Handbrake", btn_Handbrake);
        v.Field("mobileDrag", mobileDrag);
        v.Field("btn_ExtendRope", btn_ExtendRope);
        v.Field("btn_ShortenRope", btn_ShortenRope);
        v.Field("btn_ChangeCamera", btn_ChangeCamera);
        v.Field("btn_ToggleAWD", btn_ToggleAWD);
        v.Field("btn_ToggleDifferential", btn_ToggleDifferential);
        v.Field("txt_CurrentGear", txt_CurrentGear);
        v.Field("txt_RPM", txt_RPM);
        v.Field("txt_Speed", txt_Speed);
        v.Field("gearboxPanelComponents", gearboxPanelComponents);
        v.Field("slider_Fuel", slider_Fuel);
        v.Field("txt_FuelLeft", txt_FuelLeft);
        v.Field("txt_FuelMax", txt_FuelMax);
        v.Field("txt_FuelConsumption", txt_FuelConsumption);
        v.Field("gasStationComponents", gasStationComponents);
        v.Field("popupNoFuelComponents", popupNoFuelComponents);
        v.Field("cleanStationComponents", cleanStationComponents);
        v.Field("btn_OpenTakeOrderMenu", btn_OpenTakeOrderMenu);
        v.Field("sprite_TakeOrder", sprite_TakeOrder);
        v.Field("sprite_UnlockArea", sprite_UnlockArea);
        v.Field("btn_OpenUnloadCargoPanel", btn_OpenUnloadCargoPanel);
        v.Field("btn_interactWithCar", btn_interactWithCar);
        v.Field("interactButtonPingPong", interactButtonPingPong);
        v.Field("interactButtonPingPong1", interactButtonPingPong1);
        v.Field("interactButtonPingPong2", interactButtonPingPong2);
        v.Field("unloadCargoUIComponents", unloadCargoUIComponents);
        v.Field("unlockZonePanelComponents", unlockZonePanelComponents);
        v.Field("unlockableZonePopup", unlockableZonePopup);
        v.Field("btn_UnlockableZonePopupClose", btn_UnlockableZonePopupClose);
        v.Field("popupComponents", popupComponents);
        v.Field("completeCurrentOrderPopupComponents", completeCurrentOrderPopupComponents);
        v.Field("trialSwitchConfirmComponents", trialSwitchConfirmComponents);
        v.Field("trialExpiredPopupComponents", trialExpiredPopupComponents);
        v.Field("trialCarNoOrderPopupComponents", trialCarNoOrderPopupComponents);
        v.Field("trialTimerComponents", trialTimerComponents);
        v.Field("slider_PlayerExperience", slider_PlayerExperience);
        v.Field("txt_PlayerCurrentLevel", txt_PlayerCurrentLevel);
        v.Field("txt_PlayerExperienceCurrent", txt_PlayerExperienceCurrent);
        v.Field("txt_PlayerExperienceNeeded", txt_PlayerExperienceNeeded);
        v.Field("img_UiHiddenRestoreCrossIcon", img_UiHiddenRestoreCrossIcon);
        v.Field("btn_UnloadAllChunks", btn_UnloadAllChunks);
        v.Field("btn_UnloadAllDirt", btn_UnloadAllDirt);
        v.Field("btn_UnloadAllEnvironments", btn_UnloadAllEnvironments);
        v.Field("btn_UnloadAllTrees", btn_UnloadAllTrees);
        v.Field("btn_OpenDebugPanel", btn_OpenDebugPanel);
        v.Field("controllerDebugPanel", controllerDebugPanel);
        v.Field("btn_OpenControllerDebug", btn_OpenControllerDebug);
        v.Field("questTrackerComponents", questTrackerComponents);
        v.Field("orderCompleteChoiceComponents", orderCompleteChoiceComponents);
        v.Field("debugVehiclePanelComponents", debugVehiclePanelComponents);
        // From here the values are floats instead of references; they go through the same call, so
        // they need no separate list.
        v.Field("tutorialSpotlightDimAlpha", tutorialSpotlightDimAlpha);
        v.Field("tutorialSpotlightFeather", tutorialSpotlightFeather);
        v.Field("tutorialSpotlightAnimationDuration", tutorialSpotlightAnimationDuration);
        v.Field("tutorialSpotlightPaddingPixels", tutorialSpotlightPaddingPixels);
        v.Field("tutorialSpotlightMinRadius", tutorialSpotlightMinRadius);
        v.Field("tutorialSpotlightMaxRadius", tutorialSpotlightMaxRadius);
        v.Field("tutorialGuideUiFadeOutDuration", tutorialGuideUiFadeOutDuration);
        v.Field("tutorialGuideRotateDuration", tutorialGuideRotateDuration);
        v.Field("tutorialGuideHoldDuration", tutorialGuideHoldDuration);
        v.Field("tutorialGuideFovOffset", tutorialGuideFovOffset);
        v.Field("tutorialGuideFovInDuration", tutorialGuideFovInDuration);
        v.Field("tutorialGuideFovHoldDuration", tutorialGuideFovHoldDuration);
        v.Field("tutorialGuideRestoreDuration", tutorialGuideRestoreDuration);
        v.Field("tutorialGuideSpotlightRadius", tutorialGuideSpotlightRadius);
        v.Field("tutorialGuideSpotlightDimAlpha", tutorialGuideSpotlightDimAlpha);
        v.Field("tutorialGuideFinalOverlayDelay", tutorialGuideFinalOverlayDelay);
        v.Field("tutorialGuideFinalOverlayDuration", tutorialGuideFinalOverlayDuration);
        v.Field("pnl_CarInteraction", pnl_CarInteraction);
        // The list ends with the public data. The fade-in's flags and records are left out, so a
        // visitor neither sees them nor sets them.
        v.Field("overlayIconsComponents", overlayIconsComponents);
    }

    // Does nothing once the fade has played or while it runs, and also when no active group was
    // found at the first enable.
    void OnEnable() override;
    void OnDisable() override;

    // True only after a complete fade. With no recorded groups it stays false for good, so do not
    // wait on it without also checking RecordedGroups.
    bool FadeInPlayed() const { return _fadeInPlayed; }
    // True from the moment the groups are hidden, so it covers the waiting for the world as well
    // as the visible fade.
    bool FadeInInProgress() const { return _fadeInInProgress; }
    // Empty until the first enable and unchanged after it. This is the component's own list, not a
    // copy, and the groups in it may since have been destroyed.
    const std::vector<CanvasGroupState>& RecordedGroups() const { return _canvasGroups; }

private:
    // Records the groups at most once per component. A second reading after an interrupted fade
    // would take the faded alphas for the authored ones.
    void TakeStatesOnce();
    // Runs across many frames, waiting in turn for the car, the loading screen and the camera, and
    // then two frames more before it starts to fade.
    engine::Routine WaitForPlayerFullyLoadedThenFadeInRoutine();

    bool _fadeInPlayed = false;
    // Keeps a second enable from starting another routine beside the first. Disabling clears it,
    // since otherwise the next enable would return early and leave the HUD hidden.
    bool _fadeInInProgress = false;
    // Tells "searched and found nothing" apart from "not searched yet", which an empty list alone
    // could not.
    bool _statesTaken = false;
    // Filled in one pass and never cleared, so groups added or activated later take no part in the
    // fade.
    std::vector<CanvasGroupState> _canvasGroups;
};

} // namespace game
