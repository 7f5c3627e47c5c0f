/*
 * Opens a gated region and remembers it in the saved game. Initialize passes the region's level to
 * its pick-up and turn-in zones, and Unlock opens those zones, records the id and removes the
 * gate.
 */
#include "game/orders/UnlockableZoneView.h"

#include "engine/log/Log.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"

#include <algorithm>

namespace game {

void UnlockableZoneView::Initialize() {
    InteractionZone::Initialize();
    if (ZoneId.empty()) engine::Log::Error("UnlockableZoneView " + GetGameObject().GetName() + " has no ZoneId assigned!");
    if (!IsUnlocked) State = InteractionZoneState::Disabled;
    // The region's level replaces the values set on the zones themselves.
    for (auto& zone : TakeOrderZones)
        if (zone) zone->RequiredLevel = RequiredLevel;
    for (auto& zone : TurnInOrderZones)
        if (zone) zone->RequiredLevel = RequiredLevel;
}

void UnlockableZoneView::Unlock() {
    for (auto& object : UnlockableObjects)
        if (object) object->SetActive(false);
    for (auto& zone : TakeOrderZones)
        if (zone) zone->IsUnlocked = true;
    for (auto& zone : TurnInOrderZones)
        if (zone) zone->IsUnlocked = true;
    IsUnlocked = true;

    GameWorld* world = GameWorld::Self;
    // Without a world, game data or a ZoneId the region still opens, but nothing is recorded.
    if (world && world->currentGameData && !ZoneId.empty()) {
        auto& ids = world->currentGameData->UnlockedZoneIds;
        // An id already on record is neither added nor saved again, so repeated calls do not grow
        // the list.
        if (std::find(ids.begin(), ids.end(), ZoneId) == ids.end()) {
            ids.push_back(ZoneId);
            // Saved now: a region opened in play must not lock again at the next start.
            SaveSystem::Save(*world->currentGameData);
        }
    }
    GetGameObject().SetActive(false);
    // Sent last, so listeners see the zones open, the id stored and the gate inactive.
    if (world) world->NotifyZoneUnlocked(this);
}

} // namespace game
