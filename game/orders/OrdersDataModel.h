#pragma once

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersConfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class InteractionZone;
class UnlockableZoneView;

// The orders of one visit of the world scene and the hub between the HUD
// and the orders controller: the HUD raises requests, the controller handles
// them and changes the lists, and Version tells every consumer when to
// rebuild. Main thread only; events are raised inside the operation.
class OrdersDataModel {
public:
    using OrderPtr = std::shared_ptr<Order>;

    explicit OrdersDataModel(std::shared_ptr<const OrdersConfig> config = nullptr);

    std::vector<OrderPtr> GeneratedOrders;
    std::vector<OrderPtr> AvailableOrders;
    std::vector<OrderPtr> ActiveOrders;
    std::shared_ptr<const OrdersConfig> config;

    engine::Event<std::shared_ptr<Order>> OnOrderPickedUp;
    engine::Event<std::shared_ptr<Order>> OnOrderTurnedIn;
    engine::Event<std::shared_ptr<Order>> OnOrderRequested;
    engine::Event<std::shared_ptr<Order>> OnOrderTurnInRequested;
    engine::Event<std::shared_ptr<Order>> OnOrderTurnInWithDoubleRewardRequested;
    engine::Event<std::shared_ptr<Order>> OnNewOrderGenerated;

    // The same list as GameWorld's.
    std::vector<engine::Ref<UnlockableZoneView>> unlockableZones;
    // Written by the zones' election; none when the player is in no zone.
    engine::Ref<InteractionZone> currentInteractionZone;

    int32_t Version() const { return version; }

    void AddGenerated(const OrderPtr& order);
    void MakeAvailable(const OrderPtr& order);
    // False (with a warning) when refused.
    bool Take(const OrderPtr& order);
    // Completion and cancellation alike.
    void TurnIn(const OrderPtr& order);
    void RemoveFromAllLists(const OrderPtr& order);
    void Remove(const OrderPtr& order);
    OrderPtr GetOrderById(std::string_view orderId) const;
    std::vector<OrderPtr> GetAvailableOrdersForZone(std::string_view zoneId) const;
    bool IsActive(const Order* order) const;

    void RequestOrder(const OrderPtr& order);
    void RequestTurnIn(const OrderPtr& order);
    void RequestTurnInWithDoubleReward(const OrderPtr& order);

    // A region opened: consumers rebuild although no list changed.
    void NotifyZoneUnlocked() { ++version; }

    // The scene ids of zones mapped to the keys used in the order configuration.
    static std::string ResolveOrderConfigSourceKey(std::string_view zoneId);
    static std::string ResolveOrderConfigDestKey(std::string_view zoneId);

private:
    int32_t version = 0;
};

} // namespace game
