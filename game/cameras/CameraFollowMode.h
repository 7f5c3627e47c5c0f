#pragma once

#include <cstdint>

namespace game {

// Whether the follow camera swings behind the car only when it drives off
// (Free) or at every frame (AlwaysFollow).
enum class CameraFollowMode : int32_t { Free = 0, AlwaysFollow = 1 };

} // namespace game
