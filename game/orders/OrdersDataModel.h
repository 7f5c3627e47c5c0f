#pragma once

#include "engine/object/Ref.h"
#include "game/orders/Order.h"

#include <memory>
#include <vector>

namespace game {

class InteractionZone;

// The orders of the world scene, made by the orders controller and held in
// GameWorld::dataModelOrders.
class OrdersDataModel {
public:
    // The orders taken and not yet completed or cancelled.
    std::vector<std::shared_ptr<Order>> ActiveOrders;
    // The zone the player is in, written by every zone check; none when none.
    engine::Ref<InteractionZone> currentInteractionZone;
};

} // namespace game
