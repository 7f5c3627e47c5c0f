#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/data/ObjectiveIconConfig.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

class GameWorld;
class Order;
class OrderObjectiveOverlayIcon;
class OrderObjectiveView;

// The screen markers that lead the player to the work: without an active
// order one marker over the nearest open take-order zone with an offer; with
// orders, one per objective not yet turned in, over the objective or, once
// loaded or attached, over its turn-in zone. Off-screen markers stick to a
// circle round the centre and fade; they shrink with distance and show it in
// metres. Made and run by the HUD every few frames.
class ObjectiveIconsController {
public:
    static constexpr int32_t NothingWritten = std::numeric_limits<int32_t>::min();

    ObjectiveIconsController(std::vector<engine::Ref<OrderObjectiveOverlayIcon>> icons, GameWorld* world);

    void UpdateIcons();
    void UpdateObjectiveIcons(engine::Camera& camera, engine::Vector3 center, float radius,
                              const std::vector<OrderObjectiveView*>& objectives, int firstIndex);
    engine::Transform* FindNearestTakeOrderZone(engine::Vector3 from) const;
    void HideAllIcons();
    void UpdateSingleTargetIcon(engine::Camera& camera, engine::Vector3 center, float radius, engine::Vector3 world);
    void ApplyObjectiveStyle(OrderObjectiveOverlayIcon& marker, const OrderObjectiveView& objective, const Order* order);
    void ApplyTakeOrderZoneStyle(OrderObjectiveOverlayIcon& marker);
    void UpdateOverlay(OrderObjectiveOverlayIcon& marker, engine::Camera& camera, engine::Vector3 center, float radius,
                       engine::Vector3 world, int index);

    // Where a marker goes for a projected point p (x, y pixels from the
    // bottom left, z the depth): the point itself on screen, else the edge
    // circle toward it (from the opposite side when behind the camera).
    static engine::Vector3 ScreenTarget(engine::Vector3 p, float width, float height, engine::Vector3 center,
                                        float radius, bool& offscreen);
    // maxScale near, minScale at maxDistance and beyond.
    static float ScaleForDistance(float distance, const ObjectiveIconConfig& config);

    const std::vector<int32_t>& LastDisplayedDistanceMeters() const { return _lastDisplayedDistanceMeters; }
    float CachedScreenRadius() const { return _cachedScreenRadius; }

private:
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> _icons;
    GameWorld* _gameWorld = nullptr;
    ObjectiveIconConfig _config;
    std::vector<OrderObjectiveView*> _cachedObjectives;
    engine::Vector3 _cachedScreenCenter;
    float _cachedScreenRadius = 0.0f;
    int32_t _cachedScreenW = -1;
    int32_t _cachedScreenH = -1;
    std::vector<int32_t> _lastDisplayedDistanceMeters;
};

} // namespace game
