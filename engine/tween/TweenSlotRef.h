#pragma once

#include <cstdint>

namespace engine {

// Where a tween lives in its manager's pool, and which use of that place.
struct TweenSlotRef {
    uint32_t index = 0;
    uint32_t generation = 0;
};

} // namespace engine
