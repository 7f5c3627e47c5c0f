// The HUD's side of the cars around the player: the interact-with-car button
// and its panel over the car interaction overlay, getting into and out of
// cars, the on-foot interact button and tapping a car in the world.
#include "game/hud/UIController.h"
#include "game/tutorial/TutorialScenario.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/VehicleController.h"
#include "game/cameras/FirstPersonCameraView.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/interaction/CarInteractionComponents.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/player/PickableObject.h"
#include "game/player/PlayerController.h"
#include "game/services/RLM.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarPartOpenable.h"
#include "game/vehicles/CarView.h"
#include "game/vehicles/TagEnterVehicleTrigger.h"
#include "game/winch/WinchConnection.h"
#include "game/winch/WinchController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using OverlayMode = CarInteractionOverlayController::OverlayMode;

// Yields null both for a missing car and for a car whose winch controller is not a
// WinchController, so callers need only one null test.
WinchController* WinchOf(const CarView* car) {
    return car ? dynamic_cast<WinchController*>(car->GetWinchController()) : nullptr;
}

// A translation that comes back equal to its key counts as missing: if "ui_close" translates to
// "ui_close", the caller gets the fallback "Close". An empty translation differs from the key and
// is returned as it is.
std::string TranslateOr(const std::string& key, const std::string& fallback) {
    const std::string text = RLM::Translate(key);
    return text == key ? fallback : text;
}

void PulseOff(ColorPingPong* pulse) {
    if (!pulse) return;
    pulse->Off();
    pulse->SetEnabled(false);
    // The pulse may have stopped part way through a colour change, so the image goes back to white
    // once the pulse can no longer write to it.
    if (pulse->targetImage) pulse->targetImage->SetColor(engine::Color::White());
}

void PulseOn(ColorPingPong* pulse) {
    if (!pulse) return;
    pulse->SetEnabled(true);
    pulse->On();
}

// A dormant tutorial highlight switched off: no pulse, its image white and
// shown, its object hidden.
void TutorialHighlightOff(ColorPingPong* pulse) {
    if (!pulse) return;
    pulse->SetEnabled(false);
    if (pulse->targetImage) {
        pulse->targetImage->SetColor(engine::Color::White());
        pulse->targetImage->SetEnabled(true);
    }
    pulse->GetGameObject().SetActive(false);
}

// Writes the active flag only when it differs, so the repeated checks below can call this freely
// without switching objects that are already right. It compares the object's own flag, so an
// object hidden only through its parent still counts as shown.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// The winch whose rope ends at the point, when any.
WinchController* FindWinchControllerForConnectionPoint(const GameWorld& world, const engine::Transform* point) {
    if (!point) return nullptr;
    for (const engine::Ref<CarView>& car : world.allCarViews) {
        WinchController* winch = WinchOf(car.Get());
        if (!winch) continue;
        for (const auto& rope : winch->Connections()) {
            if (!rope) continue;
            // Either end of the rope may match. Points are compared by address, so the caller has
            // to pass the very transform the rope was tied to, and the first match in the order of
            // allCarViews wins.
            if (rope->FirstPointTransform.Get() == point) return winch;
            if (rope->SecondPoint && &rope->SecondPoint->GetTransform() == point) return winch;
        }
    }
    return nullptr;
}

// Reads the hit already stored in PlayerInputs instead of casting a new ray, so the answer is as
// recent as the last update of that hit. The cast relies on the hit's owner being an
// engine::Collider.
engine::Collider* LookedAtCollider(const GameWorld& world) {
    const engine::PhysicsCollider* hit = world.PlayerInputs.raycastHit.collider;
    return hit ? static_cast<engine::Collider*>(hit->Owner()) : nullptr;
}

} // namespace

// ------------------------------------------------------------------ binding

void UIController::InitCarInteractionPanel() {
    if (!ui) return;
    DashboardUIComponents& h = *ui;
    GameWorld* world = World();
    // An overlay that already exists is kept. The button callbacks below hold its bare address, so
    // it has to stay alive and in place for as long as those buttons can fire.
    if (!_carInteractionOverlay)
        _carInteractionOverlay = std::make_unique<CarInteractionOverlayController>(
            h.overlayIconsComponents.Get(), h.pnl_CarInteraction.Get(), world);
    CarInteractionOverlayController& overlay = *_carInteractionOverlay;
    // The mode travels as a plain integer because the handler's signature takes int32_t.
    // HandleOverlaySelectionStarted casts it back to the enum.
    _overlayTokens.push_back(overlay.OnSelectionStarted.Subscribe(
        [this](OverlayMode mode) { HandleOverlaySelectionStarted(static_cast<int32_t>(mode)); }));
    _overlayTokens.push_back(overlay.OnSelectionEnded.Subscribe([this] { HandleOverlaySelectionEnded(); }));
    _overlayTokens.push_back(overlay.OnCarSelectedForFuelTransfer.Subscribe([this](CarView* car) { HandleFuelTransferSelected(car); }));
    _overlayTokens.push_back(overlay.OnCarSelectedForEnter.Subscribe([this](CarView* car) { HandleCarEnterSelected(car); }));
    _overlayTokens.push_back(overlay.OnRopeAttachedComplete.Subscribe([this] { CloseCarInteractPanel(); }));

    if (h.btn_interactWithCar) h.btn_interactWithCar->AddOnUp(this, &UIController::ToggleCarInteractPanel);
    if (CarInteractionComponents* panel = h.pnl_CarInteraction.Get()) {
        CarInteractionOverlayController* o = &overlay;
        if (panel->btn_OpenFuelTransferWindow)
            panel->btn_OpenFuelTransferWindow->AddOnUp(ButtonCallback([o] { o->StartFuelTransferSelection(); }));
        if (panel->btn_CarEnterOverlay) panel->btn_CarEnterOverlay->AddOnUp(ButtonCallback([o] { o->StartCarEnterSelection(); }));
        if (panel->btn_OpenRopeAttachmentScreen)
            panel->btn_OpenRopeAttachmentScreen->AddOnUp(ButtonCallback([this] {
                // The car is looked up when the button is released, not when it is bound, so the
                // answer follows whichever car is current by then. A player still sitting inside
                // gets a popup instead of the rope selection.
                const CarView* car = CurrentCar();
                if (car && car->isPlayerInside) {
                    ShowNoTrunkStylePopup(TranslateOr("ui_winch_exit_vehicle_first", "Get out of the car to attach the winch."),
                                          "ui_tutorial_mud_help_popup_header");
                    return;
                }
                if (_carInteractionOverlay) _carInteractionOverlay->StartRopeAttachmentSelection();
            }));
        if (panel->btn_CancelCurrentOrder) panel->btn_CancelCurrentOrder->AddOnUp(this, &UIController::ConfirmCancelOrderFromInteractionPanel);
        if (panel->btn_TransferToCurrent) {
            // Fuel flows only while the button is held: the press starts the transfer and the
            // release stops it. Both transfer buttons share the same StopTransfer.
            panel->btn_TransferToCurrent->AddOnDown(ButtonCallback([o] { o->StartTransferToSource(); }));
            panel->btn_TransferToCurrent->AddOnUp(ButtonCallback([o] { o->StopTransfer(); }));
        }
        if (panel->btn_TransferToTarget) {
            panel->btn_TransferToTarget->AddOnDown(ButtonCallback([o] { o->StartTransferToTarget(); }));
            panel->btn_TransferToTarget->AddOnUp(ButtonCallback([o] { o->StopTransfer(); }));
        }
        if (panel->btn_CloseFuelTransfer) {
            // Handlers already on the button are dropped first. The panel is showing when this
            // button is pressed, so the toggle takes its closing branch.
            panel->btn_CloseFuelTransfer->ClearSubscriptions();
            panel->btn_CloseFuelTransfer->AddOnUp(this, &UIController::ToggleCarInteractPanel);
        }
        panel->GetGameObject().SetActive(false);
    }
    ApplyCarInteractionButtonLocalization();
    if (CarInteractionComponents* panel = h.pnl_CarInteraction.Get()) {
        SetActionButtonHighlight(panel->btn_OpenFuelTransferWindow.Get(), false);
        SetActionButtonHighlight(panel->btn_CarEnterOverlay.Get(), false);
        SetActionButtonHighlight(panel->btn_OpenRopeAttachmentScreen.Get(), false);
    }

    // Publishes the full close as a callable member, so it can be run without going through the
    // button.
    forceCloseCarInteractionUiFully = [this] { ForceCloseCarInteractionUiFully(); };
    if (fpsModeUIComponents && fpsModeUIComponents->btnInteract)
        fpsModeUIComponents->btnInteract->AddOnUp(this, &UIController::OnInteractButton);
    // The movement type is bound here, so this button puts the player out on foot.
    // ToggleExitVehicle handles a Drone exit as well.
    if (h.btn_exitVehicle) h.btn_exitVehicle->AddOnUp(this, &UIController::ToggleExitVehicle, MovementType::FPS);
    if (world) {
        _pointerClickWorld = world;
        _pointerClickToken = world->OnPointerClick.Subscribe([this](engine::Vector2 at) { HandleWorldTapForEnterVehicle(at); });
    }
}

// Asks before cancelling and does nothing when no order is active. On consent it cancels every
// active order, then closes the panel, the overlay and the popup itself. Declining has no
// callback, as nothing was changed yet.
void UIController::ConfirmCancelOrderFromInteractionPanel() {
    const GameWorld* world = World();
    if (!world || !world->dataModelOrders || world->dataModelOrders->ActiveOrders.empty()) return;
    ShowConfirmPopup(TranslateOr("ui_cancel_order_confirm", "Cancel current order? Progress will be lost."),
                     [this] {
                         CancelAllActiveOrdersLikeTrialSwitch();
                         CloseCarInteractPanel();
                         if (_carInteractionOverlay) _carInteractionOverlay->HideOverlay();
                         // The popup is looked up again through ui because this runs later, when
                         // the player answers, and the pointers seen when the question was asked
                         // may no longer hold.
                         TrialSwitchConfirmComponents* popup = ui ? ui->trialSwitchConfirmComponents.Get() : nullptr;
                         if (popup && popup->root) AnimateClosePopup(popup->root.Get(), POPUP_CLOSE_DURATION, nullptr);
                     },
                     nullptr);
}

void UIController::ApplyCarInteractionButtonLocalization() {
    CarInteractionComponents* panel = ui ? ui->pnl_CarInteraction.Get() : nullptr;
    if (!panel) return;
    LocalizeButtonText(panel->btn_OpenFuelTransferWindow.Get(), "ui_transfer_fuel", "Transfer Fuel");
    LocalizeButtonText(panel->btn_CarEnterOverlay.Get(), "ui_enter_vehicle", "Enter Vehicle");
    LocalizeButtonText(panel->btn_OpenRopeAttachmentScreen.Get(), "ui_attach_winch", "Attach Winch");
    LocalizeButtonText(panel->btn_CancelCurrentOrder.Get(), "ui_cancel_order", "Cancel Order");
    LocalizeButtonText(panel->btn_CloseFuelTransfer.Get(), "ui_close", "Close");
}

// The highlight is the colour of the button's own Image, taken from the panel's two configured
// colours. Without a panel there are no colours to use, and a button without an Image stays as it
// is.
void UIController::SetActionButtonHighlight(MyButton* button, bool on) {
    CarInteractionComponents* panel = ui ? ui->pnl_CarInteraction.Get() : nullptr;
    if (!button || !panel) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(on ? panel->SelectedColor : panel->DeselectedColor);
}

// ------------------------------------------------------------------ overlay events

void UIController::HandleOverlaySelectionStarted(int32_t overlayMode) {
    CarInteractionComponents* panel = ui ? ui->pnl_CarInteraction.Get() : nullptr;
    if (!panel) return;
    // All three highlights are cleared first so that at most one button is lit. Going straight
    // from fuel transfer to car entry would otherwise leave both lit, and a mode with no button
    // here leaves none lit.
    HandleOverlaySelectionEnded();
    switch (static_cast<OverlayMode>(overlayMode)) {
    case OverlayMode::FuelTransfer: SetActionButtonHighlight(panel->btn_OpenFuelTransferWindow.Get(), true); break;
    case OverlayMode::CarEnter: SetActionButtonHighlight(panel->btn_CarEnterOverlay.Get(), true); break;
    case OverlayMode::RopeAttachment: SetActionButtonHighlight(panel->btn_OpenRopeAttachmentScreen.Get(), true); break;
    default: break;
    }
}

void UIController::HandleOverlaySelectionEnded() {
    CarInteractionComponents* panel = ui ? ui->pnl_CarInteraction.Get() : nullptr;
    if (!panel) return;
    SetActionButtonHighlight(panel->btn_OpenFuelTransferWindow.Get(), false);
    SetActionButtonHighlight(panel->btn_CarEnterOverlay.Get(), false);
    SetActionButtonHighlight(panel->btn_OpenRopeAttachmentScreen.Get(), false);
}

void UIController::HandleFuelTransferSelected(CarView* car) {
    // The current car is the source of the transfer and the car picked on the overlay is its
    // target. The panel object is then activated because the transfer view could not be seen
    // inside a hidden panel.
    if (_carInteractionOverlay) _carInteractionOverlay->OpenFuelTransferPanel(CurrentCar(), car);
    if (ui && ui->pnl_CarInteraction) ui->pnl_CarInteraction->GetGameObject().SetActive(true);
}

// The panel is hidden whatever ToggleEnterVehicle decides, also when it only raised the trial car
// question. The overlay is hidden inside ToggleEnterVehicle, and only when the entry goes ahead.
void UIController::HandleCarEnterSelected(CarView* car) {
    ToggleEnterVehicle(car);
    if (ui && ui->pnl_CarInteraction) ui->pnl_CarInteraction->GetGameObject().SetActive(false);
}

// Hides the panel only and leaves the overlay's mode alone, which suits the end of a rope
// attachment. Use ForceCloseCarInteractionUiFully to drop the overlay too.
void UIController::CloseCarInteractPanel() {
    if (ui && ui->pnl_CarInteraction) SetShown(&ui->pnl_CarInteraction->GetGameObject(), false);
}

void UIController::ToggleCarInteractPanel() {
    CarInteractionComponents* panel = ui ? ui->pnl_CarInteraction.Get() : nullptr;
    if (!panel) return;
    if (panel->GetGameObject().ActiveSelf()) {
        // A moment later, so the release that closes it is not also taken by what lies under it.
        _closeInteractPanelDelay.Kill(false);
        // The delayed call holds a Ref and tests it, since the panel may be gone by the time the
        // call fires.
        engine::Ref<CarInteractionComponents> panelRef(panel);
        _closeInteractPanelDelay = engine::Tweens::DelayedCall(0.01f, [this, panelRef] {
                                       if (panelRef) panelRef->GetGameObject().SetActive(false);
                                       if (_carInteractionOverlay) _carInteractionOverlay->HideOverlay();
                                   }).SetUnscaledTime(true);
        // Unscaled time lets the close go through while the game's time scale is zero.
        return;
    }
    // Something else may have hidden the panel while a delayed close was still waiting. Left
    // alive, that close would hide the panel again just after it opens here.
    _closeInteractPanelDelay.Kill(false);
    panel->GetGameObject().SetActive(true);
    // The panel opens on its list of buttons, even if the fuel transfer view was showing when it
    // was last closed.
    if (panel->pnl_FuelTransfer) panel->pnl_FuelTransfer->SetActive(false);
    if (panel->pnl_Buttons) panel->pnl_Buttons->SetActive(true);
}

// Closes everything at once, without the delay that ToggleCarInteractPanel uses, and also stops
// the button pulses and tutorial highlights. Repeated calls do no harm, because each step sets a
// fixed end state.
void UIController::ForceCloseCarInteractionUiFully() {
    if (!ui) return;
    CarInteractionComponents* panel = ui->pnl_CarInteraction.Get();
    if (panel) SetShown(&panel->GetGameObject(), false);
    if (_carInteractionOverlay) _carInteractionOverlay->HideOverlay();
    PulseOff(ui->interactButtonPingPong.Get());
    PulseOff(ui->interactButtonPingPong1.Get());
    PulseOff(ui->interactButtonPingPong2.Get());
    if (panel) {
        TutorialHighlightOff(panel->attachWinchTutorialPingPong.Get());
        TutorialHighlightOff(panel->enterCarTutorialPingPong.Get());
    }
}

// ------------------------------------------------------------------ periodic check

void UIController::RunCarInteractionCheck() {
    GameWorld* world = World();
    if (!world || !ui) return;
    if (ui->btn_OpenUnloadCargoPanel && ui->btn_OpenUnloadCargoPanel->GetGameObject().ActiveInHierarchy()) {
        _hasNearbyInteractableCar = false;
        _hasNearbyCraneAttachmentPoint = false;
        ForceCloseCarInteractionUiFully();
        return;
    }
    CarView* car = CurrentCar();
    PlayerController* player = world->Player.Get();
    if (!car || !player) {
        _hasNearbyInteractableCar = false;
        _hasNearbyCraneAttachmentPoint = false;
        // With no car or player the button is still left pressable, so a disabled state set
        // earlier does not stick.
        if (ui->btn_interactWithCar) ui->btn_interactWithCar->SetInteractable(true);
        return;
    }
    UpdateInteractionButtonState();
    if (!_carInteractionOverlay) return;
    // The current car stays current after the player gets out, so having a car does not mean
    // sitting in it. isPlayerInside is what tells the two apart.
    const bool onFoot = player->GetGameObject().ActiveSelf() && player->currentMovementType == MovementType::FPS &&
                        !car->isPlayerInside;
    if (onFoot) {
        // The selection starts only when the overlay is not already in this mode. Without the
        // test, each pass would restart a selection the player is in the middle of. The car last
        // left is preferred over the current one, which is also the choice OnFootWinch makes.
        if (_carInteractionOverlay->CurrentMode() != OverlayMode::RopeAttachment)
            _carInteractionOverlay->StartRopeAttachmentSelectionForCar(
                _lastExitedCarForOnFootWinch ? _lastExitedCarForOnFootWinch.Get() : car);
    } else if (_carInteractionOverlay->CurrentMode() == OverlayMode::RopeAttachment) {
        // Rope selection ends once the player is no longer on foot. Other modes, such as fuel
        // transfer, are left running.
        _carInteractionOverlay->HideOverlay();
    }
    _carInteractionOverlay->UpdateIcons();
}

// Decides whether another car is close enough to the current one, then sets the panel's actions
// and the button's pulse by it. The main button stays visible and pressable either way, and only
// the fuel transfer and car entry buttons depend on the distance.
void UIController::UpdateInteractionButtonState() {
    if (!ui || !ui->btn_interactWithCar) return;
    const GameWorld* world = World();
    const CarView* car = CurrentCar();
    bool near = false;
    if (car && world) {
        const GameConfig* config = world->gameConfig.get();
        const float maxDistance = config ? config->minDistForCarInteractions : 0.0f;
        float minDistance = config ? config->minDistForCarInteractionsMin : 0.0f;
        // Written as a negated comparison so that a negative or NaN minimum also becomes zero,
        // which means no lower bound.
        if (!(minDistance > 0.0f)) minDistance = 0.0f;
        const float max2 = maxDistance * maxDistance;
        const float min2 = minDistance * minDistance;
        const engine::Vector3 here = car->GetTransform().Position();
        for (const engine::Ref<CarView>& other : world->allCarViews) {
            if (!other || other.Get() == car) continue;
            const float d2 = (other->GetTransform().Position() - here).SqrMagnitude();
            // Squared distances avoid a square root for each car. With a maximum of 10 and a
            // minimum of 2, a car 5 away gives 25 and counts, one exactly 10 away gives 100 and
            // does not, and one 1 away gives 1, below 4, and does not. Without a config the
            // maximum is 0, so no car ever counts.
            if (d2 < max2 && !(minDistance > 0.0f && d2 < min2)) {
                near = true;
                break;
            }
        }
    }
    _hasNearbyCraneAttachmentPoint = false;
    _hasNearbyInteractableCar = near;
    if (ui->btn_OpenUnloadCargoPanel && ui->btn_OpenUnloadCargoPanel->GetGameObject().ActiveInHierarchy()) {
        ForceCloseCarInteractionUiFully();
        near = false;
    }
    if (CarInteractionComponents* panel = ui->pnl_CarInteraction.Get()) {
        if (panel->btn_OpenFuelTransferWindow) panel->btn_OpenFuelTransferWindow->SetInteractable(near);
        if (panel->btn_CarEnterOverlay) panel->btn_CarEnterOverlay->SetInteractable(near);
        // The rope button is disabled and hidden on every pass, whatever the distance. On foot,
        // RunCarInteractionCheck starts the rope selection by itself. Code that shows this button
        // elsewhere will see it hidden again at the next pass.
        if (panel->btn_OpenRopeAttachmentScreen) {
            panel->btn_OpenRopeAttachmentScreen->SetInteractable(false);
            SetShown(&panel->btn_OpenRopeAttachmentScreen->GetGameObject(), false);
        }
        TutorialHighlightOff(panel->attachWinchTutorialPingPong.Get());
        TutorialHighlightOff(panel->enterCarTutorialPingPong.Get());
    }
    // Shown again on each pass, so a hidden or disabled button does not outlast the next check
    // while there is a current car.
    SetShown(&ui->btn_interactWithCar->GetGameObject(), true);
    ui->btn_interactWithCar->SetInteractable(true);
    for (ColorPingPong* pulse : {ui->interactButtonPingPong.Get(), ui->interactButtonPingPong1.Get(), ui->interactButtonPingPong2.Get()}) {
        if (near)
            PulseOn(pulse);
        else
            PulseOff(pulse);
    }
}

void UIController::UpdateInteractionCogs() {
    if (!ui || !ui->btn_interactWithCar) return;
    engine::Transform& button = ui->btn_interactWithCar->GetTransform();
    // The first two children of the button are taken as the cogs and remembered together with
    // their images. Their order in the layout matters, and with fewer than two children nothing is
    // cached and the lookup is tried again on the next call.
    if (!_interactCogChild1 || !_interactCogChild2) {
        if (button.ChildCount() < 2) return;
        _interactCogChild1 = button.GetChild(0);
        _interactCogChild2 = button.GetChild(1);
        _interactCogImage1 = _interactCogChild1->GetGameObject().GetComponent<engine::Image>();
        _interactCogImage2 = _interactCogChild2->GetGameObject().GetComponent<engine::Image>();
    }
    // The tint is applied before the nearby test below, so the cogs show the button's state even
    // while they stand still.
    const engine::Color tint = ui->btn_interactWithCar->IsInteractable() ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    for (engine::Image* image : {_interactCogImage1.Get(), _interactCogImage2.Get()})
        if (image && image->GetColor() != tint) image->SetColor(tint);
    if (!_hasNearbyInteractableCar) return;
    // The step comes from unscaled time, so the cogs keep turning at the same rate when the game
    // is slowed or paused. Opposite signs turn them against each other like meshed gears.
    const float step = INTERACT_COG_ROTATION_SPEED * engine::Time::UnscaledDeltaTime();
    _interactCogChild1->Rotate({0.0f, 0.0f, -step});
    _interactCogChild2->Rotate({0.0f, 0.0f, step});
}

// Puts the on-foot panel and its interact button back if something hid or disabled them. It
// applies only while the player object is active, in FPS movement and outside the car, so it does
// not bring the button up over the driving controls.
void UIController::EnsureFpsInteractButtonAlwaysEnabled() {
    const GameWorld* world = World();
    const PlayerController* player = world ? world->Player.Get() : nullptr;
    const CarView* car = CurrentCar();
    if (!player || !car || !fpsModeUIComponents || !player->GetGameObject().ActiveSelf()) return;
    if (player->currentMovementType != MovementType::FPS || car->isPlayerInside) return;
    SetShown(&fpsModeUIComponents->GetGameObject(), true);
    if (MyButton* button = fpsModeUIComponents->btnInteract.Get()) {
        SetShown(&button->GetGameObject(), true);
        if (!button->IsInteractable()) button->SetInteractable(true);
    }
}

// ------------------------------------------------------------------ entering and leaving

void UIController::ShowInCarControls(bool inCar) {
    if (!ui) return;
    if (ui->btn_exitVehicle) SetShown(&ui->btn_exitVehicle->GetGameObject(), inCar);
    if (ui->btn_toggleEngine) {
        // The engine button's parent is switched along with it, because a child set active under
        // an inactive parent would still not be seen.
        if (engine::Transform* parent = ui->btn_toggleEngine->GetTransform().Parent()) SetShown(&parent->GetGameObject(), inCar);
        SetShown(&ui->btn_toggleEngine->GetGameObject(), inCar);
    }
    if (ui->carControlsPanel) SetShown(ui->carControlsPanel.Get(), inCar);
}

// Moves the player into the car: guards first, then the trial car question, then the HUD, the
// hand-over of the current car, the camera and the doors. Returning before the hand-over leaves
// the player where they were.
void UIController::ToggleEnterVehicle(CarView* car) {
    if (_tutorialScenarioInputLocked || !car) return;
    GameWorld* world = World();
    if (!world) return;
    // Entering a car ends the on-foot winch's tie to the car last left, so OnFootWinch falls back
    // to the current car.
    _lastExitedCarForOnFootWinch = nullptr;
    _trialExpiredDismissedCarId.reset();

    const VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(car->id));
    const bool orderActive = world->dataModelOrders && !world->dataModelOrders->ActiveOrders.empty();
    TrialSwitchConfirmComponents* confirm = ui ? ui->trialSwitchConfirmComponents.Get() : nullptr;
    // Only a finished tutorial, a trial car and a running order together bring up the question, as
    // switching would fail that order. If the popup or its root is missing, nothing could be asked
    // and the entry goes straight ahead.
    if (world->currentGameData && world->currentGameData->TutorialPassed && record && record->isTrialByAd && orderActive &&
        confirm && confirm->root) {
        // The answer comes later through callbacks that carry no car, so the choice is kept in a
        // member before the popup opens.
        _pendingTrialSwitchCar = car;
        ShowConfirmPopup(TranslateOr("ui_trial_switch_confirm", "If you switch to trial car, current quest will fail. Continue?"),
                         [this] { OnTrialSwitchConfirm(); }, [this] { OnTrialSwitchCancel(); });
        return;
    }

    if (PlayerController* player = world->Player.Get()) player->Disable();
    if (_carInteractionOverlay) _carInteractionOverlay->HideOverlay();
    ShowInCarControls(true);
    if (fpsModeUIComponents) SetShown(&fpsModeUIComponents->GetGameObject(), false);
    if (ui && ui->btn_interactWithCar) SetShown(&ui->btn_interactWithCar->GetGameObject(), true);

    // The old car is cleared before the new one is marked. When the player gets back into the same
    // car both pointers are equal, and the reverse order would leave isPlayerInside false.
    if (CarView* previous = CurrentCar()) previous->isPlayerInside = false;
    car->isPlayerInside = true;
    world->currentCarView = car;
    car->SetAsActiveCar();
    // Runs after the car has become the active one, so the driver starts from neutral pedals.
    ResetVehicleDriveInputsAfterEnter(car);

    if (GameManager* host = world->CurrentGameManager.Get())
        if (host->frostkarrCameraView) host->frostkarrCameraView->GetGameObject().SetActive(true);
    // The enter trigger goes while the player is inside, so a tap or a look cannot pick it.
    // Opening the front door on the way out brings it back.
    if (car->enterVehicleTrigger) car->enterVehicleTrigger->GetGameObject().SetActive(false);
    for (const engine::Ref<CarPartOpenable>& door : car->doors)
        if (door) door->Close();
    if (world->gameConfig && world->gameConfig->audioConfig) PlaySfx(world->gameConfig->audioConfig->sfxCarEntered);
    // A developer's tuning panel left open follows the car just entered.
    RefreshDebugVehiclePanelIfOpen();
}

// Clears throttle, brakes and handbrake, so values left from before do not move or hold the car as
// the player gets in. Steering is not touched here.
void UIController::ResetVehicleDriveInputsAfterEnter(CarView* car) {
    engine::vehicle::VehicleController* controller = car ? car->carController.Get() : nullptr;
    if (!controller) return;
    // The throttle is the vertical axis here.
    controller->input.SetThrottle(0.0f);
    controller->input.SetBrakes(0.0f);
    controller->input.SetHandbrake(0.0f);
}

bool UIController::IsCurrentVehicleMovingForExit() const {
    const CarView* car = CurrentCar();
    const engine::vehicle::VehicleController* controller = car ? car->carController.Get() : nullptr;
    // The absolute value makes reversing count: -3 is treated as 3. The body's velocity is
    // compared as well, because it also covers sliding sideways or falling. The larger of the two
    // decides, a speed exactly at the limit still allows leaving, and a car with neither source
    // counts as standing.
    float speed = controller ? std::fabs(controller->Speed()) : 0.0f;
    if (const engine::Rigidbody* body = car ? car->GetVehicleRigidbody() : nullptr)
        speed = std::max(speed, body->Velocity().Magnitude());
    return speed > ExitVehicleMaxAllowedSpeedMps;
}

// Takes the player out of the current car, on foot or as a drone. The speed test comes before any
// change, so a refused exit leaves cameras, controls and player untouched. The car remains the
// world's current one, with isPlayerInside set to false.
void UIController::ToggleExitVehicle(MovementType movementType) {
    if (_tutorialScenarioInputLocked) return;
    GameWorld* world = World();
    CarView* car = CurrentCar();
    if (!world || !car) return;
    if (IsCurrentVehicleMovingForExit()) {
        ShowNoTrunkStylePopup(TranslateOr("ui_exit_vehicle_stop_first", "Stop the vehicle before exiting."), "");
        return;
    }
    GameManager* host = world->CurrentGameManager.Get();
    if (host) {
        host->vehicleChanger.Leave();
        if (host->frostkarrCameraView) host->frostkarrCameraView->GetGameObject().SetActive(false);
        if (host->firstPersonCameraView) host->firstPersonCameraView->GetGameObject().SetActive(false);
    }
    if (fpsModeUIComponents) SetShown(&fpsModeUIComponents->GetGameObject(), true);
    // This follows the step that shows the whole on-foot panel, and takes the enter button back
    // out of it for a drone.
    if (movementType == MovementType::Drone) {
        if (fpsModeUIComponents && fpsModeUIComponents->btn_enterVehicle)
            SetShown(&fpsModeUIComponents->btn_enterVehicle->GetGameObject(), false);
    }
    if (ui && ui->mobileDrag) SetShown(ui->mobileDrag.Get(), true);
    if (PlayerController* player = world->Player.Get()) {
        // The movement type is set before Init so that the player is initialised for the new way
        // of moving.
        player->currentMovementType = movementType;
        player->Init();
    }
    ShowInCarControls(false);

    // Remembered so that the on-foot winch keeps belonging to this car until another is entered.
    _lastExitedCarForOnFootWinch = car;
    car->isPlayerInside = false;
    // Through Open, so the door shows the car's enter trigger again and the
    // car can be entered by a tap or the interact button.
    if (!car->doors.empty() && car->doors.front()) car->doors.front()->Open();
    // The rope selection starts at once for the car just left, without waiting for the next
    // RunCarInteractionCheck.
    if (_carInteractionOverlay) _carInteractionOverlay->StartRopeAttachmentSelectionForCar(car);
    // Throttle and steering are zeroed so that the empty car does not go on with the driver's last
    // input.
    if (engine::vehicle::VehicleController* controller = car->carController.Get()) {
        controller->input.SetThrottle(0.0f);
        controller->input.SetSteering(0.0f);
    }
    // The tutorial is told last, when the player, the car and the HUD are already in their on-foot
    // state.
    if (_tutorial) _tutorial->OnExitedVehicle();
}

// ------------------------------------------------------------------ on foot

CarView* UIController::LastExitedCarForOnFootWinch() const { return _lastExitedCarForOnFootWinch.Get(); }

// The car last left comes first, with the current car as the fallback. The result is null when
// that car has no winch, even if the other one does.
WinchController* UIController::OnFootWinch() const {
    return WinchOf(_lastExitedCarForOnFootWinch ? _lastExitedCarForOnFootWinch.Get() : CurrentCar());
}

bool UIController::ShouldTryOnFootWinchInteract() const {
    const GameWorld* world = World();
    const PlayerController* player = world ? world->Player.Get() : nullptr;
    const CarView* car = CurrentCar();
    return player && car && !car->isPlayerInside && player->currentMovementType == MovementType::FPS;
}

bool UIController::TryInteractWinchFromWorldRaycast() {
    GameWorld* world = World();
    engine::Collider* collider = world ? LookedAtCollider(*world) : nullptr;
    if (!collider) return false;
    // A hit on some part of a crane is traced up to the crane itself, because its transform is the
    // one ropes are tied to. Other colliders stand for their own transform.
    CarCraneView* crane = collider->GetComponentInParent<CarCraneView>(true);
    engine::Transform* point = crane ? &crane->GetTransform() : &collider->GetTransform();
    // Detaching is tried first, on whichever car's winch holds a rope at this point, so that a
    // tied rope is released before the player's own winch tries to use the same spot. After a
    // detach the overlay is resynced so it no longer shows the old connection.
    if (WinchController* owner = FindWinchControllerForConnectionPoint(*world, point); owner && owner->TryDetachOnFoot(point)) {
        if (_carInteractionOverlay) _carInteractionOverlay->ResyncPersistentWinchConnections();
        return true;
    }
    WinchController* winch = OnFootWinch();
    return winch && winch->TryOnFootInteractFromRaycastHit(world->PlayerInputs.raycastHit);
}

// True only when a winch was really in the player's hands, which lets OnInteractButton fall
// through to its other actions otherwise.
bool UIController::TryDropCarriedWinchOnFoot() {
    WinchController* winch = OnFootWinch();
    if (!winch || !winch->IsCarryingWinchInHands()) return false;
    winch->CancelSelection();
    if (_carInteractionOverlay) _carInteractionOverlay->ResyncPersistentWinchConnections();
    return true;
}

void UIController::TryOpenDoor(CarPartOpenable* door) {
    if (!door) return;
    engine::Log::Info("TryOpenDoor");
    if (door->IsOpen) {
        engine::Log::Info("carPart.Close()");
        door->Close();
    } else {
        engine::Log::Info("carPart.Open()");
        door->Open();
    }
}

// One button serves many actions, and the first that applies wins: the carried winch, a held
// object, a winch point in view, something to pick up, a door, then a car to enter. Changing this
// order changes what a press does where several apply.
void UIController::OnInteractButton() {
    if (_tutorialScenarioInputLocked) return;
    GameWorld* world = World();
    PlayerController* player = world ? world->Player.Get() : nullptr;
    if (!player) return;
    const bool onFootWinch = ShouldTryOnFootWinchInteract();
    if (onFootWinch && player->IsCarryingWinch()) {
        // The point looked at is tried before dropping, so a carried winch is attached when
        // possible and let go only when there is nothing to attach it to.
        if (TryInteractWinchFromWorldRaycast() || TryDropCarriedWinchOnFoot()) return;
    }
    // A held object is thrown whatever the player is looking at, so with full hands no pickup,
    // door or car is reached.
    if (player->heldObject) {
        player->ThrowHeldObject();
        return;
    }
    if (onFootWinch && TryInteractWinchFromWorldRaycast()) return;
    engine::Collider* collider = LookedAtCollider(*world);
    if (!collider) return;
    if (auto* pickable = collider->GetComponentInParent<PickableObject>(true)) {
        player->TryPickObject(pickable);
        return;
    }
    // Doors are tested before the enter trigger, so looking at a door works the door even when the
    // collider also lies under a trigger.
    if (auto* door = collider->GetComponentInParent<CarPartOpenable>(true)) {
        TryOpenDoor(door);
        return;
    }
    // No tap distance applies here, because the hit already comes from the player's own look ray.
    TryEnterVehicleFromRaycastHit(collider, false);
}

// Looks for an enter trigger on the collider or above it and hands its car to ToggleEnterVehicle.
// True means a car was found within reach and passed on. The entry itself may still be held back
// by the tutorial lock or the trial car question.
bool UIController::TryEnterVehicleFromRaycastHit(engine::Collider* hit, bool enforceTapDistance) {
    if (!hit) return false;
    const TagEnterVehicleTrigger* trigger = hit->GetComponentInParent<TagEnterVehicleTrigger>(true);
    CarView* car = trigger ? trigger->carView.Get() : nullptr;
    if (!car) return false;
    if (enforceTapDistance) {
        const GameWorld* world = World();
        const GameConfig* config = world ? world->gameConfig.get() : nullptr;
        // A configured reach below 0.5 is raised to 0.5, so 0 gives 0.5 and 3 stays 3. Without a
        // config the reach is 12. It is measured from the player to the car's own position, not to
        // the point that was hit.
        const float reach = config ? std::max(config->tapEnterVehicleMaxDistance, 0.5f) : 12.0f;
        const PlayerController* player = world ? world->Player.Get() : nullptr;
        const engine::Vector3 from = player ? player->GetTransform().Position() : engine::Vector3();
        if (engine::Vector3::Distance(from, car->GetTransform().Position()) > reach) return false;
    }
    ToggleEnterVehicle(car);
    return true;
}

bool UIController::IsScreenPointInsideRect(const engine::RectTransform* rect, engine::Vector2 screenPosition) {
    return rect && rect->ContainsScreenPoint(screenPosition);
}

bool UIController::IsTapOverInteractionUi(engine::Vector2 screenPosition) const {
    auto over = [&](const engine::GameObject* object) {
        // Hidden elements are skipped, since their rectangles would otherwise go on blocking taps
        // on the world.
        if (!object || !object->ActiveInHierarchy()) return false;
        return IsScreenPointInsideRect(object->GetComponent<engine::RectTransform>(), screenPosition);
    };
    if (ui && ui->btn_interactWithCar && over(&ui->btn_interactWithCar->GetGameObject())) return true;
    if (ui && ui->pnl_CarInteraction) {
        const CarInteractionComponents& panel = *ui->pnl_CarInteraction;
        // The two inner panels are tested as well as the outer one, because a child's rectangle
        // may reach beyond its parent's.
        if (over(&panel.GetGameObject()) || over(panel.pnl_Buttons.Get()) || over(panel.pnl_FuelTransfer.Get())) return true;
    }
    if (fpsModeUIComponents) {
        const FPSModeUIComponents& foot = *fpsModeUIComponents;
        for (const MyButton* button : {foot.btnInteract.Get(), foot.btnInteractHeldItem.Get(), foot.btn_enterVehicle.Get()})
            if (button && over(&button->GetGameObject())) return true;
        if (foot.joystick && over(&foot.joystick->GetGameObject())) return true;
    }
    return false;
}

// Turns a tap on the world into getting into a car, for a player who is on foot, active and
// allowed to move. Taps on the interaction UI are dropped first, so pressing a button does not
// also enter the car drawn behind it.
void UIController::HandleWorldTapForEnterVehicle(engine::Vector2 screenPosition) {
    const GameWorld* world = World();
    const PlayerController* player = world ? world->Player.Get() : nullptr;
    if (!player || !player->canMove || player->currentMovementType != MovementType::FPS) return;
    if (!player->GetGameObject().ActiveInHierarchy()) return;
    if (IsTapOverInteractionUi(screenPosition)) return;
    const GameConfig* config = world->gameConfig.get();
    const engine::Camera* camera = player->cam.Get();
    if (!camera || !config) return;
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    engine::PhysicsHit hit;
    engine::QueryFilter filter;
    filter.layerMask = config->raycastLayer;
    // Two limits apply in turn: the ray from the camera must hit something on the configured
    // layers within playerRaycastDistance, and then the car must lie within the tap reach of the
    // player. The nearer obstacle takes the hit, so a wall on those layers shields a car behind
    // it.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, config->playerRaycastDistance, filter)) return;
    TryEnterVehicleFromRaycastHit(hit.collider.Get(), true);
}

} // namespace game
