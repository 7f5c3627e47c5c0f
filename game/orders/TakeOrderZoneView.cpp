/*
 * Keeps the list of orders registered with a pick-up zone and filters it on request by their
 * current state. It also picks a random spawn point for objectives. The Order accessors for this
 * zone are defined here, where the zone type is complete.
 */
#include "game/orders/TakeOrderZoneView.h"

#include "engine/math/Random.h"
#include "game/orders/Order.h"

#include <algorithm>

namespace game {

engine::GameObject* TakeOrderZoneView::GetRandomSpawnPointId() const {
    if (ObjectiveSpawnPointIds.empty()) return nullptr;
    const int count = static_cast<int>(ObjectiveSpawnPointIds.size());
    // The clamp keeps the index valid whatever Range returns: with 3 entries, a 3 becomes 2.
    const int index = std::clamp(engine::Random::Shared().Range(0, count), 0, count - 1);
    return ObjectiveSpawnPointIds[static_cast<size_t>(index)].Get();
}

void TakeOrderZoneView::RegisterOrder(const std::shared_ptr<Order>& order) {
    // Null and already registered orders are ignored, so one RemoveOrder is enough to drop an
    // order.
    if (!order || std::find(zoneOrders.begin(), zoneOrders.end(), order) != zoneOrders.end()) return;
    zoneOrders.push_back(order);
}

void TakeOrderZoneView::RemoveOrder(const std::shared_ptr<Order>& order) {
    auto it = std::find(zoneOrders.begin(), zoneOrders.end(), order);
    if (it != zoneOrders.end()) zoneOrders.erase(it);
}

std::vector<std::shared_ptr<Order>> TakeOrderZoneView::GetAvailableOrders() const {
    std::vector<std::shared_ptr<Order>> out;
    // State is read at call time; an order that has been taken stays registered but is no longer
    // returned.
    for (const auto& order : zoneOrders)
        if (order && order->State == OrderState::Available) out.push_back(order);
    return out;
}

TakeOrderZoneView* Order::TakeOrderZone() const { return takeOrderZone.Get(); }
void Order::SetTakeOrderZone(TakeOrderZoneView* zone) { takeOrderZone = zone; }

} // namespace game
