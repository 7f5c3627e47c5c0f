/*
 * Fills the engine's component registry with the game's classes, each under the text name by which
 * a scene file refers to it. One function does all of it: layers and terrain surfaces come first,
 * then a long run of single registrations, with several subsystems adding their own types through
 * group functions called in between. UIAnimationClicks also publishes methods by name, so that
 * they can be looked up as text. No component is created here; the run only settles which game
 * names are known to the registry afterwards.
 */
#include "game/core/GameTypes.h"
#include "game/debug/DebugTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/UiMethods.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioSourceHandler.h"
#include "game/services/CrashReportManager.h"
#include "game/services/LocalizationsEditorManager.h"
#include "game/services/LocalizedTextPrinter.h"
#include "game/services/TextLanguageSetup.h"
#include "game/ui/AdaptiveGridLayout.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/UIToBannerResizer.h"
#include "game/core/GlobalGameInit.h"
#include "game/core/PhysicsUpdateRate.h"
#include "game/cameras/CameraTypes.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/ui/OrderUIEntry.h"
#include "game/ui/QuestTrackerComponents.h"
#include "game/ui/OrderCompleteChoiceComponents.h"
#include "game/core/GroundTypes.h"
#include "game/ground/GroundPaintTypes.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIAnimationClicks.h"
#include "game/util/DelayedMethodInvoker.h"
#include "game/util/IconsMaker.h"
#include "game/util/ScalePulseAnimator.h"
#include "game/util/UISafeAreaSetter.h"
#include "game/vehicles/CarPartTypes.h"
#include "game/vehicles/CarView.h"
#include "game/world/ChunkStreamingSystem.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/ParallaxLayer.h"
#include "game/ui/ScreenResizeableImage.h"
#include "game/util/EnableSwitchSettings.h"
#include "game/util/EventFlag.h"
#include "game/util/FloatAndFacePlayer.h"
#include "game/interaction/CarInteractionComponents.h"
#include "game/interaction/InteractionZone.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/map/MapPanelComponents.h"
#include "game/map/MapRouteLineGraphic.h"
#include "game/ui/OverlayIconsComponents.h"
#include "game/util/FollowCurrentCarPosition.h"
#include "game/util/FollowParentCustom.h"
#include "game/util/MoveToChild.h"
#include "game/util/ParticleSpeedController.h"
#include "game/util/PositionBinder.h"
#include "game/util/RigidbodyRotator.h"
#include "game/util/SecurePosition.h"
#include "game/util/SettingLevel.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/GearboxParent.h"
#include "game/vehicles/HighlightEffect.h"
#include "game/world/ChunkLoadingStatusUI.h"
#include "game/world/LoadingManager.h"
#include "game/menu/LocalizationPageComponents.h"
#include "game/menu/MainMenuComponents.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/ShowroomOrbit.h"
#include "game/orders/OrderTypes.h"
#include "game/ui/CurrencyAnimation.h"
#include "game/ui/TypedInputFields.h"
#include "game/player/PlayerTypes.h"
#include "game/winch/WinchTypes.h"
#include "game/navigation/NavigationTypes.h"

namespace game {

// A new component needs its header among the includes, because the template argument has to name a
// declared type, and then either a Register line here or a place in one of the group functions.
// Only the UIAnimationClicks line looks at what Register returns; the other single registrations
// ignore the result.
void RegisterGameTypes() {
    using engine::ComponentRegistry;
    using engine::UiMethods;

    // The engine knows no game names: the game gives it its layers and ground surfaces.
    GameLayers::NameLayers();
    // Neither this call nor the one before it stands behind a condition, so both run again
    // whenever the function is called again. The promise that a repeated call does no harm
    // therefore rests on these two as well as on the registry.
    GroundTypes::RegisterTerrainSurfaces();

    // The quoted text is the key and the template argument is the class behind it; the compiler
    // does not compare the two. Renaming the C++ class leaves scene files working as long as the
    // text stays the same, while changing the text breaks scenes that still use the old name.
    ComponentRegistry::Register<CarView>("CarView");
    // A group function keeps the names of its family next to the family's own code. Look there as
    // well before adding a name here, since a type that is missing from this list may already be
    // registered by its group.
    RegisterCarPartTypes();
    ComponentRegistry::Register<ChunkStreamingSystem>("ChunkStreamingSystem");
    ComponentRegistry::Register<MyButton>("MyButton");
    ComponentRegistry::Register<MainMenuController>("MainMenuController");
    ComponentRegistry::Register<MainMenuUIComponents>("MainMenuUIComponents");
    ComponentRegistry::Register<CarSelectMenuComponents>("CarSelectMenuComponents");
    ComponentRegistry::Register<CarSelectStatsPanel>("CarSelectStatsPanel");
    ComponentRegistry::Register<CarSelectDescriptionElement>("CarSelectDescriptionElement");
    ComponentRegistry::Register<CarSelectCarGridElement>("CarSelectCarGridElement");
    ComponentRegistry::Register<TrialExpiredPopupComponents>("TrialExpiredPopupComponents");
    ComponentRegistry::Register<ShowroomOrbit>("ShowroomOrbit");
    ComponentRegistry::Register<CurrencyAnimation>("CurrencyAnimation");
    // The registry binds one name to one class, so the float, int and string fields each need an
    // entry of their own; there is no shared entry that picks the value type later.
    ComponentRegistry::Register<InputFieldFloat>("InputFieldFloat");
    ComponentRegistry::Register<InputFieldInt>("InputFieldInt");
    ComponentRegistry::Register<InputFieldString>("InputFieldString");
    ComponentRegistry::Register<LocalizationPageComponents>("LocalizationPageComponents");
    ComponentRegistry::Register<LocalizationCountryButton>("LocalizationCountryButton");
    ComponentRegistry::Register<DelayedMethodInvoker>("DelayedMethodInvoker");
    ComponentRegistry::Register<IconsMaker>("IconsMaker");
    ComponentRegistry::Register<ScalePulseAnimator>("ScalePulseAnimator");
    ComponentRegistry::Register<UISafeAreaSetter>("UISafeAreaSetter");
    ComponentRegistry::Register<AdaptiveGridLayout>("AdaptiveGridLayout");
    // Register's result guards the method names below: they are added only when it returns true.
    // When it returns false, the whole block is skipped and the names are not handed to UiMethods
    // again.
    if (ComponentRegistry::Register<UIAnimationClicks>("UIAnimationClicks")) {
        // The text carries no class name, but the member pointer ties it to UIAnimationClicks. As
        // with component names, the text is independent of the C++ method name, so renaming the
        // method needs a change to the pointer only.
        UiMethods::Register("Down", &UIAnimationClicks::Down);
        UiMethods::Register("Up", &UIAnimationClicks::Up);
        UiMethods::Register("SetTargetSize", &UIAnimationClicks::SetTargetSize);
        UiMethods::Register("TargetSizeUpdate", &UIAnimationClicks::TargetSizeUpdate);
        UiMethods::Register("SynchronizeMin", &UIAnimationClicks::SynchronizeMin);
        UiMethods::Register("SynchronizeMax", &UIAnimationClicks::SynchronizeMax);
    }
    ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    ComponentRegistry::Register<CrashReportManager>("CrashReportManager");
    ComponentRegistry::Register<AudioSourceHandler>("AudioSourceHandler");
    ComponentRegistry::Register<LocalizedTextPrinter>("LocalizedTextPrinter");
    ComponentRegistry::Register<TextLanguageSetup>("TextLanguageSetup");
    ComponentRegistry::Register<LocalizationsEditorManager>("LocalizationsEditorManager");
    ComponentRegistry::Register<AdsManager>("AdsManager");
    // GlobalGameInit copies its reference to one of these into GameWorld during start-up, and
    // other code can reach it there.
    ComponentRegistry::Register<InterstitialAds>("InterstitialAds");
    ComponentRegistry::Register<UIToBannerResizer>("UIToBannerResizer");
    ComponentRegistry::Register<MoveToChild>("MoveToChild");
    ComponentRegistry::Register<ParticleSpeedController>("ParticleSpeedController");
    ComponentRegistry::Register<PositionBinder>("PositionBinder");
    ComponentRegistry::Register<RigidbodyRotator>("RigidbodyRotator");
    ComponentRegistry::Register<SecurePosition>("SecurePosition");
    ComponentRegistry::Register<SettingLevel>("SettingLevel");
    ComponentRegistry::Register<ColorPingPong>("ColorPingPong");
    ComponentRegistry::Register<ParallaxLayer>("ParallaxLayer");
    // This class lives in the nested namespace Brastel, but its key is the bare class name. The
    // namespace is no part of the key, so a second GearboxParent from another namespace would need
    // a different text.
    ComponentRegistry::Register<Brastel::GearboxParent>("GearboxParent");
    ComponentRegistry::Register<ScreenResizeableImage>("ScreenResizeableImage");
    ComponentRegistry::Register<FloatAndFacePlayer>("FloatAndFacePlayer");
    ComponentRegistry::Register<InteractionZone>("InteractionZone");
    ComponentRegistry::Register<OrderObjectiveOverlayIcon>("OrderObjectiveOverlayIcon");
    ComponentRegistry::Register<FogOfWarElement>("FogOfWarElement");
    ComponentRegistry::Register<MapPanelComponents>("MapPanelComponents");
    ComponentRegistry::Register<MapRouteLineGraphic>("MapRouteLineGraphic");
    ComponentRegistry::Register<OverlayIconsComponents>("OverlayIconsComponents");
    ComponentRegistry::Register<CarInteractionComponents>("CarInteractionComponents");
    // Order types come in as a group at this point, while OrderObjectiveOverlayIcon above and the
    // order panels further down are registered singly. Order-related names are thus spread over
    // several places.
    RegisterOrderTypes();
    ComponentRegistry::Register<FollowCurrentCarPosition>("FollowCurrentCarPosition");
    ComponentRegistry::Register<FollowParentCustom>("FollowParentCustom");
    ComponentRegistry::Register<EnableSwitchSettings>("EnableSwitchSettings");
    ComponentRegistry::Register<EventFlag>("EventFlag");
    // The component whose Start brings up the saved game, the services and the first scene. If its
    // name were not registered, a scene file could not refer to it and that start-up would not run
    // from a scene.
    ComponentRegistry::Register<GlobalGameInit>("GlobalGameInit");
    ComponentRegistry::Register<PhysicsUpdateRate>("PhysicsUpdateRate");
    // GlobalGameInit stores its LoadingManager in GameWorld and asks it to load the first scene;
    // without one, it falls back to a plain scene load.
    ComponentRegistry::Register<LoadingManager>("LoadingManager");
    ComponentRegistry::Register<ChunkLoadingStatusUI>("ChunkLoadingStatusUI");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<DashboardUIComponents>("DashboardUIComponents");
    ComponentRegistry::Register<FPSModeUIComponents>("FPSModeUIComponents");
    ComponentRegistry::Register<TakeOrderPanelUIComponents>("TakeOrderPanelUIComponents");
    ComponentRegistry::Register<OrderUIEntry>("OrderUIEntry");
    ComponentRegistry::Register<QuestTrackerComponents>("QuestTrackerComponents");
    ComponentRegistry::Register<OrderCompleteChoiceComponents>("OrderCompleteChoiceComponents");
    // From here to CargoUnloadElement the classes have no header of their own name among the
    // includes; their declarations come in through headers that are named differently. Search for
    // the class name, not for a matching file name.
    ComponentRegistry::Register<GearboxPanelComponents>("GearboxPanelComponents");
    ComponentRegistry::Register<PopupComponents>("PopupComponents");
    ComponentRegistry::Register<CompleteCurrentOrderPopupComponents>("CompleteCurrentOrderPopupComponents");
    ComponentRegistry::Register<TrialSwitchConfirmComponents>("TrialSwitchConfirmComponents");
    ComponentRegistry::Register<TrialCarNoOrderPopupComponents>("TrialCarNoOrderPopupComponents");
    ComponentRegistry::Register<TrialTimerComponents>("TrialTimerComponents");
    ComponentRegistry::Register<PopupNoFuelComponents>("PopupNoFuelComponents");
    ComponentRegistry::Register<GasStationUIComponents>("GasStationUIComponents");
    ComponentRegistry::Register<CleanCarUIComponents>("CleanCarUIComponents");
    ComponentRegistry::Register<UnlockZonePanelComponents>("UnlockZonePanelComponents");
    ComponentRegistry::Register<UnloadCargoUIComponents>("UnloadCargoUIComponents");
    ComponentRegistry::Register<CargoUnloadElement>("CargoUnloadElement");
    ComponentRegistry::Register<CarSpawner>("CarSpawner");
    ComponentRegistry::Register<HighlightEffect>("HighlightEffect");
    // The remaining families register themselves through their own functions, so their names do
    // not appear in this file.
    RegisterCameraTypes();
    RegisterDebugTypes();
    // Same role as the neighbouring group calls, but written as a static member of
    // GroundPaintTypes instead of a free function, so a search for functions named in the
    // Register...Types pattern does not find it.
    GroundPaintTypes::Register();
    RegisterPlayerTypes();
    RegisterWinchTypes();
    RegisterNavigationTypes();
}

} // namespace game
