#include "game/map/MapController.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/vehicles/CarView.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

MapController::MapController(MapPanelComponents* panel) : ui(panel), gameWorld(GameWorld::Self) {}

const GameConfig* MapController::Config() const {
    return gameWorld && gameWorld->gameConfig ? gameWorld->gameConfig.get() : nullptr;
}

float MapController::Zoom() const {
    if (!ui || !ui->contentRect) return 1.0f;
    return ui->contentRect->GetTransform().LocalScale().x;
}

void MapController::SetZoom(float z) {
    if (ui && ui->contentRect) ui->contentRect->GetTransform().SetLocalScale({z, z, z});
}

void MapController::Initialize() {
    if (UpdateInterval <= 0.0f) UpdateInterval = 0.0f;
    SetZoom(1.0f);
    SnapshotWorldZones();
    InitializeWorldMapping();
    lastPlayerLevel = gameWorld && gameWorld->currentGameData ? gameWorld->currentGameData->CurrentPlayerLevel : 0;
}

bool MapController::SnapshotWorldZones() {
    if (!gameWorld || (gameWorld->takeOrderZones.empty() && gameWorld->unlockableZones.empty())) return false;
    bool changed = false;
    auto fill = [&changed](std::vector<map::RegionZone>& out, const auto& zones, auto region) {
        size_t n = 0;
        for (const auto& z : zones) {
            if (!z) continue;
            map::RegionZone r{z->ZoneId, region(*z), z->RequiredLevel, z->IsUnlocked, z->GetTransform().Position()};
            if (n >= out.size()) {
                out.push_back(r);
                changed = true;
            } else if (out[n].isUnlocked != r.isUnlocked || out[n].region != r.region ||
                       out[n].requiredLevel != r.requiredLevel || out[n].zoneId != r.zoneId) {
                out[n] = r;
                changed = true;
            } else {
                out[n].position = r.position;
            }
            ++n;
        }
        if (out.size() != n) changed = true;
        out.resize(n);
    };
    fill(takeOrderZones, gameWorld->takeOrderZones, [](const TakeOrderZoneView&) { return 0; });
    fill(unlockableZones, gameWorld->unlockableZones, [](const UnlockableZoneView& z) { return z.region; });
    if (changed) {
        regions.Build(unlockableZones);
        UpdateZoneFogVisuals();
    }
    return changed;
}

void MapController::SetZones(std::vector<map::RegionZone> takeOrder, std::vector<map::RegionZone> unlockable) {
    takeOrderZones = std::move(takeOrder);
    unlockableZones = std::move(unlockable);
    regions.Build(unlockableZones);
    UpdateZoneFogVisuals();
}

void MapController::InitializeWorldMapping() {
    std::vector<Vector3> points;
    for (const auto& z : takeOrderZones) points.push_back(z.position);
    for (const auto& z : unlockableZones) points.push_back(z.position);
    if (gameWorld && gameWorld->currentCarView) points.push_back(gameWorld->currentCarView->GetTransform().Position());
    map::ResolveWorldRect(Config(), points, frame.worldOrigin, frame.worldSize);
    if (ui && ui->contentRect) {
        engine::Rect r = ui->contentRect->GetRect();
        frame.contentWidth = std::max(1.0f, r.width);
        frame.contentHeight = std::max(1.0f, r.height);
    }
}

void MapController::UpdateZoneFogVisuals() {
    if (!ui) return;
    int32_t level = gameWorld && gameWorld->currentGameData ? gameWorld->currentGameData->CurrentPlayerLevel : 0;
    const GameConfig* config = Config();
    for (size_t i = 0; i < ui->zoneFogElements.size(); ++i) {
        FogOfWarElement* e = ui->zoneFogElements[i].Get();
        if (!e) continue;
        map::RegionFogState s = regions.FogOf(unlockableZones, static_cast<int32_t>(i), level);
        if (engine::Image* fog = e->img_FogOfWar.Get()) {
            if (!_defaultFogColorInitialized) {
                _defaultFogColor = fog->GetColor();
                _defaultFogColorInitialized = true;
            }
            fog->GetGameObject().SetActive(s.fogged);
            if (s.fogged && s.eligible)
                fog->SetColor(config ? config->MapEligibleZoneFogColor : engine::Color{221 / 255.0f, 166 / 255.0f, 0, 1});
            else if (s.fogged)
                fog->SetColor(_defaultFogColor);
        }
        if (engine::Image* outline = e->img_Outline.Get()) outline->GetGameObject().SetActive(s.fogged);
        if (engine::Label* label = e->txt_zoneLevel.Get())
            label->SetText(s.labelLevel > 0 ? "Lv " + std::to_string(s.labelLevel) : std::string());
    }
}

Vector3 MapController::GetPlayerMapReferenceWorldPosition() const {
    if (!gameWorld || !gameWorld->currentCarView) return {};
    return gameWorld->currentCarView->GetTransform().Position();
}

Vector3 MapController::GetPlayerMapIconForward() const {
    if (!gameWorld || !gameWorld->currentCarView) return Vector3::Forward();
    return gameWorld->currentCarView->GetTransform().Forward();
}

void MapController::UpdatePlayerIcon() {
    const GameConfig* config = Config();
    if (!ui || !ui->playerIcon || !config || !gameWorld || !gameWorld->currentCarView) return;
    engine::RectTransform* rt = ui->playerIcon->RT.Get();
    if (!rt) return;
    Vector2 target = frame.AnchoredPosition(GetPlayerMapReferenceWorldPosition(), config->MapObjectiveIconOffset);
    rt->SetAnchoredPosition(map::BlendIconPosition(rt->AnchoredPosition(), target));
    float s = config->MapObjectiveIconScale;
    rt->GetTransform().SetLocalScale({s, s, s});
    float degrees = map::PlayerIconRotation(GetPlayerMapIconForward()) * 57.29578f;
    rt->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void MapController::CenterMapOnPlayer() {
    const GameConfig* config = Config();
    if (!ui || !ui->contentRect || !config || !gameWorld || !gameWorld->currentCarView) return;
    Vector2 m = frame.WorldToMap(GetPlayerMapReferenceWorldPosition()) + config->MapObjectiveIconOffset;
    if (ui->playerIcon && ui->playerIcon->RT) ui->playerIcon->RT->SetAnchoredPosition(m);
    SetZoom(DefaultMapOpenScale);
    // The content's centre sits at the viewport's centre: the player's point goes there.
    ui->contentRect->SetAnchoredPosition(-m * DefaultMapOpenScale);
}

void MapController::RefreshMapStateOnOpen(bool centerOnPlayer) {
    UpdateZoneFogVisuals();
    if (centerOnPlayer) {
        CenterMapOnPlayer();
        _pendingCenterOnPlayerFrames = 6;
    } else {
        _pendingCenterOnPlayerFrames = 0;
    }
}

void MapController::PlayUnlockRevealSequence(const std::vector<map::RegionZone>& zones) {
    const GameConfig* config = Config();
    if (zones.empty() || !ui || !ui->contentRect || !config) return;
    RefreshMapStateOnOpen(false);
    _unlockRevealRunning = false;
    _lastReveal = map::PlanReveal(
        zones, *config,
        [&](int32_t r) -> std::optional<Vector2> {
            if (r < 0 || static_cast<size_t>(r) >= ui->zoneFogElements.size()) return std::nullopt;
            FogOfWarElement* e = ui->zoneFogElements[r].Get();
            if (!e || !e->img_FogOfWar) return std::nullopt;
            engine::RectTransform* rt = e->img_FogOfWar->GetGameObject().GetComponent<engine::RectTransform>();
            if (!rt) return std::nullopt;
            return rt->AnchoredPosition();
        },
        [&](const map::RegionZone& z) { return frame.AnchoredPosition(z.position, config->MapObjectiveIconOffset); });
    SetZoom(_lastReveal.startZoom);
    if (_lastReveal.zones.empty()) return;
    _unlockRevealRunning = true;
}

void MapController::ResetUnlockRevealVisuals() {
    _unlockRevealRunning = false;
    _pendingCenterOnPlayerFrames = 0;
    if (!ui) return;
    for (auto& a : ui->unlockRevealArrows)
        if (a) a->SetActive(false);
    for (auto& t : ui->unlockRevealArrowTexts)
        if (t) t->SetActive(false);
}

void MapController::MoveBodiesBy(engine::Transform* car, const std::vector<engine::Rigidbody*>& bodies,
                                 Vector3 offset) {
    for (engine::Rigidbody* body : bodies) {
        if (!body) continue;
        Vector3 target = body->Position() + offset;
        body->SetPosition(target);
        body->GetTransform().SetPosition(target);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    if (car) {
        bool carIsBody = false;
        for (engine::Rigidbody* body : bodies)
            if (body && &body->GetTransform() == car) carIsBody = true;
        if (!carIsBody) car->SetPosition(car->Position() + offset);
    }
}

void MapController::HandleFallThroughProtection() {
    const GameConfig* config = Config();
    if (!config || !gameWorld || !gameWorld->currentCarView) return;
    CarView* car = gameWorld->currentCarView.Get();
    Vector3 position = car->GetTransform().Position();
    float now = engine::Time::UnscaledTime();
    float sky = config->MapDebugTeleportSkyHeight;
    uint32_t layers = config->MapDebugTeleportRaycastLayer;
    map::RescueResult r = rescue.Check(config, position, takeOrderZones, now, [&](float x, float z) {
        engine::PhysicsHit hit;
        if (!engine::Physics::Raycast({x, sky, z}, {0, -1, 0}, hit, std::max(2.0f * sky, 1000.0f), layers))
            return std::optional<float>{};
        return std::optional<float>{hit.point.y};
    });
    if (r.outcome == map::RescueResult::Outcome::NoGround) {
        engine::Log::Warning("Fall-through rescue: no ground under the nearest take-order zone; trying again after the cooldown");
        return;
    }
    if (r.outcome != map::RescueResult::Outcome::Moved) return;
    _debugTeleportRigidbodies.clear();
    car->GetTeleportRigidbodies(_debugTeleportRigidbodies);
    MoveBodiesBy(&car->GetTransform(), _debugTeleportRigidbodies, r.offset);
}

bool MapController::HandleDebugMapTeleport(Vector2 mapPoint) {
    const GameConfig* config = Config();
    if (!config || !config->MapDebugTeleportEnabled || !gameWorld || !gameWorld->currentCarView) return false;
    int32_t zi = map::NearestZone(takeOrderZones, frame.MapToWorld(mapPoint));
    if (zi < 0) return false;
    Vector3 zone = takeOrderZones[zi].position;
    float sky = config->MapDebugTeleportSkyHeight;
    engine::PhysicsHit hit;
    Vector3 landing{zone.x, config->MapDebugTeleportHeightOffset, zone.z};
    if (engine::Physics::Raycast({zone.x, sky, zone.z}, {0, -1, 0}, hit, std::max(2.0f * sky, 1000.0f),
                                 config->MapDebugTeleportRaycastLayer))
        landing = hit.point + Vector3{0, config->MapDebugTeleportHeightOffset, 0};
    CarView* car = gameWorld->currentCarView.Get();
    _debugTeleportRigidbodies.clear();
    car->GetTeleportRigidbodies(_debugTeleportRigidbodies);
    MoveBodiesBy(&car->GetTransform(), _debugTeleportRigidbodies, landing - car->GetTransform().Position());
    return true;
}

void MapController::Execute() {
    SnapshotWorldZones();
    HandleFallThroughProtection();
    if (!ui || !ui->GetGameObject().ActiveInHierarchy()) return;
    if (_pendingCenterOnPlayerFrames > 0 && !_unlockRevealRunning) {
        CenterMapOnPlayer();
        --_pendingCenterOnPlayerFrames;
    }
    _staticIconsRefreshTimer += engine::Time::UnscaledDeltaTime();
    if (_staticIconsRefreshTimer >= StaticIconsRefreshInterval) {
        _staticIconsRefreshTimer = 0.0f;
        int32_t level = gameWorld && gameWorld->currentGameData ? gameWorld->currentGameData->CurrentPlayerLevel : 0;
        if (level != lastPlayerLevel) {
            lastPlayerLevel = level;
            UpdateZoneFogVisuals();
        }
    }
    UpdatePlayerIcon();
}

void MapController::Dispose() {}

} // namespace game
