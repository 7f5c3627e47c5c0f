/*
 * Moves orders between the generated, available and active lists and passes requests on as events.
 * List changes raise version, so consumers can compare it with the value they last saw. The usual
 * path is AddGenerated, MakeAvailable, Take, TurnIn; the middle two check the order's State and
 * refuse with a warning when it does not fit. Zone ids from the scene are translated through two
 * alias tables before they are compared with the orders' zone keys.
 */
#include "game/orders/OrdersDataModel.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Compares addresses, so two Order objects with the same OrderId count as different orders.
bool Contains(const std::vector<OrdersDataModel::OrderPtr>& list, const Order* order) {
    return std::any_of(list.begin(), list.end(), [order](const auto& o) { return o.get() == order; });
}

// Takes out the first match and reports whether there was one. The erase can destroy the order
// when the list held its last reference, so callers keep their own pointer.
bool Erase(std::vector<OrdersDataModel::OrderPtr>& list, const Order* order) {
    auto it = std::find_if(list.begin(), list.end(), [order](const auto& o) { return o.get() == order; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

struct Alias {
    std::string_view zoneId;
    std::string_view key;
};

constexpr Alias SourceAliases[] = {
    {"loc_main_base", "pz_loc_main_base"}, {"Base_Zone1", "pz_loc_main_base"}, {"Base_Zone2", "pz_loc_main_base"},
    {"Base_Zone3", "pz_loc_main_base"},    {"Base_Zone4", "pz_loc_main_base"},
};

constexpr Alias DestAliases[] = {
    {"Delivery_Zone1", "dz_loc_main_base"},     {"Delivery_Zone2", "dz_loc_mud_spot"},
    {"Delivery_Zone3", "dz_loc_sawmill"},       {"Delivery_Zone4", "dz_loc_mountain_edge"},
    {"Delivery_Zone5", "dz_loc_mountain_edge"}, {"Delivery_Zone6", "dz_loc_main_base"},
};

// An id without an entry comes back unchanged, so keys that are already resolved pass through:
// "Delivery_Zone5" gives "dz_loc_mountain_edge", and "dz_loc_sawmill" gives itself.
template <size_t N>
std::string Resolve(const Alias (&table)[N], std::string_view zoneId) {
    for (const Alias& alias : table)
        if (alias.zoneId == zoneId) return std::string(alias.key);
    return std::string(zoneId);
}

} // namespace

OrdersDataModel::OrdersDataModel(std::shared_ptr<const OrdersConfig> config_) : config(std::move(config_)) {}

void OrdersDataModel::AddGenerated(const OrderPtr& order) {
    // The duplicate check covers the generated list alone, not the available or active ones.
    if (!order || Contains(GeneratedOrders, order.get())) return;
    GeneratedOrders.push_back(order);
    // Raised before the event, so handlers already see the new list and version.
    ++version;
    OnNewOrderGenerated.Invoke(order);
}

void OrdersDataModel::MakeAvailable(const OrderPtr& order) {
    if (!order) return;
    if (order->State != OrderState::Generated) {
        engine::Log::Warning("[OrdersDataModel] Cannot make order " + order->OrderId + " available - current state is " +
                             ToString(order->State) + " (expected Generated)");
        return;
    }
    // Held across the removal, which may drop the lists' last reference.
    OrderPtr keep = order;
    // This raises version once if the order was listed, and the end of the method raises it again.
    // An order coming from the generated list thus moves version by 2, so compare for a
    // difference, not for a step of one.
    RemoveFromAllLists(keep);
    keep->State = OrderState::Available;
    AvailableOrders.push_back(keep);
    ++version;
}

bool OrdersDataModel::Take(const OrderPtr& order) {
    if (!order) return false;
    if (order->State != OrderState::Available) {
        engine::Log::Warning("[OrdersDataModel] Cannot take order " + order->OrderId + " - state " +
                             ToString(order->State) + " (expected Available)");
        return false;
    }
    // Without a configuration one order at a time is allowed. The signed 64-bit comparison keeps a
    // zero or negative limit refusing every order; an unsigned one would turn -1 into a huge
    // limit.
    const int32_t max = config ? config->MaxSimultaneousOrders : 1;
    if (static_cast<int64_t>(ActiveOrders.size()) >= max) {
        engine::Log::Warning("[OrdersDataModel] Cannot take order " + order->OrderId + " - max simultaneous reached");
        return false;
    }
    // The argument may refer to the very list element that is erased next, so the code below uses
    // this copy.
    OrderPtr keep = order;
    Erase(AvailableOrders, keep.get());
    ActiveOrders.push_back(keep);
    ++version;
    // Runs after the lists are updated and before the event, so pick-up handlers find the order
    // active and its own Take done.
    keep->Take();
    OnOrderPickedUp.Invoke(keep);
    return true;
}

void OrdersDataModel::TurnIn(const OrderPtr& order) {
    engine::Log::Info("[OrdersDataModel] Complete() - " + (order ? order->OrderId : std::string()));
    if (!order) return;
    OrderPtr keep = order;
    Erase(ActiveOrders, keep.get());
    ++version;
    OnOrderTurnedIn.Invoke(keep);
}

void OrdersDataModel::RemoveFromAllLists(const OrderPtr& order) {
    if (!order) return;
    OrderPtr keep = order;
    bool any = Erase(GeneratedOrders, keep.get());
    // Erase stands left of || so that it runs even after an earlier hit; the other way round,
    // short-circuiting would skip the remaining lists.
    any = Erase(AvailableOrders, keep.get()) || any;
    any = Erase(ActiveOrders, keep.get()) || any;
    if (any) ++version;
}

void OrdersDataModel::Remove(const OrderPtr& order) {
    if (order) RemoveFromAllLists(order);
}

OrdersDataModel::OrderPtr OrdersDataModel::GetOrderById(std::string_view orderId) const {
    // Searches generated, then available, then active, and returns the first match.
    for (const auto* list : {&GeneratedOrders, &AvailableOrders, &ActiveOrders})
        for (const OrderPtr& o : *list)
            if (o && o->OrderId == orderId) return o;
    return nullptr;
}

std::vector<OrdersDataModel::OrderPtr> OrdersDataModel::GetAvailableOrdersForZone(std::string_view zoneId) const {
    std::vector<OrderPtr> out;
    // Orders are matched on the resolved key: asking for "Base_Zone3" finds those whose
    // SourceZoneId is "pz_loc_main_base". The result is a separate vector, so a caller can take
    // orders while walking through it.
    const std::string key = ResolveOrderConfigSourceKey(zoneId);
    for (const OrderPtr& o : AvailableOrders)
        if (o && o->SourceZoneId == key) out.push_back(o);
    return out;
}

bool OrdersDataModel::IsActive(const Order* order) const { return order && Contains(ActiveOrders, order); }

void OrdersDataModel::RequestOrder(const OrderPtr& order) {
    if (order) OnOrderRequested.Invoke(order);
}

void OrdersDataModel::RequestTurnIn(const OrderPtr& order) {
    if (order) OnOrderTurnInRequested.Invoke(order);
}

void OrdersDataModel::RequestTurnInWithDoubleReward(const OrderPtr& order) {
    if (order) OnOrderTurnInWithDoubleRewardRequested.Invoke(order);
}

std::string OrdersDataModel::ResolveOrderConfigSourceKey(std::string_view zoneId) { return Resolve(SourceAliases, zoneId); }

std::string OrdersDataModel::ResolveOrderConfigDestKey(std::string_view zoneId) { return Resolve(DestAliases, zoneId); }

} // namespace game
