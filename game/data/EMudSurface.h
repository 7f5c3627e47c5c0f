/*
 * Numbers two surface kinds for code that must tell snow from mud.
 */
#pragma once

#include <cstdint>

namespace game {

// Not interchangeable with GroundType, where Mud is 2 and Snow is 3; a cast between the two enums
// would pick the wrong kind.
enum class EMudSurface : int32_t {
    Snow = 0,
    Mud = 1,
};

} // namespace game
