#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/interaction/InteractionZone.h"

#include <vector>

namespace game {

class TakeOrderZoneView;
class TurnInOrderZoneView;

// The gate of one level-gated region of the map. Locked, it stays Disabled
// (its check still sees the car, so the HUD can offer to open it); unlocked,
// its object goes and it is never the current zone again.
class UnlockableZoneView : public InteractionZone {
public:
    // The region's fog element on the map; 0 is never fogged.
    int32_t region = 1;
    bool IsUnlocked = false;
    // Barriers and the like that go when the region opens.
    std::vector<engine::Ref<engine::GameObject>> UnlockableObjects;
    std::vector<engine::Ref<TakeOrderZoneView>> TakeOrderZones;
    std::vector<engine::Ref<TurnInOrderZoneView>> TurnInOrderZones;
    int32_t RequiredLevel = 0;

    template <class V>
    void Fields(V& v) {
        InteractionZone::Fields(v);
        v.Field("region", region);
        v.Field("IsUnlocked", IsUnlocked);
        v.Field("UnlockableObjects", UnlockableObjects);
        v.Field("TakeOrderZones", TakeOrderZones);
        v.Field("TurnInOrderZones", TurnInOrderZones);
        v.Field("RequiredLevel", RequiredLevel);
    }

    void Initialize() override;
    // Opens the region: barriers go, its zones open, the id is recorded in
    // the saved game (and saved when new), the gate goes and the world is told.
    // Checks no level: the HUD's button does.
    void Unlock();
};

} // namespace game
