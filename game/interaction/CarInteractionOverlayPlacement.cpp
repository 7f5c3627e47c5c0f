// The overlay's icons on the screen: where each sits, how big and how faded,
// the rope length labels, the ignition hold display and the tutorial's
// flashing of rope targets.
#include "game/interaction/CarInteractionOverlayController.h"

#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/player/PlayerController.h"
#include "game/ui/OverlayIconsComponents.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarView.h"
#include "game/winch/WinchController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Turns world positions into icon positions on the screen. A pass over the targets drops those
// that are gone or too far, refreshes the rope label, projects the lifted point, turns it into a
// goal on the screen or on a ring around its centre, and then moves, scales and fades the icon. A
// camera has to be chosen first. The ignition hold drives the separate engine icon through the
// same move and fade step, saving its look at the start and restoring it at the end. The tutorial
// methods keep lists of flashing and range-exempt targets, which the icon passes consult.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Entries whose transform is gone read as null, so a null query must fail early or it would match
// them.
bool Contains(const std::vector<engine::Ref<engine::Transform>>& set, const engine::Transform* t) {
    if (!t) return false;
    for (const auto& entry : set)
        if (entry.Get() == t) return true;
    return false;
}

// A point exactly on the border counts as on screen. The depth test is needed because a point
// behind the camera can still project inside the screen.
bool IsOffscreen(engine::Vector3 p, float w, float h) { return p.x < 0 || p.x > w || p.y < 0 || p.y > h || p.z < 0; }

} // namespace

bool CarInteractionOverlayController::ComputeIconGoal(engine::Vector3 p, float w, float h, float edgeRadiusFactor,
                                                      engine::Vector3& goal, bool& offscreen) {
    // Here neither output is written, so the caller must not read them after a false result.
    if (!Finite(p)) return false;
    offscreen = IsOffscreen(p, w, h);
    if (!offscreen) {
        goal = p;
        return true;
    }
    float cx = w * 0.5f, cy = h * 0.5f;
    // Using the shorter side keeps the ring inside the screen for factors up to 0.5. On 1920 x
    // 1080 with a factor of 0.4 the radius is 432, so a point far to the right at mid height goes
    // to (1392, 540).
    float radius = edgeRadiusFactor * std::min(w, h);
    float vx = p.x - cx, vy = p.y - cy;
    // Behind the camera the projection mirrors: the icon goes to the other side.
    if (p.z < 0) {
        // With the centre at x 960, a point at x 1160 behind the camera has an offset of 200,
        // which becomes -200, so its icon lands on the left of the ring.
        vx = -vx;
        vy = -vy;
    }
    float sqr = vx * vx + vy * vy;
    // The limit is on the squared length, so it means 0.01 pixels from the centre, too close to
    // give a direction.
    if (sqr <= 0.0001f) return false;
    float length = std::sqrt(sqr);
    if (length > 0.00001f) {
        vx /= length;
        vy /= length;
    } else {
        vx = vy = 0.0f;
    }
    goal = engine::Vector3(cx + vx * radius, cy + vy * radius, 0.0f);
    return true;
}

float CarInteractionOverlayController::ComputeIconScale(float distance, const ObjectiveIconConfig& config) {
    // Sorting the two scales makes their order in the config irrelevant: near icons get the larger
    // one and far icons the smaller. With 0.5 and 1.0, a maximum distance of 20 and a distance of
    // 5, the result is 0.875; from 20 on it stays 0.5. A maximum distance of zero or less gives
    // the smaller scale.
    float big = std::max(config.minScale, config.maxScale);
    float small = std::min(config.minScale, config.maxScale);
    float t = config.maxDistance > 0.0f ? Clamp01(distance / config.maxDistance) : 1.0f;
    return big + (small - big) * t;
}

void CarInteractionOverlayController::ChooseCamera() {
    PlayerController* player = _gameWorld ? _gameWorld->Player.Get() : nullptr;
    // The player's camera wins on foot or while the player object is active; otherwise the active
    // vehicle's camera is used. That may be null, and the icons then stay where they are.
    if (player && player->cam && (IsOnFoot() || player->GetGameObject().ActiveSelf())) {
        _currentCamera = player->cam.Get();
        return;
    }
    GameManager* manager = _gameWorld ? _gameWorld->CurrentGameManager.Get() : nullptr;
    _currentCamera = manager ? manager->GetActiveVehicleCamera() : nullptr;
}

void CarInteractionOverlayController::PlaceIcons() {
    engine::Camera* camera = _currentCamera.Get();
    if (!camera) return;
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    engine::Vector3 from = InteractorPosition();

    // The index counts down to 0 without wrapping, although it is unsigned. It must stay the same
    // for the target and its pool icon.
    for (size_t k = _targets.size(); k-- > 0;) {
        engine::Transform* target = _targets[k].Get();
        OrderObjectiveOverlayIcon* icon = PoolIcon(k);
        float distance = target ? engine::Vector3::Distance(from, target->Position()) : 0.0f;
        // Forced targets skip the range test but not the test for a missing transform. A target
        // out of range is hidden yet stays in the list, so the indices still pair up and its icon
        // can return when the player comes closer.
        if (!target || (distance > _interactionRange && !Contains(_forcedVisibleRopeTargets, target))) {
            if (icon) icon->GetGameObject().SetActive(false);
            continue;
        }
        if (!icon) continue;
        RefreshLengthLabel(*icon, target);

        engine::Vector3 screen;
        // Crane points have two layouts: under a car the lift is in pixels alone, elsewhere the
        // non-car config decides between a world lift and a pixel lift.
        if (target->GetGameObject().GetComponent<CarCraneView>()) {
            bool underCar = IsUnderAnyCar(target);
            const ObjectiveIconConfig& config = underCar ? _iconConfig : _winchIconConfigForNonCar;
            if (underCar) {
                screen = camera->WorldToScreenPoint(target->Position());
                screen.y += config.verticalOffsetPixels;
            } else {
                engine::Vector3 world = target->Position() + config.mainOffset;
                // A world lift shrinks on the screen with distance, while a pixel lift stays the
                // same size. The flag picks one, so the two are not added together.
                if (!config.useScreenSpaceVerticalOffset) world = world + engine::Vector3::Up() * config.verticalOffset;
                screen = camera->WorldToScreenPoint(world);
                if (config.useScreenSpaceVerticalOffset) screen.y += config.verticalOffsetPixels;
            }
        } else {
            engine::Vector3 world = target->Position() + _iconConfig.mainOffset;
            // This lift is shared state: it depends on what was last started, and the ignition
            // hold sets it too.
            if (!_iconConfig.useScreenSpaceVerticalOffset)
                world = world + engine::Vector3::Up() * _currentVerticalOffset;
            screen = camera->WorldToScreenPoint(world);
            if (_iconConfig.useScreenSpaceVerticalOffset) screen.y += _iconConfig.verticalOffsetPixels;
        }

        engine::Vector3 goal;
        bool offscreen = false;
        // The ring factor comes from the general config even for crane points off a car, so all
        // icons from this pass share one ring.
        if (!ComputeIconGoal(screen, w, h, _iconConfig.screenEdgeRadiusFactor, goal, offscreen)) {
            icon->GetGameObject().SetActive(false);
            continue;
        }
        icon->GetGameObject().SetActive(true);
        MoveScaleFade(*icon, goal, distance, offscreen);
        // Must follow the move step, which sets the scale afresh on each pass; run earlier, the
        // emphasis would be overwritten.
        ApplyFrontPointEmphasis(*icon, target);
    }
}

void CarInteractionOverlayController::MoveScaleFade(OrderObjectiveOverlayIcon& icon, engine::Vector3 goal,
                                                    float distance, bool offscreen) {
    float dt = engine::Time::DeltaTime();
    engine::Transform& t = icon.GetTransform();
    // Covers a share of the remaining way: a speed of 8 and a frame of 0.02 seconds give 16
    // percent. The clamp makes a long frame land on the goal instead of overshooting it.
    t.SetPosition(engine::Vector3::Lerp(t.Position(), goal, Clamp01(dt * _iconConfig.lerpSpeed)));
    float scale = ComputeIconScale(distance, _iconConfig);
    // The scale is set directly, without smoothing, so it follows the distance at once even when
    // the frame time is zero.
    t.SetLocalScale(engine::Vector3(scale, scale, scale));
    if (icon.canvasGroup) {
        float alpha = icon.canvasGroup->Alpha();
        float goalAlpha = offscreen ? _iconConfig.offscreenAlpha : 1.0f;
        // Alpha closes in on its goal in the same way, by 20 percent in a frame of 0.02 seconds.
        icon.canvasGroup->SetAlpha(alpha + (goalAlpha - alpha) * Clamp01(dt * 10.0f));
    }
}

void CarInteractionOverlayController::ApplyFrontPointEmphasis(OrderObjectiveOverlayIcon& icon,
                                                              engine::Transform* target) {
    // The emphasis needs all of these conditions: the tutorial filter, rope selection, a followed
    // winch waiting for an on-foot pickup, and a target that is the front-most crane of the
    // current car.
    if (!TutorialFilterApplies() || _currentMode != OverlayMode::RopeAttachment) return;
    WinchController* winch = Followed();
    if (!winch || winch->CurrentState() != WinchState::OnFootSelectingPickup) return;
    CarView* car = _gameWorld ? _gameWorld->currentCarView.Get() : nullptr;
    if (!car || !target->IsChildOf(car->GetTransform())) return;
    if (WinchController::GetFrontMostCraneTransformOnCar(car) != target) return;
    engine::Transform& t = icon.GetTransform();
    // Multiplies the scale just set, so 0.8 becomes 0.944 and does not grow from pass to pass.
    t.SetLocalScale(t.LocalScale() * 1.18f);
}

void CarInteractionOverlayController::RefreshLengthLabel(OrderObjectiveOverlayIcon& icon, engine::Transform* target) {
    if (!icon.text) return;
    // Pool icons are reused for different targets, so the label is switched off explicitly when
    // there is no length; otherwise an old rope's length could stay on show.
    bool shown = false;
    if (IsConnectedPoint(target)) {
        WinchController* winch = FindWinchForConnectionPoint(target);
        // The winch that owns the connection comes first and the followed one is the fallback. A
        // length of 7.26 reads "7.3m".
        if (!winch) winch = Followed();
        float length = 0.0f;
        if (winch && winch->TryGetConnectionLength(target, length)) {
            icon.text->SetText(engine::TextFormat::Format("{0:F1}m", length));
            shown = true;
        }
    }
    icon.text->GetGameObject().SetActive(shown);
}

// --- ignition hold ---

void CarInteractionOverlayController::StartEngineStartHoldOverlay(CarView* car, float holdSeconds) {
    // Refuses to start while a selection is open. These checks come before any change, so a
    // refused start leaves the icon and the saved look untouched.
    if (!car || _currentMode != OverlayMode::None || !_overlayIcons) return;
    OrderObjectiveOverlayIcon* engineIcon = _overlayIcons->ToggleEngineIcon.Get();
    if (!engineIcon || !engineIcon->icon) return;
    const GameConfig* config = Config();

    engine::AssetRef<engine::Sprite> sprite;
    engine::Color color(1, 1, 1, 1);
    if (config) {
        // Falls back from the engine sprite to the enter sprite and then to the fuel sprite.
        sprite = config->startEngineSprite ? config->startEngineSprite
                 : config->enterCarIcon    ? config->enterCarIcon
                                           : config->transferFuelIcon;
        color = config->engineStartOverlayColor;
        engine::Color enter = config->enterOverlayColor;
        float d = (color.r - enter.r) * (color.r - enter.r) + (color.g - enter.g) * (color.g - enter.g) +
                  (color.b - enter.b) * (color.b - enter.b) + (color.a - enter.a) * (color.a - enter.a);
        // This is a squared distance over the four channels, so it catches colours that are
        // practically equal. Red then keeps the hold distinct from the enter overlay.
        if (d < 1e-10f) color = engine::Color(1, 0, 0, 1);
        _currentVerticalOffset = config->enterIconVerticalOffset;
    } else {
        _currentVerticalOffset = 1.5f;
    }

    engine::Image* progress = nullptr;
    if (engineIcon->undercoat && engineIcon->undercoat->Type() == engine::ImageType::Filled)
        progress = engineIcon->undercoat.Get();
    else if (engineIcon->icon->Type() == engine::ImageType::Filled)
        progress = engineIcon->icon.Get();
    // The undercoat is preferred, then the icon itself, provided the image is of the filled type.
    // If neither is, the hold still runs but shows no fill.
    _engineStartOverlayProgressImage = progress;

    _engineStartHoldTarget = &car->GetTransform();
    // The lower limit keeps the progress division away from zero.
    _engineStartHoldDuration = std::max(holdSeconds, 0.01f);
    // Real time, so the hold goes on filling while game time stands still.
    _engineStartHoldStartTime = engine::Time::RealtimeSinceStartup();

    // Save the icon's look, to put it back when the hold ends.
    _engineStartOverlayPrevSprite = engineIcon->icon->GetSprite();
    _engineStartOverlayPrevIconColor = engineIcon->icon->GetColor();
    // Has to be read before the fill is set to zero further down.
    _engineStartOverlayPrevFillAmount = progress ? progress->FillAmount() : 0.0f;
    _engineStartOverlayPrevTextActive = engineIcon->text && engineIcon->text->GetGameObject().ActiveSelf();
    _engineStartOverlayPrevUndercoatColor =
        engineIcon->undercoat ? engineIcon->undercoat->GetColor() : engine::Color(0, 0, 0, 0);
    if (engineIcon->button) {
        // Enabled and interactable are separate switches, so both are saved and each is put back
        // on its own.
        _engineStartOverlayPrevButtonEnabled = engineIcon->button->IsEnabled();
        _engineStartOverlayPrevInteractable = engineIcon->button->Interactable();
        engineIcon->button->SetEnabled(false);
        engineIcon->button->SetInteractable(false);
    }
    // Cleared first because an earlier hold may have left it true, and the flags saved then must
    // not be restored now.
    _engineStartOverlayHadPing = false;
    if (ColorPingPong* ping = engineIcon->undercoatPingPong.Get()) {
        _engineStartOverlayHadPing = true;
        _engineStartOverlayPrevPingEnabled = ping->IsEnabled();
        _engineStartOverlayPrevPingIsOn = ping->isOn;
        ping->On();
        ping->SetEnabled(true);
    }

    engineIcon->icon->SetSprite(sprite);
    engineIcon->icon->SetColor(color);
    if (engineIcon->text) engineIcon->text->GetGameObject().SetActive(false);
    if (progress) progress->SetFillAmount(0.0f);
    engineIcon->GetGameObject().SetActive(true);
    // Set once everything is saved, because stopping trusts the saved look when this flag is true.
    _engineStartHoldActive = true;
}

void CarInteractionOverlayController::UpdateEngineStartHold() {
    if (!_engineStartHoldActive) return;
    engine::Transform* target = _engineStartHoldTarget.Get();
    if (!target || !_gameWorld) {
        StopEngineStartHoldOverlay();
        return;
    }
    if (!_currentCamera) ChooseCamera();
    engine::Camera* camera = _currentCamera.Get();
    // Without a camera the hold stays active and its clock keeps running; the icon catches up when
    // a camera is there.
    if (!camera) return;
    OrderObjectiveOverlayIcon* engineIcon = _overlayIcons ? _overlayIcons->ToggleEngineIcon.Get() : nullptr;
    if (!engineIcon || !engineIcon->RT) {
        StopEngineStartHoldOverlay();
        return;
    }
    // Half a second into a two second hold gives 0.25.
    float progress = Clamp01(static_cast<float>((engine::Time::RealtimeSinceStartup() - _engineStartHoldStartTime) /
                                                std::max(_engineStartHoldDuration, 0.01f)));
    if (_engineStartOverlayProgressImage) _engineStartOverlayProgressImage->SetFillAmount(progress);

    CarView* car = _gameWorld->currentCarView.Get();
    // When the held car is also the current car the distance is 0, which gives the icon its
    // largest scale if the maximum distance is above zero.
    engine::Vector3 from = car ? car->GetTransform().Position() : engine::Vector3();
    float distance = engine::Vector3::Distance(from, target->Position());
    engine::Vector3 screen = camera->WorldToScreenPoint(target->Position() + _iconConfig.mainOffset +
                                                        engine::Vector3::Up() * _currentVerticalOffset);
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    engine::Vector3 goal = screen;
    // Uses the same ring as the other icons, but this path does not hide the icon.
    if (IsOffscreen(screen, w, h)) {
        float cx = w * 0.5f, cy = h * 0.5f;
        engine::Vector3 v(screen.x - cx, screen.y - cy, 0.0f);
        if (screen.z < 0) v = v * -1.0f;
        v = v.Normalized();
        float radius = _iconConfig.screenEdgeRadiusFactor * std::min(w, h);
        goal = engine::Vector3(cx + v.x * radius, cy + v.y * radius, 0.0f);
    }
    // Fades toward full, on screen or not.
    MoveScaleFade(*engineIcon, goal, distance, false);
    // A full hold closes its display without waiting for the release. The release may then call
    // the stop again, which finds the flag cleared and just hides the icon.
    if (progress >= 1.0f) StopEngineStartHoldOverlay();
}

void CarInteractionOverlayController::StopEngineStartHoldOverlay() {
    // Read before the flag is cleared, as the restore below depends on it.
    bool wasActive = _engineStartHoldActive;
    _engineStartHoldTarget = nullptr;
    _engineStartHoldActive = false;
    // During disposal the state is reset but the UI is left alone.
    if (_isDisposing || !_overlayIcons) return;
    OrderObjectiveOverlayIcon* engineIcon = _overlayIcons->ToggleEngineIcon.Get();
    if (!engineIcon) return;
    // Only a display that ran has a saved look to put back.
    if (wasActive) {
        if (engineIcon->icon) {
            engineIcon->icon->SetSprite(_engineStartOverlayPrevSprite);
            engineIcon->icon->SetColor(_engineStartOverlayPrevIconColor);
        }
        if (_engineStartOverlayProgressImage)
            _engineStartOverlayProgressImage->SetFillAmount(_engineStartOverlayPrevFillAmount);
        if (engineIcon->text) engineIcon->text->GetGameObject().SetActive(_engineStartOverlayPrevTextActive);
        if (engineIcon->button) {
            engineIcon->button->SetEnabled(_engineStartOverlayPrevButtonEnabled);
            engineIcon->button->SetInteractable(_engineStartOverlayPrevInteractable);
        }
        // The flashing switched on for the hold ends with it.
        if (engineIcon->undercoat) engineIcon->undercoat->SetColor(_engineStartOverlayPrevUndercoatColor);
        // The saved flags are valid only if the flashing component was there when the hold began.
        if (ColorPingPong* ping = engineIcon->undercoatPingPong.Get(); ping && _engineStartOverlayHadPing) {
            if (_engineStartOverlayPrevPingIsOn)
                ping->On();
            else
                ping->Off();
            ping->SetEnabled(_engineStartOverlayPrevPingEnabled);
            // Applied once more after the switches above, so the saved colour is the last one
            // written whatever they did to the image.
            if (engineIcon->undercoat) engineIcon->undercoat->SetColor(_engineStartOverlayPrevUndercoatColor);
        }
    }
    _engineStartOverlayProgressImage = nullptr;
    engineIcon->GetGameObject().SetActive(false);
}

// --- tutorial emphasis ---

bool CarInteractionOverlayController::SetRopeTargetsPingPong(const std::vector<engine::Transform*>& targets,
                                                             bool enabled) {
    // The new list replaces the old one, so a call with enabled false ends all flashing, whichever
    // targets it names. The result tells whether a listed target is among the current icon
    // targets, not whether its icon can be seen.
    _ropePingPongTargets.clear();
    if (enabled)
        for (engine::Transform* t : targets)
            if (t && !Contains(_ropePingPongTargets, t)) _ropePingPongTargets.push_back(t);
    ApplyRopePingPongVisuals();
    for (const auto& target : _targets)
        if (Contains(_ropePingPongTargets, target.Get())) return true;
    return false;
}

bool CarInteractionOverlayController::SetRopeTargetPingPong(engine::Transform* target, bool enabled) {
    // A null target changes nothing, so flashing already under way goes on.
    if (!target) return false;
    return SetRopeTargetsPingPong({target}, enabled);
}

void CarInteractionOverlayController::ClearRopeTargetPingPong() {
    _ropePingPongTargets.clear();
    ApplyRopePingPongVisuals();
}

void CarInteractionOverlayController::SetForcedVisibleRopeTargets(const std::vector<engine::Transform*>& targets) {
    // Replaces the earlier list and drops nulls and duplicates. The placement pass reads it on its
    // next run, so nothing moves or appears here.
    _forcedVisibleRopeTargets.clear();
    for (engine::Transform* t : targets)
        if (t && !Contains(_forcedVisibleRopeTargets, t)) _forcedVisibleRopeTargets.push_back(t);
}

void CarInteractionOverlayController::ClearForcedVisibleRopeTargets() { _forcedVisibleRopeTargets.clear(); }

ColorPingPong* CarInteractionOverlayController::EnsurePingPong(OrderObjectiveOverlayIcon& icon) {
    if (icon.undercoatPingPong) return icon.undercoatPingPong.Get();
    engine::Image* image = icon.undercoat ? icon.undercoat.Get() : icon.icon.Get();
    if (!image) return nullptr;
    // The image may already carry the component although the icon holds no reference to it;
    // reusing it avoids two of them driving one image. Its settings are overwritten either way.
    ColorPingPong* ping = image->GetGameObject().GetComponent<ColorPingPong>();
    if (!ping) ping = image->GetGameObject().AddComponent<ColorPingPong>();
    ping->targetImage = image;
    ping->speed = 2.0f;
    ping->colorA = engine::Color(0.0f, 136.0f / 255.0f, 1.0f, 1.0f);
    ping->colorB = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    icon.undercoatPingPong = ping;
    return ping;
}

void CarInteractionOverlayController::ApplyRopePingPongVisuals() {
    // Walks the whole pool rather than just the targets, so icons beyond the last target lose
    // their flashing too. The match is by index, so after the targets change the flashing is right
    // again only once this has run.
    for (size_t i = 0; i < PoolSize(); ++i) {
        OrderObjectiveOverlayIcon* icon = PoolIcon(i);
        if (!icon) continue;
        ColorPingPong* ping = EnsurePingPong(*icon);
        if (!ping) continue;
        bool flash = i < _targets.size() && !_ropePingPongTargets.empty() &&
                     Contains(_ropePingPongTargets, _targets[i].Get());
        if (flash) {
            ping->On();
            ping->SetEnabled(true);
            if (ping->targetImage) ping->targetImage->SetEnabled(true);
        } else if (ping->isOn || ping->IsEnabled()) {
            // Reached when the component is on or enabled, so idle icons are left untouched.
            ping->Off();
            ping->SetEnabled(false);
        }
    }
}

// --- queries for the tutorial pointer ---

namespace {

bool IconVisible(const OrderObjectiveOverlayIcon* icon) {
    // The button is required because the queries below return its transform. An active icon under
    // an inactive parent counts as hidden.
    if (!icon || !icon->button || !icon->GetGameObject().ActiveInHierarchy()) return false;
    // An icon without a group has no fade and counts as visible.
    return !icon->canvasGroup || icon->canvasGroup->Alpha() > 0.001f;
}

} // namespace

engine::Transform* CarInteractionOverlayController::GetFirstVisibleCarEnterIconTransform() const {
    // Takes the first visible icon in pool order, which need not be the nearest car.
    if (_currentMode != OverlayMode::CarEnter) return nullptr;
    for (size_t i = 0; i < PoolSize(); ++i)
        if (OrderObjectiveOverlayIcon* icon = PoolIcon(i); IconVisible(icon)) return &icon->button->GetTransform();
    return nullptr;
}

engine::Transform* CarInteractionOverlayController::GetVisibleDetachIconTransformForCar(const CarView* car) const {
    if (!car) return nullptr;
    // Both limits are needed, as there can be more targets than pool icons or fewer.
    for (size_t i = 0; i < _targets.size() && i < PoolSize(); ++i) {
        engine::Transform* target = _targets[i].Get();
        OrderObjectiveOverlayIcon* icon = PoolIcon(i);
        // Matches any target below the car in the hierarchy, without looking at the mode or the
        // sprite.
        if (target && target->IsChildOf(car->GetTransform()) && IconVisible(icon)) return &icon->button->GetTransform();
    }
    return nullptr;
}

engine::Transform* CarInteractionOverlayController::GetVisibleRopeIconTransformForTarget(
    const engine::Transform* target) const {
    if (!target) return nullptr;
    for (size_t i = 0; i < _targets.size() && i < PoolSize(); ++i) {
        OrderObjectiveOverlayIcon* icon = PoolIcon(i);
        // Here the target must be the very same transform; a child or parent does not match. The
        // result is the button's transform, not the target's.
        if (_targets[i].Get() == target && IconVisible(icon)) return &icon->button->GetTransform();
    }
    return nullptr;
}

} // namespace game
