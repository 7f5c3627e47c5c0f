#pragma once

#include "game/player/LookMover.h"

namespace game {

// The free-fly mover: flies where it looks, through everything, on the HUD
// joystick and the vertical air input.
class DroneMover : public LookMover {
public:
    template <class V>
    void Fields(V& v) {
        v.Field("rotationTarget", rotationTarget);
    }

    void ApplyMovement(float dt);
    void ApplyRotation(float dt);
    void Execute(float dt) {
        ApplyMovement(dt);
        ApplyRotation(dt);
    }
};

} // namespace game
