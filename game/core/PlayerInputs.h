#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit.h"

namespace game {

// The player's current input, owned by GameWorld.
struct PlayerInputs {
    engine::Vector2 lookDirection;
    // On-foot movement from the HUD joystick.
    engine::Vector2 moveDirection;
    float verticalAirInput = 0.0f;
    // The on-foot look ray's hit; a default record when nothing was hit.
    engine::RaycastHit raycastHit;
    // A trailer attach-or-detach request; the current car consumes it.
    bool tryTowing = false;
    // Winch buttons held.
    bool tryRopePulling = false;
    bool tryRopeExtension = false;
};

} // namespace game
