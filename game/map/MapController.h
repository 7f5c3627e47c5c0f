#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "game/core/BaseController.h"
#include "game/map/MapMath.h"
#include "game/map/MapPanelComponents.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace game {

class GameWorld;
struct GameConfig;
class TakeOrderZoneView;
class UnlockableZoneView;
class RepairCarZoneView;
class CleanCarZoneView;
class TurnInOrderZoneView;
class NavigationSplineController;
class ColorPingPong;
class MapRouteLineGraphic;
class CarView;

// Runs the world map panel: the frame between world and map, the region fog
// and the zone icons, zoom and pan, the objectives and the route, the reveal
// of a region that opened, and on every run, open or closed, the rescue of a
// car that fell through the ground.
class MapController : public BaseController {
public:
    explicit MapController(MapPanelComponents* panel);

    void Initialize() override;
    void Execute() override;
    void Dispose() override;

    // The HUD opens the map with one of these and closes it with ResetUnlockRevealVisuals.
    void RefreshMapStateOnOpen(bool centerOnPlayer);
    void PlayUnlockRevealSequence(const std::vector<UnlockableZoneView*>& zones);
    void ResetUnlockRevealVisuals();

    // ---- frame and coordinates
    const GameConfig* Config() const;
    std::vector<engine::Ref<TakeOrderZoneView>>& GetTakeOrderZones();
    engine::Vector2 WorldToMapPosition(engine::Vector3 p) const;
    engine::Vector3 MapToWorldPosition(engine::Vector2 m) const;
    engine::Vector2 GetMapAnchoredPosition(engine::Vector3 p) const;
    void ClampToMap(engine::Vector2& m) const;
    void SetIconTransform(OrderObjectiveOverlayIcon* icon, engine::Vector3 p, float scale, float rotationDegrees);
    engine::Vector3 GetPlayerMapReferenceWorldPosition() const;
    engine::Vector3 GetPlayerMapIconForward() const;
    void CenterMapOnPlayer();
    engine::Vector3 ResolveContentWorldPositionToCenterMapPos(engine::Vector2 m) const;
    void CacheMapUiReferences();
    const engine::Vector2& WorldOrigin() const { return worldOrigin; }
    const engine::Vector2& WorldSize() const { return worldSize; }

    // ---- regions, fog and zone icons
    void UpdateZoneFogVisuals();
    void HandlePlayerLeveledUp(int32_t level);
    void HandleZoneUnlocked(UnlockableZoneView* zone);
    bool IsPointInsideLockedUnlockableZone(engine::Vector3 p) const;
    void InitializeStaticZoneIcons();
    void RefreshStaticIconsIfNeeded();
    void UpdateAvailableOrderIcons();
    void UpdateUnlockableZoneIcons();

    // ---- zoom and pan
    float Zoom() const;
    void HandleZoom();
    void ApplyZoomAroundScreenPoint(engine::Vector2 screenPoint, float newScale);
    float ComputeFitZoomForBounds(float minX, float maxX, float minY, float maxY, const GameConfig& config) const;
    bool IsPinching() const { return _isPinching; }

    // ---- objectives and route
    void UpdateObjectiveIcons();
    bool TryBuildMapRouteFromNavigationSpline(NavigationSplineController* line);
    engine::Vector2 ConvertContentLocalToRouteLocal(engine::Vector2 m) const;

    // ---- reveal
    bool RevealRunning() const { return _unlockRevealSequence.IsActive(); }
    const std::vector<int32_t>& RevealRegions() const { return _unlockRevealRegionIndices; }
    const std::vector<engine::Vector2>& RevealFocusPoints() const { return _unlockRevealFocusPoints; }
    int32_t PendingCenterOnPlayerFrames() const { return _pendingCenterOnPlayerFrames; }

    // ---- rescue and teleport
    void HandleFallThroughProtection();
    TakeOrderZoneView* GetNearestUnlockedTakeOrderZone(engine::Vector3 p);
    // A tuning aid nothing in the game calls, and it does nothing while
    // MapDebugTeleportEnabled is false: a double tap on the map moves the car
    // to the take-order zone nearest the tapped point, waits for the chunk
    // there and settles the car on the ground.
    void HandleDebugMapTeleport();
    bool TryGetMapTap(engine::Vector2& screenPosition);
    TakeOrderZoneView* GetNearestTakeOrderZone(engine::Vector3 p);
    void SetTeleportStatus(const std::string& text);
    void RestoreTeleportRigidbodiesAndClearState(const std::string& statusText);
    void ScheduleClearTeleportStatus(float delay);
    bool TeleportInProgress() const { return _teleportInProgress; }
    // Whether a first tap is waiting for its second.
    bool TeleportTapNoted() const { return _lastMapTapTime > -999.0f; }
    static bool IsMobileTouchDevice();
    static float GetMapTeleportSingleTapMaxDuration();
    static float GetMapTeleportMaxTapMovementPx();
    static float GetMapTeleportDoubleTapMaxTime();
    static float GetMapTeleportMaxTapDistancePx();

    // Moves the car's transform and every body by one offset, at rest, so the
    // trailer and the cargo keep their places relative to the car.
    static void MoveBodiesBy(engine::Transform* car, const std::vector<engine::Rigidbody*>& bodies,
                             engine::Vector3 offset);

    static constexpr float ObjectiveUpdateInterval = 0.25f;
    static constexpr float StaticIconsRefreshInterval = 0.2f;
    static constexpr float DefaultMapOpenScale = 1.8f;
    static constexpr float MapTeleportTimeoutSeconds = 15.0f;

private:
    void InitializeWorldMapping();
    void CalculateTransformationMatrix();
    void BuildZonesByRegion();
    void InitializeZoneFogs();
    std::vector<map::RegionZone> RegionZones() const;
    void InitializeAvailableOrderIcons();
    template <class Zone>
    void InitializeZoneIcons(std::vector<engine::Ref<Zone>>& zones, std::vector<engine::Ref<OrderObjectiveOverlayIcon>>& icons,
                             float scale, const std::string& textKey, const engine::AssetRef<engine::Sprite>* sprite);
    int32_t UnlockableZonesStateHash() const;
    int32_t AvailableOrdersStateHash();
    TurnInOrderZoneView* CurrentTurnInZone() const;
    void UpdatePlayerIcon();
    void SetText(OrderObjectiveOverlayIcon* icon, const std::string& text, bool visible, bool toggleContainer);
    static void SetUndercoatActive(OrderObjectiveOverlayIcon* icon, bool active);
    void ApplyTextColor(OrderObjectiveOverlayIcon* icon) const;
    void SetTakeOrderIconActive(OrderObjectiveOverlayIcon* icon);
    bool IsUserInteractingWithMap() const;
    void CancelUnlockRevealSequence();
    void HideAllUnlockRevealMarkersImmediate();
    void PlayFogFlickerForRegions(const std::vector<int32_t>& regions, const GameConfig& config);
    void RevealArrowsForRegions(const std::vector<int32_t>& regions, const GameConfig& config);
    bool TryGetFogImageFocusMapPosition(int32_t region, engine::Vector2& point) const;
    void ApplyArrowColor(engine::GameObject* object, engine::Color color);
    void ApplyArrowTextColor(engine::GameObject* object, engine::Color color);
    std::string CarName(const class CarView& car) const;
    engine::RectTransform* Viewport() const;

    engine::Ref<MapPanelComponents> ui;
    GameWorld* gameWorld = nullptr;
    engine::Matrix4x4 transformationMatrix = engine::Matrix4x4::Identity();
    engine::Matrix4x4 inverseTransformationMatrix = engine::Matrix4x4::Identity();
    float objectiveUpdateTimer = 0.0f;
    float _staticIconsRefreshTimer = 0.0f;
    engine::Vector2 worldOrigin{0.0f, 0.0f};
    engine::Vector2 worldSize{1000.0f, 1000.0f};
    std::vector<engine::Ref<TakeOrderZoneView>> takeOrderZones;
    std::vector<engine::Ref<UnlockableZoneView>> unlockableZones;
    std::vector<engine::Ref<engine::Collider>> unlockableZoneColliders;
    std::map<const UnlockableZoneView*, engine::Ref<OrderObjectiveOverlayIcon>> unlockableZoneIcons;
    std::map<int32_t, std::vector<engine::Ref<UnlockableZoneView>>> _zonesByRegion;
    engine::Color _defaultFogColor{1, 1, 1, 1};
    bool _defaultFogColorInitialized = false;
    std::vector<engine::Ref<RepairCarZoneView>> repairZones;
    std::vector<engine::Ref<CleanCarZoneView>> cleaningZones;
    const TurnInOrderZoneView* lastTurnInZone = nullptr;
    int32_t lastUnlockableZonesStateHash = 0;
    int32_t lastAvailableOrdersStateHash = 0;
    int32_t lastPlayerLevel = 0;
    int32_t lastOrdersVersion = -1;
    bool _availableOrderIconsInitialized = false;
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> _activeTakeOrderIcons;
    // Held as references: a body may be destroyed while a teleport waits.
    std::vector<engine::Ref<engine::Rigidbody>> _debugTeleportRigidbodies;
    std::vector<engine::Rigidbody*> _teleportBodiesScratch;
    float _teleportStatusClearTime = 0.0f;
    float _lastMapTapTime = -999.0f;
    engine::Vector2 _lastMapTapScreenPos{0.0f, 0.0f};
    struct TouchStart {
        engine::Vector2 position;
        float time = 0.0f;
    };
    std::map<int32_t, TouchStart> _touchStartByFingerId;
    std::vector<int32_t> _touchIdsToRemove;
    bool _teleportInProgress = false;
    float _teleportTimeoutTime = 0.0f;
    // Numbers each teleport, so a chunk callback arriving after its timeout
    // (or after the controller is gone) does nothing.
    uint64_t _teleportId = 0;
    std::shared_ptr<int> _aliveToken = std::make_shared<int>(0);
    void TeleportChunkLoaded(uint64_t id, engine::Ref<CarView> car, engine::Vector3 zone, engine::Vector3 landing);
    bool FindTeleportLanding(engine::Vector3 zone, const GameConfig& config, engine::Vector3& landing) const;
    void CollectTeleportBodies(CarView& car);
    std::vector<engine::Rigidbody*>& LiveTeleportBodies();
    float _fallThroughLastTeleportTime = -999.0f;
    std::vector<engine::Ref<ColorPingPong>> _objectiveDestinationPingPongs;
    engine::Ref<MapRouteLineGraphic> _routeLine;
    std::vector<engine::Vector3> _routePoints;
    std::vector<engine::Vector3> _navSplineWorldScratch;
    engine::Sequence _unlockRevealSequence;
    int32_t _pendingCenterOnPlayerFrames = 0;
    engine::Ref<engine::ScrollView> _contentScrollRect;
    engine::Ref<engine::RectTransform> _contentViewport;
    engine::Ref<engine::RectTransform> _playerIconRect;
    bool _mapLayoutDirty = true;
    int32_t _lastScreenWidth = 0, _lastScreenHeight = 0;
    bool _isPinching = false;
    bool _scrollRectDisabledByPinch = false;
    float _lastPinchDistance = 0.0f;
    int32_t _lastPinchFingerId0 = -1, _lastPinchFingerId1 = -1;
    std::vector<UnlockableZoneView*> _unlockRevealValidZones;
    std::vector<int32_t> _unlockRevealRegionIndices;
    std::set<std::string> _unlockRevealSeenZoneIds;
    std::set<int32_t> _unlockRevealSeenRegions;
    std::unordered_map<uint64_t, std::vector<engine::Ref<engine::Image>>> _unlockArrowImagesCache;
    std::unordered_map<uint64_t, std::vector<engine::Ref<engine::Label>>> _unlockArrowTextsCache;
    std::vector<engine::Vector2> _unlockRevealFocusPoints;
    engine::EventToken _zoneUnlockedToken = 0;
    engine::EventToken _levelUpToken = 0;
};

} // namespace game
