#pragma once

namespace game {

// The authored orders of the world.
struct OrdersConfig {
    template <class V>
    void Fields(V& /*v*/) {}
};

} // namespace game
