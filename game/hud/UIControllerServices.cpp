// The HUD's services around the car: the test-drive countdown and popups,
// the empty-tank popup, the gas station and wash hold buttons, the region
// unlock panel and its hint, and the map button.
#include "game/hud/UIController.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "engine/vehicle/FuelModule.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/data/SaveSystem.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/UIFadeUtil.h"
#include "game/vehicles/CarView.h"

#include <cmath>

namespace game {

namespace {

// Null stands for a missing world, config or audio config; the callers then skip the sound.
const AudioConfig* AudioOf(const GameWorld* world) {
    return world && world->gameConfig ? world->gameConfig->audioConfig.Get() : nullptr;
}

// Touches the object only when its state would change, since the frame updates call this again and
// again with the same value.
void Show(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Opens a popup root at once: shown, opaque, full size, nothing of an
// earlier close still running.
void OpenPopupRoot(engine::GameObject* root) {
    if (!root) return;
    // Comes first because a closing tween that reached its end would deactivate the root that is
    // being opened here.
    UIController::KillPopupTweens(root);
    root->SetActive(true);
    if (auto* group = root->GetComponent<engine::ElementGroup>()) group->SetAlpha(1.0f);
    root->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Tells whether the hint should point at this zone. With RequiredLevel 5, level 4 fails and level
// 5 passes. Zones with region 0, with no positive level requirement or already unlocked do not
// count at any level.
bool IsRegionAvailable(const UnlockableZoneView& zone, int32_t level) {
    return zone.region != 0 && zone.RequiredLevel > 0 && !zone.IsUnlocked && level >= zone.RequiredLevel;
}

} // namespace

// ------------------------------------------------------------------ binding and beats

void UIController::InitServicePanels() {
    if (!ui) return;
    DashboardUIComponents& h = *ui;
    if (GasStationUIComponents* gas = h.gasStationComponents.Get()) {
        if (gas->btn_Close) gas->btn_Close->AddOnUp(this, &UIController::ToggleGasStationPanel);
        if (gas->btn_FuelUp) {
            // The hold buttons need both events: down starts filling the bar, and up either
            // rewinds it or ends a finished hold.
            gas->btn_FuelUp->AddOnDown(this, &UIController::StartFuelUpButtonHold);
            gas->btn_FuelUp->AddOnUp(this, &UIController::StopFuelUpButtonHold);
        }
        gas->GetGameObject().SetActive(false);
    }
    if (CleanCarUIComponents* wash = h.cleanStationComponents.Get()) {
        if (wash->btn_Close) wash->btn_Close->AddOnUp(this, &UIController::ToggleCleanPanel);
        if (wash->btn_CleanFully) {
            wash->btn_CleanFully->AddOnDown(this, &UIController::StartCleanButtonHold);
            wash->btn_CleanFully->AddOnUp(this, &UIController::StopCleanButtonHold);
        }
        wash->GetGameObject().SetActive(false);
    }
    if (UnlockZonePanelComponents* unlock = h.unlockZonePanelComponents.Get()) {
        if (unlock->btn_CloseWindow) unlock->btn_CloseWindow->AddOnUp(this, &UIController::ToggleUnlockZonePanel);
        if (unlock->btn_UnlockZone) {
            // Stays off until ToggleUnlockZonePanel has found a zone whose level the player has
            // reached.
            unlock->btn_UnlockZone->SetInteractable(false);
            unlock->btn_UnlockZone->AddOnUp(this, &UIController::UnlockZone);
        }
        unlock->GetGameObject().SetActive(false);
    }
    if (PopupNoFuelComponents* noFuel = h.popupNoFuelComponents.Get()) {
        if (noFuel->btn_watchAdForFuel) noFuel->btn_watchAdForFuel->AddOnUp(this, &UIController::WatchAdForFuel);
        noFuel->GetGameObject().SetActive(false);
    }
    if (h.unlockableZonePopup) h.unlockableZonePopup->SetActive(false);
    if (h.btn_UnlockableZonePopupClose)
        h.btn_UnlockableZonePopupClose->AddOnUp(this, &UIController::OpenMapFromUnlockableZonePopup);
    // What the context button of a zone opens.
    openGasStationPanel = [this] { ToggleGasStationPanel(); };
    openCleanPanel = [this] { ToggleCleanPanel(); };
    openUnlockZonePanel = [this] { ToggleUnlockZonePanel(); };
    if (TrialExpiredPopupComponents* popup = h.trialExpiredPopupComponents.Get(); popup && popup->btn_WatchAd)
        popup->btn_WatchAd->AddOnUp(this, &UIController::OnTrialExpiredWatchAd);
    if (TrialCarNoOrderPopupComponents* popup = h.trialCarNoOrderPopupComponents.Get(); popup && popup->btn_Close)
        popup->btn_Close->AddOnUp(this, &UIController::OnTrialCarNoOrderClose);
    if (TrialTimerComponents* timer = h.trialTimerComponents.Get(); timer && timer->root) timer->root->SetActive(false);
    // Room for the countdown text is taken once, because UpdateTrialTimer clears and refills this
    // string over and over.
    _trialTimerSb.reserve(128);
}

// Runs the HUD's car work for one frame and spreads the costlier parts out. The timer and wash
// button are refreshed on even frames and the fuel and region popups on every fifth, so frame 10
// does both and frame 11 does neither.
void UIController::ExecuteCarAndServicesFrame() {
    EnsureFpsInteractButtonAlwaysEnabled();
    UpdateInteractionCogs();
    if (frameCounter % 2 == 0) {
        if (ui && ui->cleanStationComponents && ui->cleanStationComponents->GetGameObject().ActiveSelf())
            UpdateCleanButtonsInteractable();
        UpdateTrialTimer();
    }
    if (frameCounter % 5 == 0) {
        UpdateNoFuelPopup();
        UpdateUnlockableZonePopup();
    }
    const GameWorld* world = World();
    // Without a config the interaction check runs in each frame.
    const int32_t every = world && world->gameConfig ? world->gameConfig->carInteractionCheckEveryNFrames : 1;
    // The test for less than 2 comes first, so a setting of 0 never reaches the modulo, where it
    // would divide by zero. A setting of 3 checks on frames 0, 3, 6 and so on.
    if (every < 2 || frameCounter % every == 0) RunCarInteractionCheck();
}

// Stops the tweens first, because the hold tween's completion captures this object and would
// otherwise run after the HUD has let go of its services. The subscriptions go next, and the
// overlay is disposed after its events have been released.
void UIController::DisposeCarAndServices() {
    _fuelFillTween.Kill(false);
    _cleanFillTween.Kill(false);
    _closeInteractPanelDelay.Kill(false);
    // Unsubscribes only if the remembered world is still the current one; the token belongs to
    // that world's event and means nothing to another.
    if (_pointerClickWorld && _pointerClickWorld == GameWorld::Self) _pointerClickWorld->OnPointerClick.Unsubscribe(_pointerClickToken);
    _pointerClickWorld = nullptr;
    if (_carInteractionOverlay) {
        CarInteractionOverlayController& overlay = *_carInteractionOverlay;
        // The tokens are matched to the events by position, so they must have been stored in this
        // same order. Any other count means the set is incomplete and the indexes cannot be relied
        // on.
        if (_overlayTokens.size() == 5) {
            overlay.OnSelectionStarted.Unsubscribe(_overlayTokens[0]);
            overlay.OnSelectionEnded.Unsubscribe(_overlayTokens[1]);
            overlay.OnCarSelectedForFuelTransfer.Unsubscribe(_overlayTokens[2]);
            overlay.OnCarSelectedForEnter.Unsubscribe(_overlayTokens[3]);
            overlay.OnRopeAttachedComplete.Unsubscribe(_overlayTokens[4]);
        }
        overlay.Dispose();
    }
    // Cleared even without an overlay, so a second call finds no old tokens.
    _overlayTokens.clear();
}

// ------------------------------------------------------------------ test drive

std::string UIController::FormatTrialRemaining(double remainingSeconds) {
    const int64_t s = static_cast<int64_t>(remainingSeconds);
    const int64_t seconds = s % 60;
    return std::to_string(s / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

// Writes one line per running trial into a single label, for example the trial word, the car's
// name and ": 2:05". The text is rebuilt from the saved vehicles on each call, so a trial that was
// extended or has run out needs no separate notice.
void UIController::UpdateTrialTimer() {
    TrialTimerComponents* timer = ui ? ui->trialTimerComponents.Get() : nullptr;
    if (!timer || !timer->root || !timer->txt_TrialTimers) return;
    const GameWorld* world = World();
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    // Without save data or config the lines cannot be built, so a timer that is still showing is
    // hidden rather than left with old numbers.
    if (!world || !world->currentGameData || !config) {
        Show(timer->root.Get(), false);
        return;
    }
    _trialTimerSb.clear();
    const double now = GameWorld::GetTrialClockNow();
    for (const VehicleData& record : world->currentGameData->Vehicles) {
        // Cars owned outright and records without an expiry time have no countdown; trials already
        // past their end drop out two lines further on.
        if (!record.isTrialByAd || record.trialExpiryTime <= 0.0) continue;
        const double remaining = record.trialExpiryTime - now;
        if (remaining <= 0.0) continue;
        // The id's own text stays as the name if no car in the config matches.
        std::string name = ToString(record.vehicleID);
        for (const CarConfig& car : config->cars)
            if (car.CarID == record.vehicleID) {
                name = RLM::Translate(car.name);
                break;
            }
        if (!_trialTimerSb.empty()) _trialTimerSb += "\n";
        _trialTimerSb += RLM::Translate("ui_trial_version");
        _trialTimerSb += " ";
        _trialTimerSb += name;
        _trialTimerSb += ": ";
        _trialTimerSb += FormatTrialRemaining(remaining);
    }
    if (_trialTimerSb.empty()) {
        Show(timer->root.Get(), false);
        return;
    }
    // The label is set only when the text differs. The timer is refreshed many times a second
    // while its text changes about once a second.
    if (timer->txt_TrialTimers->Text() != _trialTimerSb) timer->txt_TrialTimers->SetText(_trialTimerSb);
    // The timer first appears once the tutorial has been passed; until then the text is kept up to
    // date behind the hidden root.
    if (!timer->root->ActiveSelf() && world->currentGameData->TutorialPassed) timer->root->SetActive(true);
}

// Offers another trial period for a rewarded ad. Success restarts the countdown and saves; any
// result then closes the popup through OnTrialExpiredClose(false), which also zeroes the car's
// inputs. Without an ads manager or a vehicle record, only the closing takes place.
void UIController::OnTrialExpiredWatchAd() {
    const GameWorld* world = World();
    const CarView* car = CurrentCar();
    AdsManager* ads = AdsManager::Instance.Get();
    // A record is found only through a current car, so the check for a null record below also
    // guards the later use of car.
    const VehicleData* record = car ? GameWorld::GetVehicleDataFromID(static_cast<int32_t>(car->id)) : nullptr;
    if (!ads || !record) {
        OnTrialExpiredClose(false);
        return;
    }
    // Without a config a trial lasts 300 seconds, shown as "5:00".
    const double length = world && world->gameConfig ? world->gameConfig->trialTimeSeconds : 300.0;
    const int32_t carId = static_cast<int32_t>(car->id);
    const int code = ads->PlayReward(
        "trial_car",
        [this, carId, length](int result) {
            if (result == AdsManager::CODE_SUCCESS) {
                if (VehicleData* data = GameWorld::GetVehicleDataFromID(carId)) {
                    // Counts from now and not from the old expiry, so the full length is granted
                    // however long ago the trial ended. At clock 1000 with length 300 the new end
                    // is 1300.
                    data->trialExpiryTime = GameWorld::GetTrialClockNow() + length;
                    // Saved at once, so the time earned is not lost if the game closes before
                    // another save.
                    if (GameWorld* w = World(); w && w->currentGameData) SaveSystem::Save(*w->currentGameData);
                }
            }
            OnTrialExpiredClose(false);
        },
        1);
    engine::Log::Info(engine::TextFormat::Format("AdCode : {0}", code));
}

void UIController::OnTrialCarNoOrderClose() {
    TrialCarNoOrderPopupComponents* popup = ui ? ui->trialCarNoOrderPopupComponents.Get() : nullptr;
    if (popup && popup->root) AnimateClosePopup(popup->root.Get(), POPUP_CLOSE_DURATION, nullptr);
}

CarView* UIController::PendingTrialSwitchCar() const { return _pendingTrialSwitchCar.Get(); }

// Carries out a car switch the player agreed to: active orders are cancelled, the pending car is
// cleared, the popup closes, and then the car is entered. Clearing the pending car makes a second
// confirm return at the first check.
void UIController::OnTrialSwitchConfirm() {
    CarView* car = _pendingTrialSwitchCar.Get();
    if (!car) return;
    CancelAllActiveOrdersLikeTrialSwitch();
    _pendingTrialSwitchCar = nullptr;
    // Forgets which car the expired popup was dismissed for, so that earlier dismissal does not
    // carry over past the switch.
    _trialExpiredDismissedCarId.reset();
    TrialSwitchConfirmComponents* popup = ui ? ui->trialSwitchConfirmComponents.Get() : nullptr;
    if (!popup || !popup->root) {
        ToggleEnterVehicle(car);
        return;
    }
    // The car may disappear during the closing animation, so it is held as a ref and tested again
    // before it is entered.
    engine::Ref<CarView> target(car);
    AnimateClosePopup(popup->root.Get(), POPUP_CLOSE_DURATION, [this, target] {
        if (target) ToggleEnterVehicle(target.Get());
    });
}

// Drops the pending car and closes the popup; orders and the current car are left as they were.
void UIController::OnTrialSwitchCancel() {
    _pendingTrialSwitchCar = nullptr;
    TrialSwitchConfirmComponents* popup = ui ? ui->trialSwitchConfirmComponents.Get() : nullptr;
    if (popup && popup->root) AnimateClosePopup(popup->root.Get(), POPUP_CLOSE_DURATION, nullptr);
}

// ------------------------------------------------------------------ fuel

void UIController::UpdateNoFuelPopup() {
    PopupNoFuelComponents* popup = ui ? ui->popupNoFuelComponents.Get() : nullptr;
    const CarView* car = CurrentCar();
    if (!popup || !car || !car->fuelModule) return;
    if (car->fuelModule->amount <= 0.0f && !popup->GetGameObject().ActiveSelf()) OpenPopupRoot(&popup->GetGameObject());
}

void UIController::WatchAdForFuel() {
    PopupNoFuelComponents* popup = ui ? ui->popupNoFuelComponents.Get() : nullptr;
    // The popup can be destroyed while the ad plays, so the callback holds a ref and tests it.
    engine::Ref<PopupNoFuelComponents> popupRef(popup);
    AdsManager* ads = AdsManager::Instance.Get();
    // Where there is no ads manager the fuel is given without an ad, so the player is not left
    // stranded.
    if (!ads) {
        FuelUpCarFully();
        if (popup) Show(&popup->GetGameObject(), false);
        return;
    }
    ads->PlayReward(
        "fuel_reward",
        [this, popupRef](int code) {
            // Fuel depends on success, but the popup is hidden whatever the result.
            if (code == AdsManager::CODE_SUCCESS) FuelUpCarFully();
            if (popupRef) Show(&popupRef->GetGameObject(), false);
        },
        1);
}

// Fills whichever car is current when it is called. After an ad that is the car at the end of the
// ad, not necessarily the one at its start.
void UIController::FuelUpCarFully() {
    CarView* car = CurrentCar();
    if (!car) return;
    car->FuelUpCarFully();
    if (const AudioConfig* audio = AudioOf(World())) PlaySfx(audio->sfxFuelUp);
}

// Prefers the translated config name, then the object's own name, and gives an empty string when
// there is no current car.
std::string UIController::GetLocalizedCurrentCarName() const {
    const CarView* car = CurrentCar();
    if (!car) return "";
    if (car->carConfig) return RLM::Translate(car->carConfig->name);
    return car->GetGameObject().GetName();
}

void UIController::ToggleGasStationPanel() {
    GasStationUIComponents* gas = ui ? ui->gasStationComponents.Get() : nullptr;
    if (!gas) return;
    engine::GameObject& panel = gas->GetGameObject();
    // The panel's own active state is the only record of open or closed, so the close button and
    // the zone's context button can share this method.
    const bool opening = !panel.ActiveSelf();
    panel.SetActive(opening);
    if (!opening) return;
    // The panel can be closed in the middle of a hold. The old tween and the completed flag are
    // cleared on opening, or the bar would start part-filled or the first press would be ignored.
    _fuelFillTween.Kill(false);
    _fuelCompleted = false;
    if (gas->img_fuelSlider) gas->img_fuelSlider->SetFillAmount(0.0f);
    const GameWorld* world = World();
    if (CurrentCar() && world) {
        if (gas->txt_CarName) gas->txt_CarName->SetText(GetLocalizedCurrentCarName());
        if (gas->txt_FuelAmount)
            gas->txt_FuelAmount->SetText(
                engine::TextFormat::Format("{0:F1} / {1:F1} L", world->currentFuelAmount, world->maxFuelAmount));
    }
}

// Shared by the fuel and wash buttons; the flag picks the tween, the completed mark and the
// widgets. The bar fills over HOLD_DURATION, and the reward comes from the tween's completion, so
// letting go early gives nothing.
void UIController::StartHold(bool wash) {
    engine::Tween& tween = wash ? _cleanFillTween : _fuelFillTween;
    bool& completed = wash ? _cleanCompleted : _fuelCompleted;
    engine::Image* fill = nullptr;
    MyButton* button = nullptr;
    engine::Color pressed;
    if (wash) {
        CleanCarUIComponents* panel = ui ? ui->cleanStationComponents.Get() : nullptr;
        if (!panel) return;
        fill = panel->img_Slider.Get();
        button = panel->btn_CleanFully.Get();
        pressed = panel->pressedColor;
    } else {
        GasStationUIComponents* panel = ui ? ui->gasStationComponents.Get() : nullptr;
        if (!panel) return;
        fill = panel->img_fuelSlider.Get();
        button = panel->btn_FuelUp.Get();
        pressed = panel->pressedColor;
    }
    // A finished hold does not start again until the button has been released, which is when
    // StopHold clears the mark.
    if (completed || !fill) return;
    tween.Kill(false);
    // An earlier release may still be rewinding the bar. Starting from 0 makes a repeated press
    // take the full time over the full length.
    fill->SetFillAmount(0.0f);
    engine::Ref<engine::Image> fillRef(fill);
    engine::Ref<MyButton> buttonRef(button);
    tween = engine::UiTweens::FillAmount(*fill, 1.0f, HOLD_DURATION)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this, wash, fillRef, buttonRef, pressed] {
                    (wash ? _cleanCompleted : _fuelCompleted) = true;
                    if (buttonRef) {
                        engine::TransformTweens::PunchScale(buttonRef->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.3f, 5, 0.5f);
                        if (auto* image = buttonRef->GetComponent<engine::Image>()) {
                            // Finishes a flash that is still running, which brings the image back
                            // to its normal colour. Otherwise the new flash would start from a
                            // blend and return to that blend.
                            engine::Tweens::Kill(image, true);
                            engine::UiTweens::ColorTo(*image, pressed, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
                        }
                    }
                    if (fillRef) fillRef->SetFillAmount(0.0f);
                    // A finished fuel hold refuels directly, while a finished wash hold goes
                    // through an ad first.
                    if (wash)
                        WatchAdForWash();
                    else
                        FuelUpCarFully();
                });
}

// Ends a press. After a finished hold it just clears the mark, since the bar was already emptied.
// After an early release at, say, half, it stops the filling tween, and with it the reward, and
// runs the bar from 0.5 back to 0 in 0.15 seconds.
void UIController::StopHold(bool wash) {
    engine::Tween& tween = wash ? _cleanFillTween : _fuelFillTween;
    bool& completed = wash ? _cleanCompleted : _fuelCompleted;
    if (completed) {
        completed = false;
        return;
    }
    engine::Image* fill = nullptr;
    if (wash) {
        if (ui && ui->cleanStationComponents) fill = ui->cleanStationComponents->img_Slider.Get();
    } else if (ui && ui->gasStationComponents) {
        fill = ui->gasStationComponents->img_fuelSlider.Get();
    }
    tween.Kill(false);
    if (fill) tween = engine::UiTweens::FillAmount(*fill, 0.0f, 0.15f).SetEase(engine::Ease::OutQuad);
}

// The buttons bind to methods without arguments, so these four pass on which of the two holds is
// meant.
void UIController::StartFuelUpButtonHold() { StartHold(false); }
void UIController::StopFuelUpButtonHold() { StopHold(false); }
void UIController::StartCleanButtonHold() { StartHold(true); }
void UIController::StopCleanButtonHold() { StopHold(true); }

// ------------------------------------------------------------------ wash

void UIController::ToggleCleanPanel() {
    CleanCarUIComponents* wash = ui ? ui->cleanStationComponents.Get() : nullptr;
    if (!wash) return;
    engine::GameObject& panel = wash->GetGameObject();
    const bool opening = !panel.ActiveSelf();
    panel.SetActive(opening);
    if (!opening) return;
    _cleanFillTween.Kill(false);
    _cleanCompleted = false;
    if (wash->img_Slider) wash->img_Slider->SetFillAmount(0.0f);
    if (wash->txt_CarName) wash->txt_CarName->SetText(GetLocalizedCurrentCarName());
    // Sets the button at once, so a clean car does not show an active wash button until the next
    // even frame.
    UpdateCleanButtonsInteractable();
}

void UIController::UpdateCleanButtonsInteractable() {
    CleanCarUIComponents* wash = ui ? ui->cleanStationComponents.Get() : nullptr;
    const CarView* car = CurrentCar();
    if (!wash || !wash->btn_CleanFully || !car) return;
    const bool dirty = car->IsCarDirty();
    // Washing is offered only for a dirty car. The comparison avoids setting the same state again
    // on each refresh.
    if (wash->btn_CleanFully->IsInteractable() != dirty) wash->btn_CleanFully->SetInteractable(dirty);
}

void UIController::WatchAdForWash() {
    AdsManager* ads = AdsManager::Instance.Get();
    // Without an ads manager the wash is carried out directly, as WatchAdForFuel does with fuel.
    if (!ads) {
        CleanCarFully();
        return;
    }
    ads->PlayReward(
        "wash_car",
        [this](int code) {
            // A failed ad leaves the car as it was; the player can hold the button again after
            // releasing it.
            if (code == AdsManager::CODE_SUCCESS) CleanCarFully();
        },
        1);
}

void UIController::CleanCarFully() {
    CarView* car = CurrentCar();
    if (!car) return;
    car->CleanCarFully();
    // The car has just been cleaned, so the button is brought up to date now and not at the next
    // refresh.
    UpdateCleanButtonsInteractable();
    if (const AudioConfig* audio = AudioOf(World())) PlaySfx(audio->sfxCarClean);
}

// ------------------------------------------------------------------ regions

void UIController::ToggleUnlockZonePanel() {
    GameWorld* world = World();
    UnlockZonePanelComponents* panel = ui ? ui->unlockZonePanelComponents.Get() : nullptr;
    if (!world || !panel) return;
    UnlockableZoneView* zone = nullptr;
    // The cast gives null when the current interaction zone is of another kind. The zone
    // remembered from before is then kept, and UnlockZone can still use it.
    if (world->dataModelOrders)
        zone = dynamic_cast<UnlockableZoneView*>(world->dataModelOrders->currentInteractionZone.Get());
    if (zone) world->currentUnlockableZoneView = zone;

    // Switched off before anything else and enabled again only in the last step, so neither a
    // closing panel nor one without a zone leaves the button usable from last time.
    if (panel->btn_UnlockZone) panel->btn_UnlockZone->SetInteractable(false);
    const int32_t level = world->currentGameData ? world->currentGameData->CurrentPlayerLevel : 0;
    if (panel->txt_LevelCurrent)
        panel->txt_LevelCurrent->SetText(engine::TextFormat::Format("{0}: {1}", RLM::Translate("ui_current_level"), level));
    if (panel->txt_LevelRequied)
        panel->txt_LevelRequied->SetText(
            engine::TextFormat::Format("{0}: {1}", RLM::Translate("ui_requies_level"), zone ? zone->RequiredLevel : 0));

    auto* group = panel->GetComponent<engine::ElementGroup>();
    // An active panel whose group is not interactable counts as closed, so a toggle opens it.
    // Testing the active state alone would take such a panel for an open one.
    const bool opening = !panel->GetGameObject().ActiveSelf() || (group && !group->Interactable());
    if (group)
        UIFadeUtil::Fade(group, opening, 0.25f);
    else
        panel->GetGameObject().SetActive(opening);
    // Game time stops while the panel is open. Whatever closes the panel must set it back to 1, as
    // this method and CloseUnlockZonePanelImmediate do.
    engine::Time::SetTimeScale(opening ? 0.0f : 1.0f);
    if (!opening) return;
    // The bar's maximum follows the level of now, not the level the HUD started at.
    SetUnlockZoneSliderMaximums();
    if (panel->slider_CurrentExperience && world->currentGameData)
        panel->slider_CurrentExperience->SetValue(static_cast<float>(world->currentGameData->CurrentPlayerExperience));
    if (zone && panel->btn_UnlockZone && level >= zone->RequiredLevel) panel->btn_UnlockZone->SetInteractable(true);
}

void UIController::UnlockZone() {
    GameWorld* world = World();
    if (!world) return;
    // The zone remembered when the panel opened comes first, so the unlock applies to the region
    // the player was shown; the current interaction zone is the fallback.
    UnlockableZoneView* zone = world->currentUnlockableZoneView.Get();
    if (!zone && world->dataModelOrders)
        zone = dynamic_cast<UnlockableZoneView*>(world->dataModelOrders->currentInteractionZone.Get());
    if (zone) zone->Unlock();
    // Closes even if no zone was found, because the game would otherwise stay paused behind the
    // panel.
    CloseUnlockZonePanelImmediate();
}

void UIController::CloseUnlockZonePanelImmediate() {
    UnlockZonePanelComponents* panel = ui ? ui->unlockZonePanelComponents.Get() : nullptr;
    if (panel) {
        if (auto* group = panel->GetComponent<engine::ElementGroup>()) {
            // A fade still running would overwrite the values set below.
            engine::Tweens::Kill(group, false);
            group->SetAlpha(0.0f);
            // Left non-interactable to match the test in ToggleUnlockZonePanel, which reads such a
            // group as closed.
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
        panel->GetGameObject().SetActive(false);
    }
    // Outside the check on the panel, so time resumes even if the panel is gone.
    engine::Time::SetTimeScale(1.0f);
}

// Shows the hint while at least one region can be unlocked and the player has not dismissed it.
// The previous result is kept to notice the change from none to some. For example, reaching level
// 5 with a level 5 region shows the hint, dismissing it keeps it hidden on later checks, and it
// returns after a check with no region available followed by one with some.
void UIController::UpdateUnlockableZonePopup() {
    engine::GameObject* hint = ui ? ui->unlockableZonePopup.Get() : nullptr;
    const GameWorld* world = World();
    if (!hint || !world || !world->currentGameData) return;
    const int32_t level = world->currentGameData->CurrentPlayerLevel;
    bool available = false;
    for (const engine::Ref<UnlockableZoneView>& zone : world->unlockableZones)
        if (zone && IsRegionAvailable(*zone, level)) {
            available = true;
            break;
        }
    bool shown = false;
    // This change clears an old dismissal. A further region that qualifies while another is still
    // waiting is no such change, so the dismissal stands.
    if (available && !_lastUnlockableZoneAvailable) {
        _unlockableZonePopupDismissed = false;
        shown = true;
    } else if (available) {
        shown = !_unlockableZonePopupDismissed;
    }
    // Stored after the comparison above; written earlier, it would hide the change from none to
    // some.
    _lastUnlockableZoneAvailable = available;
    Show(hint, shown);
}

// Sets the flag as well as hiding the object, since the next check would otherwise show the hint
// again.
void UIController::DismissUnlockableZonePopup() {
    _unlockableZonePopupDismissed = true;
    if (ui && ui->unlockableZonePopup) Show(ui->unlockableZonePopup.Get(), false);
}

void UIController::OpenMapFromUnlockableZonePopup() {
    // Dismissed before the map opens, so the hint does not come back while the same region is
    // still waiting.
    DismissUnlockableZonePopup();
    OpenMapPanel();
}

} // namespace game
