/*
 * Interpolates linearly: input 15 in 10..20 with output 0..100 gives 50.
 */
#include "game/util/LerpRangeValue.h"

#include "engine/math/Mathf.h"

namespace game {

float LerpRangeValue::GetValue(float input) const {
    float t = 0.0f;
    // Equal ends would divide by zero; t stays 0, giving outputRange.x.
    if (inputRange.x != inputRange.y)
        t = engine::Mathf::Clamp01((input - inputRange.x) / (inputRange.y - inputRange.x));
    return outputRange.x + t * (outputRange.y - outputRange.x);
}

} // namespace game
