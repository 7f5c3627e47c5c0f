#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/interaction/InteractionZone.h"

#include <memory>
#include <vector>

namespace game {

class Order;

// Where orders are offered. Offers are listed only while both this zone and
// the order's turn-in zone are unlocked and the player has the levels.
class TakeOrderZoneView : public InteractionZone {
public:
    // One is picked at random per objective taken here.
    std::vector<engine::Ref<engine::GameObject>> ObjectiveSpawnPointIds;
    bool IsUnlocked = false;
    // Overwritten from the owning region at set-up.
    int32_t RequiredLevel = 0;

    template <class V>
    void Fields(V& v) {
        InteractionZone::Fields(v);
        v.Field("ObjectiveSpawnPointIds", ObjectiveSpawnPointIds);
        v.Field("IsUnlocked", IsUnlocked);
        v.Field("RequiredLevel", RequiredLevel);
    }

    // Uniformly random entry; none when the list is empty (or the pick is gone).
    engine::GameObject* GetRandomSpawnPointId() const;
    void RegisterOrder(const std::shared_ptr<Order>& order);
    void RemoveOrder(const std::shared_ptr<Order>& order);
    std::vector<std::shared_ptr<Order>> GetAvailableOrders() const;

private:
    std::vector<std::shared_ptr<Order>> zoneOrders;
};

} // namespace game
