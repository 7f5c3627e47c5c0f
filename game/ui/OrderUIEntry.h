#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/MyButton.h"

#include <memory>

namespace game {

class Order;

// One row of the take-order panel: the order's name, reward and icon, a hint
// while it cannot be taken, and the take button, which raises OnTakeOrder
// with the row's order.
class OrderUIEntry : public engine::Component {
public:
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Label> rewardLabel;
    engine::Ref<engine::Label> rewardAmount;
    engine::Ref<engine::Label> rewardValueText;
    engine::Ref<engine::Label> lockedHint;
    engine::Ref<MyButton> btn_TakeOrder;
    engine::Ref<engine::Image> icon;
    // None on a row that offers nothing to take.
    std::shared_ptr<Order> LinkedOrder;
    engine::Event<std::shared_ptr<Order>> OnTakeOrder;

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("rewardLabel", rewardLabel);
        v.Field("rewardAmount", rewardAmount);
        v.Field("rewardValueText", rewardValueText);
        v.Field("lockedHint", lockedHint);
        v.Field("btn_TakeOrder", btn_TakeOrder);
        v.Field("icon", icon);
    }

    // Once, and only with a take button: the button's callbacks are replaced
    // by HandleTakeOrderClicked on release.
    void EnsureInitialized();
    void HandleTakeOrderClicked();
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace game
