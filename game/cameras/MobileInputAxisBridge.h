#pragma once

#include "engine/object/Component.h"

namespace game {

// Hands the world state's accumulated look input to a camera rig that asks
// for its input as numbered axes: 0 is x, 1 is y, any other axis 0.
class MobileInputAxisBridge : public engine::Component {
public:
    template <class V>
    void Fields(V& /*v*/) {}

    // Makes the world state when there is none yet.
    float GetAxisValue(int axis) const;
};

} // namespace game
