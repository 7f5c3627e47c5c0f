/*
 * Gives the zone states fixed numbers that do not depend on their order.
 */
#pragma once

#include <cstdint>

namespace game {

enum class InteractionZoneState : int32_t {
    Disabled = 0,
    Enabled = 1,
    PlayerInside = 2,
    ObjectiveInside = 3,
};

} // namespace game
