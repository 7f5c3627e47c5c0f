#include "game/util/LerpRangeValue.h"

#include <algorithm>

namespace game {

float LerpRangeValue::GetValue(float input) const {
    float t = 0.0f;
    if (inputRange.x != inputRange.y)
        t = std::clamp((input - inputRange.x) / (inputRange.y - inputRange.x), 0.0f, 1.0f);
    return outputRange.x + t * (outputRange.y - outputRange.x);
}

} // namespace game
