// The world map panel from the HUD: opening it stops game time and plays the
// reveal of regions the player may now open, or centres on the player;
// closing it lets time run again.
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/ElementGroup.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/hud/UIController.h"
#include "game/map/MapController.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/UIFadeUtil.h"

namespace game {

namespace {
// Gives null when the world, its manager or the controller is absent; callers then skip the map
// part but still open or close the panel.
MapController* HostMapController(GameWorld* world) {
    GameManager* host = world ? world->CurrentGameManager.Get() : nullptr;
    return host ? host->GetMapController() : nullptr;
}
const AudioConfig* MapAudio(const GameWorld* world) {
    return world && world->gameConfig ? world->gameConfig->audioConfig.Get() : nullptr;
}
} // namespace

// Clearing before adding lets this run again without a press firing twice. It also removes
// handlers that other code put on these two buttons.
void UIController::InitMapPanel() {
    MapPanelComponents* map = ui ? ui->mapPanelComponents.Get() : nullptr;
    if (!map) return;
    if (ui->btn_OpenMap) {
        ui->btn_OpenMap->ClearSubscriptions();
        ui->btn_OpenMap->AddOnUp(this, &UIController::OpenMapPanel);
    }
    if (map->btn_CloseMapPanel) {
        map->btn_CloseMapPanel->ClearSubscriptions();
        map->btn_CloseMapPanel->AddOnUp(this, &UIController::CloseMapPanel);
    }
}

// Needs both the flag and an active object. The flag drops as soon as closing starts, so a panel
// still fading out already counts as closed.
bool UIController::IsMapPanelOpen() const {
    const MapPanelComponents* map = ui ? ui->mapPanelComponents.Get() : nullptr;
    return map && map->GetGameObject().ActiveSelf() && _mapPanelOpen;
}

// The flag is set before anything else and tested on entry, so a second press has no effect and
// the sound and reveal aren't repeated.
void UIController::OpenMapPanel() {
    MapPanelComponents* map = ui ? ui->mapPanelComponents.Get() : nullptr;
    if (!map || _mapPanelOpen) return;
    _mapPanelOpen = true;
    engine::ElementGroup* group = map->GetComponent<engine::ElementGroup>();
    if (group) UIFadeUtil::Fade(group, true, 0.25f);
    else map->GetGameObject().SetActive(true);
    GameWorld* world = World();
    if (const AudioConfig* audio = MapAudio(world)) PlaySfx(audio->sfxMapOpen);
    // The reveal and the ordinary refresh exclude each other: the map is refreshed on opening only
    // when no zone is waiting to be revealed.
    if (MapController* controller = HostMapController(world))
        if (!TryPlayAvailableMapUnlockReveal(controller)) controller->RefreshMapStateOnOpen(true);
    engine::Time::SetTimeScale(0.0f);
}

// Mirrors OpenMapPanel and does nothing unless that ran first, so a stray call can't change the
// time scale.
void UIController::CloseMapPanel() {
    MapPanelComponents* map = ui ? ui->mapPanelComponents.Get() : nullptr;
    if (!map || !_mapPanelOpen) return;
    _mapPanelOpen = false;
    engine::ElementGroup* group = map->GetComponent<engine::ElementGroup>();
    if (group) UIFadeUtil::Fade(group, false, 0.25f);
    else map->GetGameObject().SetActive(false);
    GameWorld* world = World();
    if (const AudioConfig* audio = MapAudio(world)) PlaySfx(audio->sfxMapClose);
    // Clears what a reveal may have left on the map, even if the panel is closed before the
    // sequence ends.
    if (MapController* controller = HostMapController(world)) controller->ResetUnlockRevealVisuals();
    // Writes 1 outright; the scale in force before opening is not remembered.
    engine::Time::SetTimeScale(1.0f);
}

// Returns a reference to a member buffer that the next call clears and refills, so callers must
// not keep it. It only reads the set of played ids and marks nothing itself.
const std::vector<UnlockableZoneView*>& UIController::GetAvailableUnlockableZonesForReveal() {
    _availableUnlockRevealZonesBuffer.clear();
    GameWorld* world = World();
    if (!world || !world->currentGameData) return _availableUnlockRevealZonesBuffer;
    const int32_t level = world->currentGameData->CurrentPlayerLevel;
    for (auto& ref : world->unlockableZones) {
        UnlockableZoneView* z = ref.Get();
        // The level test is inclusive: at level 5 a zone requiring 5 passes and one requiring 6
        // doesn't. A required level of zero or less excludes the zone from the reveal altogether.
        if (!z || z->ZoneId.empty() || z->region == 0 || z->IsUnlocked || z->RequiredLevel <= 0 || level < z->RequiredLevel) continue;
        if (_sessionPlayedUnlockRevealZoneIds.contains(z->ZoneId)) continue;
        _availableUnlockRevealZonesBuffer.push_back(z);
    }
    return _availableUnlockRevealZonesBuffer;
}

bool UIController::TryPlayAvailableMapUnlockReveal(MapController* controller) {
    if (!controller) return false;
    const std::vector<UnlockableZoneView*>& zones = GetAvailableUnlockableZonesForReveal();
    if (zones.empty()) return false;
    // Ids are marked before playback starts, so closing the map halfway doesn't bring the same
    // reveal back at the next opening. The insertions go to another container and leave the zones
    // reference valid.
    for (UnlockableZoneView* z : zones) _sessionPlayedUnlockRevealZoneIds.insert(z->ZoneId);
    controller->PlayUnlockRevealSequence(zones);
    return true;
}

} // namespace game
