#pragma once

#include <cstdint>

namespace game {

// What the player is selecting with a winch. It says nothing of whether
// ropes exist: ropes keep working in every state.
enum class WinchState : int32_t {
    Inactive = 0,
    SelectingFirstPoint = 1,
    SelectingSecondPoint = 2,
    Active = 3,
    OnFootSelectingPickup = 4,
    CarryingWinch = 5,
    OnFootSelectingAttach = 6,
    Retracting = 7,
};

} // namespace game
