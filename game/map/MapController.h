#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BaseController.h"
#include "game/map/MapMath.h"
#include "game/map/MapPanelComponents.h"

namespace game {

class GameWorld;
struct GameConfig;

// Runs the world map panel: the frame between world and map, the region fog,
// zoom, the reveal of a region that opened, and on every run, open or closed,
// the rescue of a car that fell through the ground.
class MapController : public BaseController {
public:
    explicit MapController(MapPanelComponents* panel);

    void Initialize() override;
    void Execute() override;
    void Dispose() override;

    // The HUD's map button: opening without a reveal centres on the player.
    void RefreshMapStateOnOpen(bool centerOnPlayer);
    void PlayUnlockRevealSequence(const std::vector<map::RegionZone>& zones);
    void ResetUnlockRevealVisuals();

    // The zones the map draws, fog by region included; filled from the world's
    // zone lists at set-up and by the orders when regions change.
    void SetZones(std::vector<map::RegionZone> takeOrder, std::vector<map::RegionZone> unlockable);
    void UpdateZoneFogVisuals();
    // Re-reads the world's zone lists (unlocks, levels, regions); true when the map's view changed.
    bool SnapshotWorldZones();

    void HandleFallThroughProtection();
    // A tuning aid nothing starts; it does nothing while MapDebugTeleportEnabled is false.
    bool HandleDebugMapTeleport(engine::Vector2 mapPoint);

    const GameConfig* Config() const;
    const map::MapFrame& Frame() const { return frame; }
    float Zoom() const;
    bool RevealRunning() const { return _unlockRevealRunning; }
    const map::RevealPlan& LastReveal() const { return _lastReveal; }
    int32_t PendingCenterOnPlayerFrames() const { return _pendingCenterOnPlayerFrames; }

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
    void CenterMapOnPlayer();
    void UpdatePlayerIcon();
    void SetZoom(float z);
    engine::Vector3 GetPlayerMapReferenceWorldPosition() const;
    engine::Vector3 GetPlayerMapIconForward() const;

    engine::Ref<MapPanelComponents> ui;
    GameWorld* gameWorld = nullptr;
    map::MapFrame frame;
    std::vector<map::RegionZone> takeOrderZones;
    std::vector<map::RegionZone> unlockableZones;
    map::RegionTable regions;
    engine::Color _defaultFogColor{1, 1, 1, 1};
    bool _defaultFogColorInitialized = false;
    float objectiveUpdateTimer = 0.0f;
    float _staticIconsRefreshTimer = 0.0f;
    map::FallThroughRescue rescue;
    std::vector<engine::Rigidbody*> _debugTeleportRigidbodies;
    int32_t _pendingCenterOnPlayerFrames = 0;
    bool _unlockRevealRunning = false;
    map::RevealPlan _lastReveal;
    int32_t _lastScreenWidth = 0, _lastScreenHeight = 0;
    int32_t lastPlayerLevel = 0;
};

} // namespace game
