/*
 * Runs the map panel: it converts world positions to map positions, keeps the icons and the view
 * in step with the game, and rescues a car that has fallen through the ground. Initialize must
 * come first, as it collects the zones, fixes the world rectangle and builds the matrices behind
 * the conversions. Execute then does the per-frame work, and Dispose gives back the event
 * subscriptions. The map teleport shares its body-moving code with the rescue and finishes in a
 * callback, guarded by an id and a lifetime token.
 */
#include "game/map/MapController.h"

#include <algorithm>
#include <cmath>

#include "engine/device/DeviceInfo.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/map/MapRouteLineGraphic.h"
#include "game/orders/CleanCarZoneView.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/RepairCarZoneView.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/player/PlayerController.h"
#include "game/ui/ColorPingPong.h"
#include "game/vehicles/CarView.h"
#include "game/world/ChunkStreamingSystem.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

MapController::MapController(MapPanelComponents* panel) : ui(panel), gameWorld(GameWorld::Self) {
    _unlockRevealValidZones.reserve(8);
    _unlockRevealRegionIndices.reserve(8);
    _unlockRevealFocusPoints.reserve(8);
}

const GameConfig* MapController::Config() const {
    return gameWorld && gameWorld->gameConfig ? gameWorld->gameConfig.get() : nullptr;
}

// Prefers the world's own list and falls back to the one Initialize collected. The caller gets a
// reference to the live list, and two calls may return different lists once the world's list
// fills.
std::vector<engine::Ref<TakeOrderZoneView>>& MapController::GetTakeOrderZones() {
    if (gameWorld && !gameWorld->takeOrderZones.empty()) return gameWorld->takeOrderZones;
    return takeOrderZones;
}

float MapController::Zoom() const {
    if (!ui || !ui->contentRect) return 1.0f;
    return ui->contentRect->GetTransform().LocalScale().x;
}

void MapController::Initialize() {
    if (UpdateInterval <= 0.0f) UpdateInterval = 0.0f;
    if (ui && ui->contentRect) ui->contentRect->GetTransform().SetLocalScale({1, 1, 1});

    auto find = [](auto& out, auto tag) {
        using T = typename decltype(tag)::type;
        out.clear();
        for (T* z : engine::Object::FindObjectsOfType<T>(true)) out.emplace_back(z);
    };
    find(takeOrderZones, std::type_identity<TakeOrderZoneView>{});
    find(unlockableZones, std::type_identity<UnlockableZoneView>{});
    find(repairZones, std::type_identity<RepairCarZoneView>{});
    find(cleaningZones, std::type_identity<CleanCarZoneView>{});
    unlockableZoneIcons.clear();

    unlockableZoneColliders.clear();
    // One entry per zone, null where the zone or its collider is missing, so an index into
    // unlockableZones also fits this list.
    for (auto& z : unlockableZones) unlockableZoneColliders.emplace_back(z ? z->GetComponent<engine::Collider>() : nullptr);
    BuildZonesByRegion();
    InitializeZoneFogs();

    if (gameWorld) {
        // The handlers capture this, so the tokens must be kept for Dispose; a handler left
        // subscribed could be called after the controller is gone.
        _zoneUnlockedToken = gameWorld->OnZoneUnlocked.Subscribe([this](UnlockableZoneView* z) { HandleZoneUnlocked(z); });
        _levelUpToken = gameWorld->OnPlayerLeveledUp.Subscribe([this](int32_t level) { HandlePlayerLeveledUp(level); });
    }

    // The order matters: the matrix divides by the worldSize found here, and icon positions go
    // through the matrix.
    InitializeWorldMapping();
    CalculateTransformationMatrix();
    InitializeStaticZoneIcons();

    // A snapshot of the state the icons were just built from. Execute compares the orders version
    // with the live one; -1 stands for no data model.
    lastTurnInZone = CurrentTurnInZone();
    lastUnlockableZonesStateHash = UnlockableZonesStateHash();
    lastAvailableOrdersStateHash = AvailableOrdersStateHash();
    lastPlayerLevel = gameWorld && gameWorld->currentGameData ? gameWorld->currentGameData->CurrentPlayerLevel : 0;
    lastOrdersVersion = gameWorld && gameWorld->dataModelOrders ? gameWorld->dataModelOrders->Version() : -1;

    _activeTakeOrderIcons.clear();
    _debugTeleportRigidbodies.clear();

    _objectiveDestinationPingPongs.clear();
    if (ui) {
        for (auto& icon : ui->objectiveIcons) {
            // A null is stored for an icon without the component, which keeps this list aligned
            // with objectiveIcons.
            ColorPingPong* p = icon && icon->icon ? icon->icon->GetComponent<ColorPingPong>() : nullptr;
            _objectiveDestinationPingPongs.emplace_back(p);
        }
        _routeLine = ui->routeLine;
    }
    if (MapRouteLineGraphic* line = _routeLine.Get()) {
        _routePoints.assign(32, Vector3());
        if (const GameConfig* config = Config()) {
            line->colorA = config->MapDestinationPingpongColorA;
            line->colorB = config->MapDestinationPingpongColorB;
            line->pingPongSpeed = std::max(0.01f, config->MapDestinationPingpongSpeed);
        }
        line->SetRoutePoints(_routePoints.data(), _routePoints.size(), 0);
    }
    CacheMapUiReferences();
    _lastScreenWidth = engine::Screen::Width();
    _lastScreenHeight = engine::Screen::Height();
}

void MapController::InitializeWorldMapping() {
    const GameConfig* config = Config();
    // Both sides must exceed 0.01 for the configured rectangle to count: 500 by 0 falls through to
    // the positions below, because a side of zero would later be a divisor in the matrix.
    if (config && config->MapWorldSize.x > 0.01f && config->MapWorldSize.y > 0.01f) {
        worldOrigin = config->MapWorldOrigin;
        worldSize = config->MapWorldSize;
        return;
    }
    std::vector<Vector3> points;
    for (auto& z : GetTakeOrderZones())
        if (z) points.push_back(z->GetTransform().Position());
    for (auto& z : unlockableZones)
        if (z) points.push_back(z->GetTransform().Position());
    for (auto& z : repairZones)
        if (z) points.push_back(z->GetTransform().Position());
    for (auto& z : cleaningZones)
        if (z) points.push_back(z->GetTransform().Position());
    if (gameWorld && gameWorld->currentCarView) {
        points.push_back(gameWorld->currentCarView->GetTransform().Position());
        PlayerController* player = gameWorld->Player.Get();
        if (!gameWorld->currentCarView->isPlayerInside && player && player->GetGameObject().ActiveInHierarchy())
            points.push_back(player->GetTransform().Position());
    }
    map::ResolveWorldRect(nullptr, points, worldOrigin, worldSize);
}

// Scales an offset from worldOrigin to the content's size and then shifts it by half, so the
// middle of the map is (0, 0). With content 1000 wide and a world 500 wide, an offset of 125
// becomes 250 and then -250.
void MapController::CalculateTransformationMatrix() {
    float w = 1.0f, h = 1.0f;
    if (ui && ui->contentRect) {
        w = ui->contentRect->GetRect().width;
        h = ui->contentRect->GetRect().height;
    }
    transformationMatrix = engine::Matrix4x4::Translate({-w / 2, -h / 2, 0}) *
                           engine::Matrix4x4::Scale({w / worldSize.x, h / worldSize.y, 1.0f});
    inverseTransformationMatrix = transformationMatrix.Inverse();
}

// World x and z become map x and y, and the height is dropped. The result is not clamped, so a
// point outside the world rectangle lands outside the content.
Vector2 MapController::WorldToMapPosition(Vector3 p) const {
    const Vector3 m = transformationMatrix.MultiplyPoint3x4({p.x - worldOrigin.x, p.z - worldOrigin.y, 0.0f});
    return {m.x, m.y};
}

// The inverse of WorldToMapPosition, except that the lost height comes back as 0; a caller that
// needs the ground has to find it separately.
Vector3 MapController::MapToWorldPosition(Vector2 m) const {
    const Vector3 w = inverseTransformationMatrix.MultiplyPoint3x4({m.x, m.y, 0.0f});
    return {w.x + worldOrigin.x, 0.0f, w.y + worldOrigin.y};
}

void MapController::ClampToMap(Vector2& m) const {
    if (!ui || !ui->contentRect) return;
    const engine::Rect r = ui->contentRect->GetRect();
    m.x = std::clamp(m.x, -r.width / 2, r.width / 2);
    m.y = std::clamp(m.y, -r.height / 2, r.height / 2);
}

Vector2 MapController::GetMapAnchoredPosition(Vector3 p) const {
    Vector2 m = WorldToMapPosition(p);
    // The offset is added before the clamp, so it cannot push an icon over the border. With
    // content 1000 wide, a position of 490 plus an offset of 20 gives 500, not 510.
    if (const GameConfig* config = Config()) m = m + config->MapObjectiveIconOffset;
    ClampToMap(m);
    return m;
}

// Wakes an inactive icon object and stores its rect for the next call. The position goes through
// BlendIconPosition together with the icon's present place, whereas CenterMapOnPlayer sets the
// player icon directly.
void MapController::SetIconTransform(OrderObjectiveOverlayIcon* icon, Vector3 p, float scale, float rotationDegrees) {
    if (!icon) return;
    if (!icon->RT) icon->RT = icon->GetComponent<engine::RectTransform>();
    engine::RectTransform* rt = icon->RT.Get();
    if (!rt) return;
    if (!icon->GetGameObject().ActiveSelf()) icon->GetGameObject().SetActive(true);
    rt->SetAnchoredPosition(map::BlendIconPosition(rt->AnchoredPosition(), GetMapAnchoredPosition(p)));
    rt->GetTransform().SetLocalScale({scale, scale, scale});
    rt->GetTransform().SetLocalEulerAngles({0, 0, rotationDegrees});
}

// Follows the player on foot and otherwise the car. GetPlayerMapIconForward uses the same test, so
// place and heading belong to the same object. Without a car the answer is the zero point, so
// check for a car first.
Vector3 MapController::GetPlayerMapReferenceWorldPosition() const {
    if (!gameWorld || !gameWorld->currentCarView) return {};
    PlayerController* player = gameWorld->Player.Get();
    if (!gameWorld->currentCarView->isPlayerInside && player && player->GetGameObject().ActiveInHierarchy())
        return player->GetTransform().Position();
    return gameWorld->currentCarView->GetTransform().Position();
}

Vector3 MapController::GetPlayerMapIconForward() const {
    if (!gameWorld || !gameWorld->currentCarView) return Vector3::Forward();
    PlayerController* player = gameWorld->Player.Get();
    if (!gameWorld->currentCarView->isPlayerInside && player && player->GetGameObject().ActiveInHierarchy())
        return player->GetTransform().Forward();
    return gameWorld->currentCarView->GetTransform().Forward();
}

void MapController::UpdatePlayerIcon() {
    const GameConfig* config = Config();
    if (!ui || !ui->playerIcon || !config || !gameWorld || !gameWorld->currentCarView) return;
    const float degrees = map::PlayerIconRotation(GetPlayerMapIconForward()) * 57.29578f;
    SetIconTransform(ui->playerIcon.Get(), GetPlayerMapReferenceWorldPosition(), config->MapObjectiveIconScale, degrees);
}

engine::RectTransform* MapController::Viewport() const {
    if (_contentViewport) return _contentViewport.Get();
    if (!ui || !ui->contentRect) return nullptr;
    engine::Transform* parent = ui->contentRect->GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void MapController::CacheMapUiReferences() {
    if (!ui || !ui->contentRect) return;
    _contentScrollRect = nullptr;
    // Stops at the nearest scroll view above the content, so that an outer one is not stopped or
    // measured in its place.
    for (engine::Transform* t = ui->contentRect->GetTransform().Parent(); t; t = t->Parent())
        if (auto* s = t->GetGameObject().GetComponent<engine::ScrollView>()) {
            _contentScrollRect = s;
            break;
        }
    _contentViewport = nullptr;
    if (_contentScrollRect && _contentScrollRect->Viewport()) _contentViewport = _contentScrollRect->Viewport();
    else if (engine::Transform* parent = ui->contentRect->GetTransform().Parent())
        _contentViewport = parent->GetGameObject().GetComponent<engine::RectTransform>();
    _playerIconRect = nullptr;
    if (ui->playerIcon)
        _playerIconRect = ui->playerIcon->RT ? ui->playerIcon->RT.Get() : ui->playerIcon->GetComponent<engine::RectTransform>();
}

namespace {
// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the pivot,
// scale or rotation.
Vector3 RectCentreWorld(const engine::RectTransform& rect) {
    const auto c = rect.WorldCorners();
    return (c[0] + c[2]) * 0.5f;
}
} // namespace

void MapController::CenterMapOnPlayer() {
    const GameConfig* config = Config();
    if (!ui || !ui->contentRect || !ui->playerIcon || !config || !gameWorld || !gameWorld->currentCarView) return;
    engine::RectTransform* content = ui->contentRect.Get();
    if (_mapLayoutDirty) {
        // The corners measured below depend on the layout, so the canvases above the content are
        // updated first and the cached references looked up again.
        for (engine::Transform* t = &content->GetTransform(); t; t = t->Parent())
            if (auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>()) canvas->UpdateLayout();
        CacheMapUiReferences();
        _mapLayoutDirty = false;
    }
    // Not clamped, unlike GetMapAnchoredPosition. The icon is put there at once, without blending,
    // because the distance to move is measured from its corners.
    const Vector2 m = WorldToMapPosition(GetPlayerMapReferenceWorldPosition()) + config->MapObjectiveIconOffset;
    engine::RectTransform* iconRect = ui->playerIcon->RT ? ui->playerIcon->RT.Get() : _playerIconRect.Get();
    if (!iconRect) {
        iconRect = ui->playerIcon->GetComponent<engine::RectTransform>();
        _playerIconRect = iconRect;
    }
    if (iconRect) iconRect->SetAnchoredPosition(m);
    engine::RectTransform* viewport = Viewport();
    if (!viewport) {
        content->SetAnchoredPosition(-m);
    } else {
        // Both points are in world space, so their difference can be added to the content's world
        // position. With the viewport's centre at x 960 and the icon's at 700, the content moves
        // by +260.
        const Vector3 target = RectCentreWorld(*viewport);
        const Vector3 from = iconRect ? RectCentreWorld(*iconRect) : content->GetTransform().TransformPoint({m.x, m.y, 0});
        content->GetTransform().SetPosition(content->GetTransform().Position() + (target - from));
    }
    if (_contentScrollRect) {
        // Leftover scroll momentum would carry the content away from the centre again.
        _contentScrollRect->StopMovement();
        _contentScrollRect->SetVelocity({});
    }
    const Vector3 scale = content->GetTransform().LocalScale();
    const Vector3 want{DefaultMapOpenScale, DefaultMapOpenScale, DefaultMapOpenScale};
    // Skips the write while the scale is within 0.001 of the wanted one, taken over the three axes
    // together: 0.0005 off on each gives 7.5e-7, under the limit of 1e-6.
    if ((scale - want).SqrMagnitude() > 1e-6f) content->GetTransform().SetLocalScale(want);
}

// Moves nothing: it returns where the content would have to be for m to lie in the viewport's
// centre. The answer holds for the content's present scale, which TransformPoint includes, so ask
// again after a zoom.
Vector3 MapController::ResolveContentWorldPositionToCenterMapPos(Vector2 m) const {
    if (!ui || !ui->contentRect) return {};
    engine::Transform& content = ui->contentRect->GetTransform();
    engine::RectTransform* viewport = Viewport();
    if (!viewport) return content.Position();
    return content.Position() + (RectCentreWorld(*viewport) - content.TransformPoint({m.x, m.y, 0}));
}

void MapController::RefreshMapStateOnOpen(bool centerOnPlayer) {
    UpdateZoneFogVisuals();
    _mapLayoutDirty = true;
    if (centerOnPlayer) {
        CenterMapOnPlayer();
        // Execute repeats the centring over the next six frames and holds the count while a reveal
        // runs, so layout changes just after opening are still followed.
        _pendingCenterOnPlayerFrames = 6;
    } else {
        _pendingCenterOnPlayerFrames = 0;
    }
    // Sentinels replace the earlier snapshots, so that the state seen before the map opened is not
    // taken for current.
    lastTurnInZone = nullptr;
    lastUnlockableZonesStateHash = INT32_MIN;
    lastAvailableOrdersStateHash = INT32_MIN;
    lastPlayerLevel = -1;
}

bool MapController::IsUserInteractingWithMap() const {
    return std::fabs(engine::Input::MouseScrollDelta().y) > 0.0001f || engine::Input::TouchCount() > 0 ||
           engine::Input::GetMouseButton(0);
}

void MapController::Execute() {
    // Comes before the visibility check, so that the rescue also works while the map is closed.
    HandleFallThroughProtection();
    if (!ui || !ui->GetGameObject().ActiveInHierarchy()) return;

    const int32_t w = engine::Screen::Width(), h = engine::Screen::Height();
    if (w != _lastScreenWidth || h != _lastScreenHeight) {
        _lastScreenWidth = w;
        _lastScreenHeight = h;
        _mapLayoutDirty = true;
        // A resize asks for at least two centrings, one of them spent at once unless a reveal
        // holds it back. A larger count left from opening is kept: 4 stays 4 and then drops to 3.
        _pendingCenterOnPlayerFrames = std::max(_pendingCenterOnPlayerFrames, 2);
        if (!RevealRunning()) {
            CenterMapOnPlayer();
            --_pendingCenterOnPlayerFrames;
        }
    } else if (_pendingCenterOnPlayerFrames > 0 && !RevealRunning()) {
        CenterMapOnPlayer();
        --_pendingCenterOnPlayerFrames;
    }

    if (IsUserInteractingWithMap()) HandleZoom();

    // Unscaled time keeps this timer going while the game's time scale is zero. It restarts from
    // zero and does not carry the excess over, so one long frame causes one refresh, not several.
    _staticIconsRefreshTimer += engine::Time::UnscaledDeltaTime();
    if (_staticIconsRefreshTimer >= StaticIconsRefreshInterval) {
        _staticIconsRefreshTimer = 0.0f;
        RefreshStaticIconsIfNeeded();
    }
    if (!_availableOrderIconsInitialized && !ui->availableOrderIcons.empty() && !GetTakeOrderZones().empty())
        InitializeStaticZoneIcons();
    if (gameWorld && gameWorld->dataModelOrders && gameWorld->dataModelOrders->Version() != lastOrdersVersion) {
        lastOrdersVersion = gameWorld->dataModelOrders->Version();
        InitializeStaticZoneIcons();
    }

    UpdateUnlockableZoneIcons();
    UpdateAvailableOrderIcons();
    UpdatePlayerIcon();

    objectiveUpdateTimer += engine::Time::UnscaledDeltaTime();
    if (objectiveUpdateTimer >= ObjectiveUpdateInterval) {
        objectiveUpdateTimer = 0.0f;
        UpdateObjectiveIcons();
    }

    const float now = engine::Time::UnscaledTime();
    if (_teleportStatusClearTime > 0.0f && now >= _teleportStatusClearTime) {
        SetTeleportStatus("");
        _teleportStatusClearTime = 0.0f;
    }
    // If the chunk callback has not come by the deadline, the bodies are handed back to physics. A
    // callback that arrives afterwards finds _teleportInProgress cleared and does nothing.
    if (_teleportInProgress && now >= _teleportTimeoutTime) RestoreTeleportRigidbodiesAndClearState("Teleport: timeout");
}

void MapController::Dispose() {
    if (gameWorld) {
        gameWorld->OnZoneUnlocked.Unsubscribe(_zoneUnlockedToken);
        gameWorld->OnPlayerLeveledUp.Unsubscribe(_levelUpToken);
    }
    CancelUnlockRevealSequence();
}

// ---------------------------------------------------------------- rescue

TakeOrderZoneView* MapController::GetNearestUnlockedTakeOrderZone(Vector3 p) {
    TakeOrderZoneView* best = nullptr;
    float bestDistance = 0.0f;
    for (auto& ref : GetTakeOrderZones()) {
        TakeOrderZoneView* z = ref.Get();
        if (!z || !z->IsUnlocked) continue;
        const Vector3 q = z->GetTransform().Position();
        // Height is left out, since a falling car can be far below the zones. Squared distances
        // sort the same way as real ones, so no root is needed.
        const float d = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
        if (!best || d < bestDistance) {
            best = z;
            bestDistance = d;
        }
    }
    return best;
}

void MapController::MoveBodiesBy(engine::Transform* car, const std::vector<engine::Rigidbody*>& bodies, Vector3 offset) {
    for (engine::Rigidbody* body : bodies) {
        if (!body) continue;
        // The body and its transform both get the target, so code that reads either one sees the
        // new place at once. The speeds are cleared, or the bodies would keep the momentum of the
        // fall.
        Vector3 target = body->Position() + offset;
        body->SetPosition(target);
        body->GetTransform().SetPosition(target);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    if (car) {
        // The loop has already moved a car whose own transform carries one of the bodies; moving
        // it again would apply the offset twice.
        bool carIsBody = false;
        for (engine::Rigidbody* body : bodies)
            if (body && &body->GetTransform() == car) carIsBody = true;
        if (!carIsBody) car->SetPosition(car->Position() + offset);
    }
}

void MapController::HandleFallThroughProtection() {
    const GameConfig* config = Config();
    if (!config || !config->FallThroughProtectionEnabled || !gameWorld || !gameWorld->currentCarView) return;
    CarView* car = gameWorld->currentCarView.Get();
    const Vector3 position = car->GetTransform().Position();
    if (position.y >= config->FallThroughProtectionMinY) return;
    const float now = engine::Time::UnscaledTime();
    if (now - _fallThroughLastTeleportTime < config->FallThroughProtectionCooldownSeconds) return;
    TakeOrderZoneView* zone = GetNearestUnlockedTakeOrderZone(position);
    // No cooldown starts here, so the search is repeated on the next call until a zone is
    // unlocked.
    if (!zone) return;
    const Vector3 z = zone->GetTransform().Position();
    const float sky = config->MapDebugTeleportSkyHeight;
    engine::PhysicsHit hit;
    // The ray starts at the sky height and is at least 1000 long: from 300 it reaches down to
    // -700, from 800 to -800.
    if (!engine::Physics::Raycast({z.x, sky, z.z}, {0, -1, 0}, hit, std::max(2.0f * sky, 1000.0f),
                                  config->MapDebugTeleportRaycastLayer)) {
        // Placing the car at the offset taken as a height would put it under
        // the ground to fall again at once: leave it, try after the cooldown.
        engine::Log::Warning("Fall-through rescue: no ground under the nearest take-order zone; trying again after the cooldown");
        _fallThroughLastTeleportTime = now;
        return;
    }
    const Vector3 landing = hit.point + Vector3{0, config->FallThroughProtectionHeightOffset, 0};
    // Its own scratch list: a teleport waiting for its chunk keeps its bodies.
    _teleportBodiesScratch.clear();
    car->GetTeleportRigidbodies(_teleportBodiesScratch);
    // One offset for every body keeps trailer and cargo where they were relative to the car.
    MoveBodiesBy(&car->GetTransform(), _teleportBodiesScratch, landing - position);
    _fallThroughLastTeleportTime = now;
}

// ---------------------------------------------------------------- teleport (switched off)

namespace {
std::string PointText(Vector2 p) { return engine::TextFormat::Format("({0:F2}, {1:F2})", p.x, p.y); }

float ScreenShorterSide() {
    return static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
}

// Worked out afresh on each call, so a resized window counts at once. The shorter side is the same
// in both orientations: 1080 for 1080 by 1920 and for 1920 by 1080.
map::TapLimits CurrentTapLimits() {
    return map::MapTeleportTapLimits(MapController::IsMobileTouchDevice(), ScreenShorterSide());
}
} // namespace

// Touch support alone is enough, so a desktop machine with a touch screen gets the touch limits
// too.
bool MapController::IsMobileTouchDevice() { return engine::DeviceInfo::IsMobile() || engine::DeviceInfo::TouchSupported(); }
float MapController::GetMapTeleportSingleTapMaxDuration() { return CurrentTapLimits().singleTapMaxDuration; }
float MapController::GetMapTeleportMaxTapMovementPx() { return CurrentTapLimits().maxTapMovementPx; }
float MapController::GetMapTeleportDoubleTapMaxTime() { return CurrentTapLimits().doubleTapMaxTime; }
float MapController::GetMapTeleportMaxTapDistancePx() { return CurrentTapLimits().maxTapDistancePx; }

void MapController::SetTeleportStatus(const std::string& text) {
    if (!ui || !ui->teleportStatusText) return;
    ui->teleportStatusText->SetText(text);
    ui->teleportStatusText->GetGameObject().SetActive(!text.empty());
}

void MapController::ScheduleClearTeleportStatus(float delay) {
    _teleportStatusClearTime = engine::Time::UnscaledTime() + delay;
}

// Fills a shared scratch list with the bodies that still exist and returns a reference to it. Use
// the result at once: the next call, CollectTeleportBodies and the fall-through rescue overwrite
// it.
std::vector<engine::Rigidbody*>& MapController::LiveTeleportBodies() {
    _teleportBodiesScratch.clear();
    for (auto& b : _debugTeleportRigidbodies)
        if (b) _teleportBodiesScratch.push_back(b.Get());
    return _teleportBodiesScratch;
}

void MapController::CollectTeleportBodies(CarView& car) {
    _teleportBodiesScratch.clear();
    car.GetTeleportRigidbodies(_teleportBodiesScratch);
    // Kept as Refs and not as raw pointers, since a body can be destroyed during the wait for the
    // chunk and LiveTeleportBodies has to notice that.
    _debugTeleportRigidbodies.clear();
    for (engine::Rigidbody* b : _teleportBodiesScratch) _debugTeleportRigidbodies.emplace_back(b);
}

void MapController::RestoreTeleportRigidbodiesAndClearState(const std::string& statusText) {
    _teleportInProgress = false;
    for (engine::Rigidbody* b : LiveTeleportBodies()) b->SetKinematic(false);
    if (statusText.empty()) return;
    SetTeleportStatus(statusText);
    ScheduleClearTeleportStatus(3.0f);
}

// The same flat search as GetNearestUnlockedTakeOrderZone, but locked zones count too.
TakeOrderZoneView* MapController::GetNearestTakeOrderZone(Vector3 p) {
    TakeOrderZoneView* best = nullptr;
    float bestDistance = 0.0f;
    for (auto& ref : GetTakeOrderZones()) {
        TakeOrderZoneView* z = ref.Get();
        if (!z) continue;
        const Vector3 q = z->GetTransform().Position();
        const float d = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
        if (!best || d < bestDistance) {
            best = z;
            bestDistance = d;
        }
    }
    return best;
}

// Reports at most one tap per call. Without touches a mouse press counts at once; a touch counts
// only when it finishes, near enough in time and distance to its start.
bool MapController::TryGetMapTap(Vector2& screenPosition) {
    screenPosition = Vector2();
    const int count = engine::Input::TouchCount();
    if (count == 0) {
        if (!engine::Input::GetMouseButtonDown(0)) return false;
        screenPosition = engine::Input::MousePosition();
        return true;
    }
    const float now = engine::Time::UnscaledTime();
    _touchIdsToRemove.clear();
    // Drops starts more than a second old. They are collected first, because erasing inside this
    // loop would invalidate the iterator it runs on.
    for (const auto& [finger, start] : _touchStartByFingerId)
        if (now - start.time > 1.0f) _touchIdsToRemove.push_back(finger);
    for (int32_t finger : _touchIdsToRemove) _touchStartByFingerId.erase(finger);
    const float maxDuration = GetMapTeleportSingleTapMaxDuration();
    const float maxMove = GetMapTeleportMaxTapMovementPx();
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            _touchStartByFingerId[touch.fingerId] = {touch.position, now};
            continue;
        }
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) continue;
        const auto found = _touchStartByFingerId.find(touch.fingerId);
        // A touch without a stored start, for instance one dropped above after a second, cannot be
        // judged and is passed over.
        if (found == _touchStartByFingerId.end()) continue;
        const TouchStart start = found->second;
        _touchStartByFingerId.erase(found);
        if (now - start.time <= maxDuration && (touch.position - start.position).Magnitude() <= maxMove) {
            screenPosition = touch.position;
            return true;
        }
    }
    return false;
}

bool MapController::FindTeleportLanding(Vector3 zone, const GameConfig& config, Vector3& landing) const {
    const float sky = config.MapDebugTeleportSkyHeight;
    engine::PhysicsHit hit;
    if (!engine::Physics::Raycast({zone.x, sky, zone.z}, {0, -1, 0}, hit, std::max(2.0f * sky, 1000.0f),
                                  config.MapDebugTeleportRaycastLayer))
        return false;
    // Written only on a hit, so a value the caller filled in beforehand survives a miss.
    landing = hit.point + Vector3{0, config.MapDebugTeleportHeightOffset, 0};
    return true;
}

void MapController::HandleDebugMapTeleport() {
    const GameConfig* config = Config();
    if (!config || !config->MapDebugTeleportEnabled || !gameWorld || !gameWorld->currentCarView) return;
    if (!ui || !ui->contentRect || _teleportInProgress) return;
    Vector2 screen;
    if (!TryGetMapTap(screen)) return;

    const float now = engine::Time::UnscaledTime();
    const bool doubleTap = now - _lastMapTapTime <= GetMapTeleportDoubleTapMaxTime() &&
                           (screen - _lastMapTapScreenPos).Magnitude() <= GetMapTeleportMaxTapDistancePx();
    engine::RectTransform* content = ui->contentRect.Get();
    const engine::Rect rect = content->GetRect();
    // The map's canvases draw over the screen, so there is never a camera to convert with.
    Vector2 local;
    if (!content->ScreenPointToLocalPoint(screen, local)) {
        SetTeleportStatus("Teleport: click failed (rect transform)");
        ScheduleClearTeleportStatus(2.0f);
        engine::Log::Warning(engine::TextFormat::Format(
            "[MapTeleport] ScreenPointToLocalPointInRectangle FAILED. ScreenPos={0}, contentRect={1}, canvasCam={2}",
            PointText(screen), content->GetGameObject().GetName(), "null"));
        return;
    }
    if (local.x < rect.XMin() || local.x > rect.XMax() || local.y < rect.YMin() || local.y > rect.YMax()) {
        SetTeleportStatus("Teleport: click outside map");
        ScheduleClearTeleportStatus(2.0f);
        engine::Log::Warning(engine::TextFormat::Format(
            "[MapTeleport] Click OUTSIDE content rect. localPoint={0}, rect=[{1:F0},{2:F0}] size={3}, pivot={4}",
            PointText(local), rect.x, rect.y, PointText(rect.Size()), PointText(content->Pivot())));
        return;
    }
    if (!doubleTap) {
        _lastMapTapTime = now;
        _lastMapTapScreenPos = screen;
        SetTeleportStatus("Tap again to teleport");
        ScheduleClearTeleportStatus(1.5f);
        return;
    }
    // Puts the stored tap far in the past, so that a third quick tap starts a new pair and does
    // not teleport again.
    _lastMapTapTime = -999.0f;
    // MapToWorldPosition counts from the middle of the map, but local counts from the pivot. With
    // content 1000 wide and its pivot at the left edge, a tap at 750 less the centre's 500 gives
    // 250.
    const Vector3 tapped = MapToWorldPosition(local - rect.Center());
    TakeOrderZoneView* zone = GetNearestTakeOrderZone(tapped);
    if (!zone) {
        SetTeleportStatus("Teleport: no take-order zones in scene");
        ScheduleClearTeleportStatus(2.0f);
        return;
    }
    CarView* car = gameWorld->currentCarView.Get();
    if (!car) {
        SetTeleportStatus("Teleport: no car");
        ScheduleClearTeleportStatus(2.0f);
        return;
    }
    const Vector3 z = zone->GetTransform().Position();
    SetTeleportStatus(engine::TextFormat::Format("1. Teleporting to take-order zone ({0:F0}, {1:F0})", z.x, z.z));
    engine::Log::Info(engine::TextFormat::Format(
        "[MapTeleport] Click at world XZ=({0:F1}, {1:F1}) → nearest take-order zone at ({2:F1}, {3:F1})", tapped.x,
        tapped.z, z.x, z.z));
    CollectTeleportBodies(*car);
    // Gravity does not move kinematic bodies, so nothing falls while the ground is still loading.
    for (engine::Rigidbody* b : LiveTeleportBodies()) b->SetKinematic(true);
    // Without ground yet (the chunk may not be in) the offset is taken as a
    // height; the bodies stay kinematic there until the chunk callback.
    Vector3 landing{z.x, config->MapDebugTeleportHeightOffset, z.z};
    FindTeleportLanding(z, *config, landing);
    // Every body by one offset, so the trailer and the cargo keep their places.
    MoveBodiesBy(&car->GetTransform(), LiveTeleportBodies(), landing - car->GetTransform().Position());
    // Set before the request, because TeleportChunkLoaded returns early without it, and with no
    // streamer the callback runs right below, within this call.
    _teleportInProgress = true;
    _teleportTimeoutTime = now + MapTeleportTimeoutSeconds;
    SetTeleportStatus(engine::TextFormat::Format("2. Moved. Waiting for chunk at ({0:F0}, {1:F0})...", z.x, z.z));

    // If teleport 4 times out and 5 starts, an answer for 4 no longer matches and cannot release
    // the bodies of 5.
    const uint64_t id = ++_teleportId;
    // The callback may outlive the controller; the weak pointer lets it find that out before it
    // touches this.
    std::weak_ptr<int> alive = _aliveToken;
    engine::Ref<CarView> carRef(car);
    auto onLoaded = [this, alive, id, carRef, z, landing] {
        if (alive.expired()) return;
        TeleportChunkLoaded(id, carRef, z, landing);
    };
    if (ChunkStreamingSystem* streamer = ChunkStreamingSystem::Instance)
        streamer->EnsureChunkLoadedAtPosition(z, onLoaded, config->MapDebugTeleportChunkLoadDelay);
    else
        onLoaded();
}

void MapController::TeleportChunkLoaded(uint64_t id, engine::Ref<CarView> car, Vector3 zone, Vector3 landing) {
    // A late answer for a teleport that already timed out is ignored.
    if (id != _teleportId || !_teleportInProgress) return;
    // Physics gets the bodies back ahead of the early return below, so a car that is no longer
    // valid does not leave its remaining bodies kinematic.
    RestoreTeleportRigidbodiesAndClearState("");
    if (!car || !car->GetGameObject().ActiveInHierarchy()) {
        SetTeleportStatus("Teleport: car no longer valid");
        ScheduleClearTeleportStatus(2.0f);
        return;
    }
    const GameConfig* config = Config();
    Vector3 ground;
    // Looks for the ground a second time, now that the chunk has been reported loaded, and
    // corrects the height chosen at departure. On a miss the bodies are not moved again.
    if (config && FindTeleportLanding(zone, *config, ground)) {
        MoveBodiesBy(&car->GetTransform(), LiveTeleportBodies(), ground - car->GetTransform().Position());
        SetTeleportStatus(
            engine::TextFormat::Format("3. Done. Teleported to ({0:F0}, {1:F1}, {2:F0})", ground.x, ground.y, ground.z));
    } else {
        SetTeleportStatus(engine::TextFormat::Format("3. Done. Physics enabled at ({0:F0}, {1:F1}, {2:F0})", landing.x,
                                                     landing.y, landing.z));
    }
    ScheduleClearTeleportStatus(4.0f);
    if (ChunkStreamingSystem::Instance) ChunkStreamingSystem::ForceInitMudAtPosition(car->GetTransform().Position());
}

} // namespace game
