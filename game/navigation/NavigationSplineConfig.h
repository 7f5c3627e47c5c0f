#pragma once

namespace game {

// Settings of the route line to the current destination.
struct NavigationSplineConfig {
    template <class V>
    void Fields(V& /*v*/) {}
};

} // namespace game
