// The HUD's driving controls: pedals, steering, dashboard readouts, towing,
// the gearbox panel, the drive-mode and differential buttons, the engine
// button's hold, the camera button and the rope buttons.
#include "game/hud/UIController.h"
#include "game/tutorial/TutorialScenario.h"

#include "engine/asset/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SteeringWheel.h"
#include "engine/ui/UiTweens.h"
#include "game/cameras/FirstPersonCameraView.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioManager.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/vehicles/CarCompanions.h"

#include <cmath>

namespace game {

namespace {

// Resolves the car to its vehicle controller and gives null for a null car or an empty reference,
// so callers need only one check.
engine::vehicle::VehicleController* ControllerOf(const CarView* car) { return car ? car->carController.Get() : nullptr; }

// Nearly equal, relative to the larger of the two, with a tiny floor.
bool Same(float a, float b) {
    // NaN on either side counts as different, so a cached readout that holds NaN is refreshed by
    // the next real value.
    if (std::isnan(a) || std::isnan(b)) return false;
    // Near 40 the tolerance is 0.00004, so 40 and 40.00003 match while 40 and 40.0001 do not. The
    // 1e-9 floor takes over close to zero, where the relative part shrinks to almost nothing.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-9f);
}

// Accepts a null pulse, so callers can pass an optional HUD reference straight through.
void SetPingPong(ColorPingPong* pulse, bool on) {
    if (!pulse) return;
    if (on)
        pulse->On();
    else
        pulse->Off();
}

} // namespace

// ------------------------------------------------------------------ inputs

void UIController::UpdateInputs() {
    // The order of the steps matters: movement is stored first, then an expired trial ends the
    // call early, then a missing car does. Steering, the exit button and the engine button are
    // reached only when neither applies.
    GameWorld* world = World();
    if (!world) return;
    CarView* car = CurrentCar();

    // The joystick is read first: on foot beside a car whose test drive has
    // run out the player must still walk; only the car is held.
    engine::Vector2 move;
    // Without a joystick the default vector is written, so a direction from an earlier call does
    // not linger.
    if (fpsModeUIComponents && fpsModeUIComponents->joystick) move = fpsModeUIComponents->joystick->Direction();
    world->PlayerInputs.moveDirection = move;

    // While the trial is expired the four inputs are overwritten on each call, so a pedal value
    // set between calls is replaced again here. The return below also keeps SetSteering from
    // undoing the zero steering.
    if (world->IsCurrentCarTrialExpired()) {
        if (auto* controller = ControllerOf(car)) {
            controller->input.SetThrottle(0.0f);
            controller->input.SetBrakes(1.0f);
            controller->input.SetHandbrake(1.0f);
            controller->input.SetSteering(0.0f);
        }
        TrialExpiredPopupComponents* popup = ui ? ui->trialExpiredPopupComponents.Get() : nullptr;
        // Dismissal is remembered by car id, so closing the popup for one car does not silence it
        // for another. With no car at all nothing counts as dismissed.
        const bool dismissed = car && _trialExpiredDismissedCarId && *_trialExpiredDismissedCarId == car->id;
        if (!_trialExpiredPopupShown && !dismissed && popup && popup->root) {
            // Set before the popup is touched, so later calls skip this block and do not restart
            // the popup while the flag stays set.
            _trialExpiredPopupShown = true;
            // Running tweens are killed before alpha and scale are set to full; otherwise a
            // closing animation could go on changing the values written below.
            KillPopupTweens(popup->root.Get());
            popup->root->SetActive(true);
            if (auto* group = popup->root->GetComponent<engine::ElementGroup>()) group->SetAlpha(1.0f);
            popup->root->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        return;
    }

    if (!car) return;
    // Runs before SetSteering, which reads the wheel only while it is active, so a change of
    // steering option takes effect within the same call.
    UpdateSteeringWheelOrderOffset();
    const PlayerController* player = world->Player.Get();
    // An active player object is taken as being on foot. In that state no steering is sent, since
    // SetSteering is called only from the branch for a player inside the car.
    if (player && player->GetGameObject().ActiveSelf()) {
        // On foot: the enter button goes once the car is out of reach.
        FPSModeUIComponents* foot = fpsModeUIComponents;
        const GameConfig* config = world->gameConfig.get();
        if (foot && foot->btn_enterVehicle && config &&
            engine::Vector3::Distance(car->GetTransform().Position(), player->GetTransform().Position()) > config->playerRaycastDistance)
            foot->btn_enterVehicle->GetGameObject().SetActive(false);
    } else if (car->isPlayerInside) {
        if (ui && ui->btn_exitVehicle && !ui->btn_exitVehicle->GetGameObject().ActiveSelf())
            ui->btn_exitVehicle->GetGameObject().SetActive(true);
        SetSteering();
    }

    if (auto* controller = ControllerOf(car);
        controller && controller->GetTransmission().shiftType == engine::vehicle::ShiftType::Manual) {
        GearboxPanelComponents* gearbox = ui ? ui->gearboxPanelComponents.Get() : nullptr;
        if (!gearbox) return;
        if (world->currentGearboxMode == 3 && gearbox->txt_CurrentGearbox)
            gearbox->txt_CurrentGearbox->SetText(GetGearboxText(3, world->currentGear));
    }

    if (!ui || !ui->btn_toggleEngine) return;
    const bool running = IsCarEngineRunning(car);
    // The button pulses while the engine is off, as a prompt to start it, and rests once the
    // engine runs.
    SetPingPong(ui->toggleEnginePingPong.Get(), !running);
    const GameConfig* config = world->gameConfig.get();
    auto* image = ui->btn_toggleEngine->GetComponent<engine::Image>();
    if (config && image) {
        const auto& sprite = running ? config->stopEngineSprite : config->startEngineSprite;
        // The sprite is assigned only when it differs, because this code runs on each input
        // update.
        if (sprite && image->GetSprite().Get() != sprite.Get()) image->SetSprite(sprite);
    }
}

void UIController::SetThrottle(float value) {
    if (auto* controller = ControllerOf(CurrentCar())) controller->input.SetThrottle(value);
}

void UIController::SetBrake(float value) {
    if (auto* controller = ControllerOf(CurrentCar())) controller->input.SetBrakes(value);
}

void UIController::SetHandBrake(float value) {
    if (auto* controller = ControllerOf(CurrentCar())) controller->input.SetHandbrake(value);
}

// The wheel gives the base value and a single held arrow overrides it with full lock. With the
// wheel at 0.4, holding left sends -1 and holding right sends 1; holding both cancels the arrows
// and sends 0.4.
void UIController::SetSteering() {
    auto* controller = ControllerOf(CurrentCar());
    if (!controller) return;
    float wheel = 0.0f;
    // A hidden wheel counts as centred, so in arrow mode releasing both arrows gives 0 rather than
    // the wheel's last angle.
    if (ui && ui->steeringWheel && ui->steeringWheel->GetGameObject().ActiveInHierarchy())
        wheel = ui->steeringWheel->GetClampedValue();
    float value = wheel;
    if (_steerLeftHeld && !_steerRightHeld) value = -1.0f;
    if (_steerRightHeld && !_steerLeftHeld) value = 1.0f;
    controller->input.SetSteering(engine::Mathf::Clamp(value, -1.0f, 1.0f));
}

// Keeps the wheel and the arrows mutually exclusive according to _useArrowSteering, and holds the
// wheel graphic at the position it had when first seen here.
void UIController::UpdateSteeringWheelOrderOffset() {
    if (!ui || !ui->steeringWheel || !World()) return;
    engine::RectTransform* moved = ui->steeringWheel->Graphic();
    if (moved) {
        // The position is captured once, on the first call that finds a graphic. Whatever moved
        // the graphic before that call becomes part of the position restored from then on.
        if (!_steeringWheelOriginalPosCached) {
            _steeringWheelOriginalLocalPos = moved->GetTransform().LocalPosition();
            _steeringWheelOriginalPosCached = true;
        }
        if (moved->GetTransform().LocalPosition() != _steeringWheelOriginalLocalPos)
            moved->GetTransform().SetLocalPosition(_steeringWheelOriginalLocalPos);
    }
    engine::GameObject& wheelObject = ui->steeringWheel->GetGameObject();
    // The wheel must be active exactly when arrows are not in use, so equality of the two flags
    // means its state is wrong and needs flipping.
    if (wheelObject.ActiveSelf() == _useArrowSteering) wheelObject.SetActive(!_useArrowSteering);
    for (MyButton* arrow : {ui->btn_SteerLeft.Get(), ui->btn_SteerRight.Get()})
        if (arrow && arrow->GetGameObject().ActiveSelf() != _useArrowSteering) arrow->GetGameObject().SetActive(_useArrowSteering);
}

// Ties go to the even neighbour: 2.5 reads as 2 and 3.5 reads as 4.
int32_t UIController::ReadoutInt(float value) { return static_cast<int32_t>(engine::NumberText::RoundHalfToEven(value)); }

// Each label has a cached last value, and its text is rebuilt only when the value as displayed
// changes. An engine speed drifting from 2000.1 to 2000.4 rounds to 2000 both times and leaves the
// label alone.
void UIController::UpdateVehicleDashboard() {
    auto* controller = ControllerOf(CurrentCar());
    if (!controller || !ui) return;
    if (ui->txt_CurrentGear) {
        const std::string gear = controller->GetTransmission().GearName();
        if (gear != _lastGearText) {
            _lastGearText = gear;
            ui->txt_CurrentGear->SetText(gear);
        }
    }
    if (ui->txt_RPM) {
        const int32_t rpm = ReadoutInt(controller->Engine().Rpm());
        if (rpm != _lastRpmInt) {
            _lastRpmInt = rpm;
            ui->txt_RPM->SetText(std::to_string(rpm));
        }
    }
    if (ui->txt_Speed) {
        // The sign is dropped before scaling, so reversing shows a positive number: a raw speed of
        // -10 is shown as 36.
        const int32_t speed = ReadoutInt(std::fabs(controller->Speed()) * 3.6f);
        if (speed != _lastSpeedInt) {
            _lastSpeedInt = speed;
            ui->txt_Speed->SetText(std::to_string(speed));
        }
    }
}

// Amount, consumption and maximum are tracked separately, so steadily falling fuel rewrites the
// amount without touching the other two labels.
void UIController::UpdateFuel() {
    const GameWorld* world = World();
    if (!world || !ui) return;
    if (!Same(world->currentFuelAmount, _lastFuelAmount)) {
        _lastFuelAmount = world->currentFuelAmount;
        if (ui->txt_FuelLeft) ui->txt_FuelLeft->SetText(engine::TextFormat::Format("{0:f2}", world->currentFuelAmount));
    }
    if (!Same(world->currentFuelConsumptionSpeed, _lastFuelConsumption)) {
        _lastFuelConsumption = world->currentFuelConsumptionSpeed;
        if (ui->txt_FuelConsumption)
            ui->txt_FuelConsumption->SetText(engine::TextFormat::Format("{0:f1}", world->currentFuelConsumptionSpeed));
    }
    // The slider's range is updated before its value is set below, so an amount that fits only the
    // new, larger tank is applied against the right maximum.
    if (!Same(world->maxFuelAmount, _lastMaxFuelAmount)) {
        _lastMaxFuelAmount = world->maxFuelAmount;
        if (ui->txt_FuelMax) ui->txt_FuelMax->SetText(engine::TextFormat::Format("/{0}L", world->maxFuelAmount));
        if (ui->slider_Fuel) ui->slider_Fuel->SetMaxValue(world->maxFuelAmount);
    }
    // Compared with the slider's own value rather than the cached amount, so the slider is also
    // corrected if something else has moved it.
    if (ui->slider_Fuel && !Same(ui->slider_Fuel->Value(), world->currentFuelAmount))
        ui->slider_Fuel->SetValue(world->currentFuelAmount);
}

// The towing control is offered while a trailer is attached or within reach. Its pulse object is
// hidden otherwise, including when there is no car or the car has no hitch module.
void UIController::UpdateTowingUI() {
    GameWorld* world = World();
    CarView* car = CurrentCar();
    ColorPingPong* pulse = ui ? ui->toggleTowingPingPong.Get() : nullptr;
    if (!car || !car->trailerHitchModule) {
        if (pulse) pulse->GetGameObject().SetActive(false);
        return;
    }
    const auto& hitch = *car->trailerHitchModule;
    if (hitch.IsAttached() || hitch.IsInRange()) {
        // The object is activated before the pulse is started; the branch below goes the other way
        // and stops the pulse before hiding it.
        if (pulse) pulse->GetGameObject().SetActive(true);
        if (ui && ui->btn_toggleTowing) ui->btn_toggleTowing->SetInteractable(true);
        // Once a trailer is attached the request counts as served and is cleared, so the next
        // press of ToggleTowing raises it afresh instead of switching off a leftover request.
        if (hitch.IsAttached() && world) world->PlayerInputs.tryTowing = false;
        SetPingPong(pulse, true);
    } else {
        SetPingPong(pulse, false);
        if (pulse) pulse->GetGameObject().SetActive(false);
        if (ui && ui->btn_toggleTowing) ui->btn_toggleTowing->SetInteractable(false);
    }
}

// Flips the towing request and lets the pulse mirror it. A second press before anything has
// cleared the flag therefore withdraws the request.
void UIController::ToggleTowing() {
    GameWorld* world = World();
    CarView* car = CurrentCar();
    if (!world || !car || !car->trailerHitchModule) return;
    // Out of range and unattached, the press is ignored, so no request is left waiting to take
    // effect when a trailer later comes near.
    if (!car->trailerHitchModule->IsInRange() && !car->trailerHitchModule->IsAttached()) return;
    world->PlayerInputs.tryTowing = !world->PlayerInputs.tryTowing;
    SetPingPong(ui ? ui->toggleTowingPingPong.Get() : nullptr, world->PlayerInputs.tryTowing);
}

// ------------------------------------------------------------------ gearbox

void UIController::SetGearboxModeFromButton(int32_t mode) { SetGearboxMode(mode, GetGearButtonByMode(mode)); }

// Stores the mode and the gear that goes with it, then redraws the panel. Modes run from 0 to 5,
// and anything outside that range is ignored without touching the current state.
void UIController::SetGearboxMode(int32_t mode, MyButton* button) {
    GameWorld* world = World();
    if (!world || mode < 0 || mode > 5) return;
    // Modes 4 and 5 share one button that always asks for 4. The first press gives mode 4, a
    // second turns it into 5, and a third gives 4 again because the current mode is then 5.
    if (mode == 4 && world->currentGearboxMode == 4) mode = 5;
    world->currentGearboxMode = mode;
    switch (mode) {
    case 1: world->currentGear = 0; break;
    // A positive gear carries over into manual mode, while 0 or -1 becomes 1. Coming from mode 4
    // keeps gear 2; coming from mode 1 starts in gear 1.
    case 3: world->currentGear = world->currentGear > 0 ? world->currentGear : 1; break;
    case 4: world->currentGear = 2; break;
    case 5: world->currentGear = 1; break;
    // Modes 0 and 2 both store -1, so the gear alone does not tell them apart; the mode has to be
    // read with it.
    default: world->currentGear = -1; break;
    }
    UpdateGearboxUI(mode, button);
}

// Mode 0 and any unknown mode fall back to the automatic button. The result can still be null when
// the panel or that button is not set.
MyButton* UIController::GetGearButtonByMode(int32_t mode) const {
    GearboxPanelComponents* gearbox = ui ? ui->gearboxPanelComponents.Get() : nullptr;
    if (!gearbox) return nullptr;
    switch (mode) {
    case 1: return gearbox->btn_netural.Get();
    case 2: return gearbox->btn_reverse.Get();
    case 3: return gearbox->btn_manual.Get();
    case 4:
    case 5: return gearbox->btn_highGear.Get();
    default: return gearbox->btn_autoGearbox.Get();
    }
}

// Uses the same mode numbers as SetGearboxMode. The gear matters only in mode 3, where gear 3
// gives "M 3"; modes 4 and 5 need separate texts because they share a button.
std::string UIController::GetGearboxText(int32_t mode, int32_t gear) {
    switch (mode) {
    case 1: return "N";
    case 2: return "R";
    case 3: return engine::TextFormat::Format("M {0}", gear);
    case 4: return "H";
    case 5: return "LOW";
    default: return "D";
    }
}

// Moves the marker onto the chosen button, hides that button beneath it and shows the others
// again. The world's gear must already be updated, since the marker text is built from it.
void UIController::UpdateGearboxUI(int32_t mode, MyButton* button) {
    GearboxPanelComponents* gearbox = ui ? ui->gearboxPanelComponents.Get() : nullptr;
    const GameWorld* world = World();
    if (!gearbox || !world) return;
    // Callers may pass null and have the button looked up from the mode. If that finds nothing
    // either, the marker stays where it is and no mode button is hidden.
    if (!button) button = GetGearButtonByMode(mode);
    if (button && gearbox->go_CurrentGearbox)
        if (auto* rect = button->GetComponent<engine::RectTransform>())
            gearbox->go_CurrentGearbox->SetAnchoredPosition(rect->AnchoredPosition());
    if (gearbox->txt_CurrentGearbox) gearbox->txt_CurrentGearbox->SetText(GetGearboxText(mode, world->currentGear));
    MyButton* selected = GetGearButtonByMode(mode);
    for (MyButton* each : {gearbox->btn_autoGearbox.Get(), gearbox->btn_netural.Get(), gearbox->btn_reverse.Get(),
                           gearbox->btn_manual.Get(), gearbox->btn_highGear.Get()}) {
        if (!each) continue;
        if (auto* image = each->GetComponent<engine::Image>())
            image->SetColor(each == selected ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        // The marker stands in the selected mode's place.
        each->GetGameObject().SetActive(each != button);
    }
    // The gear up and down buttons exist only for manual mode, matching the mode check in
    // ManualGearUp and ManualGearDown.
    for (MyButton* each : {gearbox->btn_GearUp.Get(), gearbox->btn_GearDown.Get()})
        if (each) each->GetGameObject().SetActive(mode == 3);
    UpdateManualGearUI();
}

// Refreshes just the marker text after a manual shift, without moving the marker or recolouring
// buttons. Outside mode 3 it does nothing, so it cannot overwrite "D" or "R".
void UIController::UpdateManualGearUI() {
    GearboxPanelComponents* gearbox = ui ? ui->gearboxPanelComponents.Get() : nullptr;
    const GameWorld* world = World();
    if (gearbox && world && world->currentGearboxMode == 3 && gearbox->txt_CurrentGearbox)
        gearbox->txt_CurrentGearbox->SetText(GetGearboxText(3, world->currentGear));
}

void UIController::ManualGearUp() {
    GameWorld* world = World();
    if (!world || world->currentGearboxMode != 3) return;
    auto* controller = ControllerOf(CurrentCar());
    const int32_t entries = controller ? static_cast<int32_t>(controller->GetTransmission().Gears().size()) : 0;
    // The limit is the last index of the gear list: with 6 entries the gear can reach 5. Without a
    // controller the count is 0, the limit is -1 and the gear stays as it is.
    if (world->currentGear < entries - 1) world->currentGear += 1;
    UpdateManualGearUI();
}

void UIController::ManualGearDown() {
    GameWorld* world = World();
    if (!world || world->currentGearboxMode != 3) return;
    // Stops at 1, so shifting down never drops into neutral or reverse; those are reached through
    // their own modes.
    if (world->currentGear >= 2) world->currentGear -= 1;
    UpdateManualGearUI();
}

void UIController::ToggleAWD() {
    GameWorld* world = World();
    CarView* car = CurrentCar();
    if (!world || !car) return;
    // The car switches before the image is looked up, so the drive mode still changes when the
    // button has no image. The sprite is then chosen from the new state, and an unlisted state
    // leaves the old one showing.
    car->SwitchToNextAWD();
    const GameConfig* config = world->gameConfig.get();
    auto* image = ui && ui->btn_ToggleAWD ? ui->btn_ToggleAWD->GetComponent<engine::Image>() : nullptr;
    if (!image || !config) return;
    switch (car->currentDriveState) {
    case 0: image->SetSprite(config->AWDSprite); break;
    case 1: image->SetSprite(config->FWDSprite); break;
    case 2: image->SetSprite(config->RWDSprite); break;
    default: break;
    }
}

void UIController::ToggleDifferential() {
    GameWorld* world = World();
    CarView* car = CurrentCar();
    if (!world || !car) return;
    // As with the drive mode, the car advances first and the sprite follows the resulting state,
    // here one of four, with a separate picture for the locked one.
    car->SwitchToNextDifferential();
    const GameConfig* config = world->gameConfig.get();
    auto* image = ui && ui->btn_ToggleDifferential ? ui->btn_ToggleDifferential->GetComponent<engine::Image>() : nullptr;
    if (!image || !config) return;
    switch (car->currentDifferentialState) {
    case 0: image->SetSprite(config->AllDifferentialsSprite); break;
    case 1: image->SetSprite(config->FrontDifferentialsSprite); break;
    case 2: image->SetSprite(config->BackDifferentialsSprite); break;
    case 3: image->SetSprite(config->AllDifferentialsLockedSprite); break;
    default: break;
    }
}

// ------------------------------------------------------------------ engine button

namespace {

// Returns null when the car has no engine sound or no start clip is named, which callers treat as
// a silent start.
engine::AudioClipPtr StartClipOf(const CarView* car) {
    if (!car || !car->engineSound || car->engineSound->startClip.empty()) return nullptr;
    return engine::Assets::Load<engine::AudioClip>(car->engineSound->startClip);
}

} // namespace

// Asks the simulated engine rather than the car's isEngineRunning flag, which ToggleEngine flips
// at the moment of the request.
bool UIController::IsCarEngineRunning(const CarView* car) {
    auto* controller = ControllerOf(car);
    return controller && controller->Engine().IsRunning();
}

// For a start, the hold lasts as long as the start clip, so the ring fills in step with the sound:
// a 1.8 second clip means a 1.8 second hold. A clip of 0.01 seconds or less is ignored in favour
// of the car's configured time, and without a config the hold is 1 second. Clip and configured
// times are raised to at least 0.1.
float UIController::GetIgnitionHoldDuration(const CarView* car, bool starting) {
    if (!car) return 1.0f;
    if (starting)
        if (const engine::AudioClipPtr clip = StartClipOf(car); clip && clip->Length() > 0.01f)
            return std::max(clip->Length(), 0.1f);
    if (!car->carConfig) return 1.0f;
    return std::max(car->carConfig->ignitionHoldDuration, 0.1f);
}

// Uses the assigned progress ring if there is one, otherwise searches the button's children for a
// radially filled image and remembers it. Null is a valid result, and callers then work without a
// ring.
engine::Image* UIController::GetEngineHoldFillImage() {
    if (!ui || !ui->btn_toggleEngine) return nullptr;
    if (ui->img_EngineHoldProgress) return ui->img_EngineHoldProgress.Get();
    auto* own = ui->btn_toggleEngine->GetComponent<engine::Image>();
    for (engine::Image* image : ui->btn_toggleEngine->GetComponentsInChildren<engine::Image>(true)) {
        // The button's own image is skipped so that the fill animation cannot wipe away the button
        // face.
        if (image == own) continue;
        if (image->Type() == engine::ImageType::Filled && image->GetFillMethod() == engine::FillMethod::Radial360) {
            ui->img_EngineHoldProgress = image;
            return image;
        }
    }
    return nullptr;
}

// Reached when the hold has lasted its full time. The completed flag is set first so that the
// later release knows there is nothing left to cancel.
void UIController::FinishEngineHold() {
    _engineHoldCompleted = true;
    if (GameWorld* world = World(); world && world->audioManager) world->audioManager->StopDynamicSfxClip();
    ToggleEngine();
}

// Stopping and starting are deliberately uneven: a running engine stops on the press itself, while
// a stopped one starts only after the button has been held for the whole duration.
void UIController::StartEngineButtonHold() {
    GameWorld* world = World();
    CarView* car = CurrentCar();
    if (!world || !car) return;
    engine::Image* ring = GetEngineHoldFillImage();
    if (IsCarEngineRunning(car)) {
        if (world->audioManager) world->audioManager->StopDynamicSfxClip();
        _engineFillTween.Kill(false);
        _engineHoldCompleted = false;
        // Tells StopEngineButtonHold that this press has already done its work, so the release
        // that follows only clears the flag.
        _engineStoppedByClickThisPress = true;
        if (ring) ring->SetFillAmount(0.0f);
        ToggleEngine();
        return;
    }
    _engineStoppedByClickThisPress = false;
    if (world->audioManager) world->audioManager->StopDynamicSfxClip();
    // Taken from the clip even when sounds are off, so muting the game does not change how long
    // the button must be held.
    const float hold = GetIgnitionHoldDuration(car, true);
    if (engine::AudioClipPtr clip = StartClipOf(car); clip && world->soundsEnabled && world->audioManager)
        world->audioManager->PlayDynamicSfxClip(clip);
    // Any earlier hold is dropped before a new one begins, so its callback cannot toggle the
    // engine on top of this one.
    _engineFillTween.Kill(false);
    _engineHoldCompleted = false;
    if (ring) {
        ring->SetFillAmount(0.0f);
        // The callback keeps a reference and tests it before use, because the image may be gone by
        // the time the fill completes.
        engine::Ref<engine::Image> ringRef(ring);
        // Game time: a paused game does not start the engine by holding.
        _engineFillTween = engine::UiTweens::FillAmount(*ring, 1.0f, hold).SetEase(engine::Ease::Linear).OnComplete([this, ringRef] {
            FinishEngineHold();
            if (ui && ui->btn_toggleEngine)
                engine::TransformTweens::PunchScale(ui->btn_toggleEngine->GetTransform(), {0.12f, 0.12f, 0.12f}, 0.2f, 4, 0.4f);
            if (ringRef) ringRef->SetFillAmount(0.0f);
        });
    } else {
        // With no ring to fill, a plain delay of the same length leads to the same
        // FinishEngineHold.
        _engineFillTween = engine::Tweens::DelayedCall(hold, [this] { FinishEngineHold(); }).SetUnscaledTime(true);
    }
}

// Handles three kinds of release: after a press that stopped the engine, after a completed hold,
// and before the hold was complete. Only the last one cancels anything.
void UIController::StopEngineButtonHold() {
    if (_engineStoppedByClickThisPress) {
        _engineStoppedByClickThisPress = false;
        return;
    }
    engine::Image* ring = GetEngineHoldFillImage();
    if (_engineHoldCompleted) {
        _engineHoldCompleted = false;
        if (ring) ring->SetFillAmount(0.0f);
        return;
    }
    // Released too early: killing the tween keeps FinishEngineHold from running, the start sound
    // is cut, and the ring drains back over 0.12 seconds instead of vanishing.
    _engineFillTween.Kill(false);
    if (GameWorld* world = World(); world && world->audioManager) world->audioManager->StopDynamicSfxClip();
    if (ring) engine::UiTweens::FillAmount(*ring, 0.0f, 0.12f).SetEase(engine::Ease::OutQuad);
}

// Raises the start/stop request on the controller's input and flips the car's own flag at once.
// Since it is a toggle, each press must reach it only once, which is what the hold flags ensure.
void UIController::ToggleEngine() {
    if (_tutorial->IsTutorialInputLocked()) return;
    CarView* car = CurrentCar();
    auto* controller = ControllerOf(car);
    if (!controller) return;
    controller->input.engineStartStop = true;
    car->isEngineRunning = !car->isEngineRunning;
    car->HighlightEngine();
}

// ------------------------------------------------------------------ camera

void UIController::ChangeCamera() {
    GameWorld* world = World();
    GameManager* host = world ? world->CurrentGameManager.Get() : nullptr;
    if (!host || !host->frostkarrCameraView) return;
    FrostkarrCameraView* follow = host->frostkarrCameraView.Get();
    FirstPersonCameraView* cabin = host->firstPersonCameraView.Get();
    if (cabin && cabin->GetGameObject().ActiveSelf()) {
        follow->GetGameObject().SetActive(true);
        cabin->GetGameObject().SetActive(false);
        // The world's camera transform must follow the switch, or its users would keep reading the
        // view just hidden. It becomes null if the new view has no camera.
        world->currentCameraTransform = follow->camera ? &follow->camera->GetTransform() : nullptr;
    } else if (cabin && cabin->followTarget) {
        follow->GetGameObject().SetActive(false);
        cabin->GetGameObject().SetActive(true);
        world->currentCameraTransform = cabin->camera ? &cabin->camera->GetTransform() : nullptr;
    }
}

// ------------------------------------------------------------------ rope buttons

bool UIController::HasAnyActiveWinchConnection() const {
    const GameWorld* world = World();
    if (!world) return false;
    for (const engine::Ref<CarView>& car : world->allCarViews) {
        const CarWinch* winch = car ? car->GetWinchController() : nullptr;
        if (winch && winch->HasActiveConnections()) return true;
    }
    return false;
}

void UIController::UpdateRopeButtons() {
    const GameWorld* world = World();
    // Without game data the buttons keep their present visibility, but the tutorial's pulse is
    // still refreshed below.
    if (world && world->currentGameData) {
        const CarView* car = CurrentCar();
        ShowRopeButtons(car && car->isPlayerInside && HasAnyActiveWinchConnection());
    }
    RefreshTutorialPullRopePingPong();
}

void UIController::ShowRopeButtons(bool show) {
    if (!ui) return;
    for (MyButton* button : {ui->btn_ExtendRope.Get(), ui->btn_ShortenRope.Get()}) {
        // Visibility is set on each button's parent, the same object that carries the pulse, so
        // both appear and disappear together.
        engine::Transform* parent = button ? button->GetTransform().Parent() : nullptr;
        if (parent && parent->GetGameObject().ActiveSelf() != show) parent->GetGameObject().SetActive(show);
    }
}

void UIController::StartRopePulling() {
    if (_tutorial->IsTutorialInputLocked()) return;
    GameWorld* world = World();
    const CarView* car = CurrentCar();
    if (!world || !car || !car->isPlayerInside) return;
    // The tutorial hears of the press only after the lock and the seat check have passed, so a
    // refused press does not count.
    _tutorial->OnPullRopePressed();
    world->PlayerInputs.tryRopePulling = true;
}

// Has no lock or seat check, unlike the start: the flag must clear even if the player leaves the
// car or input is locked while the button is held.
void UIController::StopRopePulling() {
    if (GameWorld* world = World()) world->PlayerInputs.tryRopePulling = false;
    RefreshTutorialPullRopePingPong();
}

void UIController::StartRopeExtension() {
    if (_tutorial->IsTutorialInputLocked()) return;
    GameWorld* world = World();
    const CarView* car = CurrentCar();
    if (!world || !car || !car->isPlayerInside) return;
    world->PlayerInputs.tryRopeExtension = true;
}

// Clears the request unconditionally for the same reason as StopRopePulling, and also ends any
// pulse on the extend button's parent.
void UIController::StopRopeExtension() {
    if (GameWorld* world = World()) world->PlayerInputs.tryRopeExtension = false;
    TrySetRopeParentPingPong(ui ? ui->btn_ExtendRope.Get() : nullptr, false);
}

void UIController::TrySetRopeParentPingPong(MyButton* button, bool enable) {
    engine::Transform* parent = button ? button->GetTransform().Parent() : nullptr;
    auto* pulse = parent ? parent->GetGameObject().GetComponent<ColorPingPong>() : nullptr;
    if (!pulse) return;
    pulse->SetEnabled(enable);
    // Disabling can leave the image at whatever colour the pulse had reached, so it is put back to
    // white.
    if (!enable && pulse->targetImage) pulse->targetImage->SetColor(engine::Color::White());
}

void UIController::SetShortenRopeParentPingPong(bool enable) {
    // Recorded before the lookups, so the wanted focus is remembered even when the button or its
    // pulse is not there.
    _tutorialPullRopeFocusActive = enable;
    if (!ui || !ui->btn_ShortenRope) return;
    // The component is looked up on the first successful call and kept, sparing a search on later
    // ones.
    if (!_shortenRopeParentPingPong) {
        engine::Transform* parent = ui->btn_ShortenRope->GetTransform().Parent();
        if (parent) _shortenRopeParentPingPong = parent->GetGameObject().GetComponent<ColorPingPong>();
    }
    ColorPingPong* pulse = _shortenRopeParentPingPong.Get();
    if (!pulse) return;
    pulse->SetEnabled(enable);
    if (!enable && pulse->targetImage) pulse->targetImage->SetColor(engine::Color::White());
}

} // namespace game
