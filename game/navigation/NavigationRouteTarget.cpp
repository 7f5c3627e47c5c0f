#include "game/navigation/NavigationRouteTarget.h"

#include "game/core/GameWorld.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersDataModel.h"

namespace game {

bool NavigationRouteTarget::Resolve(const GameWorld* world, std::string& sourceId, std::string& destinationId) {
    sourceId.clear();
    destinationId.clear();
    const OrdersDataModel* orders = world ? world->dataModelOrders.get() : nullptr;
    if (!orders || orders->ActiveOrders.empty() || !orders->ActiveOrders.front()) return false;
    const Order& order = *orders->ActiveOrders.front();
    sourceId = order.SourceZoneId;
    // The turn-in zone's own id once the orders resolve it; the cache holds
    // the route under the destination key as well.
    destinationId = order.DestinationZoneId;
    return true;
}

} // namespace game
