#pragma once

#include <cstdint>

namespace game {

// The coarse state of the game.
enum class eGameState : int32_t {
    Loading = 0,
    Menu = 1,
    Garage = 2,
    Outdoors = 3,
};

} // namespace game
