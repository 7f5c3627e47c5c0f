// The HUD's order side: the one context action button of the current zone
// and the take-order panel with its offer rows, filter and switch.
#include "game/hud/UIController.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/orders/CleanCarZoneView.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/RepairCarZoneView.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/OrderUIEntry.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/ui/UIFadeUtil.h"
#include "game/vehicles/CarView.h"

#include <algorithm>
#include <map>

namespace game {

namespace {

// Shared by opening and closing of the take-order panel.
constexpr float PanelFadeSeconds = 0.25f;
const engine::Color LockedGrey{0.5f, 0.5f, 0.5f, 1.0f};
// Reward colour when there is no game config, and also for rows filled straight from the offers.
const engine::Color FallbackRewardColor{1.0f, 0.82f, 0.2f, 1.0f};

// Accepts null, and gives null as well when the object has no group, so callers need one test.
engine::ElementGroup* GroupOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::ElementGroup>() : nullptr;
}

// Without a colour the label keeps the one it has. Rows filled from the config rely on this and
// set their colours in a later step.
void SetLabel(engine::Label* label, const std::string& text, std::optional<engine::Color> color = std::nullopt) {
    if (!label) return;
    label->SetText(text);
    if (color) label->SetColor(*color);
}

} // namespace

// ------------------------------------------------------------------ context action buttons

void UIController::UpdateContextActions() {
    // Compares the current zone with the state remembered from the last call and touches a button
    // only on a change. Without that, every call would reset the button's subscriptions and image.
    GameWorld* world = World();
    OrdersDataModel* model = world ? world->dataModelOrders.get() : nullptr;
    InteractionZone* zone = model ? model->currentInteractionZone.Get() : nullptr;

    // dynamic_cast on a null zone gives null, so having no zone simply turns all five conditions
    // false.
    auto* takeZone = dynamic_cast<TakeOrderZoneView*>(zone);
    auto* unlockZone = dynamic_cast<UnlockableZoneView*>(zone);
    auto* turnInZone = dynamic_cast<TurnInOrderZoneView*>(zone);
    auto* cleanZone = dynamic_cast<CleanCarZoneView*>(zone);
    auto* repairZone = dynamic_cast<RepairCarZoneView*>(zone);

    const bool orderSelect = takeZone != nullptr;
    // Also turns false when the zone is unlocked while the player still stands in it, which takes
    // the button away without leaving the zone.
    const bool unlock = unlockZone && !unlockZone->IsUnlocked;
    const bool unload = turnInZone != nullptr;
    const bool clean = cleanZone != nullptr;
    const bool gasStation = repairZone != nullptr;

    if (orderSelect != _contextHasOrderSelect) {
        _contextHasOrderSelect = orderSelect;
        ToggleOrderSelectButton(orderSelect);
    }
    if (unlock != _contextHasUnlockZone) {
        _contextHasUnlockZone = unlock;
        ToggleUnlockZoneButton(unlock);
    }
    if (unload != _contextHasUnloadCargo) {
        _contextHasUnloadCargo = unload;
        ToggleUnloadCargoButton(unload);
    }
    // The zone itself is compared too, because each may carry its own icon: going straight from
    // one cleaning zone to another leaves the flag true but must still renew the button.
    if (clean != _contextHasClean || (clean && cleanZone != _prevCleanZone.Get())) {
        _contextHasClean = clean;
        _prevCleanZone = cleanZone;
        ToggleCleanButton(clean, cleanZone);
    }
    // Same rule as for cleaning: a different repair zone renews the button even though the flag
    // hasn't changed.
    if (gasStation != _contextHasGasStation || (gasStation && repairZone != _prevRepairZone.Get())) {
        _contextHasGasStation = gasStation;
        _prevRepairZone = repairZone;
        ToggleGasStationButton(gasStation, repairZone);
    }

    if (!zone) {
        // Leaving every zone closes the zone's panels at once, without a fade.
        if (ui && ui->unloadCargoUIComponents) {
            engine::GameObject& panel = ui->unloadCargoUIComponents->GetGameObject();
            // This branch runs on every call without a zone, so the active test keeps it from
            // switching off a closed panel again and again.
            if (panel.ActiveSelf()) panel.SetActive(false);
        }
        if (takeOrderPanelUIComponents) {
            engine::GameObject& panel = takeOrderPanelUIComponents->GetGameObject();
            if (panel.ActiveSelf()) panel.SetActive(false);
        }
    }
}

// Uses the override button if one is given, otherwise the take-order button that several actions
// share. Hiding returns early and leaves image and subscriptions as they are; they are replaced at
// the next show.
void UIController::ConfigureContextActionButton(bool show, const engine::AssetRef<engine::Sprite>& sprite,
                                                std::function<void()> clickAction, MyButton* overrideButton) {
    MyButton* button = overrideButton ? overrideButton : (ui ? ui->btn_OpenTakeOrderMenu.Get() : nullptr);
    if (!button) return;
    button->GetGameObject().SetActive(show);
    if (!show) return;
    // An empty sprite means the button keeps its present image.
    if (sprite)
        if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
    // The shared button must carry only the newest action; without clearing, one press would also
    // run the actions of zones visited earlier.
    button->ClearSubscriptions();
    if (clickAction) button->AddOnUp(ButtonCallback(std::move(clickAction)));
}

void UIController::ToggleOrderSelectButton(bool show) {
    ConfigureContextActionButton(show, ui ? ui->sprite_TakeOrder : engine::AssetRef<engine::Sprite>(),
                                 [this] { ToggleOrderSelectPage(); });
}

// The hook is looked up at the moment of the press, so it can be assigned after the button is set
// up, and an empty one makes the press do nothing.
void UIController::ToggleUnlockZoneButton(bool show) {
    ConfigureContextActionButton(show, ui ? ui->sprite_UnlockArea : engine::AssetRef<engine::Sprite>(), [this] {
        if (openUnlockZonePanel) openUnlockZonePanel();
    });
}

// Unlike the other actions this one has its own button and passes no sprite, so the button's image
// stays.
void UIController::ToggleUnloadCargoButton(bool show) {
    MyButton* button = ui ? ui->btn_OpenUnloadCargoPanel.Get() : nullptr;
    if (!button) return;
    ConfigureContextActionButton(show, engine::AssetRef<engine::Sprite>(), [this] { ToggleUnloadCargoPanel(); }, button);
    // Unloading and car interaction take turns: showing this button closes the car interaction,
    // and hiding it brings the interact button back. The else branch can use ui unchecked because
    // the button was read from it.
    if (show) {
        if (forceCloseCarInteractionUiFully) forceCloseCarInteractionUiFully();
    } else if (ui->btn_interactWithCar) {
        ui->btn_interactWithCar->GetGameObject().SetActive(true);
    }
}

// The icon is chosen in order: the zone's own, then the general take-order sprite, then none,
// which leaves the image alone. When hiding, the zone is null and the sprite goes unused.
void UIController::ToggleCleanButton(bool show, CleanCarZoneView* zone) {
    engine::AssetRef<engine::Sprite> sprite = zone && zone->ContextActionIcon ? zone->ContextActionIcon
                                              : ui ? ui->sprite_TakeOrder : engine::AssetRef<engine::Sprite>();
    ConfigureContextActionButton(show, sprite, [this] {
        if (openCleanPanel) openCleanPanel();
    });
}

// Picks its icon the same way as ToggleCleanButton, but from the repair zone.
void UIController::ToggleGasStationButton(bool show, RepairCarZoneView* zone) {
    engine::AssetRef<engine::Sprite> sprite = zone && zone->ContextActionIcon ? zone->ContextActionIcon
                                              : ui ? ui->sprite_TakeOrder : engine::AssetRef<engine::Sprite>();
    ConfigureContextActionButton(show, sprite, [this] {
        if (openGasStationPanel) openGasStationPanel();
    });
}

// ------------------------------------------------------------------ take-order panel

void UIController::InitializeTakeOrderEntries() {
    // Can be run again: the old tokens are released before new ones are taken, so each row calls
    // HandleTakeOrderClicked once per press.
    TakeOrderPanelUIComponents* panel = takeOrderPanelUIComponents;
    if (!panel) return;
    // Rows destroyed since the last run are skipped, but their tokens are still dropped by the
    // clear that follows.
    for (auto& [entry, token] : _takeOrderEntryTokens)
        if (entry) entry->OnTakeOrder.Unsubscribe(token);
    _takeOrderEntryTokens.clear();
    for (const engine::Ref<OrderUIEntry>& entry : panel->orderUIEntries) {
        if (!entry) continue;
        entry->EnsureInitialized();
        const engine::EventToken token =
            entry->OnTakeOrder.Subscribe([this](std::shared_ptr<Order> order) { HandleTakeOrderClicked(order); });
        // The row is kept beside its token because the token can only be released on the event it
        // came from.
        _takeOrderEntryTokens.emplace_back(entry, token);
    }
    InitializeTakeOrderPanelFilters();
    if (panel->btn_closePage) {
        panel->btn_closePage->ClearSubscriptions();
        panel->btn_closePage->AddOnUp(this, &UIController::ToggleOrderSelectPage);
    }
}

void UIController::InitializeTakeOrderPanelFilters() {
    TakeOrderPanelUIComponents* panel = takeOrderPanelUIComponents;
    if (!panel) return;
    if (engine::Dropdown* dropdown = panel->filterDropdown.Get()) {
        dropdown->ClearOptions();
        // The order of these options is a contract with SyncAvailableOrdersWithModel, which reads
        // the index: 0 leaves the order unsorted, 1 sorts by distance, 2 by reward. Move one and
        // the sorting must move too.
        dropdown->AddOptions({RLM::Translate("ui_filter_clear"), RLM::Translate("ui_filter_closest_orders"),
                              RLM::Translate("ui_filter_most_reward_orders")});
        // Starts on closest orders without notifying, so setting up the panel doesn't set off a
        // refill.
        dropdown->SetValueWithoutNotify(1);
        dropdown->RefreshShownValue();
        // The flag tells whether the stored token is real; on the first run there is nothing to
        // release.
        if (_filterDropdownBound) dropdown->OnValueChanged().Unsubscribe(_filterDropdownToken);
        _filterDropdownToken = dropdown->OnValueChanged().Subscribe([this](int value) { OnTakeOrderFilterDropdownChanged(value); });
        _filterDropdownBound = true;
    }
    // Reset before the label is updated, since the label and button colour are taken from this
    // flag.
    _takeOrderShowAvailableOnly = false;
    UpdateTakeOrderToggleShowAvailableLabel();
    if (panel->btn_ToggleShowAvailableOnly) {
        panel->btn_ToggleShowAvailableOnly->ClearSubscriptions();
        panel->btn_ToggleShowAvailableOnly->AddOnUp(this, &UIController::OnTakeOrderToggleShowAvailableButtonClicked);
    }
}

// Opens or closes the panel depending on whether its object is active. Opening is refused while an
// order is active, closing never is, so the player can always leave the page.
void UIController::ToggleOrderSelectPage() {
    GameWorld* world = World();
    if (world && world->IsCurrentCarTrial()) {
        // A test-drive car takes no orders: its own popup says so.
        TrialCarNoOrderPopupComponents* popup = ui ? ui->trialCarNoOrderPopupComponents.Get() : nullptr;
        if (popup && popup->root) {
            // Running tweens are stopped first, as they could overwrite the alpha and scale set
            // just below.
            KillPopupTweens(popup->root.Get());
            popup->root->SetActive(true);
            if (auto* group = GroupOf(popup->root.Get())) group->SetAlpha(1.0f);
            popup->root->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        return;
    }
    TakeOrderPanelUIComponents* panel = takeOrderPanelUIComponents;
    if (!panel) return;
    engine::GameObject& object = panel->GetGameObject();
    OrdersDataModel* model = world ? world->dataModelOrders.get() : nullptr;
    const bool anyActive = model && !model->ActiveOrders.empty();
    if (object.ActiveSelf()) {
        UIFadeUtil::Fade(GroupOf(&object), false, PanelFadeSeconds);
    } else {
        if (anyActive) {
            ShowCompleteCurrentOrderPopup();
            return;
        }
        UIFadeUtil::Fade(GroupOf(&object), true, PanelFadeSeconds);
        // Without a group there is nothing to fade, so the panel is switched on directly.
        if (!GroupOf(&object)) object.SetActive(true);
        // Each opening goes back to closest orders. It happens silently because the refill on the
        // next line reads the value anyway.
        if (panel->filterDropdown) panel->filterDropdown->SetValueWithoutNotify(1);
        SyncAvailableOrdersWithModel();
        // Remembers the version just shown, so UpdateOrdersUIIfDirty doesn't build the same rows a
        // second time.
        if (model) _lastOrdersVersion = model->Version();
    }
    // With an active order only the closing path gets this far. The rows stay visible during the
    // fade, and this keeps a second order from being taken from them.
    if (anyActive)
        for (const engine::Ref<OrderUIEntry>& entry : panel->orderUIEntries)
            if (entry && entry->btn_TakeOrder) entry->btn_TakeOrder->SetInteractable(false);
}

// Refills the open panel when the model's version differs from the one last shown. While the panel
// is closed nothing is stored, so no change is marked as shown unseen.
void UIController::UpdateOrdersUIIfDirty() {
    TakeOrderPanelUIComponents* panel = takeOrderPanelUIComponents;
    if (!panel || !panel->GetGameObject().ActiveInHierarchy()) return;
    const GameWorld* world = World();
    const OrdersDataModel* model = world ? world->dataModelOrders.get() : nullptr;
    if (!model || model->Version() == _lastOrdersVersion) return;
    _lastOrdersVersion = model->Version();
    SyncAvailableOrdersWithModel();
}

// The value is ignored because the refill reads the dropdown itself; a closed panel is left alone,
// as opening it refills it.
void UIController::OnTakeOrderFilterDropdownChanged(int32_t /*value*/) {
    if (takeOrderPanelUIComponents && takeOrderPanelUIComponents->GetGameObject().ActiveInHierarchy())
        SyncAvailableOrdersWithModel();
}

void UIController::OnTakeOrderToggleShowAvailableButtonClicked() {
    _takeOrderShowAvailableOnly = !_takeOrderShowAvailableOnly;
    // Comes after the flip, so the label and colour match the new state even when the panel is
    // closed and not refilled.
    UpdateTakeOrderToggleShowAvailableLabel();
    if (takeOrderPanelUIComponents && takeOrderPanelUIComponents->GetGameObject().ActiveInHierarchy())
        SyncAvailableOrdersWithModel();
}

// The text names what the next press will do, while the colour shows the present state: with only
// available orders listed, it offers to show all and wears the on colour.
void UIController::UpdateTakeOrderToggleShowAvailableLabel() {
    TakeOrderPanelUIComponents* panel = takeOrderPanelUIComponents;
    if (!panel) return;
    if (panel->txt_ToggleShowAvailableOnlyLabel)
        panel->txt_ToggleShowAvailableOnlyLabel->SetText(
            RLM::Translate(_takeOrderShowAvailableOnly ? "ui_orders_show_all" : "ui_orders_available_only"));
    if (panel->btn_ToggleShowAvailableOnly) {
        const GameWorld* world = World();
        const GameConfig* config = world ? world->gameConfig.get() : nullptr;
        const engine::Color on = config ? config->OrdersFilterButtonOnColor : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        const engine::Color off = config ? config->OrdersFilterButtonOffColor : engine::Color{0.7f, 0.7f, 0.7f, 1.0f};
        if (auto* image = panel->btn_ToggleShowAvailableOnly->GetComponent<engine::Image>())
            image->SetColor(_takeOrderShowAvailableOnly ? on : off);
    }
}

// Finds the turn-in zone of an order, matching either the zone's id or the key resolved from it;
// the first match wins. If none is found the default vector is returned, and the distance sort
// then measures to that point.
engine::Vector3 UIController::GetDestinationWorldPositionForConfig(const OrderConfig* config) const {
    const GameWorld* world = World();
    if (!config || config->DestinationZoneId.empty() || !world) return {};
    for (const engine::Ref<TurnInOrderZoneView>& zone : world->turnInOrderZones) {
        if (!zone) continue;
        if (zone->ZoneId == config->DestinationZoneId ||
            OrdersDataModel::ResolveOrderConfigDestKey(zone->ZoneId) == config->DestinationZoneId)
            return zone->GetTransform().Position();
    }
    return {};
}

// Rebuilds all rows from scratch. In a zone with configured orders it lists them all, marking
// those not on offer as locked; otherwise it lists just the offers. Rows left over are switched
// off.
void UIController::SyncAvailableOrdersWithModel() {
    TakeOrderPanelUIComponents* panel = takeOrderPanelUIComponents;
    GameWorld* world = World();
    OrdersDataModel* model = world ? world->dataModelOrders.get() : nullptr;
    if (!panel || !model) return;
    _displayedOrderIds.clear();
    auto* zone = dynamic_cast<TakeOrderZoneView*>(model->currentInteractionZone.Get());

    std::vector<std::shared_ptr<Order>> offers;
    OrdersController* controller =
        world->CurrentGameManager ? world->CurrentGameManager->OrdersController() : nullptr;
    // The controller is asked first, then the model for the same zone. With no take-order zone,
    // all available orders of the model are used.
    if (zone && controller)
        offers = controller->GetAvailableOrdersForZone(zone->ZoneId);
    else if (zone)
        offers = model->GetAvailableOrdersForZone(zone->ZoneId);
    else
        offers = model->AvailableOrders;

    std::map<std::string, std::shared_ptr<Order>> offerById;
    // emplace keeps the first offer if an id occurs twice. Offers without a config are left out
    // here but can still appear in the plain list below.
    for (const auto& offer : offers)
        if (offer && offer->Config) offerById.emplace(offer->OrderId, offer);

    const GameConfig* gameConfig = world->gameConfig.get();
    const engine::Color availableColor = gameConfig ? gameConfig->OrdersRewardAvailableColor : FallbackRewardColor;
    const engine::Color lockedColor =
        gameConfig ? gameConfig->OrdersRewardLockedColor : engine::Color{0.55f, 0.5f, 0.4f, 1.0f};
    const auto& rows = panel->orderUIEntries;
    size_t filled = 0;
    // Hands out rows in order and passes over empty slots. With slots A, empty, B, it returns A,
    // then B with filled at 3, then null. The clean-up at the end starts from filled.
    auto nextRow = [&]() -> OrderUIEntry* {
        while (filled < rows.size()) {
            OrderUIEntry* row = rows[filled++].Get();
            if (row) return row;
        }
        return nullptr;
    };
    const std::string takeLabel = RLM::Translate("ui_take_order");

    bool filledFromConfig = false;
    if (model->config && zone && !zone->ZoneId.empty()) {
        const std::string sourceKey = OrdersDataModel::ResolveOrderConfigSourceKey(zone->ZoneId);
        std::vector<std::shared_ptr<OrderConfig>> candidates;
        for (const auto& config : model->config->Orders)
            if (config && config->SourceZoneId == sourceKey) candidates.push_back(config);
        if (!candidates.empty()) {
            // Can empty the list. The config branch is then skipped and the rows are filled
            // directly from the offers.
            if (_takeOrderShowAvailableOnly)
                std::erase_if(candidates, [&](const auto& config) { return !offerById.count(config->OrderId); });
            // A panel without a dropdown behaves as if closest orders were chosen.
            const int32_t filter = panel->filterDropdown ? panel->filterDropdown->Value() : 1;
            if (filter == 1) {
                const CarView* car = CurrentCar();
                const engine::Vector3 from = car ? car->GetTransform().Position() : engine::Vector3{};
                // Distances are worked out once per order and not in each comparison, since every
                // lookup walks the turn-in zones. Squared values sort the same way as real ones: 3
                // and 4 become 9 and 16.
                std::vector<std::pair<float, std::shared_ptr<OrderConfig>>> keyed;
                for (const auto& config : candidates)
                    keyed.emplace_back((GetDestinationWorldPositionForConfig(config.get()) - from).SqrMagnitude(), config);
                // Only the distance is compared, and the stable sort keeps equally distant orders
                // in config order.
                std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
                for (size_t i = 0; i < keyed.size(); ++i) candidates[i] = keyed[i].second;
            } else if (filter == 2) {
                // Highest reward first, ties in config order: 300, 500, 500 becomes 500, 500, 300
                // with the two 500s unswapped.
                std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
                    return (a ? a->RewardAmount : 0) > (b ? b->RewardAmount : 0);
                });
            }
            if (!candidates.empty()) {
                filledFromConfig = true;
                for (const auto& config : candidates) {
                    // Tested before a row is fetched, so an order without an id doesn't use one
                    // up.
                    if (config->OrderId.empty()) continue;
                    OrderUIEntry* row = nextRow();
                    // When the rows run out the rest is dropped. As sorting came first, the ones
                    // lost are the farthest or the lowest paid, depending on the filter.
                    if (!row) break;
                    row->GetGameObject().SetActive(true);
                    const std::string reward = engine::TextFormat::Format("{0} $", config->RewardAmount);
                    SetLabel(row->name.Get(), RLM::Translate(config->OrderId));
                    SetLabel(row->rewardLabel.Get(), takeLabel);
                    SetLabel(row->rewardValueText.Get(), reward);
                    SetLabel(row->rewardAmount.Get(), reward);
                    if (row->icon && config->Icon) row->icon->SetSprite(config->Icon);
                    const auto found = offerById.find(config->OrderId);
                    // An order that isn't on offer gets a null link, and this link alone decides
                    // below whether the row looks and acts available.
                    row->LinkedOrder = found != offerById.end() ? found->second : nullptr;
                    const bool available = row->LinkedOrder != nullptr;
                    const engine::Color textColor = available ? engine::Color::White() : LockedGrey;
                    // The casts give labels and image one common type, which the braced list
                    // needs.
                    for (engine::Graphic* g : {static_cast<engine::Graphic*>(row->name.Get()),
                                               static_cast<engine::Graphic*>(row->rewardLabel.Get()),
                                               static_cast<engine::Graphic*>(row->icon.Get())})
                        if (g) g->SetColor(textColor);
                    for (engine::Label* l : {row->rewardValueText.Get(), row->rewardAmount.Get()})
                        if (l) l->SetColor(available ? availableColor : lockedColor);
                    // Rows are reused between refills, so this must be written for both states; a
                    // row locked earlier would otherwise stay locked.
                    if (row->btn_TakeOrder) row->btn_TakeOrder->SetInteractable(available);
                    if (row->lockedHint) {
                        std::string hint;
                        if (!available) {
                            std::string destination;
                            if (!config->DestinationZoneId.empty()) {
                                destination = RLM::Translate(config->DestinationZoneId);
                                // If the translation comes back empty the raw zone id is shown, so
                                // the hint still names a destination.
                                if (destination.empty()) destination = config->DestinationZoneId;
                            }
                            hint = RLM::Translate("ui_requied") + ": \n " + destination;
                        }
                        // An available row gets an empty hint and has it switched off, clearing
                        // what an earlier locked order left there.
                        row->lockedHint->SetText(hint);
                        row->lockedHint->GetGameObject().SetActive(!available);
                    }
                }
            }
        }
    }

    // Used with no zone, no config, no configured orders for this zone, or none left after the
    // available-only switch. The dropdown's sorting doesn't apply here.
    if (!filledFromConfig) {
        for (const auto& offer : offers) {
            if (!offer || offer->State != OrderState::Available) continue;
            // insert reports false for an id already shown, so a repeated offer takes no second
            // row. The set was cleared at the start of this refill.
            if (!_displayedOrderIds.insert(offer->OrderId).second) continue;
            OrderUIEntry* row = nextRow();
            if (!row) break;
            row->GetGameObject().SetActive(true);
            const std::string reward = engine::TextFormat::Format("{0} $", offer->RewardAmount);
            SetLabel(row->name.Get(), RLM::Translate(offer->OrderId), engine::Color::White());
            SetLabel(row->rewardLabel.Get(), takeLabel, engine::Color::White());
            SetLabel(row->rewardValueText.Get(), reward, FallbackRewardColor);
            SetLabel(row->rewardAmount.Get(), reward, FallbackRewardColor);
            if (row->icon) {
                row->icon->SetColor(engine::Color::White());
                if (offer->Config && offer->Config->Icon) row->icon->SetSprite(offer->Config->Icon);
            }
            row->LinkedOrder = offer;
            if (row->btn_TakeOrder) row->btn_TakeOrder->SetInteractable(true);
            if (row->lockedHint) {
                // Undoes a hint left by a locked order that used this row in an earlier refill.
                row->lockedHint->SetText("");
                row->lockedHint->GetGameObject().SetActive(false);
            }
        }
    }

    // Everything from filled on is unused this time. The link is cleared as well, so a hidden row
    // doesn't hold on to an old order.
    for (size_t i = filled; i < rows.size(); ++i)
        if (OrderUIEntry* row = rows[i].Get()) {
            row->LinkedOrder = nullptr;
            row->GetGameObject().SetActive(false);
        }
}

void UIController::HandleTakeOrderClicked(const std::shared_ptr<Order>& order) {
    GameWorld* world = World();
    if (!order || !world || !world->dataModelOrders) return;
    // Checked again at the press, because an order may have become active after the rows were
    // filled.
    if (!world->dataModelOrders->ActiveOrders.empty()) {
        ShowCompleteCurrentOrderPopup();
        return;
    }
    // The orders controller takes or refuses it; the picked-up sound follows
    // the order's own picked-up event, so a refusal makes none.
    world->dataModelOrders->RequestOrder(order);
    // Closes the page, since the press came from a row on the open panel. It does so whether or
    // not the order was accepted.
    ToggleOrderSelectPage();
}

} // namespace game
