// The overlay's fuel transfer panel: two cars side by side, and fuel pumped
// from one tank into the other while a button is held.
#include "game/interaction/CarInteractionOverlayController.h"

#include "engine/object/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/vehicle/FuelModule.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/interaction/CarInteractionComponents.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "game/vehicles/CarView.h"

#include <algorithm>

namespace game {

namespace {

// Works as a small state machine: opening the panel stores the two cars with no direction set, a
// press picks a direction and stamps the clock, and each pumping step then moves the fuel due
// since that stamp. Releasing the button clears the direction and leaves the panel open, while
// closing also forgets the cars. A press does nothing unless the panel is open and both cars still
// exist. The panel's animations run on unscaled time, but the pumping follows game time.
std::string CarName(const CarView* car) {
    if (!car || !car->carConfig) return "";
    return RLM::Translate(car->carConfig->name);
}

// The amount gets one decimal and the capacity the default format; a car without a fuel module
// gives an empty text.
std::string AmountText(const CarView* car) {
    const engine::vehicle::FuelModule* fuel = car ? car->fuelModule : nullptr;
    if (!fuel) return "";
    return engine::TextFormat::Format("{0:F1} / {1} L", fuel->amount, fuel->capacity);
}

// A car with no vehicle data counts as not on a test drive, so it may transfer fuel.
bool OnTestDrive(const CarView* car) {
    const VehicleData* data = car ? GameWorld::GetVehicleDataFromID(static_cast<int32_t>(car->id)) : nullptr;
    return data && data->isTrialByAd;
}

// The group is added on first use, so opening and closing fade the same component.
engine::ElementGroup* GroupOf(engine::GameObject& panel) {
    engine::ElementGroup* group = panel.GetComponent<engine::ElementGroup>();
    return group ? group : panel.AddComponent<engine::ElementGroup>();
}

} // namespace

// The negated test also rejects a capacity that is not a number, so the division is sound. 15 of
// 60 gives 0.25, and an overfilled tank stays at 1.
float CarInteractionOverlayController::FillFraction(const CarView* car) {
    const engine::vehicle::FuelModule* fuel = car ? car->fuelModule : nullptr;
    if (!fuel || !(fuel->capacity > 0.0f)) return 0.0f;
    return std::clamp(fuel->amount / fuel->capacity, 0.0f, 1.0f);
}

void CarInteractionOverlayController::OpenFuelTransferPanel(CarView* source, CarView* target) {
    _transferSource = source;
    _transferTarget = target;
    _isTransferActive = true;
    // Opening over a running flow stops it; the new pair needs a fresh press.
    _transferDirection = TransferDirection::None;

    CarInteractionComponents* ui = _interactionUI.Get();
    if (ui) {
        if (ui->txt_currentCarName) ui->txt_currentCarName->SetText(CarName(source));
        if (ui->txt_targetCarName) ui->txt_targetCarName->SetText(CarName(target));
    }
    RefreshFuelTexts();

    if (ui && ui->pnl_FuelTransfer) {
        engine::GameObject& panel = *ui->pnl_FuelTransfer;
        engine::ElementGroup* group = GroupOf(panel);
        panel.SetActive(true);
        if (ui->pnl_Buttons) ui->pnl_Buttons->SetActive(false);
        // Alpha and scale start at zero because the tweens below run from the current values up to
        // 1.
        group->SetAlpha(0.0f);
        panel.GetTransform().SetLocalScale(engine::Vector3(0, 0, 0));
        engine::Sequence show = engine::Tweens::CreateSequence();
        show.Append(engine::TransformTweens::Scale(panel.GetTransform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack))
            .Join(engine::UiTweens::Fade(*group, 1.0f, 0.15f));
        show.SetUnscaledTime(true);
        RegisterTween(show);
    }

    // One test drive car on either side locks both directions.
    bool allowed = !OnTestDrive(source) && !OnTestDrive(target);
    if (ui && ui->btn_TransferToTarget) ui->btn_TransferToTarget->SetInteractable(allowed);
    if (ui && ui->btn_TransferToCurrent) ui->btn_TransferToCurrent->SetInteractable(allowed);
    DebugLog("Fuel transfer panel opened: " + (source ? source->GetName() : std::string()) + " → " +
             (target ? target->GetName() : std::string()));
}

void CarInteractionOverlayController::RefreshFuelTexts() {
    CarInteractionComponents* ui = _interactionUI.Get();
    CarView* source = _transferSource.Get();
    CarView* target = _transferTarget.Get();
    // With either car missing, the panel keeps its last texts and bars.
    if (!ui || !source || !target) return;
    if (ui->txt_currentCarAmount) ui->txt_currentCarAmount->SetText(AmountText(source));
    if (ui->txt_targetCarAmount) ui->txt_targetCarAmount->SetText(AmountText(target));
    // The target is the top car and the source the bottom one.
    if (ui->img_topCarFuelFill) ui->img_topCarFuelFill->SetFillAmount(FillFraction(target));
    if (ui->img_bottomCarFuelFill) ui->img_bottomCarFuelFill->SetFillAmount(FillFraction(source));
}

void CarInteractionOverlayController::PlayTransferStartSound() {
    const GameConfig* config = Config();
    const AudioConfig* audio = config ? config->audioConfig.Get() : nullptr;
    if (!audio || audio->sfxFuelTransferStart.empty() || !_gameWorld || !_gameWorld->audioManager ||
        !_gameWorld->soundsEnabled)
        return;
    _gameWorld->audioManager->PlayOneShot(audio->sfxFuelTransferStart);
}

void CarInteractionOverlayController::StartTransferToTarget() {
    if (!_isTransferActive || !_transferSource || !_transferTarget) return;
    _transferDirection = TransferDirection::ToTarget;
    // Without this stamp the first step would also pump the idle time: 30 idle seconds at a rate
    // of 10 would ask for 300 units at once.
    _lastTransferStepTime = engine::Time::GameTimeAsDouble();
    PlayTransferStartSound();
    DebugLog("Transfer direction: source → target");
}

void CarInteractionOverlayController::StartTransferToSource() {
    if (!_isTransferActive || !_transferSource || !_transferTarget) return;
    _transferDirection = TransferDirection::ToSource;
    // Switching straight from the other direction also restarts the clock, so time not yet pumped
    // is dropped.
    _lastTransferStepTime = engine::Time::GameTimeAsDouble();
    PlayTransferStartSound();
    DebugLog("Transfer direction: target → source");
}

void CarInteractionOverlayController::StopTransfer() {
    _transferDirection = TransferDirection::None;
    DebugLog("Transfer stopped.");
}

void CarInteractionOverlayController::PumpFuelStep() {
    if (!_isTransferActive || _transferDirection == TransferDirection::None) return;
    CarView* source = _transferSource.Get();
    CarView* target = _transferTarget.Get();
    if (!source || !target) {
        CloseFuelTransferPanel();
        return;
    }
    // Reached while a direction is set, so an idle panel does not close here when the cars drift
    // apart.
    if (engine::Vector3::Distance(source->GetTransform().Position(), target->GetTransform().Position()) >
        _interactionRange) {
        DebugLog("Cars out of range, closing fuel panel.");
        CloseFuelTransferPanel();
        return;
    }
    CarView* giver = _transferDirection == TransferDirection::ToTarget ? source : target;
    CarView* receiver = _transferDirection == TransferDirection::ToTarget ? target : source;
    engine::vehicle::FuelModule* from = giver->fuelModule;
    engine::vehicle::FuelModule* to = receiver->fuelModule;
    if (!from || !to) {
        // A car without a fuel module ends the flow but leaves the panel open.
        StopTransfer();
        return;
    }

    // The steps run on the HUD's beat, every few frames: each moves the fuel
    // of the game time since the previous one, so the flow keeps its rate.
    double now = engine::Time::GameTimeAsDouble();
    // The subtraction is done in double and narrowed afterwards, because a float loses small steps
    // once the game time is large.
    float elapsed = static_cast<float>(std::max(0.0, now - _lastTransferStepTime));
    // Stamped before the early returns below, so no stretch of time is counted twice.
    _lastTransferStepTime = now;

    // Limited by what the giver has and what the receiver can still take: 5 left against 58 of 60
    // gives 2. An empty giver or a full receiver gives zero or less and ends the flow.
    float room = std::min(from->amount, to->capacity - to->amount);
    if (room <= 0.0f) {
        StopTransfer();
        return;
    }
    // A paused game moves nothing but keeps the button's flow.
    float amount = std::min(_fuelTransferRate * elapsed, room);
    if (amount <= 0.0f) return;
    // Both tanks change by the same amount, which is at most the room, so the giver does not drop
    // below zero nor the receiver pass its capacity.
    from->amount -= amount;
    to->amount += amount;
    RefreshFuelTexts();
}

void CarInteractionOverlayController::CloseFuelTransferPanel() {
    if (!_isTransferActive) return;
    StopTransfer();
    // The state is cleared before the animation starts, so pumping ends at once while the panel is
    // still shrinking.
    _transferSource = nullptr;
    _transferTarget = nullptr;
    _isTransferActive = false;
    CarInteractionComponents* ui = _interactionUI.Get();
    if (ui && ui->pnl_FuelTransfer && ui->pnl_FuelTransfer->ActiveSelf()) {
        engine::GameObject& panel = *ui->pnl_FuelTransfer;
        engine::ElementGroup* group = GroupOf(panel);
        // The callback runs after the 0.15 second shrink, when the panel may already be gone, so
        // it holds a reference it can test.
        engine::Ref<engine::GameObject> panelRef = &panel;
        engine::Sequence hide = engine::Tweens::CreateSequence();
        hide.Append(engine::TransformTweens::Scale(panel.GetTransform(), 0.0f, 0.15f).SetEase(engine::Ease::InBack))
            .Join(engine::UiTweens::Fade(*group, 0.0f, 0.1f))
            .AppendCallback([panelRef] {
                if (panelRef) panelRef->SetActive(false);
            });
        hide.SetUnscaledTime(true);
        RegisterTween(hide);
        DebugLog("Fuel transfer panel closed.");
    }
}

} // namespace game
