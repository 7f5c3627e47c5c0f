// The guided first drive: its switch, queries, popups, input lock,
// highlights, car references and the flow through its stages.
#include "game/tutorial/TutorialScenario.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/VehicleController.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/GlobalGameInit.h"
#include "game/data/SaveSystem.h"
#include "game/hud/UIController.h"
#include "game/interaction/CarInteractionComponents.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/player/PlayerController.h"
#include "game/services/RLM.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/CompleteCurrentOrderPopupComponents.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/MyButton.h"
#include "game/ui/OverlayIconsComponents.h"
#include "game/vehicles/CarView.h"
#include "game/winch/WinchController.h"

#include <limits>

namespace game {

namespace {

// What a stuck car is: the throttle held down this long while it moves slower than this.
constexpr float StuckSeconds = 2.5f;
// The comparison against this is strict, so a car moving at exactly 1.0 does not count as stuck.
constexpr float StuckSpeed = 1.0f;
// How far the stuck car must come from where it stuck to count as pulled out.
constexpr float PulledOutDistance = 3.0f;

// A translation equal to its own key is taken as missing, and only then is the fallback used. A
// text that is translated but empty would be returned as it is.
std::string TranslateOr(const std::string& key, const std::string& fallback) {
    const std::string text = RLM::Translate(key);
    return text == key ? fallback : text;
}

} // namespace

// The stage value is used directly as an index, so the table has to keep the order of the enum: a
// stage inserted in one and not the other shifts the names of all that follow. A value beyond the
// table gives "?" instead of reading past its end.
const char* TutorialScenarioStageName(TutorialScenarioStage stage) {
    static const char* names[] = {"None", "IntroCinematic", "IntroPopup", "SpotlightStartEngine", "WaitUntilStuck",
                                  "StuckPopup1", "StuckPopup2", "SpotlightExitVehicleAfterStuck", "ExitVehiclePopup",
                                  "WaitOwnCarWinchAttached", "OwnCarWinchAttachedPopup",
                                  "AnimateFocusSecondCarAndSpotlight", "WaitSecondCarAttach", "SecondCarAttachedPopup",
                                  "WaitEnterRescueCar", "SpotlightStartEngineRescueCar", "EngineStartedRescuePopup",
                                  "AnimateSpotlightOriginalCar", "SpotlightPullWinch", "WaitOriginalCarPulledOut",
                                  "PulledOutPopup", "SpotlightExitVehicleForDetach", "AnimateSpotlightDetachIcon",
                                  "WaitDetachPressed", "WaitRetractAndDelay", "ReturnToOriginalPopupAndSpotlight",
                                  "WaitEnterOriginalCar", "EnteredOriginalPopup", "WaitOriginalEngineStarted",
                                  "WaitFiveSecondsAfterOriginalEngine", "FocusTurnInOverlay", "Completed"};
    const auto index = static_cast<size_t>(stage);
    return index < std::size(names) ? names[index] : "?";
}

// The dev switch is read once, here. Without a running engine runtime, `enabled` keeps the value
// it was initialised with.
TutorialScenario::TutorialScenario(UIController& hud) : _hud(hud) {
    _tutorialFocusButtons.reserve(128);
    _tutorialFocusOriginalInteractableByButtonId.reserve(128);
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
        enabled = runtime->Options().HasDevSwitch(DevSwitchName);
}

TutorialScenario::~TutorialScenario() = default;

DashboardUIComponents* TutorialScenario::Ui() const { return _hud.ui; }
// The HUD's own world is preferred and the global one is the fallback. Both can be null, for
// instance before a world exists, so callers check the result each time.
GameWorld* TutorialScenario::World() const { return _hud.gameWorld ? _hud.gameWorld : GameWorld::Self; }
GameManager* TutorialScenario::Manager() const {
    const GameWorld* world = World();
    return world ? world->CurrentGameManager.Get() : nullptr;
}
CarView* TutorialScenario::CurrentCar() const {
    const GameWorld* world = World();
    return world ? world->currentCarView.Get() : nullptr;
}
CarView* TutorialScenario::InitialCar() const { return _tutorialInitialCar.Get(); }
CarView* TutorialScenario::RescueCar() const { return _tutorialRescueCar.Get(); }
// All deadlines in this class are compared against unscaled time, so popups and highlights keep
// their timing when the game's time scale changes or is zero.
float TutorialScenario::Now() const { return engine::Time::UnscaledTime(); }
// A null car counts as the player not being inside. The exit stages rely on this: with no car to
// leave, they move on instead of waiting.
bool TutorialScenario::PlayerInside(const CarView* car) const { return car && car->isPlayerInside; }
bool TutorialScenario::CurrentEngineRunning() const { return UIController::IsCarEngineRunning(CurrentCar()); }

// ------------------------------------------------------------------ queries

bool TutorialScenario::PullRopeFocusActive() const { return _hud._tutorialPullRopeFocusActive; }

// Stays true through the Completed stage and turns false only when that stage sets
// `_tutorialFinished`. Queries that should relax earlier therefore test the stage as well.
bool TutorialScenario::IsTutorialActive() const { return enabled && !_tutorialFinished; }

bool TutorialScenario::ShouldBlockMapForTutorial() const {
    return IsTutorialActive() && _tutorialScenarioStage != TutorialScenarioStage::Completed;
}
// This compares stages by order, so it depends on the enum following the flow. Icons are held back
// up to WaitFiveSecondsAfterOriginalEngine and come back from FocusTurnInOverlay on. A new stage
// has to be placed on the right side of that limit.
bool TutorialScenario::ShouldSuppressObjectiveOverlayIconsForTutorial() const {
    return IsTutorialActive() && _tutorialScenarioStage < TutorialScenarioStage::FocusTurnInOverlay;
}
// Outside the tutorial the overlay may start by itself. During it, only the attach and detach
// steps allow that, so the player is not offered the winch at a stage that does not expect it.
bool TutorialScenario::ShouldAutoStartOnFootWinchOverlay() const {
    return !IsTutorialActive() || IsTutorialScenarioWinchAttachStep() || IsTutorialScenarioWinchDetachStep();
}
bool TutorialScenario::ShouldRestrictTutorialOnFootActionsToWinch() const {
    return IsTutorialScenarioWinchAttachStep() || IsTutorialScenarioWinchDetachStep();
}
bool TutorialScenario::IsTutorialScenarioWinchAttachStep() const {
    return IsTutorialActive() && (_tutorialScenarioStage == TutorialScenarioStage::WaitOwnCarWinchAttached ||
                                  _tutorialScenarioStage == TutorialScenarioStage::WaitSecondCarAttach);
}
bool TutorialScenario::IsTutorialScenarioWinchDetachStep() const {
    return IsTutorialActive() && (_tutorialScenarioStage == TutorialScenarioStage::AnimateSpotlightDetachIcon ||
                                  _tutorialScenarioStage == TutorialScenarioStage::WaitDetachPressed);
}
// While the tutorial is active, entering is refused except in the two stages that wait for it and
// in Completed. Any new stage that needs the player to get in must be added here, or the player
// cannot enter and the flow stalls.
bool TutorialScenario::IsTutorialVehicleEnterAllowedForCurrentStage() const {
    if (!IsTutorialActive()) return true;
    switch (_tutorialScenarioStage) {
    case TutorialScenarioStage::WaitEnterRescueCar:
    case TutorialScenarioStage::WaitEnterOriginalCar:
    case TutorialScenarioStage::Completed: return true;
    default: return false;
    }
}
bool TutorialScenario::ShouldHideInteractButtonForTutorial() const {
    return IsTutorialActive() && ShouldRestrictTutorialOnFootActionsToWinch() &&
           _tutorialScenarioStage == TutorialScenarioStage::WaitDetachPressed;
}
// Both the spotlight stage and the dismissed flag count, because WaitSecondCarAttach and
// SpotlightPullWinch can each raise this highlight again and reset the flag when they do.
bool TutorialScenario::ShouldEnableTutorialPullRopePingPong() const {
    return IsTutorialActive() && _tutorialEnterSpotlightStage == TutorialEnterSpotlightStage::PullRopeButtonAfterReenter &&
           !_tutorialPullRopeSpotlightDismissed;
}

// Maps the spotlight stage to the control to light up. Several stages share one target, since the
// same button is used at different points of the drive. The stage itself is not changed here:
// during a cooldown or behind an open popup the answer is None, and the target returns by itself
// afterwards.
TutorialFocusTarget TutorialScenario::ResolveTutorialFocusTarget() const {
    // Code that leaves a highlight sets a short cooldown, which gives the old spotlight time to
    // fade before another target is resolved.
    if (!IsTutorialActive() || Now() < _tutorialSpotlightCooldownUntil || _hud.IsNoTrunkStylePopupOpen())
        return TutorialFocusTarget::None;
    using S = TutorialEnterSpotlightStage;
    switch (_tutorialEnterSpotlightStage) {
    case S::EngineStartButton:
    case S::EngineStartButtonAfterSwitch: return TutorialFocusTarget::EngineStartButton;
    case S::GasButtonInitial: return TutorialFocusTarget::GasButton;
    case S::FrontAttachOverlayIcon: return TutorialFocusTarget::FrontAttachOverlayIcon;
    case S::RescueDoorWorldIcon: return TutorialFocusTarget::RescueDoorWorldIcon;
    case S::InteractButton:
    case S::InteractButtonForWinchOnFoot:
    case S::InteractButtonToReenterCar: return TutorialFocusTarget::InteractButton;
    case S::EnterCarButton:
    case S::EnterCarButtonToReenterCar: return TutorialFocusTarget::EnterCar;
    case S::EnterCarWorldIcon:
    case S::EnterCarWorldIconToReenterCar: return TutorialFocusTarget::EnterCarWorldIcon;
    case S::ExitVehicleForWinchOnFoot:
    case S::ExitVehicleForDetachOnFoot: return TutorialFocusTarget::ExitVehicleButton;
    case S::StartWinchOnFootButton: return TutorialFocusTarget::AttachWinch;
    case S::PullRopeButtonAfterReenter: return TutorialFocusTarget::PullRope;
    case S::DetachOnFootOverlayIcon: return TutorialFocusTarget::DetachWinch;
    case S::FinalOrderOverlayIcon: return TutorialFocusTarget::OrderOverlayIcon;
    default: return TutorialFocusTarget::None;
    }
}

// ------------------------------------------------------------------ frame

void TutorialScenario::ExecuteTutorialFrame(GameWorld& /*world*/) {
    // The flow runs first so that the close button, the dimming, the look lock and the map button
    // below work from the stage reached in this frame rather than the previous one.
    UpdateTutorialPopupFlow();
    UpdateTutorialPopupCloseInteractable();
    UpdateTutorialUiFocusDimming();
    UpdateTutorialCameraLookLock();
    if (DashboardUIComponents* ui = Ui(); ui && ui->btn_OpenMap) ui->btn_OpenMap->SetInteractable(!ShouldBlockMapForTutorial());
}

void TutorialScenario::UpdateTutorialPopupFlow() { ProcessTutorialScenarioFlow(); }

void TutorialScenario::SetTutorialScenarioInputLock(bool locked) {
    // The flag is recorded even when there is no world or player to apply it to.
    _tutorialScenarioInputLocked = locked;
    GameWorld* world = World();
    if (!world || !world->Player) return;
    world->Player->canMove = !locked;
    // Clearing the inputs matters because blocking movement alone would leave the last direction
    // or rope command standing. Unlocking restores nothing; the values stay cleared until new
    // input is written.
    if (locked) {
        world->PlayerInputs.moveDirection = {0, 0};
        world->PlayerInputs.tryRopePulling = false;
        world->PlayerInputs.tryRopeExtension = false;
    }
}

// Opens a popup that the flow waits for. While the waiting flag is set,
// ProcessTutorialScenarioFlow does nothing, and HandleTutorialScenarioPopupClosed later enters
// `nextStage`. The body text is translated here, but the header is handed on as a key.
void TutorialScenario::ShowTutorialScenarioPopup(const std::string& messageKey, const std::string& fallbackText,
                                                 TutorialScenarioStage nextStage, const std::string& headerKey) {
    const std::string text = TranslateOr(messageKey, fallbackText);
    // The flag and the next stage are stored before the popup opens, so they are already valid if
    // the HUD reports a close right away.
    _tutorialScenarioWaitingPopupClose = true;
    _tutorialScenarioNextAfterPopupClose = nextStage;
    _hud.ShowNoTrunkStylePopup(text, headerKey);
}

void TutorialScenario::HandleTutorialScenarioPopupClosed() {
    // Popups opened outside the flow, such as the one in HandleTutorialWinchPickedUp, do not set
    // the waiting flag, so closing them does not advance the stage. A close reported while a popup
    // is still open is ignored too.
    if (!_tutorialScenarioWaitingPopupClose || _hud.IsNoTrunkStylePopupOpen()) return;
    _tutorialScenarioWaitingPopupClose = false;
    EnterStage(_tutorialScenarioNextAfterPopupClose);
    // The stage SpotlightExitVehicleForDetach only waits and clears its highlight, it never sets
    // it. The exit button is lit from here, and the pull rope highlight is dismissed so the two do
    // not compete.
    if (_tutorialScenarioStage == TutorialScenarioStage::SpotlightExitVehicleForDetach) {
        _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::ExitVehicleForDetachOnFoot;
        _tutorialPullRopeSpotlightDismissed = true;
        _tutorialSpotlightCooldownUntil = Now() + 0.02f;
    }
    _tutorialScenarioNextAfterPopupClose = TutorialScenarioStage::None;
}

void TutorialScenario::UpdateTutorialPopupCloseInteractable() {
    DashboardUIComponents* ui = Ui();
    if (!ui || !ui->completeCurrentOrderPopupComponents || !ui->completeCurrentOrderPopupComponents->btn_Close) return;
    // The close button is locked while the startup camera animation is pending or playing, so a
    // popup cannot be dismissed before the player has control of the view.
    ui->completeCurrentOrderPopupComponents->btn_Close->SetInteractable(!FrostkarrCameraView::IsStartupAnimationPendingOrPlaying());
}

std::string TutorialScenario::GetFallbackTutorialHeader(const std::string& key) {
    static const std::pair<const char*, const char*> builtIn[] = {
        {"ui_tutorial_welcome_popup_header", "Welcome!"},
        {"ui_tutorial_mud_help_popup_header", "Getting unstuck"},
        {"ui_tutorial_cars_stay_popup_header", "No recovery system"},
        {"ui_tutorial_return_original_car_popup_header", "Finish the rescue"}};
    for (const auto& [k, text] : builtIn)
        if (key == k) return text;
    // An unknown key comes back unchanged, so a missing header shows its key rather than nothing.
    return key;
}

// ------------------------------------------------------------------ overlay events

void TutorialScenario::HandleTutorialWinchOnFootMilestone(bool firstEndAnchoredOnOwnerCarOnly) {
    // Anchoring only the first end on the owner's car is not yet a completed attachment, so it
    // leaves the count alone.
    if (!IsTutorialActive() || firstEndAnchoredOnOwnerCarOnly) return;
    // Each completed attachment moves the winch steps on.
    _tutorialScenarioAttachCount += 1;
    // In the second attach step the pull rope highlight is prepared at once, before the flow has
    // seen the new count. Without the await flag only the count changes, and SpotlightPullWinch
    // sets the highlight later.
    if (_tutorialScenarioStage == TutorialScenarioStage::WaitSecondCarAttach && _tutorialAwaitReenterAfterAttach) {
        _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::PullRopeButtonAfterReenter;
        _tutorialPullRopeSpotlightDismissed = false;
        _hud.RefreshTutorialPullRopePingPong();
    }
}

void TutorialScenario::HandleTutorialWinchPickedUp() {
    // The pickup is recorded even when the tutorial is not active; only the hint below depends on
    // that.
    _tutorialScenarioWinchPickedUp = true;
    if (!IsTutorialActive() || _tutorialWinchAttachTargetPopupShown) return;
    // The flag makes this hint appear once. OwnCarWinchAttachedPopup sets the same flag for the
    // same message. This popup bypasses the flow's waiting flag, so while it is open a scenario
    // popup that is due retries until it has gone.
    _tutorialWinchAttachTargetPopupShown = true;
    _hud.ShowNoTrunkStylePopup(TranslateOr("ui_winch_attach_target",
                                           "Come close to the desired target icon and attach winch by clicking it or using interact."),
                               "");
}

// ------------------------------------------------------------------ highlights

void TutorialScenario::SetInteractButtonPingPong(bool enable) {
    DashboardUIComponents* ui = Ui();
    if (!ui) return;
    for (ColorPingPong* ping : {ui->interactButtonPingPong.Get(), ui->interactButtonPingPong1.Get(), ui->interactButtonPingPong2.Get()}) {
        if (!ping) continue;
        ping->SetEnabled(enable);
        // The animation can stop at any colour between its ends, so the image is set back to
        // white; otherwise the button would keep a tint.
        if (!enable && ping->targetImage) ping->targetImage->SetColor(engine::Color(1, 1, 1, 1));
    }
}

void TutorialScenario::SetTutorialButtonPingPong(ColorPingPong* highlight, bool enable) {
    if (!highlight) return;
    // Switching off also restores the image, in case the pulse stopped halfway or had hidden it,
    // and then deactivates the whole object.
    if (!enable) {
        highlight->SetEnabled(false);
        if (highlight->targetImage) {
            highlight->targetImage->SetColor(engine::Color(1, 1, 1, 1));
            highlight->targetImage->SetEnabled(true);
        }
        highlight->GetGameObject().SetActive(false);
        return;
    }
    // The object is activated before the component is enabled, since a component on an inactive
    // object does not run.
    highlight->GetGameObject().SetActive(true);
    highlight->SetEnabled(true);
    if (highlight->targetImage) highlight->targetImage->SetEnabled(true);
}

void TutorialScenario::UpdateTutorialEnterCarPingPong(bool /*interactHighlightActive*/) {
    if (carInteraction && carInteraction->enterCarTutorialPingPong)
        SetTutorialButtonPingPong(carInteraction->enterCarTutorialPingPong.Get(), false);
}

void TutorialScenario::UpdateTutorialAttachWinchPingPong(bool /*interactHighlightActive*/) {
    if (carInteraction && carInteraction->attachWinchTutorialPingPong)
        SetTutorialButtonPingPong(carInteraction->attachWinchTutorialPingPong.Get(), false);
}

void TutorialScenario::ClearTutorialCarInteractionPingPongs() {
    // The two highlights may be null here; SetTutorialButtonPingPong ignores a null one.
    if (!Ui() || !carInteraction) return;
    SetTutorialButtonPingPong(carInteraction->enterCarTutorialPingPong.Get(), false);
    SetTutorialButtonPingPong(carInteraction->attachWinchTutorialPingPong.Get(), false);
}

// ------------------------------------------------------------------ steps in other operations

void TutorialScenario::OnPullRopePressed() {
    // Either sign of an active highlight is enough: the HUD's focus flag or the spotlight stage.
    // Both are cleared together, because one left standing would bring the dimming back.
    if (_hud._tutorialPullRopeFocusActive ||
        _tutorialEnterSpotlightStage == TutorialEnterSpotlightStage::PullRopeButtonAfterReenter) {
        _hud._tutorialPullRopeFocusActive = false;
        _tutorialPullRopeSpotlightDismissed = true;
        // The new stage has no focus target, so nothing is lit until the detach step picks its own
        // highlight.
        if (_tutorialEnterSpotlightStage == TutorialEnterSpotlightStage::PullRopeButtonAfterReenter)
            _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::WaitForOnFootDetachStep;
        _tutorialSpotlightCooldownUntil = Now() + 0.2f;
        FadeOutTutorialSpotlight(0.2f);
        RestoreTutorialUiFocusDimming(false);
        ReleaseTutorialCameraLookLock();
    }
    // Set on every press, with or without a highlight. SpotlightPullWinch clears it when it
    // starts, so only a press made during that stage moves the flow on.
    _tutorialScenarioPullTouched = true;
}

void TutorialScenario::OnExitedVehicle() {
    _tutorialSpotlightCooldownUntil = Now() + 0.1f;
    FadeOutTutorialSpotlight(0.2f);
}

void TutorialScenario::OnFootRopeAttachmentAction() {
    // Acts only while the detach icon is highlighted; other rope actions on foot leave the
    // spotlight as it is. The stage set next survives WaitDetachPressed and WaitEnterOriginalCar,
    // which replace only the detach icon and None.
    if (_tutorialEnterSpotlightStage != TutorialEnterSpotlightStage::DetachOnFootOverlayIcon) return;
    _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::InteractButtonToReenterCar;
    _tutorialSpotlightCooldownUntil = Now() + 0.2f;
    FadeOutTutorialSpotlight(0.25f);
}

// ------------------------------------------------------------------ cars and the world

void TutorialScenario::SyncTutorialCarReferencesFromWorld() {
    GameWorld* world = World();
    if (!world || !world->currentGameData) return;
    // A run with the scenario switched on plays it whatever the saved game says.
    if (world->currentGameData->TutorialPassed && !enabled) return;
    if (world->tutorialInitialCar) _tutorialInitialCar = world->tutorialInitialCar;
    if (world->tutorialRescueCar) _tutorialRescueCar = world->tutorialRescueCar;
    if (!_tutorialInitialCar || !_tutorialRescueCar) {
        const GlobalGameInit* init = engine::Object::FindObjectOfType<GlobalGameInit>(true);
        if (init && init->vehicles.size() >= 2) {
            if (!_tutorialInitialCar) _tutorialInitialCar = init->vehicles[0];
            if (!_tutorialRescueCar) _tutorialRescueCar = init->vehicles[1];
        }
    }
    if (!_tutorialInitialCar) _tutorialInitialCar = world->currentCarView;
}

void TutorialScenario::EnsureTutorialRescueCarResolved() {
    SyncTutorialCarReferencesFromWorld();
    GameWorld* world = World();
    // The search needs the initial car as its centre, so without one the rescue car stays
    // unresolved.
    if (_tutorialRescueCar || !world || !_tutorialInitialCar) return;
    const engine::Vector3 origin = _tutorialInitialCar->GetTransform().Position();
    CarView* best = nullptr;
    // Starting from infinity lets the first usable car win. Squared distances are enough for
    // finding the nearest: cars 3 and 5 units away compare as 9 and 25, in the same order. If
    // there is no other car, `best` stays null and the flow skips the rescue car's camera move.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<CarView>& ref : world->allCarViews) {
        CarView* car = ref.Get();
        if (!car || car == _tutorialInitialCar.Get()) continue;
        const float d = (car->GetTransform().Position() - origin).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = car;
        }
    }
    _tutorialRescueCar = best;
}

// True means there is nothing to wait for at the moment, which is not the same as the engine
// having been started: it is also returned before the welcome popup has been closed. The caller
// therefore checks the completed flag too. False means the guidance is still pending.
bool TutorialScenario::UpdateTutorialInitialEngineStartGuidance() {
    using S = TutorialEnterSpotlightStage;
    // Once completed, the guidance stays so. Stopping the engine later does not bring the start
    // button highlight back.
    if (_tutorialEngineStartGuidanceCompleted) return true;
    if (!_tutorialWelcomePopupShown || !_tutorialFirstPopupClosed) {
        if (_tutorialEnterSpotlightStage == S::EngineStartButton) _tutorialEnterSpotlightStage = S::None;
        return true;
    }
    // The highlight is withdrawn while a popup is open and set again by the last step once it has
    // closed.
    if (_hud.IsNoTrunkStylePopupOpen()) {
        if (_tutorialEnterSpotlightStage == S::EngineStartButton) _tutorialEnterSpotlightStage = S::None;
        return false;
    }
    const DashboardUIComponents* ui = Ui();
    if (!World() || !CurrentCar() || !ui || !ui->btn_toggleEngine) return false;
    if (CurrentEngineRunning()) {
        _tutorialEngineStartGuidanceCompleted = true;
        if (_tutorialEnterSpotlightStage == S::EngineStartButton) {
            _tutorialEnterSpotlightStage = S::None;
            _tutorialSpotlightCooldownUntil = Now() + 0.1f;
            FadeOutTutorialSpotlight(0.22f);
        }
        return true;
    }
    _tutorialEnterSpotlightStage = S::EngineStartButton;
    return false;
}

// Only the first active order is considered. Null is returned when there is no order, no
// destination or no matching zone.
TurnInOrderZoneView* TutorialScenario::FindActiveTurnInZoneForTutorial() const {
    const GameWorld* world = World();
    if (!world || world->turnInOrderZones.empty() || !world->dataModelOrders) return nullptr;
    const auto& active = world->dataModelOrders->ActiveOrders;
    if (active.empty() || !active.front() || active.front()->DestinationZoneId.empty()) return nullptr;
    const std::string& id = active.front()->DestinationZoneId;
    for (const engine::Ref<TurnInOrderZoneView>& ref : world->turnInOrderZones) {
        TurnInOrderZoneView* zone = ref.Get();
        if (!zone || zone->ZoneId.empty()) continue;
        // An order may name its destination either by the zone's own id or by the key that id
        // resolves to in the order configuration, so both are compared.
        if (zone->ZoneId == id || OrdersDataModel::ResolveOrderConfigDestKey(zone->ZoneId) == id) return zone;
    }
    return nullptr;
}

void TutorialScenario::HideAllWorldOverlayIcons() {
    // The interaction overlay is hidden even when there is no dashboard; only the objective icons
    // below need one.
    if (overlay) overlay->HideOverlay();
    if (!Ui() || !overlayIcons) return;
    for (const engine::Ref<OrderObjectiveOverlayIcon>& icon : overlayIcons->icons)
        if (icon) icon->GetGameObject().SetActive(false);
}

// ------------------------------------------------------------------ flow

void TutorialScenario::EnterStage(TutorialScenarioStage stage) {
    _tutorialScenarioStage = stage;
    _tutorialStepStarted = false;
    if (_stagesSeen.empty() || _stagesSeen.back() != stage) _stagesSeen.push_back(stage);
}

// Runs at most one stage per call. False means the scenario is not running or the cars have not
// spawned; true means it is in charge, even when it is only waiting for a popup or a camera move.
bool TutorialScenario::ProcessTutorialScenarioFlow() {
    if (!IsTutorialActive()) return false;
    GameWorld* world = World();
    if (!world || !world->IsInitialCarSpawnComplete) return false;
    using S = TutorialScenarioStage;
    using L = TutorialEnterSpotlightStage;
    // A scenario popup is open: the flow waits for its close.
    if (_tutorialScenarioWaitingPopupClose) return true;
    // A camera guide holds the player: nothing moves on meanwhile.
    if (_tutorialCameraGuidePlaying || _tutorialAuxCameraRotateTween.IsActive()) return true;

    // The flag is set before the switch, not after it, so that EnterStage can clear it again for
    // the next stage. A stage that resets it by hand asks to be treated as new on the next call.
    const bool start = !_tutorialStepStarted;
    _tutorialStepStarted = true;
    // Opens the popup of the current stage. If another popup is already up, nothing is shown and
    // the stage is marked as not started, so the next call tries again. The move to `next` happens
    // when the popup is closed, not here.
    auto popup = [&](const char* key, const char* fallback, S next, const char* header) {
        if (start || !_tutorialScenarioWaitingPopupClose) {
            if (_hud.IsNoTrunkStylePopupOpen()) {
                _tutorialStepStarted = false;
                return;
            }
            ShowTutorialScenarioPopup(key, fallback, next, header);
        }
    };
    CarView* current = CurrentCar();
    // The None stage resolves the cars after this read, but it does not use these pointers. Later
    // stages run in later calls and read them afresh.
    CarView* initial = _tutorialInitialCar.Get();
    CarView* rescue = _tutorialRescueCar.Get();

    switch (_tutorialScenarioStage) {
    case S::None:
        if (!_tutorialScenarioInitialized) {
            EnsureTutorialRescueCarResolved();
            _tutorialScenarioInitialized = true;
            _stagesSeen.push_back(S::None);
        }
        EnterStage(S::IntroCinematic);
        break;
    case S::IntroCinematic:
        if (!FrostkarrCameraView::IsStartupAnimationPendingOrPlaying()) {
            _tutorialWaitingForIntroToFinish = true;
            auto done = [this] {
                _tutorialWaitingForIntroToFinish = false;
                EnterStage(TutorialScenarioStage::IntroPopup);
            };
            // This stage does not look at `start`, so only the camera guide check above keeps it
            // from launching the cinematic again while one plays. When there is no car or the
            // cinematic cannot start, `done` runs at once so the flow does not hang.
            if (!initial || !TryPlayTutorialCinematicFocusOnCar(initial, done)) done();
        } else {
            // Keeps the stage marked as new for as long as the startup animation lasts.
            _tutorialStepStarted = false;
        }
        break;
    case S::IntroPopup:
        popup("ui_tutorial_welcome_popup", "Welcome to Torvanel! Complete orders to unlock new zones and cars.",
              S::SpotlightStartEngine, "ui_tutorial_welcome_popup_header");
        _tutorialWelcomePopupShown = true;
        break;
    case S::SpotlightStartEngine:
        _tutorialFirstPopupClosed = true;
        // Both conditions are needed, because the guidance also returns true when it merely has
        // nothing to wait for.
        if (UpdateTutorialInitialEngineStartGuidance() && _tutorialEngineStartGuidanceCompleted) EnterStage(S::WaitUntilStuck);
        break;
    case S::WaitUntilStuck: {
        auto* controller = current ? current->carController.Get() : nullptr;
        const float throttle = controller ? controller->input.Throttle() : 0.0f;
        // The gas button is lit on entry and goes out for good at the first throttle above 0.5.
        if (start && !_tutorialInitialGasSpotlightDismissed) _tutorialEnterSpotlightStage = L::GasButtonInitial;
        if (throttle > 0.5f && !_tutorialInitialGasSpotlightDismissed) {
            _tutorialInitialGasSpotlightDismissed = true;
            if (_tutorialEnterSpotlightStage == L::GasButtonInitial) _tutorialEnterSpotlightStage = L::None;
            _tutorialSpotlightCooldownUntil = Now() + 0.1f;
            RestoreTutorialUiFocusDimming(false);
            FadeOutTutorialSpotlight(0.2f);
        }
        const engine::Rigidbody* body = current ? current->GetComponent<engine::Rigidbody>() : nullptr;
        const float speed = body ? body->Velocity().Magnitude() : 0.0f;
        // The time has to be continuous: one frame with the throttle at 0.5 or less, or with
        // enough speed, starts it from zero. At 0.02 seconds per frame it takes about 125 such
        // frames in a row to reach 2.5. A car without a rigid body reads as speed zero and so
        // counts as slow.
        if (throttle > 0.5f && speed < StuckSpeed)
            _tutorialStuckSeconds += engine::Time::UnscaledDeltaTime();
        else
            _tutorialStuckSeconds = 0.0f;
        if (_tutorialStuckSeconds >= StuckSeconds) {
            // `current` cannot be null here. The limit is only reached in a frame that added time,
            // which needs throttle, which needs a controller on a current car. The position is
            // kept to measure later how far the car was pulled.
            _tutorialStuckPosition = current->GetTransform().Position();
            _tutorialMudPopupDelayUntilUnscaled = Now() + 0.5f;
            EnterStage(S::StuckPopup1);
        }
        break;
    }
    case S::StuckPopup1:
        if (Now() < _tutorialMudPopupDelayUntilUnscaled) {
            // Until the half second is over the stage stays marked as new, so the popup opens on
            // the first call after the delay.
            _tutorialStepStarted = false;
            break;
        }
        popup("ui_tutorial_mud_help_popup",
              "Mud and snow can trap your vehicle. Use the winch or another car to pull yourself out.", S::StuckPopup2,
              "ui_tutorial_mud_help_popup_header");
        _tutorialMudPopupShown = true;
        break;
    case S::StuckPopup2:
        popup("ui_tutorial_cars_stay_popup",
              "Drive carefully! Vehicles stay where you leave them. If you get stuck, you'll need a winch or another vehicle.",
              S::SpotlightExitVehicleAfterStuck, "ui_tutorial_cars_stay_popup_header");
        _tutorialCarsStayPopupShown = true;
        break;
    case S::SpotlightExitVehicleAfterStuck:
        // The initial car is tested rather than the current one, so this stage ends as soon as the
        // player has left that particular car.
        if (!PlayerInside(initial)) {
            if (_tutorialEnterSpotlightStage == L::ExitVehicleForWinchOnFoot) _tutorialEnterSpotlightStage = L::None;
            EnterStage(S::ExitVehiclePopup);
        } else {
            _tutorialEnterSpotlightStage = L::ExitVehicleForWinchOnFoot;
        }
        break;
    case S::ExitVehiclePopup:
        // Attachments count from here: the own car's end first, then the rescue car's.
        if (start) _tutorialScenarioAttachCount = 0;
        popup("ui_winch_pickup", "First, attach the first end of the winch to your vehicle.", S::WaitOwnCarWinchAttached, "");
        _tutorialWinchPickupPopupShown = true;
        break;
    case S::WaitOwnCarWinchAttached:
        if (start) TryStartTutorialFrontAttachPointGuide();
        if (_tutorialScenarioAttachCount >= 1) {
            DisableTutorialFrontAttachOverlayPingPong();
            if (_tutorialEnterSpotlightStage == L::FrontAttachOverlayIcon) _tutorialEnterSpotlightStage = L::None;
            EnterStage(S::OwnCarWinchAttachedPopup);
        }
        break;
    case S::OwnCarWinchAttachedPopup:
        popup("ui_winch_attach_target", "Come close to the desired target icon and attach winch by clicking it or using interact.",
              S::AnimateFocusSecondCarAndSpotlight, "");
        _tutorialWinchAttachTargetPopupShown = true;
        break;
    case S::AnimateFocusSecondCarAndSpotlight: {
        // Runs when the camera has reached the rescue car, or immediately when there is no such
        // car or the move cannot start. The rear attach guide therefore begins only after the view
        // has been shown.
        auto next = [this] {
            _tutorialLookAtOtherCarDone = true;
            TryStartTutorialSecondAttachRearPointGuide();
            _tutorialWinchAttachTargetCar = _tutorialRescueCar;
            EnterStage(TutorialScenarioStage::WaitSecondCarAttach);
        };
        if (!rescue || !TryPlayTutorialLockedCameraToCar(rescue, 1.0f, next)) next();
        break;
    }
    case S::WaitSecondCarAttach:
        // The count goes on from the first attachment without being reset: 1 completed the own
        // car's step, 2 completes this one.
        if (_tutorialScenarioAttachCount >= 2) {
            DisableTutorialSecondAttachOverlayPingPong();
            EnterStage(S::SecondCarAttachedPopup);
        }
        break;
    case S::SecondCarAttachedPopup:
        popup("ui_winch_enter_car_after_attach", "Now enter the vehicle by clicking the door and then the seat.",
              S::WaitEnterRescueCar, "");
        _tutorialEnterCarAfterAttachPopupShown = true;
        break;
    case S::WaitEnterRescueCar:
        if (start) TryStartTutorialRescueDoorGuide();
        UpdateTutorialRescueDoorGuide();
        // If no rescue car was ever resolved, sitting in any current car is accepted, because
        // otherwise this stage could not end.
        if (PlayerInside(rescue) || (rescue == nullptr && PlayerInside(current))) {
            StopTutorialRescueDoorGuide();
            _tutorialEnteredOtherCar = true;
            EnterStage(S::SpotlightStartEngineRescueCar);
        }
        break;
    case S::SpotlightStartEngineRescueCar:
        // Checks the car the player is in now. An engine that is already running skips the
        // highlight; until then the start button is requested again on every call.
        if (CurrentEngineRunning()) {
            _tutorialEnterSpotlightStage = L::None;
            _tutorialSpotlightCooldownUntil = Now() + 0.1f;
            FadeOutTutorialSpotlight(0.22f);
            EnterStage(S::EngineStartedRescuePopup);
        } else {
            _tutorialEnterSpotlightStage = L::EngineStartButtonAfterSwitch;
        }
        break;
    case S::EngineStartedRescuePopup:
        popup("ui_tutorial_pull_original_car_popup", "Engine is running. Use this rescue truck to pull your original car free.",
              S::AnimateSpotlightOriginalCar, "");
        break;
    case S::AnimateSpotlightOriginalCar: {
        auto next = [this] {
            EnterStage(TutorialScenarioStage::SpotlightPullWinch);
        };
        // As with the rescue car, the next stage follows the camera move, or comes at once when
        // the move is not possible.
        if (!initial || !TryPlayTutorialLockedCameraToCar(initial, 1.0f, next)) next();
        break;
    }
    case S::SpotlightPullWinch:
        if (start) {
            _tutorialEnterSpotlightStage = L::PullRopeButtonAfterReenter;
            _tutorialPullRopeSpotlightDismissed = false;
            // Clears any earlier press, so the check below cannot pass on this first call and the
            // player has to press the rope button now.
            _tutorialScenarioPullTouched = false;
            _tutorialSpotlightCooldownUntil = Now() + 0.05f;
            _hud.RefreshTutorialPullRopePingPong();
        }
        if (_tutorialScenarioPullTouched) EnterStage(S::WaitOriginalCarPulledOut);
        break;
    case S::WaitOriginalCarPulledOut:
        // Measured in a straight line from the recorded position, in any direction. If the car
        // stuck at (10, 0, 5), then (12, 0, 7) is about 2.8 away and still waits, while (12, 0, 8)
        // is about 3.6 and ends the stage. Without an initial car the stage keeps waiting.
        if (initial && (initial->GetTransform().Position() - _tutorialStuckPosition).Magnitude() >= PulledOutDistance)
            EnterStage(S::PulledOutPopup);
        break;
    case S::PulledOutPopup:
        popup("ui_winch_detach_on_foot_step1", "Great. Your original car is out. Now detach the winch on foot.",
              S::SpotlightExitVehicleForDetach, "");
        break;
    case S::SpotlightExitVehicleForDetach:
        // Leaving whichever car the player drives is enough here, and having no current car counts
        // as having left.
        if (!PlayerInside(current)) {
            if (_tutorialEnterSpotlightStage == L::ExitVehicleForDetachOnFoot) _tutorialEnterSpotlightStage = L::None;
            _tutorialDetachExitFocusDone = true;
            EnterStage(S::AnimateSpotlightDetachIcon);
        }
        break;
    case S::AnimateSpotlightDetachIcon:
        if (start) {
            TryStartTutorialDetachGuide([this] {
                // If another popup is up, this returns without setting the shown flag, which
                // leaves the branch below to open the popup on a later call.
                if (_hud.IsNoTrunkStylePopupOpen()) return;
                _tutorialDetachOnFootPopupShown = true;
                ShowTutorialScenarioPopup("ui_winch_detach_on_foot_step2",
                                          "Move to the cross icon and detach the winch using tap or interact.",
                                          TutorialScenarioStage::WaitDetachPressed, "");
            });
        } else if (!_tutorialScenarioWaitingPopupClose && _tutorialDetachGuideDone && !_tutorialDetachOnFootPopupShown) {
            // The popup could not open (another one was up): show it once that one is gone.
            if (!_hud.IsNoTrunkStylePopupOpen()) {
                _tutorialDetachOnFootPopupShown = true;
                ShowTutorialScenarioPopup("ui_winch_detach_on_foot_step2",
                                          "Move to the cross icon and detach the winch using tap or interact.",
                                          S::WaitDetachPressed, "");
            }
        }
        break;
    case S::WaitDetachPressed:
        // Both cars are checked, because the stage should end only when neither has a point left
        // to detach from. A null car is passed on to the lookup as it is.
        if (!FindTutorialDetachPointOnCar(initial) && !FindTutorialDetachPointOnCar(rescue)) {
            DisableTutorialRescueRearDetachOverlayPingPong();
            if (_tutorialEnterSpotlightStage == L::DetachOnFootOverlayIcon)
                _tutorialEnterSpotlightStage = L::InteractButtonToReenterCar;
            // One deadline field serves every timed wait of the flow. Each is set just before the
            // stage that reads it, so a new wait must not overlap another.
            _tutorialScenarioWaitUntil = Now() + 1.5f;
            EnterStage(S::WaitRetractAndDelay);
        }
        break;
    case S::WaitRetractAndDelay:
        if (Now() >= _tutorialScenarioWaitUntil) EnterStage(S::ReturnToOriginalPopupAndSpotlight);
        break;
    case S::ReturnToOriginalPopupAndSpotlight:
        popup("ui_tutorial_return_original_car_after_detach", "Detach complete. Return to your original car.",
              S::WaitEnterOriginalCar, "ui_tutorial_return_original_car_popup_header");
        _tutorialReturnToOriginalCarPopupShown = true;
        break;
    case S::WaitEnterOriginalCar:
        if (PlayerInside(initial)) {
            _tutorialEnterSpotlightStage = L::None;
            EnterStage(S::EnteredOriginalPopup);
        } else if (_tutorialEnterSpotlightStage == L::None) {
            _tutorialEnterSpotlightStage = L::InteractButtonToReenterCar;
        }
        break;
    case S::EnteredOriginalPopup:
        popup("ui_tutorial_final_drive_popup", "You are back in your car. Start the engine and finish the delivery.",
              S::WaitOriginalEngineStarted, "");
        break;
    case S::WaitOriginalEngineStarted:
        if (CurrentEngineRunning()) {
            _tutorialEnterSpotlightStage = L::None;
            _tutorialSpotlightCooldownUntil = Now() + 0.1f;
            FadeOutTutorialSpotlight(0.22f);
            _tutorialScenarioWaitUntil = Now() + 5.0f;
            EnterStage(S::WaitFiveSecondsAfterOriginalEngine);
        } else {
            _tutorialEnterSpotlightStage = L::EngineStartButtonAfterSwitch;
        }
        break;
    case S::WaitFiveSecondsAfterOriginalEngine:
        if (Now() >= _tutorialScenarioWaitUntil) EnterStage(S::FocusTurnInOverlay);
        break;
    case S::FocusTurnInOverlay:
        // This stage lasts a single call. It lights the order icon, queues the look at the turn-in
        // zone and sets its deadline, all of which Completed then works through.
        _tutorialEnterSpotlightStage = L::FinalOrderOverlayIcon;
        _tutorialTurnInZoneGuideQueued = true;
        _tutorialScenarioWaitUntil = Now() + TutorialGuideFinalOverlayDelay();
        EnterStage(S::Completed);
        break;
    case S::Completed:
        // The queued flag and the deadline start the zone guide, and the scheduled flag keeps it
        // from starting again on the following calls, since this stage runs on every frame until
        // the end.
        if (_tutorialTurnInZoneGuideQueued && Now() >= _tutorialScenarioWaitUntil && !_tutorialTurnInZoneGuideDelayScheduled) {
            _tutorialTurnInZoneGuideDelayScheduled = true;
            RestoreTutorialUiFocusDimming(false);
            TryStartTutorialLookAtTurnInZone();
        }
        // The end waits until the spotlights are done, the last one has faded and no camera guide
        // is playing, so that control is not handed back in the middle of an effect.
        if (_tutorialAllSpotlightsDone && !SpotlightVisible() && !_tutorialCameraGuidePlaying) {
            // The guided drive is over: the HUD is the player's again and it is not played again.
            RestoreTutorialUiFocusDimming(true);
            ReleaseTutorialCameraLookLock();
            SetTutorialScenarioInputLock(false);
            // From here on IsTutorialActive is false, so this flow does not run again and the
            // queries fall back to their normal answers.
            _tutorialFinished = true;
            if (world->currentGameData) {
                // The mark is set before saving so that it is part of the saved game. Without game
                // data the tutorial still ends, but nothing is recorded.
                world->currentGameData->TutorialPassed = true;
                SaveSystem::Save(*world->currentGameData);
            }
        }
        break;
    }
    return true;
}

} // namespace game
