/*
 * Picks what the screen markers point at and moves them there step by step. UpdateIcons finds the
 * camera in use, refreshes the cached screen circle and then takes one of two paths: a single
 * marker for the nearest take-order zone, or one marker per open objective. Both paths style the
 * marker first and end in UpdateOverlay, which projects the world point, eases position, scale and
 * opacity, and writes the distance. The pool of icons is fixed at construction, and its indices
 * also address the remembered distances.
 */
#include "game/orders/ObjectiveIconsController.h"

#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/orders/Order.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/orders/OrderObjectiveView.h"
#include "game/orders/OrdersController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/player/PlayerController.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// Relies on the numeric order of ObjectiveState: Loaded is 3, so Attached, Delivered and TurnedIn
// pass as well.
bool OnTheWay(ObjectiveState state) { return state >= ObjectiveState::Loaded; }

// A null sprite leaves the present picture in place. The label takes only red, green and blue,
// because its opacity belongs to FadeToward, and overwriting it here would restart the fade on
// each update.
void ApplyStyle(OrderObjectiveOverlayIcon& marker, const engine::AssetRef<engine::Sprite>& sprite, engine::Color color) {
    if (marker.icon && sprite) marker.icon->SetSprite(sprite);
    if (marker.icon) marker.icon->SetColor(color);
    if (marker.undercoat) marker.undercoat->SetColor(color);
    if (marker.text) {
        engine::Color c = marker.text->GetColor();
        marker.text->SetColor({color.r, color.g, color.b, c.a});
    }
}

// Covers the share k of the remaining gap: from 1.0 toward 0.4 with k = 0.5 the opacity becomes
// 0.7, then 0.55. Red, green and blue stay as they are.
void FadeToward(engine::Graphic* graphic, float alpha, float k) {
    if (!graphic) return;
    engine::Color c = graphic->GetColor();
    c.a += (alpha - c.a) * k;
    graphic->SetColor(c);
}

} // namespace

ObjectiveIconsController::ObjectiveIconsController(std::vector<engine::Ref<OrderObjectiveOverlayIcon>> icons,
                                                   GameWorld* world)
    : _icons(std::move(icons)), _gameWorld(world) {
    // The settings are copied, so later changes to the game configuration do not reach this
    // controller. Without a world or a configuration the defaults of ObjectiveIconConfig stay.
    if (world && world->gameConfig) _config = world->gameConfig->objectiveIconConfig;
}

void ObjectiveIconsController::UpdateIcons() {
    GameWorld* world = _gameWorld;
    if (!world) return;
    engine::Camera* camera = nullptr;
    PlayerController* player = world->Player.Get();
    // A missing or inactive player hands over to the camera of the active vehicle. With neither
    // camera the markers keep their last state until a later call finds one.
    if (player && player->GetGameObject().ActiveInHierarchy())
        camera = player->GetGameObject().GetComponentInChildren<engine::Camera>();
    else if (GameManager* manager = world->CurrentGameManager.Get())
        camera = manager->GetActiveVehicleCamera();
    if (!camera) return;

    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // The cached size starts at -1, so the first call computes the circle. At 1920 x 1080 with a
    // factor of 0.4 the centre is (960, 540) and the radius 432; taking the shorter side lets the
    // same factor serve portrait and landscape.
    if (w != _cachedScreenW || h != _cachedScreenH) {
        _cachedScreenW = w;
        _cachedScreenH = h;
        _cachedScreenCenter = {static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, 0.0f};
        _cachedScreenRadius = _config.screenEdgeRadiusFactor * static_cast<float>(std::min(w, h));
    }
    // Holds raw pointers that are good for this call only, so the list is refilled from the live
    // references each time.
    _cachedObjectives.clear();
    const OrdersDataModel* model = world->dataModelOrders.get();
    if (!model || model->ActiveOrders.empty()) {
        engine::Transform* zone = FindNearestTakeOrderZone(camera->GetTransform().Position());
        if (!zone) {
            HideAllIcons();
            return;
        }
        UpdateSingleTargetIcon(*camera, _cachedScreenCenter, _cachedScreenRadius,
                               zone->Position() + engine::Vector3::Up() * _config.verticalOffset + _config.mainOffset);
        return;
    }
    for (const auto& order : model->ActiveOrders) {
        if (!order) continue;
        for (const auto& view : order->ObjectiveViews)
            if (view && view->state != ObjectiveState::TurnedIn) _cachedObjectives.push_back(view.Get());
    }
    UpdateObjectiveIcons(*camera, _cachedScreenCenter, _cachedScreenRadius, _cachedObjectives, 0);
}

// Nearest by squared distance, which orders the zones as the true distance would without a square
// root. Null when no zone qualifies; on a tie the earlier zone in the list wins.
engine::Transform* ObjectiveIconsController::FindNearestTakeOrderZone(engine::Vector3 from) const {
    if (!_gameWorld) return nullptr;
    GameManager* manager = _gameWorld->CurrentGameManager.Get();
    OrdersController* orders = manager ? manager->OrdersController() : nullptr;
    engine::Transform* best = nullptr;
    float bestSqr = 0.0f;
    for (const auto& ref : _gameWorld->takeOrderZones) {
        TakeOrderZoneView* zone = ref.Get();
        if (!zone || !zone->IsUnlocked) continue;
        // Without an orders controller the offer cannot be checked, and being unlocked is enough.
        if (orders && !orders->HasAvailableOrdersForZone(zone->ZoneId)) continue;
        const float sqr = (zone->GetTransform().Position() - from).SqrMagnitude();
        // The test for no best yet admits the first candidate, since bestSqr starts at zero and no
        // distance is below that.
        if (!best || sqr < bestSqr) {
            best = &zone->GetTransform();
            bestSqr = sqr;
        }
    }
    return best;
}

void ObjectiveIconsController::HideAllIcons() {
    for (auto& icon : _icons)
        if (icon && icon->GetGameObject().ActiveSelf()) icon->GetGameObject().SetActive(false);
}

void ObjectiveIconsController::UpdateSingleTargetIcon(engine::Camera& camera, engine::Vector3 center, float radius,
                                                      engine::Vector3 world) {
    if (_icons.empty()) return;
    // Markers left over from the objective path are switched off, so only marker 0 can stay
    // visible.
    for (size_t i = 1; i < _icons.size(); ++i)
        if (_icons[i]) _icons[i]->GetGameObject().SetActive(false);
    OrderObjectiveOverlayIcon* marker = _icons[0].Get();
    if (!marker) return;
    marker->GetGameObject().SetActive(true);
    ApplyTakeOrderZoneStyle(*marker);
    // Shares distance slot 0 with the objective path. Until that path has sized the list there is
    // no slot, and the label is written on each call.
    UpdateOverlay(*marker, camera, center, radius, world, 0);
}

void ObjectiveIconsController::UpdateObjectiveIcons(engine::Camera& camera, engine::Vector3 center, float radius,
                                                    const std::vector<OrderObjectiveView*>& objectives, int firstIndex) {
    // New slots hold NothingWritten, which no distance equals, so the first label is sure to be
    // written.
    if (_lastDisplayedDistanceMeters.size() < _icons.size()) _lastDisplayedDistanceMeters.resize(_icons.size(), NothingWritten);
    for (size_t i = 0; i < _icons.size(); ++i) {
        OrderObjectiveOverlayIcon* marker = _icons[i].Get();
        if (!marker) continue;
        // Marker i shows objective i from the first index on.
        const size_t k = i - std::min(i, static_cast<size_t>(std::max(firstIndex, 0)));
        // Markers without an objective are hidden: with three markers, two objectives and a first
        // index of 0, marker 2 goes dark. With more objectives than markers, the surplus gets
        // none.
        if (k >= objectives.size() || !objectives[k]) {
            if (marker->GetGameObject().ActiveSelf()) marker->GetGameObject().SetActive(false);
            // Forgetting the distance makes the label be written afresh when the marker returns.
            _lastDisplayedDistanceMeters[i] = NothingWritten;
            continue;
        }
        OrderObjectiveView& objective = *objectives[k];
        marker->GetGameObject().SetActive(true);
        // The shared pointer keeps the order alive while this marker is worked on; it is null when
        // the order is gone.
        std::shared_ptr<Order> order = objective.GetLinkedOrder();
        ApplyObjectiveStyle(*marker, objective, order.get());
        engine::Vector3 target = objective.GetTransform().Position();
        // Narrower than OnTheWay: a Delivered objective has the turn-in look, but its marker stays
        // over the objective itself.
        const bool toTurnIn = objective.state == ObjectiveState::Loaded || objective.state == ObjectiveState::Attached;
        // Without an order or a turn-in zone the target remains the objective's own position.
        if (toTurnIn && order && order->TurnInOrderZone()) target = order->TurnInOrderZone()->GetTransform().Position();
        target = target + engine::Vector3::Up() * _config.verticalOffset + _config.mainOffset;
        UpdateOverlay(*marker, camera, center, radius, target, static_cast<int>(i));
    }
}

void ObjectiveIconsController::ApplyObjectiveStyle(OrderObjectiveOverlayIcon& marker, const OrderObjectiveView& objective,
                                                   const Order* order) {
    const GameConfig* config = _gameWorld ? _gameWorld->gameConfig.get() : nullptr;
    if (!config) return;
    if (OnTheWay(objective.state)) {
        ApplyStyle(marker, config->OverlayTurnInObjectiveIcon ? config->OverlayTurnInObjectiveIcon : config->TurnInOrderIcon,
                   config->OverlayTurnInObjectiveColor);
    } else {
        engine::AssetRef<engine::Sprite> sprite = config->OverlayPickupObjectiveIcon;
        // The order's own icon stands in only when no common pickup sprite is configured; if both
        // are missing, ApplyStyle keeps the present picture.
        if (!sprite && order && order->Config) sprite = order->Config->Icon;
        ApplyStyle(marker, sprite, config->OverlayPickupObjectiveColor);
    }
}

void ObjectiveIconsController::ApplyTakeOrderZoneStyle(OrderObjectiveOverlayIcon& marker) {
    const GameConfig* config = _gameWorld ? _gameWorld->gameConfig.get() : nullptr;
    if (!config) return;
    ApplyStyle(marker, config->OverlayTakeOrderZoneIcon ? config->OverlayTakeOrderZoneIcon : config->TakeOrderIcon,
               config->OverlayTakeOrderZoneColor);
}

// With centre (960, 540) and radius 432, a point at (2460, 540) in front of the camera lands at
// (1392, 540). The same point with negative depth lands at (528, 540).
engine::Vector3 ObjectiveIconsController::ScreenTarget(engine::Vector3 p, float width, float height,
                                                       engine::Vector3 center, float radius, bool& offscreen) {
    offscreen = p.z < 0.0f || p.x < 0.0f || p.x > width || p.y < 0.0f || p.y > height;
    if (!offscreen) return p;
    float dx = p.x - center.x, dy = p.y - center.y;
    // Projection mirrors points behind the camera through the centre, so the direction is turned
    // round to lead the player the right way.
    if (p.z < 0.0f) dx = -dx, dy = -dy;
    const float length = std::sqrt(dx * dx + dy * dy);
    float nx = 0.0f, ny = 0.0f;
    // A point too close to the centre has no usable direction. The zero vector then puts the
    // marker at the centre and avoids a division by zero.
    if (length > 0.00001f) nx = dx / length, ny = dy / length;
    return {center.x + nx * radius, center.y + ny * radius, 0.0f};
}

// Linear between the two scales: with maxScale 1, minScale 0.5 and maxDistance 100, a distance of
// 50 gives 0.75. A maxDistance of zero or less skips the division and gives minScale.
float ObjectiveIconsController::ScaleForDistance(float distance, const ObjectiveIconConfig& config) {
    const float t = config.maxDistance > 0.0f ? engine::Mathf::Clamp01(distance / config.maxDistance) : 1.0f;
    return config.maxScale + t * (config.minScale - config.maxScale);
}

void ObjectiveIconsController::UpdateOverlay(OrderObjectiveOverlayIcon& marker, engine::Camera& camera,
                                             engine::Vector3 center, float radius, engine::Vector3 world, int index) {
    const engine::Vector3 p = camera.WorldToScreenPoint(world);
    bool offscreen = false;
    const engine::Vector3 target = ScreenTarget(p, static_cast<float>(engine::Screen::Width()),
                                                static_cast<float>(engine::Screen::Height()), center, radius, offscreen);
    const float alpha = offscreen ? _config.offscreenAlpha : 1.0f;
    const float distance = engine::Vector3::Distance(camera.GetTransform().Position(), world);
    // Scaled time: a paused game freezes the markers.
    const float k = engine::Mathf::Clamp01(engine::Time::DeltaTime() * _config.lerpSpeed);
    // Because k is clamped to 1, a long frame lands on the target and not beyond it.
    engine::Transform& t = marker.GetTransform();
    t.SetPosition(engine::Vector3::Lerp(t.Position(), target, k));
    const float s = ScaleForDistance(distance, _config);
    t.SetLocalScale(engine::Vector3::Lerp(t.LocalScale(), {s, s, s}, k));
    FadeToward(marker.icon.Get(), alpha, k);
    FadeToward(marker.text.Get(), alpha, k);

    // The fraction is cut off, so 12.9 shows as 12 and the label changes only at whole metres.
    const auto metres = static_cast<int32_t>(distance);
    if (index >= 0 && static_cast<size_t>(index) < _lastDisplayedDistanceMeters.size()) {
        int32_t& last = _lastDisplayedDistanceMeters[static_cast<size_t>(index)];
        // Skips building and setting a text that is already shown. Returning is fine here because
        // the label is the last thing updated.
        if (last == metres) return;
        last = metres;
    }
    if (marker.text) marker.text->SetText(std::to_string(metres) + " m");
}

} // namespace game
