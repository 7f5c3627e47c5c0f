/*
 * Turns the front entry of the active orders into a source and a destination zone id, leaving both
 * empty when there is none.
 */
#include "game/navigation/NavigationRouteTarget.h"

#include "game/core/GameWorld.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TurnInOrderZoneView.h"

namespace game {

bool NavigationRouteTarget::Resolve(const GameWorld* world, std::string& sourceId, std::string& destinationId) {
    sourceId.clear();
    destinationId.clear();
    const OrdersDataModel* orders = world ? world->dataModelOrders.get() : nullptr;
    // Only the front entry counts: if it is null, later orders are not tried.
    if (!orders || orders->ActiveOrders.empty() || !orders->ActiveOrders.front()) return false;
    const Order& order = *orders->ActiveOrders.front();
    sourceId = order.SourceZoneId;
    if (const TurnInOrderZoneView* zone = order.TurnInOrderZone())
        destinationId = zone->ZoneId;
    else
        destinationId = order.DestinationZoneId;
    // True means an order was found; either id may still be empty.
    return true;
}

} // namespace game
