#pragma once

#include "game/orders/OrderConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The authored orders of the world. Offers are built on demand from Orders;
// the three generation constants describe a timed generation that is not
// performed and are kept with their defaults.
struct OrdersConfig {
    int32_t MIN_INITIAL_ORDERS = 3;
    float ORDER_GENERATION_INTERVAL_MIN = 30.0f;
    float ORDER_GENERATION_INTERVAL_MAX = 120.0f;
    int32_t MaxSimultaneousOrders = 1;
    bool AutoAcceptInitialOrderOnFirstLoad = false;
    std::string InitialAcceptedOrderId;
    // Offers are listed in this order. Entries may be empty (skipped).
    std::vector<std::shared_ptr<OrderConfig>> Orders;

    template <class V>
    void Fields(V& v) {
        v.Field("MIN_INITIAL_ORDERS", MIN_INITIAL_ORDERS);
        v.Field("ORDER_GENERATION_INTERVAL_MIN", ORDER_GENERATION_INTERVAL_MIN);
        v.Field("ORDER_GENERATION_INTERVAL_MAX", ORDER_GENERATION_INTERVAL_MAX);
        v.Field("MaxSimultaneousOrders", MaxSimultaneousOrders);
        v.Field("AutoAcceptInitialOrderOnFirstLoad", AutoAcceptInitialOrderOnFirstLoad);
        v.Field("InitialAcceptedOrderId", InitialAcceptedOrderId);
        v.Field("Orders", Orders);
    }
};

} // namespace game
