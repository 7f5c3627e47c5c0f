#pragma once

#include <functional>

namespace game {

// Callbacks told of a value's change.
using UpdatedValueDelegate = std::function<void(int prevValue, int newValue)>;
using UpdatedFloatValueDelegate = std::function<void(float prevValue, float newValue)>;

} // namespace game
