#pragma once

#include "engine/object/Ref.h"
#include "game/orders/OrderObjectiveView.h"

#include <vector>

namespace game {

// One order of this visit of the world.
class Order {
public:
    // Entries may be missing.
    std::vector<engine::Ref<OrderObjectiveView>> ObjectiveViews;
};

} // namespace game
