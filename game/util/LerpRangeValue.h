#pragma once

#include "engine/math/Vector2.h"

namespace game {

// Maps an input range onto an output range (x = start, y = end).
struct LerpRangeValue {
    engine::Vector2 inputRange;
    engine::Vector2 outputRange;

    // The input's place in inputRange, clamped to it, carried over to outputRange.
    float GetValue(float input) const;

    template <class V>
    void Fields(V& v) {
        v.Field("inputRange", inputRange);
        v.Field("outputRange", outputRange);
    }
};

} // namespace game
