#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class GameWorld;

// What a winch needs of the player on foot: where the player stands, where
// the carried hook sits, and the carrying flag.
class WinchPlayer {
public:
    virtual ~WinchPlayer() = default;
    // The player walks (the player object is active).
    virtual bool IsOnFoot() const = 0;
    virtual engine::Vector3 Position() const = 0;
    // The hand the hook hangs from: the hold point, else the camera; may be none.
    virtual engine::Transform* HandAnchor() const = 0;
    virtual void SetCarryingWinch(bool carrying) = 0;
};

// The world's player as a winch sees it; none while the world has no player
// on foot able to carry a hook.
WinchPlayer* WorldWinchPlayer(const GameWorld* world);

} // namespace game
