#include "game/ui/OrderUIEntry.h"

#include "game/orders/Order.h"

namespace game {

void OrderUIEntry::EnsureInitialized() {
    if (_initialized || !btn_TakeOrder) return;
    _initialized = true;
    btn_TakeOrder->ClearSubscriptions();
    btn_TakeOrder->AddOnUp(this, &OrderUIEntry::HandleTakeOrderClicked);
}

void OrderUIEntry::HandleTakeOrderClicked() {
    if (!LinkedOrder) return;
    // A copy: a handler may relink the row while it runs.
    std::shared_ptr<Order> order = LinkedOrder;
    OnTakeOrder.Invoke(order);
}

} // namespace game
