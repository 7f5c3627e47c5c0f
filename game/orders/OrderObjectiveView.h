#pragma once

#include "engine/object/Component.h"

namespace game {

// One objective object of an order (cargo or a car to tow); zones look for
// the nearest active one.
class OrderObjectiveView : public engine::Component {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace game
