/*
 * Drives one pool of clickable icons for three kinds of selection: cars to enter, cars for fuel
 * transfer and rope points. A start method or a winch event fills _targets, and pool slot i then
 * shows _targets[i] with a button callback bound to it. Clicks reach OnIconClicked, or
 * OnCrossClicked for points that are connected or selected. OnCrossClicked only queues its work,
 * so UpdateIcons has to be called regularly to run the queue and rebuild the icons.
 * _connectedPoints outlives a closed selection, which lets its crosses come back.
 */
#include "game/interaction/CarInteractionOverlayController.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameWorld.h"
#include "game/interaction/CarInteractionComponents.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/player/PlayerController.h"
#include "game/ui/OverlayIconsComponents.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarView.h"
#include "game/winch/WinchController.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

const char* ModeName(CarInteractionOverlayController::OverlayMode mode) {
    switch (mode) {
    case CarInteractionOverlayController::OverlayMode::None: return "None";
    case CarInteractionOverlayController::OverlayMode::FuelTransfer: return "FuelTransfer";
    case CarInteractionOverlayController::OverlayMode::CarEnter: return "CarEnter";
    case CarInteractionOverlayController::OverlayMode::RopeAttachment: return "RopeAttachment";
    }
    return "None";
}

// Compares by pointer. A null target is never found, so an entry whose object is gone cannot match
// a null argument.
bool Contains(const std::vector<engine::Ref<engine::Transform>>& set, const engine::Transform* t) {
    if (!t) return false;
    for (const auto& entry : set)
        if (entry.Get() == t) return true;
    return false;
}

// Keeps insertion order, which matters because the position in a target list decides which pool
// icon a point gets.
void AddUnique(std::vector<engine::Ref<engine::Transform>>& set, engine::Transform* t) {
    if (t && !Contains(set, t)) set.push_back(t);
}

// Gives null for a null car, for a car without a winch and for a controller of another type, so
// callers need just one test.
WinchController* WinchOf(const CarView* car) {
    return car ? dynamic_cast<WinchController*>(car->GetWinchController()) : nullptr;
}

} // namespace

CarInteractionOverlayController::CarInteractionOverlayController(OverlayIconsComponents* overlayIcons,
                                                                 CarInteractionComponents* interactionUI,
                                                                 GameWorld* gameWorld)
    : _overlayIcons(overlayIcons), _interactionUI(interactionUI), _gameWorld(gameWorld) {
    // These settings are copied once, and without a config the members keep their initial values.
    // Colours and sprites are instead read through Config() each time icons are drawn.
    if (const GameConfig* config = Config()) {
        _interactionRange = config->minDistForCarInteractions;
        _fuelTransferRate = config->fuelTransferRate;
        _iconConfig = config->winchIconConfig;
        _winchIconConfigForNonCar = config->winchIconConfigForNonCar;
    }
}

// The winch subscriptions capture this, so they must be gone before the object is.
CarInteractionOverlayController::~CarInteractionOverlayController() { UnfollowWinchEvents(); }

// The raw winch pointer is compared with the owner's current winch and never dereferenced here. A
// pointer left over from a vanished or changed car therefore yields null, and callers should go
// through this method instead of using _winchController directly.
WinchController* CarInteractionOverlayController::Followed() const {
    if (!_winchController || !_winchOwner || WinchOf(_winchOwner.Get()) != _winchController) return nullptr;
    return _winchController;
}

void CarInteractionOverlayController::DebugLog(const std::string& message) const {
    if (_enableDebugLogs) engine::Log::Info("[CarInteractionOverlay] " + message);
}

const GameConfig* CarInteractionOverlayController::Config() const {
    return _gameWorld ? _gameWorld->gameConfig.get() : nullptr;
}

// --- shared tests ---

engine::Vector3 CarInteractionOverlayController::InteractorPosition() const {
    if (!_gameWorld) return engine::Vector3();
    // An inactive player object is passed over and the current car stands in for it. With neither,
    // the result is a default vector.
    if (PlayerController* player = _gameWorld->Player.Get(); player && player->GetGameObject().ActiveInHierarchy())
        return player->GetTransform().Position();
    if (CarView* car = _gameWorld->currentCarView.Get()) return car->GetTransform().Position();
    return engine::Vector3();
}

bool CarInteractionOverlayController::IsPlayerInside() const {
    CarView* car = _gameWorld ? _gameWorld->currentCarView.Get() : nullptr;
    return car && car->isPlayerInside;
}

// This is not the negation of IsPlayerInside: with no current car both return false.
bool CarInteractionOverlayController::IsOnFoot() const {
    CarView* car = _gameWorld ? _gameWorld->currentCarView.Get() : nullptr;
    return car && !car->isPlayerInside;
}

// Without game data the answer is false, which means that no tutorial filtering takes place.
bool CarInteractionOverlayController::TutorialFilterApplies() const {
    return _gameWorld && _gameWorld->currentGameData && !_gameWorld->currentGameData->TutorialPassed;
}

bool CarInteractionOverlayController::IsUnderAnyCar(const engine::Transform* target) const {
    if (!target || !_gameWorld) return false;
    for (const auto& car : _gameWorld->allCarViews)
        if (car && target->IsChildOf(car->GetTransform())) return true;
    return false;
}

bool CarInteractionOverlayController::IsCarAttachmentPoint(const engine::Transform* target) const {
    return target && target->GetGameObject().GetComponent<CarCraneView>() && IsUnderAnyCar(target);
}

// Outside rope mode only connected points are limited by distance, so an ordinary car icon gets
// false here. For the rest, being inside the car blocks, and so does having no followed winch to
// judge the range. A null target counts as blocked.
bool CarInteractionOverlayController::IsWinchIconActionBlockedByDistance(const engine::Transform* target) const {
    if (!target) return true;
    if (_currentMode != OverlayMode::RopeAttachment && !IsConnectedPoint(target)) return false;
    if (IsPlayerInside()) return true;
    return !(Followed() && Followed()->IsTargetInOnFootInteractRange(target));
}

// Measures from the current car, not from the player, and leaves that car out. The limit is
// exclusive: with a range of 5, a car at 4.9 is listed and one at exactly 5 is not.
std::vector<CarView*> CarInteractionOverlayController::NearbyCars() const {
    std::vector<CarView*> cars;
    CarView* current = _gameWorld ? _gameWorld->currentCarView.Get() : nullptr;
    if (!current) return cars;
    engine::Vector3 origin = current->GetTransform().Position();
    for (const auto& ref : _gameWorld->allCarViews) {
        CarView* car = ref.Get();
        if (!car || car == current) continue;
        if (engine::Vector3::Distance(origin, car->GetTransform().Position()) < _interactionRange) cars.push_back(car);
    }
    return cars;
}

// Null covers a missing component, an index past the end and an empty slot, so loops skip such a
// slot and keep icon i paired with target i.
OrderObjectiveOverlayIcon* CarInteractionOverlayController::PoolIcon(size_t index) const {
    if (!_overlayIcons || index >= _overlayIcons->ClickableIcons.size()) return nullptr;
    return _overlayIcons->ClickableIcons[index].Get();
}

size_t CarInteractionOverlayController::PoolSize() const {
    return _overlayIcons ? _overlayIcons->ClickableIcons.size() : 0;
}

void CarInteractionOverlayController::DeactivateAllIcons() {
    for (size_t i = 0; i < PoolSize(); ++i)
        if (OrderObjectiveOverlayIcon* icon = PoolIcon(i)) icon->GetGameObject().SetActive(false);
}

// Pool icons are reused across modes. A callback left on a button would run next to the one added
// for the new target.
void CarInteractionOverlayController::ClearAllButtonSubscriptions() {
    for (size_t i = 0; i < PoolSize(); ++i)
        if (OrderObjectiveOverlayIcon* icon = PoolIcon(i); icon && icon->button) icon->button->ClearSubscriptions();
}

void CarInteractionOverlayController::SetIconColor(OrderObjectiveOverlayIcon& icon, const engine::Transform* target,
                                                   engine::Color color) {
    if (!icon.icon) return;
    // A flashing guide that pulses the icon picture itself keeps its colours.
    if (Contains(_ropePingPongTargets, target)) {
        ColorPingPong* ping = icon.undercoatPingPong.Get();
        if (ping && ping->IsEnabled() && ping->targetImage.Get() == icon.icon.Get()) return;
    }
    icon.icon->SetColor(color);
}

// Finished tweens are dropped on each call, which keeps the list from growing. What remains is
// what Dispose has to kill.
void CarInteractionOverlayController::RegisterTween(engine::Tween tween) {
    _activeTweens.erase(std::remove_if(_activeTweens.begin(), _activeTweens.end(),
                                       [](const engine::Tween& t) { return !t.IsActive(); }),
                        _activeTweens.end());
    _activeTweens.push_back(tween);
}

// --- car selections ---

void CarInteractionOverlayController::StartFuelTransferSelection() {
    // Starting the mode that is already open closes it, so one button can act as a toggle.
    if (_currentMode == OverlayMode::FuelTransfer) {
        HideOverlay();
        return;
    }
    const GameConfig* config = Config();
    StartCarSelection(OverlayMode::FuelTransfer, NearbyCars(),
                      config ? config->transferFuelIcon : engine::AssetRef<engine::Sprite>(),
                      config ? config->fuelIconVerticalOffset : 1.5f);
}

void CarInteractionOverlayController::StartCarEnterSelection() {
    if (_currentMode == OverlayMode::CarEnter) {
        HideOverlay();
        return;
    }
    const GameConfig* config = Config();
    StartCarSelection(OverlayMode::CarEnter, NearbyCars(),
                      config ? config->enterCarIcon : engine::AssetRef<engine::Sprite>(),
                      config ? config->enterIconVerticalOffset : 1.5f);
}

void CarInteractionOverlayController::StartCarSelection(OverlayMode mode, const std::vector<CarView*>& cars,
                                                        const engine::AssetRef<engine::Sprite>& sprite, float lift) {
    // Closing first clears the previous mode and raises OnSelectionEnded. Listeners thus see Ended
    // and then Started on a switch, and Ended alone when there are no cars.
    HideOverlay();
    if (cars.empty()) {
        DebugLog(engine::TextFormat::Format("No targets for mode {0}, selection aborted.", ModeName(mode)));
        return;
    }
    ClearAllButtonSubscriptions();
    _targets.clear();
    for (CarView* car : cars) _targets.push_back(&car->GetTransform());
    _currentMode = mode;
    _currentVerticalOffset = lift;

    const GameConfig* config = Config();
    engine::Color color = mode == OverlayMode::FuelTransfer ? (config ? config->fuelOverlayColor : engine::Color(0, 1, 1, 1))
                                                            : (config ? config->enterOverlayColor : engine::Color(0, 1, 0, 1));
    // Stops at the shorter of the two lists: with 6 cars and 4 pool icons, the last 2 cars get no
    // icon although they stay in _targets.
    for (size_t i = 0; i < _targets.size() && i < PoolSize(); ++i) {
        OrderObjectiveOverlayIcon* icon = PoolIcon(i);
        if (!icon) continue;
        icon->GetGameObject().SetActive(true);
        if (icon->icon) icon->icon->SetSprite(sprite);
        SetIconColor(*icon, _targets[i].Get(), color);
        if (icon->button) {
            // The callback holds a Ref instead of a raw pointer because the car may be gone by the
            // time of the click. OnIconClicked accepts the null that results.
            engine::Ref<engine::Transform> target = _targets[i];
            icon->button->AddOnUp(ButtonCallback([this, target] { OnIconClicked(target.Get()); }));
            icon->button->SetInteractable(true);
        }
    }
    if (OnSelectionStarted.Count() > 0) OnSelectionStarted.Invoke(mode);
    DebugLog(engine::TextFormat::Format("Started selection mode: {0} with {1} targets.", ModeName(mode), _targets.size()));
}

void CarInteractionOverlayController::OnIconClicked(engine::Transform* target) {
    DebugLog(engine::TextFormat::Format("Icon clicked: {0} in mode {1}", target ? target->GetGameObject().GetName() : "",
                                        ModeName(_currentMode)));
    switch (_currentMode) {
    case OverlayMode::RopeAttachment:
        // Runs before the distance test, so clicking a forced point resets the guide even when the
        // click itself is then refused.
        if (Contains(_forcedVisibleRopeTargets, target)) SetRopeTargetsPingPong({}, false);
        if (IsWinchIconActionBlockedByDistance(target)) return;
        if (Followed()) Followed()->OnIconClicked(target);
        break;
    case OverlayMode::CarEnter:
        if (CarView* car = target ? target->GetGameObject().GetComponent<CarView>() : nullptr) {
            if (OnCarSelectedForEnter.Count() > 0) OnCarSelectedForEnter.Invoke(car);
            // The overlay stays up for another 0.25 seconds after the choice. Unscaled time lets
            // it close even while game time is stopped, and registering the sequence allows
            // Dispose to kill it before its captured this goes stale.
            engine::Sequence close = engine::Tweens::CreateSequence();
            close.AppendInterval(0.25f).AppendCallback([this] { HideOverlay(); });
            close.SetUnscaledTime(true);
            RegisterTween(close);
        }
        break;
    case OverlayMode::FuelTransfer:
        // Unlike the enter case, this one leaves the overlay and its mode open after the event.
        if (CarView* car = target ? target->GetGameObject().GetComponent<CarView>() : nullptr)
            if (OnCarSelectedForFuelTransfer.Count() > 0) OnCarSelectedForFuelTransfer.Invoke(car);
        break;
    case OverlayMode::None: break;
    }
}

// --- rope selection ---

void CarInteractionOverlayController::StartRopeAttachmentSelection() {
    StartRopeAttachmentSelectionForCar(_gameWorld ? _gameWorld->currentCarView.Get() : nullptr);
}

void CarInteractionOverlayController::StartRopeAttachmentSelectionForCar(CarView* owner) {
    WinchController* winch = WinchOf(owner);
    if (!winch) {
        DebugLog("Cannot start rope attachment: no winch controller on current car.");
        return;
    }
    if (owner->isPlayerInside) {
        DebugLog("Cannot start rope attachment while inside vehicle.");
        return;
    }
    // A second call during a running rope selection cancels it. This is tested before the
    // subscriptions are renewed below.
    if (_currentMode == OverlayMode::RopeAttachment && Followed()) {
        winch->CancelSelection();
        HideOverlay();
        return;
    }
    // The old subscriptions are released while _winchOwner still names the old car, since
    // UnfollowWinchEvents checks the winch against that owner. The new owner has to be set before
    // a selection starts, because the handlers rely on Followed(), which needs both winch and
    // owner.
    UnfollowWinchEvents();
    FollowWinch(winch);
    _winchOwner = owner;

    if (winch->HasActiveConnections())
        ShowPersistentRopeConnections();
    else if (winch->IsCarryingWinchInHands())
        winch->StartOnFootAttachSelection();
    else
        winch->StartOnFootPickupSelection();

    // Set after the branches because ShowPersistentRopeConnections switches the mode to None. Set
    // any earlier, it would be overwritten.
    _currentMode = OverlayMode::RopeAttachment;
    if (OnSelectionStarted.Count() > 0) OnSelectionStarted.Invoke(OverlayMode::RopeAttachment);
    DebugLog("Started rope attachment selection.");
}

// The order of these four subscriptions is fixed: UnfollowWinchEvents matches tokens to events by
// index. The caller sets _winchOwner itself.
void CarInteractionOverlayController::FollowWinch(WinchController* winch) {
    _winchController = winch;
    if (!winch) return;
    _winchTokens.push_back(winch->OnTargetsUpdated.Subscribe(
        [this](WinchState state, const Transforms& targets) { HandleWinchTargetsUpdated(state, targets); }));
    _winchTokens.push_back(winch->OnSelectionCancelled.Subscribe([this] { HideOverlay(); }));
    _winchTokens.push_back(winch->OnRopeAttached.Subscribe([this] { HandleRopeAttached(); }));
    _winchTokens.push_back(winch->OnWinchPickedUp.Subscribe([this] { HandleWinchPickedUp(); }));
}

void CarInteractionOverlayController::UnfollowWinchEvents() {
    // The winch goes with its car: only a live owner's winch is touched.
    if (_winchController && _winchOwner && WinchOf(_winchOwner.Get()) == _winchController &&
        _winchTokens.size() == 4) {
        _winchController->OnTargetsUpdated.Unsubscribe(_winchTokens[0]);
        _winchController->OnSelectionCancelled.Unsubscribe(_winchTokens[1]);
        _winchController->OnRopeAttached.Unsubscribe(_winchTokens[2]);
        _winchController->OnWinchPickedUp.Unsubscribe(_winchTokens[3]);
    }
    // Tokens are dropped even when the winch could not be reached, so a repeated call does
    // nothing. _winchController stays set, and Followed() can go on returning the winch for
    // distance tests.
    _winchTokens.clear();
}

void CarInteractionOverlayController::HandleWinchTargetsUpdated(WinchState state, const Transforms& targets) {
    // Rebuilt on each update. The first point counts as selected only while the second is being
    // chosen, which gives it a cross that cancels the selection.
    _selectedPoints.clear();
    if (state == WinchState::SelectingSecondPoint && Followed() && Followed()->FirstPoint())
        _selectedPoints.push_back(Followed()->FirstPoint());
    if (state == WinchState::SelectingFirstPoint || state == WinchState::SelectingSecondPoint) {
        if (!targets.empty()) {
            UpdateIconsState(targets, state);
            return;
        }
        // No targets during a selection normally closes the overlay. Forced points keep it open,
        // and UpdateIconsState then adds them itself.
        if (_forcedVisibleRopeTargets.empty()) {
            HideOverlay();
            return;
        }
    }
    UpdateIconsState(targets, state);
}

bool CarInteractionOverlayController::PassesTutorialFilters(const engine::Transform* target,
                                                            bool useForcedFilter) const {
    // Once the tutorial is passed, every target gets through. Until then a target must be in each
    // guide set that is not empty and must also sit on a car with a CarCraneView. An empty set
    // restricts nothing.
    if (!TutorialFilterApplies()) return true;
    if (useForcedFilter && !_forcedVisibleRopeTargets.empty() && !Contains(_forcedVisibleRopeTargets, target))
        return false;
    if (!_ropePingPongTargets.empty() && !Contains(_ropePingPongTargets, target)) return false;
    return IsCarAttachmentPoint(target);
}

// The pointer refers into the config and is meant for immediate use. Null, for a missing config or
// a state without a picture, makes the caller set an empty sprite.
const engine::AssetRef<engine::Sprite>* CarInteractionOverlayController::SpriteForWinchState(WinchState state) const {
    const GameConfig* config = Config();
    if (!config) return nullptr;
    switch (state) {
    case WinchState::SelectingFirstPoint:
    case WinchState::CarryingWinch:
    case WinchState::OnFootSelectingAttach: return &config->ropeIcon;
    case WinchState::SelectingSecondPoint:
    case WinchState::OnFootSelectingPickup: return &config->winchPointIcon;
    case WinchState::Active: return &config->crossIcon;
    default: return nullptr;
    }
}

void CarInteractionOverlayController::UpdateIconsState(const Transforms& targets, WinchState state) {
    DeactivateAllIcons();
    // The order sets priority when the pool is short: connected points, then the selected one,
    // free targets and forced points. With 4 icons, 2 connected points and 3 free targets, the
    // third free target has no icon.
    std::vector<engine::Ref<engine::Transform>> list;
    for (const auto& point : _connectedPoints)
        if (point && PassesTutorialFilters(point.Get(), true)) AddUnique(list, point.Get());
    for (const auto& point : _selectedPoints)
        if (point && !Contains(list, point.Get()) && PassesTutorialFilters(point.Get(), true))
            list.push_back(point);
    for (engine::Transform* target : targets)
        if (target && !IsConnectedPoint(target) && !IsSelectedPoint(target) && PassesTutorialFilters(target, true))
            AddUnique(list, target);
    // The forced filter is off here, as these points come from that very set. The other tutorial
    // filters still apply.
    for (const auto& forced : _forcedVisibleRopeTargets)
        if (forced && !Contains(list, forced.Get()) && PassesTutorialFilters(forced.Get(), false))
            list.push_back(forced);
    _targets = std::move(list);
    // Needs the final _targets, and comes before the loop because SetIconColor leaves an icon
    // alone if a pulse is already running on it.
    ApplyRopePingPongVisuals();

    const GameConfig* config = Config();
    engine::Color color = config ? config->ropeOverlayColor : engine::Color(1, 235.0f / 255, 4.0f / 255, 1);
    const engine::AssetRef<engine::Sprite>* stateSprite = SpriteForWinchState(state);
    for (size_t i = 0; i < _targets.size() && i < PoolSize(); ++i) {
        OrderObjectiveOverlayIcon* icon = PoolIcon(i);
        if (!icon) continue;
        engine::Ref<engine::Transform> target = _targets[i];
        icon->GetGameObject().SetActive(true);
        if (icon->button) icon->button->ClearSubscriptions();
        SetIconColor(*icon, target.Get(), color);
        // A cross undoes something, so such points get OnCrossClicked, while the others continue
        // the selection through OnIconClicked.
        bool cross = IsConnectedPoint(target.Get()) || IsSelectedPoint(target.Get());
        if (icon->icon) {
            if (cross)
                icon->icon->SetSprite(config ? config->crossIcon : engine::AssetRef<engine::Sprite>());
            else
                icon->icon->SetSprite(stateSprite ? *stateSprite : engine::AssetRef<engine::Sprite>());
        }
        if (icon->button) {
            if (cross)
                icon->button->AddOnUp(ButtonCallback([this, target] { OnCrossClicked(target.Get()); }));
            else
                icon->button->AddOnUp(ButtonCallback([this, target] { OnIconClicked(target.Get()); }));
            icon->button->SetInteractable(!IsWinchIconActionBlockedByDistance(target.Get()));
        }
    }
}

// Replaces the set with the first element of each connection of this one winch. A point shared by
// two connections is entered once.
void CarInteractionOverlayController::CollectConnectedPoints(WinchController* winch) {
    _connectedPoints.clear();
    if (!winch) return;
    for (const auto& pair : winch->GetConnections()) AddUnique(_connectedPoints, pair.first);
}

bool CarInteractionOverlayController::IsConnectedPoint(const engine::Transform* target) const {
    return Contains(_connectedPoints, target);
}

bool CarInteractionOverlayController::IsSelectedPoint(const engine::Transform* target) const {
    return Contains(_selectedPoints, target);
}

void CarInteractionOverlayController::HandleRopeAttached() {
    if (!Followed()) return;
    CollectConnectedPoints(Followed());
    // The mode returns to None because the selection is complete, yet the connected points remain
    // and keep their crosses on foot. With the player inside or no current car, all icons go dark
    // instead.
    _currentMode = OverlayMode::None;
    _currentVerticalOffset = _iconConfig.verticalOffset;
    if (!_gameWorld || !_gameWorld->currentCarView || IsPlayerInside())
        DeactivateAllIcons();
    else
        RefreshOverlayPersistent();
    DebugLog("Rope attached, persistent crosses shown.");
    if (OnRopeAttachedComplete.Count() > 0) OnRopeAttachedComplete.Invoke();
    if (OnSelectionEnded.Count() > 0) OnSelectionEnded.Invoke();
}

void CarInteractionOverlayController::HandleWinchPickedUp() {
    if (OnWinchPickedUp.Count() > 0) OnWinchPickedUp.Invoke();
    if (OnWinchFirstEndAnchoredOnOwnerCar.Count() > 0) OnWinchFirstEndAnchoredOnOwnerCar.Invoke();
}

bool CarInteractionOverlayController::ShowPersistentRopeConnections() {
    if (!_gameWorld || IsPlayerInside()) return false;
    // Follows the current car's winch only if none is followed yet. False tells the caller that
    // nothing was drawn: the player is inside, there is no winch or it has no connections.
    if (!Followed()) {
        CarView* car = _gameWorld->currentCarView.Get();
        WinchController* winch = WinchOf(car);
        if (!winch) return false;
        FollowWinch(winch);
        _winchOwner = car;
    }
    CollectConnectedPoints(Followed());
    if (_connectedPoints.empty()) return false;
    _currentMode = OverlayMode::None;
    _currentVerticalOffset = _iconConfig.verticalOffset;
    RefreshOverlayPersistent();
    return true;
}

void CarInteractionOverlayController::RefreshOverlayPersistent() {
    DeactivateAllIcons();
    // Returns before _targets is touched, so with the player inside the icons go off but the old
    // target list stays.
    if (IsPlayerInside()) return;
    _targets.clear();
    for (const auto& point : _connectedPoints)
        if (point && PassesTutorialFilters(point.Get(), true)) _targets.push_back(point);
    ApplyRopePingPongVisuals();
    _currentVerticalOffset = _iconConfig.verticalOffset;
    const GameConfig* config = Config();
    engine::Color color = config ? config->ropeOverlayColor : engine::Color(1, 235.0f / 255, 4.0f / 255, 1);
    for (size_t i = 0; i < _targets.size() && i < PoolSize(); ++i) {
        OrderObjectiveOverlayIcon* icon = PoolIcon(i);
        if (!icon) continue;
        engine::Ref<engine::Transform> target = _targets[i];
        icon->GetGameObject().SetActive(true);
        if (icon->icon) icon->icon->SetSprite(config ? config->crossIcon : engine::AssetRef<engine::Sprite>());
        SetIconColor(*icon, target.Get(), color);
        if (icon->button) {
            icon->button->ClearSubscriptions();
            icon->button->AddOnUp(ButtonCallback([this, target] { OnCrossClicked(target.Get()); }));
            icon->button->SetInteractable(!IsWinchIconActionBlockedByDistance(target.Get()));
        }
        RefreshLengthLabel(*icon, target.Get());
    }
}

void CarInteractionOverlayController::ResyncPersistentWinchConnections() {
    // Gathers points from the winches of all cars, not just the followed one. The icons are not
    // redrawn here: the flag leaves that to the next UpdateIcons pass.
    _connectedPoints.clear();
    if (_gameWorld)
        for (const auto& car : _gameWorld->allCarViews)
            if (WinchController* winch = WinchOf(car.Get()); winch && winch->HasActiveConnections())
                for (const auto& pair : winch->GetConnections()) AddUnique(_connectedPoints, pair.first);
    _needsOverlayRebuild = true;
}

// A cross may belong to another car's winch after a resync, so the owner of the point is looked up
// again instead of assumed.
WinchController* CarInteractionOverlayController::FindWinchForConnectionPoint(const engine::Transform* point) const {
    if (!point || !_gameWorld) return nullptr;
    for (const auto& car : _gameWorld->allCarViews) {
        WinchController* winch = WinchOf(car.Get());
        if (!winch || !winch->HasActiveConnections()) continue;
        for (const auto& pair : winch->GetConnections())
            if (pair.first == point) return winch;
    }
    return nullptr;
}

void CarInteractionOverlayController::OnCrossClicked(engine::Transform* target) {
    // Range is checked at the moment of the click, not again when the queued action runs.
    if (IsWinchIconActionBlockedByDistance(target)) return;
    engine::Ref<engine::Transform> ref = target;
    // The rope set never changes inside a button callback: the step runs it.
    _deferredActions.push_back([this, ref] {
        engine::Transform* point = ref.Get();
        if (!point) return;
        WinchController* winch = FindWinchForConnectionPoint(point);
        if (!winch) winch = Followed();
        if (!winch) return;
        // A cross on a point that is selected but not connected stands for an unfinished rope, so
        // the selection is cancelled and nothing is detached.
        if (!IsConnectedPoint(point)) {
            winch->CancelSelection();
            _needsOverlayRebuild = true;
            _currentMode = OverlayMode::None;
            return;
        }
        if (winch->TryDetachOnFoot(point)) {
            // Only a successful detach removes the point; a refusal leaves the cross in place.
            // With points A and B, detaching A leaves B and the rebuild redraws its cross.
            // Detaching B as well empties the set, and the rebuild closes the overlay.
            _connectedPoints.erase(std::remove_if(_connectedPoints.begin(), _connectedPoints.end(),
                                                  [point](const auto& p) { return p.Get() == point || !p; }),
                                   _connectedPoints.end());
            _needsOverlayRebuild = true;
            DebugLog("Detached connection at " + point->GetGameObject().GetName());
        }
    });
}

// Does the same as clicking the nearest icon that is not blocked. The comparison is strict, so a
// tie goes to the earlier target: distances 2, 1.5 and 1.5 pick the second. True means a click was
// passed on, though a detach is still only queued at that point.
bool CarInteractionOverlayController::TryInteractNearestWinchTarget() {
    if (!Followed() || _targets.empty()) return false;
    engine::Vector3 from = InteractorPosition();
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& target : _targets) {
        if (!target || IsWinchIconActionBlockedByDistance(target.Get())) continue;
        float d = engine::Vector3::Distance(from, target->Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = target.Get();
        }
    }
    if (!best) return false;
    if (IsConnectedPoint(best))
        OnCrossClicked(best);
    else
        OnIconClicked(best);
    return true;
}

// --- closing and the step ---

void CarInteractionOverlayController::HideOverlay() {
    // The guide sets are cleared first, because the redraw of the crosses further down filters by
    // them during the tutorial.
    _forcedVisibleRopeTargets.clear();
    _ropePingPongTargets.clear();
    if (_currentMode == OverlayMode::RopeAttachment && Followed()) {
        WinchController* winch = Followed();
        // Unsubscribing comes before CancelSelection so that a cancel event from the winch cannot
        // call HideOverlay again from within. With ropes still connected, the winch is kept and
        // not cancelled, as the crosses need it for their range test.
        UnfollowWinchEvents();
        if (_connectedPoints.empty()) {
            winch->CancelSelection();
            _winchController = nullptr;
            _winchOwner = nullptr;
        }
    }
    if (_isTransferActive) CloseFuelTransferPanel();
    _currentMode = OverlayMode::None;
    _selectedPoints.clear();
    _targets.clear();
    StopEngineStartHoldOverlay();

    // Selections never hide these here, but a recorded state is put back on every close.
    for (auto& [object, active] : _selectionModeUiPreviousStates)
        if (object) object->SetActive(active);
    _selectionModeUiPreviousStates.clear();
    _isSelectionModeUiHidden = false;

    // On foot, remaining connections get their crosses back, which refills the _targets cleared
    // above. OnSelectionEnded follows in either case, even if no selection was open.
    if (IsOnFoot() && !_connectedPoints.empty()) {
        _currentVerticalOffset = _iconConfig.verticalOffset;
        RefreshOverlayPersistent();
    } else {
        DeactivateAllIcons();
    }
    if (OnSelectionEnded.Count() > 0) OnSelectionEnded.Invoke();
    DebugLog("Overlay hidden (selection cleared, crosses preserved).");
}

void CarInteractionOverlayController::UpdateIcons() {
    ++_frameCounter;
    // The lower bound of 1 avoids a division by zero in the remainder. With a setting of 3, work
    // is done when the counter reaches 3, 6, 9 and so on, and the other calls skip everything
    // below, including queued clicks and the fuel step.
    int64_t every = std::max<int64_t>(1, _iconConfig.updateEveryNFrames);
    if (_frameCounter % every != 0) return;

    if (!_targets.empty()) {
        ChooseCamera();
        PlaceIcons();
    }
    while (!_deferredActions.empty()) {
        // Each action is taken off the queue before it runs, so it may add further ones, which are
        // handled in the same pass.
        std::function<void()> action = std::move(_deferredActions.front());
        _deferredActions.pop_front();
        action();
    }
    UpdateEngineStartHold();
    // Comes after the queue so that a rebuild requested by an action happens in the same pass. The
    // flag is cleared first, which keeps a request made during the rebuild for the next pass.
    if (_needsOverlayRebuild) {
        _needsOverlayRebuild = false;
        if (_connectedPoints.empty())
            HideOverlay();
        else
            RefreshOverlayPersistent();
    }
    PumpFuelStep();
}

bool CarInteractionOverlayController::HasAnyVisibleIcons() const {
    for (size_t i = 0; i < PoolSize(); ++i) {
        OrderObjectiveOverlayIcon* icon = PoolIcon(i);
        if (!icon || !icon->GetGameObject().ActiveInHierarchy()) continue;
        // An active icon faded to an alpha of 0.001 or less does not count as visible. One without
        // a canvas group cannot be faded that way and counts as soon as it is active.
        if (!icon->canvasGroup || icon->canvasGroup->Alpha() > 0.001f) return true;
    }
    return false;
}

void CarInteractionOverlayController::Dispose() {
    DebugLog("Disposing controller.");
    _isDisposing = true;
    // Pending tweens go first, since the delayed close after choosing a car would otherwise still
    // call HideOverlay on this object.
    for (engine::Tween& tween : _activeTweens)
        if (tween.IsActive()) tween.Kill(false);
    _activeTweens.clear();
    _targets.clear();
    _connectedPoints.clear();
    _selectedPoints.clear();
    StopEngineStartHoldOverlay();
    OnSelectionStarted.Clear();
    OnSelectionEnded.Clear();
    OnCarSelectedForFuelTransfer.Clear();
    OnCarSelectedForEnter.Clear();
    OnWinchPickedUp.Clear();
    OnWinchFirstEndAnchoredOnOwnerCar.Clear();
    OnRopeAttachedComplete.Clear();
    // Has to run while the winch and its owner are still set, because it needs both to
    // unsubscribe. Clearing them afterwards makes the call in the destructor do nothing.
    UnfollowWinchEvents();
    _winchController = nullptr;
    _winchOwner = nullptr;
}

} // namespace game
