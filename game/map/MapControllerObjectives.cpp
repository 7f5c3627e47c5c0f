// Objective icons of the active orders, the other cars, and the route copied onto the map.
#include <algorithm>
#include <cstdio>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/map/MapController.h"
#include "game/map/MapRouteLineGraphic.h"
#include "game/navigation/NavigationSplineController.h"
#include "game/orders/Order.h"
#include "game/orders/OrderObjectiveView.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/services/RLM.h"
#include "game/ui/ColorPingPong.h"
#include "game/vehicles/CarView.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

// A configured car shows the translation of its config name, and a car without a config falls back
// to its object's name.
std::string MapController::CarName(const CarView& car) const {
    if (car.carConfig) return RLM::Translate(car.carConfig->name);
    return car.GetGameObject().GetName();
}

// One cursor, k, hands out the pooled icons from the front: cars first, then objectives, and
// whatever is left past k gets hidden. Slots are not tied to a car or an objective, so each use
// has to set again what an earlier run may have left on the icon.
void MapController::UpdateObjectiveIcons() {
    if (!ui) return;
    auto& pool = ui->objectiveIcons;
    if (!gameWorld || !gameWorld->dataModelOrders) {
        for (auto& icon : pool)
            if (icon) icon->GetGameObject().SetActive(false);
        return;
    }
    const GameConfig* config = Config();
    if (!config) return;
    const float s = config->MapObjectiveIconScale;
    const auto& active = gameWorld->dataModelOrders->ActiveOrders;
    const Order* first = active.empty() ? nullptr : active.front().get();
    size_t k = 0;
    // The pulses run parallel to the icon pool by index. The list may be shorter or hold empty
    // entries, so callers must expect null.
    auto flasher = [&](size_t slot) { return slot < _objectiveDestinationPingPongs.size() ? _objectiveDestinationPingPongs[slot].Get() : nullptr; };
    auto showImage = [](OrderObjectiveOverlayIcon* icon) {
        if (icon->icon) {
            icon->icon->SetEnabled(true);
            icon->icon->SetColor({1, 1, 1, 1});
        }
    };

    for (auto& ref : gameWorld->allCarViews) {
        // Cars are served before objectives, so a pool filled here leaves no slot for the orders
        // below.
        if (k >= pool.size()) break;
        CarView* car = ref.Get();
        if (!car) continue;
        // Only the car the player is sitting in is left out; once the player steps out, that same
        // car gets an icon like the others.
        if (car == gameWorld->currentCarView.Get() && car->isPlayerInside) continue;
        if (IsPointInsideLockedUnlockableZone(car->GetTransform().Position())) continue;
        OrderObjectiveOverlayIcon* icon = pool[k].Get();
        if (icon) {
            icon->GetGameObject().SetActive(true);
            SetIconTransform(icon, car->GetTransform().Position(), s, 0.0f);
            // This slot may have marked a destination on an earlier run, so its pulse is stopped
            // before the image goes back to plain white.
            if (ColorPingPong* p = flasher(k)) p->Off();
            showImage(icon);
            if (icon->icon) {
                if (config->MapOtherCarIcon.Get()) icon->icon->SetSprite(config->MapOtherCarIcon);
                else if (config->MapObjectiveIcon.Get()) icon->icon->SetSprite(config->MapObjectiveIcon);
            }
            ApplyTextColor(icon);
            SetUndercoatActive(icon, true);
            SetText(icon, CarName(*car), true, true);
        }
        // An empty slot still uses up its index, which keeps k in step with the pulse list.
        ++k;
    }

    // The break below leaves only the loop over one order's objectives; this flag makes the
    // remaining orders skip too.
    bool full = false;
    for (const auto& orderPtr : active) {
        const Order* order = orderPtr.get();
        if (!order || full) continue;
        // The order at the front of the list gets its own scale, with the multiplier held at 0.1
        // or more: with s = 2, a multiplier of 0 gives 0.2 and one of 1.5 gives 3.
        const float scale = order == first ? s * std::max(0.1f, config->MapObjectiveIconVisibilityMultiplier) : s;
        for (const auto& viewRef : order->ObjectiveViews) {
            OrderObjectiveView* view = viewRef.Get();
            if (!view || view->state == ObjectiveState::TurnedIn) continue;
            const bool carried = view->state == ObjectiveState::Loaded || view->state == ObjectiveState::Attached;
            engine::Component* target = view;
            // Once the cargo is on board, the icon moves from the cargo to the order's turn-in
            // zone. The locked-region test and the distance text below then use the zone's
            // position.
            if (carried) {
                TurnInOrderZoneView* zone = order->TurnInOrderZone();
                if (!zone) continue;
                target = zone;
            }
            const Vector3 p = target->GetTransform().Position();
            if (IsPointInsideLockedUnlockableZone(p)) continue;
            if (k >= pool.size()) {
                full = true;
                break;
            }
            OrderObjectiveOverlayIcon* icon = pool[k].Get();
            ColorPingPong* pulse = flasher(k);
            ++k;
            if (!icon) continue;
            icon->GetGameObject().SetActive(true);
            SetIconTransform(icon, p, scale, 0.0f);
            if (icon->icon) {
                // The order's own icon wins, then the destination icon for carried cargo, then the
                // general one. If none is set, the slot keeps the sprite it had.
                if (order->Config && order->Config->Icon.Get()) icon->icon->SetSprite(order->Config->Icon);
                else if (carried && config->MapObjectiveDestinationIcon.Get()) icon->icon->SetSprite(config->MapObjectiveDestinationIcon);
                else if (config->MapObjectiveIcon.Get()) icon->icon->SetSprite(config->MapObjectiveIcon);
            }
            ApplyTextColor(icon);
            SetUndercoatActive(icon, true);
            if (carried) {
                if (pulse) {
                    pulse->colorA = config->MapDestinationPingpongColorA;
                    pulse->colorB = config->MapDestinationPingpongColorB;
                    pulse->speed = std::max(0.01f, config->MapDestinationPingpongSpeed);
                    pulse->targetImage = icon->icon;
                    // The pulse starts only after its colours, speed and image are set, since the
                    // slot's earlier use may have left other values.
                    pulse->On();
                } else if (icon->icon) {
                    icon->icon->SetColor(config->MapDestinationPingpongColorA);
                }
            } else {
                if (pulse) pulse->Off();
                showImage(icon);
            }
            if (!gameWorld->currentCarView || !icon->text) {
                // An objective inside a car's hierarchy is labelled with that car's name; any
                // other shows its distance from the player, so 12.34 reads "12.3 m".
                SetText(icon, "", false, true);
            } else if (CarView* car = target->GetComponentInParent<CarView>(true)) {
                SetText(icon, CarName(*car), true, true);
            } else {
                char text[32];
                std::snprintf(text, sizeof text, "%.1f m", Vector3::Distance(GetPlayerMapReferenceWorldPosition(), p));
                SetText(icon, text, true, true);
            }
        }
    }
    for (size_t i = k; i < pool.size(); ++i)
        if (pool[i] && pool[i]->GetGameObject().ActiveSelf()) pool[i]->GetGameObject().SetActive(false);

    GameManager* host = gameWorld->CurrentGameManager.Get();
    NavigationSplineController* line = host ? host->NavigationSpline() : nullptr;
    // An empty _routePoints keeps the copy from being tried. Whenever the copy is not made, the
    // line below gets a count of 0.
    if (_routeLine && !_routePoints.empty() && line && line->IsActiveAndEnabled() && TryBuildMapRouteFromNavigationSpline(line)) return;
    if (_routeLine) _routeLine->SetRoutePoints(_routePoints.data(), _routePoints.size(), 0);
}

// The route line may have a different transform from the map content, so the point passes through
// world space. If either is absent, it comes back unchanged.
Vector2 MapController::ConvertContentLocalToRouteLocal(Vector2 m) const {
    if (!ui || !ui->contentRect || !_routeLine) return m;
    const Vector3 world = ui->contentRect->GetTransform().TransformPoint({m.x, m.y, 0.0f});
    const Vector3 local = _routeLine->GetTransform().InverseTransformPoint(world);
    return {local.x, local.y};
}

bool MapController::TryBuildMapRouteFromNavigationSpline(NavigationSplineController* line) {
    if (!line || !_routeLine || _routePoints.empty()) return false;
    const int n = line->ActiveRouteWorldPositionCount();
    if (n < 2) return false;
    // Sizes double up to the first power of two that holds n, so 5 points get 8 entries and 9 get
    // 16. Buffers never shrink here, and growing discards the old contents, which the copy then
    // overwrites.
    auto grow = [n](std::vector<Vector3>& a) {
        if (static_cast<int>(a.size()) >= n) return;
        size_t size = 1;
        while (size < static_cast<size_t>(n)) size <<= 1;
        a.assign(size, Vector3());
    };
    grow(_navSplineWorldScratch);
    grow(_routePoints);
    int written = 0;
    // A count differing from n would leave stale points in the scratch buffer, so it counts as
    // failure, before _routePoints or the line gets new points.
    if (!line->TryCopyRouteWorldPositionsTo(_navSplineWorldScratch, written) || written != n) return false;
    const GameConfig* config = Config();
    for (int i = 0; i < n; ++i) {
        Vector2 m = GetMapAnchoredPosition(_navSplineWorldScratch[static_cast<size_t>(i)]);
        // The offset is in map content units, so it must be added before the conversion to the
        // line's space.
        if (config) m = m + config->MapRouteLineOffset;
        const Vector2 r = ConvertContentLocalToRouteLocal(m);
        _routePoints[static_cast<size_t>(i)] = {r.x, r.y, 0.0f};
    }
    // The buffer is often longer than the route, so n goes along to mark how many leading entries
    // are valid.
    _routeLine->SetRoutePoints(_routePoints.data(), _routePoints.size(), n);
    return true;
}

} // namespace game
