// The HUD's end of an order: the quest tracker and cancelling, the cargo
// panel of a turn-in zone, and the order-complete choice.
#include "game/hud/UIController.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/orders/Order.h"
#include "game/orders/OrderObjectiveView.h"
#include "game/orders/OrdersController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TowingObjectiveView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/player/PickableObject.h"
#include "game/services/RLM.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/OrderUIEntry.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/ui/UIFadeUtil.h"
#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarView.h"

namespace game {

namespace {

// Fade time shared by the quest tracker and the cargo panel. The confirm popup and the
// order-complete choice close with POPUP_CLOSE_DURATION instead.
constexpr float PanelFadeSeconds = 0.25f;

// Gives null both for a null object and for an object without an ElementGroup, so a caller that
// reads the group directly has to test it first, as UpdateOrderProgress does before asking for
// Alpha.
engine::ElementGroup* GroupOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::ElementGroup>() : nullptr;
}

// A translation equal to its own key counts as missing. If "ui_cancel_order_confirm" comes back
// unchanged, the player sees the fallback sentence rather than the raw key.
std::string TranslateOr(const std::string& key, const std::string& fallback) {
    const std::string text = RLM::Translate(key);
    return text == key ? fallback : text;
}

// Null as soon as one link of world, game config or audio config is absent, so callers test one
// pointer instead of three.
const AudioConfig* AudioOf(const GameWorld* world) {
    return world && world->gameConfig ? world->gameConfig->audioConfig.Get() : nullptr;
}

// An order without a config, or whose config has no icon, yields an empty name.
std::string IconOf(const Order& order) {
    return order.Config && order.Config->Icon ? order.Config->Icon.Name() : std::string();
}

} // namespace

// ------------------------------------------------------------------ set-up and events

void UIController::InitOrderPanels() {
    InitializeTakeOrderEntries();
    if (QuestTrackerComponents* tracker = ui ? ui->questTrackerComponents.Get() : nullptr)
        if (tracker->btn_CloseQuestTracker) tracker->btn_CloseQuestTracker->AddOnUp(this, &UIController::CloseQuestTracker);
    if (OrderCompleteChoiceComponents* choice = ui ? ui->orderCompleteChoiceComponents.Get() : nullptr)
        if (choice->root) choice->root->SetActive(false);
    // The model is kept beside its two tokens, so DisposeOrderPanels unsubscribes from the same
    // object that issued them, whatever World() returns by then.
    GameWorld* world = World();
    if (world && world->dataModelOrders) {
        _panelsOrders = world->dataModelOrders;
        _panelsPickedUpToken = _panelsOrders->OnOrderPickedUp.Subscribe(
            [this](std::shared_ptr<Order> order) { OnOrderPickedUpForPanels(order); });
        _panelsTurnedInToken = _panelsOrders->OnOrderTurnedIn.Subscribe(
            [this](std::shared_ptr<Order> order) { OnOrderTurnedInForPanels(order); });
    }
    // Orders that were already active before the subscriptions above raise no pick-up event here,
    // so the tracker is drawn once from the model's present state.
    SyncQuestTrackerWithCurrentOrders();
}

// The handlers capture this, so they have to be unsubscribed before the controller goes away. Each
// part drops its own bookkeeping as it goes (model, token map, dropdown flag), which leaves a
// second call with nothing to unsubscribe.
void UIController::DisposeOrderPanels() {
    StopAllUnloadSingleCargoButtonPulseTweens();
    if (_panelsOrders) {
        _panelsOrders->OnOrderPickedUp.Unsubscribe(_panelsPickedUpToken);
        _panelsOrders->OnOrderTurnedIn.Unsubscribe(_panelsTurnedInToken);
        _panelsOrders.reset();
    }
    for (auto& [entry, token] : _takeOrderEntryTokens)
        if (entry) entry->OnTakeOrder.Unsubscribe(token);
    _takeOrderEntryTokens.clear();
    // _filterDropdownToken means something only while _filterDropdownBound is set, so the flag is
    // tested first and cleared afterwards even when the dropdown itself can no longer be reached.
    if (_filterDropdownBound && takeOrderPanelUIComponents && takeOrderPanelUIComponents->filterDropdown)
        takeOrderPanelUIComponents->filterDropdown->OnValueChanged().Unsubscribe(_filterDropdownToken);
    _filterDropdownBound = false;
    _pendingTurnIn.reset();
}

void UIController::OnOrderPickedUpForPanels(const std::shared_ptr<Order>& order) {
    // The order really was taken: its sound plays here, never on a refused take.
    if (const AudioConfig* audio = AudioOf(World())) PlaySfx(audio->sfxOrderPickedUp);
    // This only fades the tracker in. Its texts come from UpdateOrderProgress, which runs once the
    // model's version is seen to have changed.
    ShowQuestTracker(order);
}

void UIController::OnOrderTurnedInForPanels(const std::shared_ptr<Order>& order) {
    // Hiding comes before the state checks, so an order that ended in some state other than
    // Completed still lets the tracker go.
    HideQuestTracker(order);
    if (!order || order->State != OrderState::Completed) return;
    // The notice belongs to the turn-in the HUD asked for, and shows only
    // once the order itself completed.
    if (!_pendingTurnIn || _pendingTurnIn->order.lock() != order) return;
    // The record is copied out because the reset destroys it. Clearing it before the popup opens
    // means one request can lead to at most one notice.
    const PendingTurnIn pending = *_pendingTurnIn;
    _pendingTurnIn.reset();
    // RewardAmount is passed as it stands and the multiplier, 1 or 2, travels separately, so the
    // amount must not be doubled here as well.
    if (ShouldShowOrderCompletePopupAfterTurnIn(pending.levelBefore))
        ShowOrderCompletePopup(order->OrderId, order->RewardAmount, IconOf(*order), pending.multiplier);
}

// ------------------------------------------------------------------ quest tracker

void UIController::ShowQuestTracker(const std::shared_ptr<Order>& /*order*/) {
    QuestTrackerComponents* tracker = ui ? ui->questTrackerComponents.Get() : nullptr;
    if (tracker) UIFadeUtil::Fade(GroupOf(&tracker->GetGameObject()), true, PanelFadeSeconds);
}

// The order passed in is not consulted. What counts is whether the model still lists an active
// order: with two orders running and one turned in, the tracker stays. A missing world or model
// counts as nothing active.
void UIController::HideQuestTracker(const std::shared_ptr<Order>& /*order*/) {
    QuestTrackerComponents* tracker = ui ? ui->questTrackerComponents.Get() : nullptr;
    const GameWorld* world = World();
    const bool anyActive = world && world->dataModelOrders && !world->dataModelOrders->ActiveOrders.empty();
    if (tracker && !anyActive) UIFadeUtil::Fade(GroupOf(&tracker->GetGameObject()), false, PanelFadeSeconds);
}

void UIController::UpdateOrderProgressIfDirty() {
    QuestTrackerComponents* tracker = ui ? ui->questTrackerComponents.Get() : nullptr;
    // This runs on each call, ahead of the version test, so the close button is switched back on
    // even when no order has changed.
    if (tracker && tracker->btn_CloseQuestTracker) tracker->btn_CloseQuestTracker->GetGameObject().SetActive(true);
    const GameWorld* world = World();
    const OrdersDataModel* model = world ? world->dataModelOrders.get() : nullptr;
    // The model's version number stands in for comparing orders field by field. A change to an
    // order that does not move the version will not reach the tracker through this path.
    if (!model || model->Version() == _lastOrderProgressVersion) return;
    _lastOrderProgressVersion = model->Version();
    UpdateOrderProgress();
}

void UIController::SyncQuestTrackerWithCurrentOrders() {
    const GameWorld* world = World();
    if (!world || !world->dataModelOrders || !ui || !ui->questTrackerComponents) return;
    // Forgetting the last drawn version makes the comparison in UpdateOrderProgressIfDirty fail,
    // which forces a redraw even if the model has not changed since.
    _lastOrderProgressVersion = -1;
    UpdateOrderProgressIfDirty();
}

void UIController::UpdateOrderProgress() {
    QuestTrackerComponents* tracker = ui ? ui->questTrackerComponents.Get() : nullptr;
    if (!tracker) return;
    const GameWorld* world = World();
    const OrdersDataModel* model = world ? world->dataModelOrders.get() : nullptr;
    engine::ElementGroup* group = GroupOf(&tracker->GetGameObject());
    // The tracker shows one order, the first in ActiveOrders. With orders A and B active it shows
    // A, and B appears once A has left the list. A null first entry is treated like an empty list.
    if (!model || model->ActiveOrders.empty() || !model->ActiveOrders.front()) {
        // Already hidden stays hidden without a fresh fade.
        if (tracker->GetGameObject().ActiveSelf()) UIFadeUtil::Fade(group, false, PanelFadeSeconds);
        return;
    }
    // Testing the alpha as well as the active flag catches a tracker that is still active but
    // partly faded out. At alpha 0.4, for instance, it is faded in again, while a fully visible
    // one is left alone.
    if (!tracker->GetGameObject().ActiveSelf() || (group && group->Alpha() < 1.0f)) UIFadeUtil::Fade(group, true, PanelFadeSeconds);
    const Order& order = *model->ActiveOrders.front();
    if (tracker->txt_QuestName) tracker->txt_QuestName->SetText(RLM::Translate(order.OrderId));
    if (tracker->txt_ObjectiveName)
        tracker->txt_ObjectiveName->SetText(
            engine::TextFormat::Format("{0} {1}", RLM::Translate("ui_order_cargo_hint"), RLM::Translate(order.DestinationZoneId)));
    if (tracker->txt_RewardAmount) tracker->txt_RewardAmount->SetText(engine::TextFormat::Format("+{0}", order.RewardAmount));
    // All lines are hidden first and only the used ones are shown again; otherwise a shorter order
    // would leave lines of the previous one on screen.
    for (const auto& line : tracker->Objectives)
        if (line) line->GetGameObject().SetActive(false);
    const size_t count = std::min(order.ObjectiveViews.size(), tracker->Objectives.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Label* line = tracker->Objectives[i].Get();
        const OrderObjectiveView* view = order.ObjectiveViews[i].Get();
        if (!line || !view) continue;
        // Each objective is a single item, so its progress is either "0/1" or a check mark. Loaded
        // or attached cargo still reads "0/1", since only delivery or turn-in counts here.
        const bool done = view->state == ObjectiveState::Delivered || view->state == ObjectiveState::TurnedIn;
        line->GetGameObject().SetActive(true);
        line->SetText(engine::TextFormat::Format("{0} {1}", RLM::Translate(view->ObjectiveId), done ? "\u2713" : "0/1"));
    }
}

// With nothing active the close button just fades the tracker. With an active order, closing means
// cancelling, so the player is asked first and nothing changes until the confirm callback runs.
void UIController::CloseQuestTracker() {
    QuestTrackerComponents* tracker = ui ? ui->questTrackerComponents.Get() : nullptr;
    if (!tracker) return;
    const GameWorld* world = World();
    const bool anyActive = world && world->dataModelOrders && !world->dataModelOrders->ActiveOrders.empty();
    if (!anyActive) {
        UIFadeUtil::Fade(GroupOf(&tracker->GetGameObject()), false, PanelFadeSeconds);
        return;
    }
    // The answer may come much later than the question, so the callback holds a Ref and tests it
    // again instead of trusting the raw tracker pointer.
    engine::Ref<QuestTrackerComponents> trackerRef(tracker);
    ShowConfirmPopup(TranslateOr("ui_cancel_order_confirm", "Cancel current order? Progress will be lost."),
                     [this, trackerRef] {
                         if (trackerRef) UIFadeUtil::Fade(GroupOf(&trackerRef->GetGameObject()), false, PanelFadeSeconds);
                         CancelAllActiveOrdersLikeTrialSwitch();
                         TrialSwitchConfirmComponents* popup = ui ? ui->trialSwitchConfirmComponents.Get() : nullptr;
                         if (popup && popup->root) AnimateClosePopup(popup->root.Get(), POPUP_CLOSE_DURATION, nullptr);
                     },
                     nullptr);
}

void UIController::CancelAllActiveOrdersLikeTrialSwitch() {
    GameWorld* world = World();
    OrdersDataModel* model = world ? world->dataModelOrders.get() : nullptr;
    if (!model || model->ActiveOrders.empty()) {
        CloseAndResetUnloadCargoPanel();
        return;
    }
    // Cancelling can change ActiveOrders, which would invalidate an iterator over it, so the loop
    // walks a copy. The copied shared pointers also keep each order alive until its own
    // cancellation is finished.
    const std::vector<std::shared_ptr<Order>> active = model->ActiveOrders;
    OrdersController* controller = world->CurrentGameManager ? world->CurrentGameManager->OrdersController() : nullptr;
    for (const auto& order : active) {
        if (!order) continue;
        // An orders controller does the whole cancellation itself. The steps below are the
        // replacement for when there is none, and must not run in addition to it.
        if (controller) {
            controller->CancelOrderAndCleanup(order);
            continue;
        }
        // The order is failed before the model turns it in, so it is not handed over as one still
        // in progress. Its view objects are destroyed before the list is cleared, because
        // afterwards there would be no way to reach them.
        order->Fail();
        for (const auto& view : order->ObjectiveViews)
            if (view) engine::Object::Destroy(&view->GetGameObject());
        order->ObjectiveViews.clear();
        model->TurnIn(order);
    }
    CloseAndResetUnloadCargoPanel();
}

// ------------------------------------------------------------------ cargo panel

bool UIController::IsActiveOrder(const Order* order) const {
    // Button callbacks hold orders by shared pointer, so an order can still exist after it has
    // been cancelled or turned in. They ask this question before acting, not just whether the
    // pointer is set.
    const GameWorld* world = World();
    return world && world->dataModelOrders && world->dataModelOrders->IsActive(order);
}

// Returns the first match in ActiveOrders, so of two orders bound for the same zone the earlier
// one is handled first. No zone, no model or no matching order gives null.
std::shared_ptr<Order> UIController::GetObjectiveDataFromZone(const TurnInOrderZoneView* zone) const {
    const GameWorld* world = World();
    if (!zone || !world || !world->dataModelOrders) return nullptr;
    // Orders name their destination by the zone's id or by its alias key.
    const std::string key = OrdersDataModel::ResolveOrderConfigDestKey(zone->ZoneId);
    for (const auto& order : world->dataModelOrders->ActiveOrders)
        if (order && (order->DestinationZoneId == zone->ZoneId || order->DestinationZoneId == key)) return order;
    return nullptr;
}

void UIController::ToggleUnloadCargoPanel() {
    UnloadCargoUIComponents* panel = ui ? ui->unloadCargoUIComponents.Get() : nullptr;
    if (!panel) return;
    engine::GameObject& object = panel->GetGameObject();
    // The state is read before the fade starts, because the fade may change the active flag. From
    // here on wasOpen decides the direction: true means this call closes the panel and stops after
    // the cleanup.
    const bool wasOpen = object.ActiveSelf();
    UIFadeUtil::Fade(GroupOf(&object), !wasOpen, PanelFadeSeconds);
    panel->ClearCargoRows();
    StopAllUnloadSingleCargoButtonPulseTweens();
    if (wasOpen) return;

    if (panel->btn_CloseWindow) {
        // Clearing before binding keeps exactly one toggle on the button. Two bindings left from
        // two openings would toggle twice on one release, closing the panel and opening it again.
        panel->btn_CloseWindow->ClearSubscriptions();
        panel->btn_CloseWindow->AddOnUp(this, &UIController::ToggleUnloadCargoPanel);
    }
    const GameWorld* world = World();
    // The cast gives null when there is no current zone or when it is of another type.
    // GetObjectiveDataFromZone then returns null and the panel opens in its no-cargo state.
    const auto* zone =
        dynamic_cast<const TurnInOrderZoneView*>(world && world->dataModelOrders ? world->dataModelOrders->currentInteractionZone.Get() : nullptr);
    const std::shared_ptr<Order> order = GetObjectiveDataFromZone(zone);
    if (!order) {
        if (panel->txt_NoCargo) panel->txt_NoCargo->SetActive(true);
        if (panel->btn_UnloadCargo) panel->btn_UnloadCargo->SetInteractable(false);
        return;
    }
    if (panel->txt_NoCargo) panel->txt_NoCargo->SetActive(false);
    if (order->ObjectiveViews.empty()) {
        if (panel->btn_UnloadCargo) panel->btn_UnloadCargo->SetInteractable(false);
        return;
    }
    for (size_t i = 0; i < order->ObjectiveViews.size(); ++i) {
        OrderObjectiveView* view = order->ObjectiveViews[i].Get();
        // Rows are matched to objectives by index, and the same index is captured below so that
        // OnUnloadRowReleased finds this row again.
        CargoUnloadElement* row = panel->GetOrCreateRow(static_cast<int>(i));
        if (!row || !view) continue;
        row->GetGameObject().SetActive(true);
        if (row->txt_CargoName) row->txt_CargoName->SetText(RLM::Translate(view->ObjectiveId));
        if (row->Icon) {
            // An objective without pictures keeps the row's own.
            if (view->Icon) row->Icon->SetSprite(view->Icon);
            // Full opacity is restored because OnUnloadRowReleased dims the icon of an unloaded
            // row, and that row may be used again.
            engine::Color c = row->Icon->GetColor();
            c.a = 1.0f;
            row->Icon->SetColor(c);
        }
        if (row->IconCargoType && view->IconCargoType) row->IconCargoType->SetSprite(view->IconCargoType);
        if (row->txt_CargoAmount) row->txt_CargoAmount->SetText("./.");
        MyButton* unload = row->btn_UnloadSingleCargo.Get();
        if (!unload) continue;
        // Each row starts disabled, unbound and still; only cargo that is Loaded or Attached is
        // switched on below. Without this a reused row could keep the callback of an earlier
        // objective.
        unload->SetInteractable(false);
        unload->ClearSubscriptions();
        StopUnloadSingleCargoButtonPulseTween(unload);
        if (view->state == ObjectiveState::Loaded || view->state == ObjectiveState::Attached) {
            unload->SetInteractable(true);
            StartUnloadSingleCargoButtonPulseTween(unload);
            // The view is held by Ref and may be gone by the time of the release, in which case
            // UnloadSingleCargo returns on null. The order is held by shared pointer and stays
            // valid for the activity check.
            engine::Ref<OrderObjectiveView> viewRef(view);
            unload->AddOnUp(ButtonCallback([this, i, viewRef, order] { OnUnloadRowReleased(i, viewRef, order); }));
        }
    }
    if (panel->btn_UnloadCargo) {
        // This is the state at opening. If objectives are still outstanding, UnloadSingleCargo
        // enables the button later, when the order reports itself ready.
        panel->btn_UnloadCargo->SetInteractable(order->readyToTurnIn());
        panel->btn_UnloadCargo->ClearSubscriptions();
        panel->btn_UnloadCargo->AddOnUp(ButtonCallback([this, order] { OnTurnInButtonReleased(order); }));
    }
}

void UIController::OnUnloadRowReleased(size_t rowIndex, engine::Ref<OrderObjectiveView> view, std::shared_ptr<Order> order) {
    UnloadCargoUIComponents* panel = ui ? ui->unloadCargoUIComponents.Get() : nullptr;
    if (!IsActiveOrder(order.get())) {
        // Cancelled or turned in while the panel stood open.
        CloseAndResetUnloadCargoPanel();
        return;
    }
    UnloadSingleCargo(view.Get());
    CargoUnloadElement* row = panel ? panel->GetOrCreateRow(static_cast<int>(rowIndex)) : nullptr;
    if (!row) return;
    if (row->btn_UnloadSingleCargo) {
        // The cargo is already unloaded, so the button is closed to a second release. The pulse is
        // stopped with it, which also puts the button's scale back.
        row->btn_UnloadSingleCargo->SetInteractable(false);
        StopUnloadSingleCargoButtonPulseTween(row->btn_UnloadSingleCargo.Get());
    }
    if (row->Icon) {
        engine::Color c = row->Icon->GetColor();
        // The alpha is multiplied, not set: an icon that the panel opened at 1.0 ends at 0.4.
        c.a *= 0.4f;
        row->Icon->SetColor(c);
    }
    if (row->txt_CargoAmount) row->txt_CargoAmount->SetText("\u2713");
}

void UIController::UnloadSingleCargo(OrderObjectiveView* view) {
    if (!view) return;
    GameWorld* world = World();
    CarView* car = CurrentCar();
    // Cargo carried in the trunk is taken out of it before its object is switched off below. Cargo
    // without a PickableObject, or a player without a car, skips this step.
    if (auto* pickable = view->GetComponent<PickableObject>(); pickable && car && car->trunkController)
        car->trunkController->RemoveItemFromTrunk(pickable);
    // Towed cargo is released through the car's attach/detach input rather than by a direct call.
    // The towing request and its blinking hint are switched off with it, each only if its owner
    // exists.
    if (dynamic_cast<TowingObjectiveView*>(view)) {
        if (car && car->carController) car->carController->input.trailerAttachDetach = true;
        if (world) world->PlayerInputs.tryTowing = false;
        if (ui && ui->toggleTowingPingPong) ui->toggleTowingPingPong->Off();
    }
    // The object is deactivated, not destroyed, because the order still refers to it in
    // ObjectiveViews.
    view->GetGameObject().SetActive(false);
    // The new state has to be stored before readyToTurnIn is asked below, so that the answer can
    // take this last objective into account.
    view->state = ObjectiveState::TurnedIn;
    const std::shared_ptr<Order> order = view->GetLinkedOrder();
    UnloadCargoUIComponents* panel = ui ? ui->unloadCargoUIComponents.Get() : nullptr;
    if (order && order->readyToTurnIn() && panel && panel->btn_UnloadCargo) panel->btn_UnloadCargo->SetInteractable(true);
}

void UIController::OnTurnInButtonReleased(std::shared_ptr<Order> order) {
    if (!IsActiveOrder(order.get())) {
        CloseAndResetUnloadCargoPanel();
        return;
    }
    OrderCompleteChoiceComponents* choice = ui ? ui->orderCompleteChoiceComponents.Get() : nullptr;
    // The choice needs both a ready order and a panel to show it on. Otherwise the request goes
    // straight to the model, and RequestOrderTurnIn drops its pending record if the order did not
    // complete.
    if (order->readyToTurnIn() && choice && choice->root)
        ShowOrderCompleteChoicePanel(order);
    else
        RequestOrderTurnIn(order);
}

// Unlike ToggleUnloadCargoPanel this has one outcome, a closed and emptied panel, so it can be
// called without knowing whether the panel is open. An already closed one is reset without a fade.
void UIController::CloseAndResetUnloadCargoPanel() {
    UnloadCargoUIComponents* panel = ui ? ui->unloadCargoUIComponents.Get() : nullptr;
    if (!panel) return;
    StopAllUnloadSingleCargoButtonPulseTweens();
    panel->ClearCargoRows();
    if (panel->btn_UnloadCargo) {
        // Besides disarming the button, this releases the order that the turn-in callback
        // captured.
        panel->btn_UnloadCargo->ClearSubscriptions();
        panel->btn_UnloadCargo->SetInteractable(false);
    }
    if (panel->btn_CloseWindow) panel->btn_CloseWindow->ClearSubscriptions();
    if (panel->txt_NoCargo) panel->txt_NoCargo->SetActive(true);
    engine::GameObject& object = panel->GetGameObject();
    if (object.ActiveSelf()) UIFadeUtil::Fade(GroupOf(&object), false, PanelFadeSeconds);
}

bool UIController::IsUnloadCargoOpenButtonActive() const {
    // ActiveInHierarchy also takes the parents into account, so a button inside a hidden panel
    // counts as inactive.
    return ui && ui->btn_OpenUnloadCargoPanel && ui->btn_OpenUnloadCargoPanel->GetGameObject().ActiveInHierarchy();
}

// ------------------------------------------------------------------ order-complete choice

void UIController::ShowOrderCompleteChoicePanel(const std::shared_ptr<Order>& order) {
    OrderCompleteChoiceComponents* choice = ui ? ui->orderCompleteChoiceComponents.Get() : nullptr;
    if (!choice || !choice->root || !order) {
        // A null order also ends up here; RequestOrderTurnIn then does no more than close the
        // cargo panel.
        RequestOrderTurnIn(order);
        return;
    }
    if (choice->txt_Reward)
        choice->txt_Reward->SetText(engine::TextFormat::Format("{0}: {1} $", RLM::Translate("ui_reward"), order->RewardAmount));
    // A closing animation may still be running on this root. It is killed before alpha, input and
    // scale are restored, or it would keep writing over the values set here.
    KillPopupTweens(choice->root.Get());
    choice->root->SetActive(true);
    if (auto* group = GroupOf(choice->root.Get())) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    choice->root->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (choice->txt_og_Reward) choice->txt_og_Reward->SetText(engine::TextFormat::Format("+{0}", order->RewardAmount));
    // The amount is widened to 64 bits before doubling. A reward of 1,500,000,000 becomes
    // 3,000,000,000, which would not fit a signed 32-bit integer.
    if (choice->txt_final_Reward)
        choice->txt_final_Reward->SetText(engine::TextFormat::Format("+{0}", static_cast<int64_t>(order->RewardAmount) * 2));
    if (choice->btn_Collect) {
        choice->btn_Collect->ClearSubscriptions();
        // The turn-in is handed over as the continuation of the close, so the choice is dismissed
        // first and the order is settled afterwards.
        choice->btn_Collect->AddOnUp(ButtonCallback([this, order] {
            CloseOrderCompleteChoicePanel([this, order] { RequestOrderTurnIn(order); });
        }));
    }
    if (choice->btn_DoubleReward) {
        choice->btn_DoubleReward->ClearSubscriptions();
        choice->btn_DoubleReward->AddOnUp(ButtonCallback([this, order] {
            AdsManager* ads = AdsManager::Instance.Get();
            // Without an ads manager the double button acts like collect: the order is turned in
            // for the plain reward.
            if (!ads) {
                CloseOrderCompleteChoicePanel([this, order] { RequestOrderTurnIn(order); });
                return;
            }
            ads->PlayReward("double_order_reward",
                            [this, order](int code) {
                                // A failed or missing advert leaves the choice open.
                                if (code != AdsManager::CODE_SUCCESS) return;
                                // The order may have been cancelled while the advert played. The
                                // request made here checks again that it is active, and otherwise
                                // only closes the cargo panel.
                                CloseOrderCompleteChoicePanel([this, order] { RequestOrderTurnInWithDoubleReward(order); });
                            },
                            1);
        }));
    }
}

void UIController::CloseOrderCompleteChoicePanel(std::function<void()> then) {
    OrderCompleteChoiceComponents* choice = ui ? ui->orderCompleteChoiceComponents.Get() : nullptr;
    // Both buttons are unbound before the animation starts, so a second tap while the panel is
    // closing cannot start another turn-in.
    if (choice && choice->btn_Collect) choice->btn_Collect->ClearSubscriptions();
    if (choice && choice->btn_DoubleReward) choice->btn_DoubleReward->ClearSubscriptions();
    AnimateClosePopup(choice && choice->root ? choice->root.Get() : nullptr, POPUP_CLOSE_DURATION, std::move(then));
}

bool UIController::ShouldShowOrderCompletePopupAfterTurnIn(int32_t levelBefore) const {
    const GameWorld* world = World();
    if (!world || !world->currentGameData) return true;
    // True while the level has not risen. Level 4 before and 4 after shows the popup; 4 before and
    // 5 after suppresses it. Without game data there is nothing to compare and the popup is shown.
    return levelBefore >= world->currentGameData->CurrentPlayerLevel;
}

void UIController::RequestOrderTurnIn(const std::shared_ptr<Order>& order) {
    GameWorld* world = World();
    // IsActiveOrder is true only when the world and its order model exist, which is why both are
    // used below without another test.
    if (!order || !IsActiveOrder(order.get())) {
        CloseAndResetUnloadCargoPanel();
        return;
    }
    // The level is read before the request because completing the order may raise it, and the
    // later comparison needs the old value.
    const int32_t levelBefore = world->currentGameData ? world->currentGameData->CurrentPlayerLevel : 0;
    // The record has to be in place before the request: OnOrderTurnedInForPanels can run inside
    // that call, and without a matching record it shows no notice.
    _pendingTurnIn = PendingTurnIn{order, levelBefore, 1};
    world->dataModelOrders->RequestTurnIn(order);
    // A turn-in that did not complete leaves nothing pending for a later one.
    if (order->State != OrderState::Completed) _pendingTurnIn.reset();
    CloseAndResetUnloadCargoPanel();
}

void UIController::RequestOrderTurnInWithDoubleReward(const std::shared_ptr<Order>& order) {
    GameWorld* world = World();
    if (!order || !IsActiveOrder(order.get())) {
        CloseAndResetUnloadCargoPanel();
        return;
    }
    const int32_t levelBefore = world->currentGameData ? world->currentGameData->CurrentPlayerLevel : 0;
    _pendingTurnIn = PendingTurnIn{order, levelBefore, 2};
    // The doubled turn-in is raised as an event, so its subscribers have to complete the order. If
    // none has done so by the time Invoke returns, the pending record is dropped. The 2 stored
    // above only reaches the popup.
    world->dataModelOrders->OnOrderTurnInWithDoubleRewardRequested.Invoke(order);
    if (order->State != OrderState::Completed) _pendingTurnIn.reset();
    CloseAndResetUnloadCargoPanel();
}

// ------------------------------------------------------------------ unload pulses

void UIController::StartUnloadSingleCargoButtonPulseTween(MyButton* button) {
    if (!button) return;
    // Stopping first keeps one sequence per button and lets the new pulse start from scale 1.0.
    // Otherwise the map entry would be overwritten while the old sequence went on running.
    StopUnloadSingleCargoButtonPulseTween(button);
    engine::Transform& transform = button->GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    ColorPingPong* pingPong = button->GetComponent<ColorPingPong>();
    if (pingPong) pingPong->SetEnabled(true);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    // Sixteen passes of 0.16 s make a lively opening of 2.56 s. The even number of yoyo passes
    // brings the scale back to 1.0, where the slower swing takes over without a jump.
    sequence.Append(engine::TransformTweens::Scale(transform, 1.12f, 0.16f)
                        .SetEase(engine::Ease::OutQuad)
                        .SetLoops(16, engine::LoopType::Yoyo));
    sequence.Append(engine::TransformTweens::Scale(transform, 1.06f, 0.7f)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Yoyo));
    // Unscaled time keeps the button pulsing while game time is slowed or stopped.
    sequence.SetUnscaledTime(true);
    // The raw address serves only as the lookup key. The Ref stored in the value tells
    // StopAllUnloadSingleCargoButtonPulseTweens whether the transform still exists.
    _unloadSingleCargoButtonTweens[&transform] = UnloadPulse{engine::Ref<engine::Transform>(&transform),
                                                             engine::Ref<ColorPingPong>(pingPong), sequence};
}

void UIController::StopUnloadSingleCargoButtonPulseTween(MyButton* button) {
    if (!button) return;
    engine::Transform& transform = button->GetTransform();
    auto it = _unloadSingleCargoButtonTweens.find(&transform);
    if (it != _unloadSingleCargoButtonTweens.end()) {
        it->second.sequence.Kill(false);
        _unloadSingleCargoButtonTweens.erase(it);
    }
    // A pulse can be stopped anywhere between 1.0 and 1.12, so the scale is set back by hand. This
    // and the colour switch-off also run when no pulse was registered, which lets callers use the
    // method to reset a row.
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (ColorPingPong* pingPong = button->GetComponent<ColorPingPong>()) pingPong->SetEnabled(false);
}

// Works from the map instead of the buttons, so it also reaches pulses whose row has already gone.
// The sequence is killed in either case, but the scale is touched only if the transform still
// exists.
void UIController::StopAllUnloadSingleCargoButtonPulseTweens() {
    for (auto& [key, pulse] : _unloadSingleCargoButtonTweens) {
        pulse.sequence.Kill(false);
        if (pulse.transform) pulse.transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    _unloadSingleCargoButtonTweens.clear();
}

} // namespace game
